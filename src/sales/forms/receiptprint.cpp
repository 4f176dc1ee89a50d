/*
 * Collects a sale's receipt data into a snapshot, prints it on the system printer and tells the
 * operator the outcome.
 */
#include "sales/forms/receiptprint.h"

#include "print/forms/printtarget.h"
#include "ui/printnotice.h"
#include "ui/withdb.h"
#include "users/rights.h"

namespace tk::sales {

bool printSaleReceipt(QWidget* parent, const Sale& sale, const QDateTime& waktu, const QString& jatuhTempo,
                      ReceiptLayout layout) {
    const QDateTime now = QDateTime::currentDateTime();
    ReceiptSnapshot snapshot;
    snapshot.sale = sale;
    snapshot.waktu = waktu;
    snapshot.operatorName = OperatorAktif;
    snapshot.printedAt = now;
    // On a failed read the fields set above stay, so the receipt still prints.
    withDb(parent, [&](Db& db) { snapshot = receiptSnapshot(db, sale, waktu, OperatorAktif, now); });
    // Set last, because a successful read replaces the whole snapshot.
    snapshot.jatuhTempo = jatuhTempo;

    auto printer = PrintTarget::open(PrintTarget::SystemPrinter,
                                     QStringLiteral("Struk %1").arg(sale.header.faktur.trimmed()).trimmed());
    const bool sent = printReceipt(*printer, snapshot, layout);
    tellPrintResult(parent, sent, *printer);
    return sent;
}

}  // namespace tk::sales
