#pragma once
// What the period reports share (the purchase reports, the price changes, stock in and out, profit and
// loss, gross profit): the period and the cash / credit condition of their queries, the cells they show,
// and the page frame of their printouts.
//
// The page frame prints, page by page, the blank lines at the top, the shop's three header lines, the
// title, the report's own head lines, the column heads between two rules, up to a page's rows with their
// running number, the report's closing lines and the foot line; a page of 50 rows or more ends with a
// new page (a last one adds no blank page). An empty list prints no page at all. An empty cell prints
// nothing but still moves to its column.
//
//     PeriodPrint p;                         // the stamp of the window's snapshot, then what the report prints
//     static_cast<PeriodStamp&>(p) = snapshot;
//     p.layout = {7, false, QString(119, '_'), 60, 3, HeaderStyle::OwnLines, 2};
//     p.title = "LAPORAN PEMBELIAN";
//     p.heads = {{5, "No."}, {15, "Faktur"}, {35, "Tanggal"}};
//     p.rows = {{"F1", "18-07-2014"}};
//     p.closing = [](ColumnPrinter& printer, int page) { printer.print(5, "MULAI TANGGAL"); };
//     printPeriodReport(printer, p);
#include "core/formats.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "print/tabularreport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace tk::reports {

// One listed row: the list's cells after the running number.
struct ReportRow {
    QStringList values;
    QStringList cells(int number) const { return QStringList{QString::number(number)} + values; }
};

// The cash / credit box on `column` (the box's text trimmed, any case): "SEMUA" nothing, "TUNAI" the
// cash rows, "KREDIT" every row whose value is not "TUNAI" (a row without a value is not kept), any
// other text the rows holding that text.
void cashCreditCondition(ListQuery& q, const QString& box, const QString& column = QStringLiteral("TunaiKredit"));

// A title that follows the cash / credit box: `base` for "SEMUA", `base` + " TUNAI" or + " KREDIT",
// empty for any other text (the box's text trimmed, any case).
QString cashCreditTitle(const QString& base, const QString& box);

// dayCell(), wholeCell() and blankLine() are the sales reports' (defined with them, reports/salesreport.cpp).
// A stored date as "dd-MM-yyyy"; empty when it holds none.
QString dayCell(const QVariant& stored);

// A whole-number cell: the stored text's leading number rounded half to even, no grouping ("0" for a text
// that begins with no number); empty for a missing or empty value.
QString wholeCell(const QVariant& stored);

// ---------------------------------------------------------------------------------------------
// The page frame of the printouts

enum class HeaderStyle {
    OwnLines,  // each header line ends its line, then one empty line
    RunOn,     // each at column 5 without ending its line (an empty one takes no line), then the line closes
};

// What differs between the printouts of the frame.
struct PeriodPrintLayout {
    double fontSize = 7;
    bool a4 = false;            // A4 paper (at the printer's own quality); false: the printer's own paper
    QString rule;               // the rule text, placed at column 5
    int rowsPerPage = 60;
    int blanksAtTop = 3;
    HeaderStyle headerStyle = HeaderStyle::OwnLines;
    int blanksAfterFoot = 2;    // the first one ends the foot line
};

// What every printout of the frame takes from its window besides the rows: the shop's header lines,
// the title, the two dates as text, and who prints when.
struct PeriodStamp {
    HeaderLines header;               // no row: no header lines
    QString title;                    // as the window shows it; printed in upper case
    QString tgl1, tgl2;               // the period as the window shows it ("dd MMMM yyyy")
    QString operatorName;             // the logged-in operator, after "Oleh: "
    std::function<QDateTime()> clock;  // the print time, taken for every page; empty: the system clock
};

struct PeriodPrint : PeriodStamp {
    PeriodPrintLayout layout;
    // The report's lines between the title and the first rule (period and filter lines), or nothing.
    std::function<void(ColumnPrinter&)> headLines;
    QVector<ReportColumn> heads;      // the column heads, "No." first; the cells go at the others' columns
    QVector<QStringList> rows;        // the printed cells after the running number
    bool numbered = true;             // false: no running number before a row's cells
    QVector<int> cellColumns;         // where the cells go when there are no heads to place them
    // The closing lines of every page, between the last row and the foot line (rules included).
    std::function<void(ColumnPrinter&, int page)> closing;
    // The foot line at column 5 of a page (1-based); empty: "Cetak: … Oleh: …" with the operator.
    std::function<QString(int page)> foot;
    bool footItalic = false;
};

// Prints the pages and ends the document. True when it was sent, or when an empty list had nothing to send.
bool printPeriodReport(ColumnPrinter& printer, const PeriodPrint& print);

// Ends the printer's line with a single blank: an open line closes, a closed one is left empty.
void blankLine(ColumnPrinter& printer);
// A label at column 5 and its value at column `valueColumn`, both left open.
void labelLine(ColumnPrinter& printer, const QString& label, int valueColumn, const QString& value);

}  // namespace tk::reports
