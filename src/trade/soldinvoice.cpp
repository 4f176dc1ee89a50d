/*
 * Lays out one invoice as picker texts; the caller supplies the running number.
 */
#include "trade/soldinvoice.h"

#include "core/formats.h"

namespace tk {

QStringList TradedInvoice::cells(int number) const {
    return {QString::number(number), faktur, shortDateTime(tanggal), pelangganKode, pelangganNama, tunaiKredit};
}

}  // namespace tk
