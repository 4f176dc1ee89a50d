/*
 * Loads a sale together with what it still holds, turns the clerk's returned entries into rows
 * valued at what the sale took in, checks them, and posts the result as one unit of work. Control
 * runs from loadReturnInvoice through splitReturnLines and valueReturnLines to checkReturn;
 * postSalesReturn repeats that whole path on fresh data under a lock before it writes. The helpers
 * share an index convention: position i in heldLines() is position i in ReturnInvoice::lines. At
 * the end, stored returns are read back as a list with running totals.
 */
#include "sales/salesreturn.h"

#include "core/days.h"
#include "core/numbers.h"
#include "db/counters.h"
#include "db/listquery.h"
#include "db/posting.h"
#include "db/records.h"
#include "db/storednumbers.h"
#include "finance/financeledger.h"
#include "sales/sale.h"
#include "sales/salelist.h"
#include "sales/saleposting.h"
#include "stock/points.h"
#include "stock/stockledger.h"

#include <algorithm>
#include <cmath>

namespace tk::sales {

namespace {


// The return's rows.
struct ReturnHeaderRow {
    QString noRetur, faktur;
    QDateTime tanggal;
    QString pelangganKode, pelangganNama;
    double totalNilaiRetur = 0, totalDibayar = 0;
    // Text, not a number: a credit sale stores the amount taken off the receivable, a cash sale
    // the words "non piutang".
    QString totalMengurangiPiutang;
    QString operatorName;
};
// A detail row carries the sale's number and the return's date, code, name and quantity, but not
// the return's own number or any money.
struct ReturnDetailRow {
    QString faktur;
    QDateTime tanggal;
    QString kode, nama;
    double jumlah = 0;
    QString operatorName;
};

// Pairs each column name with the member that fills it, so insertRow can write a row without its
// own column list. A new member reaches the table through an entry here.
const RecordMap<ReturnHeaderRow> kReturnHeader(
    QStringLiteral("ReturJualGlobal"),
    {textField(QStringLiteral("NoRetur"), &ReturnHeaderRow::noRetur),
     textField(QStringLiteral("Faktur"), &ReturnHeaderRow::faktur),
     dateTimeField(QStringLiteral("Tanggal"), &ReturnHeaderRow::tanggal),
     textField(QStringLiteral("PelangganKode"), &ReturnHeaderRow::pelangganKode),
     textField(QStringLiteral("PelangganNama"), &ReturnHeaderRow::pelangganNama),
     numberField(QStringLiteral("TotalNilaiRetur"), &ReturnHeaderRow::totalNilaiRetur),
     numberField(QStringLiteral("TotalDibayar"), &ReturnHeaderRow::totalDibayar),
     textField(QStringLiteral("TotalMengurangiPiutang"), &ReturnHeaderRow::totalMengurangiPiutang),
     textField(QStringLiteral("Operator"), &ReturnHeaderRow::operatorName), postingKeyField<ReturnHeaderRow>()});

const RecordMap<ReturnDetailRow> kReturnDetail(
    QStringLiteral("ReturJualDetail"),
    {textField(QStringLiteral("Faktur"), &ReturnDetailRow::faktur),
     dateTimeField(QStringLiteral("Tanggal"), &ReturnDetailRow::tanggal),
     textField(QStringLiteral("Kode"), &ReturnDetailRow::kode),
     textField(QStringLiteral("Nama"), &ReturnDetailRow::nama),
     numberField(QStringLiteral("Jumlah"), &ReturnDetailRow::jumlah),
     textField(QStringLiteral("Operator"), &ReturnDetailRow::operatorName)});

// The statement text and the bound values come from the same ColumnValues, so columns and
// parameters cannot drift apart.
template <class R>
void insertRow(Db& db, const RecordMap<R>& map, const R& row) {
    const ColumnValues v = map.values(row);
    db.exec(insertSql(map.table(), v), bindValues(v));
}

// The reward points a return takes back from the sale's customer, once the return has lowered the
// sale's lines: the points the sale earned, less the points that what is left on its lines earns at
// today's conversion, less what earlier returns took back; never below 0. What is left counts the
// lines whose goods earned points when sold (a line posted without the mark takes the goods' mark now).
// While the point rule is off (no conversion amount) a return takes no points back; a cancellation
// still takes back what the sale gives.
void takeBackReturnedPoints(Db& db, const QString& faktur, const ReturnInvoice& invoice, const SalesReturn& ret,
                            const QString& operatorName, const QDateTime& now) {
    const double conversion = pointsConversion(db);
    // Written as a negation so that NaN leaves here too, along with zero and negative amounts.
    if (!(conversion > 0))
        return;
    const auto header = db.first(QStringLiteral("SELECT \"PoinKonversiTotal\" FROM \"PenjualanGlobal\"") +
                                     firstRowOf(db, QStringLiteral("PenjualanGlobal"), QStringLiteral("\"Faktur\" = ?")),
                                 {faktur});
    // A sale without a header row counts as having earned 0 and ends at the next test.
    const double earned = header ? header->number(0) : 0;
    if (!(earned > 0))
        return;
    double nominal = 0;
    // This must read the lines after takeReturnsOffLines has lowered them: "Jumlah" here is what
    // the customer keeps. The LEFT JOIN keeps lines whose code has no row in the goods file; an
    // inner join would drop them and take back too many points.
    for (const Row& r : db.query(QStringLiteral("SELECT d.\"Jumlah\", d.\"HargaBersih\", d.\"PoinYaTidak\", g.\"PoinYaTidak\" "
                                                "FROM \"PenjualanDetail\" d LEFT JOIN \"MASTERBARANG\" g ON g.\"Kode\" = d.\"Kode\" "
                                                "WHERE d.\"Faktur\" = ?"),
                                 {faktur}))
        if (earnsPoints(r.text(2).trimmed().isEmpty() ? r.text(3) : r.text(2)))
            nominal += r.number(1) * r.number(0);
    const double kept = pointsFor(nominal, conversion);
    // Example: 10 points earned, 6 still justified by the goods kept, 3 taken back by earlier
    // returns: 10 - 6 - 3 = 1 is taken now. Had earlier returns taken 5, the result would be -1
    // and max makes it 0.
    const double points = std::max(0.0, earned - kept - stock::documentPoints(db, faktur).takenBack);
    // The movement is booked under the sale's number, the one documentPoints was asked about
    // above; the return's number appears in the note alone.
    stock::PointsMovement m;
    m.faktur = faktur;
    m.tanggal = midnight(ret.tanggal);
    m.waktu = now;
    m.pelangganKode = invoice.pelangganKode;
    m.pelangganNama = invoice.pelangganNama;
    m.keterangan = faktur + QStringLiteral(" Retur Penjualan ") + ret.noRetur.trimmed();
    m.operatorName = operatorName;
    stock::takeBackPoints(db, points, m);
}

// What the sale's receivable still holds (0 without one). `lock`: the row is read and locked, as a
// payment of it locks it, so that what the posting checks is what it changes.
double receivableOf(Db& db, const QString& faktur, bool lock) {
    // Unlocked for showing a sale, locked during posting. A missing receivable and one fully paid
    // both come out as 0, so callers cannot tell them apart from this value.
    const auto p = finance::findDebt(db, finance::DebtKind::Receivable, faktur, std::nullopt, lock);
    return p ? p->sisa : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

QStringList SoldLine::cells(int number) const {
    QString quantity = plainNumber(jumlah);
    // The bracketed part appears once something was returned; the number before it is already net
    // of returns, so a line sold as 5 with 2 returned shows 3 and (retur: 2).
    if (jumlahRetur > 0)
        quantity += QStringLiteral("  (retur: ") + plainNumber(jumlahRetur) + u')';
    return {QString::number(number), kode, nama, quantity, satuan, hargaBersih, total, plainNumber(jumlahRetur),
            plainNumber(labaPerUnit)};
}

// The posting treats whatever is not cash as a credit sale with a receivable, terms other than
// "KREDIT" included; presetSplit is where those are told apart.
bool ReturnInvoice::cash() const { return isCash(tunaiKredit); }

QString ReturnInvoice::tanggalText() const { return tanggal.toString(QStringLiteral("dd-MM-yyyy")); }

QString ReturnInvoice::kindText() const { return tunaiKredit.toUpper(); }

// The pointer leads into `lines`, so it is valid while the invoice lives and its lines are not
// changed. Null means the code is not on the sale.
const SoldLine* ReturnInvoice::line(const QString& kode) const {
    for (const SoldLine& l : lines)
        if (sameCode(l.kode, kode))
            return &l;
    return nullptr;
}

double ReturnInvoice::held(const QString& kode) const { return heldOf(heldLines(), kode); }

// Builds one entry per sale line in the same order and skips none, not even a line with nothing
// left. splitReturnLines, valueReturnLines and firstDrawnLine use the resulting positions to index
// `lines`, so filtering or sorting here would pair returns with the wrong sale lines.
QVector<HeldLine> ReturnInvoice::heldLines() const {
    QVector<HeldLine> held;
    for (const SoldLine& l : lines)
        held.append({l.kode, l.jumlah, leadingNumber(l.hargaBersih)});
    return held;
}

// Gives a snapshot without locks, fit for display. postSalesReturn calls it again inside its
// transaction and does not rely on an invoice loaded earlier.
std::optional<ReturnInvoice> loadReturnInvoice(Db& db, const QString& faktur) {
    // The sale the number finds, by its number as stored from here on.
    const std::optional<QString> stored = findDocumentNumber(db, QStringLiteral("PenjualanGlobal"), faktur).stored;
    if (!stored)
        return std::nullopt;
    const QString number = *stored;
    const auto h = db.first(QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"TunaiKredit\", \"PelangganKode\", "
                                           "\"PelangganNama\", \"SubTotal\", \"GrandTotal\", \"ReturRp\" FROM "
                                           "\"PenjualanGlobal\" WHERE ") + exactTextCondition(db, QStringLiteral("Faktur")),
                            {number});
    if (!h)
        return std::nullopt;
    ReturnInvoice inv;
    inv.faktur = h->text(0);
    inv.tanggal = h->date(1);
    inv.tunaiKredit = h->text(2);
    inv.pelangganKode = h->text(3);
    inv.pelangganNama = h->text(4);
    // The order is SubTotal, GrandTotal, ReturRp. Because posting adds to ReturRp, the next return
    // loaded from here is valued against what earlier ones left.
    inv.paid = {h->number(5), h->number(6), h->number(7)};
    const PartyLines customer = partyLines(db, QStringLiteral("MASTERPELANGGAN"), inv.pelangganKode);
    inv.pelangganAlamat = customer.alamat;
    inv.pelangganTelpon = customer.telpon;
    // The number is compared again by equalCodes on the ninth column, so a row that the database's
    // own comparison matched more loosely is left out. Five columns are also kept as raw text,
    // beside the parsed numbers, to identify the row again when its quantity is lowered.
    for (const Row& r : db.query(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Jumlah\", \"JumlahRetur\", \"Satuan\", "
                                                "\"HargaBersih\", \"Total\", \"LabaPerUnit\", \"Faktur\" FROM "
                                                "\"PenjualanDetail\" WHERE \"Faktur\" = ?"),
                                 {number}))
        if (equalCodes(r.text(8), number))
            inv.lines.append({r.text(0), r.text(1), r.number(2), r.number(3), r.text(4), r.text(5), r.text(6), r.number(7),
                          {r.text(0), r.text(2), r.text(3), r.text(5), r.text(6)}});
    // Read without a lock, so a payment may change it at any moment; for a credit sale the posting
    // replaces it with a locked read.
    inv.piutangSisa = receivableOf(db, number, false);
    return inv;
}

// ---------------------------------------------------------------------------------------------

QStringList ReturnLine::cells() const {
    return {kode, nama, plainNumber(jumlah), satuan.trimmed(), plainNumber(hargaBersih), plainNumber(total),
            plainNumber(labaPerUnit)};
}

// The total set here is quantity times net price, a first figure that valueReturnLines later
// overwrites with the share actually paid. `entry` is not given and stays 0, not numbered yet.
ReturnLine returnLineOf(const QString& kode, const SoldLine& sold, double jumlah) {
    const double price = leadingNumber(sold.hargaBersih);
    return {kode, sold.nama, jumlah, sold.satuan.trimmed(), price, returnLineValue(jumlah, price), sold.labaPerUnit};
}

void splitReturnLines(const ReturnInvoice& invoice, QVector<ReturnLine>& lines) {
    // `line` is a position in heldLines(), hence also in invoice.lines. The code stays as the
    // entry had it, while name, unit, price and profit come from the sale line drawn on.
    lines = splitEntries(invoice.heldLines(), lines, [&](const ReturnLine& entry, int line, double jumlah) {
        return returnLineOf(entry.kode, invoice.lines[line], jumlah);
    });
}

// Prices the rows in list order, then values them all together, since the limit on what was paid
// applies to the return as a whole. It expects rows already split: a row that draws on several
// sale lines would show the price of the first one.
void valueReturnLines(const ReturnInvoice& invoice, QVector<ReturnLine>& lines) {
    const QVector<HeldLine> held = invoice.heldLines();
    const QVector<ReturnedQuantity> quantities = quantitiesOf(lines);
    QVector<double> fallback;
    for (int i = 0; i < lines.size(); ++i) {
        ReturnLine& l = lines[i];
        // Passing just the rows before i makes this row draw on what they leave. With a code sold
        // as 2 at 1000 and 3 at 900, a first row of 2 uses up the first line, so a second row of 1
        // draws on the other and gets 900.
        const QVector<LineDraw> draws = drawFromLines(held, quantities.mid(0, i), l.kode, l.jumlah);
        // When nothing can be drawn, the first line of the code still supplies price and profit. A
        // code that is not on the sale keeps the figures it came with, and checkReturn refuses it.
        const SoldLine* first = draws.isEmpty() ? invoice.line(l.kode) : &invoice.lines[draws.first().line];
        if (first) {
            l.hargaBersih = leadingNumber(first->hargaBersih);
            l.labaPerUnit = first->labaPerUnit;
        }
        // Appended for each row, also when no sale line was found, so that fallback[i] belongs to
        // lines[i].
        fallback.append(paidValue(invoice.paid, l.jumlah * l.hargaBersih));
    }
    const QVector<double> values = drawnValues(invoice.paid, held, quantities, fallback);
    for (int i = 0; i < lines.size(); ++i)
        lines[i].total = values[i];
}

double returnValue(const QVector<ReturnLine>& lines) {
    double v = 0;
    for (const ReturnLine& l : lines)
        v += l.total;
    return v;
}

// Row order and row splitting can affect the result, because rounding happens inside the loop. For
// two rows of 1 at 1.4, the second step rounds 1.4 added to the already whole first result, not
// the plain sum 2.8.
double returnProfit(const QVector<ReturnLine>& lines) {
    double profit = 0;
    for (const ReturnLine& l : lines)
        profit = whole(l.jumlah * l.labaPerUnit + profit);
    return profit;
}

const SoldLine* firstDrawnLine(const ReturnInvoice& invoice, const QVector<ReturnLine>& listed, const QString& kode) {
    const int line = ::tk::firstDrawnLine(invoice.heldLines(), quantitiesOf(listed), kode);
    // A negative index means no line of the code. The pointer is valid as long as the caller's
    // invoice and its lines are.
    return line < 0 ? nullptr : &invoice.lines[line];
}

// Not cut off at 0: with 2 and 3 held on two lines, listed rows of 1 and 2 leave 2, and listed
// rows adding up to 6 give -1.
double remainingQuantity(const ReturnInvoice& invoice, const QVector<ReturnLine>& listed, const QString& kode) {
    double remaining = invoice.held(kode);
    for (const ReturnLine& l : listed)
        if (sameCode(l.kode, kode))
            remaining -= l.jumlah;
    return remaining;
}

Split presetSplit(const QString& kindText, double value) {
    const QString kind = kindText.trimmed();
    // The cash sale's second value is a present but empty text, which clears the receivable box;
    // the empty Split at the end has no values and leaves both boxes alone.
    if (isCash(kind))
        return {plainNumber(value), QString()};
    if (kind.compare(QLatin1String("KREDIT"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("0"), plainNumber(value)};
    return {};
}

// ---------------------------------------------------------------------------------------------

std::optional<ReturnRefusal> checkReturn(const SalesReturn& ret, const ReturnInvoice& invoice) {
    // The checks run from form to quantities to split, and the first refusal wins, so later ones
    // can count on a sale with lines and on returned rows being there.
    if (auto r = checkReturnForm(ret.noRetur, ret.faktur, !invoice.lines.isEmpty(), !ret.lines.isEmpty()))
        return r;
    QVector<QPair<QString, double>> quantities;
    for (const ReturnLine& l : ret.lines)
        quantities.append({l.kode, l.jumlah});
    // For each code the callback answers with the quantity held on all its lines together and the
    // unit of the first of them. No value tells the check that the code is not on the sale.
    if (auto r = checkReturnQuantities(quantities, [&](const QString& kode) -> std::optional<DocumentLine> {
            const SoldLine* sold = invoice.line(kode);
            if (!sold)
                return std::nullopt;
            return DocumentLine{invoice.held(kode), sold->satuan};
        }))
        return r;
    // The result depends on how current piutangSisa is and on the line totals, so both must be
    // refreshed before this is called for a posting.
    return checkReturnSplit(returnValue(ret.lines), ret.tunai, ret.piutang, invoice.cash(), invoice.piutangSisa,
                            QStringLiteral("piutang"));
}

std::variant<ReturnRefusal, PostedReturn> postSalesReturn(Db& db, const SalesReturn& in, const QString& operatorName,
                                                          const QDateTime& now) {
    // The callback can hand runPosting just the message. The full refusal, with the field it
    // concerns, is kept here and returned after the transaction has ended.
    std::optional<ReturnRefusal> refused;
    PostedReturn posted;
    runPosting(db, QStringLiteral("Transaksi retur gagal disimpan"), QStringLiteral("ReturJualGlobal"), [&]() -> PostingOutcome {
        // Returns of one invoice go one at a time, so each checks what the one before left: the lock
        // comes before the first read (on the server that read fixes what the transaction sees), by the
        // number without its outer blanks, which the lock's key compares as the header's key does.
        db.lockForTransaction(QStringLiteral("ReturJual ") + in.faktur.trimmed().left(40));
        // The sale the typed number finds, once: every row the return stores and changes is under its
        // number as stored.
        const QString faktur =
            findDocumentNumber(db, QStringLiteral("PenjualanGlobal"), in.faktur).stored.value_or(in.faktur.trimmed());
        // This may be empty. The checks below then get a blank ReturnInvoice without lines, and
        // every later use of *invoice relies on that having been refused.
        std::optional<ReturnInvoice> invoice = loadReturnInvoice(db, faktur);
        // A receivable that the number holds twice (an older file) is not one this return can lower.
        if (invoice && !invoice->cash())
            if (const int rows = finance::liveDebtRows(db, finance::DebtKind::Receivable, invoice->faktur); rows > 1) {
                refused = ReturnRefusal{
                    finance::sharedDebtText(finance::DebtKind::Receivable, invoice->faktur, rows, kReturnRefused),
                    ReturnField::Faktur};
                return Refusal{refused->message};
            }
        // What the receivable holds now, locked against a payment of it until this return is stored.
        if (invoice && !invoice->cash())
            invoice->piutangSisa = receivableOf(db, faktur, true);
        // The lines are worth what the sale took in for them, whatever the window computed, one line
        // per sale line drawn.
        SalesReturn ret = in;
        if (invoice) {
            // Splitting comes first so that each row valued afterwards stands for one sale line
            // and carries that line's price and profit.
            splitReturnLines(*invoice, ret.lines);
            valueReturnLines(*invoice, ret.lines);
        }
        refused = checkReturn(ret, invoice.value_or(ReturnInvoice{}));
        if (refused)
            return Refusal{refused->message};
        const bool cash = invoice->cash();
        // Stored dates are set to midnight, which returnList depends on: its upper bound is
        // midnight of the last day.
        const QDateTime tanggal = midnight(ret.tanggal);
        posted.value = returnValue(ret.lines);
        posted.profit = returnProfit(ret.lines);

        // The goods come back once per entry, by the quantity entered, the stock made whole once.
        for (const ReturnLine& l : returnEntries(ret.lines)) {
            // The movement is filed under the sale's number and records goods coming in, with
            // nothing going out.
            stock::Movement m;
            m.faktur = faktur;
            m.tanggal = tanggal;
            m.waktu = now;
            m.nama = l.nama;
            m.masuk = l.jumlah;
            m.keluar = 0;
            m.operatorName = operatorName;
            m.status = QStringLiteral("Masuk");
            m.keterangan = QStringLiteral("Retur Penjualan");
            stock::changeStock(db, {l.kode, stock::StockOperation::Add, l.jumlah, true, m}, CodeRow::OfDocument);
        }

        // One condition serves both the read and the update, so they address the same row. The
        // read locks it where the database supports that, because the new sums are computed here:
        // a stored ReturRp of 10000 and a return worth 5000 write back 15000, and a change in
        // between would be lost.
        const QString header = firstRowOf(db, QStringLiteral("PenjualanGlobal"), QStringLiteral("\"Faktur\" = ?"));
        if (const auto h = db.first(QStringLiteral("SELECT \"ReturRp\", \"ReturLaba\" FROM \"PenjualanGlobal\"") + header +
                                        forUpdate(db),
                                    {faktur}))
            db.exec(QStringLiteral("UPDATE \"PenjualanGlobal\" SET \"ReturRp\" = ?, \"ReturLaba\" = ?") + header,
                    {plainNumber(whole(h->number(0) + posted.value)), plainNumber(whole(h->number(1) + posted.profit)),
                     faktur});

        // Both lists run parallel to invoice->lines, and so to heldLines(); an entry left out
        // would shift the rest onto other rows.
        QVector<double> returned;
        QVector<QStringList> stored;
        for (const SoldLine& sold : invoice->lines) {
            returned.append(sold.jumlahRetur);
            stored.append(sold.stored);
        }
        // The invoice passed in still shows the quantities as loaded, before this return. The
        // lines must be lowered before the points are worked out below, which read them back from
        // the database.
        takeReturnsOffLines(db, QStringLiteral("PenjualanDetail"), faktur, invoice->heldLines(), returned, stored,
                            quantitiesOf(ret.lines), QStringLiteral("penjualan"));
        takeBackReturnedPoints(db, faktur, *invoice, ret, operatorName, now);

        ReturnHeaderRow rh;
        rh.noRetur = ret.noRetur;
        rh.faktur = faktur;
        rh.tanggal = tanggal;
        rh.pelangganKode = invoice->pelangganKode;
        rh.pelangganNama = invoice->pelangganNama;
        rh.totalNilaiRetur = posted.value;
        rh.totalDibayar = ret.tunai;
        // returnsOf adds up this column by its leading number, so the words for a cash sale count
        // as 0 in the list's total.
        rh.totalMengurangiPiutang = cash ? QStringLiteral("non piutang") : plainNumber(ret.piutang);
        rh.operatorName = operatorName;
        insertRow(db, kReturnHeader, rh);
        // Writes a row per sale line drawn, not per entry: an entry of 3 against sale lines
        // holding 2 and 3 gives rows of 2 and 1. The values follow the member order of
        // ReturnDetailRow.
        for (const ReturnLine& l : ret.lines)
            insertRow(db, kReturnDetail, {faktur, tanggal, l.kode, l.nama, l.jumlah, operatorName});

        // Applies to credit sales as well when part of the value is paid out in cash. The cash
        // entry is filed under the return's number, and the sale's number goes into the note.
        if (ret.tunai > 0) {
            finance::CashEntry kas;
            kas.faktur = ret.noRetur.trimmed();
            kas.tanggal = tanggal;
            kas.kategori = QStringLiteral("Retur Penjualan");
            kas.pemasukan = 0;
            kas.pengeluaran = ret.tunai;
            kas.keterangan = QStringLiteral("Retur dari penjualan: ") + faktur + QStringLiteral(" #No Retur=") +
                             ret.noRetur.trimmed();
            kas.operatorName = operatorName;
            kas.status = QStringLiteral("Pengeluaran");
            kas.pemasukanPengeluaran = QStringLiteral("pengeluaran");
            finance::addCashEntry(db, kas);
        }

        // Runs for a credit sale even when the whole value was paid in cash; the amounts are then
        // 0 and the note still records the return.
        if (!cash) {
            finance::DebtChange change;
            // Lowering the initial and the remaining amount alike keeps what was already paid
            // unchanged: 80 left of 100 becomes, after a return of 30, 50 left of 70, with 20 paid
            // in both cases. The customer's balance falls by the same 30.
            change.lowerRemaining = ret.piutang;
            change.lowerInitial = ret.piutang;
            change.appendNote = QStringLiteral(" # Terjadi Retur=") + ret.noRetur.trimmed() + QStringLiteral("; nilai retur=") +
                                plainNumber(posted.value) + QStringLiteral("; dibayar=") + plainNumber(ret.tunai) +
                                QStringLiteral("; mengurangi piutang=") + plainNumber(ret.piutang);
            change.balanceChange = -ret.piutang;
            change.partyKode = invoice->pelangganKode;
            finance::changeDebt(db, finance::DebtKind::Receivable, faktur, change);
        }
        return std::nullopt;
    });
    // Reached after a refusal or a completed posting, since a database failure leaves by
    // exception; `posted` is meaningful when nothing was refused.
    if (refused)
        return *refused;
    return posted;
}

// Separate from postSalesReturn, which takes the number as it stands in the return and does not
// draw one itself.
QString drawSalesReturnNumber(Db& db) {
    QString number;
    runPosting(db, QStringLiteral("Nomor retur gagal diambil"), [&]() -> PostingOutcome {
        number = drawReturnNumber(db, ReturnKind::Sales);
        return std::nullopt;
    });
    return number;
}

// ---------------------------------------------------------------------------------------------

QStringList ReturnListRow::cells(int number) const {
    return {QString::number(number), noRetur,          faktur,       shortDateTime(tanggal),  pelangganKode,
            pelangganNama,           totalNilaiRetur, totalDibayar, totalMengurangiPiutang, operatorName};
}

namespace {

// Reads columns by position, so the order in kReturnSelect and the member order of ReturnListRow
// must stay in step.
ReturnList returnsOf(const Rows& rows) {
    ReturnList list;
    list.rows.reserve(rows.size());
    for (const Row& r : rows) {
        ReturnListRow x{r.text(0), r.text(1), r.dateTime(2), r.text(3), r.text(4), r.text(5), r.text(6), r.text(7), r.text(8)};
        // The sums are taken before the row is moved into the list, since its texts may be empty
        // afterwards.
        list.nilaiRetur += leadingNumber(x.totalNilaiRetur);
        list.dibayar += leadingNumber(x.totalDibayar);
        list.mengurangiPiutang += leadingNumber(x.totalMengurangiPiutang);
        list.rows.append(std::move(x));
    }
    return list;
}

// Has no WHERE and no ORDER BY: callers append their own condition, and rows come in whatever
// order the database gives.
const QString kReturnSelect = QStringLiteral(
    "SELECT \"NoRetur\", \"Faktur\", \"Tanggal\", \"PelangganKode\", \"PelangganNama\", \"TotalNilaiRetur\", "
    "\"TotalDibayar\", \"TotalMengurangiPiutang\", \"Operator\" FROM \"ReturJualGlobal\"");

}  // namespace

// The last day is included because the posting stores its returns at midnight. Passing the same
// day twice lists that one day.
ReturnList returnList(Db& db, const QDate& from, const QDate& to) {
    return returnsOf(db.query(kReturnSelect + QStringLiteral(" WHERE \"Tanggal\" >= ? AND \"Tanggal\" <= ?"),
                              {Db::isoText(midnight(from)), Db::isoText(midnight(to))}));
}

// One pattern is bound for the four columns together, so the condition must contain exactly one
// placeholder.
ReturnList searchReturns(Db& db, const QString& keyword) {
    return returnsOf(db.query(kReturnSelect + QStringLiteral(" WHERE ") +
                                  searchCondition({QStringLiteral("NoRetur"), QStringLiteral("Faktur"),
                                                   QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama")}),
                              {likePattern(keyword)}));
}

}  // namespace tk::sales
