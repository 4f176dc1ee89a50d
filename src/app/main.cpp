// Entry of the back office. Until the application shell is in place, this opens the database that
// database.ini beside the program names (or database.sqlite there), completes its tables and says so.
#include "db/connection.h"
#include "db/schema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString folder = QCoreApplication::applicationDirPath();
    QFile ini(folder + QStringLiteral("/database.ini"));
    if (ini.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&ini);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (!line.isEmpty())
                LokasiDatabase = line;
        }
    }
    bool create = false;
    if (LokasiDatabase.isEmpty()) {
        LokasiDatabase = folder + QStringLiteral("/database.sqlite");
        create = true;
    }
    try {
        tk::Db::main().open(tk::DbTarget::sqlite(LokasiDatabase, create));
        tk::ensureSchema(tk::Db::main());
    } catch (const tk::DbError& e) {
        QMessageBox::warning(nullptr, QStringLiteral("Koneksi Gagal"), e.text());
        return 1;
    }
    QMessageBox::information(nullptr, QStringLiteral("TIRTAKAS (TKS-01)"),
                             QStringLiteral("Database siap: ") + QDir::toNativeSeparators(LokasiDatabase));
    return 0;
}
