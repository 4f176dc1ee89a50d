/*
 * Stores a sale either as a finished posting or as a held draft, and reads both kinds back. Two
 * row structs sit between the in-memory Sale and four tables: headerRow() and lineRow() fill them,
 * the RecordMap constants write and read them, and saleOf() turns stored rows into a Sale again.
 * postSale() works in a fixed order inside one transaction: number, stock, points, customer
 * rating, header, lines, cash or receivable, goods ratings; the points must come before the header
 * because they fill its columns. A held sale touches no stock, money or points, and takeHeldSale()
 * removes its rows in the transaction that reads them.
 */
#include "sales/saleposting.h"

#include "core/days.h"
#include "core/formats.h"
#include "core/numbers.h"
#include "db/counters.h"
#include "db/keyedrecords.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "db/posting.h"
#include "finance/financeledger.h"
#include "stock/stockledger.h"

namespace tk::sales {

namespace {

// The header and line rows as the four sale tables store them.
struct HeaderRow {
    // For a held sale this column carries the held code instead of an invoice number.
    QString faktur;
    QDateTime tanggal, waktu;
    QString tunaiKredit, nHari;
    QDateTime jatuhTempo;
    QString pelangganKode, pelangganNama, pelangganAlamat, pelangganTelpon;
    QString pelangganDiskonPerUnit, pelangganDiskonPerFaktur;
    QString dokterKode, dokterNama, dokterAlamat, dokterTelpon;
    QString salesKode, salesNama, salesAlamat, salesTelpon;
    QString operatorName;
    // The header's amounts are numbers, while LineRow keeps its figures as text. Whoever moves a
    // figure between the two has to convert it.
    double subTotal = 0, pembulatan = 0, diskonPersen = 0, diskonRp = 0, grandTotal = 0, hpp = 0, laba = 0;
    double tunai = 0, kembali = 0;
    double poinKonversiTotal = 0, poinNominalTotal = 0, saldoPoinAwal = 0, saldoPoinAkhir = 0;
};

// The figures of a line are texts because their columns are mapped as text fields: lineRow()
// writes them with plainNumber() and saleOf() reads them with leadingNumber(). The party fields at
// the end are filled for held lines as well, but the held map has no columns for them and drops
// them.
struct LineRow {
    QString faktur;
    QDateTime tanggal;
    QString kode, nama;
    QString jumlah, satuan, hargaBeli, hargaJual, diskon, hargaBersih, total, laba, level, labaPerUnit;
    QString deskripsi;
    QString operatorName, tunaiKredit;
    QString poinYaTidak;
    // Without a value the line has no points amount at all, which is kept apart from an amount of
    // 0 in both directions.
    std::optional<QString> poinNominal;
    QString pelangganKode, pelangganNama, pelangganAlamat, pelangganTelpon;
    QString pelangganDiskonPerUnit, pelangganDiskonPerFaktur;
    QString dokterKode, dokterNama, dokterAlamat, dokterTelpon;
    QString salesKode, salesNama, salesAlamat, salesTelpon;
};

using H = HeaderRow;
using L = LineRow;

// Both header tables share HeaderRow, and `held` picks the columns. A member whose column is left
// out is neither written nor read for that table, so after reading a held header it still has its
// default of 0.
QVector<Field<H>> headerFields(bool held) {
    QVector<Field<H>> f = {
        textField(QStringLiteral("Faktur"), &H::faktur),
        dateTimeField(QStringLiteral("Tanggal"), &H::tanggal),
        dateTimeField(QStringLiteral("Waktu"), &H::waktu),
        textField(QStringLiteral("TunaiKredit"), &H::tunaiKredit),
        textField(QStringLiteral("nHari"), &H::nHari),
        dateTimeField(QStringLiteral("JatuhTempo"), &H::jatuhTempo),
        textField(QStringLiteral("PelangganKode"), &H::pelangganKode),
        textField(QStringLiteral("PelangganNama"), &H::pelangganNama),
        textField(QStringLiteral("PelangganAlamat"), &H::pelangganAlamat),
        textField(QStringLiteral("PelangganTelpon"), &H::pelangganTelpon),
        textField(QStringLiteral("PelangganDiskonPerUnit"), &H::pelangganDiskonPerUnit),
        textField(QStringLiteral("PelangganDiskonPerFaktur"), &H::pelangganDiskonPerFaktur),
        textField(QStringLiteral("DokterKode"), &H::dokterKode),
        textField(QStringLiteral("DokterNama"), &H::dokterNama),
        textField(QStringLiteral("DokterAlamat"), &H::dokterAlamat),
        textField(QStringLiteral("DokterTelpon"), &H::dokterTelpon),
        textField(QStringLiteral("SalesKode"), &H::salesKode),
        textField(QStringLiteral("SalesNama"), &H::salesNama),
        textField(QStringLiteral("SalesAlamat"), &H::salesAlamat),
        textField(QStringLiteral("SalesTelpon"), &H::salesTelpon),
        textField(QStringLiteral("Operator"), &H::operatorName),
        numberField(QStringLiteral("SubTotal"), &H::subTotal),
        numberField(QStringLiteral("Pembulatan"), &H::pembulatan),
        numberField(QStringLiteral("DiskonRp"), &H::diskonRp),
        numberField(QStringLiteral("GrandTotal"), &H::grandTotal),
        numberField(QStringLiteral("HPP"), &H::hpp),
        numberField(QStringLiteral("Laba"), &H::laba),
        numberField(QStringLiteral("Tunai"), &H::tunai),
        postingKeyField<H>(),
    };
    // The columns up to here exist for both tables. One that belongs to posted sales alone has to
    // be added below this return, or the statements for held sales would name it too.
    if (held)
        return f;
    // A held sale keeps no invoice-discount percent, no change and no points.
    f += {
        numberField(QStringLiteral("DiskonPersen"), &H::diskonPersen),
        numberField(QStringLiteral("Kembali"), &H::kembali),
        numberField(QStringLiteral("PoinKonversiTotal"), &H::poinKonversiTotal),
        numberField(QStringLiteral("PoinNominalTotal"), &H::poinNominalTotal),
        numberField(QStringLiteral("SaldoPoinAwal"), &H::saldoPoinAwal),
        numberField(QStringLiteral("SaldoPoinAkhir"), &H::saldoPoinAkhir),
    };
    return f;
}

// Works like headerFields(): a common list first, then the columns that just the posted lines
// have. Deskripsi goes through memoField() and PoinNominal through optionalTextField(), unlike the
// plain texts around them.
QVector<Field<L>> lineFields(bool held) {
    QVector<Field<L>> f = {
        textField(QStringLiteral("Faktur"), &L::faktur),
        dateTimeField(QStringLiteral("Tanggal"), &L::tanggal),
        textField(QStringLiteral("Kode"), &L::kode),
        textField(QStringLiteral("Nama"), &L::nama),
        textField(QStringLiteral("Jumlah"), &L::jumlah),
        textField(QStringLiteral("Satuan"), &L::satuan),
        textField(QStringLiteral("HargaBeli"), &L::hargaBeli),
        textField(QStringLiteral("HargaJual"), &L::hargaJual),
        textField(QStringLiteral("Diskon"), &L::diskon),
        textField(QStringLiteral("HargaBersih"), &L::hargaBersih),
        textField(QStringLiteral("Total"), &L::total),
        textField(QStringLiteral("Laba"), &L::laba),
        textField(QStringLiteral("Level"), &L::level),
        textField(QStringLiteral("LabaPerUnit"), &L::labaPerUnit),
        memoField(QStringLiteral("Deskripsi"), &L::deskripsi),
        textField(QStringLiteral("Operator"), &L::operatorName),
        textField(QStringLiteral("TunaiKredit"), &L::tunaiKredit),
        textField(QStringLiteral("PoinYaTidak"), &L::poinYaTidak),
        optionalTextField(QStringLiteral("PoinNominal"), &L::poinNominal),
    };
    // Held lines stop here, since the customer, doctor and sales person of a held sale are kept
    // once, in its header.
    if (held)
        return f;
    // Every posted line carries the sale's parties.
    f += {
        textField(QStringLiteral("PelangganKode"), &L::pelangganKode),
        textField(QStringLiteral("PelangganNama"), &L::pelangganNama),
        textField(QStringLiteral("PelangganAlamat"), &L::pelangganAlamat),
        textField(QStringLiteral("PelangganTelpon"), &L::pelangganTelpon),
        textField(QStringLiteral("PelangganDiskonPerUnit"), &L::pelangganDiskonPerUnit),
        textField(QStringLiteral("PelangganDiskonPerFaktur"), &L::pelangganDiskonPerFaktur),
        textField(QStringLiteral("DokterKode"), &L::dokterKode),
        textField(QStringLiteral("DokterNama"), &L::dokterNama),
        textField(QStringLiteral("DokterAlamat"), &L::dokterAlamat),
        textField(QStringLiteral("DokterTelpon"), &L::dokterTelpon),
        textField(QStringLiteral("SalesKode"), &L::salesKode),
        textField(QStringLiteral("SalesNama"), &L::salesNama),
        textField(QStringLiteral("SalesAlamat"), &L::salesAlamat),
        textField(QStringLiteral("SalesTelpon"), &L::salesTelpon),
    };
    return f;
}

// Each map ties one table to its column list, and the same map builds the INSERT, its parameters
// and the SELECT, so the three stay in step when a field is added. The flag given to
// headerFields() or lineFields() must fit the table named beside it.
const RecordMap<H> kPostedHeader(QStringLiteral("PenjualanGlobal"), headerFields(false));
const RecordMap<L> kPostedLine(QStringLiteral("PenjualanDetail"), lineFields(false));
const RecordMap<H> kHeldHeader(QStringLiteral("PendingPenjualanGlobal"), headerFields(true));
const RecordMap<L> kHeldLine(QStringLiteral("PendingPenjualanDetail"), lineFields(true));


// The header and line rows of a sale, texts trimmed as the screen's boxes and labels give them; the
// party codes as the screen gives them.
HeaderRow headerRow(const Sale& sale, const QString& faktur, const QString& operatorName, const QDateTime& waktu) {
    // Serves postSale() and holdSale() alike, so it also copies figures that a held header does
    // not store. The totals are taken over as the sale carries them and are not worked out again
    // here.
    const SaleHeader& s = sale.header;
    HeaderRow h;
    h.faktur = faktur;
    // The sale date is stored as a date with time 00:00, while Waktu holds the moment of saving,
    // so a sale dated earlier still shows when it was entered.
    h.tanggal = midnight(s.tanggal);
    h.waktu = waktu;
    // The stored terms are trimmed, but the choice between cash and receivable in postSale() looks
    // at the untrimmed text of the sale. The two must not be swapped.
    h.tunaiKredit = s.tunaiKredit.trimmed();
    h.nHari = s.nHari.trimmed();
    h.jatuhTempo = midnight(dueDate(s.tanggal, s.nHari));
    // The code as the screen gives it: the stored code of the customer it found, blanks included.
    h.pelangganKode = s.pelanggan.kode;
    h.pelangganNama = s.pelanggan.nama.trimmed();
    h.pelangganAlamat = s.pelanggan.alamat.trimmed();
    h.pelangganTelpon = s.pelanggan.telpon.trimmed();
    h.pelangganDiskonPerUnit = s.pelangganDiskonPerUnit.trimmed();
    h.pelangganDiskonPerFaktur = s.pelangganDiskonPerFaktur.trimmed();
    // The sales person's and the doctor's codes likewise: the stored code of the row found.
    h.dokterKode = s.dokter.kode;
    h.dokterNama = s.dokter.nama.trimmed();
    h.dokterAlamat = s.dokter.alamat.trimmed();
    h.dokterTelpon = s.dokter.telpon.trimmed();
    h.salesKode = s.sales.kode;
    h.salesNama = s.sales.nama.trimmed();
    h.salesAlamat = s.sales.alamat.trimmed();
    h.salesTelpon = s.sales.telpon.trimmed();
    h.operatorName = operatorName;
    h.subTotal = s.totals.subTotal;
    h.pembulatan = s.totals.pembulatan;
    h.diskonPersen = s.diskonPersen;
    h.diskonRp = s.totals.diskonRp;
    h.grandTotal = s.totals.grandTotal;
    h.hpp = s.totals.totalHargaBeli;
    h.laba = s.totals.totalLaba;
    h.tunai = s.tunai;
    h.kembali = s.totals.kembali;
    h.poinKonversiTotal = s.poinKonversiTotal;
    h.poinNominalTotal = s.poinNominalTotal;
    h.saldoPoinAwal = s.saldoPoinAwal;
    h.saldoPoinAkhir = s.saldoPoinAkhir;
    return h;
}

// Number, date, operator, terms and parties come from the finished header row, so the lines of a
// sale cannot disagree with their header. The header must therefore be complete before this is
// called. The line's own texts are taken over untrimmed.
LineRow lineRow(const HeaderRow& h, const SaleLine& l) {
    LineRow r;
    r.faktur = h.faktur;
    r.tanggal = h.tanggal;
    r.kode = l.kode;
    r.nama = l.nama;
    // The figures become text here. leadingNumber() is the counterpart when saleOf() reads the
    // line again, so the two formats have to stay compatible.
    r.jumlah = plainNumber(l.jumlah);
    r.satuan = l.satuan;
    r.hargaBeli = plainNumber(l.hargaBeli);
    r.hargaJual = plainNumber(l.hargaJual);
    r.diskon = plainNumber(l.diskon);
    r.hargaBersih = plainNumber(l.hargaBersih);
    r.total = plainNumber(l.total);
    r.laba = plainNumber(l.laba);
    r.level = l.level;
    r.labaPerUnit = plainNumber(l.labaPerUnit);
    r.deskripsi = l.deskripsi;
    r.operatorName = h.operatorName;
    r.tunaiKredit = h.tunaiKredit;
    r.poinYaTidak = l.poinYaTidak;
    // A line without a points amount keeps the field without a value instead of getting the text
    // of 0.
    if (l.poinNominal)
        r.poinNominal = plainNumber(*l.poinNominal);
    r.pelangganKode = h.pelangganKode;
    r.pelangganNama = h.pelangganNama;
    r.pelangganAlamat = h.pelangganAlamat;
    r.pelangganTelpon = h.pelangganTelpon;
    r.pelangganDiskonPerUnit = h.pelangganDiskonPerUnit;
    r.pelangganDiskonPerFaktur = h.pelangganDiskonPerFaktur;
    r.dokterKode = h.dokterKode;
    r.dokterNama = h.dokterNama;
    r.dokterAlamat = h.dokterAlamat;
    r.dokterTelpon = h.dokterTelpon;
    r.salesKode = h.salesKode;
    r.salesNama = h.salesNama;
    r.salesAlamat = h.salesAlamat;
    r.salesTelpon = h.salesTelpon;
    return r;
}

template <class R>
void insertRow(Db& db, const RecordMap<R>& map, const R& row) {
    // The statement and its parameters come from the same map, which keeps the placeholders and
    // values in the same order.
    db.exec(map.insertSql(), map.params(row));
}

// The customer's count of sales and their sum.
void rateCustomer(Db& db, const QString& kode, double grandTotal) {
    // A sale without a customer code has nobody to rate.
    if (kode.isEmpty())
        return;
    const QString table = QStringLiteral("MASTERPELANGGAN");
    // One sale counts once, whatever its amount or number of lines. A customer at 4 sales and
    // 200000 who buys for 50000 goes to 5 and 250000.
    changeStoredNumber(db, table, QStringLiteral("RatingTransaksi"), kode, [](double n) { return n + 1; });
    changeStoredNumber(db, table, QStringLiteral("RatingAkumulasi"), kode, [grandTotal](double s) { return s + grandTotal; });
}

// Screen B's points step: the customer's balance and the movement row, the header's point columns.
// Gives the goods' `PoinYaTidak` line by line (none without a registered customer).
QStringList bookPoints(Db& db, const Sale& sale, HeaderRow& header, const QDateTime& now) {
    const QString& kode = header.pelangganKode;
    // A typed code that found no customer earns nobody points, even where the server's key holds it
    // equal to a stored one ("CAFE" for "CAFÉ").
    if (kode.isEmpty() || !storedCodeRow(db, QStringLiteral("MASTERPELANGGAN"), kode))
        return {};
    // The points are worked out from the goods and the setting as they are inside the running
    // transaction, not from the figures the screen showed.
    const SalePoints earned = earnedPoints(db, sale.lines);
    stock::PointsChange change;
    change.pelangganKode = kode;
    change.points = earned.points;
    // No movement row is attached for 0 points, but changePoints() below is called all the same,
    // because the balance before and after is needed for the header.
    if (earned.points != 0) {
        stock::PointsMovement m;
        m.faktur = header.faktur;
        // The points movement carries the day of the posting, whereas the stock movements in
        // postSale() carry the sale date.
        m.tanggal = midnight(now.date());
        m.waktu = now;
        m.pelangganKode = sale.header.pelanggan.kode;
        m.pelangganNama = sale.header.pelanggan.nama;
        m.keterangan = header.faktur + QStringLiteral(" Poin Penjualan");
        m.operatorName = header.operatorName;
        change.movement = m;
    }
    const stock::PointsResult result = stock::changePoints(db, change);
    // These four values reach the database just because the caller inserts the header after this
    // step. Booking the points later would store the figures the screen had put into the sale.
    header.poinKonversiTotal = earned.points;
    header.poinNominalTotal = earned.nominal;
    header.saldoPoinAwal = result.before;
    header.saldoPoinAkhir = result.after;
    return earned.poinYaTidak;
}

}  // namespace

double pointsConversion(Db& db) {
    // The amount is stored as text, and its leading number is used. 0 stands for "no points are
    // given", and earnedPoints() tests for it.
    const auto setting = readPengaturan(db, QStringLiteral("PoinKonversi"));
    return setting ? leadingNumber(setting->text(QStringLiteral("Nilai01"))) : 0;
}

// Changes nothing in the database; bookPoints() does the booking. The goods are looked up once per
// line, so two lines with the same code ask twice and both totals count.
SalePoints earnedPoints(Db& db, const QVector<SaleLine>& lines) {
    SalePoints p;
    const double conversion = pointsConversion(db);
    for (const SaleLine& l : lines) {
        const auto goods =
            db.first(QStringLiteral("SELECT \"PoinYaTidak\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?"), {l.kode});
        // A line whose goods row is missing still gets an entry, an empty text. Skipping it would
        // shift the list against the lines, and postSale() pairs the two by index.
        p.poinYaTidak.append(goods ? goods->text(QStringLiteral("PoinYaTidak")) : QString());
        // Without a conversion amount the nominal stays 0 too, though the marks are still
        // collected for the line rows.
        if (conversion > 0 && earnsPoints(p.poinYaTidak.last()))
            p.nominal += l.total;
    }
    // With a conversion of 10000, earning lines of 15000 and 10000 and a third line of 7000 whose
    // goods earn nothing, the nominal is 25000 and gives 2 points; the remaining 5000 earn
    // nothing.
    p.points = pointsFor(p.nominal, conversion);
    return p;
}

// The figures are checked before the transaction starts, so a refused sale draws no number and
// locks nothing. Everything that writes sits in the lambda given to runPosting(); a new step
// belongs in there as well, or it would remain when the posting fails.
PostedSale postSale(Db& db, const Sale& sale, const QString& operatorName, const QDateTime& now, SaleScreen screen) {
    if (const QString problem = saleFigureProblem(sale); !problem.isEmpty())
        throw DbError(QStringLiteral("Transaksi gagal disimpan"), problem);
    PostedSale posted;
    runPosting(db, QStringLiteral("Transaksi gagal disimpan"), QStringLiteral("PenjualanGlobal"), [&]() -> PostingOutcome {
        // The number comes first because the stock movements, the points movement, the rows and
        // the finance entries all carry it.
        const QString faktur = drawSaleInvoiceNumber(db, now, operatorName);
        // The movement's moment: the sale date at the time of the save.
        const QDateTime moment(sale.header.tanggal, now.time());
        // Kept changeable because bookPoints() still fills in the point columns. It must not be
        // inserted before that step.
        HeaderRow header = headerRow(sale, faktur, operatorName, now);
        // headerRow() copied whatever point figures the sale carried, and this screen books none,
        // so they are cleared before the header is stored.
        if (screen == SaleScreen::A)
            header.poinKonversiTotal = header.poinNominalTotal = header.saldoPoinAwal = header.saldoPoinAkhir = 0;
        // As the screen decides: the terms exactly as shown ("TUNAI" in any case), not trimmed.
        const bool cash = isCash(sale.header.tunaiKredit);
        const double grandTotal = sale.header.totals.grandTotal;

        // Stock is changed line by line, so goods entered on two lines are lowered twice and get
        // two movement rows.
        for (const SaleLine& l : sale.lines) {
            stock::Movement m;
            m.faktur = faktur;
            m.tanggal = header.tanggal;
            // A sale dated 2 May and saved on 5 May at 14:30 gets the movement time 2 May 14:30,
            // while the header's Waktu says 5 May 14:30.
            m.waktu = moment;
            m.nama = l.nama;
            m.masuk = 0;
            // The movement shows the quantity as a positive outgoing figure, and the stock itself
            // is changed by the negative one: 3 pieces sold give keluar 3 and a change of -3.
            m.keluar = l.jumlah;
            m.operatorName = operatorName;
            m.status = QStringLiteral("Keluar");
            m.keterangan = QStringLiteral("Penjualan");
            stock::changeStock(db, {l.kode, stock::StockOperation::Add, -l.jumlah, true, m});
        }
        // Has to run before the header insert, which stores the balances it fills in, and before
        // the lines, which take their points mark from the list it returns.
        const QStringList poinYaTidak = screen == SaleScreen::B ? bookPoints(db, sale, header, now) : QStringList();
        rateCustomer(db, header.pelangganKode, grandTotal);

        insertRow(db, kPostedHeader, header);
        // Counts by index because the marks in `poinYaTidak` belong to the lines by position.
        for (qsizetype i = 0; i < sale.lines.size(); ++i) {
            LineRow line = lineRow(header, sale.lines[i]);
            // The list is empty on screen A and for a sale without a registered customer; the line
            // then keeps the mark it came with.
            if (i < poinYaTidak.size())
                line.poinYaTidak = poinYaTidak[i];
            insertRow(db, kPostedLine, line);
        }

        // A sale ends in exactly one of the two books. Cash income is the grand total and not the
        // money handed over: 100000 paid for a sale of 85000 books 85000.
        if (cash) {
            finance::CashEntry kas;
            kas.faktur = faktur;
            kas.tanggal = header.tanggal;
            kas.kategori = QStringLiteral("Penjualan");
            kas.pemasukan = grandTotal;
            kas.pengeluaran = 0;
            kas.keterangan = faktur;
            const SaleParty& p = sale.header.pelanggan;
            // A customer name shorter than three characters leaves the note at the bare invoice
            // number. The texts go in untrimmed, straight from the sale.
            if (p.nama.size() >= 3)
                kas.keterangan += QStringLiteral(" -Pelanggan: ") + p.kode + u' ' + p.nama + u' ' + p.alamat + u' ' + p.telpon + u' ';
            kas.operatorName = operatorName;
            kas.status = QStringLiteral("Pemasukan");
            kas.pemasukanPengeluaran = QStringLiteral("Pemasukan");
            finance::addCashEntry(db, kas);
        } else {
            finance::DebtEntry debt;
            debt.faktur = faktur;
            debt.tanggal = header.tanggal;
            // The terms appear here as the screen showed them, while the header row has them
            // trimmed.
            debt.tempo = sale.header.tunaiKredit;
            debt.jatuhTempo = header.jatuhTempo;
            debt.partyKode = header.pelangganKode;
            debt.partyNama = header.pelangganNama;
            // The receivable opens with the whole grand total both as the original and as the
            // outstanding amount.
            debt.awal = grandTotal;
            debt.sisa = grandTotal;
            debt.keterangan = faktur;
            debt.operatorName = operatorName;
            debt.status = QStringLiteral("Belum lunas");
            finance::addDebt(db, finance::DebtKind::Receivable, debt, grandTotal);
        }

        // One rating entry per line with a count of 1 and the quantity as text, so the same goods
        // on two lines are counted twice.
        for (const SaleLine& l : sale.lines)
            stock::addGoodsRating(db, {l.kode, l.nama, header.tanggal, 1, plainNumber(l.jumlah)});

        // Filled as the last step of the work, with the same moment the header stores in Waktu, so
        // the caller can show it without reading the sale again.
        posted = {faktur, now};
        return std::nullopt;
    });
    return posted;
}

// Writes the two held tables and nothing else: no stock, rating, points or finance entry follows
// until the sale is posted. The same figure check as in postSale() applies, with its own message
// title.
QString holdSale(Db& db, const Sale& sale, const QString& operatorName, const QDateTime& now) {
    if (const QString problem = saleFigureProblem(sale); !problem.isEmpty())
        throw DbError(QStringLiteral("Transaksi gagal dipending"), problem);
    QString code;
    runPosting(db, QStringLiteral("Transaksi gagal dipending"), QStringLiteral("PendingPenjualanGlobal"), [&]() -> PostingOutcome {
        // The lock has to come before the code is drawn. Otherwise two workstations holding a sale
        // in the same second could both find the same code free.
        db.lockForTransaction(QStringLiteral("PendingPenjualanGlobal"));
        code = drawHeldSaleCode(db, now, operatorName);
        // The held code goes into the Faktur column of the header and, through lineRow(), of the
        // lines. It is the one link between them when the sale is read or deleted.
        HeaderRow header = headerRow(sale, code, operatorName, now);
        insertRow(db, kHeldHeader, header);
        for (const SaleLine& l : sale.lines)
            insertRow(db, kHeldLine, lineRow(header, l));
        return std::nullopt;
    });
    return code;
}

namespace {

// The columns the dialogs list. heldSaleCells() reads them by name, so a column taken out here
// would be missing from its cells.
const QStringList kHeldListColumns = {
    QStringLiteral("Faktur"),        QStringLiteral("Tanggal"),         QStringLiteral("Waktu"),
    QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama"),   QStringLiteral("PelangganAlamat"),
    QStringLiteral("PelangganTelpon"), QStringLiteral("SalesKode"),     QStringLiteral("SalesNama"),
    QStringLiteral("SalesAlamat"),   QStringLiteral("SalesTelpon")};

// The shared start of the three list queries. It has no ORDER BY, and callers append their own
// condition.
QString selectHeld() {
    return QStringLiteral("SELECT ") + kHeldHeader.selectList(kHeldListColumns) +
           QStringLiteral(" FROM \"PendingPenjualanGlobal\"");
}

}  // namespace

Rows heldSales(Db& db, const QString& operatorName) {
    // An empty operator name (the first run, before any operator exists) is stored as no value, and
    // the name of no operator may come as a null text, which binds as no value too.
    return db.query(selectHeld() + QStringLiteral(" WHERE COALESCE(\"Operator\", '') = COALESCE(?, '')"), {operatorName});
}

Rows allHeldSales(Db& db) { return db.query(selectHeld()); }

// Removes the characters wherever they stand and leaves blanks and other signs alone: "a/b;c"
// becomes "abc". A keyword made up of these characters alone becomes empty.
QString strippedKeyword(const QString& keyword) {
    QString k = keyword;
    for (const QChar c : QStringLiteral("'[]\\;,./"))
        k.remove(c);
    return k;
}

// The condition and its bound values come from the same ListQuery and must be used together.
// Unlike heldSales() it does not look at the operator.
Rows searchHeldSales(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Faktur"), QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama"),
              QStringLiteral("PelangganAlamat"), QStringLiteral("PelangganTelpon"), QStringLiteral("SalesKode"),
              QStringLiteral("SalesNama"), QStringLiteral("SalesAlamat"), QStringLiteral("SalesTelpon")},
             strippedKeyword(keyword));
    return db.query(selectHeld() + q.whereClause(), q.params());
}

QStringList heldSaleCells(const Row& r) {
    // Just the code is trimmed, and empty parts keep their separators: code "C1 " and name "Ani"
    // without address and telephone give "C1  Ani" followed by four blanks.
    auto joined = [&r](const char* a, const char* b, const char* c, const char* d) {
        return r.text(QString::fromLatin1(a)).trimmed() + QStringLiteral("  ") + r.text(QString::fromLatin1(b)) +
               QStringLiteral("  ") + r.text(QString::fromLatin1(c)) + QStringLiteral("  ") + r.text(QString::fromLatin1(d));
    };
    // The cell joins two columns: the day is the sale date and the clock time is that of holding,
    // so together they need not name one real moment.
    const QDateTime tanggal = r.dateTime(QStringLiteral("Tanggal"));
    const QDateTime waktu = r.dateTime(QStringLiteral("Waktu"));
    return {r.text(QStringLiteral("Faktur")).trimmed(),
            englishDate(tanggal.date(), QStringLiteral("dd-MMM-yyyy")) + QStringLiteral("    ") +
                waktu.toString(QStringLiteral("HH:mm:ss")),
            joined("PelangganKode", "PelangganNama", "PelangganAlamat", "PelangganTelpon"),
            joined("SalesKode", "SalesNama", "SalesAlamat", "SalesTelpon")};
}

namespace {

// The sale of a stored header and its lines; `code` stands in for a missing header's number.
Sale saleOf(const std::optional<HeaderRow>& header, const Rows& lines, const RecordMap<L>& lineMap, const QString& code) {
    // Used for held and posted sales, so it takes over just what both headers store.
    // readPostedSale() adds the discount percent, the change and the posting moment itself.
    Sale sale;
    if (header) {
        const HeaderRow& h = *header;
        SaleHeader& s = sale.header;
        s.faktur = h.faktur.trimmed();
        s.tanggal = h.tanggal.date();
        s.tunaiKredit = h.tunaiKredit;
        s.nHari = plainNumberText(h.nHari);
        s.pelanggan = {h.pelangganKode, h.pelangganNama, h.pelangganAlamat, h.pelangganTelpon};
        s.pelangganDiskonPerUnit = h.pelangganDiskonPerUnit;
        s.pelangganDiskonPerFaktur = h.pelangganDiskonPerFaktur;
        s.dokter = {h.dokterKode, h.dokterNama, h.dokterAlamat, h.dokterTelpon};
        s.sales = {h.salesKode, h.salesNama, h.salesAlamat, h.salesTelpon};
        s.totals.subTotal = h.subTotal;
        s.totals.diskonRp = h.diskonRp;
        s.totals.pembulatan = h.pembulatan;
        s.totals.grandTotal = h.grandTotal;
        s.totals.totalHargaBeli = h.hpp;
        s.totals.totalLaba = h.laba;
        s.tunai = h.tunai;
    } else {
        // Lines can be found without their header. The sale then has its number and lines, with
        // the other header fields at their defaults.
        sale.header.faktur = code;
    }
    for (const Row& row : lines) {
        const LineRow r = lineMap.read(row);
        SaleLine l;
        l.kode = r.kode;  // as stored: the goods row the line was entered for
        l.nama = r.nama.trimmed();
        // The figures were stored as text by lineRow() and become numbers again. They are taken as
        // stored, so a total is not recalculated from quantity and price.
        l.jumlah = leadingNumber(r.jumlah);
        l.satuan = r.satuan.trimmed();
        l.hargaBeli = leadingNumber(r.hargaBeli);
        l.hargaJual = leadingNumber(r.hargaJual);
        l.diskon = leadingNumber(r.diskon);
        l.hargaBersih = leadingNumber(r.hargaBersih);
        l.total = leadingNumber(r.total);
        l.laba = leadingNumber(r.laba);
        l.level = r.level.trimmed();
        l.labaPerUnit = leadingNumber(r.labaPerUnit);
        l.deskripsi = r.deskripsi.trimmed();
        l.poinYaTidak = r.poinYaTidak;
        if (r.poinNominal)
            l.poinNominal = leadingNumber(*r.poinNominal);
        sale.lines.append(l);
    }
    return sale;
}

}  // namespace

namespace {

// The held sale's header and lines, read with `lock` behind each query (" FOR UPDATE" or nothing).
std::optional<Sale> heldSaleRead(Db& db, const QString& heldCode, const QString& lock) {
    // The lock text must stand at the end of both statements. takeHeldSale() relies on the header
    // being locked before the lines are read.
    const auto header = db.first(kHeldHeader.selectSql() + QStringLiteral(" WHERE \"Faktur\" = ?") + lock, {heldCode});
    const Rows lines = db.query(kHeldLine.selectSql() + QStringLiteral(" WHERE \"Faktur\" = ?") + lock, {heldCode});
    // One of the two is enough to count as found, so leftover lines without a header can still be
    // recalled and deleted.
    if (!header && lines.isEmpty())
        return std::nullopt;
    Sale sale = saleOf(header ? std::optional<HeaderRow>(kHeldHeader.read(*header)) : std::nullopt, lines, kHeldLine, heldCode);
    // A line held by an earlier version holds the code as the cashier typed it ("g9" for " G9 "): it
    // goes back on the screen with the code of the goods row that spelling finds, as line entry finds it.
    for (SaleLine& l : sale.lines)
        l.kode = storedCodeFor(db, QStringLiteral("MASTERBARANG"), l.kode);
    // Its sales person and doctor likewise, as the screen's boxes find them.
    SaleHeader& h = sale.header;
    // These codes are replaced in the returned sale alone; the held rows stay as they are.
    h.sales.kode = storedCodeFor(db, QStringLiteral("MASTERSALES"), h.sales.kode);
    h.dokter.kode = storedCodeFor(db, QStringLiteral("MASTERDOKTER"), h.dokter.kode);
    return sale;
}

}  // namespace

// Reads without a lock and leaves the rows in place, so the sale may be gone a moment later. To
// put it back into entry, use takeHeldSale().
std::optional<Sale> readHeldSale(Db& db, const QString& heldCode) { return heldSaleRead(db, heldCode, QString()); }

std::optional<Sale> readPostedSale(Db& db, const QString& faktur) {
    const Rows lines = db.query(kPostedLine.selectSql() + QStringLiteral(" WHERE \"Faktur\" = ?"), {faktur});
    // ReturRp is not among the mapped columns, since a posting does not write it, so it is added
    // to the column list by hand and read by name below.
    const auto header = db.first(QStringLiteral("SELECT ") + kPostedHeader.selectList() + QStringLiteral(", \"ReturRp\" FROM ") +
                                     quotedTable(QStringLiteral("PenjualanGlobal")) + QStringLiteral(" WHERE \"Faktur\" = ?"),
                                 {faktur});
    if (!header && lines.isEmpty())
        return std::nullopt;
    std::optional<HeaderRow> h;
    if (header)
        h = kPostedHeader.read(*header);
    Sale sale = saleOf(h, lines, kPostedLine, faktur);
    // Without a header there is no customer code to look up and nothing more to fill in.
    if (!h)
        return sale;
    SaleHeader& s = sale.header;
    s.diskonPersen = h->diskonPersen;
    s.totals.kembali = h->kembali;
    s.waktu = h->waktu;
    // A missing or empty value leaves returRp at its default, so "nothing recorded" is not turned
    // into a returned amount.
    if (!header->value(QStringLiteral("ReturRp")).isNull() && !header->text(QStringLiteral("ReturRp")).isEmpty())
        s.returRp = header->number(QStringLiteral("ReturRp"));
    // The customer's address, telephone and rates as the customer file holds them now.
    s.pelanggan.alamat.clear();
    // Cleared before the lookup, so that a customer no longer on file shows empty fields and not
    // the details stored with the sale.
    s.pelanggan.telpon.clear();
    s.pelangganDiskonPerUnit.clear();
    s.pelangganDiskonPerFaktur.clear();
    if (const auto c = db.first(QStringLiteral("SELECT \"Alamat\", \"Telpon\", \"DiskonPerUnit\", \"DiskonPerFaktur\" FROM "
                                               "\"MASTERPELANGGAN\" WHERE \"Kode\" = ?"),
                                {s.pelanggan.kode.trimmed()})) {
        // Read by position, so the order has to match the SELECT above. A rate of 5 gives the
        // caption "5 % (Diskon Perunit)".
        s.pelanggan.alamat = c->text(0);
        s.pelanggan.telpon = c->text(1);
        s.pelangganDiskonPerUnit = plainNumber(c->number(2)) + QStringLiteral(" % (Diskon Perunit)");
        s.pelangganDiskonPerFaktur = plainNumber(c->number(3)) + QStringLiteral(" % (Diskon Perfaktur)");
    }
    return sale;
}

namespace {

// Deletes the held header and its lines inside the posting; the rows deleted.
int deleteHeldRows(Db& db, const QString& heldCode) {
    // Must be called inside a transaction, since the two statements belong together. A header with
    // three lines gives 4.
    return db.exec(QStringLiteral("DELETE FROM \"PendingPenjualanGlobal\" WHERE \"Faktur\" = ?"), {heldCode}) +
           db.exec(QStringLiteral("DELETE FROM \"PendingPenjualanDetail\" WHERE \"Faktur\" = ?"), {heldCode});
}

}  // namespace

// The result counts rows, not sales; 0 means that nothing was held under the code any more, which
// is not treated as an error.
int deleteHeldSale(Db& db, const QString& heldCode) {
    int n = 0;
    runPosting(db, QStringLiteral("Transaksi pending gagal dihapus"), [&]() -> PostingOutcome {
        n = deleteHeldRows(db, heldCode);
        return std::nullopt;
    });
    return n;
}

QString heldSaleTakenText(const QString& heldCode) {
    return QStringLiteral("Transaksi pending ") + heldCode +
           QStringLiteral(" sudah diambil atau dihapus oleh komputer lain. Layar kembali ke transaksi baru     ");
}

// Reading and deleting share one transaction, so a failure while deleting leaves the held sale in
// place for another try. An empty result is the case heldSaleTakenText() words for the operator.
std::optional<Sale> takeHeldSale(Db& db, const QString& heldCode) {
    std::optional<Sale> sale;
    runPosting(db, QStringLiteral("Transaksi pending gagal diambil"), [&]() -> PostingOutcome {
        // The held rows are read and locked first: a second workstation picking the same sale waits
        // here and then finds nothing left.
        sale = heldSaleRead(db, heldCode, forUpdate(db));
        // When nothing was found there is nothing to delete, and the empty result tells the caller
        // so.
        if (sale)
            deleteHeldRows(db, heldCode);
        return std::nullopt;
    });
    return sale;
}

}  // namespace tk::sales
