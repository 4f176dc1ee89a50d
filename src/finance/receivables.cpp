/*
 * Reads customers from the customer table, builds payment numbers and puts together the payment
 * history of one customer. The history joins two separate reads, the customer's texts and the
 * payments that debtPayments() finds. The payment number comes from the invoice number and a
 * moment alone, without the database.
 */
#include "finance/receivables.h"

#include "db/keyedrecords.h"
#include "finance/financeledger.h"

namespace tk::finance {

// The columns are taken by position, so the SELECT, the text() indexes and the field order of
// CustomerLines must change together.
std::optional<CustomerLines> customerLines(Db& db, const QString& kode) {
    const auto r = findByCode(db, QStringLiteral("SELECT \"Kode\", \"Nama\", \"Alamat\", \"Telpon\" FROM ") +
                                quotedTable(QStringLiteral("MASTERPELANGGAN")) + QStringLiteral(" WHERE \"Kode\" = ?"),
                            kode);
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

QString receivablePaymentSuffix(const QDateTime& moment) {
    // March 2024 at second 45 gives 324 × 345 = 111780, remainder 844, so "844", without padding.
    // December 2024 at second 0 gives 1224 × 1200 = 1468800, remainder 10784, cut to "1078".
    const qint64 month = moment.date().month();
    const qint64 a = month * 100 + moment.date().year() % 100;
    const qint64 b = month * 100 + moment.time().second();
    return QString::number((a * b) % 15848).left(4);
}

QString receivablePaymentNumber(const QString& faktur, const QDateTime& moment) {
    return QStringLiteral("BP-") + faktur + u'-' + receivablePaymentSuffix(moment);
}

// ---------------------------------------------------------------------------------------------

ReceivablePaymentHistory receivablePaymentHistory(Db& db, const QDate& from, const QDate& to, const QString& pelangganKode) {
    ReceivablePaymentHistory h;
    if (const auto c = customerLines(db, pelangganKode))
        h.customer = {c->kode.trimmed(), c->nama.trimmed(), c->alamat.trimmed(), c->telpon.trimmed()};
    else
        h.customer = {pelangganKode, QString(), QString(), QString()};
    // The payments are looked up with the code as passed in, also when the customer was found and
    // its trimmed code is shown.
    h.payments = debtPayments(db, DebtKind::Receivable, from, to, pelangganKode);
    return h;
}

}  // namespace tk::finance
