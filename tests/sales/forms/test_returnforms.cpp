// The sales return window on both engines: a credit sale picked, its lines shown, a returned line
// refused past what was sold and taken within it, the save, the receipt, and the return list and its search.
#include "core/numbers.h"
#include "finance/receivables.h"
#include "io/settingsstore.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "sales/forms/returnforms.h"
#include "sales/forms/salelistforms.h"
#include "sales/saleposting.h"
#include "support/books.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;

namespace {

// Drives the sales return window as a clerk would, by text, keys and clicks, and then checks
// boxes, rows, stock, cash and receivables in the database. Each test starts from one posted
// credit sale of 4 pieces of B01 at 1,500, and tests that need other goods or terms post their own
// sale first. A return goes through fixed steps: the sale's number is set, a code and quantity are
// entered, a return number is given, and F8 saves. Messages go to the shared script and printouts
// to a recorded list, so a test clears the script or counts the printouts before the step it
// examines.
class SalesReturnForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override {
        registerReturnForms();
        registerSaleListForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        // A fatal failure in the base set-up leaves only that function, so it has to be checked
        // here before the database is used.
        if (HasFatalFailure() || !db)
            return;
        // The settings root points into a temporary folder owned by the fixture, so settings saved
        // by one test do not reach another.
        SettingsStore::setRoot(settingsDir.path());
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "B01"}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaBeli", "1000"},
                                            {"HargaJual", "1500"}, {"Jumlah", "10"}});
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "C1"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"}});
        // 4 of the 10 pieces go out on a one-week credit, so each test begins with a stock of 6
        // and a receivable of 6,000 for C1.
        sales::Sale s;
        s.header.tanggal = QDate::currentDate();
        s.header.tunaiKredit = "1 Minggu";
        s.header.nHari = "7";
        s.header.pelanggan = {"C1", "Budi", "Jl. Mawar", ""};
        s.lines = {sales::makeLine({"B01", "Sabun", "pcs", "", 1000, 1500}, 4, 0)};
        sales::SaleCalculator calc;
        calc.setLines(s.lines);
        // The header does not work out its own totals: they are taken from the calculator once it
        // has the lines, and must be in place before the sale is posted.
        s.header.totals = calc.totals();
        faktur = sales::postSale(*db, s, "admin", QDateTime::currentDateTime()).faktur;
    }
    // Types one entry and confirms it with Enter in the quantity box. The code goes in first
    // because the quantity is judged against the sale's lines of that code. Nothing is checked
    // here: a refused entry simply leaves the list as it was.
    void enter(CcReturJual* r, const QString& kode, const QString& jumlah) {
        r->TxtKode->setText(kode);
        r->TxtJumlah->setText(jumlah);
        QTest::keyClick(r->TxtJumlah, Qt::Key_Return);
    }
    // Reads a single value as text, so expected figures are compared in the form in which they
    // come back, such as "4500".
    QString cell(const QString& sql) { return db->scalar(sql).toString(); }
    // A sale of B01 on two lines, 2 and 3 at 1,000 (the second at `secondPrice` where given).
    QString saleOnTwoLines(const QString& terms, double secondPrice = 1000) {
        // Both lines cost 800, so the profit per unit is 200 at 1,000 and differs on the second
        // line only when its price does. Together they hold 5 pieces.
        return saleOf(terms, {sales::makeLine({"B01", "Sabun", "pcs", "", 800, 1000}, 2, 0),
                              sales::makeLine({"B01", "Sabun", "pcs", "", 800, secondPrice}, 3, 0)});
    }
    // A sale to C1 of these lines; a cash sale is paid its total.
    QString saleOf(const QString& terms, const QVector<sales::SaleLine>& lines) {
        sales::Sale s;
        s.header.tanggal = QDate::currentDate();
        s.header.tunaiKredit = terms;
        s.header.nHari = "7";
        s.header.pelanggan = {"C1", "Budi", "Jl. Mawar", ""};
        s.lines = lines;
        sales::SaleCalculator calc;
        calc.setLines(s.lines);
        s.header.totals = calc.totals();
        s.header.tunai = isCash(terms) ? calc.totals().grandTotal : 0;
        // The time lies one second ahead of the clock, which puts this sale after the one posted
        // in SetUp even when both fall within the same second.
        return sales::postSale(*db, s, "admin", QDateTime::currentDateTime().addSecs(1)).faktur;
    }
    // Opens the window on a given sale and hands back null if the form is not there, so callers
    // assert the result before using it.
    CcReturJual* openReturn(const QString& sale) {
        forms.focus("CcReturJual");
        settle();
        auto* r = forms.get<CcReturJual>("CcReturJual");
        if (r) {
            // The window is reset before the number is set, so entries from an earlier return do
            // not mix with the new sale. Setting the number is enough to load the sale; no key is
            // needed.
            r->CmdBaru_Click();
            r->TxtFaktur->setText(sale);
        }
        return r;
    }
    QTemporaryDir settingsDir;
    tk::test::RecordedPrints prints{66};
    // A reference to the list inside `prints`, not a copy, so its size grows with each printout.
    // It must stay declared after `prints`, because members are initialised in the order of
    // declaration.
    const std::vector<std::unique_ptr<RecordingSurface>>& recordings = prints.all();  // every printout, oldest first
    // The number of the sale posted in SetUp.
    QString faktur;
};
// Runs every TEST_P of this fixture once for each database engine, so expected values have to hold
// on both.
TK_BOTH_ENGINES(SalesReturnForms);

}  // namespace

// Follows one return from entry to list. Later checks build on earlier steps: the receipt and the
// list both need the return that F8 saved.
TEST_P(SalesReturnForms, AReturnIsTakenFromTheSaleSavedPrintedAndListed) {
    forms.focus("CcReturJual");
    settle();
    auto* r = forms.get<CcReturJual>("CcReturJual");
    ASSERT_TRUE(r);
    // The window opens in the middle of the screen.
    const QPoint middle = r->screen()->availableGeometry().center();
    EXPECT_LE((r->geometry().center() - middle).manhattanLength(), 10);  // the frame aside
    r->TxtFaktur->setText(faktur);
    // The customer and the sale's lines appear from the number alone, before anything else is
    // typed.
    EXPECT_EQ(r->TxtPelangganNama->text(), "Budi");
    ASSERT_EQ(r->LVa->count(), 1);

    enter(r, "B01", "5");  // more than was sold: refused
    EXPECT_EQ(r->LV1->count(), 0);
    enter(r, "B01", "1");
    ASSERT_EQ(r->LV1->count(), 1);
    // One piece at the sale's own price of 1,500; the price is not typed by the clerk.
    EXPECT_EQ(r->TxtSubTotal->text(), "1500");
    // A credit sale with a term: nothing preset; the parts must add up to the return's value.
    r->TxtPiutang->setText("1500");
    EXPECT_EQ(r->TxtTunai->text(), "0");

    // The return table is still empty, so the automatic number is the first of its series.
    r->CmdNoReturAuto->click();
    EXPECT_EQ(r->TxtFakturReturJual->text(), "RTJ0000001");
    script->clear();
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    // A message titled RETUR marks a save that went through, and the save button going grey keeps
    // the same return from being posted twice.
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_FALSE(r->CmdSimpan->isEnabled());
    EXPECT_EQ(test::rowCount(*db, "ReturJualGlobal"), 1);
    // 10 in stock, less 4 sold, plus 1 returned gives 7.
    EXPECT_EQ(cell("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'"), "7");
    // The sale left 6,000 owing, and the 1,500 set against the receivable brings the customer's
    // balance to 4,500.
    EXPECT_EQ(cell("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'C1'"), "4500");
    // The sale's line now shows what is left on it and what was returned.
    ASSERT_EQ(r->LVa->count(), 1);
    EXPECT_EQ(r->LVa->text(0, 3), "3  (retur: 1)");

    r->CmdCetak_Click();
    ASSERT_EQ(recordings.size(), 1u);
    const QString receipt = recordings[0]->allLines().join(QLatin1Char('\n'));
    EXPECT_TRUE(receipt.contains("RETUR PENJUALAN"));
    EXPECT_TRUE(receipt.contains("Mengurangi Piutang"));

    forms.focus("CcReturJualTabel");
    settle();
    auto* list = forms.get<CcReturJualTabel>("CcReturJualTabel");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->LV1->count(), 1);
}

// The right is looked up in the user table at the moment of printing, not remembered from when the
// window opened.
TEST_P(SalesReturnForms, TheReceiptReadsTheReturnRightAgainWhenItPrints) {
    operatorWith({"PenjualanC"});
    CcReturJual* r = openReturn(faktur);
    ASSERT_TRUE(r);
    enter(r, "B01", "1");
    r->CmdNoReturAuto->click();
    ASSERT_EQ(r->LV1->count(), 1);
    // The right is taken away while the window stands open.
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanC\" = 'False'");
    script->clear();
    r->CmdCetak_Click();
    // The refusal is checked together with an empty list of printouts: a message alone would not
    // show that the paper stayed blank.
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_TRUE(recordings.empty());
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanC\" = 'True'");
    // The same open window prints once the right is back, so a refusal costs the clerk neither the
    // entry nor the window.
    r->CmdCetak_Click();
    EXPECT_EQ(recordings.size(), 1u);
}

// The return's value and the cash preset from it stand whole in their boxes, however long, and are
// stored as shown.
TEST_P(SalesReturnForms, TheReturnListSearchesEveryDayForAClerkWithoutRights) {
    // A return stored before the list's period.
    test::seedRow(*db, "ReturJualGlobal", {{"NoRetur", "RJ-OLD"}, {"Faktur", faktur},
                                           {"Tanggal", Db::isoText(QDate::currentDate().addDays(-90))}, {"PelangganKode", "C1"},
                                           {"PelangganNama", "Ani"}, {"TotalMengurangiPiutang", "3000"}});
    operatorWith({});
    auto* list = dynamic_cast<CcReturJualTabel*>(forms.focus("CcReturJualTabel"));
    ASSERT_TRUE(list);
    // The row is 90 days old and lies outside the period the list opens with, so an empty list
    // here is what gives the search below its meaning.
    EXPECT_EQ(list->LV1->count(), 0);
    // The search reaches past the period and needs no right: no message appears, and the old
    // return is found by its customer's name.
    searchFor(list->TxtCari, "Ani");
    EXPECT_TRUE(script->shown().isEmpty());
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 1), "RJ-OLD");
    // The total box follows the rows found, not the period.
    EXPECT_EQ(list->TxtTotalMengurangiPiutang->text(), "3,000");
}

// The value has ten digits, one more than the cash box accepts from the keyboard. A preset cut to
// that length would pay out 123,456,789 instead of 1,234,567,890.
TEST_P(SalesReturnForms, AReturnOfAMilliardOrMoreIsPresetWholeAndSaved) {
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "MAHAL"}, {"Nama", "Genset"}, {"Satuan", "unit"}, {"HargaBeli", "900000000"},
                                        {"HargaJual", "1234567890"}, {"Jumlah", "2"}});
    const QString sale = saleOf("TUNAI", {sales::makeLine({"MAHAL", "Genset", "unit", "", 900000000, 1234567890}, 1, 0)});
    CcReturJual* r = openReturn(sale);
    ASSERT_TRUE(r);
    enter(r, "MAHAL", "1");
    ASSERT_EQ(r->LV1->count(), 1);
    EXPECT_EQ(r->TxtSubTotal->text(), "1234567890");
    EXPECT_EQ(r->TxtTunai->text(), "1234567890");
    r->CmdNoReturAuto->click();
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR") << script->last().text.toStdString();
    EXPECT_FALSE(r->CmdSimpan->isEnabled());
    // The stored amount is compared as well, since a figure could be shown whole and still be
    // shortened or rounded on its way to the table.
    EXPECT_EQ(cell("SELECT \"TotalDibayar\" FROM \"ReturJualGlobal\""), "1234567890");
    // What the clerk types stays within the box's nine characters.
    r->CmdBaru_Click();
    // Eleven digits are typed and the last two are dropped.
    QTest::keyClicks(r->TxtTunai, "12345678901");
    EXPECT_EQ(r->TxtTunai->text(), "123456789");
}

TEST_P(SalesReturnForms, ALongerCodeOfTheSaleCanBeTypedAfterAShorterOne) {
    // "B01" and "B010" on one sale: the code box waits at "B01" for Enter or the next letter.
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "B010"}, {"Nama", "Sabun besar"}, {"Satuan", "pcs"}, {"HargaBeli", "2000"},
                                        {"HargaJual", "3000"}, {"Jumlah", "10"}});
    sales::Sale s;
    s.header.tanggal = QDate::currentDate();
    s.header.tunaiKredit = "TUNAI";
    s.lines = {sales::makeLine({"B01", "Sabun", "pcs", "", 1000, 1500}, 2, 0),
               sales::makeLine({"B010", "Sabun besar", "pcs", "", 2000, 3000}, 2, 0)};
    sales::SaleCalculator calc;
    calc.setLines(s.lines);
    s.header.totals = calc.totals();
    const QString two = sales::postSale(*db, s, "admin", QDateTime::currentDateTime()).faktur;
    forms.focus("CcReturJual");
    settle();
    auto* r = forms.get<CcReturJual>("CcReturJual");
    ASSERT_TRUE(r);
    r->TxtFaktur->setText(two);
    ASSERT_EQ(r->LVa->count(), 2);
    r->TxtKode->setFocus();
    QTest::keyClicks(r->TxtKode, "B01");
    // "B01" is a complete code but also the start of "B010", so the name is shown while the focus
    // stays. Moving on at once would send the next letter into the quantity box.
    EXPECT_EQ(r->focusWidget(), r->TxtKode);
    EXPECT_EQ(r->TxtNama->text(), "Sabun");
    QTest::keyClicks(r->TxtKode, "0");
    // No longer code of this sale starts with "B010", so the focus moves to the quantity without
    // Enter.
    EXPECT_EQ(r->focusWidget(), r->TxtJumlah);
    EXPECT_EQ(r->TxtNama->text(), "Sabun besar");
    // The shorter code itself is taken with Enter.
    r->TxtKode->setFocus();
    // Going back to "B01" makes the code ambiguous again, and the focus has to wait in the code
    // box as before.
    QTest::keyClick(r->TxtKode, Qt::Key_Backspace);
    ASSERT_EQ(r->TxtKode->text(), "B01");
    EXPECT_EQ(r->focusWidget(), r->TxtKode);
    QTest::keyClick(r->TxtKode, Qt::Key_Return);
    EXPECT_EQ(r->focusWidget(), r->TxtJumlah);
    QTest::keyClicks(r->TxtJumlah, "1");
    QTest::keyClick(r->TxtJumlah, Qt::Key_Return);
    ASSERT_EQ(r->LV1->count(), 1);
    EXPECT_EQ(r->LV1->text(0, 1), "B01");
}

TEST_P(SalesReturnForms, ACashSaleWithADiscountIsPaidBackWhatItTookIn) {
    test::seedRow(*db, "MASTERBARANG", {{"Kode", "B02"}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"HargaBeli", "8000"},
                                        {"HargaJual", "9000"}, {"Jumlah", "10"}});
    // 39,500 less 5 %, rounded up to 100: the customer paid 37,600.
    sales::Sale s;
    s.header.tanggal = QDate::currentDate();
    s.header.tunaiKredit = "TUNAI";
    s.lines = {sales::makeLine({"B01", "Sabun", "pcs", "", 1000, 3500}, 1, 0),
               sales::makeLine({"B02", "Gula", "kg", "", 8000, 9000}, 4, 0)};
    sales::SaleCalculator calc;
    calc.setLines(s.lines);
    calc.setRoundingUnit(100);
    calc.setDiskonPersen(5);
    // The customer hands over 40,000 for 37,600. The returns below must add up to what the sale
    // took in, not to the cash handed over.
    calc.setTunai(40000);
    s.header.totals = calc.totals();
    s.header.tunai = calc.tunai();
    const QString cashSale = sales::postSale(*db, s, "admin", QDateTime::currentDateTime()).faktur;
    ASSERT_EQ(cell("SELECT \"GrandTotal\" FROM \"PenjualanGlobal\" WHERE \"Faktur\" = '" + cashSale + "'"), "37600");

    forms.focus("CcReturJual");
    settle();
    auto* r = forms.get<CcReturJual>("CcReturJual");
    ASSERT_TRUE(r);
    // Each line's share of the 37,600 paid: 3,500 / 39,500 x 37,600 = 3,331.65, so 3,332, and
    // 36,000 / 39,500 x 37,600 = 34,268.35, so 34,268. The two shares make up 37,600 exactly.
    const QStringList expected[] = {{"B01", "1", "3332"}, {"B02", "4", "34268"}};
    for (const QStringList& e : expected) {
        // Each pass is a return of its own on the same sale, so the second is worked out with the
        // first already stored.
        r->CmdBaru_Click();
        r->TxtFaktur->setText(cashSale);
        r->TxtKode->setText(e[0]);
        r->TxtJumlah->setText(e[1]);
        EXPECT_EQ(r->TxtTotal->text(), e[2]);
        QTest::keyClick(r->TxtJumlah, Qt::Key_Return);
        ASSERT_EQ(r->LV1->count(), 1);
        EXPECT_EQ(r->LV1->text(0, 6), e[2]);  // "Total"
        EXPECT_EQ(r->TxtSubTotal->text(), e[2]);
        EXPECT_EQ(r->TxtTunai->text(), e[2]);  // a cash sale pays the value back in cash
        r->CmdNoReturAuto->click();
        // The number is read before saving, as it is the key to this pass's rows in the cash book
        // and the return table.
        const QString number = r->TxtFakturReturJual->text();
        script->clear();
        QTest::keyClick(r->TxtKode, Qt::Key_F8);
        EXPECT_EQ(script->last().title, "RETUR");
        EXPECT_EQ(cell("SELECT \"Pengeluaran\" FROM \"Kas\" WHERE \"Faktur\" = '" + number + "'"), e[2]);
        EXPECT_EQ(cell("SELECT \"TotalNilaiRetur\" FROM \"ReturJualGlobal\" WHERE \"NoRetur\" = '" + number + "'"), e[2]);
        // Printouts pile up over the passes, so the count is taken just before printing and the
        // newest one is read.
        const size_t printed = recordings.size();
        r->CmdCetak_Click();
        ASSERT_EQ(recordings.size(), printed + 1);
        const QString receipt = recordings.back()->allLines().join(QLatin1Char('\n'));
        // The receipt groups the digits and ends the amount with a dash: 3332 is looked for as
        // "3,332,-".
        EXPECT_TRUE(receipt.contains(groupDigits(e[2].toDouble(), u',') + ",-")) << receipt.toStdString();
    }
    // 3,332 + 34,268 = 37,600: once all goods are back, the sale records its full amount as
    // returned, with no rupiah left over from rounding.
    EXPECT_EQ(cell("SELECT \"ReturRp\" FROM \"PenjualanGlobal\" WHERE \"Faktur\" = '" + cashSale + "'"), "37600");
}

TEST_P(SalesReturnForms, AmountsNoStoredTextCanHoldAreRefusedBeforePosting) {
    forms.focus("CcReturJual");
    settle();
    auto* r = forms.get<CcReturJual>("CcReturJual");
    ASSERT_TRUE(r);
    r->TxtFaktur->setText(faktur);
    enter(r, "B01", "1");
    ASSERT_EQ(r->LV1->count(), 1);
    r->CmdNoReturAuto->click();
    // The receivable box takes the rest of the value, whatever the cash box holds.
    for (const char* tunai : {"1e306", "-1e15", "1e15"}) {
        r->TxtTunai->setText(tunai);
        script->clear();
        QTest::keyClick(r->TxtKode, Qt::Key_F8);
        ASSERT_FALSE(script->shown().isEmpty()) << tunai;
        // All three amounts bring the same wording, the negative one included, so the expected
        // text is built once from 1e306.
        EXPECT_EQ(script->last().text, figureProblem({{"Tunai", 1e306}})) << tunai;
        // The button stays enabled, so the clerk can correct the amount and save the same entry.
        EXPECT_TRUE(r->CmdSimpan->isEnabled()) << tunai;
    }
    EXPECT_EQ(test::rowCount(*db, "ReturJualGlobal"), 0);
    // Still 10 less the 4 sold: the refusal comes before any stock is moved.
    EXPECT_EQ(cell("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'"), "6");
}

TEST_P(SalesReturnForms, ACodeOnTwoSaleLinesIsListedFromEachAndTheEntryPreviewsWhatIsListed) {
    auto* r = openReturn(saleOnTwoLines("TUNAI"));
    ASSERT_TRUE(r);
    // Past the 5 the two lines hold: no value, and Enter refuses it.
    r->TxtKode->setText("B01");
    r->TxtJumlah->setText("6");
    EXPECT_EQ(r->TxtTotal->text(), "");
    QTest::keyClick(r->TxtJumlah, Qt::Key_Return);
    // The limit named is the sum over both lines, 2 + 3 = 5, not what a single line holds.
    EXPECT_EQ(script->last().text, "Jumlah melebihi          \r\njumlah = 5 pcs");
    EXPECT_EQ(r->LV1->count(), 0);

    // 4: the 2 of the first line and 2 of the second, one row each; a typed price changes nothing.
    r->TxtKode->setText("B01");
    r->TxtJumlah->setText("4");
    // The preview is drawn from the lines in the same way as the listing: 2 x 1,000 + 2 x 1,000.
    EXPECT_EQ(r->TxtTotal->text(), "4000");
    QTest::keyClicks(r->TxtHargaBersih, "9");
    EXPECT_EQ(r->TxtTotal->text(), "4000");
    QTest::keyClick(r->TxtJumlah, Qt::Key_Return);
    ASSERT_EQ(r->LV1->count(), 2);
    // The columns compared are quantity, price and total.
    EXPECT_EQ(QStringList({r->LV1->text(0, 3), r->LV1->text(0, 5), r->LV1->text(0, 6)}), QStringList({"2", "1000", "2000"}));
    EXPECT_EQ(QStringList({r->LV1->text(1, 3), r->LV1->text(1, 5), r->LV1->text(1, 6)}), QStringList({"2", "1000", "2000"}));
    EXPECT_EQ(r->TxtSubTotal->text(), "4000");

    // Delete with no row picked asks nothing; with one, "Ask …" under the window's title, then away.
    script->clear();
    r->LV1->setFocus();
    r->LV1->clearSelection();  // the clerk took the mark off the row
    // The list can keep a current row after its selection is cleared. Delete has to go by the
    // selection, or it would remove a row the clerk no longer sees marked.
    QTest::keyClick(r->LV1, Qt::Key_Delete);
    EXPECT_TRUE(script->shown().isEmpty());
    EXPECT_EQ(r->LV1->count(), 2);
    r->LV1->setCurrentRow(1);
    r->LV1->setFocus();
    QTest::keyClick(r->LV1, Qt::Key_Delete);
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().title, "Batalkan Penjualan");
    // The question names the goods on the row, followed by 22 spaces that belong to the text and
    // must match.
    EXPECT_EQ(script->last().text, "Sabun" + QString(22, ' '));
    ASSERT_EQ(r->LV1->count(), 1);
    EXPECT_EQ(r->TxtSubTotal->text(), "2000");

    // The remaining row holds both pieces of the first line, so these 3 all come from the second:
    // one new row, and 2,000 + 3,000 = 5,000.
    enter(r, "B01", "3");
    ASSERT_EQ(r->LV1->count(), 2);
    EXPECT_EQ(r->TxtSubTotal->text(), "5000");
    r->TxtFakturReturJual->setText("RTJ-2L");
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_EQ(cell("SELECT \"Pengeluaran\" FROM \"Kas\" WHERE \"Faktur\" = 'RTJ-2L'"), "5000");
    EXPECT_EQ(test::rowCount(*db, "ReturJualDetail"), 2);
    // Both sale lines now count as returned in full, 2 + 3. The sum is compared as a number, so
    // the way an engine writes it does not matter.
    EXPECT_DOUBLE_EQ(cell("SELECT SUM(\"JumlahRetur\") FROM \"PenjualanDetail\" WHERE \"Faktur\" = '" + r->TxtFaktur->text() + "'")
                         .toDouble(),
                     5);
    r->CmdCetak_Click();
    ASSERT_FALSE(recordings.empty());
    const QString receipt = recordings.back()->allLines().join(QLatin1Char('\n'));
    // Rows of the same code are printed one by one, not merged into a single line.
    EXPECT_EQ(receipt.count("Sabun"), 2) << receipt.toStdString();
}

TEST_P(SalesReturnForms, AReceivablePaidWhileTheReturnWasTypedIsRefusedWithWhatRemainsNow) {
    const QString sale = saleOnTwoLines("1 Minggu");
    auto* r = openReturn(sale);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->invoice());
    // The window holds the balance as it was when the sale was loaded, and this copy goes out of
    // date with the payment below.
    EXPECT_DOUBLE_EQ(r->invoice()->piutangSisa, 5000);
    enter(r, "B01", "2");
    r->TxtPiutang->setText("2000");
    EXPECT_EQ(r->TxtTunai->text(), "0");
    // Another workstation takes 4,000 of the 5,000 meanwhile.
    const auto paid = finance::payDebt(*db, finance::DebtKind::Receivable,
                                       {.number = "BP-1", .tanggal = QDate::currentDate(), .faktur = sale, .partyKode = "C1",
                                        .partyNama = "Budi", .tunai = "4000", .operatorName = "kasir2", .sisaShown = 5000});
    ASSERT_FALSE(paid.refusal);
    r->TxtFakturReturJual->setText("RTJ-P");
    script->clear();
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    // The save checks against the stored balance: 5,000 - 4,000 leaves 1,000, too little for the
    // 2,000 set against it.
    EXPECT_EQ(script->last().text, "   Total mengurangi piutang melebihi sisa piutang faktur ini (1000)     ");
    EXPECT_TRUE(r->CmdSimpan->isEnabled());
    EXPECT_EQ(test::rowCount(*db, "ReturJualGlobal"), 0);
    // The refusal also renews the window's copy of the balance and puts the focus on the box to
    // correct, so the next try starts from the right figure.
    EXPECT_DOUBLE_EQ(r->invoice()->piutangSisa, 1000);
    EXPECT_EQ(r->focusWidget(), r->TxtPiutang);
    // Split against what remains now, it posts.
    r->TxtPiutang->setText("1000");
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_EQ(cell("SELECT \"Piutang\" FROM \"Piutang\" WHERE \"Faktur\" = '" + sale + "'"), "0");
    EXPECT_EQ(cell("SELECT \"Pengeluaran\" FROM \"Kas\" WHERE \"Faktur\" = 'RTJ-P'"), "1000");
}

// The price box and the profit per unit beside it show the line an entry draws on first: the first
// line of the code, then the second once the listed rows took all the first holds.
TEST_P(SalesReturnForms, ThePriceBoxShowsTheLineTheEntryDrawsOnFirst) {
    auto* r = openReturn(saleOnTwoLines("TUNAI", 1200));
    ASSERT_TRUE(r);
    r->TxtKode->setText("B01");
    EXPECT_EQ(QStringList({r->TxtHargaBersih->text(), r->TxtLabaPerunit->text()}), QStringList({"1000", "200"}));
    enter(r, "B01", "1");
    // A line edit reports a change only when its text differs, so the box is emptied first to make
    // the same code count as typed anew.
    r->TxtKode->clear();
    // One of the first line's two pieces is still free, so its price and profit are shown again.
    r->TxtKode->setText("B01");
    EXPECT_EQ(QStringList({r->TxtHargaBersih->text(), r->TxtLabaPerunit->text()}), QStringList({"1000", "200"}));
    enter(r, "B01", "1");
    r->TxtKode->clear();
    r->TxtKode->setText("B01");
    // The listed rows now hold both pieces of the first line, so the second line is next: 1,200
    // less the cost of 800 is a profit of 400.
    EXPECT_EQ(QStringList({r->TxtHargaBersih->text(), r->TxtLabaPerunit->text()}), QStringList({"1200", "400"}));
    r->TxtJumlah->setText("2");
    EXPECT_EQ(r->TxtTotal->text(), "2400");
}

TEST_P(SalesReturnForms, AnEntryStaysOneEntryWhenAnotherRowIsRemovedAndMovesTheStockOnce) {
    auto* r = openReturn(saleOnTwoLines("TUNAI"));
    ASSERT_TRUE(r);
    // 1 piece is left here: 10, less 4 in SetUp's sale and 5 in this one.
    const QString stockBefore = cell("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B01'");
    // 1 from the first line, then 3: the other 1 of the first line and 2 of the second.
    enter(r, "B01", "1");
    enter(r, "B01", "3");
    // The first entry gives one row and the second gives two, as it crosses from one sale line to
    // the other.
    ASSERT_EQ(r->LV1->count(), 3);
    // Without the first entry the 3 is drawn again as one: 2 from the first line, 1 from the second.
    r->LV1->setCurrentRow(0);
    r->LV1->setFocus();
    QTest::keyClick(r->LV1, Qt::Key_Delete);
    ASSERT_EQ(r->LV1->count(), 2);
    EXPECT_EQ(QStringList({r->LV1->text(0, 3), r->LV1->text(1, 3)}), QStringList({"2", "1"}));
    EXPECT_EQ(r->TxtSubTotal->text(), "3000");

    r->TxtFakturReturJual->setText("RTJ-1E");
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_EQ(test::rowCount(*db, "ReturJualDetail"), 2);
    // One entry makes one stock movement, although it was stored as two detail rows.
    const Rows moves = db->query("SELECT \"Masuk\", \"StokLama\", \"StokBaru\" FROM \"KeluarMasuk\" WHERE \"Keterangan\" = "
                                 "'Retur Penjualan'");
    ASSERT_EQ(moves.size(), 1);
    // The movement carries the whole 3, taking the stock from 1 to 4. Two movements of 2 and 1
    // would reach the same stock but split the entry.
    EXPECT_EQ(QStringList({moves[0].text(0), moves[0].text(1), moves[0].text(2)}),
              QStringList({"3", stockBefore, plainNumber(leadingNumber(stockBefore) + 3)}));
}

// One code has an accented capital and the other a trailing space, so a match on the exact text
// typed would miss both.
TEST_P(SalesReturnForms, AReturnTypedInOtherSpellingsTakesTheSaleLinesGoodsAndGoesWithTheCancellation) {
    for (const auto& [kode, stock] : {std::pair<QString, QString>{"CAFÉ", "20"}, {"G8 ", "10"}})
        test::seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", "Barang " + kode.trimmed()}, {"Satuan", "pcs"},
                                            {"HargaBeli", "300"}, {"HargaJual", "1000"}, {"Jumlah", stock}});
    QVector<sales::SaleLine> lines;
    for (const auto& [kode, jumlah] : {std::pair<QString, double>{"CAFÉ", 3}, {"G8 ", 2}})
        lines.append(sales::makeLine({kode, "Barang " + kode.trimmed(), "pcs", "", 300, 1000}, jumlah, 0));
    const QString sale = saleOf("TUNAI", lines);
    // Compares the code in the program, character by character, instead of in the query, so the
    // result does not depend on how an engine matches case or spaces. An unknown code gives an
    // empty text.
    const auto stock = [&](const QString& kode) {
        for (const Row& g : db->query("SELECT \"Kode\", \"Jumlah\" FROM \"MASTERBARANG\""))
            if (g.text(0) == kode)
                return g.text(1);
        return QString();
    };
    ASSERT_EQ(stock("CAFÉ"), "17");
    ASSERT_EQ(stock("G8 "), "8");

    // The number and the codes typed in other spellings: the window shows and lists what the sale holds.
    CcReturJual* r = openReturn(sale.toLower());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->TxtFaktur2->text(), sale);
    enter(r, "café", "3");
    enter(r, "G8", "2");
    ASSERT_EQ(r->LV1->count(), 2);
    // The rows carry the code as the sale stored it, trailing space included, so that saving finds
    // the right goods.
    EXPECT_EQ(r->LV1->text(0, 1), "CAFÉ");
    EXPECT_EQ(r->LV1->text(1, 1), "G8 ");
    // The cash preset covers both entries: 3 x 1,000 + 2 x 1,000.
    EXPECT_EQ(r->TxtTunai->text(), "5000");
    r->TxtFakturReturJual->setText("RTJ-1");
    QTest::keyClick(r->TxtKode, Qt::Key_F8);
    EXPECT_EQ(script->last().title, "RETUR");
    EXPECT_EQ(stock("CAFÉ"), "20");
    EXPECT_EQ(stock("G8 "), "10");
    // The return keeps the sale's number in its stored spelling, not in the lower case that was
    // typed.
    EXPECT_EQ(cell("SELECT \"Faktur\" FROM \"ReturJualGlobal\""), sale);

    // The cancellation window, the number typed as the return's was: the sale's cash row keeps what
    // the return paid out, and the return goes with the sale.
    auto* w = dynamic_cast<CcJualHapus*>(FormRegistry::instance().focus("CcJualHapus"));
    ASSERT_TRUE(w);
    w->TxtFaktur->setText(sale.toLower());
    // The answer is laid ready before the click, because the question comes up while the click is
    // still being handled.
    script->answerQuestion(true);
    w->CmdHapus->click();
    EXPECT_EQ(test::rowCount(*db, "PenjualanGlobal", "\"Faktur\" = ?", {sale}), 0);
    // The sale's row is gone, but the return's row stays and is only marked as cancelled.
    EXPECT_EQ(test::rowCount(*db, "ReturJualGlobal", "\"CancelledAt\" IS NOT NULL"), 1);
    EXPECT_EQ(test::cashBookTotal(*db), 0);
    // The goods were already back through the return, so cancelling must not add them again: a
    // second 3 would make 23.
    EXPECT_EQ(stock("CAFÉ"), "20");
    EXPECT_EQ(stock("G8 "), "10");
    for (const QString kode : {"CAFÉ", "G8 "})
        EXPECT_EQ(test::movedStock(*db, kode), 0) << kode.toStdString();
}
