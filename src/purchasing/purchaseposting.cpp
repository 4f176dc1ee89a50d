/*
 * Stores a checked purchase with what follows from it in one posting, and reads goods, suppliers
 * and posted purchases for the forms and lists. postPurchase() first settles the stored codes and
 * the invoice number, then has postGoods() raise the stock and reprice the goods line by line; the
 * costs that gives go into the detail rows. A cash-book row or a payable follows, depending on the
 * payment, then the invoice record and the goods ratings. The record maps tie the row structs to
 * their table columns.
 */
#include "purchasing/purchaseposting.h"

#include "core/days.h"
#include "core/formats.h"
#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/keyedrecords.h"
#include "db/listquery.h"
#include "db/posting.h"
#include "db/records.h"
#include "finance/financeledger.h"
#include "stock/stockledger.h"

namespace tk::purchasing {

namespace {

const QString kGoods = QStringLiteral("MASTERBARANG");
const QString kSuppliers = QStringLiteral("MASTERSUPLIER");

// The rows a purchase writes.
struct HeaderRow {
    // Starts as the typed number without its outer blanks; inside the posting it is replaced by
    // the number that storedNumber() picks.
    QString faktur;
    QDateTime tanggal;
    QString tunaiKredit, nHari;
    QDateTime jatuhTempo;
    // The code is filled in inside the posting, from the look-up; the name is that of the supplier
    // shown on the form.
    QString suplierKode, suplierNama;
    double diskonPersen = 0, grandTotal = 0, tunai = 0;
    QString operatorName;
};
// A detail row. `hargaBeli` holds the new average cost and `hargaBersih` the price paid per unit,
// while PurchaseLine::hargaBeli is the price paid; readPurchase() maps them back. Quantity and
// total are plain-number texts.
struct LineRow {
    QString faktur;
    QDateTime tanggal;
    QString kode, nama, jumlah, satuan;
    double hargaBeli = 0, hargaJual = 0, hargaBersih = 0;
    QString total, operatorName;
};
// The old and new prices of the goods of one purchase line. A row is written even when the cost
// stays the same, and for goods that were not found, whose old figures are then 0.
struct PriceChange {
    QString faktur;
    QDateTime tanggal;
    QString kode, nama, naikTurun;
    double hargaBeliLama = 0, hargaBeliBaru = 0, hargaJualLama = 0, hargaJualBaru = 0;
    QString operatorName;
};
struct InvoiceRecord {
    QString faktur;
};

using H = HeaderRow;
using L = LineRow;
using P = PriceChange;

const RecordMap<H> kHeader(QStringLiteral("PembelianGlobal"), {
    textField(QStringLiteral("Faktur"), &H::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &H::tanggal),
    textField(QStringLiteral("TunaiKredit"), &H::tunaiKredit),
    textField(QStringLiteral("nHari"), &H::nHari),
    dateTimeField(QStringLiteral("JatuhTempo"), &H::jatuhTempo),
    textField(QStringLiteral("SuplierKode"), &H::suplierKode),
    textField(QStringLiteral("SuplierNama"), &H::suplierNama),
    numberField(QStringLiteral("DiskonFakturPersen"), &H::diskonPersen),
    numberField(QStringLiteral("GrandTotal"), &H::grandTotal),
    numberField(QStringLiteral("Tunai"), &H::tunai),
    textField(QStringLiteral("Operator"), &H::operatorName),
    postingKeyField<H>(),
});

const RecordMap<L> kLine(QStringLiteral("PembelianDetail"), {
    textField(QStringLiteral("Faktur"), &L::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &L::tanggal),
    textField(QStringLiteral("Kode"), &L::kode),
    textField(QStringLiteral("Nama"), &L::nama),
    textField(QStringLiteral("Jumlah"), &L::jumlah),
    textField(QStringLiteral("Satuan"), &L::satuan),
    numberField(QStringLiteral("HargaBeli"), &L::hargaBeli),
    numberField(QStringLiteral("HargaJual"), &L::hargaJual),
    numberField(QStringLiteral("HargaBersih"), &L::hargaBersih),
    textField(QStringLiteral("Total"), &L::total),
    textField(QStringLiteral("Operator"), &L::operatorName),
});

const RecordMap<P> kPriceChange(QStringLiteral("PerubahanHarga"), {
    textField(QStringLiteral("Faktur"), &P::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &P::tanggal),
    textField(QStringLiteral("Kode"), &P::kode),
    textField(QStringLiteral("Nama"), &P::nama),
    textField(QStringLiteral("NaikTurun"), &P::naikTurun),
    numberField(QStringLiteral("HargaBeliLama"), &P::hargaBeliLama),
    numberField(QStringLiteral("HargaBeliBaru"), &P::hargaBeliBaru),
    numberField(QStringLiteral("HargaJualLama"), &P::hargaJualLama),
    numberField(QStringLiteral("HargaJualBaru"), &P::hargaJualBaru),
    textField(QStringLiteral("Operator"), &P::operatorName),
});

const RecordMap<InvoiceRecord> kInvoiceRecord(QStringLiteral("FakturPembelian"), {
    textField(QStringLiteral("Faktur"), &InvoiceRecord::faktur),
});

// Reads the table that kHeader writes, but takes GrandTotal as text for the list cell;
// purchaseListTotal() turns it into a number again.
const RecordMap<PurchaseListRow> kListRow(QStringLiteral("PembelianGlobal"), {
    textField(QStringLiteral("Faktur"), &PurchaseListRow::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &PurchaseListRow::tanggal),
    textField(QStringLiteral("TunaiKredit"), &PurchaseListRow::tunaiKredit),
    textField(QStringLiteral("nHari"), &PurchaseListRow::nHari),
    dateTimeField(QStringLiteral("JatuhTempo"), &PurchaseListRow::jatuhTempo),
    textField(QStringLiteral("SuplierKode"), &PurchaseListRow::suplierKode),
    textField(QStringLiteral("SuplierNama"), &PurchaseListRow::suplierNama),
    textField(QStringLiteral("GrandTotal"), &PurchaseListRow::grandTotal),
    textField(QStringLiteral("Operator"), &PurchaseListRow::operatorName),
});

template <class R>
void insertRow(Db& db, const RecordMap<R>& map, const R& row) {
    // The same values give the statement its columns and the binding its parameters, which keeps
    // the two in one order.
    const ColumnValues v = map.values(row);
    db.exec(insertSql(map.table(), v), bindValues(v));
}


// "NAIK", "TURUN" or "TETAP": the new cost against the old one.
QString direction(double oldCost, double newCost) {
    // The old cost was read from the database, so the new one goes through storedValue() before
    // the exact comparison. From 1000 to 1100 is NAIK.
    const double a = storedValue(newCost);
    return a == oldCost ? QStringLiteral("TETAP") : a < oldCost ? QStringLiteral("TURUN") : QStringLiteral("NAIK");
}

// Raises the line's goods and writes its price change and movement; gives the cost stored.
double postGoods(Db& db, const PurchaseLine& l, const HeaderRow& h, const QString& fakturAsTyped, const QDateTime& now) {
    // The row stays locked from this read until the posting ends, so the stock and cost the average
    // is worked out from are the ones it is written over.
    // Only the goods of exactly the line's code, as the screen found them.
    const std::optional<QString> kode = storedCodeRow(db, QStringLiteral("MASTERBARANG"), l.kode);
    // These are the old prices and have to be read before the update below writes over them.
    // Without a row the old cost and price count as 0 and the update is skipped, but the stock
    // change and the price-change row still follow.
    const auto row = kode ? db.first(QStringLiteral("SELECT \"HargaBeli\", \"HargaJual\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ? LIMIT 1"),
                                     {*kode})
                          : std::nullopt;
    stock::Movement m;
    m.faktur = h.faktur;
    m.tanggal = h.tanggal;
    // The purchase's own date with the clock time of the posting, cut to whole seconds: a purchase
    // dated 3 May and entered on 5 May at 14:20:09.350 gets 3 May 14:20:09.
    m.waktu = QDateTime(h.tanggal.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    m.nama = l.nama;
    m.masuk = l.jumlah;
    m.keluar = 0;
    m.operatorName = h.operatorName;
    m.status = QStringLiteral("Masuk");
    m.keterangan = QStringLiteral("Pembelian");
    const stock::StockResult s = stock::changeStock(db, {l.kode, stock::StockOperation::Add, l.jumlah, false, m});

    GoodsState before;
    // The average needs the stock from before the raise; the raised stock would count the bought
    // goods twice.
    before.stock = s.oldStock;
    before.cost = row ? row->number(QStringLiteral("HargaBeli")) : 0;
    before.price = row ? row->number(QStringLiteral("HargaJual")) : 0;
    // With 10 in stock at 1000 and 5 bought at 1300 this gives (10000 + 6500) / 15 = 1100.
    const double average = averageCost(before, l.jumlah, l.hargaBeli);
    // Half to even: 1100.5 becomes 1100 and 1101.5 becomes 1102. The dialog's CostFigures rounds
    // the new cost by the same rule.
    const double cost = roundHalfEven(average, 0);
    const double price = roundHalfEven(l.hargaJual, 0);
    // The update sets the two prices and leaves the stock to changeStock(). When goods stand on
    // two lines, the second call reads the cost written here, and the selling price of the last
    // line remains.
    if (row)
        db.exec(QStringLiteral("UPDATE \"MASTERBARANG\" SET \"HargaBeli\" = ?, \"HargaJual\" = ? WHERE \"Kode\" = ?"),
                {plainNumber(cost), plainNumber(price), *kode});

    PriceChange p;
    p.faktur = fakturAsTyped;
    // The price change is dated by the day of the posting, whereas the movement above carries the
    // purchase's date.
    p.tanggal = midnight(now.date());
    p.kode = l.kode;
    p.nama = l.nama;
    // Judged on the average before it is rounded to a whole number; the row itself keeps the whole
    // cost.
    p.naikTurun = direction(before.cost, average);
    p.hargaBeliLama = before.cost;
    p.hargaBeliBaru = cost;
    p.hargaJualLama = before.price;
    p.hargaJualBaru = price;
    p.operatorName = h.operatorName;
    insertRow(db, kPriceChange, p);
    return cost;
}

// The number the purchase of `suplierKode` is stored under: the typed one, or, when a purchase of
// another supplier carries it, the number + "/" + the supplier's code; none when the supplier's own
// purchase carries it already. Codes compare without their outer blanks by the code rule, and the
// number is extended by the code without them, so a supplier stored with blanks ("SUPB ") is one
// supplier and gives no number that ends in a blank.
std::optional<QString> storedNumber(Db& db, const QString& faktur, const QString& suplierKode) {
    // Gives none when no purchase has the number. COALESCE turns a missing supplier code into an
    // empty text, so such a purchase still counts as holding the number.
    const auto supplierOf = [&](const QString& number) {
        const auto row = db.first(
            QStringLiteral("SELECT COALESCE(\"SuplierKode\", '') FROM \"PembelianGlobal\" WHERE \"Faktur\" = ?") + forUpdate(db),
            {number});
        return row ? std::optional<QString>(row->text(0).trimmed()) : std::nullopt;
    };
    const QString code = suplierKode.trimmed();
    const std::optional<QString> holder = supplierOf(faktur);
    if (!holder)
        return faktur;
    if (equalCodes(*holder, code))
        return std::nullopt;
    // If SUPA holds "P-31", the same number from SUPB is stored as "P-31/SUPB". Should that be
    // taken as well, the purchase is refused, whichever supplier holds it.
    const QString extended = faktur + u'/' + code;
    if (supplierOf(extended))
        return std::nullopt;
    return extended;
}

QVector<PurchaseListRow> readList(Db& db, const ListQuery& q) {
    QVector<PurchaseListRow> out;
    // The condition and its parameters come from the same ListQuery, so the placeholders and the
    // bound values match.
    for (const Row& r : db.query(kListRow.selectSql() + q.whereClause(), q.params()))
        out.append(kListRow.read(r));
    return out;
}

}  // namespace

std::optional<GoodsItem> findGoodsItem(Db& db, const QString& kode) {
    const auto row = findByCode(db, QStringLiteral("SELECT * FROM \"MASTERBARANG\" WHERE \"Kode\" = ?"), kode);
    if (!row)
        return std::nullopt;
    // The code stays as stored, so that it matches the goods row exactly later on; name and unit
    // are trimmed for display. The inner braces fill GoodsState in the order stock, cost, price.
    return GoodsItem{row->text(QStringLiteral("Kode")), row->text(QStringLiteral("Nama")).trimmed(),
                     row->text(QStringLiteral("Satuan")).trimmed(),
                     {row->number(QStringLiteral("Jumlah")), row->number(QStringLiteral("HargaBeli")),
                      row->number(QStringLiteral("HargaJual"))}};
}

std::optional<Supplier> findSupplier(Db& db, const QString& kode) {
    const auto row = findByCode(db, QStringLiteral("SELECT * FROM \"MASTERSUPLIER\" WHERE \"Kode\" = ?"), kode);
    if (!row)
        return std::nullopt;
    // The texts are passed on untrimmed; postPurchase() trims the name when it builds the header
    // row.
    return Supplier{row->text(QStringLiteral("Kode")), row->text(QStringLiteral("Nama")), row->text(QStringLiteral("Alamat")),
                    row->text(QStringLiteral("Telpon"))};
}

Rows purchaseGoods(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori")}, keyword);
    return db.query(QStringLiteral("SELECT * FROM ") + quotedTable(kGoods) + q.whereClause(), q.params());
}

QStringList purchaseGoodsCells(const Row& r) {
    // A null stock gives an empty cell, so it can be told from a stock of 0. Other stocks are
    // shown whole, half to even: 2.5 as 2, 3.5 as 4.
    const QVariant stock = r.value(QStringLiteral("Jumlah"));
    return {r.text(QStringLiteral("Kode")),
            r.text(QStringLiteral("Nama")),
            r.text(QStringLiteral("Kategori")),
            stock.isNull() ? QString() : plainNumber(roundHalfEven(r.number(QStringLiteral("Jumlah")), 0)),
            r.text(QStringLiteral("Satuan")),
            r.text(QStringLiteral("HargaBeli")),
            r.text(QStringLiteral("HargaJual"))};
}

Rows purchaseSuppliers(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama")}, keyword);
    return db.query(QStringLiteral("SELECT * FROM ") + quotedTable(kSuppliers) + q.whereClause(), q.params());
}

QStringList purchaseSupplierCells(const Row& r) {
    return {r.text(QStringLiteral("Kode")), r.text(QStringLiteral("Nama")), r.text(QStringLiteral("Alamat"))};
}

PostedPurchase postPurchase(Db& db, const Purchase& typedPurchase, const QString& operatorName, const QDateTime& now) {
    PostedPurchase posted;
    // The form's figures are checked before the database is used; a refusal here keeps its own
    // message, title and focus.
    posted.refusal = checkPurchase(typedPurchase);
    if (posted.refusal)
        return posted;
    // The codes are replaced in this copy. The typed purchase stays as it was and remains the
    // source of each look-up, so running the posting body again would start from the same codes.
    Purchase purchase = typedPurchase;
    const PurchaseHeader& in = purchase.header;
    const PurchaseTotals totals = purchase.totals();
    const bool cash = isCash(in.tunaiKredit);

    HeaderRow h;
    h.faktur = in.faktur.trimmed();
    h.tanggal = midnight(in.tanggal);
    h.tunaiKredit = in.tunaiKredit.trimmed();
    h.nHari = in.nHari.trimmed();
    h.jatuhTempo = midnight(dueDate(in.tanggal, in.nHari));
    h.suplierNama = in.suplier.nama.trimmed();
    // The percent after its bound, not the typed one: a typed 150 is stored as 50, in keeping with
    // the grand total beside it.
    h.diskonPersen = totals.diskonPersen;
    h.grandTotal = totals.grandTotal;
    // A credit purchase stores 0 even if the cash box holds an amount.
    h.tunai = cash ? in.tunai : 0;
    h.operatorName = operatorName;

    const PostingOutcome refused = runPosting(db, QStringLiteral("Transaksi gagal disimpan"), QStringLiteral("PembelianGlobal"), [&]() -> PostingOutcome {
        // The codes are looked up inside the posting, so that a failing look-up is the posting's own.
        // The lines keep, and the stock moves by, the goods' codes as stored (blanks included).
        for (int i = 0; i < purchase.lines.size(); ++i)
            purchase.lines[i].kode = storedCodeFor(db, QStringLiteral("MASTERBARANG"), typedPurchase.lines[i].kode);
        // The supplier the typed code finds by the code rule, by its code as stored (blanks included); a
        // code that finds none is kept without its outer blanks and raises no one's balance.
        h.suplierKode = storedCodeFor(db, QStringLiteral("MASTERSUPLIER"), in.suplierKode);
        // Purchases take their numbers one at a time, so that two never store the same one.
        db.lockForTransaction(QStringLiteral("FakturPembelian"));
        // This needs the supplier's stored code from the look-up above and the lock just taken:
        // without the lock, two postings could both find the number free. Both refusals that
        // follow come before the first row is written.
        const std::optional<QString> number = storedNumber(db, in.faktur.trimmed(), h.suplierKode);
        if (!number)
            return Refusal{invoiceEnteredText(in.faktur.trimmed())};
        // The supplier's code makes the number longer: it must still fit where it is stored.
        if (!fitsColumn(QStringLiteral("PembelianGlobal"), QStringLiteral("Faktur"), *number))
            return Refusal{invoiceTooLongText(*number)};
        // Has to be set before postGoods() runs, because the movements, the header, the detail
        // lines and the cash or debt row take their number from `h`.
        h.faktur = *number;
        posted.faktur = *number;
        posted.numberExtended = *number != in.faktur.trimmed();
        // The rows that keep the number as typed keep the stored one when it was extended.
        const QString typed = posted.numberExtended ? *number : in.faktur;
        // Cleared so that the list stays parallel to the lines if the body runs more than once;
        // the detail rows below pick their cost by the line's index.
        posted.hppBaru.clear();
        // The goods are posted before the detail rows, which store the new costs, and in list
        // order, since a later line of the same goods averages over what an earlier one left.
        for (const PurchaseLine& l : purchase.lines)
            posted.hppBaru.append(postGoods(db, l, h, typed, now));

        insertRow(db, kHeader, h);
        for (int i = 0; i < purchase.lines.size(); ++i) {
            const PurchaseLine& l = purchase.lines[i];
            // Filled by position: the new cost goes into `hargaBeli` and the price paid,
            // l.hargaBeli, into `hargaBersih`.
            insertRow(db, kLine,
                      LineRow{h.faktur, h.tanggal, l.kode, l.nama, plainNumber(l.jumlah), l.satuan, posted.hppBaru[i],
                              roundHalfEven(l.hargaJual, 0), l.hargaBeli, plainNumber(l.total), operatorName});
        }

        const QString note = QStringLiteral("Pembelian: ") + h.faktur;
        if (cash) {
            finance::CashEntry kas;
            kas.faktur = h.faktur;
            kas.tanggal = h.tanggal;
            kas.kategori = QStringLiteral("Pembelian");
            kas.pemasukan = 0;
            // The expense is the grand total, not the cash handed over: 100000 given for a
            // purchase of 95000 is booked as 95000.
            kas.pengeluaran = h.grandTotal;
            kas.keterangan = note;
            kas.operatorName = operatorName;
            kas.status = QStringLiteral("Pengeluaran");
            kas.pemasukanPengeluaran = QStringLiteral("pengeluaran");
            finance::addCashEntry(db, kas);
        } else {
            finance::DebtEntry debt;
            debt.faktur = h.faktur;
            debt.tanggal = h.tanggal;
            debt.tempo = in.tunaiKredit;
            debt.jatuhTempo = h.jatuhTempo;
            debt.partyKode = h.suplierKode;
            debt.partyNama = h.suplierNama;
            // The opening amount and the remainder are both the full grand total, so an amount in
            // the cash box does not reduce the payable.
            debt.awal = h.grandTotal;
            debt.sisa = h.grandTotal;
            debt.keterangan = note;
            debt.operatorName = operatorName;
            debt.status = QStringLiteral("Belum lunas");
            finance::addDebt(db, finance::DebtKind::Payable, debt, h.grandTotal);
        }
        insertRow(db, kInvoiceRecord, InvoiceRecord{typed});

        // One call per line, so goods that stand on two lines are passed on twice with their
        // separate quantities.
        for (const PurchaseLine& l : purchase.lines)
            stock::addGoodsRating(db, {l.kode, l.nama, h.tanggal, 1, plainNumber(l.jumlah)}, stock::RatingTable::Purchases);
        return std::nullopt;
    });
    if (refused) {
        // The body may have set the number and the costs before the posting was refused. They are
        // dropped, so that the caller does not get the number of a purchase that was not stored.
        posted = {};
        posted.refusal = PurchaseRefusal{refused->text, QString(), PurchaseField::Faktur};
    }
    return posted;
}

QString invoiceEnteredText(const QString& faktur) {
    return QStringLiteral("    Faktur ") + faktur + QStringLiteral(" dari suplier ini sudah pernah dimasukkan    ");
}

QString invoiceExtendedText(const QString& typed, const QString& stored) {
    return QStringLiteral("Nomor faktur ") + typed +
           QStringLiteral(" sudah dipakai suplier lain, transaksi disimpan dengan nomor ") + stored + QStringLiteral("   ");
}

QString invoiceTooLongText(const QString& stored) {
    // arg() applies to the last literal alone, so a "%1" inside the invoice number is left as it
    // is.
    return tooLongText(QStringLiteral("NO. FAKTUR")) +
           QStringLiteral("\r\nNomor faktur ini sudah dipakai suplier lain, sehingga akan disimpan dengan nomor ") + stored +
           QStringLiteral(" (%1 huruf)   ").arg(stored.size());
}

Rows purchasesUnderNumber(Db& db, const QString& faktur) {
    // sharedNumberText() reads these columns by position, the code as 0 and the name as 1, so
    // their order matters.
    return db.query(QStringLiteral("SELECT \"SuplierKode\", \"SuplierNama\" FROM \"PembelianGlobal\" WHERE \"Faktur\" = ?"),
                    {faktur});
}

QString sharedNumberText(const QString& faktur, const Rows& headers, const QString& refused) {
    // Two headers give "suplier A (X) dan suplier B (Y)"; `refused` then ends the sentence with
    // what cannot be done.
    QStringList suppliers;
    for (const Row& h : headers)
        suppliers << QStringLiteral("suplier ") + h.text(0).trimmed() + QStringLiteral(" (") + h.text(1).trimmed() + u')';
    return QStringLiteral("Nomor faktur ") + faktur + QStringLiteral(" tersimpan untuk ") + QString::number(headers.size()) +
           QStringLiteral(" pembelian: ") + suppliers.join(QStringLiteral(" dan ")) +
           QStringLiteral(".\r\nBaris barang, stok dan kasnya tidak dapat dipisahkan per suplier, sehingga transaksi ini ") +
           refused + QStringLiteral(".   ");
}

// ---------------------------------------------------------------------------------------------

QStringList PurchaseListRow::cells(int number) const {
    return {QString::number(number),     faktur,      shortDate(tanggal.date()), tunaiKredit, nHari,
            shortDate(jatuhTempo.date()), suplierKode, suplierNama,               grandTotal,  operatorName};
}

QVector<PurchaseListRow> purchaseList(Db& db, const QDate& from, const QDate& to, const QString& operatorFilter) {
    ListQuery q;
    // The range is half open, so the whole last day counts whatever its time: 1 to 31 March means
    // from 1 March 00:00 up to but not including 1 April 00:00.
    q.where(QStringLiteral("\"Tanggal\" >= ? AND \"Tanggal\" < ?"), {Db::isoText(midnight(from)), Db::isoText(midnight(to.addDays(1)))});
    // "semua" in any case, with or without outer blanks, lifts the filter. Any other text is
    // compared with the stored operator as given, so an empty one does not mean everybody.
    if (operatorFilter.trimmed().toLower() != QLatin1String("semua"))
        q.where(QStringLiteral("\"Operator\" = ?"), {operatorFilter});
    return readList(db, q);
}

QVector<PurchaseListRow> searchPurchases(Db& db, const QString& keyword) {
    ListQuery q;
    // No date condition is set here, so the search is not tied to the period of purchaseList().
    q.search({QStringLiteral("Faktur"), QStringLiteral("TunaiKredit"), QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama")},
             keyword);
    return readList(db, q);
}

QString purchaseListTotal(const QVector<PurchaseListRow>& rows) {
    double sum = 0;
    for (const PurchaseListRow& r : rows)
        sum += leadingNumber(r.grandTotal);
    return groupedTotalHalfAway(sum);
}

double pricePaid(const Row& r) {
    const QString paid = r.text(QStringLiteral("HargaBersih"));
    // A stored price paid wins, even one of 0; the price is worked out from the total when the
    // column is empty or blank.
    if (!paid.trimmed().isEmpty())
        return leadingNumber(paid);
    // Returned goods are counted back in to get the quantity bought. With a total of 50000, 3
    // still held and 2 returned, the price is 50000 / 5 = 10000; a quantity of 0 gives 0 and
    // avoids the division.
    const double bought = storedValue(r.number(QStringLiteral("Jumlah")) + r.number(QStringLiteral("JumlahRetur")));
    return bought != 0 ? storedValue(r.number(QStringLiteral("Total")) / bought) : 0;
}

StoredPurchase readPurchase(Db& db, const QString& faktur) {
    StoredPurchase s;
    for (const Row& r : db.query(QStringLiteral("SELECT * FROM \"PembelianDetail\" WHERE \"Faktur\" = ?"), {faktur})) {
        PurchaseLine l;
        l.kode = r.text(QStringLiteral("Kode"));
        l.nama = r.text(QStringLiteral("Nama"));
        // The quantity as bought, returns included, so that it fits the stored total and the price
        // that pricePaid() gives.
        l.jumlah = storedValue(r.number(QStringLiteral("Jumlah")) + r.number(QStringLiteral("JumlahRetur")));
        l.satuan = r.text(QStringLiteral("Satuan"));
        // In this table HargaBeli is the new average cost, which is why it goes to `hppBaru`; the
        // price paid comes from pricePaid().
        l.hppBaru = r.number(QStringLiteral("HargaBeli"));
        l.total = r.number(QStringLiteral("Total"));
        l.hargaJual = r.number(QStringLiteral("HargaJual"));
        l.hargaBeli = pricePaid(r);
        s.lines.append(l);
    }
    const auto h = db.first(QStringLiteral("SELECT * FROM \"PembelianGlobal\" WHERE \"Faktur\" = ?"), {faktur});
    // Without a header row the lines read so far are still returned, and the header and grand
    // total keep their initial values.
    if (h) {
        PurchaseHeader p;
        p.faktur = h->text(QStringLiteral("Faktur"));
        p.tanggal = h->dateTime(QStringLiteral("Tanggal")).date();
        p.tunaiKredit = h->text(QStringLiteral("TunaiKredit"));
        p.nHari = h->text(QStringLiteral("nHari"));
        p.suplierKode = h->text(QStringLiteral("SuplierKode"));
        // The supplier is taken from the purchase's own row, not from the supplier table, so
        // address and telephone stay empty.
        p.suplier.kode = p.suplierKode;
        p.suplier.nama = h->text(QStringLiteral("SuplierNama"));
        p.diskonPersen = h->number(QStringLiteral("DiskonFakturPersen"));
        p.tunai = h->number(QStringLiteral("Tunai"));
        s.grandTotal = h->number(QStringLiteral("GrandTotal"));
        s.header = p;
    }
    return s;
}

}  // namespace tk::purchasing
