#pragma once
// A purchase from a supplier as the purchase form enters it, and its arithmetic: the moving-average
// cost and the proposed selling price of a line, the totals with the invoice discount, the terms and
// the checks before posting. Pure functions: the form maps its controls to these values and back, and
// the posting stores them.
#include "core/bigdisplay.h"
#include "core/terms.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace tk::purchasing {

// The stock and prices of one goods item at a moment.
struct GoodsState {
    double stock = 0;  // MASTERBARANG.Jumlah
    double cost = 0;   // HargaBeli, the moving-average cost
    double price = 0;  // HargaJual
};

// The moving-average cost after buying `quantity` at `pricePaid`: the old stock at the old cost plus
// the goods bought at the price paid, over the new stock. With no stock on hand (zero or below), or
// nothing left after the purchase, the cost is the price paid.
double averageCost(const GoodsState& before, double quantity, double pricePaid);

// The cost-price dialog's figures for one line.
struct CostFigures {
    double stokLama = 0, stokBaru = 0;
    double hargaBeliLama = 0, hargaJualLama = 0;
    double hargaBeliBaru = 0;   // the new cost, whole (half to even)
    double totalHargaBeli = 0;  // quantity × price paid
    double hargaJualBaru = 0;   // the proposed selling price, keeping the old mark-up, whole
};
// From the goods as they stand (none: a code the goods table lacks, all figures 0), the quantity and
// the price paid. The mark-up is (old price − old cost) / old cost, 0 without a cost.
CostFigures costFigures(const GoodsState& goods, double quantity, double pricePaid);

// A margin box: empty while its selling price is 0, else (price − cost) / cost in percent, two
// decimals (0 without a cost); and its colour level (below 0 a loss, above 100 high).
struct Margin {
    std::optional<double> percent;  // none: the box is empty
    bool loss = false, high = false;
};
Margin margin(double cost, double price);

// One line of the purchase list.
struct PurchaseLine {
    QString kode, nama;
    double jumlah = 0;
    QString satuan;
    double hargaBeli = 0;  // the price paid per unit
    double hppBaru = 0;    // the new cost of the goods after this line
    double total = 0;      // quantity × price paid
    double hargaJual = 0;  // the new selling price
};

// The goods after a line: stock raised, cost the average, selling price the line's (whole).
GoodsState afterLine(const GoodsState& before, const PurchaseLine& line);
// The goods as the dialog of a new line of `kode` (the goods' code as stored) sees them: the stored
// state with the earlier lines of that code applied in their order.
GoodsState stateBefore(const GoodsState& stored, const QVector<PurchaseLine>& earlier, const QString& kode);

// The line that "Lanjutkan" appends: the found goods' code as stored, its texts trimmed.
PurchaseLine makeLine(const QString& kode, const QString& nama, const QString& satuan, double jumlah, double hargaBeli,
                      const CostFigures& figures, double hargaJual);

// The entry row's amount: price × quantity while the quantity is above 0 and a name is shown; none
// (the box is emptied) otherwise.
std::optional<double> entryTotal(double jumlah, const QString& nama, double hargaBeli);

// The invoice discount percent after its bound: above 100 it becomes the whole percent (half to even)
// modulo 100 (150 → 50, 251.5 → 52, 200 → 0); 100, 0 and negative percents stay. A percent that does
// not fit a 32-bit whole number stays too.
double boundedDiscount(double percent);

// The totals of a purchase; all empty while the list has no line.
struct PurchaseTotals {
    bool empty = true;
    double diskonPersen = 0;  // the percent after its bound
    double subTotal = 0, diskonRp = 0, grandTotal = 0, kembali = 0;
};
PurchaseTotals purchaseTotals(const QVector<PurchaseLine>& lines, double diskonPersen, double tunai);

struct Supplier {
    QString kode, nama, alamat, telpon;  // as stored; a missing column is empty
};

// The header of a purchase as the form holds it.
struct PurchaseHeader {
    QString faktur;               // the supplier's invoice number, as typed
    QDate tanggal;
    QString tunaiKredit = QStringLiteral("TUNAI");
    QString nHari = QStringLiteral("0");
    QString suplierKode;          // as typed
    Supplier suplier;             // as shown: the supplier of the code, or empty
    double diskonPersen = 0;
    double tunai = 0;
};

struct Purchase {
    PurchaseHeader header;
    QVector<PurchaseLine> lines;
    PurchaseTotals totals() const { return purchaseTotals(lines, header.diskonPersen, header.tunai); }
};

// The first check that refuses to post (or print) the purchase, with its message, title and the box
// that gets the focus; none when it passes.
enum class PurchaseField { Kode, Faktur, SuplierKode, Tunai };
struct PurchaseRefusal {
    QString message, title;
    PurchaseField focus;
};
std::optional<PurchaseRefusal> checkPurchase(const Purchase& purchase);
// The refusal of a purchase holding a quantity, price, discount, amount of cash or total that is not
// an exact figure (figureProblem()); empty when every figure is one. checkPurchase() checks it first.
QString purchaseFigureProblem(const Purchase& purchase);

}  // namespace tk::purchasing
