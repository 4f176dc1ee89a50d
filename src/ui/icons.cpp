/*
 * Supplies the ribbon's icons and the program's own icon, painting them in code where the desktop
 * theme has nothing to offer. A fixed table ties each image number to theme names, a base colour
 * and a symbol function. The image list tries the theme names first and falls back to painting,
 * which lays the symbol over a coloured rounded square. Symbols may erase parts of their own ink,
 * so they are painted on a separate transparent layer before they reach the square.
 */
#include "ui/icons.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <QtMath>

#include <functional>

namespace tk {

namespace {

// Every symbol is drawn in a 32 x 32 grid on a rounded square of its own colour.
using Symbol = std::function<void(QPainter&)>;

// One row of the icon table. The number is the key that lookups and the image list go by, so it
// has to be unique: a lookup would stop at the first duplicate, while the list would keep the
// last.
struct Picture {
    int number;
    // Tried in order, the first one the theme has wins; with an empty list the icon is always
    // drawn.
    QStringList themeNames;
    QColor colour;
    Symbol symbol;
};

const QColor kInk(255, 255, 255);

// Round caps reach half the width past each end point, so a line of width 2.6 ending at x = 25
// shows up to 26.3.
QPen inkPen(qreal width) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void calculator(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPainterPath body;
    body.addRoundedRect(QRectF(9, 6, 14, 20), 2, 2);
    QPainterPath screen;
    screen.addRect(QRectF(11, 8, 10, 4));
    p.drawPath(body.subtracted(screen));
    p.setBrush(QColor(0, 0, 0, 0));
    // keys: cut out of the body as small squares of the base colour
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // DestinationOut removes ink by the alpha of what is painted and ignores its colour; opaque
    // black clears the keys completely.
    p.setBrush(Qt::black);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(11 + col * 3.5, 14 + row * 3.8, 2.5, 2.6));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void key(QPainter& p) {
    p.setPen(inkPen(2.6));
    p.setBrush(Qt::NoBrush);
    // The ring's right edge, 11.5 + 4.5 = 16, is where the shaft begins.
    p.drawEllipse(QPointF(11.5, 16), 4.5, 4.5);
    p.drawLine(QPointF(16, 16), QPointF(25, 16));
    p.drawLine(QPointF(22, 16), QPointF(22, 20));
    p.drawLine(QPointF(25, 16), QPointF(25, 19.5));
}

void gear(QPainter& p) {
    QPainterPath teeth;
    const QPointF c(16, 16);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // The tooth is laid out around the origin, pointing up, so that the transform can turn it
        // about the gear's centre. Its root at radius 4.5 lies inside the ring (7.5) and its tip
        // at 10.5 stands 3 units out.
        tooth.addRoundedRect(QRectF(-2.2, -10.5, 4.4, 6), 1, 1);
        QTransform t;
        t.translate(c.x(), c.y());
        // The rotation acts on the tooth before the translation does; the other way round it would
        // swing about the grid's corner.
        t.rotate(i * 45.0);
        teeth.addPath(t.map(tooth));
    }
    QPainterPath ring;
    ring.addEllipse(c, 7.5, 7.5);
    QPainterPath hole;
    hole.addEllipse(c, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The hole is cut last, after ring and teeth are one shape, so nothing can cover it again.
    p.drawPath(ring.united(teeth).subtracted(hole));
}

void tag(QPainter& p) {
    QPainterPath shape;
    shape.moveTo(7, 9.5);
    shape.lineTo(17, 9.5);
    shape.lineTo(25.5, 16);
    shape.lineTo(17, 22.5);
    shape.lineTo(7, 22.5);
    shape.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(18.5, 16), 2, 2);
    // The pen strokes the hole's edge too and narrows it by half its width: of the radius 2 about
    // 1.25 stays open.
    p.setPen(inkPen(1.5));
    p.setBrush(kInk);
    p.drawPath(shape.subtracted(hole));
    // three tier strokes on the tag
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 13), QPointF(13, 13));
    p.drawLine(QPointF(9.5, 16), QPointF(14.5, 16));
    p.drawLine(QPointF(9.5, 19), QPointF(12, 19));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void people(QPainter& p) {
    p.setPen(Qt::NoPen);
    // The rear figure is two-thirds opaque and painted first, so the front one overlaps it and the
    // base colour shines through.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(21, 11.5), 3.4, 3.4);
    // Qt counts these angles in sixteenths of a degree; 180 * 16 gives the upper half of the
    // ellipse, the shoulders.
    p.drawChord(QRectF(14.5, 16, 13, 12), 0, 180 * 16);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(13, 12), 4, 4);
    p.drawChord(QRectF(5, 17, 16, 14), 0, 180 * 16);
}

void gauge(QPainter& p) {
    const QPointF c(16, 18);
    p.setPen(inkPen(2.2));
    p.setBrush(Qt::NoBrush);
    // Runs counterclockwise from -30 to 210 degrees, which leaves the lower 120 degrees open.
    p.drawArc(QRectF(c.x() - 10, c.y() - 10, 20, 20), -30 * 16, 240 * 16);
    // scale marks
    p.setPen(inkPen(1.4));
    for (int i = 0; i <= 4; ++i) {
        // The marks go from 210 down to -30 degrees in steps of 60, matching the ends of the arc.
        // The sine is negated below because y grows downwards.
        const qreal a = qDegreesToRadians(210.0 - i * 60.0);
        p.drawLine(c + QPointF(qCos(a) * 7, -qSin(a) * 7), c + QPointF(qCos(a) * 5, -qSin(a) * 5));
    }
    // needle
    const qreal a = qDegreesToRadians(55.0);
    p.setPen(inkPen(2.2));
    p.drawLine(c, c + QPointF(qCos(a) * 7.5, -qSin(a) * 7.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c, 2.2, 2.2);
    p.drawRoundedRect(QRectF(12, 24, 8, 3), 1, 1);
}

void banknote(QPainter& p) {
    QPainterPath note;
    note.addRoundedRect(QRectF(5, 10, 22, 13), 2, 2);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(7, 12, 18, 9), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(note.subtracted(inner));
    QFont f(QStringLiteral("DejaVu Sans"));
    // Measured in grid units, since the painter is scaled: 7 becomes 14 pixels in a 64-pixel icon.
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(7, 12, 18, 9), Qt::AlignCenter, QStringLiteral("Rp"));
}

void checkedList(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        // Rows at y = 10, 16.5 and 23.
        const qreal y = 10 + i * 6.5;
        p.setPen(inkPen(1.8));
        p.drawPolyline(QPolygonF({QPointF(6.5, y), QPointF(8.5, y + 2), QPointF(12, y - 2)}));
        p.setPen(inkPen(2.4));
        p.drawLine(QPointF(15, y), QPointF(26, y));
    }
}

void bill(QPainter& p) {
    QPainterPath page;
    page.moveTo(9, 5.5);
    page.lineTo(19.5, 5.5);
    page.lineTo(24, 10);
    page.lineTo(24, 26.5);
    page.lineTo(9, 26.5);
    page.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(page);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setBrush(Qt::black);
    QPainterPath fold;
    fold.moveTo(19.5, 5.5);
    fold.lineTo(19.5, 10);
    fold.lineTo(24, 10);
    fold.closeSubpath();
    // Partial alpha thins the ink instead of clearing it: 110 of 255 takes away about 43 percent,
    // so the folded corner looks shaded.
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(fold);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 13), QPointF(17, 13));
    p.drawLine(QPointF(12, 16.5), QPointF(21, 16.5));
    p.drawLine(QPointF(12, 20), QPointF(21, 20));
    p.drawLine(QPointF(16, 23.5), QPointF(21, 23.5));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A drop of water, the program's own sign.
void drop(QPainter& p) {
    QPainterPath shape;
    shape.moveTo(16, 4.5);
    shape.cubicTo(16, 4.5, 7, 15, 7, 20);
    shape.cubicTo(7, 25, 11, 28, 16, 28);
    shape.cubicTo(21, 28, 25, 25, 25, 20);
    shape.cubicTo(25, 15, 16, 4.5, 16, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(shape);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.setPen(QPen(QColor(0, 0, 0, 120), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A highlight inside the lower left edge, from the leftmost point 70 degrees counterclockwise,
    // towards the bottom.
    p.drawArc(QRectF(10.5, 15, 8, 9), 180 * 16, 70 * 16);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A short word in the ink, for the shop's windows that no drawn symbol stands for.
Symbol letters(const char* text) {
    // The word is captured as a QString of its own, so the symbol does not depend on the pointer
    // passed in.
    return [word = QString::fromLatin1(text)](QPainter& p) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(word.size() > 1 ? 12 : 17);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, word);
    };
}

// Built once on first use and never changed afterwards, which keeps the pointers returned by
// find() valid.
const QList<Picture>& pictures() {
    static const QList<Picture> list = {
        {18, {QStringLiteral("accessories-calculator")}, QColor(0, 137, 123), calculator},
        {19, {QStringLiteral("dialog-password"), QStringLiteral("preferences-desktop-user-password")},
         QColor(214, 150, 20), key},
        {25, {QStringLiteral("preferences-system"), QStringLiteral("configure")}, QColor(96, 112, 128), gear},
        {33, {QStringLiteral("view-list-details"), QStringLiteral("view-categories")}, QColor(123, 76, 170), tag},
        {34, {QStringLiteral("system-users"), QStringLiteral("user-group-properties")}, QColor(38, 110, 200), people},
        {35, {QStringLiteral("document-edit"), QStringLiteral("accessories-text-editor")}, QColor(0, 150, 200), gauge},
        {37, {QStringLiteral("wallet-open"), QStringLiteral("money")}, QColor(46, 140, 60), banknote},
        {38, {QStringLiteral("view-list-text")}, QColor(90, 120, 40), checkedList},
        {39, {QStringLiteral("document-print")}, QColor(214, 84, 40), bill},
        // The shop's tab "TOKO".
        {40, {QStringLiteral("package-x-generic")}, QColor(176, 112, 48), letters("BRG")},
        {41, {}, QColor(60, 90, 170), people},
        {42, {}, QColor(0, 128, 128), people},
        {43, {}, QColor(200, 60, 80), letters("DR")},
        {44, {}, QColor(150, 90, 200), tag},
        {45, {}, QColor(46, 140, 60), letters("JUAL")},
        {46, {}, QColor(0, 110, 160), letters("BELI")},
        {47, {}, QColor(200, 90, 30), bill},
        {48, {}, QColor(150, 60, 150), bill},
        {49, {}, QColor(30, 120, 90), banknote},
        {50, {}, QColor(214, 84, 40), banknote},
        {51, {}, QColor(130, 100, 30), checkedList},
        {52, {}, QColor(214, 150, 20), letters("P")},
        {53, {}, QColor(200, 60, 120), letters("H")},
        {54, {}, QColor(0, 137, 123), letters("KTG")},
        {55, {}, QColor(96, 112, 128), checkedList},
        {56, {}, QColor(60, 60, 90), gear},
        {57, {}, QColor(214, 150, 20), gear},
    };
    return list;
}

// Paints one icon at the given pixel size. The grid is scaled to fit, so 64 doubles all
// coordinates and 16 halves them, and each size is drawn sharply. As it uses QPixmap, a
// QGuiApplication must exist.
QPixmap draw(const Picture& picture, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 32.0, size / 32.0);

    // the base: a rounded square, lighter at the top, with a darker rim
    const QRectF base(1.5, 1.5, 29, 29);
    QLinearGradient gradient(base.topLeft(), base.bottomLeft());
    gradient.setColorAt(0, picture.colour.lighter(135));
    gradient.setColorAt(1, picture.colour);
    p.setPen(QPen(picture.colour.darker(130), 1));
    p.setBrush(gradient);
    p.drawRoundedRect(base, 6, 6);

    // the symbol is drawn on its own layer so that cut-outs show the base through
    QPixmap layer(size, size);
    layer.fill(Qt::transparent);
    {
        QPainter s(&layer);
        s.setRenderHint(QPainter::Antialiasing);
        s.setRenderHint(QPainter::TextAntialiasing);
        s.scale(size / 32.0, size / 32.0);
        picture.symbol(s);
    }
    // The layer is already in device pixels; with the scale still set, a 64-pixel layer would be
    // drawn 128 pixels wide.
    p.resetTransform();
    p.drawPixmap(0, 0, layer);
    return pixmap;
}

const Picture* find(int number) {
    for (const Picture& p : pictures())
        if (p.number == number)
            return &p;
    return nullptr;
}

}  // namespace

// Gives an empty icon for a number outside the table, such as 36. The theme is not consulted here.
QIcon drawnRibbonIcon(int number) {
    const Picture* picture = find(number);
    if (!picture)
        return QIcon();
    QIcon icon;
    icon.addPixmap(draw(*picture, 32));
    icon.addPixmap(draw(*picture, 64));
    return icon;
}

QIcon programIcon() {
    // Passed straight to draw() without entering the table, so its number 0 is never looked up.
    const Picture picture{0, {}, QColor(0, 110, 190), drop};
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(draw(picture, size));
    return icon;
}

// Holds one icon for each row of the table, keyed by its number.
QHash<int, QIcon> ribbonImageList() {
    QHash<int, QIcon> images;
    for (const Picture& picture : pictures()) {
        QIcon icon;
        for (const QString& name : picture.themeNames) {
            if (QIcon::hasThemeIcon(name)) {
                icon = QIcon::fromTheme(name);
                break;
            }
        }
        // An icon is still null here when no name matched or the theme delivered nothing; both
        // cases end in the drawn picture.
        images.insert(picture.number, icon.isNull() ? drawnRibbonIcon(picture.number) : icon);
    }
    return images;
}

}  // namespace tk
