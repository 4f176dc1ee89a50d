#pragma once
// Printouts on the system printer or into a PDF file, drawn with QPainter on a QPrinter.
#include "print/columnprinter.h"

#include <QPageLayout>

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

    // A job for a queue of the print system: the finished PDF `file` (removed once handed on),
    // printed on `media` (the page size's key, "A4" …).
    struct Job {
        QString printer;
        QString file;
        QString title;
        QString media;
    };
    // Hands a job to the print system; the reason it gave for refusing it (a queue that does not
    // accept jobs, a printer gone), or an empty text when it took the job. Tests replace it with one
    // that refuses; an empty function restores CUPS.
    using Spooler = std::function<QString(const Job& job)>;
    static void setSpooler(Spooler spooler);

    // The print system's reason for refusing the job whose printout was kept in the PDF `path`
    // instead; empty when no job of that file was refused.
    static QString refusalOf(const QString& path);

    // Why the printout that was to be kept in the PDF `path` could not be saved there (the disk is
    // full …): the file or its folder could not be made, or the file did not hold a whole PDF
    // afterwards and was removed; the printer's endDoc() gave false. Empty when no printout of that
    // file failed so.
    static QString saveFailureOf(const QString& path);
};

// A surface over QPrinter (system printer or PDF) that draws with QPainter. A printout counts as done
// only when its file holds a whole PDF; one that does not is removed (saveFailureOf gives why).
std::unique_ptr<PrintSurface> makePrinterSurface(PrintTarget::Kind kind, const QString& title, const QString& path);

// The surface of a printout for the system printer `printer`, on its page layout and resolution: the
// pages are drawn into an owner-only PDF in the temporary folder and handed to the print system when
// the document ends. A job it takes leaves no file behind; a job it refuses is kept as a PDF in the
// user's documents folder (fallbackPdfPath), which destination() names, and refusalOf() gives the
// reason. A temporary folder whose disk takes no more of the pages fails the document and hands the
// print system nothing; failure() tells that folder full, with the system's reason.
std::unique_ptr<PrintSurface> makeQueueSurface(const QString& printer, const QPageLayout& layout, int resolution,
                                               const QString& title);

}  // namespace tk
