#include "print/columnprinter.h"

#include "core/numbers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {
constexpr double kEpsilon = 1e-9;
}

// ---------------------------------------------------------------------------------------------
// ColumnPrinter

ColumnPrinter::ColumnPrinter(std::unique_ptr<PrintSurface> surface)
    : surface_(std::move(surface)), font_(QStringLiteral("Arial"), 10) {
    usable_ = surface_ != nullptr;
}

ColumnPrinter::~ColumnPrinter() = default;

void ColumnPrinter::setFont(const QString& family, double pointSize) {
    font_.setFamily(family);
    font_.setPointSizeF(pointSize);
}

void ColumnPrinter::setFontName(const QString& family) { font_.setFamily(family); }
void ColumnPrinter::setFontSize(double pointSize) { font_.setPointSizeF(pointSize); }
void ColumnPrinter::setBold(bool on) { font_.setBold(on); }
void ColumnPrinter::setColour(const QColor& colour) { colour_ = colour; }

QString ColumnPrinter::numberText(double value) { return plainNumber(value); }

QString ColumnPrinter::printedNumber(double value) {
    const QString text = numberText(value);
    return (text.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral(" ")) + text + QLatin1Char(' ');
}

void ColumnPrinter::print(int column, const QString& text) { place(column, text); }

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
    lineTop_ += lineHeight_ > 0.0 ? lineHeight_ : surface_->lineShare(font_);
    lineHeight_ = 0.0;
    position_ = 0.0;
    lineHasText_ = false;
    pageHasContent_ = true;
}

void ColumnPrinter::place(int column, const QString& text) {
    if (text.isEmpty() || !startDocIfNeeded())
        return;
    applyPendingPage();
    const double width = surface_->columnWidth(font_);
    const double x = std::max(0, column - 1) * width;
    if (x < position_ - kEpsilon)
        nextLine();
    const double share = surface_->lineShare(font_);
    if (!lineHasText_ && lineTop_ > kEpsilon && lineTop_ + share > 1.0 + kEpsilon) {
        // The line no longer fits: it continues on a new page by itself.
        surface_->newPage();
        lineTop_ = 0.0;
        lineHeight_ = 0.0;
    }
    surface_->draw(std::max(1, column), lineTop_, text, font_, colour_);
    position_ = x + surface_->columns(text, font_) * width;
    lineHeight_ = std::max(lineHeight_, share);
    lineHasText_ = true;
    pageHasContent_ = true;
}

void ColumnPrinter::endLine() {
    if (!startDocIfNeeded())
        return;
    applyPendingPage();
    nextLine();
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
    pendingPage_ = false;
    if (!started_ || !usable_)
        return false;
    return surface_->end();
}

QString ColumnPrinter::destination() const { return surface_ ? surface_->destination() : QString(); }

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
    item.line = static_cast<int>(std::lround(lineTop * linesPerPage_));
    item.column = static_cast<int>(std::lround(column));
    item.text = text;
    item.font = font;
    item.colour = colour;
    items_.push_back(item);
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
        while (out.size() <= item.line)
            out << QString();
        QString& line = out[item.line];
        const int start = std::max(0, item.column - 1);
        if (line.size() < start)
            line += QString(start - line.size(), QLatin1Char(' '));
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
    for (int page = 0; page < pages_; ++page)
        out << lines(page);
    return out;
}

// ---------------------------------------------------------------------------------------------
// The surface over QPrinter

namespace {

class PrinterSurface : public PrintSurface {
public:
    // With an empty `destination`, a PDF printer writes to a new file in the documents folder,
    // named when the document begins (an empty document leaves no file behind).
    PrinterSurface(std::unique_ptr<QPrinter> printer, QString destination, QString title)
        : printer_(std::move(printer)), destination_(std::move(destination)), title_(std::move(title)) {}

    bool begin() override {
        if (printer_->outputFormat() == QPrinter::PdfFormat) {
            if (destination_.isEmpty())
                destination_ = PrintTarget::fallbackPdfPath(title_);
            printer_->setOutputFileName(destination_);
            const QFileInfo info(printer_->outputFileName());
            if (info.fileName().isEmpty() || !QDir().mkpath(info.absolutePath()))
                return false;
        }
        if (!printer_->isValid() || !painter_.begin(printer_.get()))
            return false;
        const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
        pageHeight_ = page.height() > 0 ? page.height() : 1.0;
        return true;
    }

    double columns(const QString& text, const QFont& font) override {
        const QFontMetricsF fm(font, printer_.get());
        return fm.horizontalAdvance(text) / average(fm);
    }

    double columnWidth(const QFont& font) override { return average(QFontMetricsF(font, printer_.get())); }

    double lineShare(const QFont& font) override {
        const QFontMetricsF fm(font, printer_.get());
        return std::clamp(fm.lineSpacing() / pageHeight_, 1e-6, 1.0);
    }

    void draw(double column, double lineTop, const QString& text, const QFont& font, const QColor& colour) override {
        painter_.setFont(font);
        painter_.setPen(colour);
        const QFontMetricsF fm(font, printer_.get());
        painter_.drawText(QPointF((column - 1.0) * average(fm), lineTop * pageHeight_ + fm.ascent()), text);
    }

    void newPage() override { printer_->newPage(); }

    bool end() override { return painter_.isActive() && painter_.end(); }

    QString destination() const override { return destination_; }

private:
    static double average(const QFontMetricsF& fm) {
        const double w = fm.averageCharWidth();
        return w > 0 ? w : 1.0;
    }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString destination_;
    QString title_;
    double pageHeight_ = 1.0;
};

PrintTarget::Factory& factory() {
    static PrintTarget::Factory f;
    return f;
}

// A document title as a file name: letters, digits, blanks, "-" and "_" kept, anything else "_".
QString fileNamePart(const QString& title) {
    QString name;
    for (const QChar c : title.trimmed())
        name += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_'))
                    ? c
                    : QLatin1Char('_');
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Cetak") : name.left(80);
}

}  // namespace

std::unique_ptr<PrintSurface> makePrinterSurface(PrintTarget::Kind kind, const QString& title, const QString& path) {
    QString destination;
    std::unique_ptr<QPrinter> printer;
    if (kind == PrintTarget::SystemPrinter) {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
            info = QPrinterInfo::availablePrinters().first();
        if (!info.isNull()) {
            printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::NativeFormat);
        }
    }
    if (!printer) {
        if (kind == PrintTarget::PdfFile)
            destination = path;
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
    }
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("TIRTAKAS"));
    return std::make_unique<PrinterSurface>(std::move(printer), destination, title);
}

std::unique_ptr<ColumnPrinter> PrintTarget::open(Kind kind, const QString& title, const QString& path) {
    auto surface = factory() ? factory()(kind, title, path) : makePrinterSurface(kind, title, path);
    return std::make_unique<ColumnPrinter>(std::move(surface));
}

void PrintTarget::setFactory(Factory f) { factory() = std::move(f); }

QString PrintTarget::fallbackPdfPath(const QString& title) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    const QString stem = fileNamePart(title) + QLatin1Char(' ') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    for (int n = 1;; ++n) {
        const QString name = n == 1 ? stem : QStringLiteral("%1 (%2)").arg(stem).arg(n);
        const QString candidate = QDir(folder).filePath(name + QStringLiteral(".pdf"));
        // Reserve the name, so that a second printout at the same moment takes the next one.
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return candidate;
        if (!file.exists() || n >= 1000)
            return candidate;
    }
}

}  // namespace tk
