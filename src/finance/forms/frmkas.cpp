#include "finance/forms/frmkas.h"

#include "finance/forms/cashbookparts.h"

namespace tk {

using namespace cashbookparts;

FrmKas::FrmKas() : CashListForm(kList, 30) {
    setWindowRight(this, QStringLiteral("kas"));  // its printouts need the ribbon's right, read again each time
    showEntryButtons(QStringLiteral("KasA"), QStringLiteral("KasB"), QStringLiteral("KasC"));
    setDeletedSelectedText(QStringLiteral("Kas berhasil dihapus "));
}

}  // namespace tk
