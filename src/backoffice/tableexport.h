#pragma once
// The back office's exports: the goods table and nine whole tables, each into a new spreadsheet of the
// user's documents folder (see io/userfiles.h), and the sheets they are made of.
#include "db/db.h"
#include "io/spreadsheetwriter.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace tk::backoffice {

enum class ExportKind { Goods, WholeTable };

// One entry of the export panel.
struct ExportEntry {
    QString name;     // "A11" … "A20"
    QString caption;  // "Eksport Data BARANG" …
    QString table;    // canonical table name
    ExportKind kind = ExportKind::WholeTable;
};

// The ten entries, from the top of the panel: A11, A12, A13, A16, A17, A18, A19, A15, A14, A20.
const QVector<ExportEntry>& exportEntries();
const ExportEntry* exportEntry(const QString& name);

// The goods sheet: the header "Kode", "Nama", "Kategori", "Satuan", "HargaBeli", "HargaJual",
// "Jumlah", "PoinYaTidak" (bold blue over A1 to Z1), then one row per goods row, every row of the
// table in the database's order. Texts stay as stored; a figure (HargaBeli, HargaJual, Jumlah) is a
// number cell when its text is a plain number; a text longer than a cell holds leaves its cell empty.
// Throws DbError.
Sheet goodsTableSheet(Db& db);

// A whole table without a header row: one sheet row per table row in the database's order, one
// column per column of the table in the catalogue's order, every value the text the database holds
// (a date as "yyyy-MM-dd HH:mm:ss"). A table too long for one sheet is refused before it is read
// (UserFileError). Throws DbError; an unknown table is a DbError as well.
Sheet wholeTableSheet(Db& db, const QString& table);

// Writes the entry's sheet into a new file "<table>-yyyy-MM-dd-HHmmss.xlsx" of the documents folder
// (owner-only) and returns its path. Throws DbError (no file is made) or UserFileError.
QString exportEntryFile(Db& db, const ExportEntry& entry, const QDateTime& moment = QDateTime());
// The same for any whole table (the automatic codes use it).
QString exportWholeTable(Db& db, const QString& table, const QDateTime& moment = QDateTime());

// The information that names the written file.
QString exportMessage(const QString& path);

}  // namespace tk::backoffice
