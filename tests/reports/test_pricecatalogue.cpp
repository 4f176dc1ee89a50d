// The price catalogue on both engines: a keyword or a scanned code anywhere in the joined code, name and
// description; five lines per goods row with the unit price line; the printout on the recording back end.
#include "reports/pricecatalogue.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/testdb.h"

using namespace tk;
using namespace tk::reports;
using tk::test::seedRow;

namespace {

class PriceCatalogueTest : public tk::test::SchemaTest {
protected:
    void SetUp() override {
        SchemaTest::SetUp();
        if (!db)
            return;
        goods("8991001", "Air Galon", "Isi ulang 19 liter", " PCS ", "12500");
        goods("8991001002", "Tutup Galon", "", "PCS", "1500.75");
        goods("A-7", "Pompa", "Pompa air 8991001", "", "abc");
        seedRow(*db, "MASTERBARANG", {{"Kode", "N1"}, {"Nama", "Selang 50%"}});  // no unit, price or description
    }
    void goods(const char* kode, const char* nama, const char* deskripsi, const char* satuan, const char* harga) {
        seedRow(*db, "MASTERBARANG", {{"Kode", kode}, {"Nama", nama}, {"Deskripsi", deskripsi}, {"Satuan", satuan}, {"HargaJual", harga}});
    }
    QStringList codes(const QString& keyword) {
        QStringList out;
        for (const CatalogueLine& l : catalogueLines(*db, keyword))
            if (!out.contains(l.kode))
                out << l.kode;
        out.sort();
        return out;
    }
};
TK_BOTH_ENGINES(PriceCatalogueTest);

}  // namespace

TEST_P(PriceCatalogueTest, AKeywordAnywhereInCodeNameOrDescription) {
    struct Case {
        const char* keyword;
        QStringList found;
    } cases[] = {
        {"8991001", {"8991001", "8991001002", "A-7"}},  // a scanned code finds the rows that hold it anywhere
        {"galon", {"8991001", "8991001002"}},
        {"ISI ULANG", {"8991001"}},
        {"1Air", {"8991001"}},                          // the joined text has no separator
        {" Galon", {"8991001", "8991001002"}},
        {"Galon ", {}},                                  // a blank is searched as typed
        {"50%", {"N1"}},
        {"P_mpa", {"A-7"}},                              // "_" stands for any one character
        {"%", {"8991001", "8991001002", "A-7", "N1"}},
        {"", {"8991001", "8991001002", "A-7", "N1"}},
        {"tidak ada", {}},
        {"' OR '1'='1", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(c.keyword), c.found) << c.keyword;
}

TEST_P(PriceCatalogueTest, FiveLinesPerGoodsRowTheNameLineMarked) {
    const QVector<CatalogueLine> lines = catalogueLines(*db, "Galon");
    ASSERT_EQ(lines.size(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[i].number, i / 5 + 1) << i;
        EXPECT_EQ(lines[i].name, i % 5 == 1) << i;  // lines 2 and 7
    }
    QStringList texts;
    for (const CatalogueLine& l : lines)
        if (l.kode == "8991001")
            texts << l.text;
    EXPECT_EQ(texts, (QStringList{"8991001", "Air Galon", "Harga 1 PCS =  Rp. 12,500", "Isi ulang 19 liter", " "}));

    for (const CatalogueLine& l : catalogueLines(*db, "N1")) {
        if (l.kode == "N1" && l.text.startsWith("Harga")) {
            EXPECT_EQ(l.text, "Harga 1  =  Rp. 0");  // no unit and no price of its own
        }
    }
    EXPECT_EQ(cataloguePriceLine("PCS", "1500.75"), "Harga 1 PCS =  Rp. 1,501");
    EXPECT_EQ(cataloguePriceLine("BOX", "1234567"), "Harga 1 BOX =  Rp. 1,234,567");
}

TEST(PriceCataloguePrint, OneLinePerListLineCutAt190) {
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QString("K%1").arg(i) << "Nama" << "Harga 1 PCS =  Rp. 1,000" << QString(250, 'd') << " ";
    test::RecordedPrinter rec(66);
    ASSERT_TRUE(printCatalogue(*rec.printer, lines));
    const QStringList all = rec.surface->allLines();
    EXPECT_GT(rec.surface->pageCount(), 1);  // a full page goes on to the next
    EXPECT_EQ(all.mid(0, 5), (QStringList{" K0", " Nama", " Harga 1 PCS =  Rp. 1,000", " " + QString(190, 'd'), ""}));
    EXPECT_EQ(all.count(" " + QString(190, 'd')), 30);
    for (const RecordingSurface::Item& item : rec.surface->items()) {
        EXPECT_EQ(item.font.family(), "Arial");
        EXPECT_FALSE(item.font.bold());
    }

    test::RecordedPrinter empty;
    EXPECT_TRUE(printCatalogue(*empty.printer, {}));
    EXPECT_EQ(empty.surface->pageCount(), 0);
}
