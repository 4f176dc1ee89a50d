#pragma once
// Backup and restore of the database file. A backup is a consistent copy of the live database, made
// while other workstations go on writing; a restore puts a checked copy of a chosen file in the
// database's place and keeps the file it replaces beside it. Under MySQL both are refused: a server
// is backed up with its own tools.
#include "db/db.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>

namespace tk::backoffice {

// The name a backup save dialog proposes: the day as "yyyy-MM-dd" followed by the suffix.
inline const QString kMenuBackupSuffix = QStringLiteral("-Database.mdb");
inline const QString kFormBackupSuffix = QStringLiteral("-DatabaseLumora.mdb");
QString defaultBackupName(const QDate& day, const QString& suffix);

// A failure of a backup or restore: what could not be done and why.
class DatabaseFileError : public Failure {
public:
    using Failure::Failure;
};

// Why backup and restore are refused on the MySQL road.
QString serverRoadMessage();

// Why the SQLite file at `path` cannot serve as this system's database, or an empty text when it can:
// it is opened read-only, must be an SQLite database whose integrity check passes and that holds every
// table of the catalogue (missing columns are added when it is opened). `Quick` (a copy SQLite itself
// made from a database in use, just written by this program) runs the quick check, which leaves out
// the comparison of every index with its table, reading the file through memory mapping.
enum class FileCheck { Full, Quick };
QString unusableDatabaseReason(const QString& path, FileCheck check = FileCheck::Full);

// Writes a consistent copy of the live database on `db` to `target` (replacing a file of that name, as
// the operator confirmed), readable by its owner only. A target that is the live file or one of its
// journal files, or a link on the way to it (by the file itself, whatever paths lead to either), is
// refused. The copy is written under a temporary name
// beside the target, flushed to disk and checked before it takes the target's name, so a failed backup
// leaves any earlier file of that name as it was. Throws DatabaseFileError.
void backupDatabase(Db& db, const QString& target);

struct RestoreResult {
    bool restored = false;
    QString text;      // what the operator is told
    QString keptFile;  // the replaced database file, kept beside the database (empty when nothing changed)
};

// Opens the database file the connection of `db` uses after it was replaced; by default
// `db.open(target)`. Tests give one that fails.
using Reopen = std::function<void(Db& db, const DbTarget& target)>;

// Whether another workstation holding the database of `db` open would go unseen by the restore: in
// the rollback-journal mode of network folders an idle connection leaves no file beside the
// database, so the operator is asked instead that the program is closed on every other workstation.
bool othersHoldingItUnseen(Db& db);
// What the restore's confirmation asks first in that mode.
QString othersClosedQuestion();

// Restores the database of `db` from the file `chosen`:
//  0. a file with a rollback journal or write-ahead log beside it that is not empty (changes never
//     finished) is refused; otherwise the file is copied into a private folder of the program's own,
//     where everything below reads it, so that nothing is left beside the chosen file;
//  1. the copy is checked (unusableDatabaseReason; a file holding a trigger or a view, which
//     the system never makes, is refused with their names, and so is one with a keyed table that
//     lacks its primary key or holds a key twice, with the table's name) and copied beside the
//     database under a temporary name, and the copy is checked again;
//  2. the connection is closed; a database another program is seen to hold open (its write-ahead
//     log or journal beside it) is not replaced;
//  3. the copy takes the permissions of the live file (the file itself where the database's path is a
//     link, which goes on naming it), the live file is renamed aside
//     ("<name>-sebelum-restore-yyyyMMdd-HHmmss<.ext>"; a name already taken, by a restore within
//     the same second, gets "-2", "-3" … before the extension: a kept copy is never replaced) and
//     the copy takes its name;
//  4. the connection is opened again, checked, and the schema completed.
// On any failure after step 3 the replaced file is put back and opened again. The connection is open
// on return whatever happened (unless putting the old file back failed, which the text says).
RestoreResult restoreDatabase(Db& db, const QString& chosen, const QDateTime& moment = QDateTime(),
                              const Reopen& reopen = Reopen());

}  // namespace tk::backoffice
