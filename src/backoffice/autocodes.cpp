/*
 * Reads a typed count and replaces the list in KodeOtomatis with that many numbered codes. A count
 * one above the limit is how requestedCodeCount passes "too many" on to makeAutoCodes, which
 * refuses it before touching the table.
 */
#include "backoffice/autocodes.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/posting.h"

#include <QRegularExpression>

#include <cmath>

namespace tk::backoffice {

qint64 requestedCodeCount(const QString& typed) {
    QString text = typed;
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]"));
    text.remove(blanks);
    const double value = std::floor(leadingNumber(text));
    // The negated test also turns NaN into 0. "0.5" is floored to 0 and asks for none.
    if (!(value > 0))
        return 0;
    // Compared as a double, because converting one beyond qint64's range is undefined.
    if (value > double(kMaxAutoCodes))
        return kMaxAutoCodes + 1;
    return qint64(value);
}

// "AB" and 12 give "AB0000012".
QString autoCode(const QString& prefix, qint64 k) {
    return prefix + QStringLiteral("%1").arg(k, 7, 10, QLatin1Char('0'));
}

QString tooManyCodesMessage() {
    return QStringLiteral("Jumlah kode paling banyak %1, kode tidak dibuat").arg(dotGroupedTotal(double(kMaxAutoCodes)));
}

AutoCodeOutcome makeAutoCodes(Db& db, const QString& prefix, qint64 count) {
    if (count > kMaxAutoCodes)
        return AutoCodeRefusal{tooManyCodesMessage()};
    QString last;
    const QString table = quotedTable(QStringLiteral("KodeOtomatis"));
    runPosting(db, QStringLiteral("Kode otomatis gagal dibuat"), [&]() -> PostingOutcome {
        db.exec(QStringLiteral("DELETE FROM ") + table);
        const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (\"Kode\") VALUES (?)");
        // A count of 0 skips the loop, leaving the list emptied and the result blank.
        for (qint64 k = 1; k <= count; ++k) {
            last = autoCode(prefix, k);
            db.exec(insert, {last});
        }
        return std::nullopt;
    });
    return last;
}

}  // namespace tk::backoffice
