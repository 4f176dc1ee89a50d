#pragma once
// Form layouts are given in twips: 1440 to the inch, 15 to the pixel at 96 dots per inch. Every
// position and size of a form goes through these helpers, so the layouts keep their proportions.
// The scale is fixed at 15 twips per pixel: the layouts were drawn for 96 dpi screens.
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace tk {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, rounded to the nearest pixel (halves away from zero).
int twips(double t);

// A rectangle given by left, top, width and height in twips, in pixels. Each of the four values
// is rounded on its own, as the form designer does.
QRect twipsRect(double left, double top, double width, double height);

// Moves and sizes a widget to a rectangle given in twips (relative to its parent).
void placeTwips(QWidget* widget, double left, double top, double width, double height);

// A font asked for by its family name and size in points ("Tahoma", 9). The name is kept as given;
// fontconfig puts a metric-compatible face in its place when the family is not installed.
QFont fontPt(const QString& family, double points, bool bold = false);

// The forms and printouts were laid out for the narrow Windows sans-serif faces. Fontconfig maps
// those names to DejaVu Sans, which is wider and clips captions that fill their labels; this makes
// Liberation Sans stand in for them, process-wide. Arial is named too: fontconfig gives Liberation
// Sans for it already, and naming it tells the printer that the face stands in for Arial, so that the
// printouts count their columns in Arial's own average character width. Called once at start-up.
void substituteNarrowFaces();

}  // namespace tk
