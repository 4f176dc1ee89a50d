/*
 * Runs the dialog that enters or edits one cash row and the dialog that keeps the category names,
 * and gives the lists two helpers. Controls, rights, focus and messages are handled here, while
 * reading categories, numbering, saving and printing go through the functions of the design. An
 * entry starts in openForAdd or openForEdit, which set the window's right, a new save attempt and
 * editing_, and save relies on all three. A successful save locks the fields and turns on the
 * receipt, which is built from those same fields. Closing the entry refills its list.
 */
#include "finance/forms/cashentrydialog.h"

#include "db/catalogue.h"
#include "db/pengaturan.h"
#include "io/cashdrawer.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

// ---------------------------------------------------------------------------------------------
// The entry dialog

CashEntryDialog::CashEntryDialog(CashEntryDesign design) : design_(std::move(design)) { setObjectName(design_.input); }

void CashEntryDialog::wire() {
    // Typed text reports through editTextChanged, while activated also reports choosing the entry
    // that is already shown, which changes no text. One choice may run kindSwitch twice, so that
    // method has to give the same result when repeated.
    connect(TxtPemasukanPengeluaran, &QComboBox::editTextChanged, this, [this] { kindSwitch(); });
    connect(TxtPemasukanPengeluaran, &QComboBox::activated, this, [this] { kindSwitch(); });
    connect(CmdKodeAuto, &QPushButton::clicked, this, [this] { CmdKodeAuto_Click(); });
    connect(CmdKategori, &QPushButton::clicked, this, [this] { FormRegistry::instance().focus(design_.categories); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdSimpanEdit, &QPushButton::clicked, this, [this] { CmdSimpanEdit_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakStrukKECIL(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { close(); });
}

// The receipt reads again the right of the command that opened the entry when it prints.
void CashEntryDialog::openForAdd() {
    setWindowRight(this, design_.addRight);
    // Starts a new attempt, so that saving this entry is not taken for another try at the one
    // before it.
    saveAttempt_.newDocument();
    // Without a row, save(true) stops at its first check.
    editing_.reset();
    CmdSimpan->show();
    CmdSimpanEdit->hide();
    TxtTanggal->setDate(QDate::currentDate());
    FormRegistry::instance().focus(design_.input);
}

void CashEntryDialog::openForEdit(const finance::CashRow& row) {
    setWindowRight(this, design_.editRight);
    saveAttempt_.newDocument();
    const finance::CashEntryInput in = finance::entryOf(row);
    TxtTanggal->setDate(in.tanggal);
    TxtFaktur->setText(in.faktur);
    // The direction goes in before the category and the amounts: when this changes the box's text,
    // kindSwitch runs, refills the categories and clears the amount box of the other direction.
    // Set earlier, an amount could be wiped again.
    showComboText(TxtPemasukanPengeluaran, in.jenis);
    showComboText(TxtKategori, in.kategori);
    TxtKeterangan->setPlainText(in.keterangan);
    TxtPemasukan->setText(in.pemasukan);
    TxtPengeluaran->setText(in.pengeluaran);
    CmdSimpan->hide();
    CmdSimpanEdit->show();
    // Keeps a copy of the row, since the list may replace its own rows while the dialog is open;
    // save passes this copy on as the row to rewrite.
    editing_ = row;
    FormRegistry::instance().focus(design_.input);
}

// Turns the text of the direction box into a kind and fits the other boxes to it. A text that is
// no known direction, such as a half-typed one, empties the category box and leaves both amount
// boxes as they are.
void CashEntryDialog::kindSwitch() {
    const finance::CashKind kind = finance::cashKindOf(TxtPemasukanPengeluaran->currentText());
    if (kind == finance::CashKind::Other) {
        TxtKategori->clear();
        TxtKategori->setEditText(QString());
    } else {
        fillCategories(kind);
        QLineEdit* open = kind == finance::CashKind::Income ? TxtPemasukan : TxtPengeluaran;
        QLineEdit* closed = kind == finance::CashKind::Income ? TxtPengeluaran : TxtPemasukan;
        open->setEnabled(true);
        closed->setEnabled(false);
        // Emptied as well as disabled, because input() reads both amount boxes whatever their
        // state. With 5000 typed as income and the direction then switched to expense,
        // TxtPemasukan is cleared and the 5000 is not sent along with the expense.
        closed->clear();
    }
    if (design_.focusOnlyWhenShown ? isVisible() : kind != finance::CashKind::Other)
        TxtKategori->setFocus();
}

// Refills the choices without losing what the user has entered: the text is read before clear()
// and put back afterwards, even when the new names do not include it. If the names cannot be read,
// the list ends up empty but the text still returns.
void CashEntryDialog::fillCategories(finance::CashKind kind) {
    const QString kept = TxtKategori->currentText();
    QStringList names;
    withDb(this, [&](Db& db) { names = design_.categoryNames(db, kind); });
    TxtKategori->clear();
    TxtKategori->addItems(names);
    showComboText(TxtKategori, kept);
}

void CashEntryDialog::IsiKATEGORI1() { fillCategories(finance::CashKind::Income); }
void CashEntryDialog::IsiKATEGORI2() { fillCategories(finance::CashKind::Expense); }

void CashEntryDialog::refillCategoriesOfItsKind() {
    const finance::CashKind kind = finance::cashKindOf(TxtPemasukanPengeluaran->currentText().trimmed());
    if (kind == finance::CashKind::Income)
        IsiKATEGORI1();
    else if (kind == finance::CashKind::Expense)
        IsiKATEGORI2();
    else
        TxtKategori->clear();
}

void CashEntryDialog::CmdKodeAuto_Click() { TxtFaktur->setText(design_.autoNumber(QDateTime::currentDateTime())); }

// Hands the boxes over as they stand, amounts as unparsed text; checking them is left to the
// design's save, which answers with a refusal.
finance::CashEntryInput CashEntryDialog::input() const {
    return {TxtTanggal->date(),          TxtFaktur->text(),            TxtPemasukanPengeluaran->currentText(),
            TxtKategori->currentText(), TxtKeterangan->toPlainText(), TxtPemasukan->text(), TxtPengeluaran->text()};
}

void CashEntryDialog::CmdSimpan_Click() { save(false); }
void CashEntryDialog::CmdSimpanEdit_Click() { save(true); }

// Saves a new entry or an edit along one path. It ends in one of three ways: a failed database
// call or a refusal leaves the fields open for another try, and a success locks them.
void CashEntryDialog::save(bool edit) {
    QPushButton* button = edit ? CmdSimpanEdit : CmdSimpan;
    // The click methods are public and can be called without the button, so its state is checked
    // here too. Both buttons are disabled after a success, which keeps a second call from saving
    // the entry twice. The right is asked for at each save, not only when the dialog opens.
    if (!button->isEnabled() || (edit && !editing_) || !rightHeld(this, edit ? design_.editRight : design_.addRight))
        return;
    std::optional<finance::CashEntryRefusal> refused;
    if (!withDb(this, [&](Db& db) {
            // An edit rewrites its row by its place and has no attempt key.
            const CarriedAttempt carry(saveAttempt_, enteredContent(this));
            // The null row is what tells the design's save that this is a new entry and not a
            // rewrite.
            refused = design_.save(db, input(), OperatorAktif, edit ? &*editing_ : nullptr);
        }))
        return;
    if (refused) {
        Msg::info(this, refused->text);
        switch (refused->field) {
        case finance::CashEntryField::Faktur: TxtFaktur->setFocus(); break;
        case finance::CashEntryField::Jenis: TxtPemasukanPengeluaran->setFocus(); break;
        case finance::CashEntryField::Kategori: TxtKategori->setFocus(); break;
        case finance::CashEntryField::Keterangan: TxtKeterangan->setFocus(); break;
        // Goes to the amount box that can take input: for an expense kindSwitch has disabled
        // TxtPemasukan, so the focus lands in TxtPengeluaran.
        case finance::CashEntryField::Amount: (TxtPemasukan->isEnabled() ? TxtPemasukan : TxtPengeluaran)->setFocus(); break;
        }
        return;
    }
    for (const char* message : design_.savedMessages)
        Msg::info(this, QString::fromLatin1(message), QString(), Msg::Icon::Information);
    CmdSimpan->setEnabled(false);
    CmdSimpanEdit->setEnabled(false);
    CmdCetak->setEnabled(true);
    CmdKeluar->setText(QStringLiteral("Selesai"));
    // The receipt reads these boxes when it prints, so locking them keeps it equal to the entry
    // that was handed to save.
    for (QWidget* w : std::initializer_list<QWidget*>{CmdKodeAuto, CmdKategori, TxtTanggal, TxtFaktur, TxtPemasukanPengeluaran,
                                                      TxtKategori, TxtKeterangan, TxtPemasukan, TxtPengeluaran})
        w->setEnabled(false);
    // The cash drawer opens for new entries only, not for a corrected one.
    if (edit)
        return;
    // Lets waiting events, such as repainting the locked fields, run before the call to the
    // drawer.
    QApplication::processEvents();
    CahDrawer::openConfiguredDrawer();
}

void CashEntryDialog::CetakStrukKECIL() {
    // Everything the receipt needs is gathered into a snapshot first, so the print callback
    // touches neither the controls nor the database. Without the header lines nothing is printed.
    finance::CashReceiptSnapshot r;
    if (!withDb(this, [&](Db& db) { r.header = HeaderLines::read(db); }))
        return;
    r.fontSize = TxtUkuranFont->currentText();
    r.tanggal = TxtTanggal->date();
    r.faktur = TxtFaktur->text();
    r.jenis = TxtPemasukanPengeluaran->currentText();
    r.kategori = TxtKategori->currentText();
    r.keterangan = TxtKeterangan->toPlainText();
    r.pemasukan = TxtPemasukan->text();
    r.pengeluaran = TxtPengeluaran->text();
    r.operatorName = OperatorAktif;
    r.printedAt = QDateTime::currentDateTime();
    printOn(this, design_.receiptJob, [&](ColumnPrinter& p) { return design_.printReceipt(p, r); });
}

// However the entry closes ("Keluar", its close box, Escape), its list shows the book as it stands.
void CashEntryDialog::onClosed() { ListForm::refillLoaded(design_.list); }

// ---------------------------------------------------------------------------------------------
// The category dialog

CashCategoryDialog::CashCategoryDialog(CashCategoryDesign design) : design_(std::move(design)) {}

void CashCategoryDialog::wire() {
    connect(CmdTambah1, &QPushButton::clicked, this, [this] { add(finance::CashKind::Income); });
    connect(CmdTambah2, &QPushButton::clicked, this, [this] { add(finance::CashKind::Expense); });
    connect(CmdHapus1, &QPushButton::clicked, this, [this] { remove(finance::CashKind::Income); });
    connect(CmdHapus2, &QPushButton::clicked, this, [this] { remove(finance::CashKind::Expense); });
}

// Each name becomes a row of one cell, and the list shows it in column 1, after the number. A
// failed read leaves the list empty.
void CashCategoryDialog::fill(ListView* list, finance::CashKind kind) {
    QStringList names;
    withDb(this, [&](Db& db) { names = design_.names(db, kind); });
    QVector<QStringList> rows;
    for (const QString& n : names)
        rows.append({n});
    list->setRows(rows);
}

void CashCategoryDialog::IsiLV1() { fill(LV1, finance::CashKind::Income); }
void CashCategoryDialog::IsiLV2() { fill(LV2, finance::CashKind::Expense); }

void CashCategoryDialog::onActivate() {
    IsiLV1();
    IsiLV2();
}

void CashCategoryDialog::add(finance::CashKind kind) {
    QLineEdit* box = kind == finance::CashKind::Income ? TxtKategori1 : TxtKategori2;
    if (box->text().trimmed().isEmpty()) {
        Msg::info(this, QStringLiteral("Masukkan Kategori"));
        box->setFocus();
        return;
    }
    // A name that its column cannot hold is said so and kept in the box, never dropped unsaid.
    if (!fitsColumn(QStringLiteral("KasKategori1"), QStringLiteral("Nilai"), box->text().trimmed())) {
        Msg::info(this, tooLongText(QStringLiteral("Kategori")));
        box->setFocus();
        return;
    }
    if (!withDb(this, [&](Db& db) { design_.add(db, kind, box->text()); }))
        return;
    // Reached only after the name was written; a failed write returns above with the name still in
    // its box.
    kind == finance::CashKind::Income ? IsiLV1() : IsiLV2();
    box->clear();
}

void CashCategoryDialog::remove(finance::CashKind kind) {
    ListView* list = kind == finance::CashKind::Income ? LV1 : LV2;
    if (list->isEmpty())
        return;  // no name to delete
    // Taken before the question is shown, so the name asked about is the one deleted even if the
    // list is refilled in the meantime.
    const QString name = list->selectedText(1);
    if (!Msg::question(this, QStringLiteral("Hapus ") + name + QStringLiteral("  ?"), QString(), Msg::Icon::Question,
                       Msg::Button::Yes))
        return;
    if (!withDb(this, [&](Db& db) { design_.remove(db, kind, name); }))
        return;
    Msg::info(this, QStringLiteral("Kategori berhasil dihapus "), QString(), Msg::Icon::Information);
    kind == finance::CashKind::Income ? IsiLV1() : IsiLV2();
}

// ---------------------------------------------------------------------------------------------
// The lists

QVector<QStringList> listedCells(const ListView& list) {
    QVector<QStringList> rows;
    for (int r = 0; r < list.count(); ++r) {
        QStringList cells;
        // Starts at 1 to leave out the running number: a list of nine columns gives eight cells a
        // row, with column 1 at index 0.
        for (int c = 1; c < list.columnCount(); ++c)
            cells << list.text(r, c);
        rows.append(cells);
    }
    return rows;
}

void openCashEntry(const QString& name, const finance::CashRow* row) {
    auto& forms = FormRegistry::instance();
    // A saved dialog stays locked and openForAdd does not empty the boxes, so each opening needs a
    // new window in place of the last one.
    forms.unload(name);
    if (auto* input = forms.get<CashEntryDialog>(name))
        row ? input->openForEdit(*row) : input->openForAdd();
}

}  // namespace tk
