#include "ui/theme.h"

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace tk {

namespace {

// The background picture's size: 7.21 x 2.90 inches at 96 dpi.
constexpr int kBackgroundWidth = 692;
constexpr int kBackgroundHeight = 278;

// A picture shading from `top` in its first row to `bottom` in its last one.
QPixmap verticalGradient(const QColor& top, const QColor& bottom) {
    QImage image(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    const int last = kBackgroundHeight - 1;
    for (int y = 0; y < kBackgroundHeight; ++y) {
        auto mix = [&](int a, int b) { return (a * (last - y) + b * y + last / 2) / last; };
        const QRgb rgb = qRgb(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                              mix(top.blue(), bottom.blue()));
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line, line + kBackgroundWidth, rgb);
    }
    return QPixmap::fromImage(image);
}

}  // namespace

Theme& Theme::instance() {
    static Theme theme;
    return theme;
}

void Theme::setBackgroundColor(QWidget* widget, const QColor& color) {
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor Theme::backColor(int ribbonTheme) {
    switch (normalise(ribbonTheme)) {
    case 1: return QColor(142, 176, 218);
    case 2: return QColor(208, 212, 221);
    default: return QColor(70, 70, 70);
    }
}

QPixmap Theme::background(int ribbonTheme) {
    // Drawn once per theme and shared: forms paint it on every repaint. The cache is left to the
    // end of the process on purpose (a pixmap must not outlive the application object's teardown).
    static auto* cache = new QPixmap[3];
    const int theme = normalise(ribbonTheme);
    QPixmap& picture = cache[theme];
    if (picture.isNull()) {
        switch (theme) {
        case 1: picture = verticalGradient(QColor(255, 255, 255), QColor(117, 197, 240)); break;
        case 2: picture = verticalGradient(QColor(255, 255, 255), backColor(2)); break;
        default: picture = verticalGradient(QColor(140, 140, 140), backColor(0)); break;
        }
    }
    return picture;
}

QColor Theme::swatchColor(int number, Swatch which) {
    struct Row { QColor black, silver, blue; };
    static const Row rows[] = {
        {{130, 130, 130}, {200, 200, 200}, {200, 226, 255}},  // Input
        {{130, 130, 130}, {180, 180, 180}, {140, 170, 210}},  // Transaksi
        {{170, 170, 170}, {220, 220, 220}, {216, 229, 248}},  // Laporan
        {{180, 180, 180}, {230, 230, 230}, {200, 226, 255}},  // Konfirmasi
        {{180, 180, 180}, {220, 220, 220}, {160, 200, 240}},  // Registrasi
    };
    const Row& row = rows[which];
    return number == 0 ? row.black : number == 2 ? row.silver : row.blue;
}

}  // namespace tk
