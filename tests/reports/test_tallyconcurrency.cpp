// Two workstations tallying at once on one database: each is its own process (this program run again
// with the workstation's environment) and tallies its own period over and over; every tally must give
// exactly the rows of its own period, never a row of the other's.
#include "core/numbers.h"
#include "db/schema.h"
#include "reports/itemsales.h"
#include "support/fixtures.h"
#include "support/testdb.h"
#include "support/workstation.h"

#include <QCoreApplication>

using namespace tk;
using namespace tk::reports;
using tk::test::TestDatabase;

namespace {

constexpr int kGoods = 150;
constexpr int kRuns = 25;

QString code(int n) { return QStringLiteral("BRG%1").arg(n, 4, 10, QLatin1Char('0')); }

// Workstation "a" tallies May, "b" June. Goods n sold n % 7 lines of 2 units in May and one line of
// n % 5 units in June.
QDate firstDay(const QString& who) { return who == u'a' ? QDate(2024, 5, 1) : QDate(2024, 6, 1); }
QDate lastDay(const QString& who) { return firstDay(who).addMonths(1).addDays(-1); }
int expectedLines(const QString& who, int n) { return who == u'a' ? n % 7 : 1; }
double expectedUnits(const QString& who, int n) { return who == u'a' ? 2.0 * (n % 7) : n % 5; }

}  // namespace

// One workstation's program, run as its own process by the test below.
TEST(TallyWorkstation, TallyingProcess) {
    const QString who = qEnvironmentVariable("TK_TALLY_WHO");
    const std::unique_ptr<Db> workstation = test::openWorkstationDb(QStringLiteral("workstation-") + who);
    if (!workstation)
        GTEST_SKIP() << "runs only as a workstation process of the test below";
    Db& db = *workstation;
    for (int run = 0; run < kRuns; ++run) {
        ItemTally t;
        try {
            t = runItemTally(db, who == u'a' ? TallyKind::Ranking : TallyKind::QuantitySold, firstDay(who), lastDay(who),
                             QStringLiteral("SEMUA"), QStringLiteral("SEMUA"));
        } catch (const DbError& e) {
            FAIL() << "tally " << run << " of " << who.toStdString() << ": " << e.what();
        }
        ASSERT_EQ(t.listed.size(), kGoods) << "run " << run;
        for (const TallyRow& r : t.listed) {
            const int n = r.kode.mid(3).toInt();
            ASSERT_EQ(r.rating1, QString::number(expectedLines(who, n))) << r.kode.toStdString() << " run " << run;
            ASSERT_EQ(r.rating2, plainNumber(expectedUnits(who, n))) << r.kode.toStdString() << " run " << run;
        }
    }
}

class TwoTallies : public ::testing::TestWithParam<Engine> {};

TEST_P(TwoTallies, AtOnceEachGivesTheRowsOfItsOwnPeriod) {
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<Db> db;
    try {
        database = std::make_unique<TestDatabase>(GetParam());
        db = database->connect();
        ensureSchema(*db);
        Db::Transaction tx(*db);
        for (int n = 0; n < kGoods; ++n) {
            test::seedRow(*db, "MASTERBARANG", {{"Kode", code(n)}, {"Nama", QStringLiteral("Barang %1").arg(n)}, {"Jumlah", "10"}});
            for (int i = 0; i < n % 7; ++i)
                test::seedRow(*db, "RatingBarang", {{"Kode", code(n)}, {"Tanggal", "2024-05-10 00:00:00"}, {"Rating1", "1"}, {"Rating2", "2"}});
            test::seedRow(*db, "RatingBarang",
                          {{"Kode", code(n)}, {"Tanggal", "2024-06-20 00:00:00"}, {"Rating1", "1"}, {"Rating2", QString::number(n % 5)}});
        }
        tx.commit();
    } catch (const DbError& e) {
        FAIL() << e.what();
    }
    const DbTarget& target = database->target();

    QProcess workstations[2];
    for (int n = 0; n < 2; ++n) {
        test::startWorkstation(workstations[n], "TallyWorkstation.TallyingProcess", target,
                               {{"TK_TALLY_WHO", n == 0 ? "a" : "b"}});
    }
    for (QProcess& p : workstations) {
        ASSERT_TRUE(test::workstationFinished(p, 180000));
    }
    // The scratch table holds one whole tally: one row per goods item.
    EXPECT_EQ(test::rowCount(*db, "RatingBarang_Temp"), kGoods);
}

TK_BOTH_ENGINES(TwoTallies);
