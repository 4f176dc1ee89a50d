#pragma once
// The stored lines of a sale or a purchase: read for the detail window, printed, and written as a
// spreadsheet.
#include "core/detailline.h"
#include "db/db.h"
#include "io/spreadsheetwriter.h"
#include "print/columnprinter.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace tk {

// The printout of a sale's or a purchase's lines under `title`, with the heads of the price column
// (140) and the discount column (155): the six texts, then the lines under their heads in blocks of
// 1000 (a new page after each full block), a closing rule and a blank line, on the printer's own
// paper on its side. Ends the document; true when it was sent.
bool printDetailLines(ColumnPrinter& printer, const DocumentDetailSnapshot& snapshot, const QString& title,
                      const QString& priceHead, const QString& discountHead);
// The stored lines of the invoice in `table` (`PenjualanDetail`, `PembelianDetail`), the price from
// `priceColumn`, in the database's order. Throws DbError.
QVector<DocumentDetailLine> detailLines(Db& db, const QString& table, const QString& priceColumn, const QString& faktur);

// Every column of the invoice's rows in `table` in the table's column order, one sheet row per line,
// no header row: a column named in `figures` whose stored value is a plain number is a number cell,
// every other value a text cell as stored, an empty one an empty cell. Throws DbError.
Sheet detailSheet(Db& db, const QString& table, const QString& faktur, const QStringList& figures);

}  // namespace tk
