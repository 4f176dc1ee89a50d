#pragma once
// The start-up passes that create every missing table and add every missing column, on either engine.
// Existing tables, columns and rows are never changed or removed.
#include "db/db.h"

namespace tk {

struct SchemaReport {
    int tablesCreated = 0;
    int columnsAdded = 0;
    int indexesCreated = 0;
    int rowsMarked = 0;    // rows found kept by a cancellation and marked so
    QStringList errors;    // statements that failed, with the database's reason
    QStringList warnings;  // indexes that could not be made (they change no result)
    bool ok() const { return errors.isEmpty(); }
};

// The SQL type of a catalogue column on the connection's engine.
QString columnSql(Engine engine, const QString& table, const QString& column);

// The characters a code's outer blanks are made of: those QString::trimmed() takes off (blanks, tabs,
// line ends and the other white space of Unicode).
const QString& outerBlanks();
// A table keyed by its code keeps an index over its codes that have outer blanks, by the code without
// them, compared as equalCodes() compares (ASCII letters without regard to case): on SQLite an index of
// that expression `COLLATE NOCASE` over those rows alone; on a server the generated column
// `TrimmedCode` (the code without its outer blanks, empty (NULL) without such blanks) with its index,
// which compares as the server's collation does, so that its rows are a few more than equalCodes()
// takes (accents, characters beyond U+FFFF) and are compared again by the caller.
// The statement that reads, through that index, the stored `Kode` of the rows of `table` that have outer
// blanks and are its one bound value without them.
QString blankedCodesSql(Engine engine, const QString& table);

namespace Tabel {
// Table pass: each missing table is created with its first column (its key, where it has one).
SchemaReport BuatTabel(Db& db);
// Column pass: each missing column is appended in catalogue order; the declared indexes follow.
SchemaReport TambahKolom(Db& db);
}  // namespace Tabel

// Marks with `now` (in `CancelledAt`) every row that a cancellation kept under its document's number
// and that no mark says so yet: a `Kas` row with the cancellation's note and both amounts 0, a `Piutang`
// or `Hutang` row with the note and nothing remaining, and the returns of such a number whose document
// no longer stands. Returns the number of rows marked. Writes in a transaction of its own (or the
// caller's); a file with nothing to mark is read once and not written.
int markRowsKeptByCancellations(Db& db, const QDateTime& now);

// Whether the database holds at least one of the catalogue's tables (a database of this system).
bool hasCatalogueTables(Db& db);

// Both passes; throws DbError when a table or column could not be made. On a server the passes of one
// database run one workstation at a time, under a named lock of the session (which the server gives up
// with a session that drops); a start that waited longer than schemaPassWaitSeconds() for another's
// pass throws. A definition that another start made while this one ran is taken as done.
SchemaReport ensureSchema(Db& db);
int schemaPassWaitSeconds();
void setSchemaPassWaitSeconds(int seconds);

}  // namespace tk
