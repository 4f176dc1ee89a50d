/*
 * Describes a purchase to the shared document cancellation and hands its outcome back in the
 * purchase's own terms; the database work is done by cancelDocument(). The description names the
 * tables, the cash-book column and category and the debt side, and carries two callbacks that word
 * the refusals for a payable already paid and for a number shared by several purchases. The texts
 * for the window are fixed and need no database.
 */
#include "purchasing/purchasecancel.h"

#include "purchasing/purchaseposting.h"

namespace tk::purchasing {

PurchaseCancellation cancelPurchase(Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now) {
    // C++ wants designated initialisers in the order in which CancelledDocument declares its
    // fields, so a field added here has to take its declared place.
    const CancelledDocument purchase{
        .headerTable = QStringLiteral("PembelianGlobal"),
        .linesTable = QStringLiteral("PembelianDetail"),
        .goodsCameIn = true,
        .movementNote = QStringLiteral("Hapus Pembelian (Cancel Transaksi Pembelian)"),
        .debt = finance::DebtKind::Payable,
        .movementWithoutGoods = false,
        .party = QStringLiteral("Suplier"),
        .cashColumn = QStringLiteral("Pengeluaran"),
        .cashCategory = QStringLiteral("Pembelian"),
        .returnsTable = QStringLiteral("ReturBeliGlobal"),
        .returnsLock = QStringLiteral("ReturBeli"),
        .paymentsTable = QStringLiteral("BayarHutang"),
        .paymentsInvoiceColumn = QStringLiteral("FakturHutang"),
        .paidRefusal = paidPurchaseRefusal,
        .sharedRefusal = [](const QString& number, const Rows& headers) {
            // The last argument ends the sentence that sharedNumberText() builds: "... sehingga
            // transaksi ini tidak dapat dibatalkan".
            return sharedNumberText(number, headers, QStringLiteral("tidak dapat dibatalkan"));
        }};
    const DocumentCancellation c = cancelDocument(db, purchase, faktur, operatorName, now);
    // The values fill PurchaseCancellation by position: debtFound becomes payableFound, debtZeroed
    // becomes payableZeroed and incomeKept becomes expenseKept. The two found flags are both bool,
    // so swapping them would still compile.
    return {c.lines, c.cashRowFound, c.debtFound, c.debtZeroed, c.headersDeleted, c.refusal, c.incomeKept};
}

QString paidPurchaseRefusal(const Rows& payments, double paid) {
    return paidDocumentRefusal(QStringLiteral("hutangnya sudah dibayar"), QStringLiteral("lakukan retur pembelian"), payments,
                               paid);
}

QStringList purchaseCancelMessages() {
    return {QStringLiteral("Kas dengan nomor faktur yang dipilih berhasil dihapus "),
            QStringLiteral("Hutang dengan nomor faktur yang dipilih berhasil dihapus  "),
            QStringLiteral("PembelianGlobal dengan nomor faktur yang dipilih berhasil dihapus  "),
            QStringLiteral("PembelianDetail dengan nomor faktur yang dipilih berhasil dihapus  ")};
}

QString purchaseCancelExplanation() {
    const QStringList lines = {
        QStringLiteral("Anda akan menghapus data Pembelian dari nomor faktur yang anda pilih."),
        QStringLiteral("Hal ini sama dengan melakukan pembatalan (cancel) transaksi."),
        QStringLiteral("Klik tombol hapus untuk menghapusnya."),
        QString(),
        QStringLiteral("Pengaruh:"),
        QStringLiteral("1. Jumlah stok barang akan berkurang sebanyak jumlah tiap baris, dengan catatan keluar masuk "
                       "barang sebagai penyeimbang."),
        QStringLiteral("2. Data kas yang sesuai dengan faktur yang dihapus tetap ada, dengan nilai 0 (atau sebesar uang yang "
                       "diterima kembali dari retur pembelian) dan catatan pembatalan."),
        QStringLiteral("3. Data hutang yang sesuai dengan faktur yang dihapus tetap ada, dengan sisa hutang 0 dan catatan "
                       "pembatalan; saldo hutang suplier berkurang sebesar sisa hutang itu."),
        QStringLiteral("4. Hapus data Pembelian Global yang susuai dengan faktur yang dihapus."),
        QStringLiteral("5. Hapus data Pembelian Detail yang susuai dengan faktur yang dihapus."),
        QStringLiteral("6. Tidak menghapus data keluar masuk barang yang sesuai dengan faktur yang dihapus, namun akan "),
        QStringLiteral("mengimbangkan keluar masuk barang."),
        QStringLiteral("7. HPP tidak berubah (silakan diedit manual di jendela master barang)")};
    // join() puts a break between the lines but none after the last, so the closing one is added
    // by hand.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace tk::purchasing
