// The payables as the list, the payables report and the payable payments report read them, on both
// engines: the period and filter boxes, what is due, and totals that add exactly.
#include "finance/debtlists.h"
#include "finance/payables.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::finance;
using tk::test::seedRow;

namespace {

// Seeds payables and payments around the edges of March 2024 and checks what the debt lists, the
// search and the two reports return and how they print it. payable() writes rows straight into the
// table, so a test can store amounts and codes that a normal payment would not produce. The same
// seeded rows are then read through different filter boxes, and the results are compared as cell
// texts, which pins column order, date format and rounding together. Receivables appear where the
// two kinds follow different rules.
const QDate kFrom(2024, 3, 1), kTo(2024, 3, 31);

QString iso(const QDate& d) { return d.toString("yyyy-MM-dd") + " 00:00:00"; }

class Payables : public tk::test::SchemaTest {
protected:
    // A payable of the supplier dated `day`; an empty paid amount stays unstored.
    void payable(const QString& faktur, const QDate& day, const QString& kode, const QString& awal, const QString& dibayar,
                 const QString& sisa, const QString& status = "Belum lunas", const QString& note = QString()) {
        // The amounts are stored as given and are not checked against each other, so a row may
        // hold a paid amount far above its original debt. The due date lies 14 days after `day`,
        // in step with the "2 Minggu" text: 01-03 is due on 15-03.
        ColumnValues v = {{"Faktur", faktur},       {"Tanggal", iso(day)}, {"Tempo", "2 Minggu"},
                          {"JatuhTempo", iso(day.addDays(14))},           {"SuplierKode", kode},
                          {"SuplierNama", "Nama " + kode},                {"HutangAwal", awal},
                          {"Hutang", sisa},         {"Keterangan", note.isEmpty() ? "Pembelian: " + faktur : note},
                          {"Operator", "ADM"},      {"Status", status}};
        if (!dibayar.isEmpty())
            v.append({"HutangDibayar", dibayar});
        seedRow(*db, "Hutang", v);
    }
    // Keeps the order of the list, so comparing with it checks the sorting too unless the caller
    // sorts first.
    static QStringList fakturs(const DebtList& l) {
        QStringList out;
        for (const DebtRow& r : l.rows)
            out << r.faktur;
        return out;
    }
};
TK_BOTH_ENGINES(Payables);

}  // namespace

TEST_P(Payables, TheListHoldsTheOpenPayablesOfThePeriodAndSupplier) {
    // F3 and F1 lie on the first and last day and must be listed; F0 and F9 lie one day outside
    // and must not. F2 and F4 are settled and drop out in either spelling of the status. F5
    // carries a blank before its supplier code, which the boxes below depend on.
    payable("F3", kFrom, "SUP01", "100", "", "100");
    payable("F1", kTo, "SUP02", "200", "50", "150");
    payable("F2", kFrom.addDays(3), "SUP01", "300", "300", "0", "Lunas");
    payable("F4", kFrom.addDays(4), "SUP01", "300", "300", "0", "LUNAS");
    payable("F0", kFrom.addDays(-1), "SUP01", "100", "", "100");
    payable("F9", kTo.addDays(1), "SUP01", "100", "", "100");
    payable("F5", kFrom.addDays(5), " SUP01", "100", "", "100");
    // SEMUA takes every supplier, whatever its case or surrounding blanks, while an empty box
    // matches none. The rows come back as F1, F3, F5, which is neither the order they were stored
    // in nor the order of their dates.
    const struct {
        const char* box;
        QStringList listed;
    } cases[] = {{"SEMUA", {"F1", "F3", "F5"}}, {" semua ", {"F1", "F3", "F5"}}, {"SUP01", {"F3"}},
                 // No supplier holds the code: the rows of the box's code without its blanks, by the code rule.
                 {" SUP01", {"F3"}},          {"SUP9", {}},                    {"", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(fakturs(openDebts(*db, DebtKind::Payable, {kFrom, kTo, c.box})), c.listed) << c.box;
    // A supplier stored with a blank, as an import of an earlier version left it: its debts under its
    // stored code and under the code without the blank, however the box names it.
    seedRow(*db, "MASTERSUPLIER", {{"Kode", " SUP01"}, {"Nama", "Sumber"}});
    // Once the master table holds " SUP01", all three spellings lead to that supplier, and F5
    // joins F3 in the result. Before the seeding above, the box " SUP01" gave F3 alone.
    for (const char* box : {" SUP01", "SUP01", "sup01"})
        EXPECT_EQ(fakturs(openDebts(*db, DebtKind::Payable, {kFrom, kTo, box})), (QStringList{"F3", "F5"})) << box;
    // A period whose start lies after its end gives an empty list and no error.
    EXPECT_TRUE(openDebts(*db, DebtKind::Payable, {kTo, kFrom}).rows.isEmpty());

    const DebtList all = openDebts(*db, DebtKind::Payable, {kFrom, kTo});
    // The argument of cells() is the row number printed in the first column. Without a supplier
    // box the list covers every supplier, as SEMUA does.
    EXPECT_EQ(all.rows[0].cells(1), QStringList({"1", "F1", "31-03-2024", "2 Minggu", "14-04-2024", "SUP02", "Nama SUP02", "200",
                                                 "50", "150", "Pembelian: F1", "ADM", "Belum lunas"}));
    EXPECT_EQ(all.rows[1].cells(2)[8], "") << "a payable never paid shows an empty paid cell";
}

TEST_P(Payables, TotalsAddExactlyAndRoundOnceAndUnpaidAddsNothing) {
    payable("F1", kFrom, "SUP01", "2.5", "", "2.5");
    payable("F2", kFrom, "SUP01", "2.5", "1000000.25", "2.5");
    payable("F3", kFrom, "SUP01", "1500000", "", "1500000");
    // The sum is taken first and rounded once: 2.5 + 2.5 + 1500000 = 1500005. Rounding each amount
    // first would turn every 2.5 into 2 or 3 and end at 1500004 or 1500006. The paid column sums
    // to 1000000.25 and prints as 1,000,000.
    EXPECT_EQ(openDebts(*db, DebtKind::Payable, {kFrom, kTo}).totalTexts(), QStringList({"1,500,005", "1,000,000", "1,500,005"}));
    // An empty open list totals to "0" in each column, unlike the report further down, which
    // leaves its totals blank.
    EXPECT_EQ(openDebts(*db, DebtKind::Payable, {kTo.addDays(1), kTo.addDays(2)}).totalTexts(), QStringList({"0", "0", "0"}));
}

// isDue() gets only a date. A payable compares days, so one due today at 10:00 is already due. A
// receivable is held against the start of today, so the same moment is not due yet, while midnight
// today is. A due date that is not set is never due for either kind.
TEST(DebtRow, APayableIsDueFromItsDueDayAndAReceivableFromItsDueMoment) {
    const QDate today(2024, 3, 15);
    const QTime midnight(0, 0);
    const struct {
        DebtKind kind;
        QDateTime due;
        bool isDue;
    } cases[] = {
        {DebtKind::Payable, QDateTime(today.addDays(-3), midnight), true},
        {DebtKind::Payable, QDateTime(today, midnight), true},
        {DebtKind::Payable, QDateTime(today, QTime(10, 0)), true},
        {DebtKind::Payable, QDateTime(today.addDays(1), midnight), false},
        {DebtKind::Payable, QDateTime(), false},
        {DebtKind::Receivable, QDateTime(today.addDays(-3), QTime(23, 0)), true},
        {DebtKind::Receivable, QDateTime(today, midnight), true},
        {DebtKind::Receivable, QDateTime(today, QTime(10, 0)), false},
        {DebtKind::Receivable, QDateTime(today.addDays(1), midnight), false},
        {DebtKind::Receivable, QDateTime(), false},
    };
    for (const auto& c : cases) {
        DebtRow r;
        r.kind = c.kind;
        r.jatuhTempo = c.due;
        EXPECT_EQ(r.isDue(today), c.isDue) << int(c.kind) << " " << c.due.toString(Qt::ISODate).toStdString();
    }
}

TEST_P(Payables, EachKindShowsAnAmountNotStoredAsItsOwnListsDo) {
    payable("F1", kFrom, "SUP01", "100", "", "100");
    // Stores an empty text where payable() would have left the column out, so both kinds are read
    // from the same stored value.
    db->exec("UPDATE \"Hutang\" SET \"HutangDibayar\" = ''");
    seedRow(*db, "Piutang", {{"Faktur", "P1"}, {"Tanggal", iso(kFrom)}, {"PelangganKode", "PLG1"}, {"PiutangAwal", "100"},
                             {"PiutangDibayar", ""}, {"Piutang", "100"}, {"Status", "Belum lunas"}});
    const DebtList payables = openDebts(*db, DebtKind::Payable, {kFrom, kTo});
    const DebtList receivables = openDebts(*db, DebtKind::Receivable, {kFrom, kTo});
    ASSERT_EQ(payables.rows.size(), 1);
    ASSERT_EQ(receivables.rows.size(), 1);
    EXPECT_EQ(payables.rows[0].cells(1)[8], "");
    EXPECT_EQ(receivables.rows[0].cells(1)[8], "0");
    // value(0) returns a default row when the list is empty, where indexing would go out of range.
    // Cell 6 is the paid amount here; the open list has it at 8 because it also prints the
    // supplier's code and name.
    EXPECT_EQ(debtReport(*db, DebtKind::Payable, kFrom, kTo, "SEMUA").rows.value(0).reportCells(1)[6], "");
    EXPECT_EQ(debtReport(*db, DebtKind::Receivable, kFrom, kTo, "SEMUA").rows.value(0).reportCells(1)[6], "0");

    // A payment stored without an amount: a payable's lists 0, a receivable's an empty cell.
    seedRow(*db, "BayarHutang", {{"Faktur", "BH-1"}, {"Tanggal", iso(kFrom)}, {"FakturHutang", "F1"}, {"SuplierKode", "SUP01"}});
    seedRow(*db, "BayarPiutang", {{"Faktur", "BP-1"}, {"Tanggal", iso(kFrom)}, {"FakturPiutang", "P1"}, {"PelangganKode", "PLG1"}});
    EXPECT_EQ(debtPayments(*db, DebtKind::Payable, kFrom, kTo, "SEMUA").rows.value(0).cells(1)[6], "0");
    EXPECT_EQ(debtPayments(*db, DebtKind::Receivable, kFrom, kTo, "SEMUA").rows.value(0).cells(1)[6], "");
}

TEST_P(Payables, ASearchFindsOpenPayablesOfEverySupplierAcrossTheJoinedColumns) {
    // INV7 gets a note of its own so that "khusus" can match only there. INV9 is settled and INV6
    // lies after the period, so neither may turn up, even for the empty keyword.
    payable("INV7", kFrom, "SUP01", "100", "", "100", "Belum lunas", "catatan khusus");
    payable("INV8", kFrom, "SUP02", "100", "", "100");
    payable("INV9", kFrom, "SUP01", "100", "100", "0", "Lunas");
    payable("INV6", kTo.addDays(1), "SUP01", "100", "", "100");
    const struct {
        const char* keyword;
        QStringList found;
    } cases[] = {{"7SUP", {"INV7"}}, {"khusus", {"INV7"}}, {"Nama SUP02", {"INV8"}}, {"", {"INV7", "INV8"}}, {"zzz", {}}};
    for (const auto& c : cases) {
        QStringList found = fakturs(searchOpenDebts(*db, DebtKind::Payable, kFrom, kTo, c.keyword));
        // Sorted because this test fixes which rows are found and not their order.
        found.sort();
        EXPECT_EQ(found, c.found) << c.keyword;
    }
}

TEST_P(Payables, TheReportListsByStatusInAnyCaseWithWholeAmounts) {
    payable("F1", kFrom, "SUP01", "1000.5", "", "1000.5");
    payable("F2", kTo, "SUP01", "1001.5", "1001.5", "0", "Lunas");
    // The box must equal a whole status, in any case. "BELUM" is only the start of one, so it
    // selects no rows and has no title.
    const struct {
        const char* status;
        int rows;
        const char* title;
    } cases[] = {{"SEMUA", 2, "LAPORAN HUTANG"},           {" semua ", 2, "LAPORAN HUTANG"},
                 {"LUNAS", 1, "LAPORAN HUTANG LUNAS"},     {"lunas", 1, "LAPORAN HUTANG LUNAS"},
                 {"BELUM LUNAS", 1, "LAPORAN HUTANG BELUM LUNAS"}, {"belum lunas", 1, "LAPORAN HUTANG BELUM LUNAS"},
                 {"BELUM", 0, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(debtReport(*db, DebtKind::Payable, kFrom, kTo, c.status).rows.size(), c.rows) << c.status;
        EXPECT_EQ(debtReportTitle(DebtKind::Payable, c.status), c.title) << c.status;
    }
    const DebtReport all = debtReport(*db, DebtKind::Payable, kFrom, kTo, "SEMUA");
    ASSERT_EQ(all.rows.size(), 2);
    const DebtRow& unpaid = all.rows[0].faktur == "F1" ? all.rows[0] : all.rows[1];
    // A half goes to the even neighbour: 1000.5 prints as 1000, and 1001.5 in the totals as 1,002.
    // The paid cell stays empty because nothing was stored.
    EXPECT_EQ(unpaid.reportCells(1), QStringList({"1", "F1", "01-03-2024", "2 Minggu", "15-03-2024", "1000", "", "1000",
                                            "Belum lunas", "Pembelian: F1"}));
    EXPECT_EQ(all.totalTexts(), QStringList({"2,002", "1,002", "1,000"}));
    EXPECT_EQ(debtReport(*db, DebtKind::Payable, kFrom, kTo, "BELUM").totalTexts(), QStringList({"", "", ""}));
}

TEST_P(Payables, ThePaymentsReportFiltersBySupplierAndRoundsTheCash) {
    const auto payment = [&](const QString& faktur, const QDate& day, const QString& kode, const QString& tunai) {
        seedRow(*db, "BayarHutang", {{"Faktur", faktur}, {"Tanggal", iso(day)}, {"FakturHutang", "F1"}, {"SuplierKode", kode},
                                     {"SuplierNama", "Toko"}, {"Tunai", tunai}, {"Operator", "ADM"}});
    };
    // BH-1 and BH-2 sit on the two edge days, BH-4 and BH-5 one day outside them. BH-3 holds cash
    // that is not a number; it still counts as a row but adds 0.
    payment("BH-1", kFrom, "SUP01", "1500.5");
    payment("BH-2", kTo, "SUP02", "1501.5");
    payment("BH-3", kFrom, "SUP01", "abc");
    payment("BH-4", kTo.addDays(1), "SUP01", "10");
    payment("BH-5", kFrom.addDays(-1), "SUP01", "10");
    const struct {
        const char* box;
        int rows;
        const char* total;
    } cases[] = {{"SEMUA", 3, "3,002"}, {" Semua ", 3, "3,002"}, {" SUP01 ", 2, "1,500"}, {"", 0, ""}, {"SUP9", 0, ""}};
    for (const auto& c : cases) {
        const DebtPaymentList l = debtPayments(*db, DebtKind::Payable, kFrom, kTo, c.box);
        EXPECT_EQ(l.rows.size(), c.rows) << c.box;
        EXPECT_EQ(l.totalText(), c.total) << c.box;
    }
    QStringList cash;
    for (const DebtPaymentRow& r : debtPayments(*db, DebtKind::Payable, kFrom, kTo, "SEMUA").rows)
        cash << r.cells(1)[6];
    // The sort compares texts, which here gives the same order as the numbers. 1500.5 goes down to
    // 1500 and 1501.5 up to 1502, each to the even side.
    cash.sort();
    EXPECT_EQ(cash, QStringList({"0", "1500", "1502"}));
    EXPECT_EQ(debtPayments(*db, DebtKind::Payable, kFrom, kTo, "SUP02").rows[0].cells(1),
              QStringList({"1", "BH-2", "31-03-2024", "F1", "SUP02", "Toko", "1502", "ADM"}));
}

TEST_P(Payables, SupplierLinesAreFoundByTheTrimmedCode) {
    seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP01"}, {"Nama", "Sumber"}, {"Alamat", "Jl. A"}, {"Telpon", "0812"}});
    EXPECT_EQ(supplierCodes(*db), QStringList({"SUP01"}));
    const auto found = supplierLines(*db, " SUP01 ");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->nama + "|" + found->alamat + "|" + found->telpon, "Sumber|Jl. A|0812");
    // SEMUA is the filter word for all suppliers and no stored code, so there are no lines to show
    // for it.
    EXPECT_FALSE(supplierLines(*db, "SEMUA"));
}
