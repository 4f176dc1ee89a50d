#pragma once
// The payables printouts, each a pure function of what its window shows: the payable payment note, the
// open payables list, the payables report and the payable payments report.
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk::finance {

// ---------------------------------------------------------------------------------------------
// The payable payment note

struct PayablePaymentNote {
    HeaderLines header;        // the 'Header' settings row; none: no header lines
    QString number;            // the payment number
    QDate tanggal;             // the payment date
    QString fakturHutang, suplierKode, suplierNama;
    double awal = 0, dibayarBefore = 0, tunai = 0, sisa = 0;
    QString fontSize;          // the size box's text; a size that cannot be used leaves 7
    QString operatorName;
};

// Arial in the chosen size: the header lines (1 to 3 bold, 4 and 5 when not blank), "NOTA BAYAR
// HUTANG" between rules, the payment, the cash with its words, what remains, the operator and the
// thank-you line. Ends the document; gives what endDoc() gives.
bool printPayablePaymentNote(ColumnPrinter& printer, const PayablePaymentNote& note);

// ---------------------------------------------------------------------------------------------
// The open payables list

struct PayablesListSnapshot {
    HeaderLines header;
    QString tgl1, tgl2;  // the period as the window writes it
    QString suplierKode, suplierNama, suplierAlamat, suplierTelpon;
    // Per listed row, as the list shows them: Faktur, Tanggal, JatuhTempo, Kode Suplier, Nama
    // Suplier, Hutang Awal, Telah Dibayar, Sisa Hutang.
    QVector<QStringList> rows;
    QStringList totals;  // the three total labels
    QString operatorName;
    QDateTime printedAt;
};

// Verdana 7, sixty rows a page, each page with the heading, the heads between rules, the totals line
// and the "Cetak: … Oleh: …" line. An empty list prints nothing. Ends the document.
bool printPayablesList(ColumnPrinter& printer, const PayablesListSnapshot& list);

// ---------------------------------------------------------------------------------------------
// The payables report

struct PayableReportSnapshot {
    HeaderLines header;
    QString title;        // the title label as shown
    QString tgl1, tgl2;
    // Per listed row: Faktur, Tanggal, Tempo, JatuhTempo, HutangAwal, TelahDibayar, SisaHutang,
    // Status, Keterangan.
    QVector<QStringList> rows;
    QStringList totals;   // the three total labels
    QString operatorName;
    QDateTime printedAt;
};

// Verdana 6, sixty rows a page. An empty list prints nothing. Ends the document.
bool printPayableReport(ColumnPrinter& printer, const PayableReportSnapshot& report);

// ---------------------------------------------------------------------------------------------
// The payable payments report

struct PayablePaymentsSnapshot {
    HeaderLines header;
    QString title;        // "HISTORY ANGSURAN HUTANG", printed in capitals
    QString tgl1, tgl2;
    QString suplierKode;  // the filter box's text
    QString suplierNama, suplierAlamat, suplierTelpon;
    // Per listed row: Faktur, Tanggal, Faktur Hutang, Kode Suplier, Nama Suplier, Tunai, Operator.
    QVector<QStringList> rows;
};

// Verdana 7, sixty rows a page; no totals and no print line. An empty list prints nothing.
bool printPayablePayments(ColumnPrinter& printer, const PayablePaymentsSnapshot& report);

}  // namespace tk::finance
