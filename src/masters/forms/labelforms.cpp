#include "masters/forms/labelforms.h"

#include "core/numbers.h"
#include "db/connection.h"
#include "masters/goods.h"
#include "masters/labels.h"
#include "print/columnprinter.h"
#include "print/forms/printtarget.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>

namespace tk {

using code39::LabelKind;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kSheetBlue(200, 226, 255);
const QString kTitle = QStringLiteral(" Cetak Barcode");

Look captionLook() { return Look::font(QStringLiteral("MS Sans Serif"), 9.75).withColour(kBlue); }
Look boxLook() { return Look::font(QStringLiteral("MS Sans Serif"), 12); }
Look buttonLook() { return Look::font(QStringLiteral("Tahoma"), 9); }

// The code list of a goods label window: every goods code, the typed text kept.
void fillCodes(QWidget* form, QComboBox* box) {
    QStringList codes;
    if (!withDb(form, [&](Db& db) { codes = goodsCodes(db); }))
        return;
    const QSignalBlocker quiet(box);
    const QString typed = box->currentText();
    box->clear();
    box->addItems(codes);
    box->setEditText(typed);
}

// The name and price of the goods whose code the box holds (outer blanks aside); both emptied when
// no goods row has it; a value the row lacks leaves its box as it is.
void showGoods(QWidget* form, const QString& code, QLineEdit* nama, QLineEdit* harga) {
    std::optional<Row> row;
    if (!withDb(form, [&](Db& db) { row = findGoods(db, code.trimmed()); }))
        return;
    if (!row) {
        nama->clear();
        harga->clear();
        return;
    }
    const LabelTexts texts = labelTexts(*row);
    if (texts.nama)
        nama->setText(*texts.nama);
    if (texts.hargaJual)
        harga->setText(*texts.hargaJual);
}

// The second line of a goods label.
QString priceAndName(const QLineEdit* harga, const QLineEdit* nama) {
    return harga->text() + QStringLiteral("  ") + nama->text().trimmed();
}

// Puts the picture on the clipboard and tells the operator whether it is there now.
void copyToClipboard(QWidget* form, const QImage& image, const QString& success) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    if (!image.isNull())
        clipboard->setImage(image);
    const QImage back = clipboard->image();
    if (!image.isNull() && !back.isNull() &&
        back.convertToFormat(QImage::Format_RGB32) == image.convertToFormat(QImage::Format_RGB32))
        Msg::info(form, success, QString(), Msg::Icon::Information);
    else
        Msg::error(form, QStringLiteral("Label barcode tidak dapat dicopy ke clipboard."));
}

// One label picture to print at a place on a page.
struct PrintedLabel {
    int page = 0;
    QPointF topLeft;  // twips from the printable area's top-left
    QImage image;     // printed at 15 twips to the pixel
};

constexpr char kTooLarge[] = "Label barcode terlalu besar untuk kertas printer.";

// Prints the labels on the system printer (with none installed, into a PDF in the documents
// folder) and tells the operator how it went. `place` gives the labels for the printable area of
// the printer's page; none means that the page cannot hold them whole.
void printLabels(QWidget* form, const QString& title,
                 const std::function<QVector<PrintedLabel>(const QSizeF& area)>& place) {
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, title);
    const QVector<PrintedLabel> labels = place(printer->printableTwips());
    if (labels.isEmpty()) {
        Msg::error(form, QString::fromLatin1(kTooLarge));
        return;
    }
    bool placed = true;
    int page = 0;
    for (const PrintedLabel& label : labels) {
        if (label.page != page) {
            printer->newPage();
            page = label.page;
        }
        const QSizeF size(label.image.width() * code39::kTwipsPerPixel, label.image.height() * code39::kTwipsPerPixel);
        placed = printer->placePicture(QRectF(label.topLeft, size), label.image) && placed;
    }
    const bool ended = printer->endDoc();
    tellPrintResult(form, placed && ended, printer->destination());
}

// Centres a window on its screen the first time it shows.
void centreOnce(QWidget* window, bool& done) {
    if (done)
        return;
    done = true;
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The picture area

BarcodeArea::BarcodeArea(QWidget* parent, const QString& name, double widthTwips, double heightTwips, int border)
    : QWidget(parent), picture_(widthTwips, heightTwips, border) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    fit();
}

void BarcodeArea::draw(const QString& text, LabelKind kind, const QString& secondLine) {
    picture_.draw(text, kind, secondLine);
    fit();
}

void BarcodeArea::setHeightTwips(double heightTwips) {
    picture_.setHeightTwips(heightTwips);
    fit();
}

void BarcodeArea::placeAt(double leftTwips, double topTwips) { move(twips(leftTwips), twips(topTwips)); }

void BarcodeArea::fit() {
    resize(picture_.widthPx(), picture_.heightPx());
    update();
}

void BarcodeArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_.framedImage());
}

// ---------------------------------------------------------------------------------------------
// The goods barcode picture

AaBarangBarcode::AaBarangBarcode() {
    setObjectName(QStringLiteral("AaBarangBarcode"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(10905), twips(7875));

    FormBuilder form(this, Look::font(QStringLiteral("MS Sans Serif"), 8.25));
    jcFrames1 = form.panel(QStringLiteral("jcFrames1"), {0, 0, 10935, 7935}, QFrame::StyledPanel);
    const FormBuilder f = form.in(jcFrames1);
    Text2 = f.memo(QStringLiteral("Text2"), {240, 600, 10335, 2775});
    Text2->setFrameShape(QFrame::NoFrame);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setPlainText(QStringLiteral(
        "LANGKAH CETAK LABEL BARCODE\n"
        "1. Isikan kode barang yang akan dicetak label barcodenya.\n"
        "2. Tentukan ukuran label barcode.\n"
        "3. Tentukan nama barangnya.\n"
        "4. Tentukan harganya.\n"
        "5. Perhatikan label barcode yang terbentuk.\n"
        "6. Silakan copy label barcode yang terbentuk ke cliboard.\n"
        "7. Silakan buka software yang bisa cetak, misalnya Microsoft Word, Paint, Pothoshop, Open Office, "
        "Libre Office dll.\n"
        "8. Silakan paste kode barcode yang telah dibuat beberapa kali.\n"
        "9. Silakan atur tata letaknya hingga berjajar.\n"
        "10. Siapkan printer dan kertas label. Lalu silakan print.\n"
        "11. Silakan tempel label barcode yang sudah dibuat ke barang.\n"));
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("Kode"), {240, 3840, 0, 0}, captionLook());
    Label2 = f.label(QStringLiteral("Label2"), QStringLiteral("Ukuran"), {3360, 3840, 0, 0}, captionLook());
    TxtKode = f.combo(QStringLiteral("TxtKode"), {240, 4080, 3015, 420}, boxLook());
    TxtUkuran = f.combo(QStringLiteral("TxtUkuran"), {3360, 4080, 1335, 420}, boxLook());
    TxtUkuran->addItems({"700", "800", "900", "950", "1000", "1050", "1100", "1200", "1300", "1400", "1500", "1600",
                         "1700", "1800", "1900", "2000"});
    TxtUkuran->setEditText(QStringLiteral("1000"));
    CmdClipboard = f.button(QStringLiteral("CmdClipboard"), QStringLiteral("Copy ke clipboard"),
                            {4920, 4080, 1815, 420}, buttonLook());
    TxtNama = f.textBox(QStringLiteral("TxtNama"), {240, 4680, 3015, 285});
    TxtHargaJual = f.textBox(QStringLiteral("TxtHargaJual"), {240, 5040, 3015, 285});
    Picture1 = new BarcodeArea(jcFrames1, QStringLiteral("Picture1"), 120, 1095, 0);
    Picture1->placeAt(240, 5520);

    QWidget* order[] = {TxtHargaJual, TxtNama, TxtKode, Picture1, TxtUkuran, CmdClipboard, Text2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(TxtKode, &QComboBox::editTextChanged, this, [this] { TxtKode_Change(); });
    connect(TxtKode, &QComboBox::activated, this, [this] { TxtKode_Change(); });
    connect(TxtNama, &QLineEdit::textChanged, this, [this] { Gambar(); });
    connect(TxtHargaJual, &QLineEdit::textChanged, this, [this] { Gambar(); });
    connect(TxtUkuran, &QComboBox::activated, this, [this] { TxtUkuran_Click(); });
    connect(TxtUkuran, &QComboBox::editTextChanged, this, [this] { Gambar(); });
    connect(CmdClipboard, &QPushButton::clicked, this, [this] { CmdClipboard_Click(); });
}

void AaBarangBarcode::onLoad() {
    withDb(this, [](Db&) { BukaKoneksi(); });
    TampilkanBarang();
    TxtKode_Change();
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    FormBuilder(this).backgroundPicture(QStringLiteral("ImageBack"));
}

void AaBarangBarcode::showEvent(QShowEvent* event) {
    centreOnce(this, centred_);
    ChildForm::showEvent(event);
}

void AaBarangBarcode::onActivate() {
    TxtUkuran_Click();
    TxtKode->setFocus();
}

void AaBarangBarcode::TampilkanBarang() { fillCodes(this, TxtKode); }

void AaBarangBarcode::TampilkanDataBarang() { showGoods(this, TxtKode->currentText(), TxtNama, TxtHargaJual); }

void AaBarangBarcode::Gambar() {
    if (TxtKode->currentText().trimmed().isEmpty())
        return;
    Picture1->draw(TxtKode->currentText(), LabelKind::Goods, priceAndName(TxtHargaJual, TxtNama));
}

void AaBarangBarcode::TxtKode_Change() {
    TampilkanDataBarang();
    Gambar();
}

void AaBarangBarcode::TxtUkuran_Click() {
    Picture1->setHeightTwips(leadingNumber(TxtUkuran->currentText()));
    Gambar();
}

void AaBarangBarcode::CmdClipboard_Click() {
    copyToClipboard(this, Picture1->image(),
                    QStringLiteral("Label barcode sudah dicopy ke clipboard, silakan paste ke software yang bisa "
                                   "diisi gambar dan mengatur tata letakknya agar pas dicetak di kertas label"));
}

// ---------------------------------------------------------------------------------------------
// The goods label sheet

FrmBarcode2::FrmBarcode2() {
    setObjectName(QStringLiteral("FrmBarcode2"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window);
    resize(twips(12270), twips(8595));
    Theme::setBackgroundColor(this, kSheetBlue);

    const FormBuilder f(this, Look::font(QStringLiteral("MS Sans Serif"), 8.25));
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("Kode"), {120, 120, 0, 0}, captionLook());
    Text1 = f.combo(QStringLiteral("Text1"), {120, 360, 3015, 420}, boxLook());
    Label2 = f.label(QStringLiteral("Label2"), QStringLiteral("Ukuran"), {3240, 120, 0, 0}, captionLook());
    TxtUkuran = f.combo(QStringLiteral("TxtUkuran"), {3240, 360, 1335, 420}, boxLook());
    for (int size = 700; size <= 2000; size += 100)
        TxtUkuran->addItem(QString::number(size));
    TxtUkuran->setEditText(QStringLiteral("1000"));
    TxtNama = f.textBox(QStringLiteral("TxtNama"), {4680, 120, 3975, 285});
    TxtHargaJual = f.textBox(QStringLiteral("TxtHargaJual"), {4680, 480, 1335, 285});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {8880, 120, 855, 345}, buttonLook());
    CmdCopy = f.button(QStringLiteral("CmdCopy"), QStringLiteral("Copy"), {8880, 600, 855, 345}, buttonLook());
    FrameBarcode = f.panel(QStringLiteral("FrameBarcode"), {120, 960, 10335, 6975}, QFrame::NoFrame);
    Theme::setBackgroundColor(FrameBarcode, kSheetBlue);
    for (int i = 1; i <= kSheetColumns * kSheetRows; ++i)
        Pictures.append(new BarcodeArea(FrameBarcode, QStringLiteral("Picture%1").arg(i), 3000, 1095, 1));
    Ukuran();

    connect(Text1, &QComboBox::editTextChanged, this, [this] { Text1_Change(); });
    connect(Text1, &QComboBox::activated, this, [this] { Text1_Change(); });
    for (QLineEdit* box : {TxtNama, TxtHargaJual})
        connect(box, &QLineEdit::textChanged, this, [this] {
            Gambar();
            Ukuran();
        });
    connect(TxtUkuran, &QComboBox::editTextChanged, this, [this] {
        Gambar();
        Ukuran();
    });
    connect(TxtUkuran, &QComboBox::activated, this, [this] { TxtUkuran_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    connect(CmdCopy, &QPushButton::clicked, this, [this] { CmdCopy_Click(); });
}

void FrmBarcode2::onLoad() {
    withDb(this, [](Db&) { BukaKoneksi(); });
    TampilkanBarang();
    Text1_Change();
}

void FrmBarcode2::showEvent(QShowEvent* event) {
    centreOnce(this, centred_);
    ChildForm::showEvent(event);
}

void FrmBarcode2::onActivate() {
    TxtUkuran_Click();
    Text1->setFocus();
}

void FrmBarcode2::resizeEvent(QResizeEvent* event) {
    // The frame of labels reaches to the window's edges; its top-left corner stays.
    FrameBarcode->resize(event->size());
    ChildForm::resizeEvent(event);
}

void FrmBarcode2::TampilkanBarang() { fillCodes(this, Text1); }

void FrmBarcode2::TampilkanDataBarang() { showGoods(this, Text1->currentText(), TxtNama, TxtHargaJual); }

void FrmBarcode2::Gambar() {
    if (Text1->currentText().trimmed().isEmpty())
        return;
    const QString second = priceAndName(TxtHargaJual, TxtNama);
    for (BarcodeArea* picture : Pictures)
        picture->draw(Text1->currentText(), LabelKind::Goods, second);
}

void FrmBarcode2::Ukuran() {
    const double width = Pictures[0]->picture().widthTwips();
    const double height = Pictures[0]->picture().heightTwips();
    for (int i = 0; i < Pictures.size(); ++i) {
        const QPointF at = sheetPlace(i, width, height);
        Pictures[i]->placeAt(at.x(), at.y());
    }
}

void FrmBarcode2::Text1_Change() {
    TampilkanDataBarang();
    Gambar();
    Ukuran();
}

void FrmBarcode2::TxtUkuran_Click() {
    const double height = leadingNumber(TxtUkuran->currentText());
    for (BarcodeArea* picture : Pictures)
        picture->setHeightTwips(height);
    Gambar();
    Ukuran();
}

void FrmBarcode2::CmdCetak_Click() {
    printLabels(this, QStringLiteral("Label Barcode"), [this](const QSizeF& area) {
        // Each label's drawing stands where it stands inside its frame; the frame itself is left off
        // the paper: a black line one module beside the start character makes the code unreadable.
        const code39::BarcodePicture& first = Pictures[0]->picture();
        const double inset = first.border() * code39::kTwipsPerPixel;
        QVector<PrintedLabel> labels;
        const QVector<LabelSpot> spots = sheetSpots(first.widthTwips(), first.heightTwips(), area);
        for (int i = 0; i < spots.size(); ++i)
            labels.append({spots[i].page, spots[i].topLeft + QPointF(inset, inset), Pictures[i]->image()});
        return labels;
    });
}

void FrmBarcode2::CmdCopy_Click() {
    copyToClipboard(this, Pictures[0]->image(), QStringLiteral("Label barcode berhasil di copy di clipboard ! "));
}

// ---------------------------------------------------------------------------------------------
// The free-text labels

const QVector<double>& FrmBarcode::heights() {
    static const QVector<double> h{500, 600, 700, 850, 900, 1000};
    return h;
}

FrmBarcode::FrmBarcode() {
    setObjectName(QStringLiteral("FrmBarcode"));
    setWindowTitle(QString());
    resize(twips(13605), twips(9300));

    const FormBuilder f(this, Look::font(QStringLiteral("MS Sans Serif"), 8.25));
    Label2 = f.label(QStringLiteral("Label2"),
                     QStringLiteral("Isikan kode yang akan dibuat label barcodenya, lalu klik Cetak pada ukuran "
                                    "Barcode yang dikehendaki"),
                     {240, 120, 0, 0}, captionLook());
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("Nomor Barcode"), {240, 840, 0, 0},
                     Look::font(QStringLiteral("MS Sans Serif"), 9.75));
    Text1 = f.textBox(QStringLiteral("Text1"), {1800, 840, 3735, 420}, boxLook().aligned(Qt::AlignCenter));
    Text1->setMaxLength(23);
    const double buttonTops[] = {1560, 2400, 3360, 4440, 5640, 6960};
    for (int i = 0; i < 6; ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i + 1);
        CmdCetak.append(f.button(QStringLiteral("CmdCetak") + suffix, QStringLiteral("Cetak"),
                                 {1800, buttonTops[i], 1095, 255}, buttonLook()));
        auto* picture = new BarcodeArea(this, QStringLiteral("Picture%1").arg(i + 1), 3000, heights()[i], 0);
        picture->placeAt(1800, buttonTops[i] + 240);
        Pictures.append(picture);
        connect(CmdCetak[i], &QPushButton::clicked, this, [this, i] { cetak(i); });
    }
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {9120, 6960, 1095, 375}, buttonLook());
    setTabOrder(Text1, CmdCetak[0]);

    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { exitToDesktop(); });
}

void FrmBarcode::onLoad() {
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    background_ = FormBuilder(this).backgroundPicture(QStringLiteral("ImageBack"));
    Text1_Change();
}

bool FrmBarcode::event(QEvent* event) {
    // An untitled child window without window menu, minimise, maximise or close box: Keluar closes
    // it. The subwindow takes its looks when it takes the form, before it is shown.
    if (event->type() == QEvent::ParentChange) {
        if (QMdiSubWindow* sub = subWindow(); sub && !sub->isVisible())
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    return ChildForm::event(event);
}

void FrmBarcode::resizeEvent(QResizeEvent* event) {
    if (background_)
        background_->setGeometry(rect());
    const QSize size = event->size();
    CmdKeluar->move(size.width() - twips(1600), size.height() - twips(1000));
    ChildForm::resizeEvent(event);
}

void FrmBarcode::Text1_Change() {
    for (BarcodeArea* picture : Pictures)
        picture->draw(Text1->text(), LabelKind::FreeText);
}

void FrmBarcode::cetak(int size) {
    const QImage image = Pictures[size]->picture().framedImage();
    printLabels(this, QStringLiteral("Label Barcode"), [&](const QSizeF& area) {
        const QPointF at(kFreeLabelLeft, kFreeLabelTop);
        const QSizeF twipsSize(image.width() * code39::kTwipsPerPixel, image.height() * code39::kTwipsPerPixel);
        QVector<PrintedLabel> labels;
        if (fitsPage(QRectF(at, twipsSize), area))
            labels.append({0, at, image});
        return labels;
    });
}

// ---------------------------------------------------------------------------------------------

void registerLabelForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("AaBarangBarcode"), FormKind::OwnedWindow, [] { return new AaBarangBarcode; });
    forms.registerForm(QStringLiteral("FrmBarcode2"), FormKind::OwnedWindow, [] { return new FrmBarcode2; });
    forms.registerForm(QStringLiteral("FrmBarcode"), FormKind::Child, [] { return new FrmBarcode; });
}

}  // namespace tk
