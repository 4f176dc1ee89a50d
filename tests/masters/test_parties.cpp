// Suppliers, sales persons, doctors and dosage labels on both engines: lists, searches, saves and
// deletes, and what an edit does with the payable balance.
#include "masters/parties.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tk;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

class PartiesTest : public tk::test::SchemaTest {
protected:
    QString stored(PartyKind kind, const QString& kode, const QString& column) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM " + quotedTable(partyTable(kind)) +
                              " WHERE \"Kode\" = ?",
                          {kode})
            .toString();
    }
    static QStringList codes(const Rows& rows) {
        QStringList k;
        for (const Row& r : rows)
            k << r.text("Kode");
        k.sort();
        return k;
    }
};
TK_BOTH_ENGINES(PartiesTest);

const PartyKind kParties[] = {PartyKind::Suplier, PartyKind::Sales, PartyKind::Dokter};

}  // namespace

TEST_P(PartiesTest, SearchCoversTheBalanceButNotTheBankAccount) {
    for (PartyKind kind : kParties) {
        const QString table = partyTable(kind);
        seedRow(*db, table,
                {{"Kode", "S01"}, {"Nama", "Sinar Jaya"}, {"Alamat", "Jl. Mawar"}, {"Rekening", "BCA 777"},
                 {"SaldoHutang", "250000"}, {"Keterangan", "grosir 10%"}});
        seedRow(*db, table, {{"Kode", "S02"}, {"Nama", "Abadi"}, {"Telpon", "0812"}});
        const struct {
            const char* keyword;
            QStringList found;
        } cases[] = {
            {"01Sinar", {"S01"}},      // across the joint of code and name
            {"BCA", {}},               // the bank account is not searched
            {"250000", {"S01"}},       // the balance is, though no list shows it
            {"10%", {"S01"}},          // "%" is a wildcard, and 10 still matches
            {"S0_", {"S01", "S02"}},
            {"0812", {"S02"}},
            {"", {"S01", "S02"}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(codes(searchParties(*db, kind, c.keyword)), c.found) << table.toStdString() << " " << c.keyword;
        // The list shows every row by code, the note last and the balance nowhere.
        const Rows all = listParties(*db, kind);
        ASSERT_EQ(all.size(), 2);
        EXPECT_EQ(partyCells(kind, all[0]),
                  (QStringList{"S01", "Sinar Jaya", "Jl. Mawar", "", "", "", "BCA 777", "grosir 10%"}));
    }
}

TEST_P(PartiesTest, SavesKeepTextsAsTypedAndTheBalanceAsThePostingsLeftIt) {
    for (PartyKind kind : kParties) {
        // The code is stored without its outer blanks, every other text as typed.
        Party p = partyFromColumns(kind, {{"Kode", " K1 "}, {"Nama", "Toko Baru"}, {"Alamat", "Jl. A\nNo. 5"},
                                          {"SaldoHutang", "999"}, {"Keterangan", "  catatan  "}});
        EXPECT_EQ(addParty(*db, kind, p), SaveResult::Saved);
        EXPECT_EQ(stored(kind, "K1", "Alamat"), "Jl. A\nNo. 5");
        EXPECT_EQ(stored(kind, "K1", "Keterangan"), "  catatan  ");
        EXPECT_EQ(stored(kind, "K1", "SaldoHutang"), "");  // a new party owes nothing
        p.kode = "K1";
        EXPECT_EQ(addParty(*db, kind, p), SaveResult::Duplicate);

        // A purchase on credit meanwhile: a supplier's or sales person's edit leaves the balance; a
        // doctor's edit writes back what its dialog loaded.
        db->exec("UPDATE " + quotedTable(partyTable(kind)) + " SET \"SaldoHutang\" = '50000'");
        Party edited = partyFromColumns(kind, {{"Kode", "K2"}, {"Nama", "Toko Lama"}, {"SaldoHutang", "40000"}});
        EXPECT_EQ(updateParty(*db, kind, "K1", edited), SaveResult::Saved);
        EXPECT_FALSE(findParty(*db, kind, "K1"));
        EXPECT_EQ(stored(kind, "K2", "Nama"), "Toko Lama");
        EXPECT_EQ(stored(kind, "K2", "SaldoHutang"), kind == PartyKind::Dokter ? "40000" : "50000");

        // Into another row's code: refused, both rows unchanged. A row deleted meanwhile: Missing.
        seedRow(*db, partyTable(kind), {{"Kode", "K3"}, {"Nama", "Lain"}});
        edited.kode = "K3";
        EXPECT_EQ(updateParty(*db, kind, "K2", edited), SaveResult::Duplicate);
        EXPECT_EQ(stored(kind, "K2", "Nama"), "Toko Lama");
        EXPECT_EQ(stored(kind, "K3", "Nama"), "Lain");
        EXPECT_EQ(deleteParty(*db, kind, "K3"), 1);
        EXPECT_EQ(updateParty(*db, kind, "K3", edited), SaveResult::Missing);
        EXPECT_EQ(rowCount(*db, partyTable(kind)), 1);
    }
}

TEST_P(PartiesTest, DosageLabelsKeepTheirLinesAndRefuseATakenCode) {
    const QString text = "3 x sehari\n1 tablet\nsesudah makan";
    Party label = partyFromColumns(PartyKind::Etiket, {{"Kode", "A1"}, {"Nama", text}, {"Alamat", "ignored"}});
    EXPECT_EQ(addParty(*db, PartyKind::Etiket, label), SaveResult::Saved);
    EXPECT_EQ(stored(PartyKind::Etiket, "A1", "Nama"), text);
    EXPECT_EQ(stored(PartyKind::Etiket, "A1", "Alamat"), "");  // a label keeps its code and text only
    EXPECT_EQ(addParty(*db, PartyKind::Etiket, label), SaveResult::Duplicate);
    seedRow(*db, "MASTERETIKET", {{"Kode", "B2"}, {"Nama", "Pagi"}});
    EXPECT_EQ(codes(searchParties(*db, PartyKind::Etiket, "1" + QString("3 x"))), QStringList{"A1"});
    EXPECT_EQ(codes(searchParties(*db, PartyKind::Etiket, "2Pag")), QStringList{"B2"});
    EXPECT_EQ(codes(searchParties(*db, PartyKind::Etiket, "%")), (QStringList{"A1", "B2"}));
    EXPECT_EQ(partyCells(PartyKind::Etiket, *findParty(*db, PartyKind::Etiket, "A1")), (QStringList{"A1", text}));
    label.kode = "B2";
    EXPECT_EQ(updateParty(*db, PartyKind::Etiket, "A1", label), SaveResult::Duplicate);
    EXPECT_EQ(stored(PartyKind::Etiket, "B2", "Nama"), "Pagi");
}
