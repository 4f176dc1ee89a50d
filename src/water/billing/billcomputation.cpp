/*
 * Splits a volume over the tariff's blocks, prices each block and adds the charges. Each step
 * feeds the next with values already passed through storedValue(), so the sums agree with figures
 * read back later. Typed numbers lose their blanks before they are parsed.
 */
#include "water/billing/billcomputation.h"

#include "core/numbers.h"

namespace tk::billing {

// Every figure is taken as the value its stored text reads back as (storedValue).
BillFigures computeBill(double meterLama, double meterBaru, const Tariff& tariff) {
    BillFigures f;
    f.volume = storedValue(storedValue(meterBaru) - storedValue(meterLama));
    const double v = f.volume;
    const double l1 = storedValue(tariff.meter1);
    const double l2 = storedValue(tariff.meter2);
    // With limits 10 and 20, a volume of 25 becomes 10, 10 and 5. A volume of 20 is not above l2,
    // so it becomes 10 and 10.
    if (v > l2) {
        f.meter1 = l1;
        f.meter2 = storedValue(l2 - l1);
        f.meter3 = storedValue(v - l2);
    } else if (v > l1) {
        f.meter1 = l1;
        f.meter2 = storedValue(v - l1);
    } else {
        f.meter1 = v;
    }
    f.total1 = storedValue(f.meter1 * storedValue(tariff.harga1));
    f.total2 = storedValue(f.meter2 * storedValue(tariff.harga2));
    f.total3 = storedValue(f.meter3 * storedValue(tariff.harga3));
    f.rekening = storedValue(f.total1 + f.total2 + f.total3);
    f.beban = storedValue(tariff.beban);
    f.sumbangan = storedValue(tariff.sumbangan);
    f.total = storedValue((((f.total1 + f.total2) + f.total3) + f.beban) + f.sumbangan);
    return f;
}

double typedNumber(const QString& text) {
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            compact += c;
    return leadingNumber(compact);
}

}  // namespace tk::billing
