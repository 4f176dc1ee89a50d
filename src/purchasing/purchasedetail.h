#pragma once
// The detail of a posted purchase as the purchase list's detail window shows it: its stored lines,
// their printout and their spreadsheet.
#include "db/db.h"
#include "io/spreadsheetwriter.h"
#include "print/columnprinter.h"
#include "core/detailline.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace tk::purchasing {

// A stored line: Faktur, Kode, Nama, Jumlah, satuan, HargaBeli, Diskon and Total as stored (the
// `harga` field holds `HargaBeli`).
using PurchaseDetailLine = DocumentDetailLine;
// The six texts of the purchase list's row and the listed lines.
using PurchaseDetailSnapshot = DocumentDetailSnapshot;

// The lines of the invoice, in the database's order. Throws DbError.
QVector<PurchaseDetailLine> purchaseDetailLines(Db& db, const QString& faktur);
// "DETAIL Pembelian", the six texts, then the lines under their heads in blocks of 1000, a closing rule
// and a blank line. Ends the document; true when it was sent.
bool printPurchaseDetail(ColumnPrinter& printer, const PurchaseDetailSnapshot& snapshot);
// Every column of the invoice's lines, one sheet row per line, no header row; the figures as numbers.
Sheet purchaseDetailSheet(Db& db, const QString& faktur);
// Writes it into a new "Pembelian-yyyy-MM-dd-HHmmss.xlsx" of the user's documents folder; gives its
// path. Throws DbError or UserFileError.
QString exportPurchaseDetail(Db& db, const QString& faktur, const QDateTime& moment = QDateTime());
QString purchaseDetailExportMessage(const QString& path);

}  // namespace tk::purchasing
