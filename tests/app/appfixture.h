#pragma once
// A program folder and settings store of its own for each test, the keyring off, the globals fresh.
#include "app/startup.h"
#include "db/connection.h"
#include "io/secretstore.h"
#include "io/settingsstore.h"
#include "users/login.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tk::test {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        setProgramFolder(dir.path());
        SettingsStore::setRoot(dir.filePath("config"));
        setKeyringEnabled(false);
        AturVariabelAplikasi();
        LoginThrottle::forgetAll();
        LokasiDatabase.clear();
        Db::main().close();
    }
    void TearDown() override {
        Db::main().close();
        setProgramFolder(QString());
        JenisDatabase = "access";
        DatabaseMySQL = "NamaDatabase";
    }
    QTemporaryDir dir;
};

}  // namespace tk::test
