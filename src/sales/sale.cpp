/*
 * Works out the figures of a sale and checks them before the sale goes further. lineFigures prices
 * one line and makeLine builds the stored line from it; SaleCalculator adds up the lines and
 * derives discount, rounding, grand total and change. Its setters end in recompute, or return
 * early when the value is the same. Typed amounts sit in optionals and replace the computed ones
 * until a change they depend on clears them. checkSale then judges the finished sale and returns
 * the first refusal it meets.
 */
#include "sales/sale.h"

#include "core/numbers.h"
#include "db/catalogue.h"

#include <cmath>
#include <limits>

namespace tk::sales {

double whole(double value) { return roundHalfEven(value, 0); }

// Example: 1999 at 3 percent gives 5997 / 100 = 59.97 discount; the net price 1939.03 becomes
// 1939, and 2 pieces total 3878. The profit uses the unrounded price: with a cost of 1500 it is
// 439.03, not 439.
LineFigures lineFigures(double hargaJual, double unitCost, double diskonPersen, double jumlah) {
    LineFigures f;
    // The product is made whole first and then divided, so the discount keeps two decimals.
    f.diskon = whole(hargaJual * diskonPersen) / 100;
    f.labaPerUnit = hargaJual - unitCost - f.diskon;
    f.hargaBersih = whole(hargaJual - f.diskon);
    f.total = whole(jumlah * f.hargaBersih);
    return f;
}

SaleLine makeLine(const LineGoods& goods, double jumlah, double diskonPersen) {
    const LineFigures f = lineFigures(goods.hargaJual, goods.hargaBeli, diskonPersen, jumlah);
    SaleLine l;
    l.kode = goods.kode;
    l.nama = goods.nama.trimmed();
    l.jumlah = jumlah;
    l.satuan = goods.satuan.trimmed();
    // Cost and laba are for the whole quantity, while hargaJual, diskon and hargaBersih are per
    // unit. setLines relies on this and adds them up without multiplying.
    l.hargaBeli = storedValue(goods.hargaBeli * jumlah);
    l.hargaJual = goods.hargaJual;
    l.diskon = f.diskon;
    l.hargaBersih = f.hargaBersih;
    l.total = f.total;
    l.laba = storedValue(f.labaPerUnit * jumlah);
    l.labaPerUnit = storedValue(f.labaPerUnit);
    l.deskripsi = goods.deskripsi;
    return l;
}

// The amount to add to reach the next multiple of the unit: 19750 with unit 500 leaves 250, so 250
// is added. An exact multiple or a negative amount adds nothing.
double roundingFor(double amount, double unit) {
    const double a = whole(amount);
    const double u = whole(unit);
    constexpr double lo = std::numeric_limits<qint32>::min();
    constexpr double hi = std::numeric_limits<qint32>::max();
    // Must stand before the casts: converting a double outside the qint32 range is undefined, and
    // so is a remainder by zero. Such input gives no rounding.
    if (!std::isfinite(a) || !std::isfinite(u) || a < lo || a > hi || u < lo || u > hi || u == 0)
        return 0;
    // The remainder takes the sign of the amount.
    const qint32 r = qint32(a) % qint32(u);
    return r <= 0 ? 0 : u - r;
}

double invoiceDiscount(double diskonPersen, double subTotal) { return whole(diskonPersen / 100 * subTotal); }

void SaleCalculator::setLines(const QVector<SaleLine>& lines) {
    lineCount_ = int(lines.size());
    double hpp = 0, laba = 0, sub = 0;
    for (const SaleLine& l : lines) {
        hpp += l.hargaBeli;
        laba += l.laba;
        sub += l.total;
    }
    totals_.totalHargaBeli = storedValue(hpp);
    totals_.totalLaba = storedValue(laba);
    const double subTotal = storedValue(sub);
    // Compared before the new sub total is stored. If the lines change but their sum does not, a
    // typed discount and a typed rounding both survive.
    const bool changed = subTotal != totals_.subTotal;
    totals_.subTotal = subTotal;
    if (changed)
        typedDiskonRp_.reset();
    recompute(changed);
}

void SaleCalculator::setDiskonPersen(double percent) {
    // Setting the same percentage again must not wipe a discount amount typed by hand.
    if (percent == diskonPersen_)
        return;
    diskonPersen_ = percent;
    typedDiskonRp_.reset();
    recompute(true);
}

void SaleCalculator::typeDiskonRp(double amount) {
    typedDiskonRp_ = amount;
    recompute(true);
}

void SaleCalculator::typePembulatan(double amount) {
    typedPembulatan_ = amount;
    // Passes false because true would clear the amount just typed.
    recompute(false);
}

void SaleCalculator::setRoundingUnit(double unit) {
    if (unit == unit_)
        return;
    unit_ = unit;
    recompute(true);
}

void SaleCalculator::setTunai(double tunai) {
    tunai_ = tunai;
    recompute(false);
}

// The discount percentage and the rounding unit are kept for the next sale; the typed amounts and
// the cash are not.
void SaleCalculator::clear() {
    totals_ = SaleTotals();
    lineCount_ = 0;
    typedDiskonRp_.reset();
    typedPembulatan_.reset();
    tunai_ = 0;
    recompute(false);
}

// The order matters: the discount is settled first, because the rounding is reckoned on what
// remains after it. Sub total 20000 at 1.5 percent gives 300 off; 19700 with unit 500 gets 300
// rounding, so the total is 20000, and 50000 cash returns 30000.
void SaleCalculator::recompute(bool roundAgain) {
    // Without lines all totals go back to their defaults, but tunai_ stays, so the change is right
    // again once lines are added.
    if (lineCount_ == 0) {
        totals_ = SaleTotals();
        totals_.kembali = 0;
        typedPembulatan_.reset();
        return;
    }
    const double diskon = typedDiskonRp_ ? *typedDiskonRp_ : invoiceDiscount(diskonPersen_, totals_.subTotal);
    // Has to be tested before diskonRp is overwritten; a new discount makes an earlier typed
    // rounding out of date.
    const bool discountChanged = diskon != totals_.diskonRp;
    totals_.diskonRp = diskon;
    if (roundAgain || discountChanged)
        typedPembulatan_.reset();
    totals_.pembulatan = typedPembulatan_ ? *typedPembulatan_ : roundingFor(totals_.subTotal - diskon, unit_);
    totals_.grandTotal = storedValue(totals_.subTotal - totals_.diskonRp + totals_.pembulatan);
    totals_.kembali = storedValue(tunai_ - totals_.grandTotal);
}

QString saleFigureProblem(const Sale& sale) {
    // The lines first: a quantity typed wrong makes every total after it wrong too.
    QVector<NamedFigure> figures;
    for (const SaleLine& l : sale.lines)
        figures += {{QStringLiteral("Jumlah"), l.jumlah},   {QStringLiteral("Harga"), l.hargaJual},
                    {QStringLiteral("Diskon"), l.diskon},    {QStringLiteral("Harga Bersih"), l.hargaBersih},
                    {QStringLiteral("Total"), l.total},      {QStringLiteral("Harga Beli"), l.hargaBeli},
                    {QStringLiteral("Laba"), l.laba},        {QStringLiteral("Laba"), l.labaPerUnit},
                    {QStringLiteral("Poin Nominal"), l.poinNominal.value_or(0)}};
    const SaleHeader& h = sale.header;
    const SaleTotals& t = h.totals;
    figures += {{QStringLiteral("Sub Total"), t.subTotal},   {QStringLiteral("Total Harga Beli"), t.totalHargaBeli},
                {QStringLiteral("Laba"), t.totalLaba},        {QStringLiteral("Diskon %"), h.diskonPersen},
                {QStringLiteral("Diskon"), t.diskonRp},       {QStringLiteral("Pembulatan"), t.pembulatan},
                {QStringLiteral("Grand Total"), t.grandTotal}, {QStringLiteral("Tunai"), h.tunai},
                {QStringLiteral("Kembali"), t.kembali},       {QStringLiteral("Poin"), h.poinKonversiTotal},
                {QStringLiteral("Poin Nominal"), h.poinNominalTotal}};
    return figureProblem(figures);
}

std::optional<SaleRefusal> checkSale(const Sale& sale, const QString& entryName) {
    // The focus goes to the cash box only when the cash amount itself fails exactFigure; for other
    // figures it goes to the goods code.
    if (const QString problem = saleFigureProblem(sale); !problem.isEmpty())
        return SaleRefusal{problem, QString(), exactFigure(sale.header.tunai) ? SaleField::Kode : SaleField::Tunai};
    // Goods named in the entry row but not yet added get a message of their own, so this test must
    // come before the plain empty-list one.
    if (sale.lines.isEmpty() && entryName.trimmed().size() > 1)
        return SaleRefusal{QStringLiteral("Isikan jumlah beli lalu tekan Enter di keyboard !"), QString(), SaleField::Kode};
    if (sale.lines.isEmpty())
        return SaleRefusal{QStringLiteral("Daftar belanja masih kosong, silakan isikan item yang dibeli !"), QString(),
                           SaleField::Kode};
    const bool cash = isCash(sale.header.tunaiKredit);
    if (!cash && sale.header.pelanggan.nama.isEmpty())
        return SaleRefusal{QStringLiteral("    Untuk Penjualan kredit, identitas Pelanggan harus diisi        "), QString(),
                           SaleField::PelangganKode};
    if (cash && sale.header.totals.kembali < 0)
        return SaleRefusal{QStringLiteral("    Jumlah Tunai Belum Cukup     "), QStringLiteral("PENJUALAN TUNAI"),
                           SaleField::Tunai};
    // The customer code is stored as the screen gives it, in a text column.
    if (!fitsColumn(QStringLiteral("PenjualanGlobal"), QStringLiteral("PelangganKode"), sale.header.pelanggan.kode))
        return SaleRefusal{tooLongText(QStringLiteral("PELANGGAN")), QString(), SaleField::PelangganKode};
    return std::nullopt;
}

double pointsFor(double nominal, double conversion) {
    // The negated tests also catch NaN, and a conversion of zero never reaches the division. Only
    // full steps count: 25000 at 10000 per point gives 2.
    if (!(conversion > 0) || !(nominal >= conversion))
        return 0;
    return std::floor(nominal / conversion);
}

}  // namespace tk::sales
