#pragma once
// The printouts of the debts' lists, each one layout for the payables and the receivables, filled by
// the kind's window with what it shows: the open-debt list, the debt report and the payment history.
// What the two kinds' sheets print apart is data: each kind's head texts and cells, its captions, and
// the ways its sheets have always been written (DebtSheetWays).
#include "db/pengaturan.h"
#include "finance/financeledger.h"
#include "print/columnprinter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk::finance {

// The party of a sheet as its window shows it: the party box's text and the labels of the supplier's
// or customer's name, address and telephone.
struct DebtParty {
    QString kode, nama, alamat, telpon;
};

// An open-debt list as its window shows it.
struct OpenDebtListSheet {
    HeaderLines header;
    QString tgl1, tgl2;          // the period as the window writes it
    DebtParty party;             // printed on one line: code, name, address and telephone
    // The list's cells: a payable's Faktur, Tanggal, JatuhTempo, the supplier and the three amounts
    // (the list's columns 1, 2 and 4 to 9); a receivable's from column 1 (Faktur … Status).
    QVector<QStringList> rows;
    QStringList totals;          // the three total labels: first amount, paid, remaining
    QString operatorName;
    QDateTime printedAt;
};

// Verdana 7, sixty rows a page, each page with the heading, the nine heads between rules, the
// "TOTAL  >>" line and the "Cetak: … Oleh: …" line. An empty list prints nothing. Ends the document.
bool printOpenDebtList(ColumnPrinter& printer, DebtKind kind, const OpenDebtListSheet& sheet);

// A debt report as its window shows it.
struct DebtReportSheet {
    HeaderLines header;
    QString title;               // the title label, printed in capitals
    QString tgl1, tgl2;
    QVector<QStringList> rows;   // the list's cells from column 1 (Faktur … Keterangan)
    QStringList totals;          // the three total labels: first amount, paid, remaining
    QString operatorName;
    QDateTime printedAt;
};

// A4, Verdana 6, sixty rows a page under the ten heads, each page closed by the period and the three
// totals. An empty list prints nothing. Ends the document.
bool printDebtReport(ColumnPrinter& printer, DebtKind kind, const DebtReportSheet& sheet);

// A history of a kind's payments as its window shows it.
struct DebtPaymentHistorySheet {
    HeaderLines header;
    QString title;               // the title label, printed in capitals
    QString tgl1, tgl2;
    DebtParty party;             // printed on four lines
    QVector<QStringList> rows;   // the list's cells from column 1 (Faktur … Operator)
};

// A4, Verdana 7, sixty rows a page under the period, the party's lines and the eight heads, the
// party's name cut to 15 characters; no totals and no print line. An empty list prints nothing. Ends
// the document.
bool printDebtPaymentHistory(ColumnPrinter& printer, DebtKind kind, const DebtPaymentHistorySheet& sheet);

}  // namespace tk::finance
