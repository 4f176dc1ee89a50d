/*
 * Lays out the cash entry dialog and supplies what makes the shared entry dialog a cash one.
 * cashEntryDesign() gathers the registry names, the rights and the finance functions for the base
 * constructor; the constructor body then creates the widgets and calls wire() last. Reading
 * categories, numbering, saving and printing the receipt are left to the functions handed over, so
 * a change to those steps belongs in them and not in the layout.
 */
#include "finance/forms/frmkasinput.h"

#include "finance/cashbook.h"
#include "finance/cashbookprints.h"
#include "finance/forms/cashbookparts.h"
#include "finance/forms/notefontsize.h"
#include "ui/formbuilder.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/typinglimit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace cashbookparts;

// ---------------------------------------------------------------------------------------------
// FrmKasInput

namespace {

// The base constructor takes this before any widget of the dialog exists, so the design holds
// names, texts and functions and no widget pointers.
CashEntryDesign cashEntryDesign() {
    CashEntryDesign d;
    d.input = kInput;
    d.list = kList;
    d.categories = kCategories;
    d.addRight = QStringLiteral("KasA");
    d.editRight = QStringLiteral("KasB");
    d.categoryNames = finance::cashCategories;
    d.autoNumber = finance::autoCashNumber;
    // Passes its arguments on unchanged. It captures nothing, so it stays valid after this
    // function's local design is gone.
    d.save = [](Db& db, const finance::CashEntryInput& in, const QString& op, const finance::CashRow* editing) {
        return finance::saveCashEntry(db, in, op, editing);
    };
    d.savedMessages = {finance::kCashSaved};
    d.receiptJob = QStringLiteral("Bukti Kas");
    d.printReceipt = finance::printCashReceipt;
    return d;
}

}  // namespace

FrmKasInput::FrmKasInput() : CashEntryDialog(cashEntryDesign()) {
    Theme::instance().applyBackground(this, Theme::Input);
    setFixedSize(twips(6600), twips(6000));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    f.label(QString(), QStringLiteral("Tanggal :"), {120, 240, 1800, 300}, Look().right());
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {2040, 240, 2000, 330});
    f.label(QString(), QStringLiteral("Faktur Kas :"), {120, 700, 1800, 300}, Look().right());
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {2040, 700, 3000, 330});
    CmdKodeAuto = f.button(QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"), {5160, 700, 800, 330});
    f.label(QString(), QStringLiteral("Jenis :"), {120, 1160, 1800, 300}, Look().right());
    TxtPemasukanPengeluaran = f.combo(QStringLiteral("TxtPemasukanPengeluaran"), {2040, 1160, 1900, 330});
    TxtPemasukanPengeluaran->addItems({QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")});
    // Adding items to an empty combo box makes the first one current, so without this line the
    // dialog would open on PEMASUKAN before the user has chosen a kind.
    showComboText(TxtPemasukanPengeluaran, QString());
    TxtKategori = f.combo(QStringLiteral("TxtKategori"), {4040, 1160, 1900, 330});
    CmdKategori = f.button(QStringLiteral("CmdKategori"), QStringLiteral("..."), {6000, 1160, 400, 330});
    f.label(QString(), QStringLiteral("Keterangan :"), {120, 1620, 1800, 300}, Look().right());
    // Left 2040 plus width 4300 ends at 6340, inside the window's 6600; top 1620 plus height 1200
    // ends at 2820, above the amounts at 3000.
    TxtKeterangan = f.memo(QStringLiteral("TxtKeterangan"), {2040, 1620, 4300, 1200});
    f.label(QString(), QStringLiteral("Pemasukan Rp :"), {120, 3000, 1800, 300}, Look().right());
    TxtPemasukan = f.textBox(QStringLiteral("TxtPemasukan"), {2040, 3000, 2000, 330});
    f.label(QString(), QStringLiteral("Pengeluaran Rp :"), {120, 3460, 1800, 300}, Look().right());
    TxtPengeluaran = f.textBox(QStringLiteral("TxtPengeluaran"), {2040, 3460, 2000, 330});
    // Both amounts start disabled because the kind is still blank at this point, and this
    // constructor does not enable them again.
    for (QLineEdit* box : {TxtPemasukan, TxtPengeluaran}) {
        limitTyping(box, 10);
        box->setEnabled(false);
    }
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"), {2040, 4200, 1200, 375});
    // Has the same rectangle as CmdSimpan, so only one of the two can be in view at a time; if
    // both were shown, this one, created later, would cover the other.
    CmdSimpanEdit = f.button(QStringLiteral("CmdSimpanEdit"), QStringLiteral("Simpan"), {2040, 4200, 1200, 375});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {3360, 4200, 1200, 375});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {4680, 4200, 1200, 375});
    f.label(QString(), QStringLiteral("Ukuran font"), {2040, 4800, 1200, 300});
    TxtUkuranFont = f.combo(QStringLiteral("TxtUkuranFont"), {3360, 4800, 800, 330});
    fillNoteFontSizes(TxtUkuranFont, QStringLiteral("8"));
    // The category button comes last in the Tab road: a Tab after the category reaches the note, and
    // a blank typed there never opens the category window.
    setTabOrder(TxtUkuranFont, CmdKategori);

    // Stays last, after every widget pointer is set; a new widget belongs above it.
    wire();
}

// A dialog that already shows a number when it is activated loses its Auto button, so that number
// is not replaced by a click. The button is only hidden here, never shown again, even if the box
// is emptied later.
void FrmKasInput::onActivate() {
    if (!TxtFaktur->text().isEmpty())
        CmdKodeAuto->hide();
}

}  // namespace tk
