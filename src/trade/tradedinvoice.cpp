/*
 * Gives the picker's texts in column order, the date shortened by shortDateTime().
 */
#include "trade/tradedinvoice.h"

#include "core/formats.h"

namespace tk {

QStringList TradedInvoice::cells(int number) const {
    return {QString::number(number), faktur, shortDateTime(tanggal), partyKode, partyNama, tunaiKredit};
}

}  // namespace tk
