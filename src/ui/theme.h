#pragma once
// The colour theme of the whole program: the ribbon's colour and background picture, and five
// colour swatches from which forms take their backgrounds and highlight colours.
//
// The theme number is 0 (black), 1 (blue) or 2 (silver); start-up sets it to 1. The ribbon knows
// only those three and takes any other number as 0, while the swatches are chosen by the number
// itself: 0 and 2 have their own, every other number gives the blue ones. So a number outside
// 0..2 gives the black ribbon with the blue swatches.
#include "core/fonts.h"

#include <QColor>
#include <QPixmap>
#include <QString>

class QWidget;

namespace tk {

// The blue of the windows' headings.
inline const QColor kBlue(0, 0, 255);

class Theme {
public:
    enum Swatch {
        Input,       // entry and lookup dialogs, cashier screens
        Transaksi,   // list, hub and report forms, the desktop, the About box
        Laporan,     // report colour
        Konfirmasi,  // the exit confirmation
        Registrasi,  // highlight of chosen controls in purchase, sales, return, debt and operator forms
    };

    static Theme& instance();

    // The theme number as set, any value.
    void setNumber(int number) { number_ = number; }
    int number() const { return number_; }

    // The ribbon's theme: the number brought into 0..2, values outside becoming 0.
    int ribbonTheme() const { return normalise(number_); }
    // The ribbon's background colour, which the main window and most forms take over.
    QColor ribbonBackColor() const { return backColor(ribbonTheme()); }
    // The ribbon's background picture: 692 x 278 pixels (7.21 x 2.90 inches), a vertical gradient.
    QPixmap ribbonBackground() const { return background(ribbonTheme()); }

    // A swatch's colour, chosen by the theme number itself.
    QColor swatch(Swatch which) const { return swatchColor(number_, which); }

    // Gives the widget a plain background of the swatch's colour.
    void applyBackground(QWidget* widget, Swatch which) const { setBackgroundColor(widget, swatch(which)); }
    // Gives the widget a plain background of the colour: it fills its own background with the
    // colour of its Window role.
    static void setBackgroundColor(QWidget* widget, const QColor& color);

    static int normalise(int number) { return number >= 0 && number <= 2 ? number : 0; }
    // By ribbon theme 0..2; any other value as 0.
    static QColor backColor(int ribbonTheme);
    static QPixmap background(int ribbonTheme);
    // By theme number: 0, 2, or anything else (blue).
    static QColor swatchColor(int number, Swatch which);

private:
    Theme() = default;
    int number_ = 1;
};

}  // namespace tk
