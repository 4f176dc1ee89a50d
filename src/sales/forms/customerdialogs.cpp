/*
 * Builds the two dialogs a cashier screen opens over itself, one to look up a customer and one to
 * enter a new one, and registers them with the form registry. Both reach the screen through
 * CashierScreenLink: openFor() loads the dialog anew, hands it the screen and shows it modal to
 * the screen's window. The dialogs write into the screen through cashierScreen(), which may be
 * null, so each use tests it. The lookup writes the picked code and closes; the entry sends its
 * code along at every change, stores the customer in simpanBaru(), then locks its boxes and offers
 * the note.
 */
#include "sales/forms/customerdialogs.h"

#include "db/connection.h"
#include "db/keyedrecords.h"
#include "db/pengaturan.h"
#include "sales/customers.h"
#include "sales/registrationnote.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

namespace {
const QString kLookup = QStringLiteral("CcJualPelanggan");
const QString kEntry = QStringLiteral("CcJualPelangganUmumInput");
const QString kScreen = QStringLiteral("CcJual");

const QString kTahoma = QStringLiteral("Tahoma");

// A white box, as the dialogs' entry boxes are.
template <class W>
W* white(W* box) {
    // Only the Base colour of a copied palette changes, so the box keeps its other colours.
    // Returning the box lets this call wrap the builder's call.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, Qt::white);
    box->setPalette(p);
    return box;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CashierScreenLink

void CashierScreenLink::setScreen(CashierScreen* screen) {
    // The interface pointer alone cannot tell when the screen is destroyed. The QPointer to its
    // window turns null by itself at that moment, so cashierScreen() tests it before handing out
    // the raw pointer.
    screen_ = screen;
    screenWindow_ = screen ? screen->screenWidget() : nullptr;
}

CashierScreen* CashierScreenLink::cashierScreen() const {
    if (screen_ && screenWindow_)
        return screen_;
    return dynamic_cast<CashierScreen*>(dialog_->parentWidget());
}

QWidget* CashierScreenLink::openFor(const QString& name, CashierScreen* screen) {
    auto& forms = FormRegistry::instance();
    // An instance left from an earlier opening is dropped first, so form() has to build a new one.
    // The name must be registered to a dialog that is also a CashierScreenLink; for another form
    // the result is null.
    forms.unload(name);
    QWidget* dialog = forms.form(name);
    auto* link = dynamic_cast<CashierScreenLink*>(dialog);
    if (!link)
        return nullptr;
    link->setScreen(screen);
    QWidget* owner = screen ? screen->screenWidget() : nullptr;
    // Without a screen window there is nothing to be modal to, so the registry shows the dialog
    // and cashierScreen() falls back to its parent.
    if (!owner) {
        forms.focus(name);
        return dialog;
    }
    // The overload of setParent() without flags would clear the window flags and embed the dialog
    // in the screen as a plain child. Reparenting also hides the widget, which is why show() comes
    // afterwards, with the modality set ahead of it.
    if (dialog->parentWidget() != owner || !dialog->isWindow())
        dialog->setParent(owner, dialog->windowFlags() | Qt::Dialog);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

// ---------------------------------------------------------------------------------------------
// CcJualPelanggan

CcJualPelanggan::CcJualPelanggan(QWidget* owner, const QString& name) : OwnedDialog(owner), CashierScreenLink(this) {
    setObjectName(name);
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(11295), twips(5115));
    Theme::instance().applyBackground(this, Theme::Input);

    const FormBuilder form(this);
    LV1 = form.list(QStringLiteral("LV1"), {120, 120, 10935, 4335});
    Label1 = form.label(QStringLiteral("Label1"), QStringLiteral("Pencarian"), {120, 4560, 1065, 270},
                        Look::font(QStringLiteral("Arial"), 12));
    TxtCari = white(form.textBox(QStringLiteral("TxtCari"), {1320, 4560, 5775, 420}, Look::font(kSansSerif, 12)));
    CmdPilih = form.button(QStringLiteral("CmdPilih"), QStringLiteral("&Pilih, Enter Atau Dobel Klik"),
                           {7200, 4560, 2415, 375}, Look::font(kTahoma, 9));
    CmdKeluar = form.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar (Esc)"), {9840, 4560, 1215, 375},
                            Look::font(kTahoma, 9));

    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });
    connect(LV1, &ListView::rowActivated, this, [this] { Pilih(); });
    connect(CmdPilih, &QPushButton::clicked, this, [this] { Pilih(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { close(); });
    // However the dialog closes, the screen takes the input again in its goods entry box.
    connect(this, &QDialog::finished, this, [this] {
        if (CashierScreen* s = cashierScreen())
            s->focusEntry();
    });

    keys_ = new KeyPreview(this);
    keys_->bind(Qt::Key_K, CmdKeluar);
    keys_->bind(Qt::Key_P, [this] { LV1->setFocus(); });
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);
}

CcJualPelanggan* CcJualPelanggan::open(CashierScreen* screen) {
    return dynamic_cast<CcJualPelanggan*>(openFor(screen ? screen->customerLookupForm() : kLookup, screen));
}

// The NO column has no width and stays out of sight, but it still counts: the customer's code is
// therefore column 1, the one Pilih() reads.
void CcJualPelanggan::Header() {
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 3500},
                     {QStringLiteral("Alamat"), 2000},
                     {QStringLiteral("Diskon PerUnit"), 1500},
                     {QStringLiteral("Diskon PerFaktur"), 1500}});
}

void CcJualPelanggan::IsiLV1() {
    // A code that stands for several stored codes offers those.
    const CashierScreen* s = cashierScreen();
    // No screen counts as no candidates, so the dialog then lists the customers in full.
    if (const QStringList codes = s ? s->pelangganCandidates() : QStringList(); !codes.isEmpty())
        LV1->fillFrom([&codes](Db& db) { return cashierCustomersOfCodes(db, codes); }, cashierCustomerCells);
    else
        LV1->fillFrom(cashierCustomers, cashierCustomerCells);
}

// The search uses the keyword alone, so its result can include customers outside the candidates
// IsiLV1() offered. The focus then moves to the list, ready for a pick.
void CcJualPelanggan::LakukanPencarian() {
    const QString keyword = TxtCari->text();
    LV1->fillFrom([&](Db& db) { return searchCashierCustomers(db, keyword); }, cashierCustomerCells);
    LV1->setFocus();
}

void CcJualPelanggan::Pilih() {
    CashierScreen* s = cashierScreen();
    // The code is written before close(), because closing sends finished and with it the focus to
    // the goods entry. With no rows or no screen the dialog closes without writing.
    if (!LV1->isEmpty() && s)
        s->setPelangganKode(LV1->selectedText(1));
    close();
}

void CcJualPelanggan::onLoad() {
    // The columns are laid out before rows come in, and the connection is opened before IsiLV1()
    // queries.
    Header();
    withDb(this, [](Db&) { BukaKoneksi(); });
    IsiLV1();
}

void CcJualPelanggan::onActivate() { TxtCari->setFocus(); }

// ---------------------------------------------------------------------------------------------
// CcJualPelangganUmumInput

CcJualPelangganUmumInput::CcJualPelangganUmumInput(QWidget* owner, const QString& name)
    : RecordDialog(owner), CashierScreenLink(this) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Input Data Pelanggan"));
    setWindowRight(this, QStringLiteral("PenjualanA"));  // its note reads the sales right again when it prints
    setFixedSize(twips(6720), twips(4995));
    Theme::instance().applyBackground(this, Theme::Input);

    const FormBuilder form(this, Look::font(kSansSerif, 9.75));
    const Look button = Look::font(kTahoma, 9);
    form.label(QStringLiteral("Label1"), QStringLiteral("Kode *"), {120, 360, 0, 0});
    TxtKode = white(form.textBox(QStringLiteral("TxtKode"), {1320, 360, 2775, 360}));
    CmdKodeAuto = form.button(QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"), {4080, 360, 735, 255}, button);
    form.label(QStringLiteral("Label8"), QStringLiteral("Nama *"), {120, 840, 0, 0});
    TxtNama = white(form.textBox(QStringLiteral("TxtNama"), {1320, 840, 5055, 360}));
    form.label(QStringLiteral("Label7"), QStringLiteral("Alamat"), {120, 1320, 0, 0});
    TxtAlamat = white(form.memo(QStringLiteral("TxtAlamat"), {1320, 1320, 5055, 600}));
    form.label(QStringLiteral("Label6"), QStringLiteral("Telpon"), {120, 2040, 0, 0});
    TxtTelpon = white(form.textBox(QStringLiteral("TxtTelpon"), {1320, 2040, 5055, 360}));
    form.label(QStringLiteral("Label2"), QStringLiteral("Keterangan"), {120, 2520, 0, 0});
    TxtKeterangan = white(form.memo(QStringLiteral("TxtKeterangan"), {1320, 2520, 5055, 1440}));

    // CmdSimpan and CmdKeluar already exist in RecordDialog, so they are just named, placed and
    // styled here, whereas CmdCetak is created. It stays disabled until a save succeeds.
    form.apply(CmdSimpan, QStringLiteral("CmdSimpan"), {1320, 4320, 1215, 375}, button);
    CmdCetak = form.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {2640, 4320, 1095, 375}, button);
    CmdCetak->setEnabled(false);
    form.apply(CmdKeluar, QStringLiteral("CmdKeluar"), {5160, 4320, 1215, 375}, button);
    form.separator(120, 4200, 6240);
    form.separator(120, 4800, 6240);

    // The boxes follow one another in the tab order; "Auto" is pressed with the mouse, so a blank
    // typed in a name never presses it.
    CmdKodeAuto->setFocusPolicy(Qt::NoFocus);
    setTabOrderOf({TxtKode, TxtNama, TxtAlamat, TxtTelpon, TxtKeterangan});
    setTabOrder(CmdSimpan, CmdCetak);
    // The boxes by their columns, for the length check of the save.
    setRecordTable(QStringLiteral("MASTERPELANGGAN"));
    fields.bind(QStringLiteral("Kode"), TxtKode);
    fields.bind(QStringLiteral("Nama"), TxtNama);
    fields.bind(QStringLiteral("Alamat"), TxtAlamat);
    fields.bind(QStringLiteral("Telpon"), TxtTelpon);
    fields.bind(QStringLiteral("Keterangan"), TxtKeterangan);

    // The code follows into the screen's customer box at every change, typed or drawn.
    connect(TxtKode, &QLineEdit::textChanged, this, [this](const QString& kode) {
        if (CashierScreen* s = cashierScreen())
            s->setPelangganKode(kode);
    });
    connect(CmdKodeAuto, &QPushButton::clicked, this, [this] { CmdKodeAuto_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakNota(); });
    // Ctrl/Alt+S saves while "&Simpan" can be pressed; after a save it does nothing.
    keys()->bind(Qt::Key_S, [this] {
        if (CmdSimpan->isVisible() && CmdSimpan->isEnabled())
            CmdSimpan_Click();
    });
}

CcJualPelangganUmumInput* CcJualPelangganUmumInput::open(CashierScreen* screen) {
    return dynamic_cast<CcJualPelangganUmumInput*>(openFor(screen ? screen->customerEntryForm() : kEntry, screen));
}

void CcJualPelangganUmumInput::onLoad() { withDb(this, [](Db&) { BukaKoneksi(); }); }

void CcJualPelangganUmumInput::CmdKodeAuto_Click() {
    QString code;
    // The box changes only when the draw succeeded; otherwise the typed code stays. setText()
    // fires textChanged, so a new code reaches the screen without a further call here.
    if (withDb(this, [&](Db& db) {
            BukaKoneksi();
            code = drawQuickCustomerCode(db);
        }))
        TxtKode->setText(code);
}

// Saves in stages, each of which can end it: the right, the required code and name, the database
// call, then a refusal from addQuickCustomer(). The boxes are locked only after the last has
// passed, so the operator can correct them and save again.
void CcJualPelangganUmumInput::simpanBaru() {
    if (!rightHeld(this, QStringLiteral("PenjualanA")))
        return;
    if (!requireCode(TxtKode, QStringLiteral("isi kode pelanggan ")) ||
        !requireText(TxtNama, QStringLiteral("isi nama pelanggan ")))
        return;
    const QuickCustomer customer{TxtKode->text(), TxtNama->text(), TxtAlamat->toPlainText(), TxtTelpon->text(),
                                 TxtKeterangan->toPlainText()};
    PostingOutcome outcome;
    // Two kinds of failure are kept apart: a false result means the database call itself failed,
    // while a set outcome below carries the reason the customer was refused.
    if (!withDb(this, [&](Db& db) { outcome = addQuickCustomer(db, customer); }))
        return;
    if (outcome) {
        refused(outcome->text, TxtKode);
        return;
    }
    Msg::info(this, QStringLiteral("Data pelanggan berhasil disimpan  "), QString(), Msg::Icon::Information);
    TxtKode->setText(codeToWrite(TxtKode->text()));  // the code as stored, for the screen and the note
    if (CashierScreen* s = cashierScreen()) {
        // When codeToWrite() leaves the text as it was, TxtKode sends no textChanged, so the code
        // is written to the screen explicitly, ahead of the call that displays the customer.
        s->setPelangganKode(TxtKode->text());
        s->TampilkanPelanggan();
    }
    // Disabling CmdSimpan also silences the Ctrl/Alt+S shortcut, which checks isEnabled(), so the
    // same entry is not saved twice from here. The locked boxes remain the source of the note in
    // CetakNota().
    for (QWidget* w : std::initializer_list<QWidget*>{CmdKodeAuto, TxtKode, TxtNama, TxtAlamat, TxtTelpon,
                                                      TxtKeterangan, CmdSimpan})
        w->setEnabled(false);
    CmdCetak->setEnabled(true);
}

void CcJualPelangganUmumInput::CetakNota() {
    printouts::RegistrationNote note;
    // If the header lines cannot be read, nothing is printed.
    if (!withDb(this, [&](Db& db) { note.header = HeaderLines::read(db); }))
        return;
    note.customer = {TxtKode->text(), TxtNama->text(), TxtAlamat->toPlainText(), TxtTelpon->text(),
                     TxtKeterangan->toPlainText()};
    note.today = QDate::currentDate();
    note.operatorName = OperatorAktif;
    printOn(this, QStringLiteral("Nota Pendaftaran Pelanggan"),
            [&](ColumnPrinter& p) { return printouts::printRegistrationNote(p, note); });
}

void registerCustomerDialogs(const QString& lookup, const QString& entry, const QString& screen) {
    auto& forms = FormRegistry::instance();
    // The factories run later, when the registry builds the form, so they capture the names by
    // value. The registered name also becomes the dialog's object name.
    forms.registerForm(lookup, FormKind::OwnedDialog, [lookup] { return new CcJualPelanggan(nullptr, lookup); });
    forms.registerForm(entry, FormKind::OwnedDialog, [entry] { return new CcJualPelangganUmumInput(nullptr, entry); });
    forms.setOwnerForm(lookup, screen);
    forms.setOwnerForm(entry, screen);
}

void registerCustomerDialogs() { registerCustomerDialogs(kLookup, kEntry, kScreen); }

}  // namespace tk
