#include "water/billing/billcomputation.h"

#include "core/numbers.h"

namespace tk::billing {

namespace {
// A figure as the next step reads it back from its stored text.
double asStored(double value) { return leadingNumber(plainNumber(value)); }
}  // namespace

BillFigures computeBill(double meterLama, double meterBaru, const Tariff& tariff) {
    BillFigures f;
    f.volume = asStored(asStored(meterBaru) - asStored(meterLama));
    const double v = f.volume;
    const double l1 = asStored(tariff.meter1);
    const double l2 = asStored(tariff.meter2);
    if (v > l2) {
        f.meter1 = l1;
        f.meter2 = asStored(l2 - l1);
        f.meter3 = asStored(v - l2);
    } else if (v > l1) {
        f.meter1 = l1;
        f.meter2 = asStored(v - l1);
    } else {
        f.meter1 = v;
    }
    f.total1 = asStored(f.meter1 * asStored(tariff.harga1));
    f.total2 = asStored(f.meter2 * asStored(tariff.harga2));
    f.total3 = asStored(f.meter3 * asStored(tariff.harga3));
    f.rekening = asStored(f.total1 + f.total2 + f.total3);
    f.beban = asStored(tariff.beban);
    f.sumbangan = asStored(tariff.sumbangan);
    f.total = asStored((((f.total1 + f.total2) + f.total3) + f.beban) + f.sumbangan);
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
