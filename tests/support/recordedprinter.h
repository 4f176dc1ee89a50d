#pragma once
// A column printer over the recording back end, for tests that read what a printout printed.
#include "print/columnprinter.h"

#include <memory>
#include <ostream>

// Texts in failure messages as text.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tk::test {

// Hands the printer's statements to a recording that outlives the printer.
class KeptSurface : public PrintSurface {
public:
    explicit KeptSurface(RecordingSurface* kept) : kept_(kept) {}
    bool begin() override { return kept_->begin(); }
    double columns(const QString& text, const QFont& font) override { return kept_->columns(text, font); }
    double columnWidth(const QFont& font) override { return kept_->columnWidth(font); }
    double lineShare(const QFont& font) override { return kept_->lineShare(font); }
    void draw(double column, double lineTop, const QString& text, const QFont& font, const QColor& colour) override {
        kept_->draw(column, lineTop, text, font, colour);
    }
    void newPage() override { kept_->newPage(); }
    bool end() override { return kept_->end(); }

private:
    RecordingSurface* kept_;
};

struct RecordedPrinter {
    explicit RecordedPrinter(int linesPerPage = 66) {
        auto s = std::make_unique<RecordingSurface>(linesPerPage);
        surface = s.get();
        printer = std::make_unique<ColumnPrinter>(std::move(s));
    }
    QStringList lines(int page = 0) const { return surface->lines(page); }
    RecordingSurface* surface;  // owned by the printer
    std::unique_ptr<ColumnPrinter> printer;
};

}  // namespace tk::test
