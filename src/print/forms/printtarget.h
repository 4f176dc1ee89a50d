#pragma once
// Printouts on the system printer or into a PDF file, drawn with QPainter on a QPrinter.
#include "print/columnprinter.h"

#include <functional>
#include <memory>

namespace tk {

// Where a printout goes.
class PrintTarget {
public:
    enum Kind {
        SystemPrinter,  // the default printer; with none installed, a PDF in the user's documents folder
        PdfFile,        // a PDF file at `path` (empty: a new file in the user's documents folder)
    };

    // A printer for a document named `title`. Tests replace what this gives (see setFactory).
    static std::unique_ptr<ColumnPrinter> open(Kind kind, const QString& title, const QString& path = QString());

    // Replaces the surfaces that open() creates, for tests; an empty function restores the real ones.
    using Factory = std::function<std::unique_ptr<PrintSurface>(Kind kind, const QString& title, const QString& path)>;
    static void setFactory(Factory factory);

    // The PDF that a system printout goes to when no printer is installed: a new file in the user's
    // documents folder named after the title and the moment ("Tagihan 2026-12-31 021500.pdf", then
    // "... (2).pdf"), reserved so that no other printout takes it. The printer's destination() gives
    // it once the document has begun.
    static QString fallbackPdfPath(const QString& title);
};

// A surface over QPrinter (system printer or PDF) that draws with QPainter.
std::unique_ptr<PrintSurface> makePrinterSurface(PrintTarget::Kind kind, const QString& title, const QString& path);

}  // namespace tk
