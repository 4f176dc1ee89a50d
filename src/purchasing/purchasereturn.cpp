/*
 * Reads a stored purchase with its lines and payable, values what goes back to the supplier and
 * posts the return. A form can load the purchase, check what is left of a code, preset the split
 * between cash and debt and run the checks, all without writing. The posting trusts none of that:
 * inside one transaction it loads the purchase again, splits and values the lines afresh, repeats
 * the checks, and only then changes stock, purchase, cash and payable. Entered lines are tied to
 * purchase lines by position, so the list from heldLines() must keep the order of the invoice's
 * lines. The rest reads back lists of purchases and of returns.
 */
#include "purchasing/purchasereturn.h"

#include "core/days.h"
#include "core/formats.h"
#include "core/numbers.h"
#include "db/counters.h"
#include "db/listquery.h"
#include "db/posting.h"
#include "db/records.h"
#include "db/storednumbers.h"
#include "finance/financeledger.h"
#include "purchasing/purchase.h"
#include "purchasing/purchaseposting.h"
#include "stock/stockledger.h"

#include <algorithm>

namespace tk::purchasing {

namespace {

// Rounds to a whole amount with halves going to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double whole(double v) { return roundHalfEven(v, 0); }

// One row of `ReturBeliGlobal` as the posting writes it. The debt reduction is text and not a
// number, because a return of a cash purchase stores the words "non Hutang" there.
struct ReturnHeaderRow {
    QString noRetur, faktur;
    QDateTime tanggal;
    QString suplierKode, suplierNama;
    double totalNilaiRetur = 0, totalDibayar = 0;
    QString totalMengurangiHutang;
    QString operatorName;
};

// Ties each column to its field, and the insert takes its columns and values from here. A new
// column therefore needs both a field in the struct and an entry in this list.
const RecordMap<ReturnHeaderRow> kReturnHeader(
    QStringLiteral("ReturBeliGlobal"),
    {textField(QStringLiteral("NoRetur"), &ReturnHeaderRow::noRetur),
     textField(QStringLiteral("Faktur"), &ReturnHeaderRow::faktur),
     dateTimeField(QStringLiteral("Tanggal"), &ReturnHeaderRow::tanggal),
     textField(QStringLiteral("SuplierKode"), &ReturnHeaderRow::suplierKode),
     textField(QStringLiteral("SuplierNama"), &ReturnHeaderRow::suplierNama),
     numberField(QStringLiteral("TotalNilaiRetur"), &ReturnHeaderRow::totalNilaiRetur),
     numberField(QStringLiteral("TotalDibayar"), &ReturnHeaderRow::totalDibayar),
     textField(QStringLiteral("TotalMengurangiHutang"), &ReturnHeaderRow::totalMengurangiHutang),
     textField(QStringLiteral("Operator"), &ReturnHeaderRow::operatorName), postingKeyField<ReturnHeaderRow>()});

// What the purchase's payable still holds (0 without one). `lock`: the row is read and locked, as a
// payment of it locks it, so that what the posting checks is what it changes.
// What the purchase's own payable holds: its supplier's, and not one that a cancellation kept under
// the number.
double payableOf(Db& db, const QString& faktur, const QString& suplierKode, bool lock) {
    // Loading an invoice asks without the lock, which is enough to show the debt. The posting asks
    // again with the lock and overwrites the figure before its checks.
    const auto p = finance::findDebt(db, finance::DebtKind::Payable, faktur, suplierKode, lock);
    return p ? p->sisa : 0;
}

// Takes the returned quantities off the purchase lines they draw on.
void drawReturnedLines(Db& db, const QString& faktur, const BoughtInvoice& invoice, const QVector<PurchaseReturnLine>& lines) {
    // These lists run parallel to heldLines(): index i in each of them means the same purchase
    // line. Skipping a line in one of them would take the quantity off the wrong row.
    QVector<double> returned;
    QVector<QStringList> stored;
    for (const BoughtLine& b : invoice.lines) {
        returned.append(b.jumlahRetur);
        stored.append(b.stored);
    }
    // The invoice must still hold the quantities read before this posting changed any line, since
    // the draws are worked out from them.
    takeReturnsOffLines(db, QStringLiteral("PembelianDetail"), faktur, invoice.heldLines(), returned, stored,
                        quantitiesOf(lines), QStringLiteral("pembelian"));
}

}  // namespace

// ---------------------------------------------------------------------------------------------

QStringList BoughtLine::cells(int number) const {
    // `jumlah` is what is left after earlier returns, and the returned part is shown beside it. Of
    // 10 bought with 3 returned, the cell reads "7  (retur: 3)".
    QString quantity = plainNumber(jumlah);
    if (jumlahRetur > 0)
        quantity += QStringLiteral("  (retur: ") + plainNumber(jumlahRetur) + u')';
    return {QString::number(number), kode, nama, quantity, satuan, QStringLiteral("1"), jumlahStored, plainNumber(hargaBersih),
            plainNumber(total)};
}

bool BoughtInvoice::cash() const { return isCash(tunaiKredit); }
QString BoughtInvoice::tanggalText() const { return tanggal.toString(QStringLiteral("dd-MM-yyyy")); }
QString BoughtInvoice::kindText() const { return tunaiKredit.toUpper(); }

// Gives the first line of the code, though a purchase may list one code on several lines. The
// pointer leads into `lines`, so it holds only while the invoice lives and its lines are not
// changed; it is null when the code was not bought.
const BoughtLine* BoughtInvoice::line(const QString& kode) const {
    for (const BoughtLine& l : lines)
        if (sameCode(l.kode, kode))
            return &l;
    return nullptr;
}

// Goes through the whole list and not through line(), since line() would see just the first line
// of a code.
double BoughtInvoice::held(const QString& kode) const { return heldOf(heldLines(), kode); }

// One entry per purchase line, in the same order and with none left out. The line index in a
// LineDraw is used directly on `invoice.lines`, so filtering or sorting here would pair quantities
// with wrong prices.
QVector<HeldLine> BoughtInvoice::heldLines() const {
    QVector<HeldLine> held;
    for (const BoughtLine& l : lines)
        held.append({l.kode, l.jumlah, l.hargaBersih});
    return held;
}

// Gives nothing when no purchase has the number. A number shared by two suppliers is not noticed
// here, so a return goes through returnedPurchase(), which refuses it first.
std::optional<BoughtInvoice> loadBoughtInvoice(Db& db, const QString& faktur) {
    // The purchase the number finds, by its number as stored from here on.
    const std::optional<QString> stored = findDocumentNumber(db, QStringLiteral("PembelianGlobal"), faktur).stored;
    if (!stored)
        return std::nullopt;
    const QString number = *stored;
    // The columns are read by position below, so the order of this SELECT and the indexes 0 to 6
    // must change together.
    const auto h = db.first(QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"TunaiKredit\", \"SuplierKode\", \"SuplierNama\", "
                                           "\"GrandTotal\", \"ReturRp\" FROM \"PembelianGlobal\" WHERE ") +
                                exactTextCondition(db, QStringLiteral("Faktur")),
                            {number});
    if (!h)
        return std::nullopt;
    BoughtInvoice inv;
    inv.faktur = h->text(0);
    inv.tanggal = h->date(1);
    inv.tunaiKredit = h->text(2);
    inv.suplierKode = h->text(3);
    inv.suplierNama = h->text(4);
    inv.paid.grandTotal = h->number(5);
    inv.paid.returned = h->number(6);
    // The header keeps just the supplier's code and name; address and telephone come from the
    // supplier's present record and stay empty when it is not found.
    if (const auto s = findSupplier(db, inv.suplierKode)) {
        inv.suplierAlamat = s->alamat;
        inv.suplierTelpon = s->telpon;
    }
    // The purchase stores no sub-total: it is the sum of its lines' totals, which returns leave alone.
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM \"PembelianDetail\" WHERE \"Faktur\" = ?"), {number})) {
        // The SQL comparison may accept a number that equalCodes() tells apart, so such rows are
        // left out of the lines and of the sub-total.
        if (!equalCodes(r.text(QStringLiteral("Faktur")), number))
            continue;
        // The texts of the key columns as read, kept so that takeReturnsOffLines() can be given
        // them to tell this row from the purchase's others.
        QStringList stored;
        for (const QString& c : lineKeyColumns())
            stored << r.text(c);
        // The quantity is kept twice, as a number to reckon with and as the stored text to show.
        // The price is what was paid per unit, from pricePaid().
        inv.lines.append({r.text(QStringLiteral("Kode")), r.text(QStringLiteral("Nama")), r.number(QStringLiteral("Jumlah")),
                          r.number(QStringLiteral("JumlahRetur")), r.text(QStringLiteral("Jumlah")),
                          r.text(QStringLiteral("Satuan")), pricePaid(r), r.number(QStringLiteral("Total")), stored});
        // Uses the total of the line just appended, so it must stay after the append. Each step
        // passes through storedValue(), which keeps the running sum in the form that stored
        // amounts have.
        inv.paid.subTotal = storedValue(inv.paid.subTotal + inv.lines.last().total);
    }
    inv.hutangSisa = payableOf(db, number, inv.suplierKode, false);
    return inv;
}

// Has three outcomes: a refusal when the number is shared, an empty optional when no purchase is
// found, and otherwise the invoice. Callers must tell the first two apart.
std::variant<ReturnRefusal, std::optional<BoughtInvoice>> returnedPurchase(Db& db, const QString& faktur) {
    const std::optional<QString> stored = findDocumentNumber(db, QStringLiteral("PembelianGlobal"), faktur).stored;
    if (!stored)
        return std::nullopt;
    const QString number = *stored;
    // Comes before loading, because loadBoughtInvoice() would take one header and mix in the lines
    // of both purchases.
    if (const Rows headers = purchasesUnderNumber(db, number); headers.size() > 1)
        return ReturnRefusal{sharedNumberText(number, headers, QStringLiteral("tidak dapat diretur")), ReturnField::Faktur};
    return loadBoughtInvoice(db, number);
}

// ---------------------------------------------------------------------------------------------

QStringList PurchaseReturnLine::cells() const {
    return {kode, nama, plainNumber(jumlah), satuan.trimmed(), QStringLiteral("1"), plainNumber(jumlah), plainNumber(hargaBeli),
            plainNumber(total)};
}

// Takes name, unit and price from the purchase line but keeps the code as it was entered. The
// entry number is not set here, so a caller that replaces an existing line has to put it back.
PurchaseReturnLine returnLineOf(const QString& kode, const BoughtLine& bought, double jumlah) {
    return {kode, bought.nama, jumlah, bought.satuan.trimmed(), bought.hargaBersih, returnLineValue(jumlah, bought.hargaBersih)};
}

double purchaseReturnValue(const QVector<PurchaseReturnLine>& lines) {
    double v = 0;
    for (const PurchaseReturnLine& l : lines)
        v += l.total;
    return v;
}

// What can still be entered for a code: with 10 held and 4 and 3 already listed, 3 remain. The
// result goes below zero when the list already exceeds what is held.
double remainingQuantity(const BoughtInvoice& invoice, const QVector<PurchaseReturnLine>& listed, const QString& kode) {
    double remaining = invoice.held(kode);
    for (const PurchaseReturnLine& l : listed)
        if (sameCode(l.kode, kode))
            remaining -= l.jumlah;
    return remaining;
}

const BoughtLine* firstDrawnLine(const BoughtInvoice& invoice, const QVector<PurchaseReturnLine>& listed, const QString& kode) {
    // The `::tk::` picks the shared function that works on positions, not this one of the same
    // name. It answers with a negative index when no line is left to draw on, which becomes null
    // here.
    const int line = ::tk::firstDrawnLine(invoice.heldLines(), quantitiesOf(listed), kode);
    return line < 0 ? nullptr : &invoice.lines[line];
}

QVector<LineDraw> drawFromLines(const BoughtInvoice& invoice, const QVector<PurchaseReturnLine>& listed, const QString& kode,
                                double jumlah) {
    return ::tk::drawFromLines(invoice.heldLines(), quantitiesOf(listed), kode, jumlah);
}

void splitPurchaseReturnLines(const BoughtInvoice& invoice, QVector<PurchaseReturnLine>& lines) {
    // An entry of 5 that draws 3 from one purchase line and 2 from another becomes two lines, each
    // with the name, unit and price of the line it draws on.
    lines = splitEntries(invoice.heldLines(), lines, [&](const PurchaseReturnLine& entry, int line, double jumlah) {
        return returnLineOf(entry.kode, invoice.lines[line], jumlah);
    });
}

// Sets price and total of each line from the purchase, replacing what the caller had put there. It
// works in two passes: the first finds prices and a fallback value per line, the second sets the
// totals from the whole list at once.
void valuePurchaseReturnLines(const BoughtInvoice& invoice, QVector<PurchaseReturnLine>& lines) {
    const QVector<HeldLine> held = invoice.heldLines();
    // Taken once before the loop rewrites the lines; this stays right because the loop leaves
    // codes and quantities as they are.
    const QVector<ReturnedQuantity> quantities = quantitiesOf(lines);
    QVector<double> fallback;
    for (int i = 0; i < lines.size(); ++i) {
        PurchaseReturnLine& l = lines[i];
        // Only the lines before this one count as already drawn, so two lines of one code do not
        // both draw on the same goods.
        const QVector<LineDraw> draws = ::tk::drawFromLines(held, quantities.mid(0, i), l.kode, l.jumlah);
        // When nothing is left to draw, the first purchase line of the code still supplies name
        // and price, so the line can be shown with a value even if its quantity is too high.
        const BoughtLine* first = draws.isEmpty() ? invoice.line(l.kode) : &invoice.lines[draws.first().line];
        if (!first) {
            // A code that the purchase does not have keeps its own total. The append is needed
            // here too, since the fallbacks are matched to the lines by index.
            fallback.append(l.total);
            continue;
        }
        // returnLineOf() builds a fresh line, which would lose the entry number that
        // returnEntries() needs to join split lines again.
        const int entry = l.entry;
        l = returnLineOf(l.kode, *first, l.jumlah);
        l.entry = entry;
        // A line drawing on several purchase lines shows the mean of their prices paid.
        if (draws.size() > 1) {
            // The mean is weighted by quantity: 3 drawn at 1000 and 2 at 1500 give 6000 / 5 =
            // 1200.
            double amount = 0, drawn = 0;
            for (const LineDraw& d : draws) {
                amount += d.jumlah * invoice.lines[d.line].hargaBersih;
                drawn += d.jumlah;
            }
            l.hargaBeli = storedValue(amount / drawn);
        }
        fallback.append(paidValue(invoice.paid, l.jumlah * l.hargaBeli));
    }
    const QVector<double> values = drawnValues(invoice.paid, held, quantities, fallback);
    for (int i = 0; i < lines.size(); ++i)
        lines[i].total = values[i];
}

// Proposes to lower the debt first and pay only the rest in cash. For a return of 150000 against a
// payable of 100000 it gives 50000 cash and 100000 debt; for 80000 it gives 0 and 80000. A cash
// purchase has no debt part, so that text stays empty.
PurchaseSplit presetSplit(const BoughtInvoice& invoice, double value) {
    if (invoice.cash())
        return {plainNumber(value), QString()};
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, so a negative value gives a debt part of 0.
    const double hutang = std::clamp(invoice.hutangSisa, 0.0, std::max(value, 0.0));
    return {plainNumber(storedValue(value - hutang)), plainNumber(hutang)};
}

// ---------------------------------------------------------------------------------------------

std::optional<ReturnRefusal> checkPurchaseReturn(const PurchaseReturn& ret, const BoughtInvoice& invoice) {
    // The checks run from form to quantities to split, and the first refusal ends them. The
    // posting passes an empty invoice when no purchase was found and uses the real one only after
    // this, so an invoice without lines must be refused here.
    if (auto r = checkReturnForm(ret.noRetur, ret.faktur, !invoice.lines.isEmpty(), !ret.lines.isEmpty()))
        return r;
    QVector<QPair<QString, double>> quantities;
    for (const PurchaseReturnLine& l : ret.lines)
        quantities.append({l.kode, l.jumlah});
    // For each code the check gets the quantity held over the whole purchase, with the unit of its
    // first line; nothing is returned for a code that was not bought.
    if (auto r = checkReturnQuantities(quantities, [&](const QString& kode) -> std::optional<DocumentLine> {
            const BoughtLine* bought = invoice.line(kode);
            if (!bought)
                return std::nullopt;
            return DocumentLine{invoice.held(kode), bought->satuan};
        }))
        return r;
    return checkReturnSplit(purchaseReturnValue(ret.lines), ret.tunai, ret.hutang, invoice.cash(), invoice.hutangSisa,
                                   QStringLiteral("hutang"));
}

std::variant<ReturnRefusal, PostedPurchaseReturn> postPurchaseReturn(Db& db, const PurchaseReturn& in,
                                                                     const QString& operatorName, const QDateTime& now) {
    // Set inside the posting's function together with the Refusal it returns, because the Refusal
    // carries only the message while the caller also gets the field to go to.
    std::optional<ReturnRefusal> refused;
    PostedPurchaseReturn posted;
    runPosting(db, QStringLiteral("Transaksi retur gagal disimpan"), QStringLiteral("ReturBeliGlobal"), [&]() -> PostingOutcome {
        // Returns of one purchase go one at a time, so each checks what the one before left: the lock
        // comes before the first read (on the server that read fixes what the transaction sees), by the
        // number without its outer blanks, which the lock's key compares as the header's key does.
        db.lockForTransaction(QStringLiteral("ReturBeli ") + in.faktur.trimmed().left(40));
        // The purchase the typed number finds, once: every row the return stores and changes is under
        // its number as stored.
        const QString faktur =
            findDocumentNumber(db, QStringLiteral("PembelianGlobal"), in.faktur).stored.value_or(in.faktur.trimmed());
        const auto found = returnedPurchase(db, faktur);
        if (const auto* shared = std::get_if<ReturnRefusal>(&found)) {
            refused = *shared;
            return Refusal{shared->message};
        }
        std::optional<BoughtInvoice> invoice = std::get<std::optional<BoughtInvoice>>(found);
        // A payable that the number holds twice for the supplier (an older file) is not one this return
        // can lower.
        if (invoice && !invoice->cash())
            if (const int rows = finance::liveDebtRows(db, finance::DebtKind::Payable, invoice->faktur, invoice->suplierKode);
                rows > 1) {
                refused = ReturnRefusal{finance::sharedDebtText(finance::DebtKind::Payable, invoice->faktur, rows, kReturnRefused),
                                        ReturnField::Faktur};
                return Refusal{refused->message};
            }
        // What the payable holds now, locked against a payment of it until this return is stored.
        if (invoice && !invoice->cash())
            invoice->hutangSisa = payableOf(db, faktur, invoice->suplierKode, true);
        // The lines are worth what the purchase paid for them, whatever the window computed, one line
        // per purchase line drawn.
        PurchaseReturn ret = in;
        // Splitting comes first so that each line then draws on a single purchase line and gets
        // that line's price. Both work on a copy, so the caller's entries stay as they were
        // passed.
        if (invoice) {
            splitPurchaseReturnLines(*invoice, ret.lines);
            valuePurchaseReturnLines(*invoice, ret.lines);
        }
        refused = checkPurchaseReturn(ret, invoice.value_or(BoughtInvoice{}));
        if (refused)
            return Refusal{refused->message};
        // The checks have passed by now, so the invoice is taken to be present from here on
        // without testing again.
        const bool cash = invoice->cash();
        const QDateTime tanggal = midnight(ret.tanggal);
        // Drawn only after the checks, so that a refused return takes no number.
        const QString noRetur = ret.drawNumber ? drawReturnNumber(db, ReturnKind::Purchase) : ret.noRetur.trimmed();
        posted.noRetur = noRetur;
        posted.value = purchaseReturnValue(ret.lines);

        // The goods go back once per entry, by the quantity entered, the stock made whole once.
        for (const PurchaseReturnLine& l : returnEntries(ret.lines)) {
            // An entry of 5 that was split into 3 and 2 is joined again and gives one movement of
            // 5. The movement carries the purchase's number, not the return's, and shows the
            // quantity as going out while the stock is changed by adding its negative.
            stock::Movement m;
            m.faktur = faktur;
            m.tanggal = tanggal;
            m.waktu = now;
            m.nama = l.nama;
            m.masuk = 0;
            m.keluar = l.jumlah;
            m.operatorName = operatorName;
            m.status = QStringLiteral("Keluar");
            m.keterangan = QStringLiteral("Retur Pembelian");
            stock::changeStock(db, {l.kode, stock::StockOperation::Add, -l.jumlah, true, m}, CodeRow::OfDocument);
        }

        // Reading and updating share this condition, so the row that was read is the row that
        // changes. Its placeholder comes last in the UPDATE, hence the number as the last bound
        // value.
        const QString header = firstRowOf(db, QStringLiteral("PembelianGlobal"), QStringLiteral("\"Faktur\" = ?"));
        // The row is locked as it is read, because the new sum is built on the old one: 25000
        // stored plus a return of 10000 is written as 35000.
        if (const auto h = db.first(QStringLiteral("SELECT \"ReturRp\" FROM \"PembelianGlobal\"") + header + forUpdate(db), {faktur}))
            db.exec(QStringLiteral("UPDATE \"PembelianGlobal\" SET \"ReturRp\" = ?") + header,
                    {plainNumber(whole(h->number(0) + posted.value)), faktur});

        // Uses the split lines, unlike the stock step, because each purchase line must be lowered
        // by its own share.
        drawReturnedLines(db, faktur, *invoice, ret.lines);

        ReturnHeaderRow rh;
        rh.noRetur = noRetur;
        rh.faktur = faktur;
        rh.tanggal = tanggal;
        rh.suplierKode = invoice->suplierKode;
        rh.suplierNama = invoice->suplierNama;
        rh.totalNilaiRetur = posted.value;
        rh.totalDibayar = ret.tunai;
        // The list of returns reads this column back as text and sums it through leadingNumber(),
        // so both the words and a plain number must stay readable there.
        rh.totalMengurangiHutang = cash ? QStringLiteral("non Hutang") : plainNumber(ret.hutang);
        rh.operatorName = operatorName;
        const ColumnValues v = kReturnHeader.values(rh);
        db.exec(insertSql(kReturnHeader.table(), v), bindValues(v));

        // A return that only lowers the debt brings in no money and gets no cash row. The row is
        // filed under the return's number, and the purchase's number stands in its note.
        if (ret.tunai > 0) {
            finance::CashEntry kas;
            kas.faktur = noRetur;
            kas.tanggal = tanggal;
            kas.kategori = QStringLiteral("Retur Pembelian");
            kas.pemasukan = ret.tunai;
            kas.pengeluaran = 0;
            kas.keterangan = QStringLiteral("Retur dari Pembelian: ") + faktur + QStringLiteral(" #No Retur=") + noRetur;
            kas.operatorName = operatorName;
            kas.status = QStringLiteral("Pemasukan");
            kas.pemasukanPengeluaran = QStringLiteral("Pemasukan");
            finance::addCashEntry(db, kas);
        }

        // Runs for a credit purchase even when the debt part is 0, so the payable still gets the
        // note about the return.
        if (!cash) {
            finance::DebtChange change;
            // Initial and remaining amount fall together, which leaves the part already paid
            // unchanged: 500000 with 200000 open, lowered by 50000, becomes 450000 with 150000
            // open, and 300000 stays paid.
            change.lowerRemaining = ret.hutang;
            change.lowerInitial = ret.hutang;
            change.appendNote = QStringLiteral(" # Terjadi Retur=") + noRetur + QStringLiteral("; nilai retur=") +
                                plainNumber(posted.value) + QStringLiteral("; dibayar=") + plainNumber(ret.tunai) +
                                QStringLiteral("; mengurangi Hutang=") + plainNumber(ret.hutang);
            change.balanceChange = -ret.hutang;
            // The supplier names both the balance to change and the payable row, so a row of
            // another supplier under the same number is not meant. This matches the row that
            // payableOf() locked.
            change.partyKode = invoice->suplierKode;
            change.rowParty = change.partyKode;
            finance::changeDebt(db, finance::DebtKind::Payable, faktur, change);
        }
        return std::nullopt;
    });
    // Looked at before `posted`, which carries a number and value only when the posting went
    // through.
    if (refused)
        return *refused;
    return posted;
}

// Without a keyword every purchase is listed; an empty keyword still goes through the search
// condition. The columns are read by position in the order of the SELECT.
QVector<TradedInvoice> boughtInvoices(Db& db, const std::optional<QString>& keyword) {
    QString sql = QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"SuplierKode\", \"SuplierNama\", \"TunaiKredit\" FROM "
                                 "\"PembelianGlobal\"");
    QVariantList params;
    if (keyword) {
        sql += QStringLiteral(" WHERE ") + searchCondition({QStringLiteral("Faktur"), QStringLiteral("SuplierKode"),
                                                            QStringLiteral("SuplierNama"), QStringLiteral("TunaiKredit")});
        // One pattern is bound for the four columns together, so adding a column to the search
        // needs no further parameter.
        params.append(likePattern(*keyword));
    }
    QVector<TradedInvoice> out;
    for (const Row& r : db.query(sql, params))
        out.append({r.text(0), r.dateTime(1), r.text(2), r.text(3), r.text(4)});
    return out;
}

// Serves to show a number beforehand. The posting draws its own when `drawNumber` is set, so the
// number to print or report is the one in the posted result.
QString nextPurchaseReturnNumber(Db& db) { return nextReturnNumber(db, ReturnKind::Purchase); }

// ---------------------------------------------------------------------------------------------

ReturnReceipt purchaseReturnReceipt() {
    ReturnReceipt r;
    r.title = QStringLiteral("RETUR PEMBELIAN ");
    r.partyLabel = QStringLiteral("Suplier:");
    r.reductionLabel = QStringLiteral("Mengurangi Hutang");
    return r;
}

double purchaseReturnPointSize(const QString& sizeBoxText) { return receiptPointSize(sizeBoxText, 10); }

// ---------------------------------------------------------------------------------------------

QStringList PurchaseReturnListRow::cells(int number) const {
    // The cell order follows the list's columns. The amounts are shown as the texts stored, so a
    // cash purchase's return shows "non Hutang".
    return {QString::number(number), noRetur,          faktur,       shortDateTime(tanggal), suplierKode,
            suplierNama,             totalNilaiRetur, totalDibayar, totalMengurangiHutang,        operatorName};
}

namespace {

// Turns rows of kReturnSelect into list rows and adds up the three amounts on the way, so the
// totals cover exactly the rows listed.
PurchaseReturnList returnsOf(const Rows& rows) {
    PurchaseReturnList list;
    list.rows.reserve(rows.size());
    for (const Row& r : rows) {
        PurchaseReturnListRow x{r.text(0), r.text(1), r.dateTime(2), r.text(3), r.text(4),
                                r.text(5), r.text(6), r.text(7),     r.text(8)};
        list.nilaiRetur += leadingNumber(x.totalNilaiRetur);
        list.dibayar += leadingNumber(x.totalDibayar);
        list.mengurangiHutang += leadingNumber(x.totalMengurangiHutang);
        // The row is moved into the list, so the sums must read its texts before this.
        list.rows.append(std::move(x));
    }
    return list;
}

// Ends before any WHERE so that both queries below can add their own. returnsOf() reads the
// columns by position, so their order must match its indexes 0 to 8.
const QString kReturnSelect = QStringLiteral(
    "SELECT \"NoRetur\", \"Faktur\", \"Tanggal\", \"SuplierKode\", \"SuplierNama\", \"TotalNilaiRetur\", "
    "\"TotalDibayar\", \"TotalMengurangiHutang\", \"Operator\" FROM \"ReturBeliGlobal\"");

}  // namespace

// Both days are included. Comparing with midnight of the last day is enough because the posting
// stores the return's date as midnight; a row with a later time on that day would be left out.
PurchaseReturnList purchaseReturnList(Db& db, const QDate& from, const QDate& to) {
    return returnsOf(db.query(kReturnSelect + QStringLiteral(" WHERE \"Tanggal\" >= ? AND \"Tanggal\" <= ?"),
                              {Db::isoText(midnight(from)), Db::isoText(midnight(to))}));
}

// Searches the returns of all dates by return number, purchase number, supplier code and name,
// with no limit to the period shown.
PurchaseReturnList searchPurchaseReturns(Db& db, const QString& keyword) {
    return returnsOf(db.query(kReturnSelect + QStringLiteral(" WHERE ") +
                                  searchCondition({QStringLiteral("NoRetur"), QStringLiteral("Faktur"),
                                                   QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama")}),
                              {likePattern(keyword)}));
}

}  // namespace tk::purchasing
