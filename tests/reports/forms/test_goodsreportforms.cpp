// The goods list and stock-limit windows on both engines, opened from the report menu: their lists,
// totals and titles on a seeded shop, the boxes' change and pick, and every print button printing what
// the list shows; the stock-taking sheet once as a real PDF.
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "reports/forms/goodsreportforms.h"
#include "reports/forms/reportforms.h"
#include "support/fixtures.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tk;
using tk::test::at;

namespace {

// The goods list as the menu opens it, counting its fills.
class CountedGoodsList : public EeLaporanBarang {
public:
    int fills = 0;
    // The override counts before it delegates, so the list still fills as in the base class, and a
    // test can compare the counter around a single action.
    void IsiLV1() override {
        ++fills;
        EeLaporanBarang::IsiLV1();
    }
};

class GoodsReportForms : public test::MastersFormsTest {
protected:
    // The last registration must stay last. It reuses the name EeLaporanBarang so that the menu
    // builds the counting class; if the plain class won, the cast in openFromMenu would give null.
    void registerForms() override {
        registerReportForms();
        registerGoodsReportForms();
        forms.registerForm("EeLaporanBarang", FormKind::Child, [] { return new CountedGoodsList; });
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so this check keeps the
        // seeding from dereferencing a missing database.
        if (HasFatalFailure() || !db)
            return;
        test::seedRow(*db, "Kategori", {{"Kategori", "Obat"}});
        test::seedRow(*db, "Kategori", {{"Kategori", "Alat"}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", "Satu"}});
        // stokMin is a QVariant where the other values are text, because B3 needs a null minimum,
        // which is a different case from B4's "0".
        auto goods = [&](const char* kode, const char* kategori, const char* suplier, const char* jumlah, QVariant stokMin) {
            test::seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", QString("Nama ") + kode}, {"Kategori", kategori},
                                                {"SuplierKode", suplier}, {"SuplierNama", "Satu"}, {"Jumlah", jumlah},
                                                {"Satuan", "pcs"}, {"HargaBeli", "1000"}, {"HargaJual", "1500"},
                                                {"StokMin", stokMin}});
        };
        goods("B1", "Obat", "S1", "10", "5");
        goods("B2", "Obat", "", "2", "5");     // below its minimum
        goods("B3", "Alat", "S1", "1", QVariant());  // no minimum: listed
        goods("B4", "Alat", "S1", "-4", "0");  // below its minimum
        // The shop name is stored with blanks around it on purpose: the print checks expect it
        // trimmed, starting exactly at the left column.
        test::seedRow(*db, "Pengaturan", {{"Jenis", "Header"}, {"Nilai01", " TOKO SEHAT "}, {"Nilai02", "Jl. A"}, {"Nilai03", "0361"}});
        OperatorAktif = "ADM";
    }
    // Goes the operator's way: grants the one right named after the entry, such as Laporan25, then
    // clicks that entry in the report menu. Returns null if the menu is missing, the entry is
    // missing or disabled, or the loaded window is not a W, so callers assert the result first.
    template <class W>
    W* openFromMenu(int entry) {
        operatorWith({QString("Laporan%1").arg(entry)});
        OperatorAktif = "Ops";
        auto* menu = dynamic_cast<EeLaporan*>(forms.focus("EeLaporan"));
        settle();
        if (!menu || !menu->entry(entry) || !menu->entry(entry)->isEnabled())
            return nullptr;
        QTest::mouseClick(menu->entry(entry), Qt::LeftButton);
        settle();
        return dynamic_cast<W*>(forms.loaded(menu->entry(entry)->entry().form));
    }
    static QStringList column(ListView* list, int c) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->text(i, c);
        return out;
    }
    tk::test::RecordedPrints prints{400};
    // A reference, so setting it to null in a test clears prints.last itself. It must be declared
    // after prints, which it binds to.
    RecordingSurface*& printed = prints.last;  // the latest printout
};
TK_BOTH_ENGINES(GoodsReportForms);

}  // namespace

TEST_P(GoodsReportForms, TheGoodsListShowsTheGoodsOfItsBoxesWithTheirValuesAndTotals) {
    auto* w = openFromMenu<CountedGoodsList>(25);
    ASSERT_TRUE(w);
    EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow("EeLaporanBarang"));
    EXPECT_EQ(w->fills, 1);  // both boxes filled and the list read once
    EXPECT_EQ(column(w->LV1, 1), QStringList({"B1", "B2", "B3", "B4"}));
    // Stock times purchase price, so B4 gives -4 x 1000 = -4000.
    EXPECT_EQ(column(w->LV1, 8), QStringList({"10000", "2000", "1000", "-4000"}));
    // Negative stock lowers the totals: 10 + 2 + 1 - 4 = 9 pieces, which makes 9 x 1000 = 9,000
    // here and 9 x 1500 = 13,500 at the selling price.
    EXPECT_EQ(w->TxtTotalNilaiBeli->text(), "Total Nilai Beli : 9,000");
    EXPECT_EQ(w->TxtTotalNilaiJual->text(), "Total Nilai Jual : 13,500");
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN DATA BARANG");
    // The categories follow "SEMUA" in the order they were seeded, not alphabetically.
    EXPECT_EQ(items(w->TxtKategori), QStringList({"SEMUA", "Obat", "Alat"}));

    pick(w->TxtKategori, "Alat");
    EXPECT_EQ(column(w->LV1, 1), QStringList({"B3", "B4"}));
    EXPECT_TRUE(w->CmdKeluar->hasFocus());
    // Taken after the pick, so that only the refill caused by the typed text is counted.
    const int fills = w->fills;
    w->TxtSuplier->setEditText("S");  // typed: refilled at once
    EXPECT_EQ(w->fills, fills + 1);
    // "S" is only the start of a supplier code and matches nothing: the filter wants the whole
    // code. An empty list leaves the totals blank, not 0.
    EXPECT_EQ(w->LV1->count(), 0);
    EXPECT_EQ(w->TxtTotalNilaiBeli->text(), "");
    EXPECT_EQ(w->TxtTotalNilaiJual->text(), "");
    w->TxtSuplier->setEditText("S1");
    // Both boxes apply together: B1 also has supplier S1 but stays out because its category is
    // Obat.
    EXPECT_EQ(column(w->LV1, 1), QStringList({"B3", "B4"}));

    // Each button prints the rows the list shows, under the header lines; the filter is not printed.
    struct Case {
        QPushButton* button;
        QString title;
        // The column where the header lines, title and stamp begin; it differs between the sheets.
        int left;
    } cases[] = {{w->CmdCetak, "LAPORAN DATA BARANG", 5},
                 {w->CmdCetakStok, "STOK OPNAME", 1},
                 {w->CmdCetakStok2, "STOK OPNAME", 1},
                 {w->CmdCetakKatalog, "KATALOG HARGA", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Cleared for each button, or the previous button's printout would satisfy the assertion
        // below.
        printed = nullptr;
        c.button->click();
        ASSERT_TRUE(printed);
        const QStringList lines = printed->lines(0);
        EXPECT_TRUE(lines.contains(at({{c.left, "TOKO SEHAT"}})));
        EXPECT_TRUE(lines.contains(at({{c.left, c.title}})));
        const QString all = lines.join("\n");
        EXPECT_TRUE(all.contains("B3") && all.contains("B4"));
        EXPECT_FALSE(all.contains("B1"));
        EXPECT_FALSE(all.contains("S1"));  // the supplier chosen is not printed
        // The time of printing stands between these two parts and changes with each run, so only
        // the start and end of the stamp are compared.
        EXPECT_TRUE(lines.last().startsWith(at({{c.left, "Cetak: "}})));
        EXPECT_TRUE(lines.last().endsWith("  Oleh: Ops"));
    }
}

TEST_P(GoodsReportForms, TheStockLimitListNumbersItsRowsWhereTheyStoodAndPrintsThem1And2) {
    auto* w = openFromMenu<EeLaporanBarangStokLimit>(30);
    ASSERT_TRUE(w);
    // The number is the row's place among the goods read, not among those shown. B1 is read first
    // but has 10 in stock against a minimum of 5, so the list begins at 2.
    EXPECT_EQ(column(w->LV1, 0), QStringList({"2", "3", "4"}));
    EXPECT_EQ(column(w->LV1, 1), QStringList({"B2", "B3", "B4"}));
    // A null minimum shows as an empty cell, distinct from B4's real 0.
    EXPECT_EQ(column(w->LV1, 6), QStringList({"5", "", "0"}));
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN BARANG DI BAWAH STOK MINIMUM");
    EXPECT_EQ(test::rowCount(*db, "HistoryProgram", "\"Operator\" = ? AND \"Aksi\" = ?", {"Ops", "Buka"}), 1);

    // The blanks around the code must be ignored for B3 and B4 to be found.
    w->TxtSuplier->setEditText(" S1 ");
    EXPECT_EQ(column(w->LV1, 0), QStringList({"2", "3"}));  // B1, B3, B4 read; B1 passed over
    w->CmdCetak->click();
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->a4Requested());
    const QStringList lines = printed->lines(0);
    // The printout counts its own rows from 1, although the list numbers the same goods 2 and 3.
    EXPECT_TRUE(lines.contains(at({{5, " 1"}, {15, "B3"}, {40, "Nama B3"}, {80, "Alat"}, {100, "S1"}, {120, "Satu"}, {160, "1"}})));
    EXPECT_TRUE(lines.contains(at({{5, " 2"}, {15, "B4"}, {40, "Nama B4"}, {80, "Alat"}, {100, "S1"}, {120, "Satu"}, {160, "-4"}})));

    // A filter that finds nothing prints nothing.
    w->TxtKategori->setEditText("Tidak ada");
    EXPECT_EQ(w->LV1->count(), 0);
    EXPECT_EQ(w->TxtHeader->text(), "LAPORAN BARANG DI BAWAH STOK MINIMUM");
    printed = nullptr;
    w->CmdCetak->click();
    // A target was opened, so the button did act, but no print job was begun on it.
    ASSERT_TRUE(printed);
    EXPECT_FALSE(printed->begun());
}

TEST_P(GoodsReportForms, TheStockTakingSheetAsARealPdfReadsAsItsRecording) {
    reports::GoodsSheetSnapshot s;
    s.header = test::header({"TOKO SEHAT", "Jl. A", "0361"});
    s.title = "LAPORAN DATA BARANG";
    s.rows = {{"B1", "Paracetamol", "Obat", "10", "pcs", "1000", "1500"}, {"B2", "Kasa", "Alat", "2.5", "rol", "500", "800"}};
    s.operatorName = "ADM";
    // A fixed clock makes the stamp on the last line predictable.
    s.clock = [] { return QDateTime(QDate(2014, 7, 18), QTime(14, 5)); };
    // Declared before pdf, so the folder outlives the target that writes into it.
    QTemporaryDir dir;
    const QString path = dir.filePath("stokopname.pdf");
    // Drops the recording factory, so that open gives a target that writes a real file.
    PrintTarget::setFactory({});
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Stok Opname", path);
    ASSERT_TRUE(reports::printGoodsSheet(*pdf, reports::GoodsSheet::StockTaking, s));
    const QStringList pages = test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    // The sheet reads from the header lines to the stamp; its right-hand columns may run past the
    // paper's edge at 10 points, which the sheet leaves to the printer.
    const QStringList lines = test::simplifiedLines(test::pdfLines(pages[0]));
    // Guards the indexed reads below.
    ASSERT_GE(lines.size(), 11);
    // The sheet prints its own title, not the s.title handed over in the snapshot.
    EXPECT_EQ(lines.mid(0, 4), QStringList({"TOKO SEHAT", "Jl. A", "0361", "STOK OPNAME"}));
    EXPECT_TRUE(lines[5].startsWith("No. Kode Nama Stok Komputer Stok Nyata")) << lines[5].toStdString();
    // The category is left out: the stock follows the name directly, then the bracket of the
    // column for the counted stock.
    EXPECT_TRUE(lines[7].startsWith("1 B1 Paracetamol 10 (")) << lines[7].toStdString();
    EXPECT_TRUE(lines[8].startsWith("2 B2 Kasa 2.5 (")) << lines[8].toStdString();
    EXPECT_EQ(lines.last(), "Cetak: 18-07-2014 14:05 Oleh: ADM");
}
