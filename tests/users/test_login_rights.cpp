// Rights of an operator and the login check, on both engines.
#include "core/scramble.h"
#include "db/schema.h"
#include "support/fixtures.h"
#include "support/testdb.h"
#include "users/login.h"
#include "users/passwords.h"
#include "users/rights.h"

using namespace tk;

// Letter case plays no part for the word true, and -1 grants as well. Otherwise the text has to
// fit as it stands: 1 grants nothing, and the leading blank in " True" already turns it into a
// refusal, so no value is trimmed first.
TEST(Rights, StoredTextThatGrants) {
    const struct {
        const char* stored;
        bool grants;
    } cases[] = {{"True", true}, {"TRUE", true}, {"true", true}, {"-1", true},  {"False", false},
                 {"false", false}, {"0", false},  {"", false},    {"1", false}, {" True", false}};
    for (const auto& c : cases)
        EXPECT_EQ(rightTextGrants(c.stored), c.grants) << c.stored;
}

// passwordMatches takes the stored text first and the typed one second. It has to cope with three
// stored forms: a hash, the older scrambled text, and an empty field, which an empty password
// matches. Letter case counts with both the hash and the scrambled form.
TEST(Passwords, HashesAndLegacyScrambledValues) {
    const QString hash = hashPassword("Rahasia 1'");
    EXPECT_TRUE(isPasswordHash(hash));
    EXPECT_FALSE(hash.contains("Rahasia"));
    EXPECT_TRUE(passwordMatches(hash, "Rahasia 1'"));
    EXPECT_FALSE(passwordMatches(hash, "rahasia 1'"));
    EXPECT_NE(hashPassword("x"), hashPassword("x"));  // salted
    // Any printable text, also the characters the scramble table has no place for.
    EXPECT_TRUE(passwordMatches(hashPassword("`~ é ñ"), "`~ é ñ"));
    // A password still in the scrambled form.
    EXPECT_TRUE(passwordMatches(AcakPassword("abc"), "abc"));
    EXPECT_FALSE(passwordMatches(AcakPassword("abc"), "ABC"));
    EXPECT_TRUE(passwordMatches("", ""));
}

class Users : public tk::test::SchemaTest {
protected:
    // The password goes into the row exactly as given, so the caller chooses its form: a hash or a
    // scrambled text. Each right is a column of the same row. Its name is built into the statement
    // through quoteIdentifier, because a placeholder can stand for a value but not for a column.
    void addOperator(const QString& name, const QString& storedPassword, const QStringList& rights = {}) {
        db->exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Password\") VALUES (?, ?)", {name, storedPassword});
        for (const QString& r : rights)
            db->exec("UPDATE \"MASTERUSER\" SET " + quoteIdentifier(r) + " = 'True' WHERE \"Nama\" = ?", {name});
    }
};
TK_BOTH_ENGINES(Users);

// Three questions settle a right: whether there are operators at all, whether the name has a row,
// and whether the right has a column. Only an empty operator table counts as the first run; an
// unknown name beside existing operators gets nothing.
TEST_P(Users, RightsFollowTheOperatorsRow) {
    // First run: no operator, every right, also one without a column.
    EXPECT_TRUE(Rights::load(*db, "").firstRun());
    EXPECT_TRUE(Rights::load(*db, "").granted("Golongan"));
    EXPECT_TRUE(Rights::load(*db, "").granted("HakTanpaKolom"));

    addOperator("Kasir", hashPassword(""), {"Golongan", "psw"});
    db->exec("UPDATE \"MASTERUSER\" SET \"pelanggan\" = '-1', \"kalkulator\" = 'False' WHERE \"Nama\" = 'Kasir'");
    const Rights kasir = Rights::load(*db, "kasir");  // names compare without case
    EXPECT_TRUE(kasir.granted("golongan"));
    EXPECT_TRUE(kasir.granted("PSW"));
    EXPECT_TRUE(kasir.granted("Pelanggan"));
    EXPECT_FALSE(kasir.granted("kalkulator"));
    EXPECT_FALSE(kasir.granted("inputmeter"));  // empty
    // A right whose column the table does not have (still missing on an old database) belongs to operators who hold pengaturan.
    EXPECT_FALSE(kasir.granted("HakTanpaKolom"));
    addOperator("Admin", hashPassword(""), {"pengaturan"});
    EXPECT_TRUE(Rights::load(*db, "Admin").granted("HakTanpaKolom"));
    // Operators exist but none of this name: nothing.
    const Rights stranger = Rights::load(*db, "Tamu");
    EXPECT_FALSE(stranger.firstRun());
    EXPECT_FALSE(stranger.granted("Golongan"));
    EXPECT_FALSE(stranger.granted("HakTanpaKolom"));
}

// The name is compared without case but with its blanks, the password exactly. The quote in O'Neil
// has to reach the database as part of the name.
TEST_P(Users, LoginCheck) {
    addOperator("Budi", hashPassword("Rahasia"));
    addOperator("O'Neil", hashPassword(""));
    const struct {
        const char* name;
        const char* password;
        bool ok;
    } cases[] = {
        {"Budi", "Rahasia", true},   {"BUDI", "Rahasia", true},   {"Budi", "rahasia", false},
        {"Budi ", "Rahasia", false}, {" Budi", "Rahasia", false}, {"Budi", "", false},
        {"Tamu", "", false},         {"O'Neil", "", true},        {"O'Neil", "x", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        const LoginCheck r = CekNamaDanPassword(*db, c.name, c.password);
        EXPECT_EQ(r.ok, c.ok) << c.name << " / " << c.password;
        if (r.ok && QString(c.name).toLower() == "budi") {
            EXPECT_EQ(r.storedName, "Budi");  // as stored, not as typed
        }
    }
    EXPECT_EQ(operatorNames(*db).size(), 2);
}

// A wrong password must leave the scrambled text untouched. The first right one replaces it, so
// the last login is checked against the new hash.
TEST_P(Users, LegacyScrambledPasswordLogsInOnceAndIsThenStoredAsHash) {
    addOperator("Lama", AcakPassword("kunci"));
    EXPECT_FALSE(CekNamaDanPassword(*db, "Lama", "salah").ok);
    EXPECT_EQ(db->first("SELECT \"Password\" FROM \"MASTERUSER\"")->text(0), AcakPassword("kunci"));
    EXPECT_TRUE(CekNamaDanPassword(*db, "Lama", "kunci").ok);
    const QString stored = db->first("SELECT \"Password\" FROM \"MASTERUSER\"")->text(0);
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_TRUE(CekNamaDanPassword(*db, "lama", "kunci").ok);
}

// The wait starts with the third failure and doubles: 1000, 2000 and so on. The eighth would give
// 32000, so 30000 is the cap at work. At 50 failures plain doubling would be far beyond 32 bits,
// yet the answer stays 30000.
TEST(LoginThrottle, RepeatedFailuresAreSlowedDown) {
    EXPECT_EQ(LoginThrottle::delayAfter(0), 0);
    EXPECT_EQ(LoginThrottle::delayAfter(2), 0);
    EXPECT_EQ(LoginThrottle::delayAfter(3), 1000);
    EXPECT_EQ(LoginThrottle::delayAfter(4), 2000);
    EXPECT_EQ(LoginThrottle::delayAfter(8), 30000);
    EXPECT_EQ(LoginThrottle::delayAfter(50), 30000);
    LoginThrottle t;
    for (int i = 0; i < 3; ++i)
        t.recordFailure();
    EXPECT_GT(t.waitMs(), 0);
    t.recordSuccess();
    EXPECT_EQ(t.waitMs(), 0);
}
