#pragma once
// A column printer over the recording back end, for tests that read what a printout printed.
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QHash>
#include <QVariant>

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
    bool drawPicture(const QRectF& twips, const QImage& image) override { return kept_->drawPicture(twips, image); }
    QSizeF printableTwips() const override { return kept_->printableTwips(); }
    void requestA4Paper(PaperOrientation orientation) override { kept_->requestA4Paper(orientation); }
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

// A line with its texts at their columns, trailing blanks removed.
inline QString at(std::initializer_list<std::pair<int, QString>> items) {
    QString line;
    for (const auto& [column, text] : items)
        line = line.leftJustified(column - 1, QLatin1Char(' ')) + text;
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

// How many of the lines contain `text` (the rows of a page, by a text each row holds).
inline int linesWith(const QStringList& lines, const QString& text) {
    int n = 0;
    for (const QString& l : lines)
        n += l.contains(text) ? 1 : 0;
    return n;
}

// A 'Header' settings row of the given values: Nilai01..Nilai05 then Nilai11..Nilai18.
inline HeaderLines header(const QStringList& values) {
    QStringList names;
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("Nilai%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 11; i <= 18; ++i)
        names << QStringLiteral("Nilai%1").arg(i);
    auto index = std::make_shared<QHash<QString, int>>();
    QVector<QVariant> cells;
    for (int i = 0; i < names.size(); ++i) {
        index->insert(names[i].toLower(), i);
        cells << values.value(i);
    }
    return HeaderLines(Row(index, cells));
}

}  // namespace tk::test
