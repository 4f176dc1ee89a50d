// The one payment road over both kinds of debt, on both engines: the cash as typed, and a party gone
// from its master table.
#include "core/numbers.h"
#include "finance/debtpayment.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tk;
using namespace tk::finance;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

const QDate kPaid(2024, 3, 20);

// Where each kind keeps its debts, their payments, its parties and the cash-book column it moves.
struct KindTables {
    const char *debt, *remaining, *payments, *parties, *balance, *cash;
};

KindTables tablesOf(DebtKind kind) {
    return kind == DebtKind::Payable
               ? KindTables{"Hutang", "Hutang", "BayarHutang", "MASTERSUPLIER", "SaldoHutang", "Pengeluaran"}
               : KindTables{"Piutang", "Piutang", "BayarPiutang", "MASTERPELANGGAN", "SaldoPiutang", "Pemasukan"};
}

class DebtPayments : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        // Each kind has a party with a balance of 5,000 and its debt D1, and a debt D2 of a party that
        // is not in the master table.
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "P01"}, {"Nama", "Sumber"}, {"SaldoHutang", "5000"}});
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P01"}, {"Nama", "Sumber"}, {"SaldoPiutang", "5000"}});
        for (const char* faktur : {"D1", "D2"}) {
            const QString kode = QString::fromLatin1(faktur) == "D1" ? "P01" : "P09";
            seedRow(*db, "Hutang", {{"Faktur", faktur}, {"Tanggal", "2024-03-01 00:00:00"}, {"SuplierKode", kode},
                                    {"SuplierNama", "Sumber"}, {"HutangAwal", "5000"}, {"Hutang", "5000"},
                                    {"Status", "Belum lunas"}});
            seedRow(*db, "Piutang", {{"Faktur", faktur}, {"Tanggal", "2024-03-01 00:00:00"}, {"PelangganKode", kode},
                                     {"PelangganNama", "Sumber"}, {"PiutangAwal", "5000"}, {"Piutang", "5000"},
                                     {"Status", "Belum lunas"}});
        }
    }
    QString text(const QString& sql, const QVariantList& params = {}) { return db->scalar(sql, params).toString(); }
};
TK_BOTH_ENGINES(DebtPayments);

}  // namespace

TEST_P(DebtPayments, EachKindPaysTheCashTypedAndAPartyGoneFromItsTableChangesNoBalance) {
    const struct {
        DebtKind kind;
        const char* faktur;
        const char* kode;
        const char* tunai;
        bool refused;
        const char* stored;     // the payment row's Tunai
        const char* remaining;  // the debt's remaining amount after it
        const char* balance;    // the party's balance after it
        bool partyFound;
    } cases[] = {
        // Cash that is no number above 0 is refused and writes nothing.
        {DebtKind::Payable, "D1", "P01", "", true, "", "5000", "5000", false},
        {DebtKind::Payable, "D1", "P01", "abc", true, "", "5000", "5000", false},
        {DebtKind::Receivable, "D1", "P01", "", true, "", "5000", "5000", false},
        {DebtKind::Receivable, "D1", "P01", "abc", true, "", "5000", "5000", false},
        // A thousands dot ends the number; a payable's payment stores the amount, a receivable's the
        // cash as typed.
        {DebtKind::Payable, "D1", "P01", "150.000", false, "150", "4850", "4850", true},
        {DebtKind::Receivable, "D1", "P01", "150.000", false, "150.000", "4850", "4850", true},
        // The debt of a party no one has: the payment stands, no balance changes.
        {DebtKind::Payable, "D2", "P09", "100", false, "100", "4900", "5000", false},
        {DebtKind::Receivable, "D2", "P09", "100", false, "100", "4900", "5000", false},
    };
    for (const auto& c : cases) {
        const KindTables t = tablesOf(c.kind);
        const std::string what = std::string(t.debt) + " " + c.faktur + " \"" + c.tunai + "\"";
        for (const char* table : {"Kas", "BayarHutang", "BayarPiutang"})
            db->exec(QStringLiteral("DELETE FROM \"%1\"").arg(table));
        db->exec("UPDATE \"Hutang\" SET \"HutangDibayar\" = NULL, \"Hutang\" = '5000', \"Status\" = 'Belum lunas'");
        db->exec("UPDATE \"Piutang\" SET \"PiutangDibayar\" = NULL, \"Piutang\" = '5000', \"Status\" = 'Belum lunas'");
        db->exec("UPDATE \"MASTERSUPLIER\" SET \"SaldoHutang\" = '5000'");
        db->exec("UPDATE \"MASTERPELANGGAN\" SET \"SaldoPiutang\" = '5000'");

        const PostedDebtPayment p = payDebt(*db, c.kind, {.number = "B-1", .tanggal = kPaid, .faktur = c.faktur,
                                                          .partyKode = c.kode, .partyNama = "Sumber", .tunai = c.tunai,
                                                          .operatorName = "Kasir"});
        EXPECT_EQ(p.refusal.has_value(), c.refused) << what;
        if (c.refused) {
            EXPECT_EQ(p.refusal->text, kCashRequired) << what;
        }
        EXPECT_EQ(rowCount(*db, t.payments), c.refused ? 0 : 1) << what;
        EXPECT_EQ(rowCount(*db, "Kas"), c.refused ? 0 : 1) << what;
        if (!c.refused) {
            EXPECT_EQ(text(QStringLiteral("SELECT \"Tunai\" FROM \"%1\"").arg(t.payments)), c.stored) << what;
            EXPECT_EQ(leadingNumber(text(QStringLiteral("SELECT \"%1\" FROM \"Kas\"").arg(t.cash))), leadingNumber(c.stored))
                << what;
            EXPECT_EQ(p.partyFound, c.partyFound) << what;
        }
        EXPECT_EQ(text(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Faktur\" = ?").arg(t.remaining, t.debt), {c.faktur}),
                  c.remaining)
            << what;
        EXPECT_EQ(text(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"Kode\" = 'P01'").arg(t.balance, t.parties)), c.balance)
            << what;
    }
}
