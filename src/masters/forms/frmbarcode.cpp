/*
 * Shows one typed text as six barcode labels of different heights and prints any one of them. The
 * constructor builds six pairs of print button and picture, tied together by one index into
 * heights(), CmdCetak and Pictures. Each change of the text redraws all the pictures, and a print
 * button takes its picture as it is drawn at the click. onLoad() makes the first drawing itself,
 * since no text change has come by then.
 */
#include "masters/forms/frmbarcode.h"

#include "masters/forms/labelparts.h"
#include "masters/labels.h"
#include "ui/formbuilder.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>

namespace tk {

using code39::LabelKind;
using namespace labelparts;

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

    const FormBuilder f(this, Look::font(kSansSerif, 8.25));
    Label2 = f.label(QStringLiteral("Label2"),
                     QStringLiteral("Isikan kode yang akan dibuat label barcodenya, lalu klik Cetak pada ukuran "
                                    "Barcode yang dikehendaki"),
                     {240, 120, 0, 0}, captionLook());
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("Nomor Barcode"), {240, 840, 0, 0},
                     Look::font(kSansSerif, 9.75));
    Text1 = f.textBox(QStringLiteral("Text1"), {1800, 840, 3735, 420}, boxLook().aligned(Qt::AlignCenter));
    Text1->setMaxLength(23);
    const double buttonTops[] = {1560, 2400, 3360, 4440, 5640, 6960};
    // One turn builds one size: i = 0 gives CmdCetak and Picture1, i = 1 gives CmdCetak2 and
    // Picture2. A further size needs an entry in buttonTops and in heights() as well as a higher
    // loop limit.
    for (int i = 0; i < 6; ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i + 1);
        CmdCetak.append(f.button(QStringLiteral("CmdCetak") + suffix, QStringLiteral("Cetak"),
                                 {1800, buttonTops[i], 1095, 255}, buttonLook()));
        auto* picture = new BarcodeArea(this, QStringLiteral("Picture%1").arg(i + 1), 3000, heights()[i], 0);
        // The first picture starts at 1560 + 240 = 1800 twips and is 500 high, so it ends at 2300,
        // above the next button at 2400. A taller label needs the tops below it moved.
        picture->placeAt(1800, buttonTops[i] + 240);
        Pictures.append(picture);
        // The index is captured by value, because i no longer exists when the click comes.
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
        // A visible subwindow is left alone, because setWindowFlags() hides a window that is
        // already showing.
        if (QMdiSubWindow* sub = subWindow(); sub && !sub->isVisible())
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    return ChildForm::event(event);
}

void FrmBarcode::resizeEvent(QResizeEvent* event) {
    // background_ is null until onLoad() has made it, so a resize before that skips it.
    if (background_)
        background_->setGeometry(rect());
    const QSize size = event->size();
    // The button's left edge stays 1600 twips from the right edge; with its width of 1095 that
    // leaves 505 twips free beside it.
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
        // The same conversion as in printLabels(), so the size tested here is the size that is
        // printed. A label that does not fit leaves the list empty, and printLabels() then reports
        // it as too large.
        const QSizeF twipsSize(image.width() * code39::kTwipsPerPixel, image.height() * code39::kTwipsPerPixel);
        QVector<PrintedLabel> labels;
        if (fitsPage(QRectF(at, twipsSize), area))
            labels.append({0, at, image});
        return labels;
    });
}

}  // namespace tk
