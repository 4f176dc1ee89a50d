/*
 * Builds the cash category dialog in two halves, income on the left and expense on the right, each
 * with a list, a name box and buttons to add and remove. The base class is given the functions
 * that read, add and delete categories, and wire() follows once the widgets exist. When the dialog
 * closes, an open cash entry dialog refills its own category box, so changes made here reach it.
 */
#include "finance/forms/frmkasinputkategori.h"

#include "finance/cashbook.h"
#include "finance/forms/cashbookparts.h"
#include "finance/forms/frmkasinput.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/theme.h"
#include "ui/twips.h"


namespace tk {

using namespace cashbookparts;

// ---------------------------------------------------------------------------------------------
// FrmKasInputKategori

FrmKasInputKategori::FrmKasInputKategori()
    : CashCategoryDialog({finance::cashCategories,
                          [](Db& db, finance::CashKind kind, const QString& name) { finance::addCashCategory(db, kind, name); },
                          [](Db& db, finance::CashKind kind, const QString& name) { finance::deleteCashCategory(db, kind, name); }}) {
    setObjectName(kCategories);
    setWindowTitle(QStringLiteral("Input kategori"));
    Theme::instance().applyBackground(this, Theme::Input);
    setFixedSize(twips(7200), twips(5000));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    LV1 = f.list(QStringLiteral("LV1"), {120, 120, 3360, 3600});
    LV2 = f.list(QStringLiteral("LV2"), {3720, 120, 3360, 3600});
    // Width 0 keeps the No column out of sight, while the category name stays in column 1.
    LV1->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Kategori Pemasukan"), 3000}});
    LV2->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Kategori Pengeluaran"), 3000}});
    TxtKategori1 = f.textBox(QStringLiteral("TxtKategori1"), {120, 3840, 2400, 330});
    TxtKategori2 = f.textBox(QStringLiteral("TxtKategori2"), {3720, 3840, 2400, 330});
    // The two buttons end at 3000 and 3420, within the list above them, whose right edge is 120 +
    // 3360 = 3480.
    CmdTambah1 = f.button(QStringLiteral("CmdTambah1"), QStringLiteral("+"), {2640, 3840, 360, 330});
    CmdHapus1 = f.button(QStringLiteral("CmdHapus1"), QStringLiteral("-"), {3060, 3840, 360, 330});
    CmdTambah2 = f.button(QStringLiteral("CmdTambah2"), QStringLiteral("+"), {6240, 3840, 360, 330});
    CmdHapus2 = f.button(QStringLiteral("CmdHapus2"), QStringLiteral("-"), {6660, 3840, 360, 330});
    wire();
}

// With no cash entry dialog under that name the cast gives null, and there is nothing to refill.
void FrmKasInputKategori::onClosed() {
    if (auto* input = dynamic_cast<FrmKasInput*>(FormRegistry::instance().loaded(kInput)))
        input->refillCategoriesOfItsKind();
}

}  // namespace tk
