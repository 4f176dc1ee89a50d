/*
 * Undoes a posted sale by describing the sales tables and their wording to the shared
 * cancelDocument(), then taking back the customer's reward points inside the same posting. The
 * points step depends on what cancelDocument() reports: the stored number, the customer and how
 * many headers went. What happened is collected in one DocumentCancellation, which cancelSale()
 * returns and pointsBelowZeroMessage() later reads. The remaining functions supply the fixed texts
 * shown around a cancellation.
 */
#include "sales/salecancel.h"

#include "core/days.h"
#include "core/numbers.h"
#include "db/posting.h"
#include "finance/financeledger.h"
#include "stock/points.h"
#include "stock/stockledger.h"

#include <algorithm>

namespace tk::sales {

DocumentCancellation cancelSale(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now) {
    // What sets a sale apart from other documents that cancelDocument() handles. goodsCameIn is
    // false because a sale took goods out, so its cancellation brings them back. The designated
    // initialisers must stay in the order in which CancelledDocument declares its members.
    const CancelledDocument sale{.headerTable = QStringLiteral("PenjualanGlobal"),
                                 .linesTable = QStringLiteral("PenjualanDetail"),
                                 .goodsCameIn = false,
                                 .movementNote = QStringLiteral("Hapus Penjualan (Cancel Transaksi Penjualan)"),
                                 .debt = finance::DebtKind::Receivable,
                                 .movementWithoutGoods = true,
                                 .party = QStringLiteral("Pelanggan"),
                                 .cashColumn = QStringLiteral("Pemasukan"),
                                 .cashCategory = QStringLiteral("Penjualan"),
                                 .returnsTable = QStringLiteral("ReturJualGlobal"),
                                 .returnsLock = QStringLiteral("ReturJual"),
                                 .paymentsTable = QStringLiteral("BayarPiutang"),
                                 .paymentsInvoiceColumn = QStringLiteral("FakturPiutang"),
                                 .paidRefusal = paidSaleRefusal,
                                 .sharedRefusal = {}};
    // Declared outside the callback because the callback can hand back only a posting outcome; the
    // caller reads the details, a refusal included, from here.
    DocumentCancellation result;
    runPosting(db, QStringLiteral("Transaksi gagal dibatalkan"), [&]() -> PostingOutcome {
        // Must come before the points step: the header is deleted by then, so the customer's code
        // and name can be had only from this result.
        result = cancelDocument(db, sale, faktur, operatorName, now);
        if (!result.refusal.isEmpty())
            return Refusal{result.refusal};
        // No header deleted means that the number found no sale, so there are no points to look
        // for either.
        if (result.headersDeleted > 0) {
            // The number as stored, not as typed in `faktur`, so that the points look-up and the
            // new movement carry the same key as the sale.
            const QString number = result.number;
            stock::PointsMovement m;
            m.faktur = number;
            m.tanggal = midnight(now.date());
            m.waktu = now;
            m.pelangganKode = result.partyKode;
            m.pelangganNama = result.partyNama;
            m.keterangan = number + QStringLiteral(" Batal Penjualan");
            m.operatorName = operatorName;
            // Never below 0, so that taking back cannot turn into giving: held points of 12 stay
            // 12, while -3 becomes 0.
            const double held = std::max(stock::documentPoints(db, number).held(), 0.0);
            // The two points figures are filled in only when a movement comes back; otherwise they
            // keep their defaults.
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
    return paidDocumentRefusal(QStringLiteral("piutangnya sudah menerima pembayaran"), QStringLiteral("lakukan retur penjualan"),
                               payments, paid);
}

// Both conditions must hold: 30 points taken back with a balance of -10 gives the message, a
// balance of exactly 0 gives none, and neither does a cancellation that took no points. The
// negated comparisons make a figure that is not a number end in the empty text too.
QString pointsBelowZeroMessage(const DocumentCancellation& c) {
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
    // The empty entry in the list becomes a blank line before "Pengaruh:", and the text ends with
    // a line break of its own.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace tk::sales
