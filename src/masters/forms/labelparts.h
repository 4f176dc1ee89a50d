#pragma once
// What the barcode label windows share: their caption, their looks, the goods look-up of their code
// box, the clipboard copy, the printing of label pictures and the centring on the screen.
#include "ui/formbuilder.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tk::labelparts {

const QString kTitle = QStringLiteral(" Cetak Barcode");

Look captionLook();
Look boxLook();
Look buttonLook();

// The code list of a goods label window: every goods code, the typed text kept.
void fillCodes(QWidget* form, QComboBox* box);
// The name and price of the goods whose code the box holds.
void showGoods(QWidget* form, const QString& code, QLineEdit* nama, QLineEdit* harga);
// The second line of a goods label.
QString priceAndName(const QLineEdit* harga, const QLineEdit* nama);
// Puts the picture on the clipboard and tells the operator whether it is there now.
void copyToClipboard(QWidget* form, const QImage& image, const QString& success);

// One label picture to print at a place on a page.
struct PrintedLabel {
    int page = 0;
    QPointF topLeft;  // twips from the printable area's top-left
    QImage image;     // printed at 15 twips to the pixel
};

// Prints the labels on the system printer and tells the operator how it went.
void printLabels(QWidget* form, const QString& title,
                 const std::function<QVector<PrintedLabel>(const QSizeF& area)>& place);
// Centres a window on its screen the first time it shows.
void centreOnce(QWidget* window, bool& done);

}  // namespace tk::labelparts
