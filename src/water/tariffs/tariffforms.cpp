/*
 * Builds the tariff class list and its input dialog and registers both with the form registry. The
 * list passes its fetches and deletes to the tariff class functions and opens the dialog under a
 * shared name for adding or editing. The dialog turns its boxes into a TariffClass, and its mode
 * decides whether save() adds a class or updates the one under the edit key. The level 3 limit is
 * never typed: it is kept equal to that of level 2 on the screen and again when the class is
 * stored.
 */
#include "water/tariffs/tariffforms.h"

#include "core/numbers.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "water/dialogparts.h"
#include "water/tariffs/tariffclasses.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {
// Each name serves both as the object name of the window and as its key in the registry; the
// dialog's is also passed when the list opens it.
const QString kList = QStringLiteral("AaGolongan");
const QString kDialog = QStringLiteral("AaGolonganInput");
}  // namespace

AaGolonganInput::AaGolonganInput(QWidget* owner) : RecordDialog(owner) {
    setObjectName(kDialog);
    setWindowTitle(QStringLiteral("Input Data Golongan Tarif"));
    setFixedSize(twips(7425), twips(6825));
    Theme::instance().applyBackground(this, Theme::Input);

    // Positions are in twips and relative to the parent. A box at 1800 inside a frame at 1920
    // therefore starts 3720 from the dialog's left edge.
    auto box = [](QWidget* parent, const QString& name, int left, int top, int width) {
        auto* b = new QLineEdit(parent);
        b->setObjectName(name);
        placeTwips(b, left, top, width, 315);
        return b;
    };
    auto frame = [this](const QString& name, const QString& caption, int top) {
        fieldLabel(this, caption, 720, top, 1100);
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::StyledPanel);
        placeTwips(f, 1920, top, 4575, 1095);
        return f;
    };

    fieldLabel(this, QStringLiteral("Kode"), 720, 360, 1100);
    TxtKode = box(this, QStringLiteral("TxtKode"), 1920, 360, 735);
    fieldLabel(this, QStringLiteral("Nama"), 720, 840, 1100);
    TxtNama = box(this, QStringLiteral("TxtNama"), 1920, 840, 4575);

    // One frame per block: the limit (or lower bound) and the price per cubic metre.
    auto level = [&](int n, const QString& limitCaption, int top, QLineEdit** limit, QLineEdit** price) {
        // The number makes up the object names and the caption: n = 2 gives jcFrames2, "Level 2",
        // TxtMeter2 and TxtHarga2. The boxes go back through the two pointers, which lets one
        // lambda fill different members.
        QFrame* f = frame(QStringLiteral("jcFrames%1").arg(n), QStringLiteral("Level %1").arg(n), top);
        fieldLabel(f, limitCaption, 240, 120, 1500);
        *limit = box(f, QStringLiteral("TxtMeter%1").arg(n), 1800, 120, 735);
        fieldLabel(f, QStringLiteral("Harga per-meter"), 240, 600, 1500);
        *price = box(f, QStringLiteral("TxtHarga%1").arg(n), 1800, 600, 1575);
        return f;
    };
    jcFrames1 = level(1, QStringLiteral("Volume hingga"), 1320, &TxtMeter1, &TxtHarga1);
    jcFrames2 = level(2, QStringLiteral("Volume hingga"), 2520, &TxtMeter2, &TxtHarga2);
    jcFrames3 = level(3, QStringLiteral("Volume di atas"), 3720, &TxtMeter3, &TxtHarga3);

    fieldLabel(this, QStringLiteral("Beban"), 720, 4920, 1100);
    TxtBeban = box(this, QStringLiteral("TxtBeban"), 1920, 4920, 1575);
    fieldLabel(this, QStringLiteral("Sumbangan"), 720, 5400, 1100);
    TxtSumbangan = box(this, QStringLiteral("TxtSumbangan"), 1920, 5400, 1575);

    separatorLine(this, 120, 1260, 7185);
    separatorLine(this, 120, 5880, 7185);
    backgroundPicture(this);

    // Both save buttons take the same place, so they would cover each other if shown together.
    placeTwips(CmdSimpan, 1920, 6120, 1215, 375);
    placeTwips(CmdSimpanEdit, 1920, 6120, 1215, 375);
    placeTwips(CmdKeluar, 5160, 6120, 1215, 375);

    // Read-only and without focus, the box can be neither edited nor reached by a click or the Tab
    // key; its text changes only through setText().
    TxtMeter3->setReadOnly(true);
    TxtMeter3->setFocusPolicy(Qt::NoFocus);
    tint(TxtMeter3);
    // Block 3 starts where block 2 ends: the box follows the level 2 limit as it is typed.
    connect(TxtMeter2, &QLineEdit::textChanged, this,
            [this](const QString& text) { TxtMeter3->setText(plainNumber(leadingNumber(text))); });
    // These defaults have to come after the connect() above: setting 20 in TxtMeter2 fires
    // textChanged, which puts 20 into TxtMeter3. Set earlier, they would leave the level 3 box
    // empty in a new dialog.
    TxtMeter1->setText(QStringLiteral("10"));
    TxtMeter2->setText(QStringLiteral("20"));

    // TxtMeter3 is left out because it takes no focus, so Tab goes from the level 2 price straight
    // to the level 3 price.
    QWidget* order[] = {TxtKode, TxtNama, TxtMeter1, TxtHarga1, TxtMeter2, TxtHarga2,
                        TxtHarga3, TxtBeban, TxtSumbangan, CmdSimpan, CmdSimpanEdit, CmdKeluar};
    // Starts at 1 because each call links a widget to the one before it: twelve entries make
    // eleven links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void AaGolonganInput::fillFrom(const Row& row) {
    TxtKode->setText(row.text(QStringLiteral("Kode")));
    TxtNama->setText(row.text(QStringLiteral("Nama")));
    // Figures pass through a number on their way to the box, so they appear in the form
    // plainNumber() gives and not as the stored text.
    auto figure = [&row](QLineEdit* box, const char* column) {
        box->setText(plainNumber(row.number(QString::fromLatin1(column))));
    };
    figure(TxtMeter1, "Meter1");
    figure(TxtMeter2, "Meter2");
    // This overwrites what the textChanged handler has just set. For a row with Meter2 = 20 and
    // Meter3 = 15 the box goes from 20 to 15, and the last statement of this method brings it back
    // to 20.
    figure(TxtMeter3, "Meter3");
    figure(TxtHarga1, "Harga1");
    figure(TxtHarga2, "Harga2");
    figure(TxtHarga3, "Harga3");
    figure(TxtBeban, "Beban");
    figure(TxtSumbangan, "Sumbangan");
    // The level 3 figure is that of level 2, whatever the row held.
    TxtMeter3->setText(plainNumber(leadingNumber(TxtMeter2->text())));
}

void AaGolonganInput::save() {
    // The checks run in order and stop at the first failure, so with both boxes empty only the
    // code is asked for. Nothing has reached the database at that point.
    if (!requireText(TxtKode, QStringLiteral("isi kode Golongan ")) ||
        !requireText(TxtNama, QStringLiteral("isi nama Golongan ")))
        return;
    // `meter3` keeps its default here, which does no harm: the record map writes `Meter3` from
    // `meter2`.
    TariffClass c;
    c.kode = TxtKode->text();
    c.nama = TxtNama->text();
    c.meter1 = leadingNumber(TxtMeter1->text());
    c.harga1 = leadingNumber(TxtHarga1->text());
    c.meter2 = leadingNumber(TxtMeter2->text());  // Meter3 is stored equal to it
    c.harga2 = leadingNumber(TxtHarga2->text());
    c.harga3 = leadingNumber(TxtHarga3->text());
    c.beban = leadingNumber(TxtBeban->text());
    c.sumbangan = leadingNumber(TxtSumbangan->text());
    // Has no value until the lambda assigns one, so it may be read only after withDb() has
    // returned true; the return below keeps to that.
    SaveResult result;
    if (!withDb(this, [&](Db& db) {
            // editKey() names the stored row while `c.kode` holds the code as typed, which is how
            // a class can be given a new code in edit mode.
            result = mode() == Mode::Add ? addTariffClass(db, c) : updateTariffClass(db, editKey(), c);
        }))
        return;
    if (result == SaveResult::Saved)
        saved(QStringLiteral("Data Golongan berhasil disimpan  "));
    else
        refused(QStringLiteral("Golongan dengan kode yang sama sudah ada dalam daftar   "), TxtKode);
}

AaGolongan::AaGolongan() : ListForm(QStringLiteral("GOLONGAN TARIF")) {
    setObjectName(kList);
    setRights(QStringLiteral("GolonganA"), QStringLiteral("GolonganB"), QStringLiteral("GolonganC"));
    // The list shows the whole table again every time it comes to the front (the first time too).
    setFillOnLoad(false);
    // Goes together with the line above: the fill on activation also covers the first showing, so
    // a fill on load would read the table a second time.
    setRefillOnActivate(true);
    setDeleteColumns(7, 4);
}

// Eight heads for the seven cells of tariffClassCells(): "No" has no cell there. A column added or
// moved here needs the same change in that function.
QList<ListColumn> AaGolongan::columns() const {
    return {{QStringLiteral("No"), 800},      {QStringLiteral("Kode"), 2000},    {QStringLiteral("Nama"), 3500},
            {QStringLiteral("Level 1"), 2000}, {QStringLiteral("Level 2"), 2000}, {QStringLiteral("Level 3"), 2000},
            {QStringLiteral("Beban"), 2000},   {QStringLiteral("Sumbangan"), 2000}};
}

Rows AaGolongan::fetchAll(Db& db) { return listTariffClasses(db); }

Rows AaGolongan::fetchSearch(Db& db, const QString& keyword) { return searchTariffClasses(db, keyword); }

QStringList AaGolongan::cells(const Row& row) const { return tariffClassCells(row); }

void AaGolongan::tambah() { openAddDialog<AaGolonganInput>(kDialog); }

// findTariffClass is handed over as the lookup for the key, so the dialog starts from the stored
// row and not from the texts shown in the list.
void AaGolongan::rubah(const QString& key) { openEditDialog<AaGolonganInput>(kDialog, key, findTariffClass); }

int AaGolongan::hapusData(Db& db, const QString& key) { return deleteTariffClass(db, key); }

// The lambdas run when a form is created, not when it is registered. The dialog therefore takes as
// its owner the main window known at that moment, and registration does not need one to exist yet.
void registerTariffForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new AaGolongan; });
    forms.registerForm(kDialog, FormKind::OwnedDialog,
                       [] { return new AaGolonganInput(FormRegistry::instance().mainWindow()); });
}

}  // namespace tk
