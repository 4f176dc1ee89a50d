/*
 * Turns statements of the form "this text at that column" into drawing calls on a surface, keeping
 * the print position, the line's top and its height between calls. Printing calls first begin the
 * document if needed, then carry out a deferred page change, then start a new line if the column
 * lies behind the position, and finally draw. The recording surface takes the same calls and
 * rebuilds the pages as plain text lines.
 */
#include "print/columnprinter.h"

#include "core/numbers.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {
// Positions and line tops are sums of fractions, so comparisons allow this much rounding before
// they start a new line or page.
constexpr double kEpsilon = 1e-9;
}

// ---------------------------------------------------------------------------------------------
// ColumnPrinter

ColumnPrinter::ColumnPrinter(std::unique_ptr<PrintSurface> surface)
    : surface_(std::move(surface)), font_(QStringLiteral("Arial"), 10) {
    // Without a surface, startDocIfNeeded() refuses before the pointer is used, and started_ stays
    // false.
    usable_ = surface_ != nullptr;
}

// Destruction does not call endDoc(), so the caller must do that to have the document sent on.
ColumnPrinter::~ColumnPrinter() = default;

// Bold, italic and colour stay as they were; only the family and the size change.
void ColumnPrinter::setFont(const QString& family, double pointSize) {
    font_.setFamily(family);
    font_.setPointSizeF(pointSize);
}

void ColumnPrinter::setFontName(const QString& family) { font_.setFamily(family); }
void ColumnPrinter::setFontSize(double pointSize) { font_.setPointSizeF(pointSize); }
void ColumnPrinter::setBold(bool on) { font_.setBold(on); }
void ColumnPrinter::setItalic(bool on) { font_.setItalic(on); }
void ColumnPrinter::setColour(const QColor& colour) { colour_ = colour; }

QString ColumnPrinter::numberText(double value) { return plainNumber(value); }

// Both blanks count towards the item's width. On a surface with one column per character, 15000 at
// column 16 fills columns 16 to 22, so an item at column 23 stays on the line and one at column 22
// goes to the next.
QString ColumnPrinter::printedNumber(double value) {
    const QString text = numberText(value);
    return (text.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ")) + text + QLatin1Char(' ');
}

void ColumnPrinter::print(int column, const QString& text) { place(column, text); }

void ColumnPrinter::printOnPaper(int column, const QString& text) { place(column, text, true); }

void ColumnPrinter::print(int column, const std::optional<QString>& text) {
    if (text)
        place(column, *text);
}

void ColumnPrinter::printNumber(int column, double value) { place(column, printedNumber(value)); }

void ColumnPrinter::printNumber(int column, const std::optional<double>& value) {
    if (value)
        place(column, printedNumber(*value));
}

bool ColumnPrinter::startDocIfNeeded() {
    if (ended_ || !usable_)
        return false;
    if (!started_) {
        // Set before begin() is tried, so a device that fails is not tried again and started()
        // still reports the attempt.
        started_ = true;
        if (!surface_->begin()) {
            usable_ = false;
            return false;
        }
    }
    return true;
}

void ColumnPrinter::applyPendingPage() {
    if (!pendingPage_)
        return;
    pendingPage_ = false;
    surface_->newPage();
    lineTop_ = 0.0;
    lineHeight_ = 0.0;
    position_ = 0.0;
    lineHasText_ = false;
    pageHasContent_ = false;
}

void ColumnPrinter::nextLine() {
    // A line with nothing drawn on it has no height yet and advances by the font now in force.
    lineTop_ += lineHeight_ > 0.0 ? lineHeight_ : surface_->lineShare(font_);
    lineHeight_ = 0.0;
    position_ = 0.0;
    lineHasText_ = false;
    // Blank lines count as content too, so newPage() after them does take effect.
    pageHasContent_ = true;
}

void ColumnPrinter::place(int column, const QString& text, bool keepOnPaper) {
    if (text.isEmpty() || !startDocIfNeeded())
        return;
    applyPendingPage();
    const double width = surface_->columnWidth(font_);
    // Columns of 0 or less count as column 1.
    const double x = std::max(0, column - 1) * width;
    if (x < position_ - kEpsilon)
        nextLine();
    const double line = keepOnPaper ? surface_->lineWidth() : 0.0;
    const double beyond = x + surface_->columns(text, font_) * width - line;
    if (line > 0.0 && beyond > kEpsilon) {
        drawAt(std::max(x - beyond, position_) / width + 1.0, text);
        return;
    }
    drawAt(std::max(1, column), text);
}

void ColumnPrinter::printHere(const QString& text) {
    if (text.isEmpty() || !startDocIfNeeded())
        return;
    applyPendingPage();
    // The position is kept in the surface's unit, so it is converted to a column of the current
    // font, which may differ from the font of the item before.
    drawAt(std::max(1.0, position_ / surface_->columnWidth(font_) + 1.0), text);
}

// Draws at `column` of the current line (the position already moved there) and leaves the position
// behind the text.
void ColumnPrinter::drawAt(double column, const QString& text) {
    const double width = surface_->columnWidth(font_);
    const double x = (column - 1.0) * width;
    const double share = surface_->lineShare(font_);
    // Tested just for the first text of a line, so a taller font later on does not split it. A
    // line at the top of the page is exempt, as a new page would give it no more room. With 66
    // lines a page, the 67th starts at 1.0 and moves over.
    if (!lineHasText_ && lineTop_ > kEpsilon && lineTop_ + share > 1.0 + kEpsilon) {
        // The line no longer fits: it continues on a new page by itself.
        surface_->newPage();
        lineTop_ = 0.0;
        lineHeight_ = 0.0;
    }
    surface_->draw(column, lineTop_, text, font_, colour_);
    position_ = x + surface_->columns(text, font_) * width;
    // With mixed fonts the tallest one decides how far the next line moves down.
    lineHeight_ = std::max(lineHeight_, share);
    lineHasText_ = true;
    pageHasContent_ = true;
}

void ColumnPrinter::moveTo(int column) {
    if (!startDocIfNeeded())
        return;
    applyPendingPage();
    const double x = std::max(0, column - 1) * surface_->columnWidth(font_);
    if (x < position_ - kEpsilon)
        nextLine();
    position_ = x;
}

void ColumnPrinter::endLine() {
    if (!startDocIfNeeded())
        return;
    applyPendingPage();
    nextLine();
}

bool ColumnPrinter::placePicture(const QRectF& twips, const QImage& image) {
    if (!startDocIfNeeded())
        return false;
    applyPendingPage();
    if (!surface_->drawPicture(twips, image))
        return false;
    // Lets newPage() take effect after a page that holds pictures and no text; the print position
    // is untouched.
    pageHasContent_ = true;
    return true;
}

void ColumnPrinter::newPage() {
    if (ended_)
        return;
    if (started_ && pageHasContent_)
        pendingPage_ = true;
}

bool ColumnPrinter::endDoc() {
    if (ended_)
        return false;
    ended_ = true;
    // A page change still waiting is dropped, so the document does not end with a blank page.
    pendingPage_ = false;
    if (!started_ || !usable_)
        return false;
    return surface_->end();
}

QString ColumnPrinter::destination() const { return surface_ ? surface_->destination() : QString(); }

QString ColumnPrinter::failure() const { return surface_ ? surface_->failure() : QString(); }

void tabPrint(ColumnPrinter& p, int column, const QString& text) {
    if (text.isEmpty())
        p.moveTo(column);
    else
        p.print(column, text);
}

// ---------------------------------------------------------------------------------------------
// RecordingSurface

RecordingSurface::RecordingSurface(int linesPerPage) : linesPerPage_(std::max(1, linesPerPage)) {}

bool RecordingSurface::begin() {
    if (!usable_)
        return false;
    begun_ = true;
    pages_ = 1;
    return true;
}

double RecordingSurface::columns(const QString& text, const QFont&) { return text.size(); }

double RecordingSurface::lineShare(const QFont&) { return 1.0 / linesPerPage_; }

void RecordingSurface::draw(double column, double lineTop, const QString& text, const QFont& font, const QColor& colour) {
    Item item;
    item.page = pages_ - 1;
    // The line top is a running sum of 1 / linesPerPage_, which may fall just short of a whole
    // line; truncating could then pick the line above.
    item.line = static_cast<int>(std::lround(lineTop * linesPerPage_));
    item.column = static_cast<int>(std::lround(column));
    item.text = text;
    item.font = font;
    item.colour = colour;
    items_.push_back(item);
}

bool RecordingSurface::drawPicture(const QRectF& twips, const QImage& image) {
    pictures_.push_back({pages_ - 1, twips, image});
    return true;
}

void RecordingSurface::newPage() { ++pages_; }

bool RecordingSurface::end() {
    ended_ = true;
    return true;
}

QStringList RecordingSurface::lines(int page) const {
    QStringList out;
    for (const Item& item : items_) {
        if (item.page != page)
            continue;
        // Lines without items are filled in as empty strings, so an index in the result equals the
        // line number on the page.
        while (out.size() <= item.line)
            out << QString();
        QString& line = out[item.line];
        const int start = std::max(0, item.column - 1);
        if (line.size() < start)
            line += QString(start - line.size(), QLatin1Char(' '));
        // A later item overwrites what it covers and keeps the rest: "XY" at column 3 of "abcdef"
        // gives "abXYef".
        line = line.left(start) + item.text + line.mid(start + item.text.size());
    }
    for (QString& line : out) {
        int end = line.size();
        while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
            --end;
        line.truncate(end);
    }
    return out;
}

QStringList RecordingSurface::allLines() const {
    QStringList out;
    // Before begin() there are no pages, and the result is empty.
    for (int page = 0; page < pages_; ++page)
        out << lines(page);
    return out;
}

}  // namespace tk
