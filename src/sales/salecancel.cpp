#include "sales/salecancel.h"

#include "db/posting.h"
#include "finance/financeledger.h"
#include "stock/stockledger.h"

namespace tk::sales {

namespace {
const QString kCancelledNote = QStringLiteral("Transaksi dibatalkan (dihapus)");
}  // namespace

SaleCancellation cancelSale(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now) {
    SaleCancellation result;
    runPosting(db, QStringLiteral("Transaksi gagal dibatalkan"), [&]() -> PostingOutcome {
        result = {};
        const Rows lines = db.query(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Jumlah\" FROM \"PenjualanDetail\" "
                                                   "WHERE \"Faktur\" = ?") + forUpdate(db),
                                    {faktur});
        for (const Row& l : lines) {
            stock::Movement m;
            m.faktur = faktur.trimmed();
            m.tanggal = QDateTime(now.date(), QTime(0, 0));
            m.waktu = now;
            m.nama = l.text(1).trimmed();
            m.masuk = l.number(2);
            m.keluar = 0;
            m.operatorName = operatorName;
            m.status = QStringLiteral("Masuk");
            m.keterangan = QStringLiteral("Hapus Penjualan (Cancel Transaksi Penjualan)");
            stock::changeStock(db, {l.text(0).trimmed(), stock::StockOperation::Add, l.number(2), true, m});
        }
        result.lines = lines.size();

        finance::CashEntry kas;
        kas.pemasukan = 0;
        kas.pengeluaran = 0;
        kas.keterangan = kCancelledNote;
        result.cashRowFound = finance::changeCashEntry(
            db, faktur, kas, {QStringLiteral("Pemasukan"), QStringLiteral("Pengeluaran"), QStringLiteral("Keterangan")});

        // What the receivable still holds is read first (the row stays locked), so that the customer's
        // balance falls by exactly what the cancellation zeroes.
        const finance::DebtResult before = finance::changeDebt(db, finance::DebtKind::Receivable, faktur, {});
        if (before.rowFound) {
            finance::DebtChange zero;
            zero.setRemaining = 0;
            zero.replaceNote = kCancelledNote;
            zero.balanceChange = -before.sisa;
            finance::changeDebt(db, finance::DebtKind::Receivable, faktur, zero);
            result.receivableFound = true;
            result.receivableZeroed = before.sisa;
        }

        result.headersDeleted = db.exec(QStringLiteral("DELETE FROM \"PenjualanGlobal\" WHERE \"Faktur\" = ?"), {faktur});
        db.exec(QStringLiteral("DELETE FROM \"PenjualanDetail\" WHERE \"Faktur\" = ?"), {faktur});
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
