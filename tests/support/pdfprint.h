#pragma once
// For window tests: a printout once on the recording back end and once into a real PDF file, whose
// text must read as the recording. Links the print layer's windows (the PDF printer).
#include "print/forms/printtarget.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tk::test {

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
