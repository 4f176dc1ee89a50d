#pragma once
// The tabular report: the shape of every printed list and report. Each page repeats the header
// lines, the title, the filter lines, the column heads between two rules, then holds its share of
// the rows, a closing rule, the total lines and the "Cetak: … Oleh: …" line.
//
//     TabularReport r;
//     r.title = "DAFTAR TAGIHAN (SEMUA)";
//     r.filters = {{"MULAI TANGGAL", "01-03-2024"}, {"S/D TANGGAL", "31-03-2024"}};
//     r.columns = {{2, "No."}, {8, "Kode tagihan"}, {130, "Total"}};
//     r.rows = {{"20240300012", "46000"}};   // the running number is printed by the report
//     printTabularReport(printer, r);
#include "print/columnprinter.h"

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace tk {

struct ReportColumn {
    int column;    // the character column of the head and the cells
    QString head;
};

struct TabularReport {
    QString fontFamily = QStringLiteral("Verdana");
    double fontSize = 7;
    int left = 2;                                // column of the header, title, filter labels and rules
    int ruleWidth = 125;                         // underscores in each rule
    QStringList header;                          // lines above the title (the company's header lines)
    QString title;
    QVector<QPair<QString, QString>> filters;    // label and value, one line each
    int filterValueColumn = 25;
    QVector<ReportColumn> columns;
    bool numbered = true;                        // the first column holds the running number 1, 2, …
    QVector<QStringList> rows;                   // the cells of the other columns, in their order
    std::optional<QStringList> totalRow;         // cells under the rows on the last page, in the same columns
    QStringList totals;                          // lines under the closing rule of every page
    int rowsPerPage = 60;
    bool printWhenEmpty = false;                 // false: a report without rows prints nothing
    QString operatorName;                        // "Oleh: …"
    std::function<QDateTime()> clock;            // the print time, taken for every page; empty: the system clock
};

// Prints the report and ends the document; true when it was sent, or when an empty report had
// nothing to send (see printWhenEmpty).
bool printTabularReport(ColumnPrinter& printer, const TabularReport& report);

// "Cetak: 31-03-2024 14:05  Oleh: ADM".
QString printedByLine(const QDateTime& when, const QString& operatorName);

}  // namespace tk
