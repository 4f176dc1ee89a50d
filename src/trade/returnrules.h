#pragma once
// What the returns of a sale and of a purchase share: what a return gives back of what the document
// took in, the value of a returned line, and the checks of the return window and of the posting.
#include "core/numbers.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <algorithm>
#include <functional>
#include <optional>

namespace tk {

class Db;

// Whether two goods codes are the same, outer blanks and letter case ignored.
bool sameCode(const QString& a, const QString& b);

// What a sale or a purchase took in for its goods, as its returns are valued: the sum of its line
// totals (`SubTotal`), what was paid for them after the invoice discount and the rounding
// (`GrandTotal`), and what its earlier returns already gave back (`ReturRp`).
struct PaidBasis {
    double subTotal = 0, grandTotal = 0, returned = 0;
};

// Goods worth `amount` (quantity × net unit price) at what was paid for them:
// whole(amount × grandTotal / subTotal), 0 when subTotal is 0 or less.
double paidValue(const PaidBasis& basis, double amount);

// Brings the values of one return's lines within what the document still has to give back: together
// never more than grandTotal less the earlier returns (never below 0), and exactly that when the
// return `leavesNothing` returnable, so that a whole document returned gives back what was paid.
// The difference is added to the last line, or taken from the last lines first, none below 0.
void fitToPaid(const PaidBasis& basis, QVector<double>& values, bool leavesNothing);

// A line of the document as its returns draw on it: its code, what it still holds and its net unit
// price (what was paid per unit).
struct HeldLine {
    QString kode;
    double jumlah = 0, price = 0;
};
// A returned row as the window lists it: its code and quantity.
using ReturnedQuantity = QPair<QString, double>;
// The code and quantity of each listed row.
template <class Line>
QVector<ReturnedQuantity> quantitiesOf(const QVector<Line>& rows) {
    QVector<ReturnedQuantity> q;
    q.reserve(rows.size());
    for (const Line& l : rows)
        q.append({l.kode, l.jumlah});
    return q;
}

// What the lines of the code still hold together.
double heldOf(const QVector<HeldLine>& doc, const QString& kode);

// Where a returned quantity of a code comes from: the first line of the code, then the next, each as
// far as it still holds after what the listed rows of the code drew before; `line` is the position in
// the document's lines. The parts add up to the quantity as far as the lines hold it.
struct LineDraw {
    int line = 0;
    double jumlah = 0;
};
QVector<LineDraw> drawFromLines(const QVector<HeldLine>& doc, const QVector<ReturnedQuantity>& listed, const QString& kode,
                                double jumlah);

// The line a new entry of the code draws on first: the first line of the code that still holds a
// quantity after what the listed rows of the code drew; the code's first line when none holds one
// any more; -1 when the document has no line of the code.
int firstDrawnLine(const QVector<HeldLine>& doc, const QVector<ReturnedQuantity>& listed, const QString& kode);

// The listed rows as one row per line drawn: row `row` of `listed` takes `jumlah` from line `line`. A
// row that the lines of its code cannot cover stays whole (`line` its first line, -1 without one), so
// the checks still see it.
struct DrawnRow {
    int row = 0, line = -1;
    double jumlah = 0;
};
QVector<DrawnRow> splitByLines(const QVector<HeldLine>& doc, const QVector<ReturnedQuantity>& listed);

// A return entry is what the clerk entered once: one code and quantity. It is listed as one row per
// document line it draws on, each under that line's code as stored (so that the stock, the movement
// and the return line are of the goods that line holds), and those rows carry the entry's number
// (`entry` of a returned row; 0 for a row not numbered yet, which is an entry of its own). The entry
// moves the stock once per goods it draws on, by what it takes of them; its rows carry the money, the
// return lines and the document lines' updates.

// The entries of the listed rows, in the order of their first rows: the rows of one number and code
// (as stored: the lines of one goods) taken as one, their quantities added; a row without a number
// gets the next free one.
template <class Line>
QVector<Line> returnEntries(const QVector<Line>& rows) {
    int next = 0;
    for (const Line& r : rows)
        next = std::max(next, r.entry);
    QVector<Line> entries;
    for (const Line& r : rows) {
        const auto same = std::find_if(entries.begin(), entries.end(), [&](const Line& e) {
            return r.entry > 0 && e.entry == r.entry && equalCodes(e.kode, r.kode);
        });
        if (same != entries.end()) {
            same->jumlah = storedValue(same->jumlah + r.jumlah);
            continue;
        }
        entries.append(r);
        if (r.entry <= 0)
            entries.last().entry = ++next;
    }
    return entries;
}

// The listed rows drawn again, entry by entry (returnEntries), as one row per document line each
// entry draws on (splitByLines). An entry that draws on one line alone, or that the lines cannot
// cover, stays the row it is; `part(entry, line, jumlah)` makes the row of the part taken from
// document line `line`, which keeps the entry's number.
template <class Line, class Part>
QVector<Line> splitEntries(const QVector<HeldLine>& doc, const QVector<Line>& rows, Part part) {
    const QVector<Line> entries = returnEntries(rows);
    const QVector<ReturnedQuantity> quantities = quantitiesOf(entries);
    QVector<Line> split;
    for (const DrawnRow& d : splitByLines(doc, quantities)) {
        const Line& e = entries[d.row];
        if (d.line < 0 || d.jumlah == e.jumlah)
            split.append(e);
        else
            split.append(part(e, d.line, d.jumlah));
        split.last().entry = e.entry;
        // The row is of the document line it draws on: its code as that line stores it.
        if (d.line >= 0)
            split.last().kode = doc[d.line].kode;
    }
    return split;
}

// The values of the listed rows: each at the prices of the lines it draws on, worth its share of what
// the document took in (paidValue), together within what the earlier returns left, and all of it when
// nothing returnable is left on the document after them (fitToPaid). A row that draws on no line keeps
// `fallback`'s value.
QVector<double> drawnValues(const PaidBasis& basis, const QVector<HeldLine>& doc, const QVector<ReturnedQuantity>& listed,
                            const QVector<double>& fallback);

// The columns whose stored texts tell a document line's row from the other rows of its code.
const QStringList& lineKeyColumns();
// Takes the returned rows off the document lines they draw on (drawFromLines), in `table` (the sale's
// or the purchase's lines): `JumlahRetur` up (whole at every line drawn, half to even), `Jumlah` down
// exactly. `returned` holds each line's `JumlahRetur` as read and `stored` its lineKeyColumns()
// texts; each line's row is the first that still reads so, and a row changed meanwhile fails the
// posting with `failure` and "baris <what> <code> berubah selama retur disimpan". Throws DbError.
void takeReturnsOffLines(Db& db, const QString& table, const QString& faktur, const QVector<HeldLine>& doc,
                         const QVector<double>& returned, const QVector<QStringList>& stored,
                         const QVector<ReturnedQuantity>& rows, const QString& what);

// A line's value: quantity × net unit price, whole (half to even).
double returnLineValue(double jumlah, double hargaBersih);
// "Jumlah melebihi          " CR LF "jumlah = <remaining> <unit>".
QString exceedsMessage(double remaining, const QString& satuan);

// The checks of the save and of the print, in their order, with the box that gets the focus.
enum class ReturnField { NoRetur, Faktur, Kode, Tunai, Piutang };
struct ReturnRefusal {
    QString message;
    ReturnField focus;
    // A reduction past what the debt holds: what it holds now, read inside the posting.
    std::optional<double> owedNow{};
};
// What a number that finds no one document is told (none stored, or several that it could be): by the
// return windows, and by the cancellations for a number that several documents could be.
QString invoiceNotFoundText();
// The four checks of the window: return number, invoice number, invoice lines, returned lines.
std::optional<ReturnRefusal> checkReturnForm(const QString& noRetur, const QString& faktur, bool invoiceHasLines,
                                             bool hasLines);
// The checks of a posting. The quantities: each returned line (code
// and quantity) must stand on the document (`onDocument` gives its quantity still held and its unit,
// none when the code is not there), above 0 and within what the earlier lines of its code left; every
// quantity and amount is an exact figure (figureProblem()).
struct DocumentLine {
    double jumlah = 0;
    QString satuan;
};
std::optional<ReturnRefusal> checkReturnQuantities(
    const QVector<QPair<QString, double>>& lines, const std::function<std::optional<DocumentLine>(const QString&)>& onDocument);
// The split: neither part below 0, a cash document paid back wholly in cash, the parts adding up to
// the value, the reduction within what is still `owed`; `debtWord` is "piutang" or "hutang".
std::optional<ReturnRefusal> checkReturnSplit(double value, double tunai, double reduction, bool cash, double owed,
                                              const QString& debtWord);

QString returnSavedMessage();  // "Transaksi retur berhasil disimpan  "
// What a return that cannot tell its document's debt rows apart is told it does not do.
inline const QString kReturnRefused = QStringLiteral("retur ini tidak disimpan");

}  // namespace tk
