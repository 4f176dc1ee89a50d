#pragma once
// The price-change report: the price changes that purchases logged in a period, of every kind or of
// one ("NAIK", "TURUN", "TETAP"), with their printout and their export to a spreadsheet.
#include "db/db.h"
#include "io/spreadsheetwriter.h"
#include "print/columnprinter.h"
#include "reports/periodreport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// The changes dated in the period, by invoice number; the kind box ("SEMUA" in any case with any blanks
// around it: every kind) narrows to the rows whose kind is the box's text as it stands. 10 cells each:
// Faktur, Tanggal, Kode, Nama, Naik/Turun, the old and new cost and selling prices as whole numbers,
// Operator. Throws DbError.
QVector<ReportRow> priceChangeReport(Db& db, const QDate& from, const QDate& to, const QString& naikTurun);

// "LAPORAN PERUBAHAN HARGA" for "SEMUA", "LAPORAN HARGA TETAP", "… NAIK", "… TURUN" (the box's text
// trimmed, any case); empty for any other text.
QString priceChangeTitle(const QString& naikTurun);

// The export: every column of the table for the rows of priceChangeReport(), in the table's column
// order, the values as stored (a date as "yyyy-MM-dd HH:mm:ss"); no header row. Throws DbError.
Sheet priceChangeSheet(Db& db, const QDate& from, const QDate& to, const QString& naikTurun);
// What the operator is told, before the file's path, after the export.
inline const QString kPriceChangeExported = QStringLiteral("Data perubahan harga telah diekspor ke ");

struct PriceChangeSnapshot : PeriodStamp {
    QVector<QStringList> rows;  // the list's cells 1 to 7: Faktur … HPP baru
};
// 6 points on the printer's own paper, 60 rows a page, every page closing with the period. An empty list
// prints nothing. True when sent.
bool printPriceChangeReport(ColumnPrinter& printer, const PriceChangeSnapshot& snapshot);

}  // namespace tk::reports
