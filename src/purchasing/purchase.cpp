/*
 * Holds the arithmetic and the entry checks of a purchase, apart from any window. Each line moves
 * the goods from one state of stock, cost and price to the next, with the cost as a weighted
 * average; the lines then add up to the document totals. Costs and selling prices are rounded to
 * whole numbers, while stock and totals go through storedValue. checkPurchase tests the figures
 * first and then the header.
 */
#include "purchasing/purchase.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "masters/goods.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace tk::purchasing {

namespace {

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double whole(double value) { return roundHalfEven(value, 0); }

}  // namespace

// Weighs old and new cost by quantity: 10 in stock at 1000 plus 5 at 1300 gives 16500 / 15 = 1100.
// Without positive stock there is nothing to average, so the price paid becomes the cost; the test
// on the sum keeps the divisor above zero.
double averageCost(const GoodsState& before, double quantity, double pricePaid) {
    const double after = before.stock + quantity;
    if (before.stock <= 0 || after <= 0)
        return pricePaid;
    return (before.cost * before.stock + pricePaid * quantity) / after;
}

CostFigures costFigures(const GoodsState& goods, double quantity, double pricePaid) {
    CostFigures f;
    f.stokLama = goods.stock;
    f.stokBaru = storedValue(goods.stock + quantity);
    f.hargaBeliLama = goods.cost;
    f.hargaJualLama = goods.price;
    // The old mark-up is kept on the new cost: 1000 sold at 1250 is 0.25, so a cost of 1100 gives
    // 1375. A zero cost has no mark-up, and the new price then equals the new cost.
    const double markUp = goods.cost == 0 ? 0 : (goods.price - goods.cost) / goods.cost;
    const double cost = averageCost(goods, quantity, pricePaid);
    f.hargaBeliBaru = whole(cost);
    // Works from the unrounded cost so that rounding happens once: 100.4 with a mark-up of 0.5
    // gives 151, where the rounded 100 would give 150.
    f.hargaJualBaru = whole(cost + cost * markUp);
    f.totalHargaBeli = storedValue(quantity * pricePaid);
    return f;
}

Margin margin(double cost, double price) {
    Margin m;
    // The percentage stays unset for a zero price.
    if (price == 0)
        return m;
    m.percent = marginPercent(cost, price);
    const MarginLevel level = marginLevel(*m.percent);
    m.loss = level == MarginLevel::Loss;
    m.high = level == MarginLevel::High;
    return m;
}

GoodsState afterLine(const GoodsState& before, const PurchaseLine& line) {
    // The selling price is the one on the line, not one derived from the mark-up.
    return {storedValue(before.stock + line.jumlah), whole(averageCost(before, line.jumlah, line.hargaBeli)),
            whole(line.hargaJual)};
}

// Replays the earlier lines of the same code in order, since each average starts from the stock
// and cost the previous one left. From 10 at 1000, a line of 5 at 1300 leaves 15 at 1100, and 15
// more at 900 leave 30 at 1000.
GoodsState stateBefore(const GoodsState& stored, const QVector<PurchaseLine>& earlier, const QString& kode) {
    GoodsState s = stored;
    for (const PurchaseLine& l : earlier)
        if (l.kode == kode)
            s = afterLine(s, l);
    return s;
}

PurchaseLine makeLine(const QString& kode, const QString& nama, const QString& satuan, double jumlah, double hargaBeli,
                      const CostFigures& figures, double hargaJual) {
    return {kode, nama.trimmed(), jumlah, satuan.trimmed(), hargaBeli, figures.hargaBeliBaru,
            figures.totalHargaBeli, hargaJual};
}

std::optional<double> entryTotal(double jumlah, const QString& nama, double hargaBeli) {
    // Written as a negation so that NaN is turned away along with zero and negative quantities.
    if (!(jumlah > 0) || nama.isEmpty())
        return std::nullopt;
    return storedValue(hargaBeli * jumlah);
}

double boundedDiscount(double percent) {
    // Anything up to 100 passes unchanged, and so does NaN.
    if (!(percent > 100))
        return percent;
    const double w = whole(percent);
    // The conversion to qint32 below is defined only for values in its range, so larger or
    // infinite ones leave here.
    if (!std::isfinite(w) || w > std::numeric_limits<qint32>::max())
        return percent;
    // Only the remainder after whole hundreds counts: 150 becomes 50 and 200 becomes 0.
    return double(qint32(w) % 100);
}

PurchaseTotals purchaseTotals(const QVector<PurchaseLine>& lines, double diskonPersen, double tunai) {
    PurchaseTotals t;
    if (lines.isEmpty())
        return t;
    t.empty = false;
    double sub = 0;
    for (const PurchaseLine& l : lines)
        sub = storedValue(sub + l.total);
    t.subTotal = sub;
    t.diskonPersen = boundedDiscount(diskonPersen);
    t.diskonRp = storedValue(t.diskonPersen / 100 * t.subTotal);
    t.grandTotal = storedValue(t.subTotal - t.diskonRp);
    // Negative when the cash falls short. A subtotal of 20000 less 10 percent is 18000, so 20000
    // in cash gives 2000 back.
    t.kembali = storedValue(tunai - t.grandTotal);
    return t;
}

QString purchaseFigureProblem(const Purchase& p) {
    // The lines first: a quantity typed wrong makes every total after it wrong too.
    QVector<NamedFigure> figures;
    for (const PurchaseLine& l : p.lines)
        figures += {{QStringLiteral("Jumlah"), l.jumlah},   {QStringLiteral("Harga Beli"), l.hargaBeli},
                    {QStringLiteral("HPP Baru"), l.hppBaru}, {QStringLiteral("Total"), l.total},
                    {QStringLiteral("Harga Jual"), l.hargaJual}};
    const PurchaseTotals t = p.totals();
    // The discount is tested as typed, because the one in the totals may already have been reduced
    // by boundedDiscount.
    figures += {{QStringLiteral("Diskon %"), p.header.diskonPersen}, {QStringLiteral("Tunai"), p.header.tunai},
                {QStringLiteral("Sub Total"), t.subTotal},            {QStringLiteral("Diskon"), t.diskonRp},
                {QStringLiteral("Grand Total"), t.grandTotal},        {QStringLiteral("Kembali"), t.kembali}};
    return figureProblem(figures);
}

// The first failed check decides the refusal, and its field names the entry concerned. No value
// means the purchase passed.
std::optional<PurchaseRefusal> checkPurchase(const Purchase& p) {
    if (const QString problem = purchaseFigureProblem(p); !problem.isEmpty())
        return PurchaseRefusal{problem, QString(), PurchaseField::Kode};
    const bool cash = isCash(p.header.tunaiKredit);
    if (p.lines.isEmpty())
        return PurchaseRefusal{QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "),
                               QString(), PurchaseField::Kode};
    if (p.header.faktur.trimmed().isEmpty())
        return PurchaseRefusal{QStringLiteral("    Isikan Nomor Faktur Pembelian dari Suplier    "), QString(),
                               PurchaseField::Faktur};
    // Applies to credit only; a cash purchase may leave the supplier blank.
    if (!cash && p.header.suplier.nama.size() < 2)
        return PurchaseRefusal{QStringLiteral("    Untuk pembelian kredit, identitas suplier harus diisi        "), QString(),
                               PurchaseField::SuplierKode};
    // Paying the exact amount gives zero and passes.
    if (cash && p.totals().kembali < 0)
        return PurchaseRefusal{QStringLiteral("    Jumlah Tunai Belum Cukup     "), QStringLiteral("PEMBELIAN TUNAI"),
                               PurchaseField::Tunai};
    // The two typed texts of the header are stored trimmed in text columns.
    if (!fitsColumn(QStringLiteral("PembelianGlobal"), QStringLiteral("Faktur"), p.header.faktur.trimmed()))
        return PurchaseRefusal{tooLongText(QStringLiteral("NO. FAKTUR")), QString(), PurchaseField::Faktur};
    if (!fitsColumn(QStringLiteral("PembelianGlobal"), QStringLiteral("SuplierKode"), p.header.suplierKode.trimmed()))
        return PurchaseRefusal{tooLongText(QStringLiteral("KODE SUPLIER")), QString(), PurchaseField::SuplierKode};
    return std::nullopt;
}

}  // namespace tk::purchasing
