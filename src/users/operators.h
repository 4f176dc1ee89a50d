#pragma once
// The operator records of MASTERUSER: their 120 right flags, the check boxes of the operator dialog
// that stand for them, and the saves, the deletion and the password change.
#include "db/db.h"
#include "db/records.h"

#include <QSet>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk {

// One right flag of MASTERUSER, in the table's order. `box` is the name of the operator dialog's
// check box that stands for it (empty for the eight flags without one), `caption` the box's text.
struct RightFlag {
    const char* column;
    const char* box;
    const char* caption;
};

// The 120 flags in the table's order.
const QVector<RightFlag>& rightFlags();

// What the operator dialog saves.
struct OperatorInput {
    QString nama;                     // as typed, not trimmed
    std::optional<QString> password;  // the new password; none keeps the stored one (edit only)
    QSet<QString> granted;            // flag columns granted (lower case); every other flag is "False"
};

enum class OperatorSave {
    Saved,
    NameTaken,          // another operator has the name (compared without regard to letter case)
    FirstNeedsSettings, // the first operator must hold `pengaturan`
    RowGone,            // the operator being edited is no longer there
    LastAdministrator,  // the edit takes `pengaturan` from the only operator who holds it
};

// Adds an operator (no `originalName`) or rewrites the row of `originalName` (found by the database's
// comparison, as listed). Name, password and all 120 flags are written in one transaction. An edit
// that would leave no operator holding `pengaturan` is refused, so the office never locks itself out. A new
// operator without a password gets the hash of the empty text. Throws DbError on a database failure.
OperatorSave saveOperator(Db& db, const std::optional<QString>& originalName, const OperatorInput& input);
// What the operator is told of a save: the confirmation or the refusal's exact text.
QString operatorSaveMessage(OperatorSave result);
// The operator's columns: name, password hash and the 108 flags. Reading a row gives the name and
// the granted flags (never the password).
const RecordMap<OperatorInput>& operatorRecord();

// The operator's row, or none.
std::optional<Row> operatorRow(Db& db, const QString& name);
int operatorCount(Db& db);

enum class OperatorDelete { Deleted, NotFound, LastOperator, LoggedIn };

// Deletes the operator, refusing the last one and the one who is logged in (`loggedIn`, as stored).
OperatorDelete deleteOperator(Db& db, const QString& name, const QString& loggedIn);

enum class PasswordChange { Changed, WrongOld, NewDiffers, NotFound };

// Replaces the operator's password once the old one is right: the name must equal the stored name
// exactly, the old password must match the stored one (hash or older scrambled form) and the two new
// texts must be equal. The new password is stored as a hash. A row without a password is NotFound.
PasswordChange changePassword(Db& db, const QString& name, const QString& oldPassword, const QString& new1,
                              const QString& new2);

}  // namespace tk
