/*
 * Binds the shared reader, printer and sheet builder for detail lines to the purchase table, with
 * HargaBeli as its price column.
 */
#include "purchasing/purchasedetail.h"

#include "trade/detaillines.h"

namespace tk::purchasing {

namespace {
const QString kLines = QStringLiteral("PembelianDetail");
}  // namespace

QVector<PurchaseDetailLine> purchaseDetailLines(Db& db, const QString& faktur) {
    return detailLines(db, kLines, QStringLiteral("HargaBeli"), faktur);
}

bool printPurchaseDetail(ColumnPrinter& printer, const PurchaseDetailSnapshot& snapshot) {
    return printDetailLines(printer, snapshot, QStringLiteral("DETAIL Pembelian"), QStringLiteral("HargaBeli"), QString());
}

Sheet purchaseDetailSheet(Db& db, const QString& faktur) {
    // The posting stores Jumlah and Total as texts, so they have to be named here to reach the
    // sheet as numbers.
    static const QStringList figures = {QStringLiteral("Jumlah"),      QStringLiteral("JumlahRetur"), QStringLiteral("HargaBeli"),
                                        QStringLiteral("HargaJual"),   QStringLiteral("Diskon"),      QStringLiteral("HargaBersih"),
                                        QStringLiteral("Total"),       QStringLiteral("Laba")};
    return detailSheet(db, kLines, faktur, figures);
}

QString exportPurchaseDetail(Db& db, const QString& faktur, const QDateTime& moment) {
    // The sheet is built as an argument, before saveSpreadsheet() starts, so a DbError in the
    // reading comes before there is a file.
    return saveSpreadsheet(QStringLiteral("Pembelian"), purchaseDetailSheet(db, faktur), moment);
}

QString purchaseDetailExportMessage(const QString& path) { return QStringLiteral("Detail pembelian telah diekspor ke ") + path; }

}  // namespace tk::purchasing
