#include "sales/salecancel.h"

#include "db/posting.h"
#include "finance/financeledger.h"
#include "stock/stockledger.h"

namespace tk::sales {

namespace {
const QString kCancelledNote = QStringLiteral("Transaksi dibatalkan (dihapus)");
}  // namespace

SaleCancellation cancelSale(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now) {
    const CancelledDocument sale{QStringLiteral("PenjualanGlobal"), QStringLiteral("PenjualanDetail"), false,
                                 QStringLiteral("Hapus Penjualan (Cancel Transaksi Penjualan)"), finance::DebtKind::Receivable,
                                 false};
    return cancelDocument(db, sale, faktur, operatorName, now);
}

SaleCancellation cancelDocument(Db& db, const CancelledDocument& doc, const QString& faktur, const QString& operatorName,
                                const QDateTime& now) {
    SaleCancellation result;
    runPosting(db, QStringLiteral("Transaksi gagal dibatalkan"), [&]() -> PostingOutcome {
        result = {};
        const Rows lines = db.query(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Jumlah\" FROM ") + quotedTable(doc.linesTable) +
                                        QStringLiteral(" WHERE \"Faktur\" = ?") + forUpdate(db),
                                    {faktur});
        if (doc.onlyWithDocument && lines.isEmpty() &&
            !db.first(QStringLiteral("SELECT 1 FROM ") + quotedTable(doc.headerTable) + QStringLiteral(" WHERE \"Faktur\" = ?"),
                      {faktur}))
            return std::nullopt;
        for (const Row& l : lines) {
            const double q = l.number(2);
            stock::Movement m;
            m.faktur = faktur.trimmed();
            m.tanggal = QDateTime(now.date(), QTime(0, 0));
            m.waktu = now;
            m.nama = l.text(1).trimmed();
            m.masuk = doc.goodsCameIn ? 0 : q;
            m.keluar = doc.goodsCameIn ? q : 0;
            m.operatorName = operatorName;
            m.status = doc.goodsCameIn ? QStringLiteral("Keluar") : QStringLiteral("Masuk");
            m.keterangan = doc.movementNote;
            stock::changeStock(db, {l.text(0).trimmed(), stock::StockOperation::Add, doc.goodsCameIn ? -q : q, true, m});
        }
        result.lines = lines.size();

        finance::CashEntry kas;
        kas.pemasukan = 0;
        kas.pengeluaran = 0;
        kas.keterangan = kCancelledNote;
        result.cashRowFound = finance::changeCashEntry(
            db, faktur, kas, {QStringLiteral("Pemasukan"), QStringLiteral("Pengeluaran"), QStringLiteral("Keterangan")});

        // What the receivable (payable) still holds is read first (the row stays locked), so that the
        // party's balance falls by exactly what the cancellation zeroes.
        const finance::DebtResult before = finance::changeDebt(db, doc.debt, faktur, {});
        if (before.rowFound) {
            finance::DebtChange zero;
            zero.setRemaining = 0;
            zero.replaceNote = kCancelledNote;
            zero.balanceChange = -before.sisa;
            finance::changeDebt(db, doc.debt, faktur, zero);
            result.receivableFound = true;
            result.receivableZeroed = before.sisa;
        }

        result.headersDeleted =
            db.exec(QStringLiteral("DELETE FROM ") + quotedTable(doc.headerTable) + QStringLiteral(" WHERE \"Faktur\" = ?"), {faktur});
        db.exec(QStringLiteral("DELETE FROM ") + quotedTable(doc.linesTable) + QStringLiteral(" WHERE \"Faktur\" = ?"), {faktur});
        return std::nullopt;
    });
    return result;
}

QString cancelQuestion() { return QStringLiteral("Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?"); }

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
