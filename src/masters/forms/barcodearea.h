#pragma once
// The picture area of the barcode label windows.
#include "masters/code39.h"

#include <QImage>
#include <QWidget>

namespace tk {

// A picture area that shows a drawn label, at its outer size, with its frame.
class BarcodeArea : public QWidget {
    Q_OBJECT

public:
    BarcodeArea(QWidget* parent, const QString& name, double widthTwips, double heightTwips, int border);

    code39::BarcodePicture& picture() { return picture_; }
    const code39::BarcodePicture& picture() const { return picture_; }
    // The drawing inside the frame.
    const QImage& image() const { return picture_.image(); }

    void draw(const QString& text, code39::LabelKind kind, const QString& secondLine = QString());
    void setHeightTwips(double heightTwips);
    // The left and top in twips (the label sheet places its labels by them).
    void placeAt(double leftTwips, double topTwips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    code39::BarcodePicture picture_;
};

}  // namespace tk
