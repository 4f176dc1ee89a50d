/*
 * Reads bills into lists for display and phrases the texts around deleting one. The bill list and
 * the paid list build their conditions through the same listQuery(), fetch through select() and
 * fill their common cells through fillListed(); each then adds its own status rule. The month list
 * has a narrower read of its own and can also take a new row in place: monthBillRow() turns a
 * stored reading into a row, and insert() puts it where the query would have listed it. When
 * insert() returns -1, the caller has to read the month again.
 */
#include "water/billing/billlists.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/keyedrecords.h"
#include "db/listquery.h"
#include "water/billing/billposting.h"

#include <cmath>

namespace tk::billing {

namespace {

const QString& bills() {
    static const QString t = quotedTable(QStringLiteral("MASTERTAGIHAN"));
    return t;
}

// An empty box selects the bills with an empty column, as the filter compares what the box holds.
void equalsUnlessAll(ListQuery& q, const QString& column, const QString& filterText) {
    if (!meansAll(filterText))
        q.where(quoteIdentifier(column) + QStringLiteral(" = ?"), {filterText});
}

QString crlf(int n = 1) { return QStringLiteral("\r\n").repeated(n); }

// The columns both lists read, found once per query.
ColumnPositions listedColumns() {
    // The order of these names is the index order in fillListed(): c[0] is Kode, c[7] is Total and
    // c[8] is Status. A name added in the middle shifts the numbers there.
    return ColumnPositions({QStringLiteral("Kode"), QStringLiteral("Bulan"), QStringLiteral("Tahun"),
                            QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama"),
                            QStringLiteral("PelangganAlamat"), QStringLiteral("Golongan"), QStringLiteral("Total"),
                            QStringLiteral("Status")});
}

void fillListed(ListedBill& b, const Row& r, ColumnPositions& at) {
    const QVector<int>& c = at.of(r);
    b.kode = r.text(c[0]);
    b.bulan = r.text(c[1]) + u' ' + r.text(c[2]);
    // Gives for example "A17 - Budi - Jl. Melati 3 (R1)". The deletion texts show this same cell.
    b.pelanggan = r.text(c[3]) + QStringLiteral(" - ") + r.text(c[4]) + QStringLiteral(" - ") + r.text(c[5]) +
                  QStringLiteral(" (") + r.text(c[6]) + u')';
    b.total = r.number(c[7]);
    b.status = r.text(c[8]);
}

// The customer box unless it says "semua": the bills of the customer the code look-up finds for it, under
// each code its bills stand under (customerBillCodes()); the box's text as typed when it finds none.
void customerUnlessAll(Db& db, ListQuery& q, const QString& pelangganKode) {
    if (meansAll(pelangganKode))
        return;
    const std::optional<Row> customer = findByCode(
        db, QStringLiteral("SELECT \"Kode\" FROM ") + quotedTable(QStringLiteral("MASTERPELANGGAN")) + QStringLiteral(" WHERE \"Kode\" = ?"),
        pelangganKode);
    if (!customer) {
        // A code that finds no customer still filters the list, so bills whose customer record is
        // gone can be found by the code they carry.
        equalsUnlessAll(q, QStringLiteral("PelangganKode"), pelangganKode);
        return;
    }
    const QStringList codes = customerBillCodes(db, customer->text(0));
    // The condition is built for the number of codes in the list, so the same list has to supply
    // the bound values.
    q.where(billCodesCondition(codes), QVariantList(codes.cbegin(), codes.cend()));
}

// The conditions that both lists share: a date column in a range of whole days, the customer box
// (customerUnlessAll()), and the search keyword.
ListQuery listQuery(Db& db, const QString& dateColumn, const QDate& from, const QDate& to, const QString& pelangganKode,
                    const QString& keyword) {
    ListQuery q;
    // The upper end is the day after `to`, and exclusive, so a time of day does not drop a row:
    // with `to` at 31 March, a moment at 15:00 that day is still below 1 April.
    q.where(quoteIdentifier(dateColumn) + QStringLiteral(" >= ? AND ") + quoteIdentifier(dateColumn) + QStringLiteral(" < ?"),
            {Db::isoText(from), Db::isoText(to.addDays(1))});
    customerUnlessAll(db, q, pelangganKode);
    // "Cari..." is the search box's prompt and not a keyword; without this test the untouched box
    // would look for bills containing that text.
    if (keyword != QStringLiteral("Cari..."))
        q.search({"Kode", "PelangganKode", "PelangganNama", "PelangganAlamat", "Golongan", "GolonganNama", "Bulan", "Tahun",
                  "Status"},
                 keyword.trimmed());
    return q;
}

Rows select(Db& db, const ListQuery& q) {
    // All columns are fetched because the two lists need different ones; they find theirs by name
    // through ColumnPositions, so the table's column order does not matter.
    return db.query(QStringLiteral("SELECT * FROM ") + bills() + q.whereClause() + QStringLiteral(" ORDER BY \"Kode\""),
                    q.params());
}

}  // namespace

bool meansAll(const QString& filterText) { return isAllFilter(filterText); }

// ---------------------------------------------------------------------------------------------

QStringList MonthBillRow::cells(int number) const {
    return {QString::number(number), kode,          pelangganKode,           pelangganNama,        pelangganAlamat,
            golongan,                plainNumber(meterLama), plainNumber(meterBaru), plainNumber(volume),
            plainNumber(rekening),   plainNumber(beban),     plainNumber(sumbangan), plainNumber(total)};
}

// The test is on the rows and not on the sum, so a list whose bills add up to zero still shows a
// figure.
QString MonthBillList::totalText(double sum) const { return rows.isEmpty() ? QString() : groupedTotal(sum); }

void MonthBillList::sum() {
    // Starting from zero makes the call repeatable: monthBills() uses it once after reading, and
    // insert() again whenever adding to the old sums could round differently.
    volume = rekening = beban = sumbangan = nominal = 0;
    for (const MonthBillRow& m : std::as_const(rows)) {
        volume += m.volume;
        rekening += m.rekening;
        beban += m.beban;
        sumbangan += m.sumbangan;
        nominal += m.total;
    }
}

namespace {

// Keys made of these characters sort alike on both engines and here when letter case is ignored:
// printable ASCII apart from "[", "\\", "]", "^", "_" and "`", which lie between the upper- and the
// lower-case letters (SQLite folds to lower case, MariaDB to upper case).
bool hasPlainOrder(const QString& key) {
    // The excluded characters change sides with the folding: "_" comes after "A" but before "a",
    // so "A" sorts before "_" when folded to upper case and after it when folded to lower case. An
    // empty key passes.
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0x7e || (u >= 0x5b && u <= 0x60))
            return false;
    }
    return true;
}

// A whole number that a double holds exactly, and so adds to another such without rounding.
bool isExactWhole(double v) { return std::fabs(v) < 9007199254740992.0 && std::trunc(v) == v; }

}  // namespace

int MonthBillList::insert(const MonthBillRow& row) {
    // Refused before anything is touched, so the caller finds the list and its sums as they were.
    if (!hasPlainOrder(row.kode))
        return -1;
    // The first row whose key sorts after the new one.
    int lo = 0, hi = int(rows.size());
    // Rows before lo sort at or before the new key, rows from hi on sort after it. Inserting
    // 202403B into 202403A, 202403C: mid 1 is greater, so hi becomes 1; mid 0 is smaller, so lo
    // becomes 1, and the row goes to position 1.
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        const QString& key = rows.at(mid).kode;
        // The keys that the search meets are tested as it goes, since a comparison with one of
        // them could send it to the wrong half. The list is still unchanged here.
        if (!hasPlainOrder(key))
            return -1;
        // An equal key counts as smaller, so the new row lands behind rows with the same key.
        if (QString::compare(key, row.kode, Qt::CaseInsensitive) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    // The row has to be in the list before the sums are dealt with, because sum() walks the rows
    // and must meet the new one.
    rows.insert(lo, row);
    // Whole figures add up exactly in any order; others are summed again in the list's order, as a
    // read of the month sums them.
    const double figures[] = {row.volume, row.rekening, row.beban, row.sumbangan, row.total};
    // Pairs with `figures` by index, so both arrays must keep the same order; the row's total
    // belongs to `nominal`.
    double* sums[] = {&volume, &rekening, &beban, &sumbangan, &nominal};
    bool exact = true;
    for (int i = 0; i < 5 && exact; ++i)
        exact = isExactWhole(figures[i]) && isExactWhole(*sums[i]) && isExactWhole(*sums[i] + figures[i]);
    // One figure with a fraction, such as a volume of 12.5, sends all five columns through sum(),
    // which already includes the new row. Adding the figures below as well would count it twice.
    if (!exact) {
        sum();
        return lo;
    }
    for (int i = 0; i < 5; ++i)
        *sums[i] += figures[i];
    return lo;
}

// Rows arrive ordered by key, which the binary search in insert() depends on.
MonthBillList monthBills(Db& db, const QDate& month) {
    MonthBillList list;
    // The rows are made as they are read: the month's read itself is not kept.
    db.forEachRow(QStringLiteral("SELECT \"Kode\", \"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\", "
                                 "\"Golongan\", \"MeterLama\", \"MeterBaru\", \"Volume\", \"Rekening\", "
                                 "\"Beban\", \"Sumbangan\", \"Total\" FROM ") +
                      bills() + QStringLiteral(" WHERE \"TahunBulan\" = ? ORDER BY \"Kode\""),
                  {month.toString(QStringLiteral("yyyyMM"))}, [&list](const Row& r) {
        // The numbers below are positions in the SELECT list above, from 0 for Kode to 11 for
        // Total; a change to one needs the same change to the other.
        MonthBillRow m;
        m.kode = r.text(0).trimmed();
        m.pelangganKode = r.text(1).trimmed();
        m.pelangganNama = r.text(2).trimmed();
        m.pelangganAlamat = r.text(3).trimmed();
        m.golongan = r.text(4).trimmed();
        m.meterLama = r.number(5);
        m.meterBaru = r.number(6);
        m.volume = r.number(7);
        m.rekening = r.number(8);
        m.beban = r.number(9);
        m.sumbangan = r.number(10);
        m.total = r.number(11);
        list.rows.append(std::move(m));
    });
    list.sum();
    return list;
}

// saveReading() fills the key and the figures even when it refuses a reading, so the caller must
// look at its check before adding this row to a list.
MonthBillRow monthBillRow(const MeterReading& reading, const ReadingResult& saved) {
    const BillFigures& f = saved.figures;
    MonthBillRow m;
    m.kode = saved.key.trimmed();
    m.pelangganKode = reading.pelangganKode.trimmed();
    m.pelangganNama = reading.pelangganNama.trimmed();
    m.pelangganAlamat = reading.pelangganAlamat.trimmed();
    m.golongan = reading.golongan.trimmed();
    // The readings come straight from the input and still need storedValue(); the figures below
    // went through it in computeBill(). The texts are trimmed just as monthBills() trims them.
    m.meterLama = storedValue(reading.meterLama);
    m.meterBaru = storedValue(reading.meterBaru);
    m.volume = f.volume;
    m.rekening = f.rekening;
    m.beban = f.beban;
    m.sumbangan = f.sumbangan;
    m.total = f.total;
    return m;
}

// ---------------------------------------------------------------------------------------------

QStringList BillListRow::cells(int number) const {
    return {QString::number(number), kode, bulan, pelanggan, plainNumber(total), status};
}

QVector<BillListRow> billList(Db& db, const BillListFilter& filter) {
    ListQuery q = listQuery(db, QStringLiteral("BulanTagihan"), filter.from, filter.to, filter.pelangganKode, filter.search);
    equalsUnlessAll(q, QStringLiteral("Status"), filter.status);
    QVector<BillListRow> list;
    ColumnPositions at = listedColumns();
    for (const Row& r : select(db, q)) {
        BillListRow b;
        fillListed(b, r, at);
        // This comparison minds letter case, so a status stored in other letters is not marked as
        // unpaid.
        b.unpaid = b.status == BelumLunas;
        list << b;
    }
    return list;
}

QString deletionQuestion(const BillListRow& row) {
    QString text = QStringLiteral("Apakah anda yakin akan menghapus data berikut:") + crlf(2);
    // The row number is the first cell and means nothing in the question, so any number will do
    // for cells() and mid(1) drops it.
    for (const QString& cell : row.cells(0).mid(1))
        text += cell + crlf();
    return text + crlf(2) + QStringLiteral("Jika yakin HAPUS silakan klik YES") + crlf(2);
}

QString deletionConfirmation() { return QStringLiteral("Jika anda betul-betul yakin hapus, silakan klik Yes"); }

QString deletedMessage(const BillListRow& row) {
    const QStringList c = row.cells(0);
    // Cells 1 to 4 are key, month, customer and total; the status is left out.
    return c.mid(1, 4).join(u' ') + crlf(2) + QStringLiteral("Telah berhasil dihapus");
}

QString meterMessage(const BillDeletion& deletion, const BillListRow& row) {
    // Says what deleteBill() did with the meter. Three outcomes quote deletion.meter, the value
    // the customer has after the deletion; without a customer no meter was read, so that text
    // gives no figure.
    QString middle;
    switch (deletion.meterState) {
    case MeterAfterDeletion::Restored:
        middle = QStringLiteral(", kini data meteran pelanggan tersebut telah dikembalikan menjadi: ") + plainNumber(deletion.meter);
        break;
    case MeterAfterDeletion::KeptLaterBill:
        middle = QStringLiteral(", tidak dikembalikan karena pelanggan sudah mempunyai tagihan bulan berikutnya; "
                                "data meteran pelanggan tetap: ") + plainNumber(deletion.meter);
        break;
    case MeterAfterDeletion::KeptMeterChanged:
        middle = QStringLiteral(", tidak dikembalikan karena data meteran pelanggan sudah berubah sejak tagihan ini; "
                                "data meteran pelanggan tetap: ") + plainNumber(deletion.meter);
        break;
    case MeterAfterDeletion::NoCustomer:
        middle = QStringLiteral(", tidak dikembalikan karena pelanggan tersebut tidak ditemukan");
        break;
    }
    return QStringLiteral("PERHATIAN!!!") + crlf(2) + QStringLiteral("Anda telah menghapus data tagihan") + crlf() +
           QStringLiteral("Data meteran pelanggan: ") + row.pelanggan + middle + QString(10, u' ') + crlf(3) +
           QStringLiteral("Harap dicek dan dikoreksi lagi jika terjadi kesalahan!");
}

QString billGoneMessage() { return QStringLiteral("Data tagihan tidak ditemukan, tidak ada data yang dihapus"); }

// ---------------------------------------------------------------------------------------------

QString PaidBillRow::info() const {
    return status + QStringLiteral(": Pembayaran=") + plainNumber(pembayaran) + QStringLiteral(", Kembali=") +
           plainNumber(kembali);
}

QStringList PaidBillRow::cells(int number) const {
    // An invalid payment date formats to an empty text, so its cell stays blank.
    return {QString::number(number), kode, bulan, pelanggan, plainNumber(total),
            tanggalPembayaran.toString(QStringLiteral("dd-MM-yyyy")), info()};
}

QString PaidBillList::totalCaption() const { return QStringLiteral("Total: ") + groupedTotal(total); }

PaidBillList paidBills(Db& db, const PaidListFilter& filter) {
    ListQuery q = listQuery(db, QStringLiteral("TanggalPembayaran"), filter.from, filter.to, filter.pelangganKode, filter.search);
    // The status is fixed here, so unlike the bill list this one takes no status from its filter.
    q.where(QStringLiteral("\"Status\" = ?"), {Lunas});
    PaidBillList list;
    ColumnPositions at = listedColumns();
    // The payment columns need a position table of their own, because `at` covers just the columns
    // both lists share.
    ColumnPositions paid({QStringLiteral("Pembayaran"), QStringLiteral("Kembali"), QStringLiteral("TanggalPembayaran")});
    for (const Row& r : select(db, q)) {
        PaidBillRow p;
        fillListed(p, r, at);
        const QVector<int>& c = paid.of(r);
        p.pembayaran = r.number(c[0]);
        p.kembali = r.number(c[1]);
        p.tanggalPembayaran = r.date(c[2]);
        // Rounding after each bill can differ from rounding the final sum: two bills of 100.5 give
        // 100, then 200.5 and so 200, while their plain sum is 201.
        list.total = roundHalfEven(list.total + p.total);
        list.rows << p;
    }
    return list;
}

}  // namespace tk::billing
