#include "core/terms.h"

#include "core/numbers.h"

#include <cmath>

namespace tk {

bool isCash(const QString& tunaiKredit) { return tunaiKredit.compare(QLatin1String("TUNAI"), Qt::CaseInsensitive) == 0; }

std::optional<int> termDays(const QString& t) {
    static const struct {
        const char* term;
        int days;
    } terms[] = {{"tunai", 0}, {"1 minggu", 7}, {"2 minggu", 14}, {"3 minggu", 21}, {"4 minggu", 28}, {"1 bulan", 30}};
    const QString lower = t.toLower();
    for (const auto& x : terms)
        if (lower == QLatin1String(x.term))
            return x.days;
    return std::nullopt;
}

QDate dueDate(const QDate& tanggal, const QString& nHari) {
    const double days = leadingNumber(nHari);
    if (!std::isfinite(days) || std::abs(days) > 1e6)
        return tanggal;
    return tanggal.addDays(qint64(std::trunc(days)));
}

}  // namespace tk
