#include "db/connection.h"

QString JenisDatabase = QStringLiteral("access");
QString LokasiDatabase;
QString ServerMySQL = QStringLiteral("localhost");
QString PortMySQL = QStringLiteral("3306");
QString UserMySQL = QStringLiteral("root");
QString PasswordMySQL;
QString DatabaseMySQL = QStringLiteral("NamaDatabase");

namespace tk {

bool usesMySql() { return JenisDatabase.trimmed().toLower() == QStringLiteral("mysql"); }

DbTarget currentTarget(bool withDatabase) {
    if (!usesMySql())
        return DbTarget::sqlite(LokasiDatabase.trimmed());
    DbTarget t;
    t.engine = Engine::MySql;
    t.host = ServerMySQL.trimmed();
    bool ok = false;
    const int port = PortMySQL.trimmed().toInt(&ok);
    t.port = ok && port > 0 && port < 65536 ? port : 3306;
    t.user = UserMySQL;
    t.password = PasswordMySQL;
    t.database = withDatabase ? DatabaseMySQL : QString();
    return t;
}

void setCurrentTarget(const DbTarget& target) {
    if (target.engine == Engine::Sqlite) {
        JenisDatabase = QStringLiteral("access");
        LokasiDatabase = target.path;
        return;
    }
    JenisDatabase = QStringLiteral("mysql");
    ServerMySQL = target.host;
    PortMySQL = QString::number(target.port);
    UserMySQL = target.user;
    PasswordMySQL = target.password;
    DatabaseMySQL = target.database;
}

}  // namespace tk

void BukaKoneksi() {
    tk::Db& db = tk::Db::main();
    const tk::DbTarget target = tk::currentTarget();
    // A server session dropped since the last use is noticed here and opened again.
    if (db.isOpen() && db.target() == target)
        db.reconnectIfDropped();
    db.open(target);
}
