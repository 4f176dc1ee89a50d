#pragma once
// Test databases on both engines: a fresh SQLite file in a temporary folder, or a fresh database
// on the MariaDB server that scripts/test starts (TK_TEST_MYSQL_* in the environment).
#include "db/db.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace tk::test {

// A database that exists for the life of the object.
class TestDatabase {
public:
    explicit TestDatabase(Engine engine);
    ~TestDatabase();
    Engine engine() const { return target_.engine; }
    const DbTarget& target() const { return target_; }
    // A new connection to this database (each with its own connection name).
    std::unique_ptr<Db> connect();
    // The MariaDB server target without a database (only for MySQL).
    static DbTarget mysqlServer();
    static bool mysqlConfigured();
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    DbTarget target_;
};

std::string engineName(const ::testing::TestParamInfo<Engine>& info);

// A test that runs once per engine, with one open connection in `db`.
class EngineTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<Db> db;
};

#define TK_BOTH_ENGINES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(::tk::Engine::Sqlite, ::tk::Engine::MySql), \
                             ::tk::test::engineName)

}  // namespace tk::test
