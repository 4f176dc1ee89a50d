#pragma once
// The purchase reports: the supplier invoices of a period, narrowed by cash / credit and by operator
// (the purchase report) or by supplier (the purchases per supplier), with the sum of their grand
// totals; and their printouts on the page frame of the period reports.
#include "db/db.h"
#include "print/columnprinter.h"
#include "reports/periodreport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace tk::reports {

struct PurchaseReportFilter {
    QDate from, to;                      // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");
    QString operatorName = QStringLiteral("SEMUA");  // "SEMUA" (any case, outer blanks ignored): every operator
    // The supplier box (CodeBox: the purchases of the supplier it names; "SEMUA": every supplier; the
    // empty text, outer blanks ignored: the purchases saved without a supplier); none: no supplier condition.
    std::optional<QString> suplierKode;
};

struct PurchaseReport {
    QVector<ReportRow> rows;  // 8 cells each: Faktur, Tanggal, Tunai/Kredit, JatuhTempo, Kode Suplier,
                              // Nama Suplier, GrandTotal as stored, Operator
    double grandTotal = 0;    // the sum of the grand totals' leading numbers
    // The total label's text: the whole sum grouped with ","; empty when no purchase is listed.
    QString totalText() const;
};

// The purchase headers dated in the period that pass the filter, in the database's order. Throws DbError.
PurchaseReport purchaseReport(Db& db, const PurchaseReportFilter& filter);

// "LAPORAN PEMBELIAN", "… TUNAI", "… KREDIT" for the cash / credit box; empty for any other text.
QString purchaseReportTitle(const QString& tunaiKredit);
// "LAPORAN PEMBELIAN PERSUPLIER", "… TUNAI", "… KREDIT"; empty for any other text.
QString supplierPurchaseReportTitle(const QString& tunaiKredit);

// The supplier details panel for the supplier box's text: the supplier that the code look-up finds
// (chosenParty()), each value trimmed; when it finds none, the box's text unchanged and empty texts.
struct SupplierDetails {
    QString kode, nama, alamat, telpon;
};
SupplierDetails supplierDetails(Db& db, const QString& boxText);

// ---------------------------------------------------------------------------------------------
// Printouts

struct PurchaseReportSnapshot : PeriodStamp {
    QString operatorFilter;     // the operator box as shown (the purchase report)
    SupplierDetails supplier;   // the supplier box's text as shown, then the panel (the purchases per supplier)
    QVector<QStringList> rows;  // the list's cells 1 to 8
    QString total;              // the total label's text
};

// The purchase report: 7 points on the printer's own paper, 60 rows a page; every page closes with the
// period, the whole list's total and the operator box. An empty list prints nothing. True when sent.
bool printPurchaseReport(ColumnPrinter& printer, const PurchaseReportSnapshot& snapshot);
// The purchases per supplier: 7 points on A4, 60 rows a page, the period and the supplier above the
// column heads and the whole list's count and total closing every page. True when sent.
bool printSupplierPurchaseReport(ColumnPrinter& printer, const PurchaseReportSnapshot& snapshot);

}  // namespace tk::reports
