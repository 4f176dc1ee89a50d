#pragma once
// For window tests: the printouts that windows send to the system printer kept on recordings, and a
// printout once on the recording back end and once into a real PDF file, whose text must read as the
// recording. Links the print layer's windows (the PDF printer).
#include "print/forms/printtarget.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tk::test {

// While it lives, every printer a window opens records instead: `last` is the latest printout.
struct RecordedPrintouts {
    explicit RecordedPrintouts(int linesPerPage = 200) {
        PrintTarget::setFactory([this, linesPerPage](PrintTarget::Kind, const QString&, const QString&) {
            all.push_back(std::make_unique<RecordingSurface>(linesPerPage));
            last = all.back().get();
            return std::make_unique<KeptSurface>(last);
        });
    }
    ~RecordedPrintouts() { PrintTarget::setFactory({}); }
    RecordedPrintouts(const RecordedPrintouts&) = delete;
    RecordedPrintouts& operator=(const RecordedPrintouts&) = delete;

    std::vector<std::unique_ptr<RecordingSurface>> all;
    RecordingSurface* last = nullptr;
};

// Prints with `print` on a recording and into a PDF named after `title`; the PDF's one page holds the
// recorded lines. The real PDF printer must be in force (PrintTarget::setFactory({})).
inline void expectPdfReadsAsRecorded(const QString& title, const std::function<bool(ColumnPrinter&)>& print) {
    RecordedPrinter recorded;
    print(*recorded.printer);
    QTemporaryDir dir;
    const QString path = dir.filePath(title + QStringLiteral(".pdf"));
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, title, path);
    ASSERT_TRUE(print(*pdf));
    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(simplifiedLines(pdfLines(pages[0])), simplifiedLines(recorded.lines(0)));
}

}  // namespace tk::test
