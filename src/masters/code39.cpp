#include "masters/code39.h"

#include "core/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tk::code39 {

namespace {

// The 43 data characters and the start/stop character, each written from its element widths: the
// first bar ("1" narrow, "2" wide), then for each of the four spaces and the bar after it a blank
// when the space is wide and the bar's digit.
struct Entry {
    char c;
    const char* pattern;
};
constexpr Entry kTable[] = {
    {'0', "11 221"},   {'1', "21 112"},   {'2', "12 112"},   {'3', "22 111"},   {'4', "11 212"},
    {'5', "21 211"},   {'6', "12 211"},   {'7', "11 122"},   {'8', "21 121"},   {'9', "12 121"},
    {'A', "211 12"},   {'B', "121 12"},   {'C', "221 11"},   {'D', "112 12"},   {'E', "212 11"},
    {'F', "122 11"},   {'G', "111 22"},   {'H', "211 21"},   {'I', "121 21"},   {'J', "112 21"},
    {'K', "2111 2"},   {'L', "1211 2"},   {'M', "2211 1"},   {'N', "1121 2"},   {'O', "2121 1"},
    {'P', "1221 1"},   {'Q', "1112 2"},   {'R', "2112 1"},   {'S', "1212 1"},   {'T', "1122 1"},
    {'U', "2 1112"},   {'V', "1 2112"},   {'W', "2 2111"},   {'X', "1 1212"},   {'Y', "2 1211"},
    {'Z', "1 2211"},   {'-', "1 1122"},   {'.', "2 1121"},   {' ', "1 2121"},   {'$', "1 1 1 11"},
    {'/', "1 1 11 1"}, {'+', "1 11 1 1"}, {'%', "11 1 1 1"}, {'*', "1 1221"},
};

constexpr int kTableSize = 91;
constexpr char kStart = 1;
constexpr char kStop = 2;
constexpr const char* kStartStop = "1 1221";

// The table by character code 0 to 90; unnamed codes hold an empty pattern.
const QVector<QString>& table() {
    static const QVector<QString> t = [] {
        QVector<QString> v(kTableSize);
        for (const Entry& e : kTable)
            v[e.c] = QString::fromLatin1(e.pattern);
        v[kStart] = v[kStop] = QString::fromLatin1(kStartStop);
        return v;
    }();
    return t;
}

// The characters of Windows-1252 at 0x80 to 0x9F, by position; 0 where the page has none (those
// bytes stand for the control character of the same number).
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Dots per metre of 96 dots per inch, so that the label font keeps its size on every screen.
constexpr int kDotsPerMetre = 3780;

}  // namespace

int pixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QString pattern(int code) {
    const QVector<QString>& t = table();
    return code >= 0 && code < kTableSize ? t[code] : t[0];
}

int windows1252Code(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] ? kHigh[i] == c : c == char32_t(0x80 + i))
            return 0x80 + i;
    }
    return '?';
}

QString upperCased(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        const QString upper = one.toUpper();
        out += upper.toUcs4().size() == 1 ? upper : one;
    }
    return out;
}

QVector<bool> modules(const QString& text) {
    QVector<bool> out;
    auto add = [&](const QString& p) {
        for (const QChar ch : p) {
            out.append(false);  // the white module before each element, or a wide space's second
            if (ch == QLatin1Char('1') || ch == QLatin1Char('2'))
                out.append(true);
            if (ch == QLatin1Char('2'))
                out.append(true);
        }
    };
    add(pattern(kStart));
    for (const char32_t c : upperCased(text).toUcs4())
        add(pattern(windows1252Code(c)));
    add(pattern(kStop));
    out.append(false);  // closing the stop character
    out.append(false);  // the right margin
    return out;
}

int moduleSize(int heightPx) {
    const double q = heightPx / 40.0;
    double r = std::floor(q);
    const double frac = q - r;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    return std::max(1, int(r));
}

QFont labelFont() {
    QFont font(kSansSerif);
    font.setPointSizeF(8.25);
    return font;
}

BarcodePicture::BarcodePicture(double widthTwips, double heightTwips, int border)
    : heightTwips_(heightTwips), border_(std::max(0, border)) {
    resizeInner(pixels(widthTwips) - 2 * border_, pixels(heightTwips) - 2 * border_);
}

void BarcodePicture::setHeightTwips(double heightTwips) {
    heightTwips_ = heightTwips;
    resizeInner(image_.width(), pixels(heightTwips) - 2 * border_);
}

void BarcodePicture::resizeInner(int widthPx, int heightPx) {
    QImage next(std::max(0, widthPx), std::max(0, heightPx), QImage::Format_RGB32);
    next.setDotsPerMeterX(kDotsPerMetre);
    next.setDotsPerMeterY(kDotsPerMetre);
    next.fill(Qt::white);
    if (!image_.isNull() && !next.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, image_);
    }
    image_ = next;
}

void BarcodePicture::draw(const QString& text, LabelKind kind, const QString& secondLine) {
    if (text.isEmpty()) {
        image_.fill(Qt::white);
        return;
    }
    // The bars and the code line are laid out in the height above the goods label's strip.
    const double layoutTwips = kind == LabelKind::Goods ? heightTwips_ - kGoodsStripTwips : heightTwips_;
    const int height = std::max(0, pixels(layoutTwips) - 2 * border_);
    const int m = moduleSize(height);
    const QVector<bool> drawn = modules(text);

    image_ = QImage();
    resizeInner(int(drawn.size()) * m, pixels(heightTwips_) - 2 * border_);
    if (image_.isNull())
        return;

    const QFont font = labelFont();
    const QFontMetrics fm(font, &image_);
    const int lineHeight = fm.height();
    const double barsBottom = height - 1.5 * lineHeight;
    const int barRows = std::max(0, int(std::lround(barsBottom)));

    QPainter p(&image_);
    for (int i = 0; i < drawn.size(); ++i) {
        if (drawn[i])
            p.fillRect(i * m, 0, m, barRows, Qt::black);
    }
    const QString code = upperCased(text);
    const double captionTop = barsBottom + 0.25 * lineHeight;
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF((image_.width() - fm.horizontalAdvance(code)) / 2.0, captionTop + fm.ascent()), code);
    if (kind == LabelKind::Goods)
        p.drawText(QPointF(0, captionTop + lineHeight + fm.ascent()), secondLine);
}

QImage BarcodePicture::framedImage() const {
    QImage framed(widthPx(), heightPx(), QImage::Format_RGB32);
    framed.setDotsPerMeterX(kDotsPerMetre);
    framed.setDotsPerMeterY(kDotsPerMetre);
    framed.fill(Qt::black);
    QPainter p(&framed);
    p.drawImage(border_, border_, image_);
    return framed;
}

}  // namespace tk::code39
