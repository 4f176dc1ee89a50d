#pragma once
// Saving and deleting one master record keyed by its `Kode` column (tariff classes, customers, goods),
// each in one transaction. A new or changed code is taken when the code look-up (lookUpCode()) finds a
// stored row for it, or several, on both engines, and where the database's key holds it equal to a
// stored one (on MySQL also without regard to trailing blanks, accents and characters beyond U+FFFF).
#include "db/db.h"
#include "db/records.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk {

enum class SaveResult {
    Saved,      // the row was written
    Duplicate,  // another row holds the code; nothing was written
    Missing,    // (edit) the row to rewrite no longer exists; nothing was written
};

// The code a save of a master row writes. A new code, or an edit's changed code, is written without its
// outer blanks, so that every look-up by the code as the clerk types it finds it. An edit whose code
// without outer blanks is the stored code without them (`stored`, when given) keeps the stored code
// exactly, blanks included: the documents and debts of a row that an earlier version stored with
// blanks stay with it.
QString codeToWrite(const QString& typed, const std::optional<QString>& stored = std::nullopt);

// Appends a row; `values` must hold "Kode", which is written by codeToWrite(). A duplicate (a code that
// keyHolderCode() finds taken) gives `holder` (when given) the codes, as stored, of the rows that hold
// it, read in the same transaction. Throws DbError when the database fails otherwise.
SaveResult insertKeyedRecord(Db& db, const QString& table, const ColumnValues& values, QString* holder = nullptr);
// Rewrites the columns of the row whose Kode is `oldKode`, "Kode" among them (the code may change; it is
// written by codeToWrite() against the row's stored code). A changed code that another row holds
// (keyHolderCode()) is a duplicate; a code kept, compared by equalCodes(), is not looked up again, so a
// row that shares its code with another by the look-up's rule stays editable.
SaveResult updateKeyedRecord(Db& db, const QString& table, const QString& oldKode, const ColumnValues& values);
// Deletes the row whose Kode is `kode`; the number of rows deleted (0 when none had it).
int deleteKeyedRecord(Db& db, const QString& table, const QString& kode);
// The row whose Kode is `kode`.
std::optional<Row> findKeyedRecord(Db& db, const QString& table, const QString& kode);
// The exact look-up of a code. `select` ends in a condition "Kode" = ? and reads the column `Kode`; it
// runs with `kode` as typed, then without its outer blanks, and gives the first row whose code is that
// code by equalCodes(). So a code is one code on both engines: the server's key also takes letters with
// and without accents, every character beyond U+FFFF and trailing blanks as equal, the database file's
// does not. When neither finds a row, the stored codes with outer blanks of the table `select` reads
// (a table keyed by its code) that are the code without them by equalCodes() are read through that
// table's index of such codes (blankedCodesSql()), never the whole column: one such code gives its row,
// several are the candidates a look-up list offers. A blank code finds nothing. Throws DbError.
struct CodeLookup {
    std::optional<Row> row;  // the row found
    QStringList candidates;  // the stored codes, as stored, that the blank-free compare found when more than one
};
CodeLookup lookUpCode(Db& db, const QString& select, const QString& kode);
// lookUpCode()'s row.
std::optional<Row> findByCode(Db& db, const QString& select, const QString& kode);
// The code, as stored, of the row of `table` that a typed code finds by lookUpCode(); the typed code
// without its outer blanks when it finds none. A posting given a code as typed writes by this.
QString storedCodeFor(Db& db, const QString& table, const QString& typed);
// The codes a master row's documents stand under: its code as stored and, when that has outer blanks and
// no other row of `table` holds the code without them (by equalCodes()), the code without them, as the
// postings and the readings store a code. Throws DbError.
QStringList documentCodes(Db& db, const QString& table, const QString& storedCode);
// `"column" = ?` for one code, `"column" IN (?, ...)` for several.
QString codesCondition(const QString& column, qsizetype codes);

// The code, as stored, of the row that a save writing `kode` (by codeToWrite(), against `except` when
// given) would share its code with, other than the row whose code is `except` (an edit's row): the row
// the code look-up finds for it, or the several candidates it finds, joined by ", " in code order; else
// a row the database's key holds equal to it. A code an edit keeps (by equalCodes()) is not looked up
// again and only the key counts. Empty when none. Locks the key's rows on MySQL. Throws DbError.
QString keyHolderCode(Db& db, const QString& table, const QString& kode, const QString& except = QString());
// What a save of a code already taken is told: `message`, and the stored code (or codes) below it when
// that is not the typed code (without its outer blanks) by equalCodes() ("Kode yang sudah ada: A😀").
QString duplicateCodeText(const QString& message, const QString& typed, const QString& stored);

// Whether another row's Kode begins with `kode` and goes on ("123" after "12"): a box that moves on
// as soon as its text is a code waits for Enter then, so that the longer code can still be typed.
bool longerKeyBeginsWith(Db& db, const QString& table, const QString& kode);

}  // namespace tk
