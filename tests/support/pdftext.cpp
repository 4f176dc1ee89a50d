/*
 * Runs pdftotext on a PDF and parses what it writes into pages, words or page boxes. The readers
 * share one helper that records a test failure and yields nothing when the tool cannot deliver,
 * and they return an empty list then. The line helpers at the end work on text already extracted
 * and start no process.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <optional>

namespace tk::test {

namespace {

// The output of pdftotext with the option given, or nothing (and a test failure) when it fails.
std::optional<QString> pdftotext(const QString& option, const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing (poppler-utils, installed by scripts/setup)";
        return std::nullopt;
    }
    QProcess process;
    // The dash sends the text to standard output, where it is read below, instead of into a file.
    process.start(tool, {option, path, QStringLiteral("-")});
    // A program that cannot start or runs past 30 seconds fails the first check; the exit code
    // counts only after a normal exit.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << path.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QStringList pdfPages(const QString& path) {
    const auto text = pdftotext(QStringLiteral("-layout"), path);
    if (!text)
        return {};
    // Every page ends with a form feed.
    QStringList pages = text->split(QLatin1Char('\f'));
    // Two pages split into three pieces, the last one empty. Only that piece goes, so a blank page
    // keeps its place and the list's size stays the page count.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QList<PdfWord> pdfWords(const QString& path) {
    const auto text = pdftotext(QStringLiteral("-bbox"), path);
    if (!text)
        return {};
    QList<PdfWord> words;
    const QRegularExpression word(QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re"));
    auto it = word.globalMatch(*text);
    while (it.hasNext()) {
        const auto m = it.next();
        // The tag gives left, top, right and then the text, while PdfWord wants text, left, right,
        // top: hence groups 4, 1, 3, 2.
        words << PdfWord{m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()};
    }
    return words;
}

QList<PdfPage> pdfPageBoxes(const QString& path) {
    const auto text = pdftotext(QStringLiteral("-bbox"), path);
    if (!text)
        return {};
    QList<PdfPage> pages;
    const QRegularExpression item(QStringLiteral(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    auto it = item.globalMatch(*text);
    while (it.hasNext()) {
        const auto m = it.next();
        // Group 1 is filled only by a page tag. Otherwise the match is a word, which belongs to
        // the page opened last.
        if (!m.captured(1).isEmpty())
            pages << PdfPage{m.captured(1).toDouble(), m.captured(2).toDouble(), {}};
        else if (!pages.isEmpty())
            pages.last().words << PdfPage::Word{m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                                m.captured(5).toDouble(), m.captured(6).toDouble()};
    }
    return pages;
}

QStringList pdfWordsOffThePage(const QString& path) {
    QStringList off;
    const QList<PdfPage> pages = pdfPageBoxes(path);
    // Touching the edge is still on the page: on paper 595 wide a right edge of 595 passes and 601
    // is listed.
    for (int p = 0; p < pages.size(); ++p)
        for (const PdfPage::Word& w : pages[p].words)
            if (w.left < 0 || w.top < 0 || w.right > pages[p].width || w.bottom > pages[p].height)
                off << QStringLiteral("p%1 %2: %3..%4 of %5").arg(p + 1).arg(w.text).arg(w.left).arg(w.right).arg(pages[p].width);
    return off;
}

QStringList pdfLines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

// "Total    5.000" and "Total 5.000" come out equal, so column spacing cannot make two lines
// differ.
QStringList simplifiedLines(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            out << line.simplified();
    return out;
}

}  // namespace tk::test
