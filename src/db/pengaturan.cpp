/*
 * Reads and saves the program's settings, held in `Pengaturan` as a row found by its key in
 * `Jenis` with the values in its other columns. Readers go through readPengaturan() and turn the
 * row's texts into permissions, a title or header and footer lines. savePengaturan() adds a
 * missing row and updates it in one transaction, then reads it back when the commit was cut.
 */
#include "db/pengaturan.h"

#include "db/posting.h"

namespace tk {

std::optional<Row> readPengaturan(Db& db, const QString& jenis) {
    return db.first(QStringLiteral("SELECT * FROM \"Pengaturan\" WHERE \"Jenis\" = ? LIMIT 1"), {jenis});
}

// With no values it only makes sure that the key's row exists. Database errors inside the
// transaction leave as a DbError whose message names the key, with the cause as its reason.
void savePengaturan(Db& db, const QString& jenis, const QList<QPair<QString, QString>>& values) {
    const QString failed = QStringLiteral("Pengaturan %1 tidak dapat disimpan ke database").arg(jenis);
    try {
        Db::Transaction t(db);
        // Two workstations adding the same missing key would each add a row.
        db.lockForTransaction(QStringLiteral("Pengaturan.") + jenis);
        if (!readPengaturan(db, jenis)) {
            db.exec(QStringLiteral("INSERT INTO \"Pengaturan\" (\"Jenis\") VALUES (?)"), {jenis});
            if (!readPengaturan(db, jenis))
                throw DbError(failed, QStringLiteral("baris kunci tidak ditemukan setelah ditambahkan"));
        }
        // An empty list would leave SET without a column, which is not valid SQL.
        if (!values.isEmpty()) {
            QStringList sets;
            QVariantList params;
            for (const auto& [column, value] : values) {
                sets << quoteIdentifier(column) + QStringLiteral(" = ?");
                params << (value.isNull() ? QStringLiteral("") : value);  // an empty box stores an empty text
            }
            // The key's placeholder comes after those of SET in both WHERE forms, so it is bound
            // last.
            params << jenis;
            // The key has no unique index: only the first row of the key is written, the one that
            // every reader takes.
            const QString where = db.isMySql()
                ? QStringLiteral(" WHERE \"Jenis\" = ? LIMIT 1")
                : QStringLiteral(" WHERE rowid = (SELECT rowid FROM \"Pengaturan\" WHERE \"Jenis\" = ? LIMIT 1)");
            db.exec(QStringLiteral("UPDATE \"Pengaturan\" SET ") + sets.join(QStringLiteral(", ")) + where, params);
        }
        t.commit();
    } catch (const CommitCut& cut) {
        // Once the cut session is over, the stored row tells whether the commit landed.
        if (!cutSessionOver(db, cut.session()))
            throw cutSaveFailure(failed, cut, false);
        std::optional<Row> row;
        // A read that fails proves neither outcome, so the save is reported as in doubt, not as
        // lost.
        try {
            row = readPengaturan(db, jenis);
        } catch (const DbError&) {
            throw cutSaveFailure(failed, cut, false);
        }
        // `landed` starts false without a row, and the short circuit below then never touches
        // `row`. A null value was stored as empty text, which QString compares equal to a null
        // one.
        bool landed = row.has_value();
        for (const auto& [column, value] : values)
            landed = landed && row->text(column) == (value.isNull() ? QString() : value);
        if (!landed)
            throw cutSaveFailure(failed, cut, true);
    } catch (const DbError& e) {
        // The missing-row failure thrown above already has this wording and keeps its own reason.
        if (e.message() == failed)
            throw;
        throw DbError(failed, e.reason().isEmpty() ? e.message() : e.reason());
    }
}

// Numbers count from 1; one outside 1..kCount, such as 0, gives a null text.
QString RubahTanggalHarga::phrase(int n) {
    static const char* const phrases[kCount] = {
        "TANGGAL PEMBELIAN BISA DIRUBAH", "HARGA PEMBELIAN BISA DIRUBAH", "DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR",
        "TANGGAL PENJUALAN BISA DIRUBAH", "HARGA PENJUALAN BISA DIRUBAH", "DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR",
    };
    return n >= 1 && n <= kCount ? QString::fromLatin1(phrases[n - 1]) : QString();
}

// A permission is on only when its column holds that permission's phrase, blanks around it and
// letter case ignored: " harga pembelian bisa dirubah" in Nilai02 sets on[1]. Without a row the
// defaults stay.
RubahTanggalHarga RubahTanggalHarga::fromRow(const std::optional<Row>& row) {
    RubahTanggalHarga r;
    if (!row)
        return r;
    for (int n = 1; n <= kCount; ++n)
        r.on[n - 1] = row->text(QStringLiteral("Nilai0%1").arg(n)).trimmed().compare(phrase(n), Qt::CaseInsensitive) == 0;
    return r;
}

RubahTanggalHarga RubahTanggalHarga::read(Db& db) { return fromRow(readPengaturan(db, QStringLiteral("RubahTanggalHarga"))); }

// No row gives no value, which a caller can tell from a title too short to use: "Toko" (4
// characters without outer blanks) gives the application's title, while " Toko A" is returned with
// its blank.
std::optional<QString> titleBarText(Db& db, const QString& applicationTitle) {
    const auto row = readPengaturan(db, QStringLiteral("TitleBar"));
    if (!row)
        return std::nullopt;
    const QString value = row->text(QStringLiteral("Nilai01"));
    return value.trimmed().size() >= 5 ? value : applicationTitle;
}

HeaderLines::HeaderLines(const Row& row) : present_(true) {
    // Header lines come from Nilai01 to Nilai05, padded to two digits; the footer's from Nilai11
    // to Nilai18.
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
// The first `always` lines are kept even when blank, so their positions hold; later blank ones are
// dropped. With `always` 3 and `last` 5, the lines A, blank, C, blank, E give A, blank, C, E.
// `last` must not exceed the array's length.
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

// `last` is clamped to the eight stored lines, so 12 reads 8 and a negative number gives none;
// `always` is only compared and needs no clamp.
QStringList HeaderLines::footerLines(int always, int last, Form form) const {
    return pick(present_, footer_, always, qBound(0, last, 8), form);
}

}  // namespace tk
