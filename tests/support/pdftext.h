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
// A page of the PDF with its size in points and the words on it, their boxes whole.
struct PdfPage {
    double width = 0;
    double height = 0;
    struct Word {
        QString text;
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    QList<Word> words;
};
QList<PdfPage> pdfPageBoxes(const QString& path);
// The words of the PDF whose box does not lie wholly on its page ("p2 1.250.000: 590..601"), for
// tests that every column of a printout is on its paper.
QStringList pdfWordsOffThePage(const QString& path);
// The non-blank lines of one page, each without outer blanks.
QStringList pdfLines(const QString& page);
// The non-blank lines with their runs of blanks made one, for comparing printed lines with a PDF's.
QStringList simplifiedLines(const QStringList& lines);

}  // namespace tk::test
