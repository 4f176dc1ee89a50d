/*
 * Lets the operator list, search, add, edit and delete customers. The list window supplies
 * columns, rows and cell texts to its ListForm base and opens the input dialog for adding or
 * editing. The dialog binds its boxes to table columns, so that a record is filled in and read
 * back through those bindings, and both of its save paths end in one save() that branches on the
 * mode. Registration hands the registry a factory for each window, and the names used there also
 * serve as the object names.
 */
#include "water/forms/customerforms.h"

#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "water/customers/customers.h"
#include "water/tariffs/tariffclasses.h"
#include "water/forms/tariffforms.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

namespace {
// Each name serves as registry key and as object name, and the dialog's name is also what the list
// passes when it opens the dialog. registerTariffCustomerForms() spells the list's name out again,
// so the two must stay equal.
const QString kList = QStringLiteral("AaPelanggan");
const QString kDialog = QStringLiteral("AaPelangganInput");
}  // namespace

// Builds the boxes first, then binds them to columns, then connects the class box. The bindings
// take the box pointers, so each box has to exist before its bind() line.
AaPelangganInput::AaPelangganInput(QWidget* owner) : RecordDialog(owner) {
    setObjectName(kDialog);
    setWindowTitle(QStringLiteral("Input Data Pelanggan"));
    setFixedSize(twips(7395), twips(5835));
    Theme::instance().applyBackground(this, Theme::Input);

    const QString sans = kSansSerif;
    const Look box = Look::font(sans, 12);
    const Look bold = Look::font(sans, 12, true);
    const FormBuilder form(this);
    auto label = [&](const QString& caption, double top) {
        form.label(QString(), caption, {120, top, 1725, 300}, Look::font(sans, 9.75).right());
    };

    label(QStringLiteral("Nomor Rekening :"), 360);
    TxtKode = form.textBox(QStringLiteral("TxtKode"), {2040, 360, 2175, 360}, bold);
    label(QStringLiteral("Nama :"), 840);
    TxtNama = form.textBox(QStringLiteral("TxtNama"), {2040, 840, 4815, 360}, bold);
    label(QStringLiteral("Alamat :"), 1320);
    TxtAlamat = form.memo(QStringLiteral("TxtAlamat"), {2040, 1320, 4815, 600}, box);
    label(QStringLiteral("Telpon :"), 2040);
    TxtTelpon = form.textBox(QStringLiteral("TxtTelpon"), {2040, 2040, 4815, 360}, box);
    label(QStringLiteral("Keterangan :"), 2520);
    TxtKeterangan = form.memo(QStringLiteral("TxtKeterangan"), {2040, 2520, 4815, 720}, box);
    TxtKeterangan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    label(QStringLiteral("Tarif Golongan :"), 3360);
    TxtGolongan = form.combo(QStringLiteral("TxtGolongan"), {2040, 3360, 1215, 405}, Look::font(sans, 13.5));
    TxtGolonganNama = form.label(QStringLiteral("TxtGolonganNama"), QString(), {3360, 3360, 3495, 495}, box.tint());

    label(QStringLiteral("Meter :"), 4080);
    jcFrames1 = form.panel(QStringLiteral("jcFrames1"), {2040, 4080, 4815, 615}, QFrame::StyledPanel);
    // Positions inside the panel count from the panel's corner: 120, 120 here is 2160, 4200 in the
    // window.
    TxtMeter = form.in(jcFrames1).textBox(QStringLiteral("TxtMeter"), {120, 120, 1335, 360}, box.tint());
    TxtMeter->setFocusPolicy(Qt::ClickFocus);  // reached with the mouse, skipped by Tab

    // The order of the columns is the order the boxes are filled in: the class name after the class.
    setRecordTable(QStringLiteral("MASTERPELANGGAN"));
    fields.bind(QStringLiteral("Kode"), TxtKode, FieldFormat::Text, QStringLiteral("Nomor Rekening"));
    fields.bind(QStringLiteral("Nama"), TxtNama);
    fields.bind(QStringLiteral("Alamat"), TxtAlamat);
    fields.bind(QStringLiteral("Telpon"), TxtTelpon);
    fields.bind(QStringLiteral("Golongan"), TxtGolongan, FieldFormat::UpperText, QStringLiteral("Tarif Golongan"));
    // Filling the class box sets off a lookup of the class name; the stored name is written after
    // it, so an opened record shows the name it was saved with.
    fields.bind(QStringLiteral("GolonganNama"), TxtGolonganNama);
    fields.bind(QStringLiteral("Meter"), TxtMeter, FieldFormat::Number);
    fields.bind(QStringLiteral("Keterangan"), TxtKeterangan);

    form.separator(120, 240, 7155);
    form.separator(120, 4860, 7155);

    // The two save buttons share one spot, as the one dialog serves both adding and editing.
    placeTwips(CmdSimpan, 2040, 5040, 1095, 375);
    placeTwips(CmdSimpanEdit, 2040, 5040, 1095, 375);
    placeTwips(CmdKeluar, 5760, 5040, 1095, 375);

    // This covers typed text as well as a new choice from the list; the second connection adds the
    // choice of the entry already shown, which changes no text.
    connect(TxtGolongan, &QComboBox::editTextChanged, this, [this] { TampilkanDataGolongan(); });
    connect(TxtGolongan, qOverload<int>(&QComboBox::activated), this, [this] { TampilkanDataGolongan(); });

    setTabOrderOf({TxtKode, TxtNama, TxtAlamat, TxtTelpon, TxtKeterangan, TxtGolongan});
}

void AaPelangganInput::onLoad() { IsiGolongan(); }

// Clearing the list would lose the class code in the box, so the code is remembered first and put
// back last. If the read fails the list ends up empty, but the code is still put back.
void AaPelangganInput::IsiGolongan() {
    const QString typed = TxtGolongan->currentText();
    QStringList codes;
    withDb(this, [&](Db& db) { codes = tariffClassCodes(db); });
    // Blocks signals until the method returns. Otherwise a box holding R2 would pass through empty
    // and R1, the first code added, and each step would replace the class name on show.
    const QSignalBlocker quiet(TxtGolongan);
    TxtGolongan->clear();
    TxtGolongan->addItems(codes);
    showComboText(TxtGolongan, typed);
}

// Runs at every keystroke in the class box. It therefore goes to the database directly and
// swallows the error, where withDb() would put up a message for each key typed.
void AaPelangganInput::TampilkanDataGolongan() {
    try {
        TxtGolonganNama->setText(tariffClassName(Db::main(), TxtGolongan->currentText()));
    } catch (const DbError&) {
        // The label keeps what it showed; a save stores that.
    }
}

// Checks the right first, then code, name and class, and stops at the first one missing. The class
// only has to be filled in; whether its code is in the list is not checked here.
void AaPelangganInput::save() {
    if (!rightHeld(this, mode() == Mode::Add ? QStringLiteral("PelangganA") : QStringLiteral("PelangganB")))
        return;
    if (!requireCode(TxtKode, QStringLiteral("isi kode pelanggan ")) ||
        !requireText(TxtNama, QStringLiteral("isi nama pelanggan ")))
        return;
    if (TxtGolongan->currentText().isEmpty()) {
        refused(QStringLiteral("isi golongan pelanggan "), TxtGolongan);
        return;
    }
    // The values are read from the boxes before the database call, which then works on this copy.
    const Customer c = customerFromColumns(fields.values());
    SaveResult result;
    // An update goes by the key the record was opened under, so the code itself may be edited:
    // opened as 0012 and retyped as 0015, it looks for 0012 and stores 0015.
    if (!withDb(this, [&](Db& db) { result = mode() == Mode::Add ? addCustomer(db, c) : updateCustomer(db, editKey(), c); }))
        return;
    // Any result other than Saved is reported as a code already in use, so a new SaveResult value
    // would need its own branch here.
    if (result == SaveResult::Saved)
        saved(QStringLiteral("Data pelanggan berhasil disimpan  "));
    else
        refusedDuplicate(QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "), TxtKode);
}

AaPelanggan::AaPelanggan() : ListForm(QStringLiteral("PELANGGAN")) {
    setObjectName(kList);
    setRights(QStringLiteral("PelangganA"), QStringLiteral("PelangganB"), QStringLiteral("PelangganC"));
    setDeleteColumns(6, 4);
    placeTwips(Label7, 120, 0, 3645, 750);
    CmdRefresh = makeButton(this, "CmdRefresh", QStringLiteral("Refresh"));
    placeTwips(CmdRefresh, 7920, 360, 975, 375);
    connect(CmdRefresh, &QPushButton::clicked, this, [this] { IsiLV1(); });
}

// The headings follow the order of the texts from customerCells(); a column added or moved here
// has to be changed there as well.
QList<ListColumn> AaPelanggan::columns() const {
    return {{QStringLiteral("No"), 800},     {QStringLiteral("Kode"), 1800},     {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Alamat"), 4000}, {QStringLiteral("Telpon"), 2000},   {QStringLiteral("Golongan"), 3000},
            {QStringLiteral("Meter"), 2000}};
}

Rows AaPelanggan::fetchAll(Db& db) { return listCustomers(db); }

// Passes the customers to the visitor row by row, where fetchAll() returns them together as one
// value.
void AaPelanggan::visitAll(Db& db, const std::function<void(const Row&)>& visit) { forEachListedCustomer(db, visit); }

Rows AaPelanggan::fetchSearch(Db& db, const QString& keyword) { return searchCustomers(db, keyword); }

QStringList AaPelanggan::cells(const Row& row) const { return customerCells(row); }

void AaPelanggan::tambah() { openAddDialog<AaPelangganInput>(kDialog); }

// findCustomer is handed over as the function that reads the record for the key, so the dialog is
// filled from the database and not from the list's cells.
void AaPelanggan::rubah(const QString& key) { openEditDialog<AaPelangganInput>(kDialog, key, findCustomer); }

int AaPelanggan::hapusData(Db& db, const QString& key) { return deleteCustomer(db, key); }

void registerCustomerForms() {
    auto& forms = FormRegistry::instance();
    // The registry gets functions, not windows: each call makes a new one. The dialog's owner is
    // also looked up at that time, so the main window need not exist yet when this runs.
    forms.registerForm(kList, FormKind::Child, [] { return new AaPelanggan; });
    forms.registerForm(kDialog, FormKind::OwnedDialog,
                       [] { return new AaPelangganInput(FormRegistry::instance().mainWindow()); });
}

// The customer list stands for the whole set in the test below, because it is registered in the
// last step. Calling registerCustomerForms() on its own beforehand would make this return without
// the right checks and the tariff windows.
void registerTariffCustomerForms() {
    // Once in the registry: a registry started afresh (FormRegistry::reset()) takes them again.
    if (FormRegistry::instance().isRegistered(QStringLiteral("AaPelanggan")))
        return;
    installRightChecks();
    registerTariffForms();
    registerCustomerForms();
}

}  // namespace tk
