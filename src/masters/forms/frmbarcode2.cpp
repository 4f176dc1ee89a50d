/*
 * Fills a sheet with copies of one goods label, prints the sheet or copies one label to the
 * clipboard. A change of the code looks up name and price, then draws and places the pictures
 * again; a change of name or price draws without a look-up. The pictures share one text, one
 * second line and one height, so the first of them is measured on behalf of all. Their height is
 * changed in TxtUkuran_Click() alone, which also runs on each activation.
 */
#include "masters/forms/frmbarcode2.h"

#include "core/numbers.h"
#include "db/connection.h"
#include "masters/forms/labelparts.h"
#include "masters/labels.h"
#include "ui/formbuilder.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace tk {

using code39::LabelKind;
using namespace labelparts;

namespace {

const QColor kSheetBlue(200, 226, 255);

}  // namespace

// ---------------------------------------------------------------------------------------------
// The goods label sheet

FrmBarcode2::FrmBarcode2() {
    setObjectName(QStringLiteral("FrmBarcode2"));
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window);
    resize(twips(12270), twips(8595));
    Theme::setBackgroundColor(this, kSheetBlue);

    const FormBuilder f(this, Look::font(kSansSerif, 8.25));
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("Kode"), {120, 120, 0, 0}, captionLook());
    Text1 = f.combo(QStringLiteral("Text1"), {120, 360, 3015, 420}, boxLook());
    Label2 = f.label(QStringLiteral("Label2"), QStringLiteral("Ukuran"), {3240, 120, 0, 0}, captionLook());
    TxtUkuran = f.combo(QStringLiteral("TxtUkuran"), {3240, 360, 1335, 420}, boxLook());
    for (int size = 700; size <= 2000; size += 100)
        TxtUkuran->addItem(QString::number(size));
    // Set before the signals are connected, so it draws nothing yet. The pictures keep the 1095
    // twips they are built with until TxtUkuran_Click() reads this box.
    TxtUkuran->setEditText(QStringLiteral("1000"));
    TxtNama = f.textBox(QStringLiteral("TxtNama"), {4680, 120, 3975, 285});
    TxtHargaJual = f.textBox(QStringLiteral("TxtHargaJual"), {4680, 480, 1335, 285});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {8880, 120, 855, 345}, buttonLook());
    CmdCopy = f.button(QStringLiteral("CmdCopy"), QStringLiteral("Copy"), {8880, 600, 855, 345}, buttonLook());
    FrameBarcode = f.panel(QStringLiteral("FrameBarcode"), {120, 960, 10335, 6975}, QFrame::NoFrame);
    Theme::setBackgroundColor(FrameBarcode, kSheetBlue);
    // Object names count from 1, the vector from 0: Picture1 is Pictures[0].
    for (int i = 1; i <= kSheetColumns * kSheetRows; ++i)
        Pictures.append(new BarcodeArea(FrameBarcode, QStringLiteral("Picture%1").arg(i), 3000, 1095, 1));
    // Needs the pictures to exist, since it measures Pictures[0].
    Ukuran();

    connect(Text1, &QComboBox::editTextChanged, this, [this] { Text1_Change(); });
    // Choosing the entry that already stands in the box changes no text, so only this signal
    // reports it and starts a fresh look-up.
    connect(Text1, &QComboBox::activated, this, [this] { Text1_Change(); });
    // The look-up fills these boxes with setText(), so a goods row with another name or price also
    // comes through here.
    for (QLineEdit* box : {TxtNama, TxtHargaJual})
        connect(box, &QLineEdit::textChanged, this, [this] {
            Gambar();
            Ukuran();
        });
    // Typing redraws at the height the pictures already have; the number in the box is read in
    // TxtUkuran_Click().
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
    // Called by hand because fillCodes() blocks the box's signals while it fills the list and puts
    // the text back, so a code that was handed over earlier would not be looked up again.
    Text1_Change();
}

void FrmBarcode2::showEvent(QShowEvent* event) {
    // centred_ remembers the first showing, so a window the operator has moved stays where it is
    // when it is shown again.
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
    // With a blank code the pictures keep their last drawing; they are not cleared.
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
    // The order matters: the heights come first, because Ukuran() spaces the sheet by the height
    // of the first picture.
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
        // The distance from the outer corner of a label to its drawing. With a border of 1 pixel
        // at 15 twips to the pixel, each drawing moves 15 twips right and down.
        const double inset = first.border() * code39::kTwipsPerPixel;
        QVector<PrintedLabel> labels;
        const QVector<LabelSpot> spots = sheetSpots(first.widthTwips(), first.heightTwips(), area);
        // Spot i takes its image from Pictures[i], so sheetSpots() must not give more spots than
        // there are pictures.
        for (int i = 0; i < spots.size(); ++i)
            labels.append({spots[i].page, spots[i].topLeft + QPointF(inset, inset), Pictures[i]->image()});
        return labels;
    });
}

void FrmBarcode2::CmdCopy_Click() {
    // Any picture would do, as they show the same label; image() leaves the frame off here as on
    // paper.
    copyToClipboard(this, Pictures[0]->image(), QStringLiteral("Label barcode berhasil di copy di clipboard ! "));
}

}  // namespace tk
