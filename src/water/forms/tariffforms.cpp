/*
 * Lets the operator maintain tariff classes, each with three price levels, a Beban and a Sumbangan
 * amount. The list window supplies rows and cells to its ListForm base and opens the input dialog,
 * whose boxes are bound to table columns for filling and saving. The third level has no limit of
 * its own: its figure is derived from the second level's, both while typing and after a record is
 * loaded.
 */
#include "water/forms/tariffforms.h"

#include "core/numbers.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "water/tariffs/tariffclasses.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {
const QString kList = QStringLiteral("AaGolongan");
const QString kDialog = QStringLiteral("AaGolonganInput");
}  // namespace

// The order of the steps matters: boxes first, then the link from level 2 to level 3, then the
// bindings, and the starting limits last, so that they pass through the link.
AaGolonganInput::AaGolonganInput(QWidget* owner) : RecordDialog(owner) {
    setObjectName(kDialog);
    setWindowTitle(QStringLiteral("Input Data Golongan Tarif"));
    setFixedSize(twips(7425), twips(6825));
    Theme::instance().applyBackground(this, Theme::Input);

    const FormBuilder form(this);
    auto box = [](const FormBuilder& in, const QString& name, int left, int top, int width) {
        return in.textBox(name, {double(left), double(top), double(width), 315});
    };
    auto caption = [](const FormBuilder& in, const QString& text, int left, int top, int width) {
        in.label(QString(), text, {double(left), double(top), double(width), 300},
                 Look::font(kSansSerif, 8.25));
    };
    // The caption sits on the dialog to the left of the frame, while the boxes go inside the
    // frame.
    auto frame = [&](const QString& name, const QString& text, int top) {
        caption(form, text, 720, top, 1100);
        return form.panel(name, {1920, double(top), 4575, 1095}, QFrame::StyledPanel);
    };

    caption(form, QStringLiteral("Kode"), 720, 360, 1100);
    TxtKode = box(form, QStringLiteral("TxtKode"), 1920, 360, 735);
    caption(form, QStringLiteral("Nama"), 720, 840, 1100);
    TxtNama = box(form, QStringLiteral("TxtNama"), 1920, 840, 4575);

    // One frame per block: the limit (or lower bound) and the price per cubic metre.
    auto level = [&](int n, const QString& limitCaption, int top, QLineEdit** limit, QLineEdit** price) {
        // The number n goes into the frame, caption and box names, so level 2 gives jcFrames2,
        // TxtMeter2 and TxtHarga2. The frames are 1095 high and start 1200 apart, which leaves a
        // gap of 105. The two boxes are handed back through the pointers to the members.
        QFrame* f = frame(QStringLiteral("jcFrames%1").arg(n), QStringLiteral("Level %1").arg(n), top);
        const FormBuilder inFrame = form.in(f);
        caption(inFrame, limitCaption, 240, 120, 1500);
        *limit = box(inFrame, QStringLiteral("TxtMeter%1").arg(n), 1800, 120, 735);
        caption(inFrame, QStringLiteral("Harga per-meter"), 240, 600, 1500);
        *price = box(inFrame, QStringLiteral("TxtHarga%1").arg(n), 1800, 600, 1575);
        return f;
    };
    jcFrames1 = level(1, QStringLiteral("Volume hingga"), 1320, &TxtMeter1, &TxtHarga1);
    jcFrames2 = level(2, QStringLiteral("Volume hingga"), 2520, &TxtMeter2, &TxtHarga2);
    jcFrames3 = level(3, QStringLiteral("Volume di atas"), 3720, &TxtMeter3, &TxtHarga3);

    caption(form, QStringLiteral("Beban"), 720, 4920, 1100);
    TxtBeban = box(form, QStringLiteral("TxtBeban"), 1920, 4920, 1575);
    caption(form, QStringLiteral("Sumbangan"), 720, 5400, 1100);
    TxtSumbangan = box(form, QStringLiteral("TxtSumbangan"), 1920, 5400, 1575);

    form.separator(120, 1260, 7185);
    form.separator(120, 5880, 7185);
    form.backgroundPicture(QStringLiteral("ImageBack"));

    placeTwips(CmdSimpan, 1920, 6120, 1215, 375);
    placeTwips(CmdSimpanEdit, 1920, 6120, 1215, 375);
    placeTwips(CmdKeluar, 5160, 6120, 1215, 375);

    // Shown but not entered: neither Tab nor a click gives this box the focus, and it is left out
    // of the tab order below.
    TxtMeter3->setReadOnly(true);
    TxtMeter3->setFocusPolicy(Qt::NoFocus);
    tint(TxtMeter3);
    // Block 3 starts where block 2 ends: the box follows the level 2 limit as it is typed.
    connect(TxtMeter2, &QLineEdit::textChanged, this,
            [this](const QString& text) { TxtMeter3->setText(plainNumber(leadingNumber(text))); });
    setRecordTable(QStringLiteral("MASTERGOLONGAN"));
    // The first pair names its type and the braced ones take it over. The box pointers are copied
    // here, so this has to come after level() has set them.
    for (const auto& [column, box] : {std::pair{"Kode", TxtKode}, {"Nama", TxtNama}})
        fields.bind(QString::fromLatin1(column), box);
    // The third limit is bound like the others and is saved with the figure derived from level 2.
    for (const auto& [column, box] : {std::pair{"Meter1", TxtMeter1}, {"Meter2", TxtMeter2}, {"Meter3", TxtMeter3},
                                      {"Harga1", TxtHarga1}, {"Harga2", TxtHarga2}, {"Harga3", TxtHarga3},
                                      {"Beban", TxtBeban}, {"Sumbangan", TxtSumbangan}})
        fields.bind(QString::fromLatin1(column), box, FieldFormat::Number);
    // A new class opens with these limits, so its levels read up to 10, up to 20 and above 20; the
    // third figure arrives through the connection made above.
    TxtMeter1->setText(QStringLiteral("10"));
    TxtMeter2->setText(QStringLiteral("20"));

    setTabOrderOf({TxtKode, TxtNama, TxtMeter1, TxtHarga1, TxtMeter2, TxtHarga2, TxtHarga3, TxtBeban, TxtSumbangan});
}

// The level 3 box is set again after the fill because the row's own figure may have been written
// over the derived one: a row with 20 and 30 shows 20 in both. The connection alone would not do,
// as it stays silent when the level 2 text is unchanged, for instance when the row also holds the
// starting 20.
void AaGolonganInput::fillFrom(const Row& row) {
    fields.fill(row);
    // The level 3 figure is that of level 2, whatever the row held.
    TxtMeter3->setText(plainNumber(leadingNumber(TxtMeter2->text())));
}

// Asks for the right that fits the mode, then for code and name; limits and prices are not checked
// here.
void AaGolonganInput::save() {
    if (!rightHeld(this, mode() == Mode::Add ? QStringLiteral("GolonganA") : QStringLiteral("GolonganB")))
        return;
    if (!requireCode(TxtKode, QStringLiteral("isi kode Golongan ")) ||
        !requireText(TxtNama, QStringLiteral("isi nama Golongan ")))
        return;
    const TariffClass c = tariffClassFromColumns(fields.values());
    SaveResult result;
    // Editing finds the class by the key it was opened under, while the new code travels inside c,
    // so a class can be given another code.
    if (!withDb(this, [&](Db& db) {
            result = mode() == Mode::Add ? addTariffClass(db, c) : updateTariffClass(db, editKey(), c);
        }))
        return;
    // Whatever is not Saved is shown as a duplicate code, with the code box named as the place to
    // correct it.
    if (result == SaveResult::Saved)
        saved(QStringLiteral("Data Golongan berhasil disimpan  "));
    else
        refusedDuplicate(QStringLiteral("Golongan dengan kode yang sama sudah ada dalam daftar   "), TxtKode);
}

AaGolongan::AaGolongan() : ListForm(QStringLiteral("GOLONGAN TARIF")) {
    setObjectName(kList);
    setRights(QStringLiteral("GolonganA"), QStringLiteral("GolonganB"), QStringLiteral("GolonganC"));
    // The list shows the whole table again every time it comes to the front (the first time too).
    setFillOnLoad(false);
    // Goes together with the line above: if loading filled the list too, opening the window would
    // read the table twice.
    setRefillOnActivate(true);
    setDeleteColumns(7, 4);
}

// Eight headings in the order of the texts from tariffClassCells(); the two have to be changed
// together.
QList<ListColumn> AaGolongan::columns() const {
    return {{QStringLiteral("No"), 800},      {QStringLiteral("Kode"), 2000},    {QStringLiteral("Nama"), 3500},
            {QStringLiteral("Level 1"), 2000}, {QStringLiteral("Level 2"), 2000}, {QStringLiteral("Level 3"), 2000},
            {QStringLiteral("Beban"), 2000},   {QStringLiteral("Sumbangan"), 2000}};
}

Rows AaGolongan::fetchAll(Db& db) { return listTariffClasses(db); }

Rows AaGolongan::fetchSearch(Db& db, const QString& keyword) { return searchTariffClasses(db, keyword); }

QStringList AaGolongan::cells(const Row& row) const { return tariffClassCells(row); }

void AaGolongan::tambah() { openAddDialog<AaGolonganInput>(kDialog); }

// The dialog gets the key and findTariffClass to read the class with, so it starts from the stored
// record and not from the list's texts.
void AaGolongan::rubah(const QString& key) { openEditDialog<AaGolonganInput>(kDialog, key, findTariffClass); }

int AaGolongan::hapusData(Db& db, const QString& key) { return deleteTariffClass(db, key); }

// Has no test for an earlier call of its own; registerTariffCustomerForms() makes that test before
// it comes here. The main window is looked up each time a dialog is made, not at registration.
void registerTariffForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new AaGolongan; });
    forms.registerForm(kDialog, FormKind::OwnedDialog,
                       [] { return new AaGolonganInput(FormRegistry::instance().mainWindow()); });
}

}  // namespace tk
