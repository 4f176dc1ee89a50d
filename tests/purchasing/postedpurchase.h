/*
 * Builds a purchase in memory without posting it, costing each line from the item's stored state.
 * The supplier S01 and every item must be stored beforehand, since the look-up results are
 * dereferenced.
 */
#pragma once
// A purchase from the supplier S01 dated 18-07-2014, as the purchase form builds it.
#include "purchasing/purchaseposting.h"

#include <initializer_list>

namespace tk::test {

struct BoughtItem {
    const char* kode;
    double jumlah, harga;
};

inline purchasing::Purchase purchaseOf(Db& db, const QString& faktur, const QString& terms,
                                       std::initializer_list<BoughtItem> items, double diskonPersen = 0) {
    using namespace purchasing;
    Purchase p;
    p.header.diskonPersen = diskonPersen;
    p.header.faktur = faktur;
    p.header.tanggal = QDate(2014, 7, 18);
    p.header.tunaiKredit = terms;
    p.header.nHari = "7";
    p.header.suplierKode = "S01";
    p.header.suplier = *findSupplier(db, "S01");
    for (const BoughtItem& b : items) {
        // An item listed twice is costed both times from the same stored state, as nothing is
        // posted between the lines.
        const auto g = findGoodsItem(db, b.kode);
        const CostFigures f = costFigures(g->state, b.jumlah, b.harga);
        p.lines.append(makeLine(g->kode, g->nama, g->satuan, b.jumlah, b.harga, f, f.hargaJualBaru));
    }
    // Set last, because the total needs the lines and the discount in place; on credit nothing is
    // paid.
    p.header.tunai = isCash(terms) ? p.totals().grandTotal : 0;
    return p;
}

}  // namespace tk::test
