#pragma once
// Forms use the process-wide connection: a test on both engines whose connection globals, and so
// `Db::main()` after BukaKoneksi(), point at the test database, with the schema made.
#include "db/connection.h"
#include "db/schema.h"
#include "support/fixtures.h"
#include "support/testdb.h"

namespace tk::test {

class MainDbTest : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        setCurrentTarget(database->target());
        BukaKoneksi();
    }
    void TearDown() override {
        Db::main().close();
        JenisDatabase = QStringLiteral("access");
        LokasiDatabase.clear();
        ServerMySQL = QStringLiteral("localhost");
        PortMySQL = QStringLiteral("3306");
        UserMySQL = QStringLiteral("root");
        PasswordMySQL.clear();
        DatabaseMySQL = QStringLiteral("NamaDatabase");
        SchemaTest::TearDown();
    }
};

}  // namespace tk::test
