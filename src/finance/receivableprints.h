#pragma once
// The printouts of the receivables: the payment note "NOTA BAYAR PIUTANG", the open receivables list
// "PIUTANG PELANGGAN YANG BELUM LUNAS", the receivables report and the payments history. Each is a
// pure function of a snapshot of what its window shows, on the column printer.
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk::finance {

// The payment form's boxes after the save.
struct ReceivablePaymentNote {
    HeaderLines header;
    QString fontSize = QStringLiteral("7");  // the size box; no positive number: 7
    QString nomor;
    QDate tanggal;
    QString faktur, pelangganKode, pelangganNama;
    QString piutangAwal, piutangDibayar, tunai, piutangBaru;  // the boxes' texts
    QString operatorName;
};
bool printReceivablePaymentNote(ColumnPrinter& printer, const ReceivablePaymentNote& note);

// The open receivables list as its window shows it.
struct OpenReceivablesSnapshot {
    HeaderLines header;
    QString tgl1, tgl2;  // "dd MMMM yyyy"
    QString pelangganKode, pelangganNama, pelangganAlamat, pelangganTelpon;
    QVector<QStringList> rows;  // the list's cells from column 1 (Faktur … Status)
    QString totalAwal, totalDibayar, totalSisa;
    QString operatorName;
    QDateTime printedAt;
};
bool printOpenReceivables(ColumnPrinter& printer, const OpenReceivablesSnapshot& snapshot);

// The receivables report as its window shows it.
struct ReceivableReportSnapshot {
    HeaderLines header;
    QString title, tgl1, tgl2;
    QVector<QStringList> rows;  // the list's cells from column 1 (Faktur … Keterangan)
    QString totalAwal, totalDibayar, totalSisa;
    QString operatorName;
    QDateTime printedAt;
};
bool printReceivableReport(ColumnPrinter& printer, const ReceivableReportSnapshot& snapshot);

// The payments history as its window shows it.
struct PaymentHistorySnapshot {
    HeaderLines header;
    QString title = QStringLiteral("HISTORY ANGSURAN PIUTANG");
    QString tgl1, tgl2;
    QString pelangganKode;  // the customer box's text
    QString pelangganNama, pelangganAlamat, pelangganTelpon;
    QVector<QStringList> rows;  // the list's cells from column 1 (Faktur … Operator)
};
bool printPaymentHistory(ColumnPrinter& printer, const PaymentHistorySnapshot& snapshot);

// "dd MMMM yyyy" with English month names: the period texts the printouts read.
QString periodText(const QDate& date);

// Shared by the list printouts: text at a column as the old printer's tab did it (an empty text still
// moves to its column).
void tabPrint(ColumnPrinter& printer, int column, const QString& text);

}  // namespace tk::finance
