#include "trade/documentcancel.h"

#include "db/posting.h"
#include "stock/stockledger.h"

namespace tk {

namespace {
const QString kCancelledNote = QStringLiteral("Transaksi dibatalkan (dihapus)");
}  // namespace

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
            if (!doc.movementWithoutGoods &&
                !db.first(QStringLiteral("SELECT 1 FROM \"MASTERBARANG\" WHERE \"Kode\" = ?"), {l.text(0).trimmed()}))
                continue;  // no stock to take back, so no movement either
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

}  // namespace tk
