/*
 * Draws the barcode label of one goods item and copies the picture to the clipboard. A new code
 * first looks up the name and price, which fill their boxes, and then draws; a change of name,
 * price or size text draws straight away. These paths meet in Gambar(), which gives the code and
 * the two texts to Picture1. A code set by another window takes the same path as a typed one,
 * because both arrive as a change of the box's text.
 */
#include "masters/forms/aabarangbarcode.h"

#include "core/numbers.h"
#include "db/connection.h"
#include "masters/forms/labelparts.h"
#include "ui/formbuilder.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

using code39::LabelKind;
using namespace labelparts;

// ---------------------------------------------------------------------------------------------
// The goods barcode picture

AaBarangBarcode::AaBarangBarcode() {
    setObjectName(QStringLiteral("AaBarangBarcode"));
    setWindowTitle(kTitle);
    // With CustomizeWindowHint the window gets just the parts named here, a title and a close
    // button, and no minimise or maximise button, which suits its fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(10905), twips(7875));

    FormBuilder form(this, Look::font(kSansSerif, 8.25));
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
    // Set before the signals are connected, so nothing is drawn while the window is still being
    // built. The height itself reaches the picture through onActivate().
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

    // Picking the code that is already shown changes no text and sends only activated, so both
    // signals are needed for the look-up to run again.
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
    // Run once by hand after the code list is filled, so a code already in the box gets its name,
    // price and picture.
    TxtKode_Change();
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    FormBuilder(this).backgroundPicture(QStringLiteral("ImageBack"));
}

void AaBarangBarcode::showEvent(QShowEvent* event) {
    // The flag lives in the form, so centreOnce() can tell the first show from later ones.
    centreOnce(this, centred_);
    ChildForm::showEvent(event);
}

void AaBarangBarcode::onActivate() {
    // Puts the height from the box into the picture and redraws each time the window is activated.
    TxtUkuran_Click();
    TxtKode->setFocus();
}

void AaBarangBarcode::TampilkanBarang() { fillCodes(this, TxtKode); }

void AaBarangBarcode::TampilkanDataBarang() { showGoods(this, TxtKode->currentText(), TxtNama, TxtHargaJual); }

void AaBarangBarcode::Gambar() {
    // An empty or all-blank code draws nothing, and the picture drawn last stays in place.
    if (TxtKode->currentText().trimmed().isEmpty())
        return;
    Picture1->draw(TxtKode->currentText(), LabelKind::Goods, priceAndName(TxtHargaJual, TxtNama));
}

void AaBarangBarcode::TxtKode_Change() {
    // The look-up comes first so the drawing uses the new name and price. Filling those boxes
    // draws only if their text changes; the call after it is needed for two goods with the same
    // name and price, where only the code differs.
    TampilkanDataBarang();
    Gambar();
}

void AaBarangBarcode::TxtUkuran_Click() {
    // This is where the height in the box reaches the picture, and it must come before the
    // drawing. The unit is twips, 1440 to the inch, so "1000" gives a label about 0.69 inch high.
    Picture1->setHeightTwips(leadingNumber(TxtUkuran->currentText()));
    Gambar();
}

void AaBarangBarcode::CmdClipboard_Click() {
    copyToClipboard(this, Picture1->image(),
                    QStringLiteral("Label barcode sudah dicopy ke clipboard, silakan paste ke software yang bisa "
                                   "diisi gambar dan mengatur tata letakknya agar pas dicetak di kertas label"));
}

}  // namespace tk
