#pragma once
// A column printer over the recording back end, for tests that read what a printout printed.
#include "print/columnprinter.h"

#include <memory>
#include <ostream>

// Texts in failure messages as text.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace tk::test {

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
