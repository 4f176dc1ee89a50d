#include "finance/payables.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"

namespace tk::finance {

namespace {

const QString kPayables = QStringLiteral("Hutang");
const QString kPayments = QStringLiteral("BayarHutang");
const QString kSuppliers = QStringLiteral("MASTERSUPLIER");

const QStringList kPayableColumns = {
    QStringLiteral("Faktur"),      QStringLiteral("Tanggal"),     QStringLiteral("Tempo"),
    QStringLiteral("JatuhTempo"),  QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"),
    QStringLiteral("HutangAwal"),  QStringLiteral("HutangDibayar"), QStringLiteral("Hutang"),
    QStringLiteral("Keterangan"),  QStringLiteral("Operator"),    QStringLiteral("Status")};

// Both days at midnight; a day's value stored at midnight lies inside.
void period(ListQuery& q, const QDate& from, const QDate& to) {
    q.where(QStringLiteral("\"Tanggal\" >= ? AND \"Tanggal\" <= ?"),
            {Db::isoText(QDateTime(from, QTime(0, 0))), Db::isoText(QDateTime(to, QTime(0, 0)))});
}

void notSettled(ListQuery& q) { q.where(QStringLiteral("\"Status\" <> ?"), {QStringLiteral("Lunas")}); }

// A stored amount: none when nothing is stored.
std::optional<double> amount(const Row& r, int column) {
    if (r.value(column).isNull() || r.text(column).isEmpty())
        return std::nullopt;
    return r.number(column);
}

std::optional<double> whole(std::optional<double> v) {
    if (v)
        return roundHalfEven(*v);
    return v;
}

QString plainWhole(const std::optional<double>& v) { return v ? plainNumber(*v) : QString(); }

PayableList payablesOf(const Rows& rows) {
    PayableList list;
    list.rows.reserve(rows.size());
    ColumnPositions at(kPayableColumns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        PayableRow p{r.text(c[0]), r.date(c[1]), r.text(c[2]), r.date(c[3]), r.text(c[4]), r.text(c[5]),
                     amount(r, c[6]), amount(r, c[7]), amount(r, c[8]), r.text(c[9]), r.text(c[10]), r.text(c[11])};
        list.totalAwal += p.awal.value_or(0);
        list.totalDibayar += p.dibayar.value_or(0);
        list.totalSisa += p.sisa.value_or(0);
        list.rows.append(std::move(p));
    }
    return list;
}

}  // namespace

bool PayableRow::isDue(const QDate& today) const { return jatuhTempo.isValid() && today.daysTo(jatuhTempo) <= 0; }

QStringList PayableRow::cells(int number) const {
    return {QString::number(number), faktur,       dayText(tanggal),     tempo,           dayText(jatuhTempo),
            suplierKode,             suplierNama,  groupedOrEmpty(awal),    groupedOrEmpty(dibayar), groupedOrEmpty(sisa),
            keterangan,              operatorName, status};
}

QStringList PayableList::totalTexts() const {
    return {groupedTotal(totalAwal), groupedTotal(totalDibayar), groupedTotal(totalSisa)};
}

PayableList openPayables(Db& db, const QDate& from, const QDate& to, const QString& suplierKode) {
    ListQuery q;
    period(q, from, to);
    if (!isAllFilter(suplierKode))
        q.where(QStringLiteral("\"SuplierKode\" = ?"), {suplierKode});
    notSettled(q);
    return payablesOf(db.query(selectColumns(kPayableColumns, kPayables) + q.whereClause() + QStringLiteral(" ORDER BY \"Faktur\""),
                               q.params()));
}

PayableList searchOpenPayables(Db& db, const QDate& from, const QDate& to, const QString& keyword) {
    ListQuery q;
    q.where(searchCondition({QStringLiteral("Faktur"), QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"),
                             QStringLiteral("Keterangan")}),
            {likePattern(keyword)});
    period(q, from, to);
    notSettled(q);
    return payablesOf(db.query(selectColumns(kPayableColumns, kPayables) + q.whereClause(), q.params()));
}

// ---------------------------------------------------------------------------------------------

QStringList supplierCodes(Db& db) {
    QStringList codes;
    for (const Row& r : db.query(selectColumns({QStringLiteral("Kode")}, kSuppliers)))
        codes << r.text(0);
    return codes;
}

std::optional<SupplierLines> supplierLines(Db& db, const QString& kode) {
    const auto r = db.first(selectColumns({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                        QStringLiteral("Telpon")},
                                       kSuppliers) +
                                QStringLiteral(" WHERE \"Kode\" = ?"),
                            {kode.trimmed()});
    if (!r)
        return std::nullopt;
    return SupplierLines{r->text(0), r->text(1), r->text(2), r->text(3)};
}

// ---------------------------------------------------------------------------------------------

QStringList PayableReportRow::cells(int number) const {
    return {QString::number(number), faktur,          dayText(tanggal),  tempo,  dayText(jatuhTempo),
            plainWhole(awal),        plainWhole(dibayar), plainWhole(sisa), status, keterangan};
}

QStringList PayableReport::totalTexts() const {
    if (rows.isEmpty())
        return {QString(), QString(), QString()};
    return {groupedTotal(totalAwal), groupedTotal(totalDibayar), groupedTotal(totalSisa)};
}

PayableReport payableReport(Db& db, const QDate& from, const QDate& to, const QString& status) {
    ListQuery q;
    period(q, from, to);
    const QString word = status.trimmed();
    if (!isAllFilter(word))
        q.where(QStringLiteral("LOWER(\"Status\") = LOWER(?)"), {word});
    PayableReport report;
    const Rows rows = db.query(selectColumns(kPayableColumns, kPayables) + q.whereClause(), q.params());
    ColumnPositions at(kPayableColumns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        PayableReportRow p{r.text(c[0]),          r.date(c[1]),          r.text(c[2]),          r.date(c[3]),
                           whole(amount(r, c[6])), whole(amount(r, c[7])), whole(amount(r, c[8])), r.text(c[11]),
                           r.text(c[9])};
        report.totalAwal += p.awal.value_or(0);
        report.totalDibayar += p.dibayar.value_or(0);
        report.totalSisa += p.sisa.value_or(0);
        report.rows.append(std::move(p));
    }
    return report;
}

QString payableReportTitle(const QString& status) {
    const QString word = status.trimmed().toLower();
    if (word == QLatin1String("semua"))
        return QStringLiteral("LAPORAN HUTANG");
    if (word == QLatin1String("lunas"))
        return QStringLiteral("LAPORAN HUTANG LUNAS");
    if (word == QLatin1String("belum lunas"))
        return QStringLiteral("LAPORAN HUTANG BELUM LUNAS");
    return QString();
}

// ---------------------------------------------------------------------------------------------

QStringList DebtPaymentRow::cells(int number) const {
    return {QString::number(number), faktur, dayText(tanggal), fakturHutang, suplierKode, suplierNama, plainNumber(tunai),
            operatorName};
}

QString DebtPaymentList::totalText() const { return rows.isEmpty() ? QString() : groupedTotal(total); }

DebtPaymentList debtPayments(Db& db, const QDate& from, const QDate& to, const QString& suplierKode) {
    ListQuery q;
    period(q, from, to);
    if (!isAllFilter(suplierKode))
        q.where(QStringLiteral("\"SuplierKode\" = ?"), {suplierKode.trimmed()});
    DebtPaymentList list;
    const Rows rows = db.query(selectColumns({QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("FakturHutang"),
                                           QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("Tunai"),
                                           QStringLiteral("Operator")},
                                          kPayments) +
                                   q.whereClause(),
                               q.params());
    for (const Row& r : rows) {
        DebtPaymentRow p{r.text(0), r.date(1), r.text(2), r.text(3), r.text(4), roundHalfEven(r.number(5)), r.text(6)};
        list.total += p.tunai;
        list.rows.append(std::move(p));
    }
    return list;
}

}  // namespace tk::finance
