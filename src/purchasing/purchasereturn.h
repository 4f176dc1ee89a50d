#pragma once
// Purchase returns: the bought invoice as the return window loads it, the returned lines valued at the
// price paid, the split of the value into cash received back and payable reduced, the checks, the
// return number, the posting (one transaction), the return note and the list of posted returns.
#include "db/db.h"
#include "trade/returnreceipt.h"
#include "trade/returnrules.h"
#include "trade/tradedinvoice.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <variant>

namespace tk::purchasing {


// ---------------------------------------------------------------------------------------------
// The bought invoice

struct BoughtLine {
    QString kode, nama;
    double jumlah = 0;       // what is still on the line (returns lowered it)
    double jumlahRetur = 0;  // what was returned from it in all
    QString jumlahStored;    // `Jumlah` as stored
    QString satuan;
    double hargaBersih = 0;  // the price paid per unit
    double total = 0;
    // Kode, Jumlah, JumlahRetur, HargaBersih and Total as stored: they tell the line's row from the
    // other rows of its code.
    QStringList stored;

    // The line list's cells: running number, Kode, Nama, the quantity text ("8  (retur: 2)"), Satuan,
    // Isi (1), TotalIsi (Jumlah as stored), HargaBersih (the price paid), Total.
    QStringList cells(int number) const;
};

struct BoughtInvoice {
    QString faktur;  // as stored
    QDate tanggal;
    QString tunaiKredit;
    QString suplierKode, suplierNama, suplierAlamat, suplierTelpon;
    QVector<BoughtLine> lines;  // in the database's order
    double hutangSisa = 0;      // what the invoice's payable still holds (0 without one)
    PaidBasis paid;      // the sum of the lines' totals, GrandTotal and ReturRp

    bool cash() const;
    QString tanggalText() const;  // dd-MM-yyyy
    QString kindText() const;     // the terms in capitals
    // The first line of the code (outer blanks and letter case ignored).
    const BoughtLine* line(const QString& kode) const;
    // What the lines of the code still hold together.
    double held(const QString& kode) const;
    // The lines as returns draw on them: code, quantity still on the line, price paid.
    QVector<HeldLine> heldLines() const;
};

// The purchase whose number is `faktur` without outer blanks, with its supplier's address and
// telephone and its lines; none when no purchase has the number. Throws DbError.
std::optional<BoughtInvoice> loadBoughtInvoice(Db& db, const QString& faktur);
// The purchase a return may be taken from, as `loadBoughtInvoice` reads it; refused, naming both
// suppliers, when two stored purchases share the number. Throws DbError.
std::variant<ReturnRefusal, std::optional<BoughtInvoice>> returnedPurchase(Db& db, const QString& faktur);

// ---------------------------------------------------------------------------------------------
// Returned lines and amounts

struct PurchaseReturnLine {
    QString kode, nama;
    double jumlah = 0;  // the returned quantity
    QString satuan;
    double hargaBeli = 0;  // the price paid per unit
    double total = 0;      // the line's value: quantity × price, whole (half to even)
    int entry = 0;         // the entry the row was listed from (trade/returnrules.h); 0: not numbered yet

    // Kode, Nama, Jumlah, Satuan, Isi, TotalIsi, HargaBeli, Total as plain numbers ("1." and so on is
    // the caller's).
    QStringList cells() const;
};
PurchaseReturnLine returnLineOf(const QString& kode, const BoughtLine& bought, double jumlah);

double purchaseReturnValue(const QVector<PurchaseReturnLine>& lines);
// What is still returnable of the code (on all its lines), less what the listed lines of the code
// already take back.
double remainingQuantity(const BoughtInvoice& invoice, const QVector<PurchaseReturnLine>& listed, const QString& kode);

// The purchase line a new entry of the code draws on first (trade's firstDrawnLine); none without
// a line of the code.
const BoughtLine* firstDrawnLine(const BoughtInvoice& invoice, const QVector<PurchaseReturnLine>& listed, const QString& kode);
// Where a returned quantity of a code comes from (trade's drawFromLines over the purchase's lines).
QVector<LineDraw> drawFromLines(const BoughtInvoice& invoice, const QVector<PurchaseReturnLine>& listed, const QString& kode,
                                double jumlah);
// The rows drawn again entry by entry: an entry that draws on several purchase lines becomes one row
// per purchase line drawn, at its own price paid (splitEntries); an entry the purchase cannot cover
// stays as it is.
void splitPurchaseReturnLines(const BoughtInvoice& invoice, QVector<PurchaseReturnLine>& lines);
// Values the returned lines at what the purchase paid for them: each line at the prices paid of the
// lines it draws on (a line drawing on two shows their mean), worth its share of the grand total
// (paidValue), the return within what the earlier returns left, all of it when nothing
// returnable is left on the purchase after it (fitToPaid).
void valuePurchaseReturnLines(const BoughtInvoice& invoice, QVector<PurchaseReturnLine>& lines);

// The split preset when the value changes: a cash purchase gives the whole value back in cash; every
// other purchase takes it off the payable, as far as the payable still holds it, and the rest in cash.
struct PurchaseSplit {
    QString tunai, hutang;
};
PurchaseSplit presetSplit(const BoughtInvoice& invoice, double value);

// ---------------------------------------------------------------------------------------------
// Posting

struct PurchaseReturn {
    QString noRetur;          // as typed, or shown by "Auto"
    bool drawNumber = false;  // the number came from "Auto": the posting draws it
    QString faktur;           // the invoice box's text
    QDate tanggal;
    QVector<PurchaseReturnLine> lines;
    double tunai = 0;   // cash received back
    double hutang = 0;  // payable reduced
};

// The window's checks, then: every line on the invoice, above 0 and within what is still held (lines
// of one code counted together), the split adding up to the value, a cash purchase paid back in cash,
// the payable part within what the payable still holds.
std::optional<ReturnRefusal> checkPurchaseReturn(const PurchaseReturn& ret, const BoughtInvoice& invoice);

struct PostedPurchaseReturn {
    QString noRetur;  // the number posted
    double value = 0;
};

// Posts the return in one transaction: the stock and a movement row per entry, a credit purchase's
// supplier balance, the purchase's returned value, its lines' quantities (drawn as drawFromLines
// says), the return header, the cash received and the payable. The lines are valued again on what the
// database holds (valuePurchaseReturnLines) and every check runs again there. Gives the refusal
// (nothing written) or the number and value posted. Throws DbError with "Transaksi retur gagal
// disimpan" and the database's reason.
std::variant<ReturnRefusal, PostedPurchaseReturn> postPurchaseReturn(Db& db, const PurchaseReturn& ret,
                                                                     const QString& operatorName, const QDateTime& now);

// The invoice picker's purchases: every header in the database's order, or (a keyword given) those
// whose invoice number, supplier code, supplier name and terms joined contain it. The customer fields
// hold the supplier. Throws DbError.
QVector<TradedInvoice> boughtInvoices(Db& db, const std::optional<QString>& keyword = std::nullopt);

// The number "Auto" shows: the next RTB number, not yet drawn.
QString nextPurchaseReturnNumber(Db& db);

// ---------------------------------------------------------------------------------------------
// The note

// The note's words and the type size of the size box's text ("SEDANG" 10 point).
ReturnReceipt purchaseReturnReceipt();
double purchaseReturnPointSize(const QString& sizeBoxText);

// ---------------------------------------------------------------------------------------------
// The list of posted returns

struct PurchaseReturnListRow {
    QString noRetur, faktur;
    QDateTime tanggal;
    QString suplierKode, suplierNama;
    QString totalNilaiRetur, totalDibayar, totalMengurangiHutang;  // as stored
    QString operatorName;
    QStringList cells(int number) const;
};
struct PurchaseReturnList {
    QVector<PurchaseReturnListRow> rows;
    double nilaiRetur = 0, dibayar = 0, mengurangiHutang = 0;  // "non Hutang" adds 0
};
// The returns dated from `from` to `to` (both included); those whose number, invoice, supplier code
// and name joined contain the keyword, of every date. Throw DbError.
PurchaseReturnList purchaseReturnList(Db& db, const QDate& from, const QDate& to);
PurchaseReturnList searchPurchaseReturns(Db& db, const QString& keyword);

}  // namespace tk::purchasing
