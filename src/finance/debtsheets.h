#pragma once
// The open-debt list and the debt report, each one column table for the payables and the receivables.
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

// An open-debt list as its window shows it.
struct OpenDebtListSheet {
    HeaderLines header;
    QString tgl1, tgl2;          // the period as the window writes it
    QString party;               // the party's line: code, name, address and telephone
    QVector<QStringList> rows;   // the list's cells, as the kind's columns pick them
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

}  // namespace tk::finance
