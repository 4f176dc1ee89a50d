/*
 * Builds one import window per ImportKind and drives it from choosing a file to storing its rows;
 * texts, columns and rights come from importDesign(). A chosen file goes through cmdNext_Click()
 * and BukaKoneksiExcel() into openFile_ and sheets_. A sheet picked in the combo makes
 * ShowExcelFields() read list_, which feeds both the list on screen and IMPORT(). File work runs
 * inside withFile() and database work inside withDb(), so a failure there ends the step and the
 * window stays usable. While IMPORT() runs, importing_ and InputShut together keep a second import
 * and a close away.
 */
#include "backoffice/forms/importforms.h"

#include "db/connection.h"
#include "io/userfiles.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/rights.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>

#include <functional>
#include <optional>

namespace tk {

namespace {

// Holding this right is enough to import every kind; mayImport() asks for the kind's own addRight
// only when it is missing.
const QString kBackOfficeRight = QStringLiteral("backoffice");

Look stepLook() { return Look::font(kSansSerif, 9.75, true).withColour(QColor(0, 0, 192)); }
Look buttonLook() { return Look::font(QStringLiteral("Tahoma"), 9); }

// The pointer shows the hourglass while the object lives.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    // Qt stacks override cursors, so each set needs exactly one restore; a copy would restore a
    // second time.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Runs work on a file under the hourglass; a file that cannot be read or written is said over
// `parent`, and gives false.
bool withFile(QWidget* parent, const std::function<void()>& work) {
    try {
        // Lives inside the try block, so an exception ends the hourglass before the handler shows
        // its message.
        BusyPointer busy;
        work();
        return true;
    } catch (const UserFileError& e) {
        Msg::error(parent, e.text());
        return false;
    }
}

// Takes no click, key or wheel of any of the program's windows while the object lives: the events
// that come meanwhile are dropped, not kept for later.
class InputShut : public QObject {
public:
    // A filter on the application object sees the events of every object in the program, not just
    // those of the wizard.
    InputShut() { qApp->installEventFilter(this); }
    ~InputShut() override { qApp->removeEventFilter(this); }
    InputShut(const InputShut&) = delete;
    InputShut& operator=(const InputShut&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        // Paint, timer and close events go on to their receivers, so the progress bar can be
        // drawn; a close is turned down by closeEvent() instead.
        default:
            return false;
        }
    }
};

// How often a running import paints its window.
constexpr qint64 kPaintEveryMs = 100;

}  // namespace

// Places the controls in twips for a window of 15000 by 8400; resizeEvent() later moves those that
// follow the window's edges. The title is only a start here: onLoad() puts in the kind's own.
FfImport::FfImport(ImportKind kind) : kind_(kind) {
    const ImportDesign& d = importDesign(kind);
    setObjectName(d.form);
    setWindowTitle(QString());
    resize(twips(15000), twips(8400));

    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    QFont titleFont = fontPt(QStringLiteral("Arial Black"), 20.25);
    titleFont.setWeight(QFont::Black);
    TxtJudul = f.label(QStringLiteral("TxtJudul"), QStringLiteral("IMPORT "), {120, 0, 0, 0},
                       Look().withColour(QColor(0, 0, 192)));
    TxtJudul->setFont(titleFont);
    TxtJudul->adjustSize();
    Label4 = f.label(QStringLiteral("Label4"), QStringLiteral("PROSES IMPORT DATA EXCEL:"), {240, 540, 0, 0},
                     Look::font(kSansSerif, 9.75, true));

    // One line of instructions: the number at 240 and its text at 600, both at the same height.
    // The pair is tied to the two label members.
    auto step = [&](const char* numberName, const QString& number, const char* textName, const QString& text, double top) {
        QLabel* n = f.label(QString::fromLatin1(numberName), number, {240, top, 0, 0}, stepLook());
        QLabel* t = f.label(QString::fromLatin1(textName), text, {600, top, 0, 0});
        return std::pair{n, t};
    };
    std::tie(Label5, Label6) =
        step("Label5", QStringLiteral("1"), "Label6",
             QStringLiteral("1. Buat dan simpanlah template file Excel untuk di copy paste data anda"), 900);
    std::tie(Label1, Label7) =
        step("Label1", QStringLiteral("2"), "Label7",
             QStringLiteral("2. Buka file excel anda yang sudah ada data yang akan diimport"), 1320);
    std::tie(Label2, Label8) =
        step("Label2", QStringLiteral("3"), "Label8", QStringLiteral("3. Pilih Sheet yang berisi data anda"), 1740);
    std::tie(Label3, Label9) =
        step("Label3", QStringLiteral("4"), "Label9",
             QStringLiteral("4. Pastikan semua data berada pada field atau urutan yang benar"), 2100);
    std::tie(Txt4, Label10) =
        step("Txt4", QStringLiteral("5"), "Label10", QStringLiteral("5. Klik Proses untuk memulai Import data."), 7300);

    CmdTemplate = f.button(QStringLiteral("CmdTemplate"), QStringLiteral("Buat Tempate"), {8280, 840, 1935, 375}, buttonLook());
    Frame1 = f.panel(QStringLiteral("Frame1"), {8160, 1260, 6240, 495}, QFrame::NoFrame);
    Frame1->setAutoFillBackground(true);
    Theme::setBackgroundColor(Frame1, QColor(200, 226, 255));
    // Positions from here count from the frame's corner: the button at 120 stands at 8160 + 120 =
    // 8280 of the window, in line with CmdTemplate.
    const FormBuilder inFrame = f.in(Frame1);
    CmdCari = inFrame.button(QStringLiteral("CmdCari"), QStringLiteral("Cari File Excel (*.xls)"), {120, 60, 2175, 375},
                             buttonLook());
    txtExcelFile = inFrame.textBox(QStringLiteral("txtExcelFile"), {2400, 60, 3720, 375});
    cmdNext = f.button(QStringLiteral("cmdNext"), QStringLiteral("Next >"), {12000, 1740, 975, 375}, buttonLook());
    cmbSheets = f.combo(QStringLiteral("cmbSheets"), {8280, 1800, 3615, 315}, Look(), false);
    LV1 = f.list(QStringLiteral("LV1"), {480, 2400, 13900, 4900});
    CmdProses = f.button(QStringLiteral("CmdProses"), QStringLiteral("------ PROSES --->>"), {5160, 7400, 2415, 375},
                         buttonLook());
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {12800, 7400, 1095, 375}, buttonLook());
    PrgImport = new QProgressBar(this);
    PrgImport->setObjectName(QStringLiteral("PrgImport"));
    // Qt puts the value for %v and the maximum for %m, so row 12 of 340 reads "12 dari 340 baris".
    PrgImport->setFormat(QStringLiteral("%v dari %m baris"));
    placeTwips(PrgImport, 7800, 7400, 4800, 375);
    PrgImport->hide();

    connect(CmdTemplate, &QPushButton::clicked, this, [this] { TEMPLATE(); });
    connect(CmdCari, &QPushButton::clicked, this, [this] { CmdCari_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    // The signal activated comes only from a choice by the user, so filling or clearing the combo
    // in TampilkanDaftarSheet() reads no sheet.
    connect(cmbSheets, &QComboBox::activated, this, [this](int) { ShowExcelFields(); });
    connect(CmdProses, &QPushButton::clicked, this, [this] { IMPORT(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { exitToDesktop(); });
}

void FfImport::onLoad() {
    TxtJudul->setText(importDesign(kind_).title);
    // The label was fitted to the shorter text of the constructor and would cut the kind's title
    // off.
    TxtJudul->adjustSize();
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    background_ = FormBuilder(this).backgroundPicture(QStringLiteral("ImageBack"));
    background_->setGeometry(rect());
    BukaKoneksi();
    Header();
}

// Works in twips at 15 to the pixel. A window of 1000 by 560 pixels is 15000 by 8400, which gives
// the list 13900 by 4900 and puts the buttons at 7400, the constructor's own figures.
void FfImport::resizeEvent(QResizeEvent* event) {
    const double H = event->size().height() * 15.0;
    const double W = event->size().width() * 15.0;
    // Null until onLoad() has run, and a resize can come before that.
    if (background_)
        background_->setGeometry(rect());
    // In a smaller window the list's width or height would be zero or negative, so it keeps its
    // last size.
    if (H > 3500 && W > 1100)
        placeTwips(LV1, 480, 2400, W - 1100, H - 3500);
    CmdKeluar->move(twips(W - 1600), twips(H - 1000));
    CmdProses->move(CmdProses->x(), twips(H - 1000));
    PrgImport->move(PrgImport->x(), twips(H - 1000));
    Txt4->move(Txt4->x(), twips(H - 1100));
    Label10->move(Label10->x(), twips(H - 1100));
    ChildForm::resizeEvent(event);
}

// The columns after NO follow the order of the design's fields, which is also the order of the
// texts in a row of list_.
void FfImport::Header() {
    QList<ListColumn> columns{{QStringLiteral("NO"), 0}};
    for (const ImportField& field : importDesign(kind_).fields)
        columns.append({field.listHeading, field.widthTwips});
    LV1->setColumns(columns);
}

// A failed save was already reported by withFile(), so nothing more is said. When only the opening
// fails, the template is still there, and the warning follows the message that names its path.
void FfImport::TEMPLATE() {
    QString path;
    if (!withFile(this, [&] { path = saveImportTemplate(kind_); }))
        return;
    Msg::info(this, templateMessage(path), QString(), Msg::Icon::Information);
    if (!openWithDefaultProgram(path))
        Msg::warning(this, cannotOpenMessage(path));
}

void FfImport::CmdCari_Click() {
    const QString path = Msg::openFile(this, QString(), QString(), QStringLiteral("Excel file (*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    // Set before cmdNext_Click(), which takes the path from this box. If the file cannot be
    // opened, the sheets and rows of the earlier one stay.
    txtExcelFile->setText(path);
    if (!cmdNext_Click())
        return;
    // The rows of the file chosen before are no longer there to choose.
    list_ = ImportList();
    LV1->clear();
    TampilkanDaftarSheet();
}

bool FfImport::cmdNext_Click() {
    const QString path = txtExcelFile->text();
    if (path.trimmed().isEmpty()) {
        Msg::info(this, QStringLiteral("Please specify Excel source file"), QStringLiteral("Error occured"));
        return false;
    }
    return BukaKoneksiExcel(path);
}

bool FfImport::BukaKoneksiExcel(const QString& path) {
    QStringList names;
    // The names go into a local first, so a file that cannot be read leaves openFile_ and sheets_
    // as they were, both still describing the same file.
    if (!withFile(this, [&] { names = spreadsheetSheetNames(path); }))
        return false;
    openFile_ = path;
    sheets_ = names;
    return true;
}

void FfImport::TampilkanDaftarSheet() {
    cmbSheets->clear();
    cmbSheets->addItems(sheets_);
    // Qt selects the first item added to an empty combo; without this a sheet would look chosen
    // though no rows were read from it.
    cmbSheets->setCurrentIndex(-1);
}

void FfImport::ShowExcelFields() {
    // Emptied before the new read, so a sheet that fails to read leaves nothing to import instead
    // of the rows of the sheet before.
    list_ = ImportList();
    LV1->clear();
    const QString sheet = cmbSheets->currentText();
    // After "Next >" the combo may still show the sheets of an earlier file; a name the open file
    // lacks ends here with an empty list.
    if (openFile_.isEmpty() || !sheets_.contains(sheet))
        return;
    if (withFile(this, [&] {
            list_ = readImportList(kind_, openFile_, sheet);
        }))
        LV1->setRows(list_.rows.size(), [this](qsizetype i) { return list_.rows.at(i); });
}

bool FfImport::mayImport() {
    // An operator who may add the member's records in its own list may import them too.
    const QString addRight = importDesign(kind_).addRight;
    // Stays false when the database step fails; that case returns without the refusal message,
    // which is kept for an operator who holds neither right.
    bool held = false;
    if (!withDb(this, [&](Db& db) {
            held = Rights::holds(db, OperatorAktif, kBackOfficeRight) || Rights::holds(db, OperatorAktif, addRight);
        }))
        return false;
    if (!held)
        Msg::warning(this, QString::fromLatin1(kRightRefused));
    return held;
}

void FfImport::IMPORT() {
    // The flag is tested first, so a call that arrives during a running import does not even reach
    // the database.
    if (importing_ || !mayImport())
        return;
    if (!Msg::question(this, QStringLiteral("Apakah anda yakin akan melakukan proses import data ?  "),
                       QStringLiteral("Konfirmasi"), Msg::Icon::Question, Msg::Button::No))
        return;
    ImportOutcome outcome;
    // Both outlive the block below, because the end message must wait until the block has ended:
    // it needs a click, and InputShut would drop it.
    bool done = false;
    {
        importing_ = true;
        // Runs on every way out of the block, an exception included; otherwise the window could no
        // longer be closed.
        const auto over = qScopeGuard([this] {
            PrgImport->hide();
            importing_ = false;
        });
        // Optional because the design decides: with busyImport false the pointer stays as it is.
        std::optional<BusyPointer> busy;
        if (importDesign(kind_).busyImport)
            busy.emplace();
        const InputShut shut;
        // The import keeps its own copy, so nothing that runs out of processEvents() can change
        // the rows under it.
        const ImportList list = list_;
        PrgImport->setRange(0, int(list.rows.size()));
        PrgImport->setValue(0);
        PrgImport->show();
        QElapsedTimer sincePaint;
        sincePaint.start();
        done = withDb(this, [&](Db& db) {
            outcome = importRows(db, kind_, list, [&](int rows, int total) {
                // The first and the last row are always shown, the others only after the interval:
                // row 2 of 500 arriving 5 ms after the last paint is skipped.
                if (rows > 1 && rows < total && sincePaint.elapsed() < kPaintEveryMs)
                    return;
                PrgImport->setValue(rows);
                // The import holds the thread that paints, so the new value appears only when
                // events are let through here.
                QCoreApplication::processEvents();
                sincePaint.restart();
            });
        });
    }
    if (done)
        Msg::info(this, importEndMessage(kind_, outcome), QStringLiteral("Status Import"), Msg::Icon::Information);
}

void FfImport::closeEvent(QCloseEvent* event) {
    // The wizard stays while its rows are stored.
    if (importing_) {
        // A close asked for by the window system is neither click nor key; it passes InputShut and
        // arrives here out of processEvents().
        event->ignore();
        return;
    }
    ChildForm::closeEvent(event);
}

void registerImportForms() {
    auto& forms = FormRegistry::instance();
    // The kind is captured by value, since the loop variable is gone when the form is opened. No
    // window is built here, only the function that builds one.
    for (ImportKind kind : importKinds())
        forms.registerForm(importDesign(kind).form, FormKind::Child, [kind] { return new FfImport(kind); });
}

}  // namespace tk
