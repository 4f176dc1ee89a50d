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

}  // namespace tk
