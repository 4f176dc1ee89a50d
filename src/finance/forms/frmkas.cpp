#include "finance/forms/frmkas.h"

#include "finance/cashbook.h"
#include "finance/forms/cashbookparts.h"
#include "finance/forms/cashentrydialog.h"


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

void FrmKas::tambah() { openCashEntry(kInput, nullptr); }

void FrmKas::rubah(const QString&) {
    if (const finance::CashRow* row = selectedRow())
        openCashEntry(kInput, row);
}

int FrmKas::hapusData(Db& db, const QString&) {
    const finance::CashRow* row = selectedRow();
    return row ? finance::deleteCashRow(db, *row) : 0;
}

void FrmKas::rowRemoved(int row) {
    CashListForm::rowRemoved(row);
    IsiLV1();
}

}  // namespace tk
