/*
 * Builds two settings pages, one for operators, receipt texts, title bar, rounding, permissions
 * and cash drawer, the other for the points conversion. Constructors create and connect the
 * controls, onLoad fills them from storage, and resizeEvent fits them to the window. Most settings
 * are rows of Pengaturan, found by a key and holding their values in numbered Nilai columns; the
 * cash drawer is kept in SettingsStore instead. Saving checks the operator's right first, then
 * writes, and confirms only after the write succeeded. Operators are added and edited in a
 * separate dialog, whose saved signal refreshes the list here.
 */
#include "app/forms/settingsforms.h"

#include "app/forms/frmutama.h"
#include "app/forms/shellforms.h"
#include "app/startup.h"
#include "core/formats.h"
#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/connection.h"
#include "db/pengaturan.h"
#include "io/cashdrawer.h"
#include "io/settingsstore.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/operators.h"
#include "users/operatortable.h"
#include "users/rights.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

#include <cmath>

namespace tk {

namespace {

FormRegistry& reg() { return FormRegistry::instance(); }

const QString kFailed = QStringLiteral("Eksekusi tidak dapat dijalankan..");
const QString kDrawerApp = QStringLiteral("CashDrawer");
// Shown in the cash drawer boxes when SettingsStore holds no value yet.
const QString kDefaultPort = QStringLiteral("NO");
const QString kDefaultCodes = QStringLiteral("27,112,0,25,250");

// The settings windows' controls: captioned frames, Verdana boxes, Tahoma buttons, plain labels.
QGroupBox* frame(QWidget* parent, const char* name, const QString& caption, double l, double t, double w, double h) {
    return FormBuilder(parent).frame(QString::fromLatin1(name), caption, {l, t, w, h});
}

QLineEdit* lineBox(QWidget* parent, const QString& name, double l, double t, double w, bool bold = false) {
    return FormBuilder(parent).textBox(name, {l, t, w, 315}, Look::font(QStringLiteral("Verdana"), 8.25, bold));
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, double l, double t, double w = 1215) {
    return FormBuilder(parent).button(QString::fromLatin1(name), caption, {l, t, w, 375},
                                      Look::font(QStringLiteral("Tahoma"), 9));
}

QLabel* label(QWidget* parent, const char* name, const QString& text, double l, double t, double w, double h) {
    return FormBuilder(parent).label(QString::fromLatin1(name), text, {l, t, w, h});
}


// The theme's colour for transaction windows, then the ribbon's colour, as every child window of
// the main window takes them at load.
void applyWindowColours(QWidget* window) {
    Theme::instance().applyBackground(window, Theme::Transaksi);
    Theme::setBackgroundColor(window, Theme::instance().ribbonBackColor());
}

// Column names are padded to two digits: nilai(1) is "Nilai01" and nilai(11) is "Nilai11".
QString nilai(int n) { return QStringLiteral("Nilai%1").arg(n, 2, 10, QLatin1Char('0')); }

// The value of a settings column, or none when the row or the value is absent.
std::optional<QString> storedValue(const std::optional<Row>& row, const QString& column) {
    // NULL counts as absent, but an empty text does not: a box saved empty is shown empty again.
    if (!row || row->value(column).isNull())
        return std::nullopt;
    return row->text(column);
}

// The settings row of the key; none when there is none, or when the read failed (its error shown).
std::optional<Row> readKey(QWidget* window, const QString& jenis) {
    // Stays empty when withDb fails, so callers treat a failed read like a missing row and leave
    // their boxes unchanged.
    std::optional<Row> row;
    withDb(window, [&](Db& db) { row = readPengaturan(db, jenis); });
    return row;
}

}  // namespace

// Reads the number at the start of a typed text and ignores what follows it; a text that starts
// with no number gives 0. "12abc" gives 12, "1 250" gives 1250 because blanks are dropped, and
// "1,250" gives 1 because the comma ends the number. "&H1F" is read as hexadecimal 31 and "&O17"
// as octal 15.
double typedAmount(const QString& typed) {
    QString text = typed;
    text.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        // The prefix test above has matched two characters, so position 1 exists.
        const bool hex = text.at(1).toUpper() == u'H';
        static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]+"));
        static const QRegularExpression octDigits(QStringLiteral("^[0-7]+"));
        const auto m = (hex ? hexDigits : octDigits).match(text.mid(2));
        // Digits stop at the first character outside the base, so "&H1FZ" is still 31. A prefix
        // without digits gives 0, and so does a value too large for 64 bits, since toULongLong
        // returns 0 on overflow.
        return m.hasMatch() ? double(m.captured().toULongLong(nullptr, hex ? 16 : 8)) : 0.0;
    }
    // Group 1 is the mantissa, with digits on at least one side of the point; group 2 is the
    // exponent, which may follow E or D.
    static const QRegularExpression number(QStringLiteral("^([+-]?(?:\\d+\\.?\\d*|\\.\\d+))(?:[EeDd]([+-]?\\d+))?"));
    const auto m = number.match(text);
    if (!m.hasMatch())
        return 0.0;
    const QString exponent = m.captured(2);
    const double value = (m.captured(1) + (exponent.isEmpty() ? QString() : QStringLiteral("e") + exponent)).toDouble();
    // An exponent too large for a double, as in "1e999", gives infinity, which is turned into 0 so
    // that no caller has to store or show it.
    return std::isfinite(value) ? value : 0.0;
}

// ---------------------------------------------------------------------------------------------
// FrmPengaturan

FrmPengaturan::FrmPengaturan() {
    setObjectName(QStringLiteral("FrmPengaturan"));
    setOpenMaximized(true);
    setFrameless(true);
    const FormBuilder form(this);
    Label7 = form.label(QStringLiteral("Label7"), QStringLiteral("PENGATURAN"), {240, 120, 4800, 600},
                        Look::font(QStringLiteral("Arial Black"), 20.25, true));

    Frame1 = frame(this, "Frame1", QStringLiteral("Pengaturan Data Operator"), 240, 720, 15000, 2760);
    LV1 = new QTreeWidget(Frame1);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setRootIsDecorated(false);
    LV1->setUniformRowHeights(true);
    LV1->setAllColumnsShowFocus(true);
    LV1->setColumnCount(kOperatorListColumns);
    QStringList headers{QStringLiteral("No"), QStringLiteral("Nama"), QStringLiteral("Psw")};
    // Blank texts fill the header up to one entry per column.
    while (headers.size() < kOperatorListColumns)
        headers << QString();
    LV1->setHeaderLabels(headers);
    LV1->header()->setStretchLastSection(false);
    for (int c = 0; c < kOperatorListColumns; ++c)
        LV1->setColumnWidth(c, twips(c == 0 ? 800 : 1440));
    // These columns are hidden, not removed: the cells of operatorTableCells keep their positions,
    // and IsiLV1 can fill them by index.
    for (int c = 3; c <= 5; ++c)
        LV1->setColumnHidden(c, true);
    placeTwips(LV1, 120, 300, 14600, 1920);
    CmdBaru = button(Frame1, "CmdBaru", QStringLiteral("Tambah Operator Baru"), 120, 2280, 2055);
    CmdEdit = button(Frame1, "CmdEdit", QStringLiteral("Edit"), 2280, 2280);
    CmdHapus = button(Frame1, "CmdHapus", QStringLiteral("Hapus"), 3600, 2280);

    jcFrames1 = frame(this, "jcFrames1", QStringLiteral("Header"), 240, 3600, 5400, 1740);
    // The first three header lines are bold, the fourth is not. The array counts from 0 and the
    // object names from 1, as the Nilai columns do.
    for (int i = 0; i < 4; ++i) {
        TxtHeader[i] = lineBox(jcFrames1, QStringLiteral("TxtHeader%1").arg(i + 1), 120, 300 + i * 345, 5160, i < 3);
    }
    jcFrames2 = frame(this, "jcFrames2", QStringLiteral("Footer"), 240, 5400, 5400, 3060);
    for (int i = 0; i < 8; ++i) {
        TxtFooter[i] = lineBox(jcFrames2, QStringLiteral("TxtFooter%1").arg(i + 1), 120, 300 + i * 340, 5160);
    }
    CmdHeader = button(this, "CmdHeader", QStringLiteral("Save"), 240, 8520);

    Frame10 = frame(this, "Frame10", QStringLiteral("Title Bar"), 5880, 3600, 4800, 780);
    TxtTitleBar = lineBox(Frame10, QStringLiteral("TxtTitleBar"), 120, 330, 3360);
    CmdTitleBar = button(Frame10, "CmdTitleBar", QStringLiteral("Save"), 3600, 300, 1095);

    FramePembulatan = frame(this, "FramePembulatan", QStringLiteral("Pembulatan Penjualan"), 5880, 4440, 4800, 780);
    TxtPembulatanPenjualan = lineBox(FramePembulatan, QStringLiteral("TxtPembulatanPenjualan"), 120, 330, 3360);
    CmdPembulatanPenjualan = button(FramePembulatan, "CmdPembulatanPenjualan", QStringLiteral("Save"), 3600, 300, 1095);

    FrameRubahTanggalHarga = frame(this, "FrameRubahTanggalHarga", QStringLiteral("Rubah Tanggal dan Harga"), 5880, 5280, 4800, 2760);
    // Box i carries phrase i + 1, the same text that is written to column nilai(i + 1) when it is
    // ticked. A new permission therefore moves caption, object name and column together.
    for (int i = 0; i < RubahTanggalHarga::kCount; ++i) {
        ChkRubahTanggalHarga[i] = FormBuilder(FrameRubahTanggalHarga)
                                      .checkBox(QStringLiteral("ChkRubahTanggalHarga%1").arg(i + 1),
                                                RubahTanggalHarga::phrase(i + 1), {120, 300 + i * 330.0, 4560, 285},
                                                Look::font(kSansSerif, 8.25));
        // The caption is shown whole ("... PERFAKTUR").
        if (ChkRubahTanggalHarga[i]->sizeHint().width() > ChkRubahTanggalHarga[i]->width())
            ChkRubahTanggalHarga[i]->resize(ChkRubahTanggalHarga[i]->sizeHint().width(), ChkRubahTanggalHarga[i]->height());
    }
    CmdRubahTanggalHarga = button(FrameRubahTanggalHarga, "CmdRubahTanggalHarga", QStringLiteral("Save"), 120, 2300, 1095);

    FrameCashDrawer = frame(this, "FrameCashDrawer", QStringLiteral("Cash Drawer"), 10920, 6960, 4800, 1500);
    label(FrameCashDrawer, "", QStringLiteral("Port"), 120, 330, 840, 285);
    TxtPort = lineBox(FrameCashDrawer, QStringLiteral("TxtPort"), 1020, 300, 3600);
    label(FrameCashDrawer, "", QStringLiteral("Kode"), 120, 690, 840, 285);
    TxtKodeLaci = lineBox(FrameCashDrawer, QStringLiteral("TxtKodeLaci"), 1020, 660, 3600);
    CmdSimpanLaci = button(FrameCashDrawer, "CmdSimpanLaci", QStringLiteral("Save"), 1020, 1020, 1095);
    CmdTesLaci = button(FrameCashDrawer, "CmdTesLaci", QStringLiteral("Tes"), 2220, 1020, 1095);

    jcFrames3 = frame(this, "jcFrames3", QStringLiteral("VERSI"), 10920, 3600, 4800, 1140);
    TxtJudulSoftware = label(jcFrames3, "TxtJudulSoftware", QStringLiteral("--"), 120, 300, 4560, 255);
    TxtKodeSoftware = label(jcFrames3, "TxtKodeSoftware", QStringLiteral("--"), 120, 555, 4560, 255);
    TxtVersiSoftware = label(jcFrames3, "TxtVersiSoftware", QStringLiteral("--"), 120, 810, 4560, 255);
    Frame11 = frame(this, "Frame11", QStringLiteral("Pengaturan Database"), 10920, 4800, 4800, 780);
    CmdLokasiDatabase = button(Frame11, "CmdLokasiDatabase", QStringLiteral("Pilih Lokasi Database"), 120, 300, 2295);
    CmdDatabaseHapus = button(Frame11, "CmdDatabaseHapus", QStringLiteral("Hapus Data"), 2520, 300, 2160);
    Label2 = label(this, "Label2", QStringLiteral("Lokasi Database Saat Ini :"), 10920, 5700, 4800, 255);
    TxtLokasiDatabase = label(this, "TxtLokasiDatabase", QStringLiteral("---"), 10920, 6000, 4800, 255);
    TxtLokasiDatabase2 = label(this, "TxtLokasiDatabase2", QStringLiteral("---"), 10920, 6300, 4800, 255);
    TxtLokasiDatabase3 = label(this, "TxtLokasiDatabase3", QStringLiteral("---"), 10920, 6600, 4800, 255);
    TxtLokasiDatabase->setWordWrap(true);
    // The position 0, 0 is a placeholder; resizeEvent has placeKeluar put the button in its place.
    CmdKeluar = button(this, "CmdKeluar", QStringLiteral("Keluar"), 0, 0, 1095);

    connect(CmdBaru, &QPushButton::clicked, this, &FrmPengaturan::TambahUserBaru);
    // With an empty list there is nobody to edit, so neither the button nor a double click does
    // anything.
    connect(CmdEdit, &QPushButton::clicked, this, [this] {
        if (LV1->topLevelItemCount() > 0)
            EditingUserYangAda();
    });
    connect(LV1, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (LV1->topLevelItemCount() > 0)
            EditingUserYangAda();
    });
    connect(CmdHapus, &QPushButton::clicked, this, &FrmPengaturan::HapusItemTerpilih);
    connect(CmdHeader, &QPushButton::clicked, this, &FrmPengaturan::MenyimpanHeaderFooter);
    connect(CmdTitleBar, &QPushButton::clicked, this, &FrmPengaturan::CmdTitleBar_Click);
    connect(CmdPembulatanPenjualan, &QPushButton::clicked, this, &FrmPengaturan::MenyimpanPembulatanPenjualan);
    connect(CmdRubahTanggalHarga, &QPushButton::clicked, this, &FrmPengaturan::MenyimpanRubahTanggalHarga);
    connect(CmdSimpanLaci, &QPushButton::clicked, this, &FrmPengaturan::MenyimpanCashDrawer);
    connect(CmdTesLaci, &QPushButton::clicked, this, &FrmPengaturan::CmdTesLaci_Click);
    connect(CmdLokasiDatabase, &QPushButton::clicked, this, &FrmPengaturan::CmdLokasiDatabase_Click);
    connect(CmdDatabaseHapus, &QPushButton::clicked, this, &FrmPengaturan::CmdDatabaseHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &ChildForm::exitToDesktop);
}

// Fills the page from storage. The controls already exist, since the constructor made them.
void FrmPengaturan::onLoad() {
    applyWindowColours(this);
    TxtJudulSoftware->setText(JudulSoftware.trimmed());
    TxtKodeSoftware->setText(KodeSoftware.trimmed());
    TxtVersiSoftware->setText(VersiSoftware.trimmed());
    // A failed connection is not reported here; the reads below go through withDb, which shows the
    // error.
    try {
        BukaKoneksi();
    } catch (const DbError&) {
    }
    IsiLV1();
    MenampilkanHeaderFooter();
    MenampilkanTitleBar();
    MenampilkanPembulatanPenjualan();
    MenampilkanRubahTanggalHarga();
    MenampilkanCashDrawer();
}

// Shows where the data lives. A MySQL server fills all three labels; a database file needs only
// the first, and the other two keep their dashes.
void FrmPengaturan::Form_Activate() {
    if (usesMySql()) {
        TxtLokasiDatabase->setText(QStringLiteral("Server MySQL: ") + ServerMySQL);
        TxtLokasiDatabase2->setText(QStringLiteral("Port MySQL: ") + PortMySQL);
        TxtLokasiDatabase3->setText(QStringLiteral("User MySQL: ") + UserMySQL);
    } else {
        TxtLokasiDatabase->setText(LokasiDatabase);
    }
}

void FrmPengaturan::resizeEvent(QResizeEvent* e) {
    ChildForm::resizeEvent(e);
    // The operator frame follows the window's width, and the list stays 400 twips narrower than
    // the frame, as with the 15000 and 14600 of the constructor.
    Frame1->resize(width() - twips(600), Frame1->height());
    LV1->resize(Frame1->width() - twips(400), LV1->height());
    placeKeluar(this, CmdKeluar);
    // The right column stands at the window's right, one frame under another: on a narrow screen
    // (1024 pixels) it moves up to the middle column and narrows to the window's edge, its boxes,
    // labels and second button following the frame's width.
    const int windowTwips = width() * kTwipsPerPixel;
    // The middle column ends at 5880 + 4800 = 10680, so 10800 is the furthest left this column can
    // go with a gap of 120. A window 15360 twips wide asks for 10440 and gets 10800; one of 16000
    // asks for 11080 and gets 10920.
    const int left = std::clamp(windowTwips - 120 - 4800, 10800, 10920);
    // What remains up to the right margin, within limits: 15360 - 120 - 10800 = 4440 is used as it
    // is, 16000 - 120 - 10920 = 4960 is cut to 4800. Below 3900 the column stops shrinking and
    // runs past the margin.
    const int columnWidth = std::clamp(windowTwips - 120 - left, 3900, 4800);
    // Only the left edge and the width change; top and height are turned into twips and handed
    // back.
    for (QWidget* frame : std::initializer_list<QWidget*>{jcFrames3, Frame11, FrameCashDrawer})
        placeTwips(frame, left, frame->y() * kTwipsPerPixel, columnWidth, frame->height() * kTwipsPerPixel);
    for (QLabel* l : {Label2, TxtLokasiDatabase, TxtLokasiDatabase2, TxtLokasiDatabase3})
        placeTwips(l, left, l->y() * kTwipsPerPixel, columnWidth, 255);
    // 120 twips stay free on each side, which at full width gives the constructor's 4560.
    for (QLabel* l : {TxtJudulSoftware, TxtKodeSoftware, TxtVersiSoftware})
        l->resize(twips(columnWidth - 240), l->height());
    // The boxes start at 1020 and leave 180 on the right: 4800 - 1020 - 180 = 3600, the width they
    // were made with.
    for (QLineEdit* box : {TxtPort, TxtKodeLaci})
        box->resize(twips(columnWidth - 1020 - 180), box->height());
    // The button starts at 2520 and keeps 120 free at the frame's edge. A column of 4440 leaves it
    // 1800; a column of 4800 gives the full 2160.
    CmdDatabaseHapus->resize(std::min(twips(2160), twips(columnWidth - 2520 - 120)), CmdDatabaseHapus->height());
}

// --- operators

void FrmPengaturan::IsiLV1() {
    // The list is emptied before the read, so after a failure it shows no operators instead of
    // outdated ones.
    LV1->clear();
    Rows rows;
    if (!withDb(this, [&](Db& db) { rows = operatorTable(db); }))
        return;
    int position = 0;
    for (const Row& r : rows) {
        auto* item = new QTreeWidgetItem(LV1);
        // The position is counted up before use, so the first operator is number 1.
        const QStringList cells = operatorTableCells(r, ++position);
        for (int c = 0; c < cells.size(); ++c)
            if (!cells[c].isEmpty())
                item->setText(c, cells[c]);
    }
    // The first operator becomes current, so that Edit and Hapus have a target without a click.
    if (LV1->topLevelItemCount() > 0)
        LV1->setCurrentItem(LV1->topLevelItem(0));
}

namespace {
// Gives an operator dialog with no earlier state. Unloading the old one first also drops its
// connections, so that one save refreshes the list once and not once per opening. The result is
// null when the registry yields no such form, and the callers check for that.
FrmOperator* freshOperatorDialog(FrmPengaturan* page) {
    reg().unload(QStringLiteral("FrmOperator"));
    auto* dialog = reg().get<FrmOperator>(QStringLiteral("FrmOperator"));
    if (!dialog)
        return dialog;
    // The page is the receiver, so Qt removes both connections when the page is destroyed. They
    // run in the order they were made: the list is refreshed first, the session is updated after
    // it.
    QObject::connect(dialog, &FrmOperator::saved, page, &FrmPengaturan::IsiLV1);
    QObject::connect(dialog, &FrmOperator::saved, page, [dialog] {
        // The first operator of a new database: the session goes on as that operator, and the
        // ribbon shows the buttons of its rights.
        bool changed = false;
        // A database error counts as no change: the session and the ribbon stay as they are.
        try {
            changed = continueFirstRunAs(Db::main(), dialog->TxtNama->text());
        } catch (const DbError&) {
        }
        if (changed)
            if (auto* main = qobject_cast<FrmUtama*>(reg().loaded(QStringLiteral("FrmUtama"))))
                main->rebuildRibbon();
    });
    return dialog;
}
// False, after naming the box by its frame ("Header paling panjang 250 huruf ") and putting the focus in
// it, when a box holds more than a settings value takes.
bool settingsFit(QWidget* form, std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) {
        // Nilai01 serves as the measure for each box, whichever Nilai column its text is saved in.
        if (fitsColumn(QStringLiteral("Pengaturan"), QStringLiteral("Nilai01"), box->text()))
            continue;
        // The message takes its name from the surrounding group box; a box outside one is reported
        // without a name.
        const auto* frame = qobject_cast<const QGroupBox*>(box->parentWidget());
        Msg::info(form, tooLongText(frame ? frame->title() : QString()));
        box->setFocus();
        // Checking stops at the first box that is too long, so the user gets one message at a time
        // and the focus is on its cause.
        return false;
    }
    return true;
}

}  // namespace

void FrmPengaturan::TambahUserBaru() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    FrmOperator* dialog = freshOperatorDialog(this);
    if (!dialog)
        return;
    // The mode is set before the dialog is brought up, so it appears ready for a new operator.
    dialog->setAddMode();
    reg().focus(QStringLiteral("FrmOperator"));
}

void FrmPengaturan::EditingUserYangAda() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    QTreeWidgetItem* item = LV1->currentItem();
    if (!item)
        return;
    // The name in column 1 identifies the operator, both for the lookup and for the dialog.
    const QString listed = item->text(1);
    FrmOperator* dialog = freshOperatorDialog(this);
    if (!dialog)
        return;
    std::optional<Row> row;
    // After a failed read the dialog stays loaded but is not brought up; the next
    // freshOperatorDialog replaces it. An operator who has vanished meanwhile is no failure:
    // setEditMode then gets an empty row.
    if (!withDb(this, [&](Db& db) { row = operatorRow(db, listed); }))
        return;
    dialog->setEditMode(listed, row);
    reg().focus(QStringLiteral("FrmOperator"));
}

void FrmPengaturan::HapusItemTerpilih() {
    QTreeWidgetItem* item = LV1->currentItem();
    std::optional<Row> row;
    // Without a selected item the lookup is skipped and row stays empty, which leads to the
    // message below. A failed read ends here, as withDb has already shown its error.
    if (item && !withDb(this, [&](Db& db) { row = operatorRow(db, item->text(1)); }))
        return;
    if (!row) {
        Msg::info(this, kFailed);
        return;
    }
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    // The question and the deletion use the name as the database holds it, not the text of the
    // list.
    const QString stored = row->text(QStringLiteral("Nama"));
    if (!Msg::question(this, QStringLiteral("Yakin hapus:    ") + stored + QStringLiteral("   ??"), QString(),
                       Msg::Icon::None, Msg::Button::Yes))
        return;
    OperatorDelete result;
    try {
        // The name of the logged-in operator goes along so that deleteOperator can refuse to
        // delete that one.
        result = deleteOperator(Db::main(), stored, OperatorAktif);
    } catch (const DbError& e) {
        Msg::error(this, kFailed + QLatin1Char('\n') + e.text(), QString(), Msg::Icon::None);
        return;
    }
    // Only Deleted changes the table, so only that case reloads the list; the others tell the user
    // why nothing happened.
    switch (result) {
    case OperatorDelete::Deleted:
        IsiLV1();
        return;
    case OperatorDelete::NotFound:
        Msg::info(this, kFailed);
        return;
    case OperatorDelete::LastOperator:
        Msg::warning(this, QStringLiteral("Operator terakhir tidak dapat dihapus: harus ada paling sedikit satu "
                                          "operator yang berwenang membuka Pengaturan     "));
        return;
    case OperatorDelete::LoggedIn:
        Msg::warning(this, QStringLiteral("Operator yang sedang login tidak dapat dihapus     "));
        return;
    }
}

// --- settings rows

bool FrmPengaturan::saveKey(const QString& jenis, const QList<QPair<QString, QString>>& values, const QString& message) {
    if (!withDb(this, [&](Db& db) { savePengaturan(db, jenis, values); }))
        return false;
    Msg::info(this, message, QString(), Msg::Icon::Information);
    return true;
}

void FrmPengaturan::MenampilkanHeaderFooter() {
    const auto row = readKey(this, QStringLiteral("Header"));
    // The header uses Nilai01 to Nilai04 and the footer Nilai11 to Nilai18, all in the one row
    // "Header". MenyimpanHeaderFooter must keep the same numbers. A missing value leaves its box
    // as it is.
    for (int i = 0; i < 4; ++i)
        if (const auto v = storedValue(row, nilai(i + 1)))
            TxtHeader[i]->setText(*v);
    for (int i = 0; i < 8; ++i)
        if (const auto v = storedValue(row, nilai(i + 11)))
            TxtFooter[i]->setText(*v);
}

void FrmPengaturan::MenampilkanTitleBar() {
    if (const auto v = storedValue(readKey(this, QStringLiteral("TitleBar")), nilai(1)))
        TxtTitleBar->setText(*v);
}

void FrmPengaturan::MenampilkanPembulatanPenjualan() {
    if (const auto v = storedValue(readKey(this, QStringLiteral("PembulatanPenjualan")), nilai(1)))
        TxtPembulatanPenjualan->setText(*v);
}

void FrmPengaturan::MenampilkanRubahTanggalHarga() {
    // The optional row is passed on as it is, so fromRow decides what a missing row means for the
    // ticks.
    const RubahTanggalHarga permissions = RubahTanggalHarga::fromRow(readKey(this, QStringLiteral("RubahTanggalHarga")));
    for (int i = 0; i < RubahTanggalHarga::kCount; ++i)
        ChkRubahTanggalHarga[i]->setChecked(permissions.on[i]);
}

void FrmPengaturan::MenampilkanCashDrawer() {
    // The same name serves as application and as section; MenyimpanCashDrawer must write under the
    // same pair.
    TxtPort->setText(SettingsStore::GetSetting(kDrawerApp, kDrawerApp, QStringLiteral("Port"), kDefaultPort));
    TxtKodeLaci->setText(SettingsStore::GetSetting(kDrawerApp, kDrawerApp, QStringLiteral("Kode"), kDefaultCodes));
}

void FrmPengaturan::MenyimpanHeaderFooter() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    // The lengths of all twelve boxes are checked before anything is written, so a text that is
    // too long in one box keeps the others from being saved as well.
    if (!settingsFit(this, {TxtHeader[0], TxtHeader[1], TxtHeader[2], TxtHeader[3], TxtFooter[0], TxtFooter[1],
                            TxtFooter[2], TxtFooter[3], TxtFooter[4], TxtFooter[5], TxtFooter[6], TxtFooter[7]}))
        return;
    QList<QPair<QString, QString>> values;
    for (int i = 0; i < 4; ++i)
        values.append({nilai(i + 1), TxtHeader[i]->text()});
    for (int i = 0; i < 8; ++i)
        values.append({nilai(i + 11), TxtFooter[i]->text()});
    saveKey(QStringLiteral("Header"), values,
            QStringLiteral("Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    "));
}

// Writes without any check of its own; CmdTitleBar_Click does the checks before calling it.
void FrmPengaturan::MenyimpanTitleBar() {
    saveKey(QStringLiteral("TitleBar"), {{nilai(1), TxtTitleBar->text()}},
            QStringLiteral("Pengaturan Title bar berhasil disimpan ke database pusat    "));
}

void FrmPengaturan::CmdTitleBar_Click() {
    if (!rightHeld(this, QStringLiteral("pengaturan")) || !settingsFit(this, {TxtTitleBar}))
        return;
    // This is only a notice, and the title is saved all the same. Outer blanks do not count: "
    // abcd " has 4 characters and brings the message.
    if (TxtTitleBar->text().trimmed().size() < 5)
        Msg::info(this, QStringLiteral("Jika kurang dari 5 karakter maka yg ditampilkann adalah title bar default"));
    MenyimpanTitleBar();
    // An open main window takes the new title at once instead of at its next activation.
    if (auto* main = qobject_cast<FrmUtama*>(reg().loaded(QStringLiteral("FrmUtama"))))
        main->MenampilkanTitleBar();
}

void FrmPengaturan::MenyimpanPembulatanPenjualan() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    // The number is saved in its plain form, not as typed. The box changes to that form only after
    // the save succeeded, so a failure keeps the user's text.
    const QString unit = plainNumber(leadingNumber(TxtPembulatanPenjualan->text()));
    if (saveKey(QStringLiteral("PembulatanPenjualan"), {{nilai(1), unit}},
                QStringLiteral("Pengaturan Pembulatan Penjualan berhasil disimpan ke database pusat    ")))
        TxtPembulatanPenjualan->setText(unit);
}

void FrmPengaturan::MenyimpanRubahTanggalHarga() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    QList<QPair<QString, QString>> values;
    // An unticked box writes an empty text instead of being left out; otherwise a permission
    // granted earlier would stay in its column.
    for (int i = 0; i < RubahTanggalHarga::kCount; ++i)
        values.append({nilai(i + 1), ChkRubahTanggalHarga[i]->isChecked() ? RubahTanggalHarga::phrase(i + 1) : QStringLiteral("")});
    saveKey(QStringLiteral("RubahTanggalHarga"), values,
            QStringLiteral("Pengaturan Rubah Tanggal dan Harga berhasil disimpan ke database pusat    "));
}

void FrmPengaturan::MenyimpanCashDrawer() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    // The confirmation below is reached only when the settings could be written.
    if (!withFiles(this, [this] {
            SettingsStore::SaveSettings(kDrawerApp, kDrawerApp,
                                        {{QStringLiteral("Port"), TxtPort->text().trimmed()},
                                         {QStringLiteral("Kode"), TxtKodeLaci->text().trimmed()}});
        }))
        return;
    Msg::info(this, QStringLiteral("Pengaturan Cash Drawer berhasil disimpan     "), QString(), Msg::Icon::Information);
}

void FrmPengaturan::CmdTesLaci_Click() {
    QString reason;
    // The test uses what the boxes hold now, trimmed as for saving, so a port and its codes can be
    // tried before they are saved.
    if (CahDrawer::BukaLaci(TxtPort->text().trimmed(), TxtKodeLaci->text().trimmed(), &reason))
        Msg::info(this, QStringLiteral("Tes telah dilaksanan"));
    else
        Msg::info(this, QStringLiteral("Belum cocok, coba dengan nomor port dan atau kode escape yang lain"));
}

void FrmPengaturan::CmdLokasiDatabase_Click() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    if (!Msg::question(this, QStringLiteral("    Apakah Anda yakin akan menentukan lokasi database ?        "),
                       QStringLiteral("Konfirmasi"), Msg::Icon::Question))
        return;
    // The location window closes the main window, and this window with it: open it once this
    // click has been handled.
    const Road road = usesMySql() ? Road::ServerLocation : Road::DatabaseLocation;
    // The road is copied into the call, and the application is its context, not this window; the
    // call therefore still runs if the window is gone by then.
    QTimer::singleShot(0, qApp, [road] { showRoad(static_cast<int>(road)); });
}

// Two questions stand before the clearing window, and a No to either one ends here. This method
// deletes nothing itself.
void FrmPengaturan::CmdDatabaseHapus_Click() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    if (!Msg::question(this, QStringLiteral("Masuk ke hapus data ? Untuk melanjutkan klik Yes !   "),
                       QStringLiteral("Peringatan"), Msg::Icon::Warning, Msg::Button::No))
        return;
    if (!Msg::question(this, QStringLiteral("Klik YES untuk melanjutkan masuk ke hapus database, klik NO untuk membatalkan "),
                       QString(), Msg::Icon::None, Msg::Button::No))
        return;
    // The clearing window is an owned dialog: the main window takes no input while it is open.
    const QString clearing = QStringLiteral("FrmPengaturanDBHapus");
    // When the clearing window is not registered, the confirmed click has no effect.
    if (reg().isRegistered(clearing))
        reg().focus(clearing);
}

// ---------------------------------------------------------------------------------------------
// FrmPengaturanPoin

FrmPengaturanPoin::FrmPengaturanPoin() {
    setObjectName(QStringLiteral("FrmPengaturanPoin"));
    setOpenMaximized(true);
    setFrameless(true);
    const FormBuilder form(this);
    Label7 = form.label(QStringLiteral("Label7"), QStringLiteral("PENGATURAN POIN"), {240, 120, 6000, 600},
                        Look::font(QStringLiteral("Arial Black"), 20.25, true));
    jcFrames1 = frame(this, "jcFrames1", QStringLiteral("Tingkat Konversi Poin"), 240, 840, 10200, 3240);
    const FormBuilder points = form.in(jcFrames1);
    Text1 = points.memo(QStringLiteral("Text1"), {120, 300, 9960, 900});
    Text1->setTabChangesFocus(false);
    // The explanation can be read but takes no focus, so the Tab key passes over it; the same
    // holds for the fixed "1" in Text3.
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setPlainText(QStringLiteral(
        "Ketentuan Poin:\r\n"
        "Poin akan diberikan kepada pelanggan yang membeli produk yang di set: Hitung Poin = YA.\r\n"
        "Besar poin yang diberikan dihitung berdasarkan tingkat konversi yang anda tentukan di pengaturan poin ini.\r\n"));
    Label1 = label(jcFrames1, "Label1", QStringLiteral("Belanja produk tertentu yang mengandung poin senilai = "), 120, 1380, 4560, 285);
    TxtPoinKonversi = points.textBox(QStringLiteral("TxtPoinKonversi"), {4680, 1350, 1800, 315});
    Label2 = label(jcFrames1, "Label2", QStringLiteral("akan mendapatkan "), 6600, 1380, 1500, 285);
    Text3 = points.textBox(QStringLiteral("Text3"), {8160, 1350, 600, 315},
                           Look::font(kSansSerif, 8.25, true).aligned(Qt::AlignCenter), QStringLiteral("1"));
    Text3->setReadOnly(true);
    Text3->setFocusPolicy(Qt::NoFocus);
    Label3 = label(jcFrames1, "Label3", QStringLiteral("poin"), 8880, 1380, 600, 285);
    Label4 = label(jcFrames1, "Label4", QStringLiteral("Berlaku kelipatannya."), 120, 1800, 4560, 285);
    CmdPoinKonversi = button(jcFrames1, "CmdPoinKonversi", QStringLiteral("Save"), 4680, 1770, 1095);
    LblPoinKonversi = label(jcFrames1, "LblPoinKonversi", QStringLiteral("  "), 120, 2340, 9960, 720);
    LblPoinKonversi->setWordWrap(true);
    LblPoinKonversi->setStyleSheet(QStringLiteral("QLabel { background: rgb(255, 255, 192); color: rgb(0, 0, 128); }"));
    CmdKeluar = button(this, "CmdKeluar", QStringLiteral("Keluar"), 0, 0, 1095);

    // Connected before onLoad fills the box, so the loaded value already writes the sentence below
    // it. Without a stored value the sentence stays blank until something is typed.
    connect(TxtPoinKonversi, &QLineEdit::textChanged, this, &FrmPengaturanPoin::TxtPoinKonversi_Change);
    connect(CmdPoinKonversi, &QPushButton::clicked, this, &FrmPengaturanPoin::MenyimpanPoinKonversi);
    connect(CmdKeluar, &QPushButton::clicked, this, &ChildForm::exitToDesktop);
}

void FrmPengaturanPoin::onLoad() {
    applyWindowColours(this);
    try {
        BukaKoneksi();
    } catch (const DbError&) {
    }
    MenampilkanPoinKonversi();
}

void FrmPengaturanPoin::MenampilkanPoinKonversi() {
    // The stored text passes through typedAmount and plainNumber, so the box shows a plain number
    // even if the column holds something else; a text without a number shows as 0.
    if (const auto v = storedValue(readKey(this, QStringLiteral("PoinKonversi")), nilai(1)))
        TxtPoinKonversi->setText(plainNumber(typedAmount(*v)));
}

void FrmPengaturanPoin::TxtPoinKonversi_Change() {
    // The sentence is rebuilt at each change with the amount that saving would store: "2500abc"
    // already reads as 2500, and an empty box as 0.
    LblPoinKonversi->setText(
        QStringLiteral("Pelanggan yang terdaftar di daftar pelanggan, belanja produk yang mengandung poin senilai ") +
        groupedTotal(typedAmount(TxtPoinKonversi->text())) +
        QStringLiteral(" akan mendapatkan 1 poin hadiah. Berlaku kelipatannya."));
}

void FrmPengaturanPoin::MenyimpanPoinKonversi() {
    // This page asks for a right of its own, PoinKonversi, and not for pengaturan as the other
    // page does.
    if (!rightHeld(this, QStringLiteral("PoinKonversi")))
        return;
    if (withDb(this, [&](Db& db) {
            savePengaturan(db, QStringLiteral("PoinKonversi"),
                           {{nilai(1), plainNumber(typedAmount(TxtPoinKonversi->text()))}});
        }))
        Msg::info(this, QStringLiteral("Pengaturan PoinKonversi berhasil disimpan     "), QString(), Msg::Icon::Information);
    // The focus moves to Keluar whether or not the save succeeded; only a missing right leaves it
    // where it was.
    CmdKeluar->setFocus();
}

void FrmPengaturanPoin::resizeEvent(QResizeEvent* e) {
    ChildForm::resizeEvent(e);
    placeKeluar(this, CmdKeluar);
}

// ---------------------------------------------------------------------------------------------

void registerSettingsForms() {
    // Once in the registry: a registry started afresh (FormRegistry::reset()) takes them again.
    if (FormRegistry::instance().isRegistered(QStringLiteral("FrmPengaturan")))
        return;
    reg().registerForm(QStringLiteral("FrmPengaturan"), FormKind::Child, [] { return new FrmPengaturan; });
    reg().registerForm(QStringLiteral("FrmPengaturanPoin"), FormKind::Child, [] { return new FrmPengaturanPoin; });
}

}  // namespace tk
