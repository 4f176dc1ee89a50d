#pragma once
// The column printer: the printer model that every printout of the program is written in.
//
// Text is placed at character columns (column 1 is the left edge; a column is as wide as the
// average character of the font in force). An item placed at a column left of the current print
// position goes to that column of the next line; an empty item leaves the position where it was.
// Numbers print with a blank before them when not negative and a blank after them. Font changes
// apply to the items that follow. A new page is deferred until the next item prints; a line that
// no longer fits the page continues on a new page by itself.
//
//     auto printer = PrintTarget::open(PrintTarget::SystemPrinter, "Tagihan");  // print/forms/printtarget.h
//     printer->setFont("Arial", 10);
//     printer->print(1, "Bulan");  printer->print(14, ":");  printer->print(16, "MEI 2024");
//     printer->printNumber(16, 15000.0);
//     printer->endDoc();
//
// A statement whose value cannot be read (an absent optional) prints nothing, its move included.
// Empty lines at the foot of a page that no longer fit are dropped; a new page is begun only when the
// current one holds something, so repeated new pages give no blank pages.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

namespace tk {

// How a sheet of A4 paper that a printout asks for lies: upright, or on its side for the wide lists.
enum class PaperOrientation { Portrait, Landscape };

// The surface the printer draws on: a paper printer, a PDF file, or a recording for tests.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    // Begins the document; false when the device cannot be used (then nothing is printed).
    virtual bool begin() = 0;
    // Width of `text` in columns of `font` (the font's average character width).
    virtual double columns(const QString& text, const QFont& font) = 0;
    // Width of one column of `font` in the surface's own unit (the same unit for every font), so
    // that a line whose font changes keeps its print position.
    virtual double columnWidth(const QFont& font) { return 1.0; }
    // Height of one line of `font` as a share of the page height (0 < share <= 1).
    virtual double lineShare(const QFont& font) = 0;
    // Draws `text` at `column` (1-based, fractional) of the line that starts `lineTop` (share of
    // the page height from the top) on the current page.
    virtual void draw(double column, double lineTop, const QString& text, const QFont& font, const QColor& colour) = 0;
    // Draws `image` on the current page stretched over `twips`, a rectangle in twips from the
    // printable area's top-left corner (a label at its physical size); false when the surface
    // cannot draw pictures.
    virtual bool drawPicture(const QRectF& twips, const QImage& image) { return false; }
    // The printable area of a page in twips; an empty size when the surface has no paper size.
    virtual QSizeF printableTwips() const { return QSizeF(); }
    // The width of a printed line in the unit of columnWidth(); 0 when the surface has no paper width.
    virtual double lineWidth() const { return 0.0; }
    // Asks for A4 paper, in the orientation given, before the document begins; a surface that
    // cannot take it keeps its own. Without this the printer's own paper stays (a receipt roll).
    virtual void requestA4Paper(PaperOrientation orientation) {}
    virtual void newPage() = 0;
    // Ends the document and sends it on; false when that failed.
    virtual bool end() = 0;
    // Where the output went, for the operator (a PDF path), or empty.
    virtual QString destination() const { return QString(); }
    // Why the document could not be begun or sent on, in the operator's words (the temporary folder
    // its pages are drawn in is full …), once begin() or end() gave false; empty when the surface
    // names no cause.
    virtual QString failure() const { return QString(); }
};

class ColumnPrinter {
public:
    explicit ColumnPrinter(std::unique_ptr<PrintSurface> surface);
    ~ColumnPrinter();
    ColumnPrinter(const ColumnPrinter&) = delete;
    ColumnPrinter& operator=(const ColumnPrinter&) = delete;

    // Font in force for the items that follow (Arial 10, black, not bold, until set).
    void setFont(const QString& family, double pointSize);
    void setFontName(const QString& family);
    void setFontSize(double pointSize);
    void setBold(bool on);
    void setItalic(bool on);
    void setColour(const QColor& colour);

    // Text at a column of the current line (see the rules above). Leaves the line open.
    void print(int column, const QString& text);
    void print(int column, const char* text) { print(column, QString::fromUtf8(text)); }  // UTF-8 text
    // Prints nothing and does not move when the value is absent.
    void print(int column, const std::optional<QString>& text);
    // Text at a column as print() places it, moved left as far as it takes to end on the paper when
    // it would run beyond it (never onto the text before it on the line): a figure whose last
    // digits the paper would cut.
    void printOnPaper(int column, const QString& text);
    // Text at the print position, without a column: it continues the line where the last item ended.
    void printHere(const QString& text);
    // The value's general number text with a blank before it when not negative and one after it.
    void printNumber(int column, double value);
    void printNumber(int column, const std::optional<double>& value);
    // A picture on the current page at a rectangle in twips from the printable area's top-left
    // corner, apart from the lines of text. False when it could not be drawn.
    bool placePicture(const QRectF& twips, const QImage& image);
    QSizeF printableTwips() const { return surface_ ? surface_->printableTwips() : QSizeF(); }
    // A4 paper for this document, asked before anything is printed; refused, the printer's own stays.
    void requestA4Paper(PaperOrientation orientation = PaperOrientation::Portrait) {
        if (surface_ && !started_)
            surface_->requestA4Paper(orientation);
    }
    // Moves the print position to a column as placing a text there would, printing nothing: to that
    // column of the current line, or of the next line when the position is already beyond it.
    void moveTo(int column);
    // Ends the current line: the next item starts on a new line (an empty line when nothing stood on it).
    // After newPage() it begins the new page, whose first line is then the empty one.
    void endLine();
    // The next item starts on a new page (nothing happens while the current page is still empty).
    void newPage();
    // Ends the document. False when nothing could be printed (nothing was placed, or the device could
    // not be used) or sending it failed. Statements after endDoc() print nothing.
    bool endDoc();
    // Whether anything was placed, so that the document was begun (or its device found unusable).
    bool started() const { return started_; }

    bool usable() const { return usable_; }
    QString destination() const;
    // The surface's cause of a document that could not be printed (PrintSurface::failure), or empty.
    QString failure() const;
    PrintSurface* surface() const { return surface_.get(); }

    // The general number text: no thousands separator, "." as decimal point, no trailing zeros.
    static QString numberText(double value);
    // A printed number item: " 15000 " (a negative value has no blank before it: "-5 ").
    static QString printedNumber(double value);

private:
    void place(int column, const QString& text, bool keepOnPaper = false);
    void drawAt(double column, const QString& text);
    bool startDocIfNeeded();
    void nextLine();
    void applyPendingPage();

    std::unique_ptr<PrintSurface> surface_;
    QFont font_;
    QColor colour_ = Qt::black;
    bool started_ = false;
    bool ended_ = false;
    bool usable_ = true;
    bool pendingPage_ = false;
    bool lineHasText_ = false;
    bool pageHasContent_ = false;
    double position_ = 0.0;   // where the next item would start on the current line, in the surface's unit
    double lineTop_ = 0.0;    // share of the page height
    double lineHeight_ = 0.0; // height of the tallest font on the current line
};

// Text at a column as the old printer's tab placed it: an empty text still moves the print position
// to its column (moveTo()), where print() leaves the position as it is.
void tabPrint(ColumnPrinter& printer, int column, const QString& text);

// The recording back end: keeps every page as lines of text, items padded to their columns with
// blanks (one column per character), for tests to read.
class RecordingSurface : public PrintSurface {
public:
    struct Item {
        int page = 0;     // 0-based
        int line = 0;     // 0-based on its page
        int column = 1;
        QString text;
        QFont font;
        QColor colour;
    };
    struct Picture {
        int page = 0;  // 0-based
        QRectF twips;
        QImage image;
    };

    explicit RecordingSurface(int linesPerPage = 66);
    bool begin() override;
    double columns(const QString& text, const QFont& font) override;
    double lineShare(const QFont& font) override;
    void draw(double column, double lineTop, const QString& text, const QFont& font, const QColor& colour) override;
    bool drawPicture(const QRectF& twips, const QImage& image) override;
    QSizeF printableTwips() const override { return printable_; }
    void setPrintableTwips(const QSizeF& area) { printable_ = area; }
    void requestA4Paper(PaperOrientation orientation) override {
        a4_ = true;
        orientation_ = orientation;
    }
    bool a4Requested() const { return a4_; }
    // The orientation of the A4 paper asked for (upright when none was asked for).
    PaperOrientation a4Orientation() const { return orientation_; }
    void newPage() override;
    bool end() override;

    void setUsable(bool on) { usable_ = on; }
    bool begun() const { return begun_; }
    bool ended() const { return ended_; }
    int pageCount() const { return pages_; }
    const QVector<Item>& items() const { return items_; }
    const QVector<Picture>& pictures() const { return pictures_; }
    // The lines of one page, each with its items at their columns and trailing blanks removed.
    QStringList lines(int page) const;
    // Every page's lines, pages joined one after another.
    QStringList allLines() const;

private:
    int linesPerPage_;
    bool usable_ = true;
    bool begun_ = false;
    bool ended_ = false;
    int pages_ = 0;
    QVector<Item> items_;
    QVector<Picture> pictures_;
    QSizeF printable_;
    bool a4_ = false;
    PaperOrientation orientation_ = PaperOrientation::Portrait;
};

}  // namespace tk
