// The meter-reading window through its widgets: the lookups, the price as the reading is typed, the
// Enter keys, Save with its refusals and its one transaction, the printed bill, the month's list.
#include "billingformsfixture.h"

#include "io/settingsstore.h"
#include "support/fulldisk.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/twips.h"
#include "users/rights.h"
#include "water/forms/ccmeterinput.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tk;
using tk::test::BillingFormsTest;

namespace {

class MeterInputForm : public BillingFormsTest {
protected:
    void SetUp() override {
        BillingFormsTest::SetUp();
        if (HasFatalFailure())
            return;
        addClassA1();
        addCustomer("0012", "Budi", "Jl. Mawar 1", "A1", "Rumah Tangga", 100);
        addCustomer("12", "Ani", "Jl. Melati 2", "A1", "Rumah", 40);
        form = open<CcMeterInput>("CcMeterInput");
        ASSERT_NE(form, nullptr);
        form->TxtBulanTagihan->setDate(QDate(2024, 5, 15));
    }


    // Types the account number and the reading, then presses Save.
    void saveReading(const QString& account, const QString& reading) {
        type(form->TxtPelangganKode, account);
        type(form->TxtMeterBaru, reading);
        form->CmdSimpan->click();
    }

    CcMeterInput* form = nullptr;
};

TEST_P(MeterInputForm, CaptionsTitleAndList) {
    EXPECT_EQ(form->windowTitle(), "Input Meter");
    EXPECT_EQ(form->TxtJudul->text(), "MEI 2024");
    EXPECT_EQ(form->CmdSimpan->text(), "SIMPAN -->");
    EXPECT_EQ(form->OpsiCetak->text(), "Cetak Tagihan");
    EXPECT_EQ(form->TxtTanggalMeter->displayFormat(), "dd/MM/yyyy");
    EXPECT_EQ(form->TxtBulanTagihan->displayFormat(), "MMMM-yyyy");
    for (QLabel* zero : {form->TxtHarga1, form->TxtTotal1, form->TxtBeban, form->TxtTotal})
        EXPECT_EQ(zero->text(), "0");
    ASSERT_EQ(form->LV1->columnCount(), 13);
    const char* heads[] = {"NO", "KODE", "NO REK", "NAMA", "ALAMAT", "GOL", "LAMA",
                           "BARU", "VOL", "REKENING", "BEBAN", "SUMBANGAN", "TOTAL"};
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(form->LV1->model()->headerData(c, Qt::Horizontal).toString(), heads[c]);
    EXPECT_TRUE(form->LV1->isColumnHidden(0));
    EXPECT_TRUE(form->LV1->isColumnHidden(1));
    // As the form opens, every column, TOTAL included, is in view without scrolling.
    QCoreApplication::processEvents();
    EXPECT_LE(form->LV1->horizontalHeader()->length(), form->LV1->viewport()->width());
    form->TxtBulanTagihan->setDate(QDate(2024, 3, 31));
    EXPECT_EQ(form->TxtJudul->text(), "MARET 2024");

    // The title and the list follow the width; the totals end where the list ends.
    form->resize(twips(15000), twips(10000));
    EXPECT_EQ(form->TxtJudul->width(), form->width());
    EXPECT_EQ(form->LV1->width(), form->width() - (form->LV1->x() + twips(500)));
    EXPECT_EQ(form->FrameTotal->geometry().right(), form->LV1->geometry().right());
}

TEST_P(MeterInputForm, LookupFollowsEveryKeystrokeAndThePriceFollowsTheReading) {
    QTest::keyClicks(form->TxtPelangganKode, "001");
    EXPECT_EQ(form->TxtPelangganNama->text(), "");
    QTest::keyClicks(form->TxtPelangganKode, "2");
    EXPECT_EQ(form->TxtPelangganNama->text(), "Budi");
    EXPECT_EQ(form->TxtPelangganAlamat->text(), "Jl. Mawar 1");
    EXPECT_EQ(form->TxtPelangganGolongan->text(), "A1");
    EXPECT_EQ(form->TxtPelangganGolonganNama->text(), "Rumah Tangga");  // the customer's stored name
    EXPECT_EQ(form->TxtMeterLama->text(), "100");
    EXPECT_EQ(form->TxtGolonganMeter2->text(), "20");
    EXPECT_EQ(form->TxtHarga3->text(), "2000");

    struct Case {
        const char* reading;
        const char* volume;
        const char* blocks[3];
        const char* amounts[3];
        const char* total;
    };
    const Case cases[] = {
        {"127", "27", {"10", "10", "7"}, {"10000", "15000", "14000"}, "46000"},
        {"120", "20", {"10", "10", "0"}, {"10000", "15000", "0"}, "32000"},
        {"110", "10", {"10", "0", "0"}, {"10000", "0", "0"}, "17000"},
        {"100", "0", {"0", "0", "0"}, {"0", "0", "0"}, "7000"},
        {"95", "-5", {"-5", "0", "0"}, {"-5000", "0", "0"}, "2000"},
        {"1 27", "27", {"10", "10", "7"}, {"10000", "15000", "14000"}, "46000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading);
        type(form->TxtMeterBaru, c.reading);
        EXPECT_EQ(form->TxtVolume->text(), c.volume);
        QLabel* blocks[] = {form->TxtMeter1, form->TxtMeter2, form->TxtMeter3};
        QLabel* amounts[] = {form->TxtTotal1, form->TxtTotal2, form->TxtTotal3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(blocks[i]->text(), c.blocks[i]);
            EXPECT_EQ(amounts[i]->text(), c.amounts[i]);
        }
        EXPECT_EQ(form->TxtTotal->text(), c.total);
    }

    // A click on the class code shows the class's own name.
    QTest::mouseClick(form->TxtPelangganGolongan, Qt::LeftButton);
    EXPECT_EQ(form->TxtPelangganGolonganNama->text(), "Rumah");

    // A further character: no customer, the labels empty again.
    QTest::keyClicks(form->TxtPelangganKode, "9");
    EXPECT_EQ(form->TxtPelangganNama->text(), "");
    EXPECT_EQ(form->TxtMeterLama->text(), "");
    EXPECT_EQ(form->TxtHarga1->text(), "");
}

TEST_P(MeterInputForm, EnterKeys) {
    type(form->TxtPelangganKode, "99");
    form->TxtPelangganKode->setFocus();
    enter(form->TxtPelangganKode);
    EXPECT_EQ(form->focusWidget(), form->TxtPelangganKode);  // no customer: the focus stays
    type(form->TxtPelangganKode, "0012");
    enter(form->TxtPelangganKode);
    EXPECT_EQ(form->focusWidget(), form->TxtMeterBaru);

    struct Refused {
        const char* reading;
        const char* message;
    };
    for (const Refused& r : {Refused{"100", "Volume tidak boleh negatif  "}, Refused{"95", "Volume tidak boleh negatif  "},
                             Refused{"1e306", "Angka meter terlalu besar untuk dihitung dengan tepat "},
                             Refused{"1e15", "Angka meter terlalu besar untuk dihitung dengan tepat "}}) {
        SCOPED_TRACE(r.reading);
        script->clear();
        type(form->TxtMeterBaru, r.reading);
        enter(form->TxtMeterBaru);
        EXPECT_EQ(script->last().text, r.message);
        EXPECT_EQ(form->focusWidget(), form->TxtMeterBaru);
    }
    type(form->TxtMeterBaru, "127");
    enter(form->TxtMeterBaru);
    EXPECT_EQ(form->focusWidget(), form->CmdSimpan);
    EXPECT_EQ(billCount(), 0);  // Enter stores nothing
    // A keyboard-only clerk goes on with Enter on the focused "SIMPAN -->".
    enter(form->CmdSimpan);
    EXPECT_EQ(billCount(), 1);
}

TEST_P(MeterInputForm, SaveStoresTheBillAndMovesTheMeterThenRefusesTheMonthAgain) {
    saveReading("0012", "127");
    EXPECT_EQ(texts(Msg::Kind::Info), QStringList{"Data berhasil disimpan, silakan lanjutkan"});
    EXPECT_TRUE(texts(Msg::Kind::Error).isEmpty());
    const auto bill = Db::main().first("SELECT * FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = ?", {"2024050012"});
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->text("Status"), "Belum Lunas");
    EXPECT_EQ(bill->text("Bulan"), "Mei");
    EXPECT_EQ(bill->text("TahunBulan"), "202405");
    EXPECT_EQ(bill->text("GolonganNama"), "Rumah Tangga");
    EXPECT_EQ(bill->text("Volume"), "27");
    EXPECT_EQ(bill->text("Total"), "46000");
    EXPECT_EQ(meterOf("0012"), "127");
    // The entry is emptied for the next customer, the list shows the bill.
    EXPECT_EQ(form->TxtPelangganKode->text(), "");
    EXPECT_EQ(form->TxtMeterBaru->text(), "");
    EXPECT_EQ(form->focusWidget(), form->TxtPelangganKode);
    ASSERT_EQ(form->LV1->count(), 1);
    EXPECT_EQ(form->LV1->text(0, 2), "0012");
    EXPECT_EQ(form->LV1->text(0, 12), "46000");
    EXPECT_EQ(form->TxtTotalNominal->text(), "46,000");
    EXPECT_TRUE(printouts.empty());  // print option off

    // The same customer and month again.
    script->clear();
    saveReading("0012", "150");
    EXPECT_EQ(script->last().text,
              "Pelanggan: \r\n0012 - Budi\r\npada bulan: \r\nMEI 2024\r\ndata meterannya sudah diinput sehingga tidak bisa "
              "diinput dua kali.");
    EXPECT_EQ(form->TxtPelangganKode->text(), "");
    EXPECT_EQ(form->TxtMeterBaru->text(), "");
    EXPECT_EQ(billCount(), 1);
    EXPECT_EQ(meterOf("0012"), "127");

    // Another account number of the same digits is another customer; another month is allowed.
    script->clear();
    saveReading("12", "45");
    EXPECT_EQ(script->last().text, "Data berhasil disimpan, silakan lanjutkan");
    form->TxtBulanTagihan->setDate(QDate(2024, 6, 1));
    EXPECT_EQ(form->LV1->count(), 0);
    EXPECT_EQ(form->TxtTotalNominal->text(), "");
    saveReading("0012", "130");
    EXPECT_EQ(billCount(), 3);
    EXPECT_EQ(meterOf("0012"), "130");
}

// The bill is priced from the customer and class read at the lookup: what the labels happen to show
// does not reach the bill.
TEST_P(MeterInputForm, SavePricesFromTheLookedUpRecordsNotFromTheLabels) {
    type(form->TxtPelangganKode, "0012");
    type(form->TxtMeterBaru, "127");
    ASSERT_TRUE(form->customer());
    ASSERT_TRUE(form->tariffClass());
    form->TxtMeterLama->setText("120");
    form->TxtHarga1->setText("1");
    form->TxtBeban->setText("0");
    form->TxtPelangganNama->setText("Someone else");
    form->CmdSimpan->click();
    const auto bill = Db::main().first("SELECT * FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = ?", {"2024050012"});
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->text("MeterLama"), "100");
    EXPECT_EQ(bill->text("Volume"), "27");
    EXPECT_EQ(bill->text("Total"), "46000");
    EXPECT_EQ(bill->text("PelangganNama"), "Budi");
    EXPECT_EQ(meterOf("0012"), "127");
}

TEST_P(MeterInputForm, SaveChecksTheRightWhenItRuns) {
    // The window was opened with the right; it is taken away while the window stays open.
    Db::main().exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"inputmeter\", \"pengaturan\") VALUES ('petugas', 'True', 'False')");
    OperatorAktif = "petugas";
    Db::main().exec("UPDATE \"MASTERUSER\" SET \"inputmeter\" = 'False'");
    saveReading("0012", "127");
    EXPECT_EQ(texts(Msg::Kind::Warning),
              QStringList{"Operator yang sedang login tidak berwenang menjalankan perintah ini     "});
    EXPECT_EQ(billCount(), 0);
    EXPECT_EQ(meterOf("0012"), "100");

    // Given back, the same save goes through.
    script->clear();
    Db::main().exec("UPDATE \"MASTERUSER\" SET \"inputmeter\" = 'True'");
    form->CmdSimpan->click();
    EXPECT_EQ(billCount(), 1);
}

TEST_P(MeterInputForm, SaveRefusesWhatEnterRefuses) {
    struct Case {
        const char* account;
        const char* reading;
        const char* message;
    };
    const Case cases[] = {
        {"77", "127", "Isikan data pelanggan "},            // no such customer
        {"0012", "90", "Volume tidak boleh negatif  "},      // below the previous reading
        {"0012", "100", "Volume tidak boleh negatif  "},     // no volume
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        script->clear();
        saveReading(c.account, c.reading);
        EXPECT_EQ(texts(Msg::Kind::Info), QStringList{c.message});
    }
    EXPECT_EQ(billCount(), 0);
    EXPECT_EQ(meterOf("0012"), "100");
}

TEST_P(MeterInputForm, AFailedWriteStoresNothingAndSaysSoOnce) {
    form->OpsiCetak->click();
    failWrites("MASTERPELANGGAN", "UPDATE");  // the second half of the posting fails
    saveReading("0012", "127");
    EXPECT_EQ(texts(Msg::Kind::Error).size(), 1);
    EXPECT_TRUE(texts(Msg::Kind::Info).isEmpty());  // no success message
    EXPECT_TRUE(printouts.empty());                 // no print
    EXPECT_EQ(billCount(), 0);                      // the bill went back with the meter
    EXPECT_EQ(meterOf("0012"), "100");
    EXPECT_EQ(form->TxtMeterBaru->text(), "127");   // the entry stays for another try
}

// On a full settings folder the print option is told not kept, and the window opened again shows the
// choice the file still holds.
TEST_P(MeterInputForm, APrintOptionTheDiskCannotKeepIsToldAndTheStoredChoiceStays) {
    test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    SettingsStore::setRoot(disk.filePath("config"));
    script->clear();
    QTest::mouseClick(form->OpsiCetak, Qt::LeftButton);
    ASSERT_EQ(texts(Msg::Kind::Error).size(), 1);
    EXPECT_TRUE(texts(Msg::Kind::Error)[0].startsWith("Pengaturan tidak dapat disimpan")) << texts(Msg::Kind::Error)[0].toStdString();
    EXPECT_TRUE(texts(Msg::Kind::Error)[0].contains("No space left on device")) << texts(Msg::Kind::Error)[0].toStdString();
    FormRegistry::instance().unload("CcMeterInput");
    settle();
    form = open<CcMeterInput>("CcMeterInput");
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->OpsiCetak->isChecked());
}

TEST_P(MeterInputForm, PrintOptionIsKeptAndPrintsTheStoredBill) {
    EXPECT_FALSE(form->OpsiCetak->isChecked());
    QTest::mouseClick(form->OpsiCetak, Qt::LeftButton);
    EXPECT_EQ(SettingsStore::GetSetting("OpsiCetak", "Opsi", "Opsi"), "1");

    saveReading("0012", "127");
    ASSERT_EQ(printouts.size(), 1u);
    const QStringList lines = printouts[0]->allLines();
    EXPECT_TRUE(lines.contains("         TAGIHAN REKENING AIR")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Bulan        : MEI 2024"));
    EXPECT_TRUE(lines.contains("No. Rek      : 0012"));
    EXPECT_TRUE(lines.contains("Level 1      : 10 x 1000 =  10000"));
    EXPECT_TRUE(lines.contains("TOTAL       : 46.000,-"));
    // The printout came before the confirmation, which empties the entry.
    EXPECT_EQ(script->last().text, "Data berhasil disimpan, silakan lanjutkan");

    // Closed and opened again, the box shows the stored choice.
    FormRegistry::instance().unload("CcMeterInput");
    settle();
    form = open<CcMeterInput>("CcMeterInput");
    EXPECT_TRUE(form->OpsiCetak->isChecked());
    form->OpsiCetak->click();
    EXPECT_EQ(SettingsStore::GetSetting("OpsiCetak", "Opsi", "Opsi"), "0");
}

TEST_P(MeterInputForm, APrinterThatCannotPrintIsReportedAndTheBillStaysSaved) {
    form->OpsiCetak->click();
    printerUsable = false;
    saveReading("0012", "127");
    EXPECT_EQ(texts(Msg::Kind::Error), QStringList{"Tidak dapat mencetak: printer tidak dapat digunakan."});
    EXPECT_EQ(script->last().text, "Data berhasil disimpan, silakan lanjutkan");
    EXPECT_EQ(billCount(), 1);
}

TEST_P(MeterInputForm, MonthTotalsAreGroupedAndRounded) {
    addBill(QDate(2024, 5, 2), "A", "Satu", 0, 2.5, 1250000);
    addBill(QDate(2024, 5, 30), "B", "Dua", 0, 2.4, 3500);
    addBill(QDate(2024, 4, 30), "C", "Tiga", 0, 7, 999);
    form->IsiLV1();
    ASSERT_EQ(form->LV1->count(), 2);
    EXPECT_EQ(form->LV1->text(0, 0), "1");
    EXPECT_EQ(form->LV1->text(1, 0), "2");
    EXPECT_EQ(form->TxtTotalNominal->text(), "1,253,500");
    EXPECT_EQ(form->TxtTotalVolume->text(), "5");  // 4.9 rounded
    QStringList totals;
    for (int r = 0; r < 2; ++r)
        totals << form->LV1->text(r, 12);
    totals.sort();
    EXPECT_EQ(totals, (QStringList{"1250000", "3500"}));
}

// What the list and its totals show, every cell of every row.
QStringList shownList(const CcMeterInput* form) {
    QStringList shown;
    for (int r = 0; r < form->LV1->count(); ++r) {
        QStringList row;
        for (int c = 0; c < form->LV1->columnCount(); ++c)
            row << form->LV1->text(r, c);
        shown << row.join(u'|');
    }
    for (const QLabel* total : {form->TxtTotalVolume, form->TxtTotalRekening, form->TxtTotalBeban, form->TxtTotalSumbangan,
                                form->TxtTotalNominal})
        shown << total->text();
    return shown;
}

TEST_P(MeterInputForm, EachSaveListsTheBillAsAReadOfTheMonthWould) {
    // Bills already in the month, some written by hand with blanks and fractions; accounts that sort
    // before, between and after them, in letters of either case, and one with a character whose
    // order the engines disagree on.
    addBill(QDate(2024, 5, 2), "0030", "Tiga Puluh", 0, 2.5, 1250.5);
    addBill(QDate(2024, 5, 30), "B7", "Be Tujuh", 0, 4, 3500);
    addBill(QDate(2024, 4, 30), "0001", "Bulan Lain", 0, 7, 999);
    for (const char* account : {"0040", "0005", "a9", "B1", "0031", "x_1", "0000"})
        addCustomer(account, QStringLiteral("Pelanggan %1").arg(account), "Jl. Kenanga", "A1", "Rumah", 10);
    form->IsiLV1();
    for (const char* account : {"0040", "0005", "a9", "0012", "B1", "0031", "x_1", "0000"}) {
        SCOPED_TRACE(account);
        script->clear();
        saveReading(account, "150");
        ASSERT_EQ(script->last().text, "Data berhasil disimpan, silakan lanjutkan");
        const QStringList afterSave = shownList(form);
        form->IsiLV1();
        EXPECT_EQ(afterSave, shownList(form));
    }
    EXPECT_EQ(form->LV1->count(), 10);
    EXPECT_EQ(form->LV1->text(9, 0), "10");
}

TK_BOTH_ENGINES(MeterInputForm);

}  // namespace

// A reading too large to compute exactly shows no bill beside it: the volumes, the block amounts and
// TOTAL stay empty until a reading the form can use fills them again.
TEST_P(MeterInputForm, AReadingTooLargeToComputeLeavesTheFiguresEmpty) {
    type(form->TxtPelangganKode, "0012");
    enter(form->TxtPelangganKode);
    QLabel* const figures[] = {form->TxtVolume, form->TxtMeter1, form->TxtMeter2, form->TxtMeter3,
                               form->TxtTotal1, form->TxtTotal2, form->TxtTotal3, form->TxtTotal};
    for (const char* reading : {"1e306", "1e15"}) {
        SCOPED_TRACE(reading);
        type(form->TxtMeterBaru, reading);
        for (QLabel* figure : figures)
            EXPECT_EQ(figure->text(), "") << figure->objectName().toStdString();
        type(form->TxtMeterBaru, "127");
        EXPECT_EQ(form->TxtVolume->text(), "27");
        EXPECT_EQ(form->TxtTotal->text(), "46000");
    }
}
