#pragma once
// Sales returns: the sold invoice as the return window loads it, the returned lines with their value
// and profit, the split of the value into cash paid out and receivable reduced, the checks, the
// return number, the posting (one transaction) and the list of posted returns.
#include "db/db.h"
#include "trade/returnrules.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <variant>

namespace tk::sales {

// The value of a returned line and a refused return (trade/returnrules.h).
using ::tk::returnLineValue;
using ::tk::ReturnRefusal;

// ---------------------------------------------------------------------------------------------
// The sold invoice

struct SoldLine {
    QString kode, nama;
    double jumlah = 0;       // what is still on the line (returns lowered it)
    double jumlahRetur = 0;  // what was returned from it in all
    QString satuan;
    QString hargaBersih, total;  // as stored
    double labaPerUnit = 0;
    // Kode, Jumlah, JumlahRetur, HargaBersih and Total as stored: they tell the line's row from the
    // other rows of its code.
    QStringList stored{};

    // The line list's cells: running number, Kode, Nama, the quantity text ("3  (retur: 2)"),
    // Satuan, HargaBersih, Total, JumlahRetur, LabaPerUnit.
    QStringList cells(int number) const;
};

struct ReturnInvoice {
    QString faktur;         // as stored
    QDate tanggal;
    QString tunaiKredit;    // as stored
    QString pelangganKode, pelangganNama, pelangganAlamat, pelangganTelpon;
    QVector<SoldLine> lines;  // in the database's order
    double piutangSisa = 0;   // what the invoice's receivable still holds (0 without one)
    PaidBasis paid;           // the sale's SubTotal, GrandTotal and ReturRp

    bool cash() const;
    QString tanggalText() const;  // dd-MM-yyyy
    QString kindText() const;     // the terms in capitals
    // The first line of the code (outer blanks and letter case ignored).
    const SoldLine* line(const QString& kode) const;
    // What the lines of the code still hold together.
    double held(const QString& kode) const;
    // The lines as returns draw on them: code, quantity still on the line, net unit price.
    QVector<HeldLine> heldLines() const;
};

// The sale whose number is `faktur` without outer blanks, with its customer's address and telephone
// from the customer file and its lines; none when no sale has the number. Throws DbError.
std::optional<ReturnInvoice> loadReturnInvoice(Db& db, const QString& faktur);

// ---------------------------------------------------------------------------------------------
// Returned lines and amounts

struct ReturnLine {
    QString kode, nama;
    double jumlah = 0;       // the returned quantity
    QString satuan;
    double hargaBersih = 0;  // net unit price
    double total = 0;        // the line's value
    double labaPerUnit = 0;
    int entry = 0;  // the entry the row was listed from (trade/returnrules.h); 0: not numbered yet

    // The list's cells: "1." and so on is the caller's; Kode, Nama, Jumlah, Satuan, HargaBersih,
    // Total, LabaPerUnit as plain numbers.
    QStringList cells() const;
};

// The returned line of `bought` quantity from the sale line: its name, unit, net unit price and
// profit per unit; the code as the clerk gave it.
ReturnLine returnLineOf(const QString& kode, const SoldLine& sold, double jumlah);
// A code on several lines of the sale is returned from the first line, then the next: the rows are
// drawn again entry by entry, and an entry that draws on several sale lines becomes one row per sale
// line drawn, with that line's figures (splitEntries). An entry the sale cannot cover stays as it is.
void splitReturnLines(const ReturnInvoice& invoice, QVector<ReturnLine>& lines);
// Values the returned lines at what the sale took in for them: each line at the net unit prices of
// the sale lines it draws on, worth its share of the grand total (paidValue), the return within what
// the earlier returns left (fitToPaid), all of it when nothing returnable is left on any line of the
// sale after it.
void valueReturnLines(const ReturnInvoice& invoice, QVector<ReturnLine>& lines);
// The return's value (the sum of the line values) and its profit: from 0, row by row, the profit so
// far plus quantity × profit per unit, made whole at every row.
double returnValue(const QVector<ReturnLine>& lines);
double returnProfit(const QVector<ReturnLine>& lines);

// The sale line a new entry of the code draws on first (trade's firstDrawnLine); none without a line
// of the code.
const SoldLine* firstDrawnLine(const ReturnInvoice& invoice, const QVector<ReturnLine>& listed, const QString& kode);

// What is still returnable of the code on the invoice (on all its lines), less what the listed lines
// of the same code already take back.
double remainingQuantity(const ReturnInvoice& invoice, const QVector<ReturnLine>& listed, const QString& kode);

// The split preset when the value changes: a cash sale offers the whole value as cash, a sale whose
// terms read "KREDIT" the whole value as receivable reduction, a sale with a credit term nothing.
struct Split {
    std::optional<QString> tunai, piutang;  // none: the box stays as it is
};
Split presetSplit(const QString& kindText, double value);

// ---------------------------------------------------------------------------------------------
// Posting

struct SalesReturn {
    QString noRetur;   // as typed or drawn
    QString faktur;    // the invoice box's text
    QDate tanggal;
    QVector<ReturnLine> lines;
    double tunai = 0;    // cash paid out
    double piutang = 0;  // receivable reduced
};

// What else the posting refuses: a line not on the invoice, a quantity of 0 or less or past what is
// still returnable (lines of one code counted together), and a split that does not add up to the
// value, is below 0, or reduces the receivable by more than it still holds (nothing for a cash sale).
std::optional<ReturnRefusal> checkReturn(const SalesReturn& ret, const ReturnInvoice& invoice);

struct PostedReturn {
    double value = 0, profit = 0;
};

// Posts the return in one transaction: the stock and a movement row per entry, a credit customer's
// balance, the sale's returned value and profit, its lines' quantities, the return's header and
// lines, the cash paid out and the invoice's receivable. The lines are valued again on what the
// database holds (valueReturnLines) and every check runs again there. Gives the refusal's text
// (nothing written) or the value and profit posted. Throws DbError with "Transaksi retur gagal
// disimpan" and the database's reason.
std::variant<ReturnRefusal, PostedReturn> postSalesReturn(Db& db, const SalesReturn& ret, const QString& operatorName,
                                                          const QDateTime& now);

// Draws the next return number (RTJ0000001 …) in a transaction of its own. Throws DbError.
QString drawSalesReturnNumber(Db& db);


// ---------------------------------------------------------------------------------------------
// The list of posted returns

struct ReturnListRow {
    QString noRetur, faktur;
    QDateTime tanggal;
    QString pelangganKode, pelangganNama;
    QString totalNilaiRetur, totalDibayar, totalMengurangiPiutang;  // as stored
    QString operatorName;
    QStringList cells(int number) const;
};
struct ReturnList {
    QVector<ReturnListRow> rows;
    double nilaiRetur = 0, dibayar = 0, mengurangiPiutang = 0;  // "non piutang" adds 0
};
// The returns dated from `from` to `to` (both included); those whose number, invoice, customer code
// and name joined contain the keyword, of every date. Throw DbError.
ReturnList returnList(Db& db, const QDate& from, const QDate& to);
ReturnList searchReturns(Db& db, const QString& keyword);

}  // namespace tk::sales
