#pragma once
// The rights of the logged-in operator, one service for the ribbon, the list forms and every action.
#include "db/db.h"

#include <QHash>

// The logged-in operator's name, written into the Operator column of every posted row.
extern QString OperatorAktif;

namespace tk {

// "True" in any letter case, or "-1", grants; anything else refuses.
bool rightTextGrants(const QString& stored);

// One reading of an operator's row. Rules:
// - while MASTERUSER holds no operator at all (the first run), every right is granted;
// - an operator whose row is missing holds no right;
// - a right whose column the table does not have belongs to operators who hold `pengaturan`.
class Rights {
public:
    static Rights load(Db& db, const QString& operatorName);
    // The one right, read alone (what an action checks when it runs): the same answer as
    // load(db, operatorName).granted(column) on a database whose table has every listed column.
    static bool holds(Db& db, const QString& operatorName, const QString& column);
    bool granted(const QString& column) const;
    bool firstRun() const { return firstRun_; }
    bool known() const { return known_; }  // the operator has a row

private:
    bool firstRun_ = false;
    bool known_ = false;
    Row row_;
};

// Reads the right afresh for `OperatorAktif` on the main connection (each action checks again when it
// runs). Throws DbError when it cannot be read, which the action shows.
bool grantedNow(const QString& column);
// The same, refused when it cannot be read: for showing or hiding a button.
bool granted(const QString& column);

// After an operator was saved: a session without an operator of its own (the first run, which held
// every right while MASTERUSER was empty) goes on as the operator just saved, so that it keeps the
// rights that operator was given. True when `OperatorAktif` changed.
bool continueFirstRunAs(Db& db, const QString& savedName);

}  // namespace tk
