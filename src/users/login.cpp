#include "users/login.h"

#include "users/passwords.h"

#include <algorithm>

namespace tk {

QStringList operatorNames(Db& db) {
    QStringList names;
    for (const Row& r : db.query(QStringLiteral("SELECT \"Nama\" FROM \"MASTERUSER\"")))
        names << r.text(0);
    return names;
}

LoginCheck CekNamaDanPassword(Db& db, const QString& typedName, const QString& typedPassword) {
    LoginCheck result;
    const auto row = db.first(QStringLiteral("SELECT \"Nama\", \"Password\" FROM \"MASTERUSER\" WHERE \"Nama\" = ?"),
                              {typedName});
    if (!row)
        return result;
    const QString storedName = row->text(QStringLiteral("Nama"));
    const QString stored = row->text(QStringLiteral("Password"));
    // The database may compare trailing blanks loosely; the name must match character for character.
    if (storedName.toLower() != typedName.toLower() || !passwordMatches(stored, typedPassword))
        return result;
    if (!isPasswordHash(stored))
        db.exec(QStringLiteral("UPDATE \"MASTERUSER\" SET \"Password\" = ? WHERE \"Nama\" = ?"),
                {hashPassword(typedPassword), storedName});
    result.ok = true;
    result.storedName = storedName;
    return result;
}

qint64 LoginThrottle::delayAfter(int failures) {
    if (failures < 3)
        return 0;
    const int doublings = std::min(failures - 3, 5);
    return std::min<qint64>(1000LL << doublings, 30000);
}

void LoginThrottle::recordFailure() {
    ++failures_;
    sinceFailure_.start();
}

void LoginThrottle::recordSuccess() {
    failures_ = 0;
    sinceFailure_.invalidate();
}

qint64 LoginThrottle::waitMs() const {
    if (!sinceFailure_.isValid())
        return 0;
    return std::max<qint64>(0, delayAfter(failures_) - sinceFailure_.elapsed());
}

}  // namespace tk
