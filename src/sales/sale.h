#pragma once
// A sale as the cashier screens enter it, and its arithmetic: the figures of a line, the totals of
// the sale with the invoice discount and the rounding to the shop's unit, the change, and what the
// large display tells the cashier. Pure functions: the screens map their controls to these values
// and back, and the postings store them.
#include "core/bigdisplay.h"
#include "core/terms.h"
#include "masters/goods.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace tk::sales {

// A value rounded to a whole number, a half going to the even neighbour (2.5 → 2, 3.5 → 4).
double whole(double value);

// One sale line, with the figures that the line list shows.
struct SaleLine {
    QString kode;  // the goods' code as stored, outer blanks included: the row the line's posting changes
    QString nama;
    double jumlah = 0;
    QString satuan;
    double hargaBeli = 0;    // the cost of the whole line: unit cost × quantity
    double hargaJual = 0;    // unit sell price
    double diskon = 0;       // discount per unit, in money
    double hargaBersih = 0;  // net unit price
    double total = 0;        // line total
    double laba = 0;         // profit of the whole line: unit profit × quantity
    QString level;           // price level (empty on screen A)
    double labaPerUnit = 0;
    QString deskripsi;
    // Reward points (screen B): whether the goods earn points, and the points the line earns.
    QString poinYaTidak;
    std::optional<double> poinNominal;
};

// The figures of the item being entered, from its unit prices, the per-unit discount in percent and
// the quantity:
//   diskon      = whole(price × percent) / 100        (125 at 7.5 % gives 9.38)
//   labaPerUnit = price − unit cost − diskon
//   hargaBersih = whole(price − diskon)               (5 at 50 %: 2.5 off, net 2)
//   total       = whole(quantity × hargaBersih)
struct LineFigures {
    double diskon = 0, labaPerUnit = 0, hargaBersih = 0, total = 0;
};
LineFigures lineFigures(double hargaJual, double unitCost, double diskonPersen, double jumlah);

// The goods of a line as line entry found them (the code as the goods row stores it).
struct LineGoods {
    QString kode, nama, satuan, deskripsi;
    double hargaBeli = 0;  // unit cost
    double hargaJual = 0;  // unit sell price
};
// The line for the goods at that quantity and per-unit discount percent: the goods' code as given, the
// name and unit without outer blanks.
SaleLine makeLine(const LineGoods& goods, double jumlah, double diskonPersen);

// The amount that raises `amount` to the next multiple of the rounding unit: 0 when it is a multiple
// already, when the unit is 0 or missing, or when either does not fit a 32-bit whole number. Both are
// taken as whole numbers first. Unit 100: 12345 gives 55, 11111 gives 89, 12400 gives 0.
double roundingFor(double amount, double unit);

// The invoice discount in money: whole(percent / 100 × subtotal).
double invoiceDiscount(double diskonPersen, double subTotal);

// The totals of a sale.
struct SaleTotals {
    double subTotal = 0;        // sum of the line totals
    double totalHargaBeli = 0;  // sum of the lines' cost
    double totalLaba = 0;       // sum of the lines' profit
    double diskonRp = 0;        // invoice discount
    double pembulatan = 0;      // rounding added to the amount due
    double grandTotal = 0;      // subTotal − diskonRp + pembulatan
    double kembali = 0;         // tunai − grandTotal (negative while the cash is short)
};

// Keeps the totals of the sale on a screen as its lines, discounts, rounding and cash change. The
// invoice discount follows the percent unless one was typed (where the shop allows it), and the
// rounding is worked out again whenever the subtotal or the invoice discount changes; a rounding
// typed by the cashier stays until then.
class SaleCalculator {
public:
    void setLines(const QVector<SaleLine>& lines);
    void setDiskonPersen(double percent);  // a new percent (another customer) drops a typed discount
    void typeDiskonRp(double amount);      // the cashier's invoice discount, kept until the subtotal or percent changes
    void typePembulatan(double amount);    // the cashier's rounding (F5), kept until the subtotal or discount changes
    void setRoundingUnit(double unit);
    void setTunai(double tunai);
    // Forgets every line, typed value and the cash; the unit and percent stay.
    void clear();

    const SaleTotals& totals() const { return totals_; }
    bool hasLines() const { return lineCount_ > 0; }
    int lineCount() const { return lineCount_; }
    double diskonPersen() const { return diskonPersen_; }
    double tunai() const { return tunai_; }

private:
    void recompute(bool roundAgain);

    SaleTotals totals_;
    int lineCount_ = 0;
    double diskonPersen_ = 0;
    std::optional<double> typedDiskonRp_;
    std::optional<double> typedPembulatan_;
    double unit_ = 0;
    double tunai_ = 0;
};

// A party named by a sale: the customer, the sales person or the doctor.
struct SaleParty {
    QString kode, nama, alamat, telpon;
};

// The header of a sale as the screen shows it. The code of each party is the code, as stored (blanks
// included), of the row its box found; the box's text without outer blanks when it found none.
struct SaleHeader {
    QString faktur;              // the invoice number (drawn by the posting) or the held code
    QDate tanggal;               // the sale date
    QString tunaiKredit = QStringLiteral("TUNAI");
    QString nHari = QStringLiteral("0");  // days of credit, as typed
    SaleParty pelanggan;
    QString pelangganDiskonPerUnit;    // the label: "5 % (Diskon Perunit)"
    QString pelangganDiskonPerFaktur;  // "10 % (Diskon Perfaktur)"
    SaleParty dokter;
    SaleParty sales;
    double diskonPersen = 0;
    SaleTotals totals;
    double tunai = 0;
    // Reward points (screen B; screen A writes 0).
    double poinKonversiTotal = 0, poinNominalTotal = 0, saldoPoinAwal = 0, saldoPoinAkhir = 0;
    // A stored sale read back: the moment it was posted, and the value of its returns (none before
    // the first return).
    QDateTime waktu;
    std::optional<double> returRp;
};

struct Sale {
    SaleHeader header;
    QVector<SaleLine> lines;
};

// Reward points: the points an amount of goods that earn points (`earnsPoints`, masters/goods.h)
// earns at the conversion amount: one per whole multiple, none when the conversion is 0 or below (no
// setting) or the amount is below it.
double pointsFor(double nominal, double conversion);

// The first check that refuses to post the sale, with its message, title and the box that gets the
// focus; none when the sale may be posted. `entryName` is the goods name standing in the entry row.
// Simpan and Baru are the save and new-sale buttons (the print command moves the focus to them).
enum class SaleField { Kode, PelangganKode, Tunai, Simpan, Baru };
struct SaleRefusal {
    QString message;
    QString title;
    SaleField focus;
};
std::optional<SaleRefusal> checkSale(const Sale& sale, const QString& entryName);

// The refusal of a sale holding a quantity, price, discount, amount of cash or total that is not an
// exact figure (figureProblem()); empty when every figure is one. checkSale() and every posting of a
// sale (post, hold, return) check it.
QString saleFigureProblem(const Sale& sale);

}  // namespace tk::sales
