#pragma once
// The text of a real PDF, read back with pdftotext (poppler-utils) for tests of printed output.
#include <QString>
#include <QList>
#include <QStringList>

namespace tk::test {

// The pages of the PDF as pdftotext -layout gives them (one text per page); a test failure is
// recorded when the tool is missing or fails.
QStringList pdfPages(const QString& path);
// The words of the PDF with their left and right edges in points, in reading order (pdftotext -bbox).
struct PdfWord {
    QString text;
    double left = 0;
    double right = 0;
    double top = 0;
};
QList<PdfWord> pdfWords(const QString& path);
// The non-blank lines of one page, each without outer blanks.
QStringList pdfLines(const QString& page);
// The non-blank lines with their runs of blanks made one, for comparing printed lines with a PDF's.
QStringList simplifiedLines(const QStringList& lines);

}  // namespace tk::test
