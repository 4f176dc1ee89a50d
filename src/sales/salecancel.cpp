#include "sales/salecancel.h"

#include "core/numbers.h"
#include "db/posting.h"
#include "finance/financeledger.h"
#include "stock/points.h"
#include "stock/stockledger.h"

#include <algorithm>

namespace tk::sales {

namespace {
QString firstSaleRow(const Db& db, const QString& table) {
    return firstRowOf(db, table, QStringLiteral("\"Faktur\" = ?"));
}
}  // namespace

SaleCancellation cancelSale(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now) {
    const CancelledDocument sale{QStringLiteral("PenjualanGlobal"), QStringLiteral("PenjualanDetail"), false,
                                 QStringLiteral("Hapus Penjualan (Cancel Transaksi Penjualan)"), finance::DebtKind::Receivable,
                                 false};
    SaleCancellation result;
    runPosting(db, QStringLiteral("Transaksi gagal dibatalkan"), [&]() -> PostingOutcome {
        result = {};
        const QString number = faktur.trimmed();
        // The sale's returns go one at a time with its cancellation, so that the points and the cash
        // each takes are read after the other's.
        db.lockForTransaction(QStringLiteral("ReturJual ") + number.left(40));
        // A receivable that has received payments stays: those payments are in the cash book.
        const auto debt = db.first(QStringLiteral("SELECT \"PiutangDibayar\" FROM \"Piutang\"") +
                                       firstSaleRow(db, QStringLiteral("Piutang")) + forUpdate(db),
                                   {faktur});
        const Rows payments = db.query(QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"Tunai\" FROM \"BayarPiutang\" "
                                                      "WHERE TRIM(\"FakturPiutang\") = ? ORDER BY \"Tanggal\""),
                                       {number});
        const double paid = debt ? debt->number(0) : 0;
        if (paid > 0 || !payments.isEmpty()) {
            result.refusal = paidSaleRefusal(payments, paid);
            return Refusal{result.refusal};
        }

        const auto header = db.first(QStringLiteral("SELECT \"PelangganKode\", \"PelangganNama\" FROM \"PenjualanGlobal\"") +
                                         firstSaleRow(db, QStringLiteral("PenjualanGlobal")) + forUpdate(db),
                                     {faktur});
        // The cash the sale's returns paid out stays in the book; the sale's row keeps it as income.
        const auto kas = db.first(QStringLiteral("SELECT \"Pemasukan\" FROM \"Kas\"") + firstSaleRow(db, QStringLiteral("Kas")) +
                                      forUpdate(db),
                                  {faktur});
        double paidOut = 0;
        if (kas)
            for (const Row& r :
                 db.query(QStringLiteral("SELECT \"TotalDibayar\" FROM \"ReturJualGlobal\" WHERE TRIM(\"Faktur\") = ?"), {number}))
                paidOut += r.number(0);

        result = cancelDocument(db, sale, faktur, operatorName, now);

        result.incomeKept = kas ? std::clamp(paidOut, 0.0, std::max(kas->number(0), 0.0)) : 0;
        if (result.incomeKept > 0) {
            finance::CashEntry kept;
            kept.pemasukan = result.incomeKept;
            finance::changeCashEntry(db, faktur, kept, {QStringLiteral("Pemasukan")});
        }

        if (header) {
            stock::PointsMovement m;
            m.faktur = number;
            m.tanggal = QDateTime(now.date(), QTime(0, 0));
            m.waktu = now;
            m.pelangganKode = header->text(0);
            m.pelangganNama = header->text(1);
            m.keterangan = number + QStringLiteral(" Batal Penjualan");
            m.operatorName = operatorName;
            const double held = std::max(stock::documentPoints(db, number).held(), 0.0);
            if (const auto taken = stock::takeBackPoints(db, held, m)) {
                result.pointsTakenBack = held;
                result.pointsBalance = taken->after;
            }
        }
        return std::nullopt;
    });
    return result;
}

QString paidSaleRefusal(const Rows& payments, double paid) {
    QStringList named;
    double sum = 0;
    for (const Row& p : payments) {
        named << p.text(0).trimmed() + QStringLiteral(" tanggal ") + p.date(1).toString(QStringLiteral("dd-MM-yyyy")) +
                     QStringLiteral(" sebesar ") + plainNumber(p.number(2));
        sum += p.number(2);
    }
    QString text = QStringLiteral("Transaksi tidak dapat dibatalkan, karena piutangnya sudah menerima pembayaran");
    if (!named.isEmpty())
        text += QStringLiteral(": ") + named.join(QStringLiteral(", "));
    text += QStringLiteral(" (total dibayar ") + plainNumber(paid > 0 ? paid : sum) +
            QStringLiteral(").\r\nUntuk barang yang dikembalikan, lakukan retur penjualan.   ");
    return text;
}

QString pointsBelowZeroMessage(const SaleCancellation& c) {
    if (!(c.pointsTakenBack > 0) || !(c.pointsBalance < 0))
        return QString();
    return QStringLiteral("Poin dari transaksi ini (") + plainNumber(c.pointsTakenBack) +
           QStringLiteral(" poin) sudah ditukar. Saldo poin pelanggan sekarang ") + plainNumber(c.pointsBalance) +
           QStringLiteral(" poin (di bawah 0).   ");
}

QStringList cancelMessages() {
    return {QStringLiteral("Kas dengan nomor faktur yang dipilih berhasil dihapus "),
            QStringLiteral("Piutang dengan nomor faktur yang dipilih berhasil dihapus  "),
            QStringLiteral("PenjualanGlobal dengan nomor faktur yang dipilih berhasil dihapus  "),
            QStringLiteral("PenjualanDetail dengan nomor faktur yang dipilih berhasil dihapus  ")};
}

QString cancelExplanation() {
    const QStringList lines = {
        QStringLiteral("Anda akan menghapus data penjualan dari nomor faktur yang anda pilih."),
        QStringLiteral("Hal ini sama dengan melakukan pembatalan (cancel) transaksi."),
        QStringLiteral("Klik tombol hapus untuk menghapusnya."),
        QString(),
        QStringLiteral("Pengaruh:"),
        QStringLiteral("1. Jumlah stok barang akan bertambah."),
        QStringLiteral("2. Hapus data kas yang sesuai dengan faktur yang dihapus."),
        QStringLiteral("3. Hapus data piutang yang susuai dengan faktur yang dihapus."),
        QStringLiteral("4. Hapus data Penjualan Global yang susuai dengan faktur yang dihapus."),
        QStringLiteral("5. Hapus data Penjualan Detail yang susuai dengan faktur yang dihapus."),
        QStringLiteral("6. Tidak menghapus data keluar masuk barang yang sesuai dengan faktur yang dihapus, namun akan "
                       "mengimbangkan keluar masuk barang.")};
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace tk::sales
