#include "masters/forms/labelparts.h"

#include "masters/code39.h"
#include "masters/goods.h"
#include "masters/labels.h"
#include "print/forms/printtarget.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/withdb.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>

namespace tk::labelparts {


Look captionLook() { return Look::font(kSansSerif, 9.75).withColour(kBlue); }
Look boxLook() { return Look::font(kSansSerif, 12); }
Look buttonLook() { return Look::font(QStringLiteral("Tahoma"), 9); }

// The code list of a goods label window: every goods code, the typed text kept (an empty box's first
// Down gives the first code).
void fillCodes(QWidget* form, QComboBox* box) {
    QStringList codes;
    if (!withDb(form, [&](Db& db) { codes = goodsCodes(db); }))
        return;
    const QSignalBlocker quiet(box);
    const QString typed = box->currentText();
    box->clear();
    box->addItems(codes);
    showComboText(box, typed);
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
    tellPrintResult(form, placed && ended, *printer);
}

// Centres a window on its screen the first time it shows.
void centreOnce(QWidget* window, bool& done) {
    if (done)
        return;
    done = true;
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace tk::labelparts
