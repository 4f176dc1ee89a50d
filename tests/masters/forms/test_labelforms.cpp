// The three label windows on real widgets: the goods look-up on both engines, the picture sizes,
// the sheet's places, the free-text heights, the clipboard, and printed pages read back from a
// real PDF (rendered, measured and scanned with a barcode reader).
#include "masters/code39.h"
#include "masters/forms/aabarangbarcode.h"
#include "masters/forms/barcodearea.h"
#include "masters/forms/frmbarcode.h"
#include "masters/forms/frmbarcode2.h"
#include "masters/forms/labelforms.h"
#include "masters/labels.h"
#include "print/forms/printtarget.h"
#include "support/fixtures.h"
#include "support/maindb.h"
#include "support/recordedprinter.h"
#include "ui/childform.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/twips.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;
using code39::modules;

namespace {

const QString kSavedAs = "Hasil cetak disimpan sebagai file PDF:\r\n";

class LabelForms : public test::MainDbTest {
protected:
    FormRegistry& forms = FormRegistry::instance();
    std::unique_ptr<QMainWindow> main;
    std::unique_ptr<Msg::Script> script;
    QTemporaryDir home;
    QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");

    void SetUp() override {
        MainDbTest::SetUp();
        if (!db)
            return;
        // A home of the test's own: printouts without a printer go to its documents folder.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        script = std::make_unique<Msg::Script>();
        forms.reset();
        main = std::make_unique<QMainWindow>();
        auto* area = new QMdiArea;
        main->setCentralWidget(area);
        main->resize(1280, 900);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        forms.setMainWindow(main.get());
        forms.setMdiArea(area);
        forms.registerForm(kDesktopForm, FormKind::Child, [] { return new ChildForm; });
        registerLabelForms();
    }
    void TearDown() override {
        forms.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        script.reset();
        PrintTarget::setFactory({});
        qputenv("HOME", oldHome);
        if (oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
        MainDbTest::TearDown();
    }
    template <class T>
    T* open(const char* name) {
        auto* form = dynamic_cast<T*>(forms.focus(QString::fromLatin1(name)));
        QCoreApplication::processEvents();
        return form;
    }
    void goods(const QString& kode, const QVariant& nama, const QVariant& harga) {
        test::seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", nama}, {"HargaJual", harga}});
    }
};
TK_BOTH_ENGINES(LabelForms);

// The window tests that need no second engine.
class LabelWindows : public LabelForms {};
INSTANTIATE_TEST_SUITE_P(Sqlite, LabelWindows, ::testing::Values(Engine::Sqlite), test::engineName);

// Picks an item of a list box as the operator does.
void pick(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QPoint twipsPoint(double left, double top) { return QPoint(twips(left), twips(top)); }

// The page of a PDF as an image at `dpi`.
QImage renderPage(const QString& pdf, int page, int dpi, const QString& png) {
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                         "-singlefile", pdf, png.chopped(4)});
    EXPECT_TRUE(p.waitForFinished(30000) && p.exitCode() == 0) << p.readAllStandardError().toStdString();
    return QImage(png);
}

// The Code 39 symbols a barcode reader finds in an image file ("CODE-39:..." each).
QStringList scanned(const QString& png) {
    QProcess p;
    p.start("zbarimg", {"-q", png});
    EXPECT_TRUE(p.waitForFinished(30000)) << "zbarimg";
    QStringList found = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return found;
}

// The printer's printable area: its top-left on the page in inches, and its size in twips.
QRectF printableInches() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return printer.pageLayout().paintRect(QPageLayout::Inch);
}

bool dark(const QImage& image, double x, double y) { return qGray(image.pixel(int(x), int(y))) < 128; }

// The path a printout's message names.
QString printedTo(const Msg::Script& script) {
    const Msg::Shown last = script.last();
    EXPECT_TRUE(last.text.startsWith(kSavedAs)) << last.text.toStdString();
    return last.text.mid(kSavedAs.size());
}

}  // namespace


// ---------------------------------------------------------------------------------------------
// The goods look-up, on both engines

TEST_P(LabelForms, TheCodeBoxLooksTheGoodsUpAndDrawsItsLabel) {
    goods("BRG0001", " Sabun Mandi ", "12500");
    goods("BRG0002", "Kopi", "1500.75");
    goods("BRG0003", "Gula", QVariant());
    auto* picture = open<AaBarangBarcode>("AaBarangBarcode");
    auto* sheet = open<FrmBarcode2>("FrmBarcode2");
    ASSERT_TRUE(picture && sheet);
    EXPECT_EQ(picture->TxtKode->count(), 3);
    EXPECT_EQ(sheet->Text1->count(), 3);

    struct Window {
        QComboBox* code;
        QLineEdit* nama;
        QLineEdit* harga;
        BarcodeArea* label;
        int border;
    };
    for (const Window& w : {Window{picture->TxtKode, picture->TxtNama, picture->TxtHargaJual, picture->Picture1, 0},
                            Window{sheet->Text1, sheet->TxtNama, sheet->TxtHargaJual, sheet->Pictures[14], 1}}) {
        SCOPED_TRACE(w.code->objectName().toStdString());
        w.code->setEditText(" BRG0001 ");  // as the goods list hands a code over; outer blanks ignored
        EXPECT_EQ(w.nama->text(), "Sabun Mandi");
        EXPECT_EQ(w.harga->text(), "Rp.12,500");
        EXPECT_EQ(w.label->image().width(), modules(" BRG0001 ").size());  // the blanks are drawn
        w.code->setEditText("BRG0002");
        EXPECT_EQ(w.harga->text(), "Rp.1,501");
        // A row without a stored price leaves the price box as it was.
        w.code->setEditText("BRG0003");
        EXPECT_EQ(w.nama->text(), "Gula");
        EXPECT_EQ(w.harga->text(), "Rp.1,501");
        // A code no goods row has: both boxes emptied, the label still drawn.
        w.code->setEditText("xyz");
        EXPECT_EQ(w.nama->text(), "");
        EXPECT_EQ(w.harga->text(), "");
        EXPECT_EQ(w.label->image().width(), modules("XYZ").size());
        EXPECT_EQ(w.code->currentText(), "xyz");
        // An emptied box keeps the last label.
        w.code->setEditText("");
        EXPECT_EQ(w.label->image().width(), modules("XYZ").size());
    }
    EXPECT_TRUE(script->shown().isEmpty());
}

// The code box of both goods label windows opens empty, and the first Down gives the first goods code
// and shows those goods.
TEST_P(LabelForms, DownInTheEmptyCodeBoxGivesTheFirstGoods) {
    goods("BRG0001", "Sabun Mandi", "12500");
    goods("BRG0002", "Kopi", "1500");
    goods("BRG0003", "Gula", "14000");
    auto* picture = open<AaBarangBarcode>("AaBarangBarcode");
    auto* sheet = open<FrmBarcode2>("FrmBarcode2");
    ASSERT_TRUE(picture && sheet);
    for (const auto& [box, nama] : {std::pair{picture->TxtKode, picture->TxtNama}, std::pair{sheet->Text1, sheet->TxtNama}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_EQ(box->currentText(), "");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentText(), "BRG0001");
        EXPECT_EQ(nama->text(), "Sabun Mandi");
    }
}

// ---------------------------------------------------------------------------------------------
// Sizes and places

TEST_P(LabelWindows, TheGoodsPictureFollowsTheChosenSize) {
    auto* form = open<AaBarangBarcode>("AaBarangBarcode");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), " Cetak Barcode");
    // A window of its own in front of the main window, which stays usable.
    EXPECT_TRUE(form->isWindow());
    EXPECT_EQ(form->parentWidget(), main.get());
    EXPECT_EQ(form->windowModality(), Qt::NonModal);
    EXPECT_EQ(form->TxtUkuran->count(), 16);
    EXPECT_EQ(form->TxtUkuran->currentText(), "1000");
    EXPECT_EQ(form->Picture1->pos(), twipsPoint(240, 5520));
    form->TxtKode->setEditText("ABCDEFGH");
    EXPECT_EQ(form->Picture1->height(), twips(1000));  // the size box applied when the window became active
    const std::pair<const char*, int> sizes[] = {{"1000", 132}, {"700", 132}, {"1050", 132}, {"1100", 264},
                                                 {"1700", 264}, {"1800", 396}, {"2000", 396}};
    for (const auto& [size, width] : sizes) {
        pick(form->TxtUkuran, size);
        EXPECT_EQ(form->Picture1->width(), width) << size;
        EXPECT_EQ(form->Picture1->height(), twips(QString(size).toDouble())) << size;
    }
    // A typed size redraws at the old height until it is picked.
    form->TxtUkuran->setEditText("700");
    EXPECT_EQ(form->Picture1->width(), 396);
}

TEST_P(LabelWindows, TheSheetPlacesFifteenLabelsInRowsOfThree) {
    auto* form = open<FrmBarcode2>("FrmBarcode2");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->Pictures.size(), 15);
    EXPECT_EQ(form->TxtUkuran->count(), 14);
    // Before a code is drawn the labels keep their design width of 3000 twips.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(form->Pictures[i]->x(), twips(QList<double>({120, 3320, 6520})[i]));
    form->Text1->setEditText("12345");
    // Size, module, tops of rows 1 to 5.
    const struct {
        const char* size;
        int m;
        QList<double> tops;
    } sheet[] = {
        {"700", 1, {120, 1120, 2120, 3120, 4120}},  {"1100", 1, {120, 1520, 2920, 4320, 5720}},
        {"1200", 2, {120, 1620, 3120, 4620, 6120}}, {"1700", 2, {120, 2120, 4120, 6120, 8120}},
        {"1800", 3, {120, 2220, 4320, 6420, 8520}}, {"2000", 3, {120, 2420, 4720, 7020, 9320}},
    };
    for (const auto& s : sheet) {
        SCOPED_TRACE(s.size);
        pick(form->TxtUkuran, s.size);
        const int width = 93 * s.m + 2;  // the symbol and the frame
        const double w = width * 15.0;
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(form->Pictures[i]->size(), QSize(width, twips(QString(s.size).toDouble()))) << i;
            EXPECT_EQ(form->Pictures[i]->pos(), twipsPoint(QList<double>({120, w + 320, 2 * w + 520})[i % 3], s.tops[i / 3]))
                << i;
        }
    }
}

TEST_P(LabelWindows, FreeTextLabelsInSixHeights) {
    auto* form = open<FrmBarcode>("FrmBarcode");
    ASSERT_TRUE(form);
    // A child window of the main window without close box: Keluar closes it.
    ASSERT_NE(form->subWindow(), nullptr);
    EXPECT_TRUE(form->subWindow()->isVisible());
    EXPECT_FALSE(form->subWindow()->windowFlags() & Qt::WindowCloseButtonHint);
    const int m[] = {1, 1, 1, 1, 2, 2};
    const double heights[] = {500, 600, 700, 850, 900, 1000};
    const double tops[] = {1560, 2400, 3360, 4440, 5640, 6960};
    QTest::keyClicks(form->Text1, "abcdefghij0123456789-+/$%.");  // 26 characters typed
    EXPECT_EQ(form->Text1->text(), "abcdefghij0123456789-+/");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form->CmdCetak[i]->pos(), twipsPoint(1800, tops[i]));
        EXPECT_EQ(form->Pictures[i]->pos(), twipsPoint(1800, tops[i] + 240));
        EXPECT_EQ(form->Pictures[i]->size(), QSize(327 * m[i], twips(heights[i])));
    }
    BarcodeArea capitals(nullptr, "x", 3000, 1000, 0);
    capitals.draw("ABCDEFGHIJ0123456789-+/", code39::LabelKind::FreeText);
    EXPECT_EQ(form->Pictures[5]->image(), capitals.image());
    // Deleting the text leaves white labels at their last width.
    form->Text1->clear();
    EXPECT_EQ(form->Pictures[0]->width(), 327);
    EXPECT_EQ(form->Pictures[0]->image().pixel(10, 5), qRgb(255, 255, 255));
    form->CmdKeluar->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms.isLoaded("FrmBarcode"));
}

// ---------------------------------------------------------------------------------------------
// The clipboard

TEST_P(LabelWindows, CopiesPutTheLabelOnTheClipboard) {
    auto* picture = open<AaBarangBarcode>("AaBarangBarcode");
    ASSERT_TRUE(picture);
    picture->TxtKode->setEditText("BRG0001");
    picture->CmdClipboard->click();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture->Picture1->image());
    EXPECT_EQ(script->last().text,
              "Label barcode sudah dicopy ke clipboard, silakan paste ke software yang bisa diisi gambar dan mengatur "
              "tata letakknya agar pas dicetak di kertas label");
    EXPECT_EQ(script->last().icon, Msg::Icon::Information);
    EXPECT_EQ(script->last().title, "");

    auto* sheet = open<FrmBarcode2>("FrmBarcode2");
    sheet->Text1->setEditText("BRG0002");
    sheet->CmdCopy->click();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied, sheet->Pictures[0]->image());  // one label, without its frame
    EXPECT_EQ(copied.width(), modules("BRG0002").size());
    EXPECT_EQ(script->last().text, "Label barcode berhasil di copy di clipboard ! ");
    EXPECT_EQ(script->last().icon, Msg::Icon::Information);
    // The buttons stay: the sheet can be printed and copied again.
    EXPECT_TRUE(sheet->CmdCetak->isVisible());
    EXPECT_TRUE(sheet->CmdCopy->isVisible());
}

// ---------------------------------------------------------------------------------------------
// Printing

TEST_P(LabelWindows, TheSheetPrintsEveryLabelWholeAtItsPlace) {
    std::vector<std::unique_ptr<RecordingSurface>> printouts;
    bool usable = true;
    QSizeF paper(11520, 15840);
    PrintTarget::setFactory([&](PrintTarget::Kind, const QString&, const QString&) -> std::unique_ptr<PrintSurface> {
        printouts.push_back(std::make_unique<RecordingSurface>());
        printouts.back()->setUsable(usable);
        printouts.back()->setPrintableTwips(paper);
        return std::make_unique<test::KeptSurface>(printouts.back().get());
    });
    auto* sheet = open<FrmBarcode2>("FrmBarcode2");
    ASSERT_TRUE(sheet);
    sheet->Text1->setEditText("BRG0001");
    // At 1700 twips the window cuts its lowest row: the page holds it whole.
    pick(sheet->TxtUkuran, "1700");
    sheet->resize(400, 300);
    sheet->CmdCetak->click();
    ASSERT_EQ(printouts.size(), 1u);
    const auto& pictures = printouts[0]->pictures();
    ASSERT_EQ(pictures.size(), 15);
    // Each drawing at its place inside the label's frame (the frame is not printed).
    const double w = (119 * 2 + 2) * 15.0;
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(pictures[i].page, 0);
        EXPECT_EQ(pictures[i].twips, QRectF(sheetPlace(i, w, 1700) + QPointF(15, 15), QSizeF(w - 30, twips(1700) * 15.0 - 30)))
            << i;
        EXPECT_EQ(pictures[i].image, sheet->Pictures[i]->image());
    }
    EXPECT_TRUE(script->shown().isEmpty());  // on paper: nothing to tell

    // Paper too narrow for one label, and a printer that cannot be used: the operator is told.
    paper = QSizeF(2000, 15840);
    sheet->CmdCetak->click();
    EXPECT_EQ(script->last().text, "Label barcode terlalu besar untuk kertas printer.");
    paper = QSizeF(11520, 15840);
    usable = false;
    sheet->CmdCetak->click();
    EXPECT_EQ(script->last().text, "Tidak dapat mencetak: printer tidak dapat digunakan.");
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
}

TEST_P(LabelWindows, APrintedSheetReadsBackAtItsPlacesAndScans) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed on this machine";
    auto* sheet = open<FrmBarcode2>("FrmBarcode2");
    ASSERT_TRUE(sheet);
    sheet->Text1->setEditText("brg-0001");
    const QRectF area = printableInches();
    const int dpi = 288;  // three dots to a screen pixel
    const QVector<bool> drawn = modules("BRG-0001");
    for (const auto& [size, m] : {std::pair{"700", 1}, std::pair{"2000", 3}}) {
        SCOPED_TRACE(size);
        pick(sheet->TxtUkuran, size);
        sheet->CmdCetak->click();
        const QString pdf = printedTo(*script);
        EXPECT_EQ(QFileInfo(pdf).absolutePath(),
                  QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
        const QString png = home.filePath(QString("sheet%1.png").arg(size));
        const QImage page = renderPage(pdf, 1, dpi, png);
        ASSERT_FALSE(page.isNull());

        const code39::BarcodePicture& label = sheet->Pictures[0]->picture();
        const QVector<LabelSpot> spots = sheetSpots(label.widthTwips(), label.heightTwips(), area.size() * 1440);
        int onFirstPage = 0;
        for (const LabelSpot& spot : spots) {
            if (spot.page != 0)
                continue;
            ++onFirstPage;
            // The bars, in dots of the rendered page: the first one module in from the drawing's
            // left (one pixel inside the label's frame), the last ending two modules before its right.
            const double x0 = (area.left() + (spot.topLeft.x() + 15) / 1440) * dpi;
            const double y0 = (area.top() + (spot.topLeft.y() + 15) / 1440) * dpi;
            const double dot = 3.0 * m;
            int first = -1, last = -1;
            for (int x = int(x0) - 6; x < x0 + label.image().width() * 3 + 6; ++x)
                if (dark(page, x, y0 + 6)) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            EXPECT_NEAR(first, x0 + dot, 2) << spot.topLeft.x() << "," << spot.topLeft.y();
            EXPECT_NEAR(last + 1, x0 + (drawn.size() - 2) * dot, 2) << spot.topLeft.x() << "," << spot.topLeft.y();
            EXPECT_FALSE(dark(page, first + 1, y0 - 3));
        }
        ASSERT_EQ(spots.size(), 15);
        if (QString(size) == "700")
            EXPECT_EQ(onFirstPage, 15);
        else
            EXPECT_GE(onFirstPage, 1);
        const QStringList codes = scanned(png);
        EXPECT_FALSE(codes.isEmpty());
        for (const QString& code : codes)
            EXPECT_EQ(code, "CODE-39:BRG-0001");
    }
}

TEST_P(LabelWindows, AFreeTextLabelPrintsWholeAtItsPlaceAndScans) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "a printer is installed on this machine";
    auto* form = open<FrmBarcode>("FrmBarcode");
    ASSERT_TRUE(form);
    const QString text = "tk-2024/0123456789.$+%A";  // 23 characters: the largest label passes 9495 twips
    form->Text1->setText(text);
    const QRectF area = printableInches();
    const int dpi = 288;
    for (int size : {0, 5}) {
        SCOPED_TRACE(size);
        form->CmdCetak[size]->click();
        const QString pdf = printedTo(*script);
        const QString png = home.filePath(QString("free%1.png").arg(size));
        const QImage page = renderPage(pdf, 1, dpi, png);
        ASSERT_FALSE(page.isNull());
        const int m = size == 0 ? 1 : 2;
        const QVector<bool> drawn = modules(text);
        // The first bar stands one module in from 120 twips, the last ends two modules before the
        // label's right edge; the bars begin 240 twips down.
        const double left = (area.left() + 120.0 / 1440) * dpi, top = (area.top() + 240.0 / 1440) * dpi;
        const double dot = 3.0 * m;  // rendered dots per module
        const int row = int(top + 4);
        int first = -1, last = -1;
        for (int x = 0; x < page.width(); ++x)
            if (dark(page, x, row)) {
                first = first < 0 ? x : first;
                last = x;
            }
        EXPECT_NEAR(first, left + dot, 2);
        EXPECT_NEAR(last + 1, left + (drawn.size() - 2) * dot, 2);
        if (size == 5) {
            EXPECT_GT(drawn.size() * m * 15, 9495);  // wider than the print area that used to cut it
        }
        EXPECT_FALSE(dark(page, first + 1, top - 3));
        EXPECT_TRUE(dark(page, first + 1, top + 2));
        EXPECT_EQ(scanned(png), QStringList{"CODE-39:" + text.toUpper()});
    }
}
