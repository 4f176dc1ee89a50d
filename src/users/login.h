#pragma once
// The login check and its slow-down after failed attempts.
#include "db/db.h"

#include <QElapsedTimer>
#include <QStringList>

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
class LoginThrottle {
public:
    void recordFailure();
    void recordSuccess();
    int failures() const { return failures_; }
    // Milliseconds until the next attempt is taken; 0 when it may run now.
    qint64 waitMs() const;
    static qint64 delayAfter(int failures);

private:
    int failures_ = 0;
    QElapsedTimer sinceFailure_;
};

}  // namespace tk
