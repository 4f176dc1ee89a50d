// The item sales windows on both engines: the ranking opens afresh from the report menu with an empty
// list and fills only on "PROSES LIHAT" after its question; the quantity-sold list rounds its counts
// and exports its own tally even after the other window tallied; the sales of one item follows its
// box and dates with six totals, and prints with its page number once as a real PDF; the quantity
// bought tallies the purchase counters on request and the purchases of one item follow their box and
// dates with two totals.
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "reports/forms/eelaporanbeliperbarang.h"
#include "reports/forms/eelaporanjualperbarang.h"
#include "reports/forms/itemsalesforms.h"
#include "reports/forms/reportforms.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tk;

namespace {

class ItemSalesForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override {
        registerReportForms();
        registerItemSalesReportForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        setDocumentsFolder(files.path());
        setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
        const QString longAgo = QDate::currentDate().addDays(-60).toString("yyyy-MM-dd 00:00:00");
        auto goods = [&](const char* kode, const char* kategori, const char* suplier) {
            test::seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", QString("Nama ") + kode}, {"Kategori", kategori},
                                                {"SuplierKode", suplier}, {"Jumlah", "4.5"}});
        };
        goods("A1", "OBAT", "S1");
        goods("B2", "OBAT", "S2");
        goods("C3", "ALAT", "S2");
        test::seedRow(*db, "Kategori", {{"Kategori", "OBAT"}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1"}});
        auto rating = [&](const char* kode, const QString& tanggal, const char* units) {
            test::seedRow(*db, "RatingBarang", {{"Kode", kode}, {"Tanggal", tanggal}, {"Rating1", "1"}, {"Rating2", units}});
        };
        rating("A1", today, "2.5");
        rating("B2", today, "3.5");
        rating("B2", today, "10");
        rating("C3", longAgo, "99");
        auto line = [&](const char* faktur, const char* kode, const QString& tanggal, const char* jumlah, const char* total) {
            test::seedRow(*db, "PenjualanDetail", {{"Faktur", faktur}, {"Tanggal", tanggal}, {"Kode", kode}, {"Nama", "N"},
                                                   {"Jumlah", jumlah}, {"HargaBeli", "1000"}, {"Laba", "250"}, {"Total", total}});
        };
        line("F1", "A1", today, "2", "3000");
        line("F2", "B2", today, "3", "1500");
        line("F3", "A1", longAgo, "7", "7000");
    }
    void TearDown() override {
        setFileOpener({});
        setDocumentsFolder(QString());
        MastersFormsTest::TearDown();
    }
    QStringList column(ListView* lv, int c) {
        QStringList out;
        for (int i = 0; i < lv->count(); ++i)
            out << lv->text(i, c);
        return out;
    }
    // Purchases of today and of 60 days ago, with their counter rows as the purchase posting writes them.
    void seedPurchases() {
        const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
        const QString longAgo = QDate::currentDate().addDays(-60).toString("yyyy-MM-dd 00:00:00");
        auto bought = [&](const char* faktur, const char* kode, const QString& tanggal, const char* jumlah) {
            test::seedRow(*db, "RatingBeliBarang", {{"Kode", kode}, {"Tanggal", tanggal}, {"Rating1", "1"}, {"Rating2", jumlah}});
            test::seedRow(*db, "PembelianDetail", {{"Faktur", faktur}, {"Tanggal", tanggal}, {"Kode", kode}, {"Nama", "N"},
                                                   {"Jumlah", jumlah}});
        };
        bought("INV-1", "A1", today, "1500");
        bought("INV-2", "B2", today, "3");
        bought("INV-3", "B2", today, "4");
        bought("INV-4", "A1", longAgo, "7");
        operatorWith({"Laporan47", "Laporan48"});
    }
    // The window of a report menu entry, opened by a click on the entry.
    QWidget* openEntry(int number) {
        auto* menu = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
        settle();
        if (!menu || !menu->entry(number)->isEnabled())
            return nullptr;
        QTest::mouseClick(menu->entry(number), Qt::LeftButton);
        settle();
        return forms.loaded(reports::reportEntry(number)->form);
    }
    QTemporaryDir files;
    QStringList opened;
    tk::test::RecordedPrints prints{200};
    RecordingSurface*& printed = prints.last;  // the latest printout
};
TK_BOTH_ENGINES(ItemSalesForms);

}  // namespace

TEST_P(ItemSalesForms, TheRankingFillsOnlyAfterItsQuestionAndKeepsItsListUntilTheNextRun) {
    auto* menu = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
    ASSERT_TRUE(menu);
    settle();
    ASSERT_TRUE(menu->entry(26)->isEnabled());
    QTest::mouseClick(menu->entry(26), Qt::LeftButton);
    settle();
    auto* r = dynamic_cast<EeLaporanRatingBarang*>(forms.loaded("EeLaporanRatingBarang"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->LV1->count(), 0);
    EXPECT_EQ(r->TxtHeader->text(), "LAPORAN RATING BARANG");
    EXPECT_FALSE(r->TxtSuplier->isVisibleTo(r));
    EXPECT_EQ(r->TxtKategori->count(), 2);  // "SEMUA" and the one category

    // No: nothing runs.
    script->answerQuestion(false);
    r->CmdProses->click();
    EXPECT_EQ(r->LV1->count(), 0);
    const Msg::Shown asked = script->last();
    EXPECT_EQ(asked.kind, Msg::Kind::Question);
    EXPECT_EQ(asked.title, "Konfirmasi");
    EXPECT_EQ(asked.defaultButton, Msg::Button::No);
    EXPECT_TRUE(asked.text.endsWith("Apakah anda ingin melanjutkan ?"));

    script->answerQuestion(true);
    r->CmdProses->click();
    EXPECT_EQ(column(r->LV1, 1), (QStringList{"B2", "A1", "C3"}));  // C3 sold only before the period
    EXPECT_EQ(column(r->LV1, 5), (QStringList{"13.5", "2.5", "0"}));
    EXPECT_EQ(r->CmdProses->text(), "PROSES LIHAT");
    EXPECT_TRUE(r->CmdProses->isEnabled());

    // A new period or category changes nothing until the next run.
    r->TxtTanggal1->setDate(QDate::currentDate().addDays(-90));
    r->TxtKategori->setEditText("OBAT");
    settle();
    EXPECT_EQ(r->LV1->count(), 3);
    r->CmdProses->click();
    EXPECT_EQ(column(r->LV1, 1), (QStringList{"B2", "A1"}));  // OBAT only; C3 sold 99 in the wider period
    EXPECT_EQ(r->TxtTgl1->text(), QLocale().toString(QDate::currentDate().addDays(-90), "dd MMMM yyyy"));

    // Print: what the list shows, the period in the foot.
    r->CmdCetak->click();
    ASSERT_TRUE(printed);
    const QStringList lines = printed->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{6, "1"}, {15, "B2"}, {40, "Nama B2"}, {80, "OBAT"}, {100, "2"}, {120, "13.5"}})))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains(test::at({{5, "MULAI TANGGAL"}, {30, r->TxtTgl1->text()}})));
}

TEST_P(ItemSalesForms, TheQuantitySoldListRoundsAndExportsItsOwnTally) {
    auto* q = dynamic_cast<EeLaporanJualJumlahTerjual*>(forms.focus("EeLaporanJualJumlahTerjual"));
    ASSERT_TRUE(q);
    settle();
    EXPECT_EQ(q->TxtHeader->text(), "LAPORAN JUMLAH TERJUAL");
    EXPECT_TRUE(q->TxtSuplier->isVisibleTo(q));
    q->TxtSuplier->setEditText("S2");
    q->CmdProses->click();
    EXPECT_TRUE(script->last().title.isEmpty());
    EXPECT_EQ(script->last().defaultButton, Msg::Button::Yes);
    EXPECT_EQ(q->TxtHeader->text(), "LAPORAN JUMLAH OBAT TERJUAL");
    ASSERT_EQ(q->LV1->count(), 2);
    // B2: two lines of 3.5 and 10 units; its stock of 4.5 rounds to even.
    EXPECT_EQ(q->LV1->texts({1, 4, 6, 7, 8})[0], (QStringList{"B2", "S2", "2", "14", "4"}));

    // The ranking tallies another period on the same scratch table afterwards.
    auto* r = dynamic_cast<EeLaporanRatingBarang*>(forms.focus("EeLaporanRatingBarang"));
    ASSERT_TRUE(r);
    settle();
    r->TxtTanggal1->setDate(QDate::currentDate().addDays(-90));
    r->CmdProses->click();
    ASSERT_EQ(r->LV1->count(), 3);

    // The quantity-sold export still writes its own tally: every goods row, its stock included.
    forms.focus("EeLaporanJualJumlahTerjual");
    settle();
    q->CmdEksport->click();
    ASSERT_EQ(opened.size(), 1);
    const SheetCells cells = readSpreadsheet(opened[0]);
    ASSERT_EQ(cells.size(), 3);
    for (const QVector<QVariant>& row : cells) {
        EXPECT_EQ(row.value(8), QVariant(4.5));
        if (row.value(0).toString() == "C3") {
            EXPECT_EQ(row.value(7), QVariant(0.0));  // its sale lies before this window's period
        }
    }
}

TEST_P(ItemSalesForms, TheSalesOfOneItemFollowTheBoxAndTheDatesAndPrintTheirPageNumber) {
    auto* w = dynamic_cast<EeLaporanJualPerBarang*>(forms.focus("EeLaporanJualPerBarang"));
    ASSERT_TRUE(w);
    settle();
    // It opens with an empty box: nothing listed, the totals and item labels empty.
    EXPECT_EQ(w->TxtBarangKode->currentText(), "");
    EXPECT_EQ(w->TxtBarangKode->count(), 4);
    EXPECT_EQ(w->LV1->count(), 0);
    EXPECT_EQ(w->TxtTotalJumlah->text(), "");
    EXPECT_EQ(w->TxtBarangNama->text(), "");

    w->TxtBarangKode->setFocus();
    QTest::keyClicks(w->TxtBarangKode, "a1");
    settle();
    EXPECT_EQ(w->LV1->count(), 1);
    EXPECT_EQ(w->TxtBarangKode2->text(), "A1");
    EXPECT_EQ(w->TxtBarangNama->text(), "Nama A1");
    EXPECT_EQ(w->TxtBarangKategori->text(), "OBAT");
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN PENJUALAN PER-OBAT");
    EXPECT_TRUE(w->TxtBarangKode->hasFocus());  // typing keeps the focus in the box

    w->TxtTanggal1->setDate(QDate::currentDate().addDays(-90));
    settle();
    EXPECT_EQ(w->LV1->count(), 2);
    QStringList totals;
    for (QLabel* l : w->totalLabels())
        totals << l->text();
    EXPECT_EQ(totals, (QStringList{"9", "2,000", "0", "500", "0", "10,000"}));

    // Picking "SEMUA" lists every item and moves the focus to the exit.
    w->TxtBarangKode->setCurrentIndex(0);
    emit w->TxtBarangKode->activated(0);
    settle();
    EXPECT_EQ(w->LV1->count(), 3);
    EXPECT_TRUE(w->CmdKeluar->hasFocus());
    EXPECT_EQ(w->TxtBarangNama->text(), "");

    // The export writes the same lines with every column.
    w->CmdEksport->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(readSpreadsheet(opened[0]).size(), 3);

    w->CmdCetak->click();
    ASSERT_TRUE(printed);
    const QStringList lines = printed->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{5, "Halaman--1"}})));
    EXPECT_TRUE(lines.contains(test::at({{5, "Total Unit Jumlah Barang Terjual" + QString(51, '-')}, {90, "12"}})))
        << lines.join("\n").toStdString();

    // The same printout as a real PDF reads back as the recording.
    reports::ItemSalesSnapshot s;
    s.title = w->TxtHeader->text();
    s.tgl1 = w->TxtTgl1->text();
    s.tgl2 = w->TxtTgl2->text();
    s.kode = w->TxtBarangKode->currentText();
    s.rows = w->LV1->texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (QLabel* l : w->totalLabels())
        s.totals << l->text();
    tk::test::RecordedPrinter recorded(200);
    reports::printItemSales(*recorded.printer, s);
    PrintTarget::setFactory({});
    QTemporaryDir dir;
    const QString path = dir.filePath("perbarang.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Laporan", path);
    ASSERT_TRUE(reports::printItemSales(*pdf, s));
    const QStringList pages = tk::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    // Up to the totals the PDF reads as the recording; there, where the recording counts every
    // character a whole column, the narrower dashes leave each total on its leader's line.
    const QStringList pdfText = tk::test::simplifiedLines(tk::test::pdfLines(pages[0]));
    const QStringList recordedText = tk::test::simplifiedLines(recorded.lines(0));
    EXPECT_EQ(pdfText.mid(0, 14), recordedText.mid(0, 14));
    EXPECT_TRUE(pdfText.contains("Total total" + QString(76, '-') + " 11,500")) << pdfText.join("\n").toStdString();
    EXPECT_EQ(pdfText.last(), "Halaman--1");
}

TEST_P(ItemSalesForms, TheMenuOpensTheTwoOtherWindowsAndAFailedTallyKeepsTheList) {
    auto* menu = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
    ASSERT_TRUE(menu);
    settle();
    struct Case {
        int entry;
        const char* form;
    } cases[] = {{40, "EeLaporanJualJumlahTerjual"}, {41, "EeLaporanJualPerBarang"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(menu->entry(c.entry)->isEnabled()) << c.entry;
        QTest::mouseClick(menu->entry(c.entry), Qt::LeftButton);
        settle();
        EXPECT_TRUE(forms.isLoaded(c.form)) << c.form;
        forms.focus("EeLaporan");
        settle();
    }

    auto* q = dynamic_cast<EeLaporanJualJumlahTerjual*>(forms.focus("EeLaporanJualJumlahTerjual"));
    ASSERT_TRUE(q);
    settle();
    q->CmdProses->click();
    ASSERT_EQ(q->LV1->count(), 3);
    // The scratch table cannot be emptied: the operator is told, and the list and its export stay.
    test::failWrites(*db, "RatingBarang_Temp", "DELETE");
    script->clear();
    q->TxtTanggal1->setDate(QDate::currentDate().addDays(-90));
    q->CmdProses->click();
    test::dropFailure(*db, "RatingBarang_Temp", "DELETE");
    ASSERT_EQ(script->shown().size(), 2);  // the question, then the failure
    EXPECT_TRUE(script->last().text.contains("Data rating barang sementara tidak dapat dikosongkan"));
    EXPECT_EQ(q->LV1->count(), 3);
    EXPECT_EQ(q->LV1->text(2, 1), "C3");
    EXPECT_EQ(q->LV1->text(2, 7), "0");  // still the tally of the shorter period
    EXPECT_EQ(q->CmdProses->text(), "PROSES LIHAT");
    EXPECT_TRUE(q->CmdProses->isEnabled());
}

TEST_P(ItemSalesForms, TheListAndTheButtonsFollowTheWindowsSize) {
    auto* w = dynamic_cast<EeLaporanJualPerBarang*>(forms.focus("EeLaporanJualPerBarang"));
    ASSERT_TRUE(w);
    settle();
    w->resize(twips(15000), twips(9000));
    settle();
    EXPECT_EQ(w->LV1->height(), twips(5900));
    EXPECT_EQ(w->CmdKeluar->y(), twips(8000));
    EXPECT_EQ(w->FrameCetak->y(), twips(8000));
    // Lower than 3100 twips: the list keeps its height.
    w->resize(twips(15000), twips(3000));
    settle();
    EXPECT_EQ(w->LV1->height(), twips(5900));
}

TEST_P(ItemSalesForms, TheQuantityBoughtTalliesThePurchasesOnRequest) {
    seedPurchases();
    auto* w = dynamic_cast<EeLaporanBeliJumlahDibeli*>(openEntry(47));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN JUMLAH DIBELI");
    EXPECT_EQ(w->LV1->count(), 0);  // empty until the first run
    EXPECT_EQ(w->LV1->model()->headerData(7, Qt::Horizontal).toString(), "Jumlah Item Dibeli (total isi)");

    script->answerQuestion(false);
    w->CmdProses->click();
    EXPECT_EQ(w->LV1->count(), 0);
    w->CmdProses->click();
    EXPECT_TRUE(script->last().text.startsWith("Jika jumlah data cukup banyak"));
    EXPECT_EQ(script->last().defaultButton, Msg::Button::Yes);
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN JUMLAH OBAT DIBELI");
    ASSERT_EQ(w->LV1->count(), 3);  // every goods item, the one never bought too
    EXPECT_EQ(w->LV1->texts({1, 6, 7, 8}),
              (QVector<QStringList>{{"A1", "1", "1500", "4"}, {"B2", "2", "7", "4"}, {"C3", "0", "0", "4"}}));

    w->CmdCetak->click();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->lines(0).contains(test::at({{5, "LAPORAN JUMLAH OBAT DIBELI"}})));
    w->CmdEksport->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith("RatingBeliBarang"));
    EXPECT_EQ(readSpreadsheet(opened[0]).size(), 3);
}

TEST_P(ItemSalesForms, ThePurchasesOfOneItemFollowTheBoxAndTheDates) {
    seedPurchases();
    auto* w = dynamic_cast<EeLaporanBeliPerBarang*>(openEntry(48));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtBarangKode->currentText(), "");
    EXPECT_EQ(w->LV1->count(), 0);
    EXPECT_EQ(w->TxtTotalJumlah->text(), "");  // empty totals, not 0

    w->TxtBarangKode->setFocus();
    QTest::keyClicks(w->TxtBarangKode, "a1");
    settle();
    ASSERT_EQ(w->LV1->count(), 1);
    EXPECT_EQ(w->TxtBarangNama->text(), "Nama A1");
    EXPECT_EQ(w->TxtBarangKategori->text(), "OBAT");
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN PEMBELIAN PER-OBAT");
    EXPECT_EQ(w->LV1->texts({1, 3, 5, 6})[0], (QStringList{"INV-1", "A1", "1500", ""}));
    EXPECT_EQ(w->TxtTotalJumlah->text(), "1,500");
    EXPECT_EQ(w->TxtTotalIsi->text(), "0");

    w->TxtTanggal1->setDate(QDate::currentDate().addDays(-90));
    settle();
    EXPECT_EQ(w->LV1->count(), 2);
    EXPECT_EQ(w->TxtTotalJumlah->text(), "1,507");

    w->TxtBarangKode->setEditText(" semua ");
    settle();
    EXPECT_EQ(w->LV1->count(), 4);
    EXPECT_EQ(w->TxtBarangNama->text(), "");

    w->CmdCetak->click();
    ASSERT_TRUE(printed);
    const QStringList lines = printed->lines(0);
    EXPECT_TRUE(lines.contains(test::at({{5, "Halaman--1"}})));
    EXPECT_TRUE(lines.contains(test::at({{5, "Total Unit Jumlah Barang Terbeli" + QString(51, '-')}, {90, "1,514"}})))
        << lines.join("\n").toStdString();
    w->CmdEksport->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(readSpreadsheet(opened[0]).size(), 4);
}

// The item box opens empty, and the first Down gives "SEMUA", the entry before every code.
TEST_P(ItemSalesForms, DownInTheEmptyItemBoxChoosesSemua) {
    auto* w = dynamic_cast<EeLaporanJualPerBarang*>(forms.focus("EeLaporanJualPerBarang"));
    ASSERT_TRUE(w);
    settle();
    ASSERT_EQ(w->TxtBarangKode->currentText(), "");
    EXPECT_EQ(afterDown(w->TxtBarangKode), "SEMUA");
}
