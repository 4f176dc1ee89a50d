/*
 * Shows the customer list and the dialog that adds or changes one customer, and registers both
 * windows. AaPelanggan takes its rows, cells and deletions from the functions of customers.h and
 * opens AaPelangganInput, with a key when a customer is to be changed. In the dialog, fillFrom
 * puts a stored row into the boxes, and save gathers the boxes into a Customer that addCustomer or
 * updateCustomer writes. The class code box drives the class name label beside it, and the text of
 * that label is stored with the customer.
 */
#include "water/customers/customerforms.h"

#include "core/numbers.h"
#include "ui/buttons.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/rights.h"
#include "water/customers/customers.h"
#include "water/dialogparts.h"
#include "water/tariffs/tariffclasses.h"
#include "water/tariffs/tariffforms.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

namespace {
// Each name serves both as the window's object name and as its registry name, and kDialog also
// goes to the calls that open the dialog, so these uses cannot drift apart.
const QString kList = QStringLiteral("AaPelanggan");
const QString kDialog = QStringLiteral("AaPelangganInput");
}  // namespace

AaPelangganInput::AaPelangganInput(QWidget* owner) : RecordDialog(owner) {
    setObjectName(kDialog);
    setWindowTitle(QStringLiteral("Input Data Pelanggan"));
    setFixedSize(twips(7395), twips(5835));
    Theme::instance().applyBackground(this, Theme::Input);

    const QFont boxFont = fontPt(QStringLiteral("MS Sans Serif"), 12);
    QFont boldFont = boxFont;
    boldFont.setBold(true);
    const QFont labelFont = fontPt(QStringLiteral("MS Sans Serif"), 9.75);
    // fieldLabel sets a font of 8.25 points, so the larger one has to be set after it returns.
    auto label = [this, &labelFont](const QString& caption, int top) {
        QLabel* l = fieldLabel(this, caption, 120, top, 1725, true);
        l->setFont(labelFont);
    };
    auto line = [this](const char* name, int left, int top, int width, int height, const QFont& font) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(font);
        placeTwips(b, left, top, width, height);
        return b;
    };
    auto memo = [this, &boxFont](const char* name, int top, int height) {
        auto* b = new QPlainTextEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(boxFont);
        // Without this a Tab typed in the box would go into the text instead of moving to the next
        // field.
        b->setTabChangesFocus(true);
        placeTwips(b, 2040, top, 4815, height);
        return b;
    };

    label(QStringLiteral("Nomor Rekening :"), 360);
    TxtKode = line("TxtKode", 2040, 360, 2175, 360, boldFont);
    label(QStringLiteral("Nama :"), 840);
    TxtNama = line("TxtNama", 2040, 840, 4815, 360, boldFont);
    label(QStringLiteral("Alamat :"), 1320);
    TxtAlamat = memo("TxtAlamat", 1320, 600);
    label(QStringLiteral("Telpon :"), 2040);
    TxtTelpon = line("TxtTelpon", 2040, 2040, 4815, 360, boxFont);
    label(QStringLiteral("Keterangan :"), 2520);
    TxtKeterangan = memo("TxtKeterangan", 2520, 720);
    TxtKeterangan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    label(QStringLiteral("Tarif Golongan :"), 3360);
    TxtGolongan = new QComboBox(this);
    TxtGolongan->setObjectName(QStringLiteral("TxtGolongan"));
    TxtGolongan->setEditable(true);
    // Enter would otherwise add the typed text to the drop-down list, which is meant to hold just
    // the codes read by IsiGolongan.
    TxtGolongan->setInsertPolicy(QComboBox::NoInsert);
    TxtGolongan->setFont(fontPt(QStringLiteral("MS Sans Serif"), 13.5));
    placeTwips(TxtGolongan, 2040, 3360, 1215, 405);
    TxtGolonganNama = new QLabel(this);
    TxtGolonganNama->setObjectName(QStringLiteral("TxtGolonganNama"));
    TxtGolonganNama->setFont(boxFont);
    tint(TxtGolonganNama);
    placeTwips(TxtGolonganNama, 3360, 3360, 3495, 495);

    label(QStringLiteral("Meter :"), 4080);
    jcFrames1 = new QFrame(this);
    jcFrames1->setObjectName(QStringLiteral("jcFrames1"));
    jcFrames1->setFrameShape(QFrame::StyledPanel);
    placeTwips(jcFrames1, 2040, 4080, 4815, 615);
    TxtMeter = new QLineEdit(jcFrames1);
    TxtMeter->setObjectName(QStringLiteral("TxtMeter"));
    TxtMeter->setFont(boxFont);
    TxtMeter->setFocusPolicy(Qt::ClickFocus);  // reached with the mouse, skipped by Tab
    tint(TxtMeter);
    // The place counts from the frame, the parent of this box: 120 here is 2040 + 120 = 2160 twips
    // from the dialog's left edge.
    placeTwips(TxtMeter, 120, 120, 1335, 360);

    separatorLine(this, 120, 240, 7155);
    separatorLine(this, 120, 4860, 7155);

    // Both save buttons take the same rectangle, so a change of layout has to move the two
    // together.
    placeTwips(CmdSimpan, 2040, 5040, 1095, 375);
    placeTwips(CmdSimpanEdit, 2040, 5040, 1095, 375);
    placeTwips(CmdKeluar, 5760, 5040, 1095, 375);

    // Typing and setEditText arrive through editTextChanged. Picking an entry that equals the
    // present text changes nothing there, so activated is needed to look the name up again.
    connect(TxtGolongan, &QComboBox::editTextChanged, this, [this] { TampilkanDataGolongan(); });
    connect(TxtGolongan, qOverload<int>(&QComboBox::activated), this, [this] { TampilkanDataGolongan(); });

    // setTabOrder links two widgets at a time, so these nine take eight calls, from TxtKode to
    // TxtNama up to CmdSimpanEdit to CmdKeluar.
    QWidget* order[] = {TxtKode, TxtNama, TxtAlamat, TxtTelpon, TxtKeterangan, TxtGolongan,
                        CmdSimpan, CmdSimpanEdit, CmdKeluar};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void AaPelangganInput::onLoad() { IsiGolongan(); }

// Reloads the class codes without disturbing the entry. The text is kept aside because clear
// empties the edit field and adding items to an empty box selects the first one. When the read
// fails, the list ends up empty but the typed code is still put back.
void AaPelangganInput::IsiGolongan() {
    const QString typed = TxtGolongan->currentText();
    QStringList codes;
    withDb(this, [&](Db& db) { codes = tariffClassCodes(db); });
    // Keeps the box from signalling while it is refilled. Otherwise each change of its text would
    // run TampilkanDataGolongan, which could replace a stored class name that fillFrom had put in
    // the label.
    const QSignalBlocker quiet(TxtGolongan);
    TxtGolongan->clear();
    TxtGolongan->addItems(codes);
    TxtGolongan->setEditText(typed);
}

// Runs for every change of the code, so also for each key typed. It uses the main connection
// directly and swallows DbError: a message at each key would get in the way of typing, and Qt does
// not support exceptions leaving a slot.
void AaPelangganInput::TampilkanDataGolongan() {
    try {
        TxtGolonganNama->setText(tariffClassName(Db::main(), TxtGolongan->currentText()));
    } catch (const DbError&) {
        // The label keeps what it showed; a save stores that.
    }
}

void AaPelangganInput::fillFrom(const Row& row) {
    TxtKode->setText(row.text(QStringLiteral("Kode")));
    TxtNama->setText(row.text(QStringLiteral("Nama")));
    TxtAlamat->setPlainText(row.text(QStringLiteral("Alamat")));
    TxtTelpon->setText(row.text(QStringLiteral("Telpon")));
    // The order of this line and the next matters. Setting the code fires editTextChanged, which
    // looks up the class's present name, and the stored name then overwrites it. A customer stored
    // with the name "Rumah" thus still shows "Rumah" after the class was renamed, until the code
    // is changed or picked again.
    TxtGolongan->setEditText(row.text(QStringLiteral("Golongan")).toUpper());
    TxtGolonganNama->setText(row.text(QStringLiteral("GolonganNama")));
    TxtMeter->setText(plainNumber(row.number(QStringLiteral("Meter"))));
    TxtKeterangan->setPlainText(row.text(QStringLiteral("Keterangan")));
}

void AaPelangganInput::save() {
    // The account number, the name and the class are checked in this order, and the first one
    // missing ends the save before the database is touched.
    if (!requireText(TxtKode, QStringLiteral("isi kode pelanggan ")) ||
        !requireText(TxtNama, QStringLiteral("isi nama pelanggan ")))
        return;
    if (TxtGolongan->currentText().isEmpty()) {
        refused(QStringLiteral("isi golongan pelanggan "), TxtGolongan);
        return;
    }
    Customer c;
    c.kode = TxtKode->text();
    c.nama = TxtNama->text();
    c.alamat = TxtAlamat->toPlainText();
    c.telpon = TxtTelpon->text();
    c.keterangan = TxtKeterangan->toPlainText();
    c.golongan = TxtGolongan->currentText();
    c.golonganNama = TxtGolonganNama->text();
    c.meter = leadingNumber(TxtMeter->text());
    SaveResult result;
    // editKey names the row to rewrite while c.kode carries the number it shall have: a customer
    // opened as 0012 and retyped as 0013 goes out as updateCustomer(db, "0012", c) with c.kode
    // "0013". When withDb returns false, result holds no outcome, so the method leaves without
    // either message below.
    if (!withDb(this, [&](Db& db) { result = mode() == Mode::Add ? addCustomer(db, c) : updateCustomer(db, editKey(), c); }))
        return;
    if (result == SaveResult::Saved)
        saved(QStringLiteral("Data pelanggan berhasil disimpan  "));
    else
        refused(QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "), TxtKode);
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

// The headings after "No" must stay in the order of customerCells, which gives six cells for these
// six columns. Class code and class name share the cell under "Golongan".
QList<ListColumn> AaPelanggan::columns() const {
    return {{QStringLiteral("No"), 800},     {QStringLiteral("Kode"), 1800},     {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Alamat"), 4000}, {QStringLiteral("Telpon"), 2000},   {QStringLiteral("Golongan"), 3000},
            {QStringLiteral("Meter"), 2000}};
}

// Customers without a name are left out here, though fetchSearch can still find them.
Rows AaPelanggan::fetchAll(Db& db) { return listCustomers(db); }

Rows AaPelanggan::fetchSearch(Db& db, const QString& keyword) { return searchCustomers(db, keyword); }

QStringList AaPelanggan::cells(const Row& row) const { return customerCells(row); }

void AaPelanggan::tambah() { openAddDialog<AaPelangganInput>(kDialog); }

// The dialog is filled through findCustomer and not from the list's row, because the list does not
// read Keterangan and the box would come up empty.
void AaPelanggan::rubah(const QString& key) { openEditDialog<AaPelangganInput>(kDialog, key, findCustomer); }

int AaPelanggan::hapusData(Db& db, const QString& key) { return deleteCustomer(db, key); }

void registerCustomerForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new AaPelanggan; });
    // The main window is asked for when a dialog is made, not at registration, so it need not
    // exist yet when this runs.
    forms.registerForm(kDialog, FormKind::OwnedDialog,
                       [] { return new AaPelangganInput(FormRegistry::instance().mainWindow()); });
}

void registerTariffCustomerForms() {
    // Makes further calls do nothing, so the forms are registered once however many callers ask
    // for them. The flag is set before the work, so a call made during it returns at once as well.
    static bool done = false;
    if (done)
        return;
    done = true;
    setRightCheck([](const QString& column) { return granted(column); });
    registerTariffForms();
    registerCustomerForms();
}

}  // namespace tk
