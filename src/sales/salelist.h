#pragma once
// The saved sales as the sales list shows them: the headers of a range of sale dates narrowed by the
// cash / credit, operator, sales person, customer and doctor boxes, or found by a keyword over every
// date; the total of their grand totals; a sale's stored lines for the detail window, its printout
// and its spreadsheet; the sold invoices the return window picks from; and the sales list's filter
// from the boxes of a list form.
#include "core/detailline.h"
#include "core/formats.h"
#include "db/db.h"
#include "db/listquery.h"
#include "io/spreadsheetwriter.h"
#include "print/columnprinter.h"
#include "trade/tradedinvoice.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::sales {

// The boxes of the sales list; "SEMUA" in any case, blanks around it included, means no filter.
struct SaleListFilter {
    QDate from, to;  // both days included
    QString tunaiKredit = QStringLiteral("SEMUA");  // "TUNAI": cash sales; any other text: credit sales
    QString operatorName = QStringLiteral("SEMUA");
    QString salesKode = QStringLiteral("SEMUA");
    QString pelangganKode = QStringLiteral("SEMUA");
    QString dokterKode = QStringLiteral("SEMUA");
};

// One listed sale: the stored texts of its header.
struct SaleListRow {
    QString faktur;
    QDate tanggal;
    QString tunaiKredit, nHari;
    QDate jatuhTempo;
    QString grandTotal;              // as stored
    std::optional<double> returRp;   // none while no return was posted against the sale
    QString operatorName;
    QString salesKode, salesNama, salesTelpon;
    QString pelangganKode, pelangganNama, pelangganAlamat, pelangganTelpon;
    QString keterangan;              // only after a search

    // The list's cells: the running number, then columns 1 to 17.
    QStringList cells(int number) const;
};

struct SaleList {
    QVector<SaleListRow> rows;
    double total = 0;  // the sum of the grand totals; returns are not taken off
    QString totalText() const { return groupedTotal(total); }
};

// The conditions on `PenjualanGlobal` of the range and the boxes, every value bound.
ListQuery saleListConditions(const SaleListFilter& filter);
// The sales of the range that pass the boxes, by invoice number. Throws DbError.
SaleList saleList(Db& db, const SaleListFilter& filter);
// The sales of every date whose invoice number, terms, customer code and customer name joined contain
// the keyword ("%" and "_" are wildcards; an empty keyword lists every sale). Throws DbError.
SaleList searchSales(Db& db, const QString& keyword);

// ---------------------------------------------------------------------------------------------
// The detail of a sale

// The lines of the invoice as the detail window lists them (core/detailline.h), in the database's
// order. Throws DbError.
QVector<DocumentDetailLine> saleDetailLines(Db& db, const QString& faktur);

// "DETAIL PENJUALAN" over the six texts and the lines (printDetailLines, trade/detaillines.h).
// Ends the document; true when it was sent.
bool printSaleDetail(ColumnPrinter& printer, const DocumentDetailSnapshot& snapshot);

// Every column of the invoice's stored lines in the table's column order, one sheet row per line, no
// header row: a stored figure that is a plain number is a number cell, every other value a text cell
// as stored, an empty one an empty cell. Throws DbError.
Sheet saleDetailSheet(Db& db, const QString& faktur);
// Writes the sheet into a new file "Penjualan-yyyy-MM-dd-HHmmss.xlsx" of the user's documents folder
// and gives its path. Throws DbError or UserFileError (no file is left then).
QString exportSaleDetail(Db& db, const QString& faktur, const QDateTime& moment = QDateTime());
QString saleDetailExportMessage(const QString& path);

// ---------------------------------------------------------------------------------------------
// The sold-invoice picker

// Every saved sale as a picker row (trade/tradedinvoice.h) in the database's order; those whose invoice
// number, customer code, customer name and terms joined contain the keyword. Throw DbError.
QVector<TradedInvoice> soldInvoices(Db& db);
QVector<TradedInvoice> searchSoldInvoices(Db& db, const QString& keyword);

}  // namespace tk::sales

namespace tk {

// The sales list's filter from the boxes of a list that has them: TxtTunaiKredit, TxtOperator,
// TxtSalesKode, TxtPelangganKode and TxtDokterKode.
sales::SaleListFilter saleListFilter(const ListFilter& filter);

}  // namespace tk
