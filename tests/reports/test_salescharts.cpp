// The sales charts on both engines: the 31 daily values of each kind for a seeded month against sums
// done here, the days a month lacks, month and year texts that name none, and the choice of the kind.
#include "reports/salescharts.h"
#include "support/fixtures.h"
#include "support/testdb.h"

#include <QRandomGenerator>

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

class SalesChartsTest : public tk::test::SchemaTest {};
TK_BOTH_ENGINES(SalesChartsTest);

QString day(int y, int m, int d, const char* time = "00:00:00") {
    return QDate(y, m, d).toString("yyyy-MM-dd ") + time;
}

}  // namespace

TEST_P(SalesChartsTest, TheDailyValuesOfEachKindMatchTheSumsOfTheMonth) {
    // March 2014: sales on most days, several on some; purchases on a few.
    QVector<double> omzet(31, 0), laba(31, 0), count(31, 0), beli(31, 0);
    QRandomGenerator rng(27);
    int n = 0;
    for (int d = 1; d <= 31; ++d) {
        const int sales = d % 7 == 0 ? 0 : int(rng.bounded(4));
        for (int s = 0; s < sales; ++s) {
            const double grand = int(rng.bounded(200000)) + 0.5;
            const double profit = int(rng.bounded(20000)) - 5000;
            seedRow(*db, "PenjualanGlobal", {{"Faktur", QString("J%1").arg(++n)}, {"Tanggal", day(2014, 3, d)},
                                             {"GrandTotal", QString::number(grand, 'f', 1)}, {"Laba", QString::number(profit)}});
            omzet[d - 1] += grand;
            laba[d - 1] += profit;
            count[d - 1] += 1;
        }
        if (d % 5 == 0) {
            seedRow(*db, "PembelianGlobal", {{"Faktur", QString("B%1").arg(d)}, {"Tanggal", day(2014, 3, d)},
                                             {"GrandTotal", QString::number(d * 1250)}});
            beli[d - 1] += d * 1250;
        }
    }
    // A sale with an empty grand total counts one sale and adds nothing.
    seedRow(*db, "PenjualanGlobal", {{"Faktur", "J-kosong"}, {"Tanggal", day(2014, 3, 7)}, {"Laba", "x"}});
    count[6] += 1;
    // Outside the month, or later than its day's midnight: in no day.
    seedRow(*db, "PenjualanGlobal", {{"Faktur", "J-feb"}, {"Tanggal", day(2014, 2, 28)}, {"GrandTotal", "5000"}});
    seedRow(*db, "PenjualanGlobal", {{"Faktur", "J-apr"}, {"Tanggal", day(2014, 4, 1)}, {"GrandTotal", "5000"}});
    seedRow(*db, "PenjualanGlobal", {{"Faktur", "J-siang"}, {"Tanggal", day(2014, 3, 3, "13:00:00")}, {"GrandTotal", "5000"}});

    struct Kind {
        ChartKind kind;
        QVector<double> expected;
        double divisor;
    } kinds[] = {{ChartKind::Omzet, omzet, 1000}, {ChartKind::Laba, laba, 1000}, {ChartKind::JumlahTransaksi, count, 1},
                 {ChartKind::TotalPembelian, beli, 1000}};
    for (const Kind& k : kinds) {
        const QVector<double> values = chartValues(*db, k.kind, "March", "2014");
        ASSERT_EQ(values.size(), 31);
        for (int d = 0; d < 31; ++d)
            EXPECT_NEAR(values[d], k.expected[d] / k.divisor, 1e-9) << int(k.kind) << " Tgl " << d + 1;
    }
    // The quotient is not rounded: 2500 and 750 on one day give 3.25, and two sales.
    seedRow(*db, "PenjualanGlobal", {{"Faktur", "A1"}, {"Tanggal", day(2014, 5, 9)}, {"GrandTotal", "2500"}});
    seedRow(*db, "PenjualanGlobal", {{"Faktur", "A2"}, {"Tanggal", day(2014, 5, 9)}, {"GrandTotal", "750"}});
    EXPECT_EQ(chartValues(*db, ChartKind::Omzet, " may ", "2014")[8], 3.25);
    EXPECT_EQ(chartValues(*db, ChartKind::JumlahTransaksi, "May", "2014")[8], 2);
    // A month text that is no English month name, or a year text that is no year: 31 zeros.
    for (const auto& [bulan, tahun] : {std::pair{"Maret", "2014"}, std::pair{"", "2014"}, std::pair{"March", "20x4"}, std::pair{"March", ""}})
        EXPECT_EQ(chartValues(*db, ChartKind::Omzet, bulan, tahun), QVector<double>(31, 0.0)) << bulan << "/" << tahun;
}

TEST_P(SalesChartsTest, DaysTheMonthLacksShowZero) {
    for (int d : {28, 29})
        seedRow(*db, "PenjualanGlobal", {{"Faktur", QString("F%1").arg(d)}, {"Tanggal", day(2016, 2, d)}, {"GrandTotal", "1000"}});
    seedRow(*db, "PenjualanGlobal", {{"Faktur", "M1"}, {"Tanggal", day(2016, 3, 1)}, {"GrandTotal", "1000"}});
    seedRow(*db, "PenjualanGlobal", {{"Faktur", "A30"}, {"Tanggal", day(2016, 4, 30)}, {"GrandTotal", "1000"}});
    const QVector<double> feb2016 = chartValues(*db, ChartKind::JumlahTransaksi, "February", "2016");
    EXPECT_EQ(feb2016.mid(27), (QVector<double>{1, 1, 0, 0}));  // Tgl 29 of a leap year; 30 and 31 never
    EXPECT_EQ(chartValues(*db, ChartKind::JumlahTransaksi, "February", "2014").mid(28), (QVector<double>{0, 0, 0}));
    const QVector<double> april = chartValues(*db, ChartKind::JumlahTransaksi, "April", "2016");
    EXPECT_EQ(april[29], 1);
    EXPECT_EQ(april[30], 0);  // a month of 30 days: not the first of May
}

TEST(SalesChartFigures, KindTextsTitlesAndLabels) {
    struct Case {
        const char* jenis;
        ChartKind kind;
        const char* title;
    } cases[] = {
        {"", ChartKind::Omzet, "GRAFIK OMZET PENJUALAN"},
        {"apa saja", ChartKind::Omzet, "GRAFIK OMZET PENJUALAN"},
        {"  laba penjualan ", ChartKind::Laba, "GRAFIK LABA PENJUALAN"},
        {"JUMLAH TANSAKSI PENJUALAN", ChartKind::JumlahTransaksi, "GRAFIK JUMLAH TANSAKSI PENJUALAN"},
        {"JUMLAH TRANSAKSI PENJUALAN", ChartKind::Omzet, "GRAFIK OMZET PENJUALAN"},  // the kind is spelled without the R
        {"total nilai pembelian", ChartKind::TotalPembelian, "GRAFIK TOTAL NILAI PEMBELIAN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chartFigureFor(c.jenis).kind, c.kind) << c.jenis;
        EXPECT_EQ(chartFigureFor(c.jenis).title, c.title) << c.jenis;
    }
    EXPECT_EQ(chartTitle(chartFigureFor("OMZET PENJUALAN"), "March", "2014"), "GRAFIK OMZET PENJUALAN March 2014 (dalam ribuan)");
    EXPECT_EQ(chartTitle(chartFigureFor("JUMLAH TANSAKSI PENJUALAN"), "March", "2014"), "GRAFIK JUMLAH TANSAKSI PENJUALAN March 2014 ");
    EXPECT_EQ(chartFigureFor("LABA PENJUALAN").colour, QColor(0, 250, 0));
    const QStringList labels = chartLabels();
    ASSERT_EQ(labels.size(), 31);
    EXPECT_EQ(labels[6], "Tgl 7");
    EXPECT_EQ(chartMonth("Mar"), 3);
    EXPECT_EQ(chartMonth("3"), std::nullopt);
    EXPECT_EQ(chartYear(" 2014 "), 2014);
}
