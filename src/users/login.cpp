/*
 * Checks a typed name and password against MASTERUSER and works out how long the next attempt must
 * wait after failures in a row. CekNamaDanPassword never touches the throttle, so its caller has
 * to ask waitMs first and report the outcome through recordFailure or recordSuccess. The throttles
 * live in one hash for the process and share one replaceable clock.
 */
#include "users/login.h"

#include "users/passwords.h"

#include <QHash>

#include <algorithm>
#include <chrono>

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
    // Only a match reveals the plain text behind a legacy value, so the hash can be written here
    // and nowhere earlier.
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
    // Three failures give 1000 ms, four 2000, seven 16000; from eight on the shift stays at 5 and
    // 32000 is cut to 30000.
    const int doublings = std::min(failures - 3, 5);
    return std::min<qint64>(1000LL << doublings, 30000);
}

QString LoginThrottle::waitText(qint64 waitMs) {
    // Rounds up: 1001 ms is told as 2 seconds, and 0 still as 1.
    const qint64 seconds = std::max<qint64>(1, (waitMs + 999) / 1000);
    return QStringLiteral("Password salah beberapa kali berturut-turut.\nTunggu %1 detik, lalu coba lagi.").arg(seconds);
}

namespace {

std::function<qint64()>& throttleClock() {
    static std::function<qint64()> clock;
    return clock;
}

QHash<QString, LoginThrottle>& throttles() {
    static QHash<QString, LoginThrottle> byName;
    return byName;
}

}  // namespace

LoginThrottle& LoginThrottle::forName(const QString& operatorName) { return throttles()[operatorName.toLower()]; }

void LoginThrottle::forgetAll() { throttles().clear(); }

void LoginThrottle::setClock(std::function<qint64()> clock) { throttleClock() = std::move(clock); }

qint64 LoginThrottle::now() {
    if (throttleClock())
        return throttleClock()();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void LoginThrottle::recordFailure() {
    ++failures_;
    lastFailure_ = now();
}

void LoginThrottle::recordSuccess() {
    failures_ = 0;
    lastFailure_ = -1;
}

qint64 LoginThrottle::waitMs() const {
    if (lastFailure_ < 0)
        return 0;
    // Four failures with the last one 500 ms ago leave 2000 - 500 = 1500; a wait already over
    // would be negative and becomes 0.
    return std::max<qint64>(0, delayAfter(failures_) - (now() - lastFailure_));
}

}  // namespace tk
