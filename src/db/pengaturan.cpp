#include "db/pengaturan.h"

namespace tk {

std::optional<Row> readPengaturan(Db& db, const QString& jenis) {
    return db.first(QStringLiteral("SELECT * FROM \"Pengaturan\" WHERE \"Jenis\" = ? LIMIT 1"), {jenis});
}

std::optional<QString> titleBarText(Db& db, const QString& applicationTitle) {
    const auto row = readPengaturan(db, QStringLiteral("TitleBar"));
    if (!row)
        return std::nullopt;
    const QString value = row->text(QStringLiteral("Nilai01"));
    return value.trimmed().size() >= 5 ? value : applicationTitle;
}

HeaderLines::HeaderLines(const Row& row) : present_(true) {
    for (int i = 0; i < 5; ++i)
        header_[i] = row.text(QStringLiteral("Nilai%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    for (int i = 0; i < 8; ++i)
        footer_[i] = row.text(QStringLiteral("Nilai%1").arg(i + 11));
}

HeaderLines HeaderLines::read(Db& db) {
    const auto row = readPengaturan(db, QStringLiteral("Header"));
    return row ? HeaderLines(*row) : HeaderLines();
}

QString HeaderLines::header(int n) const { return n >= 1 && n <= 5 ? header_[n - 1] : QString(); }
QString HeaderLines::footer(int n) const { return n >= 1 && n <= 8 ? footer_[n - 1] : QString(); }

namespace {
QStringList pick(bool present, const QString* values, int always, int last, HeaderLines::Form form) {
    QStringList lines;
    if (!present)
        return lines;
    for (int n = 1; n <= last; ++n) {
        const QString& v = values[n - 1];
        if (n > always && HeaderLines::isBlank(v))
            continue;
        lines << (form == HeaderLines::Form::Trimmed ? v.trimmed() : v);
    }
    return lines;
}
}  // namespace

QStringList HeaderLines::headerLines(Form form, int last) const {
    return pick(present_, header_, 3, qBound(0, last, 5), form);
}

QStringList HeaderLines::footerLines(int always, int last, Form form) const {
    return pick(present_, footer_, always, qBound(0, last, 8), form);
}

}  // namespace tk
