#pragma once
// The login check and its slow-down after failed attempts.
#include "db/db.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tk {

// Names of the operators in the order the database gives them.
QStringList operatorNames(Db& db);

struct LoginCheck {
    bool ok = false;
    QString storedName;  // the operator's name as stored (its letter case), when ok
};

// The name must match a stored name without regard to letter case but otherwise exactly (blanks count);
// the password exactly. A legacy scrambled password that matches is replaced by a hash.
LoginCheck CekNamaDanPassword(Db& db, const QString& typedName, const QString& typedPassword);

// Repeated failed logins are slowed down: after the third failure in a row each attempt waits,
// doubling from one second up to 30 seconds. A success resets it.
//
// The program keeps one throttle per operator name (compared without regard to letter case) for
// the whole process: the login window and the password window share it, and closing and opening a
// window again does not clear it.
class LoginThrottle {
public:
    static LoginThrottle& forName(const QString& operatorName);
    // Forgets every name's failures; for tests.
    static void forgetAll();
    // The clock the waits are measured on, in milliseconds; tests give their own. An empty
    // function restores the steady clock.
    static void setClock(std::function<qint64()> clock);

    void recordFailure();
    void recordSuccess();
    int failures() const { return failures_; }
    // Milliseconds until the next attempt is taken; 0 when it may run now.
    qint64 waitMs() const;
    static qint64 delayAfter(int failures);
    // What an attempt made while a wait lasts is told: how many seconds are left (rounded up).
    static QString waitText(qint64 waitMs);

private:
    static qint64 now();
    int failures_ = 0;
    qint64 lastFailure_ = -1;
};

}  // namespace tk
