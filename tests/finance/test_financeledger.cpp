// The money ledger writers on both engines, against the rows that sales, returns, purchases,
// cancellations, payments, cash entries and expenses write; and two writers composed in one posting.
#include "db/posting.h"
#include "finance/financeledger.h"
#include "support/fixtures.h"
#include "support/testdb.h"

using namespace tk;
using namespace tk::finance;
using tk::test::SchemaTest;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

// Calls the ledger writers inside a posting, as they demand, and then reads the tables to see
// which columns moved and which stayed. Cash entries go to `Kas`; debts go to `Piutang` or
// `Hutang` by their kind, and a balance change given with them moves the party's balance in its
// master table. The last tests turn to transactions: writers called without one, and a posting
// whose second writer fails. This date is shared by the entries, and due dates are counted from
// it.
const QDateTime kDay(QDate(2024, 3, 1), QTime(0, 0));

// The outgoing amount is not set and is stored as 0. The status is filled here, whereas an entry
// that leaves it out gets a null in the table.
CashEntry cashSale(const QString& faktur, double total) {
    CashEntry e;
    e.faktur = faktur;
    e.tanggal = kDay;
    e.kategori = "Penjualan";
    e.pemasukan = total;
    e.keterangan = faktur + " -Pelanggan: PLG0001 Budi Jl. Mawar 0812 ";
    e.operatorName = "ADM";
    e.status = QString("Pemasukan");
    e.pemasukanPengeluaran = "Pemasukan";
    return e;
}

// The initial and the remaining amount start equal, since nothing is paid yet. The due date is
// worked out here, 14 days after 1 March being 15 March; `tempo` is a text beside it. The change
// of the customer's balance is not part of the entry and is handed to addDebt() separately.
DebtEntry creditSale(const QString& faktur, double total) {
    DebtEntry e;
    e.faktur = faktur;
    e.tanggal = kDay;
    e.tempo = "2 Minggu";
    e.jatuhTempo = kDay.addDays(14);
    e.partyKode = "PLG0001";
    e.partyNama = "Budi";
    e.awal = total;
    e.sisa = total;
    e.keterangan = faktur;
    e.operatorName = "ADM";
    e.status = "Belum lunas";
    return e;
}

}  // namespace

// Gives each test a customer and a supplier whose balances the debt writers can move, and short
// ways to run a posting and read the result.
class FinanceLedger : public SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        // The base set-up may leave no database, and seeding would then go through a null pointer.
        if (!db)
            return;
        // The customer starts at 250000 rather than 0, so a balance that is overwritten instead of
        // added to shows up. The supplier has no balance at all, to try the writers on an empty
        // one.
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG0001"}, {"Nama", "Budi"}, {"SaldoPiutang", "250000"}});
        seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP01"}, {"Nama", "Toko Sumber"}});
    }
    // The `test::` is needed: without it the name would mean this member, which takes no database.
    void inPosting(const std::function<void()>& body) { test::inPosting(*db, body); }
    QString text(const QString& sql) { return db->scalar(sql).toString(); }
    // Expects the table to hold exactly one row, so it also notices a writer that added a row
    // where it should have changed one. The expectation is not fatal because the function returns
    // a value.
    Row only(const QString& table) {
        const Rows rows = db->query("SELECT * FROM " + quotedTable(table));
        EXPECT_EQ(rows.size(), 1) << table.toStdString();
        return rows.value(0);
    }
};

// A number may occur more than once in `Kas`. Adding never merges rows, and a change is aimed at
// one row by number and category.
TEST_P(FinanceLedger, CashBookRowsAreAddedAsGivenAndChangedInPlace) {
    CashEntry entry;  // a cash entry writes no status
    entry.faktur = "KAS-1";
    entry.tanggal = kDay;
    entry.kategori = "Listrik";
    entry.pengeluaran = 75000;
    entry.keterangan = "bulan Maret ";
    entry.operatorName = "ADM";
    entry.pemasukanPengeluaran = "PENGELUARAN";
    inPosting([&] {
        addCashEntry(*db, cashSale("PJL-1", 12400));
        addCashEntry(*db, cashSale("PJL-1", 500));  // a second row of the number stays as it is
        addCashEntry(*db, entry);
    });
    const Row sale = db->query("SELECT * FROM \"Kas\" WHERE \"Faktur\" = 'PJL-1'").value(0);
    EXPECT_EQ(sale.text("Kategori"), "Penjualan");
    EXPECT_EQ(sale.text("Pemasukan"), "12400");
    EXPECT_EQ(sale.text("Pengeluaran"), "0");
    EXPECT_EQ(sale.text("Status"), "Pemasukan");
    EXPECT_EQ(sale.text("PemasukanPengeluaran"), "Pemasukan");
    EXPECT_TRUE(sale.value("Waktu").isNull());
    EXPECT_EQ(sale.date("Tanggal"), QDate(2024, 3, 1));
    const Row cash = db->query("SELECT * FROM \"Kas\" WHERE \"Faktur\" = 'KAS-1'").value(0);
    // Null and not empty text, because the entry left its status unset.
    EXPECT_TRUE(cash.value("Status").isNull());
    EXPECT_EQ(cash.text("Pengeluaran"), "75000");
    // The trailing blank survives: the writer stores the note as it is given.
    EXPECT_EQ(cash.text("Keterangan"), "bulan Maret ");

    // A cancellation zeroes the first row of the number of its kind and replaces its note; nothing else
    // changes.
    CashEntry cancelled;
    // A default entry has both amounts at 0, so the note is all that needs setting. Its empty
    // category and operator do no harm, because the column list of the call decides what is
    // written.
    cancelled.keterangan = "Transaksi dibatalkan (dihapus)";
    // Both start at the opposite of what is expected, so the checks fail if a call does not set
    // them.
    bool found = false, missing = true;
    inPosting([&] {
        found = changeCashEntry(*db, "PJL-1", "Penjualan", cancelled, {"Pemasukan", "Pengeluaran", "Keterangan"});
        // A number without a row is reported as false and does not throw, so the caller has to
        // look at the result.
        missing = changeCashEntry(*db, "PJL-9", "Penjualan", cancelled, {"Pemasukan"});
    });
    EXPECT_TRUE(found);
    EXPECT_FALSE(missing);
    const Rows rows = db->query("SELECT * FROM \"Kas\" WHERE \"Faktur\" = 'PJL-1'");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text("Pemasukan"), "0");
    EXPECT_EQ(rows[0].text("Keterangan"), "Transaksi dibatalkan (dihapus)");
    EXPECT_EQ(rows[0].text("Kategori"), "Penjualan");
    EXPECT_EQ(rows[0].text("Status"), "Pemasukan");
    EXPECT_EQ(rows[0].text("Operator"), "ADM");
    // The second row has the same number and category and still keeps its 500, so one row is
    // changed and not every match.
    EXPECT_EQ(rows[1].text("Pemasukan"), "500");

    // An expense edit rewrites its eight columns.
    CashEntry edited = entry;
    // The row is looked up by its stored category, "Listrik"; the new one, "Air", is among the
    // columns to write.
    edited.kategori = "Air";
    edited.pengeluaran = 80000;
    inPosting([&] {
        changeCashEntry(*db, "KAS-1", "Listrik", edited,
                        {"Faktur", "Tanggal", "PemasukanPengeluaran", "Kategori", "Keterangan", "Pemasukan", "Pengeluaran",
                         "Operator"});
    });
    EXPECT_EQ(text("SELECT \"Kategori\" || '/' || \"Pengeluaran\" FROM \"Kas\" WHERE \"Faktur\" = 'KAS-1'"), "Air/80000");
}

// Follows one debt through its life. The remainder goes 150000, 130000 after the return, 30000
// after the first payment and 0 after the second; the customer's balance goes 250000, 400000,
// 380000, 280000 and back to 250000. Each change is a posting of its own.
TEST_P(FinanceLedger, ReceivablesFromSaleToReturnCancellationAndPayment) {
    // A credit sale: the row owes the grand total and the customer's balance rises by it.
    BalanceResult raised;
    inPosting([&] { raised = addDebt(*db, DebtKind::Receivable, creditSale("PJL-1", 150000), 150000); });
    EXPECT_EQ(raised.before, 250000);
    EXPECT_EQ(raised.after, 400000);
    Row r = only("Piutang");
    EXPECT_EQ(r.text("Tempo"), "2 Minggu");
    EXPECT_EQ(r.date("JatuhTempo"), QDate(2024, 3, 15));
    EXPECT_EQ(r.text("PiutangAwal"), "150000");
    EXPECT_EQ(r.text("Piutang"), "150000");
    // The paid amount stays null until a first payment and counts as 0 then.
    EXPECT_TRUE(r.value("PiutangDibayar").isNull());
    EXPECT_EQ(r.text("Status"), "Belum lunas");
    EXPECT_EQ(text("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\""), "400000");

    // A return lowers the initial and remaining amounts and the balance, and appends its note.
    DebtChange ret;
    // The initial amount falls together with the remainder, so that it stays the sum of what is
    // paid and what is owed: 130000 = 0 + 130000. The two amounts are given as positive numbers to
    // subtract, while balanceChange carries its own sign; mixing these up would raise the debt or
    // the balance.
    ret.lowerInitial = ret.lowerRemaining = 20000;
    ret.appendNote = "; retur RTJ0000001";
    ret.balanceChange = -20000;
    inPosting([&] { changeDebt(*db, DebtKind::Receivable, "PJL-1", ret); });
    r = only("Piutang");
    EXPECT_EQ(r.text("PiutangAwal"), "130000");
    EXPECT_EQ(r.text("Piutang"), "130000");
    EXPECT_EQ(r.text("Keterangan"), "PJL-1; retur RTJ0000001");
    EXPECT_EQ(text("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\""), "380000");

    // A part payment: paid rises from empty, the remainder falls, the status stays; then the rest settles it.
    DebtChange pay;
    pay.raisePaid = pay.lowerRemaining = 100000;
    // Takes effect once the remainder is down to 0: the payment of 100000 leaves 30000 and the old
    // status stands, the next one of 30000 brings "Lunas".
    pay.settledStatus = QString("Lunas");
    pay.balanceChange = -100000;
    DebtResult part, rest;
    inPosting([&] { part = changeDebt(*db, DebtKind::Receivable, "PJL-1", pay); });
    // The result holds the amounts after the change, so a caller need not read the row again.
    EXPECT_EQ(part.dibayar, 100000);
    EXPECT_EQ(part.sisa, 30000);
    EXPECT_EQ(only("Piutang").text("Status"), "Belum lunas");
    // The same change is used again, so both the amounts and the balance have to be set anew; the
    // settled status carries over.
    pay.raisePaid = pay.lowerRemaining = 30000;
    pay.balanceChange = -30000;
    inPosting([&] { rest = changeDebt(*db, DebtKind::Receivable, "PJL-1", pay); });
    r = only("Piutang");
    EXPECT_EQ(r.text("PiutangDibayar"), "130000");
    EXPECT_EQ(r.text("Piutang"), "0");
    EXPECT_EQ(r.text("Status"), "Lunas");
    EXPECT_EQ(text("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\""), "250000");

    // A cancellation zeroes what is owed, settles it and replaces the note; initial amount and balance stay.
    inPosting([&] { addDebt(*db, DebtKind::Receivable, creditSale("PJL-2", 5000), 0); });
    DebtChange cancel;
    // Sets the remainder outright, whatever was owed, where lowerRemaining subtracts. An unset
    // value leaves the remainder alone, so 0 is a real instruction here.
    cancel.setRemaining = 0;
    cancel.replaceNote = QString("Transaksi dibatalkan (dihapus)");
    DebtResult none;
    inPosting([&] {
        changeDebt(*db, DebtKind::Receivable, "PJL-2", cancel);
        // A number without a debt does not throw; rowFound in the result tells the caller.
        none = changeDebt(*db, DebtKind::Receivable, "PJL-9", cancel);
    });
    EXPECT_FALSE(none.rowFound);
    const Row c = db->query("SELECT * FROM \"Piutang\" WHERE \"Faktur\" = 'PJL-2'").value(0);
    EXPECT_EQ(c.text("Piutang"), "0");
    EXPECT_EQ(c.text("PiutangAwal"), "5000");
    // Settled although the change names no settled status: bringing the remainder to 0 is enough.
    EXPECT_EQ(c.text("Status"), "Lunas");
    EXPECT_EQ(c.text("Keterangan"), "Transaksi dibatalkan (dihapus)");
    // PJL-2 was added with a balance change of 0 and cancelled without one, so the balance does
    // not move. Neither writer derives it from the debt; the caller has to state it.
    EXPECT_EQ(text("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\""), "250000");
}

// The same calls as for receivables, with the kind choosing `Hutang`, its columns and the
// supplier's balance. The debt and the balance both run 500, 400, 0.
TEST_P(FinanceLedger, PayablesFromPurchaseToReturnAndPayment) {
    DebtEntry purchase;
    purchase.faktur = "INV-77";
    purchase.tanggal = QDateTime(QDate(2014, 7, 18), QTime(0, 0));
    purchase.tempo = "1 Minggu";
    purchase.jatuhTempo = QDateTime(QDate(2014, 7, 25), QTime(0, 0));
    purchase.partyKode = "SUP01";
    purchase.partyNama = "Toko Sumber";
    purchase.awal = purchase.sisa = 500;
    purchase.keterangan = "Pembelian: INV-77";
    purchase.operatorName = "ADM";
    purchase.status = "Belum lunas";
    inPosting([&] { addDebt(*db, DebtKind::Payable, purchase, 500); });
    Row h = only("Hutang");
    EXPECT_EQ(h.text("SuplierKode"), "SUP01");
    EXPECT_EQ(h.text("HutangAwal"), "500");
    EXPECT_EQ(h.text("Hutang"), "500");
    EXPECT_EQ(h.date("JatuhTempo"), QDate(2014, 7, 25));
    EXPECT_EQ(text("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\""), "500");  // an empty balance counts as 0

    DebtChange ret;  // a purchase return of 100 against the debt
    ret.lowerInitial = ret.lowerRemaining = 100;
    ret.balanceChange = -100;
    DebtChange pay;  // then the rest is paid
    pay.raisePaid = pay.lowerRemaining = 400;
    pay.settledStatus = QString("Lunas");
    pay.balanceChange = -400;
    // Both changes share one transaction and the second builds on the first: the return leaves
    // 400, which is just what the payment of 400 settles. Had the payment seen the old 500, a
    // remainder of 100 would stay open.
    inPosting([&] {
        changeDebt(*db, DebtKind::Payable, "INV-77", ret);
        changeDebt(*db, DebtKind::Payable, "INV-77", pay);
    });
    h = only("Hutang");
    EXPECT_EQ(h.text("HutangAwal"), "400");
    EXPECT_EQ(h.text("HutangDibayar"), "400");
    EXPECT_EQ(h.text("Hutang"), "0");
    EXPECT_EQ(h.text("Status"), "Lunas");
    // Neither change carries a note, so the one from the purchase stays.
    EXPECT_EQ(h.text("Keterangan"), "Pembelian: INV-77");
    EXPECT_EQ(text("SELECT \"SaldoHutang\" FROM \"MASTERSUPLIER\""), "0");
    EXPECT_EQ(text("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\""), "250000");  // the other ledger stays
}

TEST_P(FinanceLedger, AReturnOrCancellationThatLeavesNothingOwedSettlesTheDebt) {
    // A debt of 500; a change that brings it to 0 or below settles it, one that leaves something
    // owed, or only reads it, keeps it open.
    struct Case {
        // The designated values must be written in the order in which DebtChange declares its
        // members, or the cases do not compile. None of them names a settled status, so the result
        // rests on the remainder alone: 500 - 600 = -100 is kept as a negative amount and counts
        // as settled, 500 - 499 = 1 stays open.
        const char* what;
        DebtChange change;
        const char* sisa;
        const char* status;
    } cases[] = {
        {"return of the whole debt", {.lowerRemaining = 500, .lowerInitial = 500}, "0", "Lunas"},
        {"return past the debt", {.lowerRemaining = 600, .lowerInitial = 600}, "-100", "Lunas"},
        {"return of a part", {.lowerRemaining = 499, .lowerInitial = 499}, "1", "Belum lunas"},
        {"cancellation", {.setRemaining = 0}, "0", "Lunas"},
        {"return paid wholly in cash", {.appendNote = "; retur"}, "500", "Belum lunas"},
    };
    for (DebtKind kind : {DebtKind::Receivable, DebtKind::Payable}) {
        // The column with the remainder bears the name of its table, in `Piutang` as in `Hutang`,
        // so this text serves for both further down.
        const QString table = kind == DebtKind::Receivable ? "Piutang" : "Hutang";
        for (const Case& c : cases) {
            // Each case uses the number F-1 again and only() wants a single row, so the previous
            // debt has to go first.
            db->exec("DELETE FROM " + quotedTable(table));
            DebtEntry debt = creditSale("F-1", 500);
            // Added and changed in two postings with no balance change, as this test looks at the
            // debt row alone.
            inPosting([&] { addDebt(*db, kind, debt, 0); });
            inPosting([&] { changeDebt(*db, kind, "F-1", c.change); });
            const Row r = only(table);
            // Remainder and status are joined into one text, so that a failure shows both at once
            // together with the table and the case.
            EXPECT_EQ(r.text(table) + "|" + r.text("Status"), QString(c.sisa) + "|" + c.status) << table.toStdString() << ": " << c.what;
        }
        // A debt already at 0 that a change only reads keeps its status.
        db->exec("DELETE FROM " + quotedTable(table));
        // The debt starts at 0 with the open status, and the empty change neither lowers nor sets
        // the remainder. Settling thus hangs on a change that touches the remainder, not on
        // finding 0 there.
        inPosting([&] { addDebt(*db, kind, creditSale("F-1", 0), 0); });
        inPosting([&] { changeDebt(*db, kind, "F-1", {}); });
        EXPECT_EQ(only(table).text("Status"), "Belum lunas") << table.toStdString();
    }
}

TEST_P(FinanceLedger, WritersRefuseToRunOutsideATransaction) {
    // Puts a debt in place for changeDebt() to find, so its exception cannot be put down to a
    // missing row. The balance change of 0 keeps the customer at 250000.
    inPosting([&] { addDebt(*db, DebtKind::Receivable, creditSale("PJL-1", 100), 0); });
    EXPECT_THROW(addCashEntry(*db, cashSale("PJL-2", 100)), DbError);
    EXPECT_THROW(changeCashEntry(*db, "PJL-1", "Penjualan", cashSale("PJL-1", 0), {"Pemasukan"}), DbError);
    EXPECT_THROW(addDebt(*db, DebtKind::Receivable, creditSale("PJL-2", 100), 100), DbError);
    EXPECT_THROW(changeDebt(*db, DebtKind::Receivable, "PJL-1", {.setRemaining = 0}), DbError);
    EXPECT_THROW(changeBalance(*db, DebtKind::Payable, "SUP01", 10), DbError);
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
    EXPECT_EQ(rowCount(*db, "Piutang"), 1);
    // The cancellation outside a transaction did not get as far as zeroing the debt.
    EXPECT_EQ(text("SELECT \"Piutang\" FROM \"Piutang\""), "100");
    EXPECT_EQ(text("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\""), "250000");
}

TEST_P(FinanceLedger, AComposedPostingWhoseSecondWriterFailsLeavesNothing) {
    // A credit sale's cash-book row and receivable, the receivable failing as a broken database would.
    test::failWrites(*db, "Piutang", "INSERT", "piutang rusak");
    // Caught by hand, because the test reads the exception's texts, which EXPECT_THROW would not
    // hand over.
    try {
        runPosting(*db, "Penjualan gagal disimpan", [&]() -> PostingOutcome {
            // This row is written without trouble before the receivable fails, so its absence
            // afterwards shows that the posting was rolled back as a whole.
            addCashEntry(*db, cashSale("PJL-1", 150000));
            addDebt(*db, DebtKind::Receivable, creditSale("PJL-1", 150000), 150000);
            // An empty outcome means that the body refuses nothing and the posting may be kept.
            return std::nullopt;
        });
        FAIL() << "the failing writer did not throw";
    } catch (const DbError& e) {
        // The message is the text given to the posting, fit to show to a user; the cause reported
        // by the database is kept apart in reason().
        EXPECT_EQ(e.message(), "Penjualan gagal disimpan");
        EXPECT_TRUE(e.reason().contains("piutang rusak")) << e.what();
    }
    // A transaction left open would swallow the writes of whatever came next.
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
    EXPECT_EQ(rowCount(*db, "Piutang"), 0);
    EXPECT_EQ(text("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\""), "250000");

    // The same when the failing part is a posting of its own that the outer one tries to carry on past.
    EXPECT_THROW(runPosting(*db, "Penjualan gagal disimpan", [&]() -> PostingOutcome {
                     addCashEntry(*db, cashSale("PJL-2", 5000));
                     try {
                         runPosting(*db, "Piutang gagal disimpan", [&]() -> PostingOutcome {
                             // Fails like the one before, as inserts into `Piutang` are still set
                             // to fail.
                             addDebt(*db, DebtKind::Receivable, creditSale("PJL-2", 5000), 5000);
                             return std::nullopt;
                         });
                     } catch (const DbError&) {
                     }
                     // The body swallowed the inner error and ends normally, yet the outer posting
                     // must throw: once an inner posting has failed, the outer one cannot be kept
                     // without its part.
                     return std::nullopt;
                 }),
                 DbError);
    // The cash row of PJL-2 went with the rest, though nothing was wrong with it.
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
}

TK_BOTH_ENGINES(FinanceLedger);
