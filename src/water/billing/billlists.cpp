#include "water/billing/billlists.h"

#include "core/numbers.h"
#include "db/listquery.h"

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

void fillListed(ListedBill& b, const Row& r) {
    b.kode = r.text(QStringLiteral("Kode"));
    b.bulan = r.text(QStringLiteral("Bulan")) + u' ' + r.text(QStringLiteral("Tahun"));
    b.pelanggan = r.text(QStringLiteral("PelangganKode")) + QStringLiteral(" - ") + r.text(QStringLiteral("PelangganNama")) +
                  QStringLiteral(" - ") + r.text(QStringLiteral("PelangganAlamat")) + QStringLiteral(" (") +
                  r.text(QStringLiteral("Golongan")) + u')';
    b.total = r.number(QStringLiteral("Total"));
    b.status = r.text(QStringLiteral("Status"));
}

// The conditions that both lists share: a date column in a range of whole days, the customer box
// (compared as typed unless it says "semua"), and the search keyword.
ListQuery listQuery(const QString& dateColumn, const QDate& from, const QDate& to, const QString& pelangganKode,
                    const QString& keyword) {
    ListQuery q;
    q.where(quoteIdentifier(dateColumn) + QStringLiteral(" >= ? AND ") + quoteIdentifier(dateColumn) + QStringLiteral(" < ?"),
            {Db::isoText(from), Db::isoText(to.addDays(1))});
    equalsUnlessAll(q, QStringLiteral("PelangganKode"), pelangganKode);
    if (keyword != QStringLiteral("Cari..."))
        q.search({"Kode", "PelangganKode", "PelangganNama", "PelangganAlamat", "Golongan", "GolonganNama", "Bulan", "Tahun",
                  "Status"},
                 keyword.trimmed());
    return q;
}

Rows select(Db& db, const ListQuery& q) {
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

QString MonthBillList::totalText(double sum) const { return rows.isEmpty() ? QString() : groupDigits(sum, u','); }

MonthBillList monthBills(Db& db, const QDate& month) {
    MonthBillList list;
    const Rows found = db.query(QStringLiteral("SELECT * FROM ") + bills() +
                                    QStringLiteral(" WHERE \"TahunBulan\" = ? ORDER BY \"Kode\""),
                                {month.toString(QStringLiteral("yyyyMM"))});
    list.rows.reserve(found.size());
    for (const Row& r : found) {
        MonthBillRow m;
        m.kode = r.text(QStringLiteral("Kode")).trimmed();
        m.pelangganKode = r.text(QStringLiteral("PelangganKode")).trimmed();
        m.pelangganNama = r.text(QStringLiteral("PelangganNama")).trimmed();
        m.pelangganAlamat = r.text(QStringLiteral("PelangganAlamat")).trimmed();
        m.golongan = r.text(QStringLiteral("Golongan")).trimmed();
        m.meterLama = r.number(QStringLiteral("MeterLama"));
        m.meterBaru = r.number(QStringLiteral("MeterBaru"));
        m.volume = r.number(QStringLiteral("Volume"));
        m.rekening = r.number(QStringLiteral("Rekening"));
        m.beban = r.number(QStringLiteral("Beban"));
        m.sumbangan = r.number(QStringLiteral("Sumbangan"));
        m.total = r.number(QStringLiteral("Total"));
        list.volume += m.volume;
        list.rekening += m.rekening;
        list.beban += m.beban;
        list.sumbangan += m.sumbangan;
        list.nominal += m.total;
        list.rows << m;
    }
    return list;
}

// ---------------------------------------------------------------------------------------------

QStringList BillListRow::cells(int number) const {
    return {QString::number(number), kode, bulan, pelanggan, plainNumber(total), status};
}

QVector<BillListRow> billList(Db& db, const BillListFilter& filter) {
    ListQuery q = listQuery(QStringLiteral("BulanTagihan"), filter.from, filter.to, filter.pelangganKode, filter.search);
    equalsUnlessAll(q, QStringLiteral("Status"), filter.status);
    QVector<BillListRow> list;
    for (const Row& r : select(db, q)) {
        BillListRow b;
        fillListed(b, r);
        b.unpaid = b.status == BelumLunas;
        list << b;
    }
    return list;
}

QString deletionQuestion(const BillListRow& row) {
    QString text = QStringLiteral("Apakah anda yakin akan menghapus data berikut:") + crlf(2);
    for (const QString& cell : row.cells(0).mid(1))
        text += cell + crlf();
    return text + crlf(2) + QStringLiteral("Jika yakin HAPUS silakan klik YES") + crlf(2);
}

QString deletionConfirmation() { return QStringLiteral("Jika anda betul-betul yakin hapus, silakan klik Yes"); }

QString deletedMessage(const BillListRow& row) {
    const QStringList c = row.cells(0);
    return c.mid(1, 4).join(u' ') + crlf(2) + QStringLiteral("Telah berhasil dihapus");
}

QString meterMessage(const BillDeletion& deletion, const BillListRow& row) {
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
    return {QString::number(number), kode, bulan, pelanggan, plainNumber(total),
            tanggalPembayaran.toString(QStringLiteral("dd-MM-yyyy")), info()};
}

QString PaidBillList::totalCaption() const { return QStringLiteral("Total: ") + groupDigits(total, u','); }

PaidBillList paidBills(Db& db, const PaidListFilter& filter) {
    ListQuery q = listQuery(QStringLiteral("TanggalPembayaran"), filter.from, filter.to, filter.pelangganKode, filter.search);
    q.where(QStringLiteral("\"Status\" = ?"), {Lunas});
    PaidBillList list;
    for (const Row& r : select(db, q)) {
        PaidBillRow p;
        fillListed(p, r);
        p.pembayaran = r.number(QStringLiteral("Pembayaran"));
        p.kembali = r.number(QStringLiteral("Kembali"));
        p.tanggalPembayaran = r.date(QStringLiteral("TanggalPembayaran"));
        list.total = roundHalfEven(list.total + p.total);
        list.rows << p;
    }
    return list;
}

}  // namespace tk::billing
