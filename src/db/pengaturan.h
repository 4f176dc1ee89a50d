#pragma once
// The settings table `Pengaturan`: one row per key in `Jenis`.
#include "db/db.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

namespace tk {

// The first row of the key, or none.
std::optional<Row> readPengaturan(Db& db, const QString& jenis);

// Saves values into the key's row (column name to text; the other columns keep what they hold), in one
// transaction. A missing row is added once and the save done again; when the row still cannot be found
// the save fails. Every row of the key takes the values, so whichever row a reader finds first agrees.
// Throws DbError with a message that names the key.
void savePengaturan(Db& db, const QString& jenis, const QList<QPair<QString, QString>>& values);

// The six permissions of the 'RubahTanggalHarga' row (Nilai01 to Nilai06): a permission is on when its
// value, trimmed, equals its phrase without regard to case.
struct RubahTanggalHarga {
    static constexpr int kCount = 6;
    // The phrase that turns permission n (1 to 6) on.
    static QString phrase(int n);
    bool on[kCount] = {};
    static RubahTanggalHarga fromRow(const std::optional<Row>& row);
    static RubahTanggalHarga read(Db& db);
};

// The title the 'TitleBar' row gives: its `Nilai01` as stored when it holds at least five characters
// besides outer blanks, the application title when it is shorter; none when the row is missing.
std::optional<QString> titleBarText(Db& db, const QString& applicationTitle);

// The header and footer lines of the "Header" row, read once for one printout or window.
// Header line n is `Nilai0n` (1 to 5), footer line n is `Nilai1(n-1)` (1 to 8).
class HeaderLines {
public:
    enum class Form { AsStored, Trimmed };

    HeaderLines() = default;  // no row: no lines at all
    explicit HeaderLines(const Row& row);
    static HeaderLines read(Db& db);

    bool present() const { return present_; }
    // Line n (1-based) as stored, "" when absent.
    QString header(int n) const;
    QString footer(int n) const;
    static bool isBlank(const QString& value) { return value.trimmed().isEmpty(); }

    // Header lines for a printout: lines 1 to 3 always (as stored or trimmed; an empty one is an
    // empty text), then lines 4 to `last` only when not blank. Nothing when the row is missing.
    QStringList headerLines(Form form, int last = 3) const;
    // Footer lines 1 to `always` always, then lines up to `last` only when not blank.
    QStringList footerLines(int always, int last, Form form = Form::AsStored) const;

private:
    bool present_ = false;
    QString header_[5];
    QString footer_[8];
};

}  // namespace tk
