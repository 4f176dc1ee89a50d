#include "core/words.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "core/numbers.h"

namespace {

// Amounts are spelled as the fixed-point money value they stand for: a count of ten-thousandths.
constexpr qint64 Unit = 10000;

const std::array<const char*, 12> SmallWords = {
    "", "Satu", "Dua", "Tiga", "Empat", "Lima", "Enam", "Tujuh", "Delapan", "Sembilan", "Sepuluh", "Sebelas"};

// The amount rounded to a whole number, a half going to the even neighbour (amount >= 0).
qint64 roundedWhole(qint64 amount) {
    qint64 whole = amount / Unit;
    const qint64 rest = amount % Unit;
    if (rest > Unit / 2 || (rest == Unit / 2 && whole % 2 != 0))
        ++whole;
    return whole;
}

// The whole part of amount / divisor, as an amount again (amount >= 0).
qint64 wholeOf(qint64 amount, qint64 divisor) {
    return amount / (divisor * Unit) * Unit;
}

// The remainder of the rounded amount by divisor, as an amount again.
qint64 roundedRest(qint64 amount, qint64 divisor) {
    return roundedWhole(amount) % divisor * Unit;
}

bool inRange(qint64 amount, qint64 low, qint64 high) {
    return amount >= low * Unit && amount <= high * Unit;
}

QString spell(qint64 amount) {
    if (inRange(amount, 0, 11))
        return u' ' + QLatin1String(SmallWords[amount / Unit]);
    if (inRange(amount, 12, 19))
        return spell(roundedRest(amount, 10)) + QStringLiteral(" Belas");
    if (inRange(amount, 20, 99))
        return spell(wholeOf(amount, 10)) + QStringLiteral(" Puluh") + spell(roundedRest(amount, 10));
    if (inRange(amount, 100, 199))
        return QStringLiteral(" Seratus") + spell(amount - 100 * Unit);
    if (inRange(amount, 200, 999))
        return spell(wholeOf(amount, 100)) + QStringLiteral(" Ratus") + spell(roundedRest(amount, 100));
    if (inRange(amount, 1000, 1999))
        return QStringLiteral(" Seribu") + spell(amount - 1000 * Unit);
    if (inRange(amount, 2000, 999'999))
        return spell(wholeOf(amount, 1000)) + QStringLiteral(" Ribu") + spell(roundedRest(amount, 1000));
    if (inRange(amount, 1'000'000, 999'999'999))
        return spell(wholeOf(amount, 1'000'000)) + QStringLiteral(" Juta")
               + spell(roundedRest(amount, 1'000'000));
    if (amount < 1'000'000'000 * Unit) {
        // A fraction between two ranges (11.5, 99.5, 1,999.5): no range holds it, so it is
        // spelled as its nearest whole number, which always lies in one.
        return spell(roundedWhole(amount) * Unit);
    }
    return spell(wholeOf(amount, 1'000'000'000)) + QStringLiteral(" Milyar")
           + spell(roundedRest(amount, 1'000'000'000));
}

}  // namespace

QString Terbilang(double amount) {
    if (!std::isfinite(amount) || std::fabs(amount) > 1e12)
        return QString();
    const qint64 count = std::llround(tk::roundHalfEven(amount, 4) * Unit);
    const qint64 size = count < 0 ? -count : count;
    if (roundedWhole(size) > std::numeric_limits<qint32>::max())
        return QString();
    return count < 0 ? QStringLiteral(" Minus") + spell(size) : spell(size);
}

QString FormatHariTanggal(const QDateTime& moment, const QLocale& locale) {
    static const std::pair<const char*, const char*> DayNames[] = {
        {"Sunday", "Minggu"},  {"Monday", "Senin"}, {"Tuesday", "Selasa"}, {"Wednesday", "Rabu"},
        {"Thursday", "Kamis"}, {"Friday", "Jumat"}, {"Saturday", "Sabtu"},
    };

    QString day = locale.toString(moment, QStringLiteral("dddd"));
    for (const auto& [english, indonesian] : DayNames) {
        if (day == QLatin1String(english)) {
            day = QLatin1String(indonesian);
            break;
        }
    }
    // Date and time always in Western digits with "-" and ":", whatever the locale writes.
    const QLocale c = QLocale::c();
    return day + QStringLiteral("  ") + c.toString(moment, QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  ")
           + c.toString(moment, QStringLiteral("HH:mm"));
}

QString BulanIndonesia(const QString& text) {
    static const std::pair<const char*, const char*> MonthNames[] = {
        {"january", "Januari"}, {"february", "Februari"}, {"march", "Maret"},      {"april", "April"},
        {"may", "Mei"},         {"june", "Juni"},         {"july", "Juli"},        {"august", "Agustus"},
        {"september", "September"}, {"october", "Oktober"}, {"november", "November"}, {"december", "Desember"},
    };

    QString result = text.toLower();
    for (const auto& [english, indonesian] : MonthNames)
        result.replace(QLatin1String(english), QLatin1String(indonesian));
    return result;
}
