#include "finance/forms/frmkas.h"

#include "finance/forms/cashbookparts.h"

#include <QPushButton>

namespace tk {

using namespace cashbookparts;

FrmKas::FrmKas() : CashListForm(kList, 30) {
    setWindowRight(this, QStringLiteral("kas"));  // its printouts need the ribbon's right, read again each time
    setRights(QStringLiteral("KasA"), QStringLiteral("KasB"), QStringLiteral("KasC"));
    setButtons(true, true, true);
    keepButtonRow();
    CmdTambah->setText(QStringLiteral("&Tambah"));
    CmdRubah->setText(QStringLiteral("&Edit"));
    CmdHapus->setText(QStringLiteral("&Hapus"));
    setDeleteColumns(8, 4);
    setDeletedSelectedText(QStringLiteral("Kas berhasil dihapus "));
}

}  // namespace tk
