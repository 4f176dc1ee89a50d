// The stock-taking windows on both engines: the add button by its right, a count typed and saved
// through the entry form with its two messages, the list's search, and the goods picker.
#include "masters/forms/mastersformsfixture.h"
#include "stock/forms/stocktakingforms.h"
#include "support/recordedprints.h"
#include "ui/listview.h"
#include "ui/searchbox.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tk;

namespace {

// Drives the stock count windows over two goods whose codes, 12 and 123, share a beginning. The
// tests open the list, go from it to the entry form and from there to the goods picker, then read
// the outcome from the controls, from the messages in script and from the tables. A saved count
// has to agree in three places: the new StokOpname row, the stock in MASTERBARANG and the list's
// total. Rights are changed in the database while a window is open, to show that a command reads
// them when it runs.
class StockTakingForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override { registerStockTakingForms(); }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        // The blanks around the name are deliberate: the entry form must show it trimmed. The
        // price of 2500 and the stock of 10 are the base of the differences worked out below.
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "12"}, {"Nama", " Sabun "}, {"Satuan", "pcs"}, {"HargaBeli", "2500"},
                                            {"Jumlah", "10"}});
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "123"}, {"Nama", "Odol"}, {"Satuan", "tube"}, {"Jumlah", "4"}});
    }
    DjStokOpname* list() {
        // Focusing also activates a list that is already loaded, so a test can call this again to
        // see the rights applied anew. It gives null when the window did not open.
        auto* l = dynamic_cast<DjStokOpname*>(forms.focus("DjStokOpname"));
        settle();
        return l;
    }
    // The count entry opened from the list by an operator who may add counts.
    DjStokOpnameInput* newCount() {
        // StokOpnameA alone is enough to open the list and use its add button. A test that also
        // prints grants StokOpname itself.
        operatorWith({"StokOpnameA"});
        DjStokOpname* l = list();
        if (!l)
            return nullptr;
        l->CmdTambah->click();
        settle();
        return forms.get<DjStokOpnameInput>("DjStokOpnameInput");
    }
};
TK_BOTH_ENGINES(StockTakingForms);

}  // namespace

TEST_P(StockTakingForms, ACountTypedAndSavedShowsInTheList) {
    operatorWith({"StokOpnameA", "StokOpname"});
    DjStokOpname* l = list();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->CmdTambah->isVisible());
    EXPECT_EQ(l->TxtTotalGrandTotal->text(), "0");
    l->CmdTambah->click();
    settle();
    auto* in = forms.get<DjStokOpnameInput>("DjStokOpnameInput");
    ASSERT_TRUE(in && in->isVisible());
    // 123 can be typed by hand: 12 shows its goods, but the focus waits in the code box while a longer
    // code begins with it; 123 moves on at once, and 12 moves on with Enter.
    QTest::keyClicks(in->TxtKode, "12");
    // Typed key by key, not with setText, because the move of the focus depends on what each key
    // leaves in the box.
    EXPECT_EQ(in->TxtNama->text(), "Sabun");
    EXPECT_EQ(QApplication::focusWidget(), in->TxtKode);
    // No longer code begins with 123, so the focus goes on to the count without Enter.
    QTest::keyClicks(in->TxtKode, "3");
    EXPECT_EQ(in->TxtNama->text(), "Odol");
    EXPECT_EQ(QApplication::focusWidget(), in->TxtStokNyata);
    in->TxtKode->setFocus();
    // The Backspace turns 123 back into 12, and the goods shown follow the code in this direction
    // too.
    QTest::keyClick(in->TxtKode, Qt::Key_Backspace);
    EXPECT_EQ(in->TxtNama->text(), "Sabun");
    EXPECT_EQ(in->TxtStokKomputer->text(), "10");
    // The difference is the count less the stock: 0 - 10 = -10, and at 2500 each that is -25000.
    EXPECT_EQ(in->TxtSelisih->text(), "-10");        // the empty count reads as 0
    EXPECT_EQ(in->TxtTotalSelisih->text(), "-25000");
    EXPECT_EQ(QApplication::focusWidget(), in->TxtKode);
    QTest::keyClick(in->TxtKode, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), in->TxtStokNyata);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    // 7 - 10 = -3 pieces, worth -3 * 2500 = -7500. The figures follow the typing, before anything
    // is saved.
    EXPECT_EQ(in->TxtSelisih->text(), "-3");
    EXPECT_EQ(in->TxtTotalSelisih->text(), "-7500");
    // A reason longer than its column is refused before the count is stored.
    in->TxtAlasan->setEditText(QString(300, 'r'));
    in->CmdSimpan->click();
    settle();
    EXPECT_EQ(script->last().text, "Alasan paling panjang 250 huruf ");
    // No row means the length was checked before the insert, so neither engine had to reject the
    // text.
    EXPECT_EQ(test::rowCount(*db, "StokOpname"), 0);
    script->clear();
    in->TxtAlasan->setEditText("Rusak");
    in->CmdSimpan->click();
    settle();
    // Exactly two messages since the clear: first the stock that was set, then the saved count.
    // The order is part of what is checked.
    ASSERT_EQ(script->shown().size(), 2);
    EXPECT_EQ(script->shown()[0].text, "Data stok (jumlah) barang di set menjadi = 7 pcs");
    EXPECT_EQ(script->shown()[0].title, "");
    EXPECT_EQ(script->shown()[1].text, "Data StokOpname berhasil disimpan  ");
    // The save unloads the entry form, so its pointer must not be used from here on.
    EXPECT_FALSE(forms.isLoaded("DjStokOpnameInput"));
    ASSERT_EQ(l->LV1->count(), 1);
    EXPECT_EQ(l->LV1->text(0, 2), "12");
    EXPECT_EQ(l->LV1->text(0, 10), "Rusak");
    EXPECT_EQ(l->TxtTotalGrandTotal->text(), "-7,500");
    // The stock is set to the counted 7, not lowered by some other amount, and agrees with the
    // first message.
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = '12'").toString(), "7");

    // Printing reads the list's ribbon right again: refused once it is taken away, printed while held.
    test::RecordedPrints prints;
    // Without a WHERE clause the right is taken from all operators, including the one logged in.
    // The open window keeps its print button, so the refusal has to come from the click.
    db->exec("UPDATE \"MASTERUSER\" SET \"StokOpname\" = 'False'");
    l->CmdCetak->click();
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_EQ(prints.last, nullptr);
    db->exec("UPDATE \"MASTERUSER\" SET \"StokOpname\" = 'True'");
    l->CmdCetak->click();
    EXPECT_NE(prints.last, nullptr);
}

TEST_P(StockTakingForms, TheSearchFindsCountsOfEveryDayWhateverTheFilters) {
    const auto counted = [&](const QString& id, const QDate& day, const QString& kode, const QString& nama,
                             const QString& alasan, const QString& value) {
        // The rows are written directly, past the entry form, because a test needs a count dated
        // before today.
        test::seedRow(*db, "StokOpname", {{"Id", id}, {"Kode", kode}, {"Nama", nama}, {"Satuan", "pcs"}, {"HargaBeli", "2500"},
                                          {"StokKomputer", "10"}, {"StokNyata", "7"}, {"Selisih", "-3"},
                                          {"TotalSelisih", value}, {"Alasan", alasan}, {"Tanggal", Db::isoText(day)},
                                          {"Operator", "ADM"}});
    };
    counted("A", QDate::currentDate(), "12", "Sabun", "Rusak", "-7500");
    counted("B", QDate::currentDate().addDays(-10), "123", "Odol", "Hilang", "-2500");  // before the list's day
    DjStokOpname* l = list();
    ASSERT_TRUE(l);
    // The list holds today's counts, and the reason filter keeps count A. The filter stays set
    // during the searches that follow.
    l->TxtAlasan->setEditText("Rusak");
    ASSERT_EQ(l->LV1->count(), 1);
    EXPECT_EQ(l->TxtTotalGrandTotal->text(), "-7,500");

    // Count B is ten days old and has the reason "Hilang", so it fails both the day and the
    // filter. Finding it shows that a search sets both aside.
    searchFor(l->TxtCari, "Odol");
    ASSERT_EQ(l->LV1->count(), 1);
    EXPECT_EQ(l->LV1->text(0, 2), "123");
    // The seeded value, although -3 pieces at 2500 would give -7500: the total adds up the stored
    // TotalSelisih and does not work it out again.
    EXPECT_EQ(l->TxtTotalGrandTotal->text(), "-2,500");
    // The empty box ("Cari...") finds every count; a change of a filter lists the day's again.
    searchFor(l->TxtCari, QString::fromLatin1(kSearchPlaceholder));
    EXPECT_EQ(l->LV1->count(), 2);
    // -7500 and -2500 together, so the total covers the rows found and not just the day's.
    EXPECT_EQ(l->TxtTotalGrandTotal->text(), "-10,000");
    l->TxtAlasan->setEditText("SEMUA");
    // The filter now lets all reasons through, yet count B is gone: the change has ended the
    // search and the list is back to its day.
    ASSERT_EQ(l->LV1->count(), 1);
    EXPECT_EQ(l->LV1->text(0, 2), "12");
}

TEST_P(StockTakingForms, TheChecksThePickerAndTheRight) {
    auto* in = newCount();
    ASSERT_TRUE(in);
    // The code box is still empty here, which has a message of its own. A code that finds no
    // goods, such as the blanks below, gets a different one.
    in->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "    Isikan barcode / kode barang   ");
    in->TxtKode->setText("   ");
    in->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "    data belum terplih    ");
    EXPECT_EQ(test::rowCount(*db, "StokOpname"), 0);

    in->CmdKodeBarang_Click();
    settle();
    auto* picker = forms.get<DjStokOpnameInputBarang>("DjStokOpnameInputBarang");
    ASSERT_TRUE(picker && picker->isVisible());
    ASSERT_EQ(picker->LV1->count(), 2);
    picker->TxtCari->setText("Odol");
    // The search runs on Enter; setting the text alone is not relied on.
    QTest::keyClick(picker->TxtCari, Qt::Key_Return);
    ASSERT_EQ(picker->LV1->count(), 1);
    picker->choose(0);
    settle();
    EXPECT_FALSE(forms.isLoaded("DjStokOpnameInputBarang"));
    // The pick writes the code into the entry form, and the goods' name follows from it.
    EXPECT_EQ(in->TxtKode->text(), "123");
    EXPECT_EQ(in->TxtNama->text(), "Odol");

    // The right is read again when the count is saved.
    db->exec("UPDATE \"MASTERUSER\" SET \"StokOpnameA\" = 'False'");
    in->CmdSimpan->click();
    settle();
    EXPECT_EQ(script->last().text, "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
    // The form was opened while the right was held, so the refusal comes from the save, and it
    // stores no count.
    EXPECT_EQ(test::rowCount(*db, "StokOpname"), 0);
    in->close();
    settle();
    // The focus goes to another form first, so that list() activates the list again. Its add
    // button is shown or hidden on activation.
    forms.focus(kDesktopForm);
    DjStokOpname* l = list();
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->CmdTambah->isVisible());  // the next activation hides the button
    EXPECT_TRUE(l->CmdCetak->isVisible());
}

TEST_P(StockTakingForms, ACountNoFigureCanHoldIsRefusedBeforePosting) {
    auto* in = newCount();
    ASSERT_TRUE(in);
    QTest::keyClicks(in->TxtKode, "12");
    ASSERT_EQ(in->TxtNama->text(), "Sabun");
    // Two kinds of too large: 1e306 * 2500 is beyond what a double can hold, while
    // 1000000000000000 is an ordinary finite number that is still refused for its size.
    for (const char* typed : {"1e306", "1000000000000000"}) {
        in->TxtStokNyata->setText(typed);
        // Cleared in each round, so that a single message is counted for each typed figure.
        script->clear();
        in->CmdSimpan->click();
        settle();
        ASSERT_EQ(script->shown().size(), 1) << typed;
        // The same expected text serves both figures: the message names the box, not the number
        // typed.
        EXPECT_EQ(script->last().text, figureProblem({{"Stok Nyata", 1e306}})) << typed;
        EXPECT_EQ(QApplication::focusWidget(), in->TxtStokNyata) << typed;
    }
    // A count touches three tables: its own row, the stock movement and the stock of the goods.
    // All three must be as they were seeded, or a refused count would be half posted.
    EXPECT_EQ(tk::test::rowCount(*db, "StokOpname"), 0);
    EXPECT_EQ(tk::test::rowCount(*db, "KeluarMasuk"), 0);
    EXPECT_EQ(db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = '12'").toString(), "10");
}

// A pick from a list that found nothing empties the code box, which then shows no goods, and closes.
TEST_P(StockTakingForms, APickFromAnEmptyPickerEmptiesTheCodeBoxAndCloses) {
    auto* in = newCount();
    ASSERT_TRUE(in);
    in->TxtKode->setText("123");
    ASSERT_EQ(in->TxtNama->text(), "Odol");
    in->CmdKodeBarang_Click();
    settle();
    auto* picker = forms.get<DjStokOpnameInputBarang>("DjStokOpnameInputBarang");
    ASSERT_TRUE(picker && picker->isVisible());
    picker->TxtCari->setText("tidak ada");
    QTest::keyClick(picker->TxtCari, Qt::Key_Return);
    ASSERT_EQ(picker->LV1->count(), 0);
    // With no row to choose from, the button still closes the picker and hands back an empty code,
    // which replaces the 123 typed before.
    picker->CmdPilih->click();
    settle();
    EXPECT_FALSE(forms.isLoaded("DjStokOpnameInputBarang"));
    EXPECT_TRUE(in->TxtKode->text().isEmpty());
    EXPECT_TRUE(in->TxtNama->text().isEmpty());
}

TEST_P(StockTakingForms, ThePickerStandsAsDrawnAndTabsThroughItsControls) {
    auto* in = newCount();
    ASSERT_TRUE(in);
    in->CmdKodeBarang_Click();
    settle();
    auto* p = forms.get<DjStokOpnameInputBarang>("DjStokOpnameInputBarang");
    ASSERT_TRUE(p && p->Label1 && p->Label2);
    EXPECT_TRUE(p->windowTitle().isEmpty());
    EXPECT_EQ(p->size(), QSize(twips(11940), twips(5055)));
    EXPECT_EQ(p->LV1->geometry(), twipsRect(120, 120, 11655, 4335));
    // The label ends at 4080 + 375 = 4455, the same bottom edge as the list at 120 + 4335, so it
    // lies over the list's lowest strip.
    EXPECT_EQ(p->Label1->geometry(), twipsRect(120, 4080, 615, 375));
    EXPECT_EQ(p->Label2->text(), "Masukkan kata kunci pencarian lalu tekan [ENTER]");
    EXPECT_EQ(p->Label2->geometry(), twipsRect(120, 4680, 3975, 255));
    EXPECT_EQ(p->TxtCari->geometry(), twipsRect(4080, 4560, 3015, 420));
    EXPECT_EQ(p->CmdPilih->text(), "&Pilih, Enter Atau Dobel Klik");
    EXPECT_EQ(p->CmdPilih->geometry(), twipsRect(7920, 4560, 2415, 375));
    EXPECT_EQ(p->CmdKeluar->text(), "Keluar (Esc)");
    EXPECT_EQ(p->CmdKeluar->geometry(), twipsRect(10560, 4560, 1215, 375));
    // Tab starts in the search box and passes both buttons before it reaches the list.
    EXPECT_EQ(p->TxtCari->nextInFocusChain(), p->CmdPilih);
    EXPECT_EQ(p->CmdPilih->nextInFocusChain(), p->CmdKeluar);
    EXPECT_EQ(p->CmdKeluar->nextInFocusChain(), p->LV1);
    // Ctrl+K closes through "Keluar (Esc)" and leaves the code box as it was.
    QTest::keyClick(p->TxtCari, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_FALSE(forms.isLoaded("DjStokOpnameInputBarang"));
    // The box was empty when the picker opened, so this shows that leaving by the key writes no
    // code.
    EXPECT_TRUE(in->TxtKode->text().isEmpty());
}

// The count's empty reason box gives its first reason, "Hilang", to the first Down.
TEST_P(StockTakingForms, DownInTheEmptyReasonBoxChoosesTheFirstReason) {
    DjStokOpnameInput* in = newCount();
    ASSERT_TRUE(in && in->isVisible());
    // The box must start empty for the Down to mean something: with a reason already chosen it
    // would move on from that one.
    ASSERT_EQ(in->TxtAlasan->currentText(), "");
    EXPECT_EQ(afterDown(in->TxtAlasan), "Hilang");
}
