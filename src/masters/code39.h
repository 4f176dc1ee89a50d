#pragma once
// The Code 39 bar code the label windows draw: a text as its symbol (start character, one
// character per character of the text, stop character), the code in capitals centred under the
// bars, and on goods labels a second line with the price and the name.
//
// Every width is a whole number of modules of m pixels: a narrow bar or space is one module, a
// wide one two, and one narrow space stands between two characters. m follows the height the bars
// and the code line are laid out in: that height in pixels divided by 40, rounded half to even, at
// least 1. The symbol has one white module on its left and two on its right, no wider quiet zone.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QVector>

namespace tk::code39 {

// Label pictures are laid out at 15 twips to the pixel (96 dots per inch).
inline constexpr int kTwipsPerPixel = 15;
// The strip at the foot of a goods label that holds the price and name line.
inline constexpr int kGoodsStripTwips = 200;

// Pixels of a length in twips, rounded to the nearest pixel.
int pixels(double twips);

// The pattern of a character code: a text over "1" (a white module, then a narrow bar), "2" (a
// white module, then a wide bar) and blank (a white module). Codes 1 and 2 hold the start/stop
// pattern; a code outside 0 to 90 reads the entry of code 0. Characters without a pattern give "".
QString pattern(int code);

// The character's code in the Windows-1252 code page; a character the page lacks reads as "?" (63).
int windows1252Code(char32_t c);

// Capitals, character by character: a character whose capital is not exactly one character (the
// German sharp s) stays as it is, so the text never grows.
QString upperCased(const QString& text);

// The modules the symbol of `text` draws from left to right, true for black: the start character,
// the text in capitals, the stop character, a closing white module and the white module of the
// right margin. Characters without a pattern add nothing.
QVector<bool> modules(const QString& text);

// The module in pixels for bars laid out in `heightPx` pixels.
int moduleSize(int heightPx);

// The font the labels' texts are written in.
QFont labelFont();

// The two kinds of label: a goods label reserves a strip of 200 twips below the code line for a
// second line (price, two blanks, name); a free-text label has the code line only.
enum class LabelKind { Goods, FreeText };

// A label picture: an outer size (the height in twips as set, the width in pixels as the drawing
// fitted it), a frame of `border` pixels on each side, and the drawing inside the frame.
class BarcodePicture {
public:
    BarcodePicture(double widthTwips, double heightTwips, int border = 0);

    // A new height; the drawing is cut, or grows white at its foot, until it is drawn again.
    void setHeightTwips(double heightTwips);
    double heightTwips() const { return heightTwips_; }
    // Outer sizes.
    int widthPx() const { return image_.width() + 2 * border_; }
    int heightPx() const { return image_.height() + 2 * border_; }
    double widthTwips() const { return double(widthPx()) * kTwipsPerPixel; }
    int border() const { return border_; }

    // Draws the symbol of `text` with its caption; on a goods label `secondLine` goes under the
    // code. The width becomes the symbol's; an empty text only clears the picture at its size.
    void draw(const QString& text, LabelKind kind, const QString& secondLine = QString());

    // The drawing inside the frame, and the whole picture with its frame (black lines).
    const QImage& image() const { return image_; }
    QImage framedImage() const;

private:
    void resizeInner(int widthPx, int heightPx);

    double heightTwips_;
    int border_;
    QImage image_;
};

}  // namespace tk::code39
