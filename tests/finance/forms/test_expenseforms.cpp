// The expense windows on both engines: the list's rights, filters and total; an entry saved through
// the dialog with both messages, locked after the save, its receipt; the edit of the selected row; the
// delete asked twice, keeping the cash row; the list printout as a real PDF.
#include "finance/forms/expenseforms.h"
#include "io/settingsstore.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;

namespace {

class ExpenseForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override { registerExpenseForms(); }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        SettingsStore::setRoot(settingsDir.path());
        const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
        for (const auto& [f, kategori, amount, op] : {std::tuple{"B1", "Listrik", "600", "Ops"}, std::tuple{"B2", "Air", "550", "Budi"}})
            test::seedRow(*db, "Biaya", {{"Faktur", f}, {"Tanggal", today}, {"Kategori", kategori}, {"Pemasukan", "0"},
                                         {"Pengeluaran", amount}, {"Keterangan", "bayar"}, {"Operator", op},
                                         {"PemasukanPengeluaran", "PENGELUARAN"}});
        test::seedRow(*db, "BiayaKategori2", {{"Nilai", "Listrik"}});
        test::seedRow(*db, "BiayaKategori1", {{"Nilai", "Modal"}});
    }
    // The list opened as its ribbon button opens it, and its "Tambah" pressed: the new entry.
    CdBiayaInput* openEntry() {
        auto* list = dynamic_cast<CdBiaya*>(forms.focus("CdBiaya"));
        EXPECT_TRUE(list);
        if (!list)
            return nullptr;
        settle();
        list->CmdTambah_Click();
        settle();
        return forms.get<CdBiayaInput>("CdBiayaInput");
    }
    QTemporaryDir settingsDir;
    tk::test::RecordedPrints prints{200};
    RecordingSurface*& printed = prints.last;  // the latest printout
};
TK_BOTH_ENGINES(ExpenseForms);

}  // namespace

TEST_P(ExpenseForms, TheListFiltersAndTotalsAndFollowsTheRights) {
    operatorWith({"BiayaA", "BiayaC"});
    auto* list = dynamic_cast<CdBiaya*>(forms.focus("CdBiaya"));
    ASSERT_TRUE(list);
    settle();
    EXPECT_TRUE(list->CmdTambah->isVisibleTo(list));
    EXPECT_FALSE(list->CmdRubah->isVisibleTo(list));
    EXPECT_TRUE(list->CmdHapus->isVisibleTo(list));
    // Each button can be seen and pressed: none lies over another.
    EXPECT_FALSE(list->CmdTambah->geometry().intersects(list->CmdHapus->geometry()));
    EXPECT_FALSE(list->CmdRubah->geometry().intersects(list->CmdHapus->geometry()));
    EXPECT_EQ(list->LV1->count(), 2);
    EXPECT_EQ(list->TxtPengeluaran->text(), "1,150");
    EXPECT_EQ(items(list->TxtKategori), (QStringList{"SEMUA", "Listrik"}));
    EXPECT_EQ(items(list->TxtOperator), (QStringList{"SEMUA", "Ops"}));
    pick(list->TxtKategori, "Listrik");
    EXPECT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->TxtPengeluaran->text(), "600");
    list->TxtKategori->setEditText(" semua ");
    list->TxtOperator->setEditText("budi");
    EXPECT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 1), "B2");
    // A search lists every date and keeps the total.
    list->TxtCari->setText("LISTRIK");
    list->LakukanPencarian();
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 1), "B1");
    EXPECT_EQ(list->TxtPengeluaran->text(), "550");
    // No edit without its right: a double click does nothing.
    list->CmdRubah_Click();
    settle();
    EXPECT_EQ(forms.loaded("CdBiayaInput"), nullptr);
}

// The category box keeps the clerk's text when the list comes to the front again and reads the
// categories anew, and Down goes on from that text: from "Pulsa" to "Sewa", from an emptied box to "SEMUA".
TEST_P(ExpenseForms, DownInTheListsCategoryBoxGoesOnFromItsTextAfterTheListComesBack) {
    for (const char* k : {"Pulsa", "Sewa"})
        test::seedRow(*db, "BiayaKategori2", {{"Nilai", k}});
    auto* list = dynamic_cast<CdBiaya*>(forms.focus("CdBiaya"));
    ASSERT_TRUE(list);
    settle();
    ASSERT_EQ(items(list->TxtKategori), (QStringList{"SEMUA", "Listrik", "Pulsa", "Sewa"}));
    for (const auto& [typed, next] : {std::pair{"Pulsa", "Sewa"}, std::pair{"", "SEMUA"}}) {
        SCOPED_TRACE(typed);
        list->TxtKategori->setEditText(typed);
        forms.focus(kDesktopForm);
        forms.focus("CdBiaya");
        settle();
        ASSERT_EQ(list->TxtKategori->currentText(), typed);
        EXPECT_EQ(afterDown(list->TxtKategori), next);
    }
}

TEST_P(ExpenseForms, AnEntryIsSavedLockedAndPrintedThenEditedAndDeletedTwiceAsked) {
    operatorWith({"BiayaA", "BiayaB", "BiayaC"});
    auto* list = dynamic_cast<CdBiaya*>(forms.focus("CdBiaya"));
    ASSERT_TRUE(list);
    settle();
    list->CmdTambah_Click();
    settle();
    auto* input = forms.get<CdBiayaInput>("CdBiayaInput");
    ASSERT_TRUE(input);
    EXPECT_EQ(input->TxtPemasukanPengeluaran->currentText(), "PENGELUARAN");
    EXPECT_FALSE(input->TxtPemasukanPengeluaran->isVisibleTo(input));
    EXPECT_EQ(items(input->TxtKategori), QStringList{"Listrik"});
    EXPECT_FALSE(input->CmdCetak->isEnabled());
    input->CmdKodeAuto_Click();
    EXPECT_TRUE(input->TxtFaktur->text().startsWith("Biaya-"));
    input->TxtFaktur->setText("B9");
    input->TxtKategori->setEditText("Pulsa");
    input->TxtKeterangan->setPlainText("   ");
    input->TxtPengeluaran->setText("150000");
    input->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, "  Isikan keterangan seperlunya   ");
    input->TxtKeterangan->setPlainText("isi pulsa");
    script->clear();
    input->CmdSimpan_Click();
    ASSERT_EQ(script->shown().size(), 2);
    EXPECT_EQ(script->shown()[0].text, finance::kExpenseSaved);
    EXPECT_EQ(script->shown()[1].text, finance::kExpenseCashSaved);
    EXPECT_EQ(test::rowCount(*db, "Biaya", "\"Faktur\" = 'B9'"), 1);
    EXPECT_EQ(test::rowCount(*db, "Kas", "\"Faktur\" = 'B9'"), 1);
    EXPECT_EQ(input->CmdKeluar->text(), "Selesai");
    EXPECT_FALSE(input->TxtPengeluaran->isEnabled());
    EXPECT_FALSE(input->CmdSimpan->isEnabled());
    ASSERT_TRUE(input->CmdCetak->isEnabled());
    input->CetakStrukKECIL();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->lines(0).contains("BUKTI TRANSAKSI BIAYA"));
    EXPECT_TRUE(printed->lines(0).contains(test::at({{1, "Total"}, {13, "Rp."}, {18, "150.000,-"}})));
    input->close();
    settle();
    ASSERT_EQ(list->LV1->count(), 3);

    // The edit of the selected row renumbers it and its cash row.
    int row = 0;
    while (list->LV1->text(row, 1) != "B9")
        ++row;
    list->LV1->setCurrentRow(row);
    list->CmdRubah_Click();
    settle();
    input = forms.get<CdBiayaInput>("CdBiayaInput");
    ASSERT_TRUE(input);
    EXPECT_EQ(input->TxtKeterangan->toPlainText(), "isi pulsa");
    EXPECT_FALSE(input->CmdSimpan->isVisibleTo(input));
    input->TxtFaktur->setText("B10");
    input->CmdSimpanEdit_Click();
    EXPECT_EQ(script->last().text, finance::kExpenseCashSaved);
    input->close();
    settle();
    EXPECT_EQ(test::rowCount(*db, "Biaya", "\"Faktur\" = 'B10'"), 1);
    EXPECT_EQ(test::rowCount(*db, "Kas", "\"Faktur\" = 'B10'"), 1);

    // Deleting: No at either question keeps it; Yes at both removes it from Biaya, not from Kas.
    row = 0;
    while (list->LV1->text(row, 1) != "B10")
        ++row;
    for (const bool second : {false, true}) {
        list->LV1->setCurrentRow(row);
        script->answerQuestion(second);  // No at the first question, or Yes and then No at the second
        if (second)
            script->answerQuestion(false);
        list->CmdHapus_Click();
        EXPECT_EQ(test::rowCount(*db, "Biaya"), 3);
    }
    list->LV1->setCurrentRow(row);
    script->clear();
    script->answerQuestion(true);
    script->answerQuestion(true);
    list->CmdHapus_Click();
    ASSERT_GE(script->shown().size(), 2);
    EXPECT_EQ(script->shown()[0].title, "Hapus");
    EXPECT_EQ(script->shown()[0].defaultButton, Msg::Button::No);
    EXPECT_TRUE(script->shown()[0].text.startsWith("Apakah anda yakin akan menghapus data berikut:\n\nB10\n"));
    EXPECT_EQ(test::rowCount(*db, "Biaya"), 2);
    EXPECT_EQ(test::rowCount(*db, "Kas", "\"Faktur\" = 'B10'"), 1);
    EXPECT_EQ(list->LV1->count(), 2);
}

// A stored expense longer than the box's ten typed characters stands whole in the edit, and an edit
// of the note alone stores it, and its cash-book row, as it was.
TEST_P(ExpenseForms, AStoredAmountLongerThanItsBoxIsEditedWholeAndKept) {
    operatorWith({"BiayaB"});
    const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
    for (const char* table : {"Biaya", "Kas"})
        test::seedRow(*db, table, {{"Faktur", "B3"}, {"Tanggal", today}, {"Kategori", "Listrik"}, {"Pemasukan", "0"},
                                   {"Pengeluaran", "12345678.905"}, {"Keterangan", "bayar"}, {"Operator", "Ops"},
                                   {"PemasukanPengeluaran", "PENGELUARAN"}});
    auto* list = dynamic_cast<CdBiaya*>(forms.focus("CdBiaya"));
    ASSERT_TRUE(list);
    settle();
    const int row = rowWith(list->LV1, 1, "B3");
    ASSERT_GE(row, 0);
    list->LV1->setCurrentRow(row);
    list->CmdRubah_Click();
    settle();
    auto* input = forms.get<CdBiayaInput>("CdBiayaInput");
    ASSERT_TRUE(input);
    EXPECT_EQ(input->TxtPengeluaran->text(), "12345678.905");
    input->TxtKeterangan->setPlainText("bayar listrik");
    input->CmdSimpanEdit_Click();
    EXPECT_EQ(script->last().text, finance::kExpenseCashSaved);
    for (const char* table : {"Biaya", "Kas"})
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT \"Pengeluaran\" || '|' || \"Keterangan\" FROM \"%1\" WHERE \"Faktur\" = 'B3'")
                                 .arg(QLatin1String(table)))
                      .toString(),
                  "12345678.905|bayar listrik")
            << table;
}

TEST(ExpensePdf, TheListPrintoutReadsBackFromARealPdf) {
    finance::ExpenseListSnapshot s;
    s.header = tk::test::header({"TOKO MAJU", "Jl. Mawar 1", "Telp 0812"});
    s.title = "BIAYA";
    s.tgl1 = "01 March 2024";
    s.tgl2 = "31 March 2024";
    s.operatorFilter = "SEMUA";
    s.rows = {{"B1", "05-03-2024", "PENGELUARAN", "Listrik", "0", "600", "bayar PLN", "ADM"}};
    s.total = "600";
    s.operatorName = "ADM";
    s.printedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    tk::test::RecordedPrinter recorded;
    finance::printExpenseList(*recorded.printer, s);
    QTemporaryDir dir;
    const QString path = dir.filePath("biaya.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Biaya", path);
    ASSERT_TRUE(finance::printExpenseList(*pdf, s));
    const QStringList pages = tk::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(tk::test::simplifiedLines(tk::test::pdfLines(pages[0])), tk::test::simplifiedLines(recorded.lines()));
}

// Escape, the keyboard clerk's way out of the entry, refills the list, its total and its printout
// as "Keluar" does.
TEST_P(ExpenseForms, EscapeFromTheEntryRefillsTheListItsTotalAndItsPrintout) {
    operatorWith({"BiayaA", "Biaya"});
    QPointer<CdBiayaInput> input = openEntry();
    ASSERT_TRUE(input);
    auto* list = forms.get<CdBiaya>("CdBiaya");
    input->TxtFaktur->setText("B9");
    input->TxtKategori->setEditText("Listrik");
    input->TxtKeterangan->setPlainText("isi token");
    input->TxtPengeluaran->setText("1100000");
    input->CmdSimpan_Click();
    ASSERT_EQ(script->last().text, finance::kExpenseCashSaved);
    QTest::keyClick(input->focusWidget() ? input->focusWidget() : input, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(!input || !input->isVisible());
    EXPECT_EQ(list->LV1->count(), 3);
    EXPECT_EQ(list->TxtPengeluaran->text(), "1,101,150");
    printed = nullptr;
    script->answerQuestion(true);
    list->CmdCetak->click();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->allLines().join('\n').contains("isi token"));
}

// A Tab after the category reaches the note, and the blanks typed there stay in it: the category
// button comes last on the Tab road, after "Keluar".
TEST_P(ExpenseForms, TheCategoryButtonComesLastOnTheEntrysTabRoad) {
    CdBiayaInput* input = openEntry();
    ASSERT_TRUE(input);
    EXPECT_EQ(tabRoad(input->TxtKategori, 1), QList<QWidget*>{input->TxtKeterangan});
    QTest::keyClicks(QApplication::focusWidget(), "token listrik bulan ini");
    settle();
    EXPECT_EQ(input->TxtKeterangan->toPlainText(), "token listrik bulan ini");
    EXPECT_FALSE(forms.isLoaded("CdBiayaInputKategori"));
    EXPECT_EQ(tabRoad(input->CmdKeluar, 3), (QList<QWidget*>{input->TxtUkuranFont, input->CmdKategori, input->TxtTanggal}));
}

// The clerk types the amount, then Tab and Space, as in the cash entry: the Tab reaches "Simpan" and
// the Space saves the entry; the font size keeps its figure.
TEST_P(ExpenseForms, TabAndSpaceAfterTheAmountSaveTheEntry) {
    operatorWith({"BiayaA"});
    CdBiayaInput* input = openEntry();
    ASSERT_TRUE(input);
    input->TxtFaktur->setText("B7");
    input->TxtKategori->setEditText("Listrik");
    input->TxtKeterangan->setPlainText("token");
    QTest::keyClicks(input->TxtPengeluaran, "75000");
    EXPECT_EQ(tabRoad(input->TxtPengeluaran, 1), QList<QWidget*>{input->CmdSimpan});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    EXPECT_EQ(input->TxtUkuranFont->currentText(), "8");
    ASSERT_FALSE(script->shown().isEmpty());
    EXPECT_EQ(script->shown().first().text, finance::kExpenseSaved);
    EXPECT_EQ(test::rowCount(*db, "Biaya", "\"Faktur\" = 'B7' AND \"Pengeluaran\" = '75000'"), 1);
}

// The entry's empty category box gives its first category to the first Down.
TEST_P(ExpenseForms, DownInTheEmptyCategoryBoxChoosesTheFirstCategory) {
    test::seedRow(*db, "BiayaKategori2", {{"Nilai", "Pulsa"}});
    operatorWith({"BiayaA", "BiayaB", "BiayaC"});
    CdBiayaInput* input = openEntry();
    ASSERT_TRUE(input);
    ASSERT_EQ(input->TxtKategori->currentText(), "");
    EXPECT_EQ(afterDown(input->TxtKategori), "Listrik");
}
