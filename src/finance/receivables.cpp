#include "finance/receivables.h"

#include "core/numbers.h"
#include "db/listquery.h"
#include "db/records.h"
#include "finance/financeledger.h"

namespace tk::finance {

namespace {

const QString kPiutang = QStringLiteral("Piutang");
const QString kBayar = QStringLiteral("BayarPiutang");

const QStringList kReceivableColumns = {
    QStringLiteral("Faktur"),        QStringLiteral("Tanggal"),     QStringLiteral("Tempo"),
    QStringLiteral("JatuhTempo"),    QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama"),
    QStringLiteral("PiutangAwal"),   QStringLiteral("PiutangDibayar"), QStringLiteral("Piutang"),
    QStringLiteral("Keterangan"),    QStringLiteral("Operator"),    QStringLiteral("Status")};

const QStringList kPaymentColumns = {QStringLiteral("Faktur"),        QStringLiteral("Tanggal"),
                                     QStringLiteral("FakturPiutang"), QStringLiteral("PelangganKode"),
                                     QStringLiteral("PelangganNama"), QStringLiteral("Tunai"),
                                     QStringLiteral("Operator")};

std::optional<double> optionalNumber(const Row& r, int column) {
    if (r.value(column).isNull())
        return std::nullopt;
    return r.number(column);
}

double orZero(const std::optional<double>& v) { return v.value_or(0); }
double wholeOf(const std::optional<double>& v) { return roundHalfEven(v.value_or(0)); }

QVector<ReceivableRow> receivablesOf(const Rows& rows) {
    QVector<ReceivableRow> out;
    out.reserve(rows.size());
    ColumnPositions at(kReceivableColumns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        ReceivableRow x;
        x.faktur = r.text(c[0]);
        x.tanggal = r.dateTime(c[1]);
        x.tempo = r.text(c[2]);
        x.jatuhTempo = r.dateTime(c[3]);
        x.pelangganKode = r.text(c[4]);
        x.pelangganNama = r.text(c[5]);
        x.awal = optionalNumber(r, c[6]);
        x.dibayar = optionalNumber(r, c[7]);
        x.sisa = optionalNumber(r, c[8]);
        x.keterangan = r.text(c[9]);
        x.operatorName = r.text(c[10]);
        x.status = r.text(c[11]);
        out.append(std::move(x));
    }
    return out;
}

ReceivableList listOf(const Rows& rows) {
    ReceivableList list;
    list.rows = receivablesOf(rows);
    for (const ReceivableRow& r : list.rows) {
        list.totalAwal += orZero(r.awal);
        list.totalDibayar += orZero(r.dibayar);
        list.totalSisa += orZero(r.sisa);
    }
    return list;
}

QVariantList period(const QDate& from, const QDate& to) {
    return {Db::isoText(QDateTime(from, QTime(0, 0))), Db::isoText(QDateTime(to, QTime(0, 0)))};
}

const QString kPeriod = QStringLiteral("\"Tanggal\" >= ? AND \"Tanggal\" <= ?");

}  // namespace

QString wholeOrEmpty(const std::optional<double>& value) {
    return value ? plainNumber(roundHalfEven(*value)) : QString();
}

bool ReceivableRow::overdue(const QDate& today) const {
    return jatuhTempo.isValid() && jatuhTempo <= QDateTime(today, QTime(0, 0));
}

QStringList ReceivableRow::cells(int number) const {
    return {QString::number(number), faktur,        dayText(tanggal),        tempo,
            dayText(jatuhTempo),     pelangganKode, pelangganNama,           groupedOrEmpty(awal),
            groupedOrEmpty(dibayar), groupedOrEmpty(sisa), keterangan,        operatorName,
            status};
}

QStringList ReceivableRow::reportCells(int number) const {
    return {QString::number(number), faktur,          dayText(tanggal),      tempo,  dayText(jatuhTempo),
            wholeOrEmpty(awal),      wholeOrEmpty(dibayar), wholeOrEmpty(sisa), status, keterangan};
}

QStringList ReceivableList::totalTexts() const {
    return {groupedTotal(totalAwal), groupedTotal(totalDibayar), groupedTotal(totalSisa)};
}

ReceivableList openReceivables(Db& db, const ReceivableFilter& f) {
    ListQuery q;
    q.where(kPeriod, period(f.from, f.to));
    if (!isAllFilter(f.pelangganKode))
        q.where(QStringLiteral("\"PelangganKode\" = ?"), {f.pelangganKode});
    q.where(QStringLiteral("\"Status\" <> ?"), {QStringLiteral("Lunas")});
    return listOf(db.query(selectColumns(kReceivableColumns, kPiutang) + q.whereClause() + QStringLiteral(" ORDER BY \"Faktur\""),
                           q.params()));
}

ReceivableList searchOpenReceivables(Db& db, const QDate& from, const QDate& to, const QString& keyword) {
    QVariantList params = {likePattern(keyword)};
    params << period(from, to) << QStringLiteral("Lunas");
    const QString sql = selectColumns(kReceivableColumns, kPiutang) + QStringLiteral(" WHERE ") +
                        searchCondition({QStringLiteral("Faktur"), QStringLiteral("PelangganKode"),
                                         QStringLiteral("PelangganNama"), QStringLiteral("Keterangan")}) +
                        QStringLiteral(" AND ") + kPeriod + QStringLiteral(" AND \"Status\" <> ?");
    return listOf(db.query(sql, params));
}

std::optional<ReceivableRow> findReceivable(Db& db, const QString& faktur) {
    const Rows rows = db.query(selectColumns(kReceivableColumns, kPiutang) + QStringLiteral(" WHERE \"Faktur\" = ? AND ") +
                                   quoteIdentifier(kCancelledColumn) + QStringLiteral(" IS NULL"),
                               {faktur});
    if (rows.isEmpty())
        return std::nullopt;
    return receivablesOf({rows.first()}).first();
}

std::optional<CustomerLines> customerLines(Db& db, const QString& kode) {
    const auto r = db.first(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Alamat\", \"Telpon\" FROM ") +
                                quotedTable(QStringLiteral("MASTERPELANGGAN")) + QStringLiteral(" WHERE \"Kode\" = ?"),
                            {kode.trimmed()});
    if (!r)
        return std::nullopt;
    return CustomerLines{r->text(0), r->text(1), r->text(2), r->text(3)};
}

QStringList customerCodes(Db& db) {
    QStringList out;
    for (const Row& r : db.query(QStringLiteral("SELECT \"Kode\" FROM ") + quotedTable(QStringLiteral("MASTERPELANGGAN"))))
        out << r.text(0);
    return out;
}

// ---------------------------------------------------------------------------------------------

QString paymentSuffix(const QDateTime& moment) {
    const qint64 month = moment.date().month();
    const qint64 a = month * 100 + moment.date().year() % 100;
    const qint64 b = month * 100 + moment.time().second();
    return QString::number((a * b) % 15848).left(4);
}

QString paymentNumber(const QString& faktur, const QDateTime& moment) {
    return QStringLiteral("BP-") + faktur + u'-' + paymentSuffix(moment);
}

// ---------------------------------------------------------------------------------------------

QString receivableReportTitle(const QString& status) {
    const QString s = status.trimmed().toLower();
    if (s == QLatin1String("semua"))
        return QStringLiteral("LAPORAN PIUTANG");
    if (s == QLatin1String("lunas"))
        return QStringLiteral("LAPORAN PIUTANG LUNAS");
    if (s == QLatin1String("belum lunas"))
        return QStringLiteral("LAPORAN PIUTANG BELUM LUNAS");
    return QString();
}

ReceivableReport receivableReport(Db& db, const QDate& from, const QDate& to, const QString& status) {
    ListQuery q;
    q.where(kPeriod, period(from, to));
    if (!isAllFilter(status))
        q.where(QStringLiteral("\"Status\" = ?"), {status.trimmed()});
    ReceivableReport report;
    report.rows = receivablesOf(db.query(selectColumns(kReceivableColumns, kPiutang) + q.whereClause(), q.params()));
    report.title = receivableReportTitle(status);
    if (!report.rows.isEmpty()) {
        double awal = 0, dibayar = 0, sisa = 0;
        for (const ReceivableRow& r : report.rows) {
            awal += wholeOf(r.awal);
            dibayar += wholeOf(r.dibayar);
            sisa += wholeOf(r.sisa);
        }
        report.totalAwal = groupedTotal(awal);
        report.totalDibayar = groupedTotal(dibayar);
        report.totalSisa = groupedTotal(sisa);
    }
    return report;
}

// ---------------------------------------------------------------------------------------------

QStringList PaymentRow::cells(int number) const {
    return {QString::number(number), faktur,        dayText(tanggal), fakturPiutang,
            pelangganKode,           pelangganNama, wholeOrEmpty(tunai), operatorName};
}

PaymentHistory paymentHistory(Db& db, const QDate& from, const QDate& to, const QString& pelangganKode) {
    PaymentHistory h;
    if (const auto c = customerLines(db, pelangganKode))
        h.customer = {c->kode.trimmed(), c->nama.trimmed(), c->alamat.trimmed(), c->telpon.trimmed()};
    else
        h.customer = {pelangganKode, QString(), QString(), QString()};

    ListQuery q;
    q.where(kPeriod, period(from, to));
    if (!isAllFilter(pelangganKode))
        q.where(QStringLiteral("\"PelangganKode\" = ?"), {pelangganKode.trimmed()});
    ColumnPositions at(kPaymentColumns);
    double total = 0;
    for (const Row& r : db.query(selectColumns(kPaymentColumns, kBayar) + q.whereClause(), q.params())) {
        const QVector<int>& c = at.of(r);
        PaymentRow p{r.text(c[0]), r.dateTime(c[1]), r.text(c[2]), r.text(c[3]), r.text(c[4]),
                     optionalNumber(r, c[5]), r.text(c[6])};
        total += wholeOf(p.tunai);
        h.rows.append(std::move(p));
    }
    if (!h.rows.isEmpty())
        h.total = groupedTotal(total);
    return h;
}

}  // namespace tk::finance
