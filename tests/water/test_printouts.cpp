// The bill receipt, the payment note and the two printed lists, line by line on the recording back
// end; the snapshot read from a real database on both engines.
#include "db/schema.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"
#include "water/printoutsamples.h"
#include "support/testdb.h"
#include "water/printouts/billlistprintout.h"
#include "water/printouts/billprintout.h"

#include <QDateTime>
#include <QTemporaryDir>

using namespace tk;
using namespace tk::printouts;
using namespace tk::test::printoutsamples;

namespace {
}  // namespace

// ---------------------------------------------------------------------------------------------
// The bill receipt

TEST(BillReceipt, PrintsTheBillLineByLine) {
    Recorded r;
    BillSnapshot s;
    // The position of each text decides its Nilai number: the first five are Nilai01 to Nilai05,
    // and the sixth goes on with Nilai11, so "Terima kasih" is Nilai11 and the last text is
    // Nilai16.
    s.header = header({"PDAM TIRTA", "Jl. Raya 1", "Telp 123", "   ", "Kab. Sleman",  // Nilai04 blank: left out
                       "Terima kasih", "", "Bayar sebelum tgl 20", "", "Nilai15", "Nilai16 not on the bill"});
    // The sample bill holds customer and class texts with blanks around them, such as " 00012 "
    // and "A1 ", while the expected lines have them trimmed.
    s.bill = sampleBill();
    EXPECT_TRUE(printBillReceipt(*r.printer, s));
    QStringList want{"PDAM TIRTA", "Jl. Raya 1", "Telp 123", "Kab. Sleman", "", "         TAGIHAN REKENING AIR", ""};
    // The empty Nilai12 and Nilai14 leave no gap between the footer texts, and Nilai16 is missing
    // because the receipt's footer stops at Nilai15.
    want << sampleBody() << "Terima kasih" << "Bayar sebelum tgl 20" << "Nilai15";
    EXPECT_EQ(r.surface->allLines(), want);
    EXPECT_EQ(r.surface->pageCount(), 1);
    EXPECT_TRUE(r.surface->ended());

    // Arial 10 throughout; only the TOTAL line is bold.
    for (const RecordingSurface::Item& item : r.surface->items()) {
        EXPECT_EQ(item.font.family(), "Arial");
        EXPECT_DOUBLE_EQ(item.font.pointSizeF(), 10.0);
        EXPECT_EQ(item.colour, QColor(Qt::black));
        // The index in the expected list can stand for the printed line number only because
        // everything is on one page and the TOTAL text occurs once.
        const bool totalLine = item.line == want.indexOf("TOTAL       : 46.000,-");
        EXPECT_EQ(item.font.bold(), totalLine) << item.text.toStdString();
    }
}

TEST(BillReceipt, HeaderLinesTakeOrLeaveTheirLines) {
    Recorded r;
    BillSnapshot s;
    // Empty Nilai01 takes no line, blank Nilai02 gives a blank line; footer alike.
    s.header = header({"", "  ", "Telp 123", "", "", "", "  ", "Salam"});
    EXPECT_TRUE(printBillReceipt(*r.printer, s));
    const QStringList lines = r.surface->allLines();
    ASSERT_GE(lines.size(), 4);
    // The first empty line is the blank Nilai02. The one after "Telp 123" is the gap that stands
    // before the title whatever the header holds.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"", "Telp 123", "", "         TAGIHAN REKENING AIR"}));
    EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{kRule55, "", "Salam"}));
}

TEST(BillReceipt, WithoutBillOrHeaderRowOnlyLabelsAndRulesArePrinted) {
    Recorded r;
    // A default snapshot has neither header texts nor a bill. Printing still succeeds and keeps
    // the form's labels, but there is no line of words, so the closing rule follows TOTAL
    // directly.
    EXPECT_TRUE(printBillReceipt(*r.printer, BillSnapshot()));
    const QStringList want{"",           "         TAGIHAN REKENING AIR",
                           "",           lab("Bulan"),
                           kRule55,      lab("No. Rek"),
                           lab("Nama"),  lab("Alamat"),
                           lab("Golongan"), kRule55,
                           lab("Meter"), lab("Level 1"),
                           lab("Level 2"), lab("Level 3"),
                           lab("Beban"), lab("Sumbangan"),
                           kRule55,      "TOTAL       :",
                           kRule55};
    EXPECT_EQ(r.surface->allLines(), want);
}

TEST(BillReceipt, TotalsInFiguresAndWords) {
    struct Case {
        double total;
        QString figures;
        QString words;  // empty: no line of words, the rule follows
    };
    // Zero prints as "0,-" but has no words. 7000.5 loses its fraction in both places, giving
    // "7.000,-" and "Tujuh Ribu" instead of being rounded up to 7001.
    const Case cases[] = {
        {15000, "15.000,-", "Lima Belas Ribu"},
        {1234567, "1.234.567,-", "Satu Juta Dua Ratus Tiga Puluh Empat Ribu Lima Ratus Enam Puluh Tujuh"},
        {0, "0,-", ""},
        {7000.5, "7.000,-", "Tujuh Ribu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        Recorded r;
        BillSnapshot s;
        s.bill = sampleBill();
        // Only the total changes; the level amounts still belong to 46000. The receipt must
        // therefore print the stored total and not add it up again from the parts.
        s.bill->figures.total = c.total;
        printBillReceipt(*r.printer, s);
        const QStringList lines = r.surface->allLines();
        const qsizetype total = lines.indexOf("TOTAL       : " + c.figures);
        // indexOf gives -1 for a missing line. Without stopping here, total + 1 would be 0 and the
        // checks below would compare the top of the page, hiding the real failure.
        ASSERT_GE(total, 0) << lines.join('\n').toStdString();
        if (c.words.isEmpty()) {
            EXPECT_EQ(lines.value(total + 1), kRule55);
        } else {
            EXPECT_EQ(lines.value(total + 1), c.words);
            EXPECT_EQ(lines.value(total + 2), kRule55);
        }
    }
}

TEST(BillReceipt, NegativeAmountsAndAnUnusablePrinter) {
    Recorded r;
    BillSnapshot s;
    s.bill = sampleBill();
    s.bill->meterBaru = 95;
    // The figures stay consistent with a meter that ran backwards: 95 - 100 = -5 units, -5 x 1000
    // = -5000, and -5000 + 5000 + 2000 leaves a total of 2000.
    s.bill->figures = {-5, -5, 0, 0, -5000, 0, 0, -5000, 5000, 2000, 2000};
    printBillReceipt(*r.printer, s);
    const QStringList lines = r.surface->allLines();
    EXPECT_TRUE(lines.contains(lab("Meter", "100 - 95  (Volume: -5)")));
    // Amounts of zero or more are printed with a blank in front, as in " 5000". A negative amount
    // has its minus sign in that place, so one space follows the equals sign here and two in the
    // sample's lines.
    EXPECT_TRUE(lines.contains(lab("Level 1", "-5 x 1000 = -5000")));  // no blank before a negative amount

    Recorded dead;
    dead.surface->setUsable(false);
    // The same bill has just printed on a working printer, so only the printer can cause this
    // false result. Nothing may have been drawn by then.
    EXPECT_FALSE(printBillReceipt(*dead.printer, s));
    EXPECT_TRUE(dead.surface->items().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The payment note

TEST(PaymentNote, PrintsTheBillAndThePaymentLineByLine) {
    Recorded r;
    BillSnapshot s;
    // "Terima kasih" is Nilai11 and the thirteenth text, "Simpan nota ini", is Nilai18, so the
    // note's footer reaches further than the receipt's. The blank Nilai13 takes no line here,
    // whereas a blank Nilai12 gives the receipt an empty one.
    s.header = header({"PDAM TIRTA", "Jl. Raya 1", "Telp 123", "", "", "Terima kasih", "", "  ", "", "", "", "",
                       "Simpan nota ini"});
    s.bill = sampleBill();
    // The time of day is set so that the test shows it being left out: the note prints just
    // 03-06-2024.
    s.bill->tanggalPembayaran = QDateTime(QDate(2024, 6, 3), QTime(14, 5));
    s.bill->pembayaran = 46000;
    s.bill->kembali = 0;
    s.bill->status = "Lunas";
    EXPECT_TRUE(printPaymentNote(*r.printer, s));
    QStringList body = sampleBody();
    // The note has the same body as the receipt but wider rules. This may run only once on a list,
    // because a rule of 130 dashes contains the 55-dash pattern twice and would grow again.
    body.replaceInStrings(kRule55, kRule130);
    QStringList want{"PDAM TIRTA", "Jl. Raya 1", "Telp 123", "", "NOTA PEMBAYARAN TAGIHAN", ""};
    want << body << lab("Tgl. Bayar", "03-06-2024") << lab("Bayar", " 46000") << lab("Kembali", " 0")
         << lab("Status", "Lunas") << kRule130 << "Terima kasih" << "Simpan nota ini";
    EXPECT_EQ(r.surface->allLines(), want);
}

TEST(PaymentNote, FooterRuleFollowsTheFirstFooterLine) {
    {
        Recorded r;  // Nilai11 empty, Nilai12 filled: no rule, but the line
        BillSnapshot s;
        // The row exists but its Nilai11 is empty, which is what drops the rule. Having no row at
        // all, as in the next block, keeps it.
        s.header = header({"A", "B", "C", "", "", "", "Nilai12"});
        s.bill = sampleBill();
        printPaymentNote(*r.printer, s);
        const QStringList lines = r.surface->allLines();
        EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{lab("Status", "Belum Lunas"), "Nilai12"}));
    }
    {
        Recorded r;  // no 'Header' row and no bill: the note ends with the footer rule
        printPaymentNote(*r.printer, BillSnapshot());
        const QStringList lines = r.surface->allLines();
        EXPECT_EQ(lines.first(), "");
        EXPECT_EQ(lines.mid(lines.size() - 6),
                  (QStringList{kRule130, lab("Tgl. Bayar"), lab("Bayar"), lab("Kembali"), lab("Status"), kRule130}));
    }
}

// ---------------------------------------------------------------------------------------------
// The printed lists

namespace {


// The underscores begin after one blank, in line with the header texts and the title, which are
// also set in by one.
const QString kRule125 = QString(" ") + QString(125, '_');

// Builds a whole expected page: 13 lines of header, then the rows, a rule and the closing lines.
// The dates, customer filter and header texts are fixed to what listSnapshot() supplies, so it
// fits only snapshots that keep those values. "SEMUA -  -  -" shows that the three empty customer
// texts still leave their dashes.
QStringList listPage(const QString& title, const QString& lastHead, const QStringList& rows, const QStringList& closing) {
    QStringList page{"", " PDAM TIRTA", " Jl. Raya 1", " Telp 123", "", " " + title, "",
                     at({{2, "MULAI TANGGAL"}, {25, "5/1/2024"}}),
                     at({{2, "S/D TANGGAL"}, {25, "5/31/2024"}}),
                     at({{2, "Pelanggan"}, {25, "SEMUA -  -  -"}}),
                     kRule125,
                     at({{2, "No."}, {8, "Kode tagihan"}, {25, "Bulan"}, {45, "Pelanggan"}, {130, "Total"}, {145, lastHead}}),
                     kRule125};
    page << rows << kRule125 << closing;
    return page;
}

// Must build codes and names the same way listSnapshot() does: the number is padded to four
// digits, so row 7 has the code 2024050007. The last cell is passed in because its meaning differs
// between the two lists.
QString listRow(int n, const QString& last) {
    return at({{2, QStringLiteral(" %1").arg(n)}, {8, QStringLiteral("202405%1").arg(n, 4, 10, QLatin1Char('0'))}, {25, "Mei"},
               {45, QStringLiteral("Pelanggan %1").arg(n)}, {130, "46000"}, {145, last}});
}

}  // namespace

TEST(BillListPrintout, OnePageLineByLine) {
    Recorded r;
    BillListSnapshot s = listSnapshot(2);
    EXPECT_TRUE(printBillList(*r.printer, s));
    EXPECT_EQ(r.surface->pageCount(), 1);
    // The status filter is stored as "belum lunas" and appears in capitals in the title. The
    // snapshot also has a total caption, but this list does not print it; only the list of paid
    // bills does.
    EXPECT_EQ(r.surface->lines(0), listPage("DAFTAR TAGIHAN (BELUM LUNAS)", "Status",
                                            {listRow(1, "Belum Lunas"), listRow(2, "Belum Lunas")},
                                            {" Cetak: 25-12-2026 14:05  Oleh: admin"}));
    for (const RecordingSurface::Item& item : r.surface->items()) {
        EXPECT_EQ(item.font.family(), "Verdana");
        EXPECT_DOUBLE_EQ(item.font.pointSizeF(), 7.0);
        EXPECT_FALSE(item.font.bold());
    }
}

TEST(BillListPrintout, SixtyRowsAPageWithTheHeaderAndClosingLinesOnEvery) {
    {
        Recorded r;
        printBillList(*r.printer, listSnapshot(60));
        EXPECT_EQ(r.surface->pageCount(), 1);
        // The two closing lines are the rule and the print time. Sixty rows fill the page exactly
        // and must not start an empty second one.
        EXPECT_EQ(r.surface->lines(0).size(), 13 + 60 + 2);
    }
    Recorded r;
    EXPECT_TRUE(printPaidBillList(*r.printer, listSnapshot(61)));
    ASSERT_EQ(r.surface->pageCount(), 2);
    QStringList first;
    for (int n = 1; n <= 60; ++n)
        first << listRow(n, "Belum Lunas");
    // The title of the paid list is fixed and ignores the status filter, which is still "belum
    // lunas" in this snapshot.
    EXPECT_EQ(r.surface->lines(0), listPage("DAFTAR PEMBAYARAN LUNAS", "Tgl. Bayar", first,
                                            {" Total: 1,250,000", " Cetak: 25-12-2026 14:05  Oleh: admin"}));
    // The row numbers run on; the print time is taken anew for the page.
    EXPECT_EQ(r.surface->lines(1), listPage("DAFTAR PEMBAYARAN LUNAS", "Tgl. Bayar", {listRow(61, "Belum Lunas")},
                                            {" Total: 1,250,000", " Cetak: 25-12-2026 14:06  Oleh: admin"}));
}

TEST(BillListPrintout, EmptyListPrintsNothing) {
    Recorded r;
    EXPECT_TRUE(printBillList(*r.printer, listSnapshot(0)));  // nothing to send is no failure
    // The print job must not even be started, or an empty list could still send out a blank page.
    EXPECT_FALSE(r.surface->begun());
    EXPECT_TRUE(r.surface->items().isEmpty());
}

TEST(BillListPrintout, HeaderGapsLongCustomersAndFilterTexts) {
    {
        Recorded r;  // without a 'Header' row the title stands on the fourth line
        BillListSnapshot s = listSnapshot(1);
        // A missing row differs from a row with empty texts: it leaves three blank lines above the
        // title, while the empty Nilai02 in the next block simply closes up.
        s.header = HeaderLines();
        s.status = "SEMUA";
        printBillList(*r.printer, s);
        EXPECT_EQ(r.surface->lines(0).mid(0, 5), (QStringList{"", "", "", " DAFTAR TAGIHAN (SEMUA)", ""}));
    }
    {
        Recorded r;  // an empty Nilai02 takes no line
        BillListSnapshot s = listSnapshot(1);
        s.header = header({"A", "", "C"});
        s.pelangganKode = "00012";
        s.pelangganNama = "Budi";
        s.pelangganAlamat = "Jl. Mawar";
        s.pelangganTelpon = "0274";
        printBillList(*r.printer, s);
        const QStringList lines = r.surface->lines(0);
        EXPECT_EQ(lines.mid(0, 5), (QStringList{"", " A", " C", "", " DAFTAR TAGIHAN (BELUM LUNAS)"}));
        EXPECT_TRUE(lines.contains(at({{2, "Pelanggan"}, {25, "00012 - Budi - Jl. Mawar - 0274"}})));
    }
    {
        Recorded r;  // a customer text reaching past column 130 pushes total and status to the next line
        BillListSnapshot s = listSnapshot(1);
        // The text starts at column 45 and is 90 characters long, so it runs to about column 135
        // and covers the place of the total at 130.
        s.rows[0].pelanggan = QString(90, 'X');
        s.rows[0].last = "";  // an empty cell prints nothing
        printBillList(*r.printer, s);
        const QStringList lines = r.surface->lines(0);
        const qsizetype row = lines.indexOf(at({{2, " 1"}, {8, "2024050001"}, {25, "Mei"}, {45, QString(90, 'X')}}));
        ASSERT_GE(row, 0);
        EXPECT_EQ(lines.value(row + 1), at({{130, "46000"}}));
        // The rule comes straight after the total, so the long text costs one extra line and the
        // empty last cell adds none.
        EXPECT_EQ(lines.value(row + 2), kRule125);
    }
}

TEST(BillListPrintout, RowsFromTheListsCells) {
    // The first cell, the row number, is skipped because printing numbers the rows itself, and the
    // cell after the sixth is ignored.
    const BillListRow row = BillListRow::fromCells({"7", "2024050001", "Mei", "Budi", "46000", "06/03/2024", "info"});
    EXPECT_EQ(row.kode, "2024050001");
    EXPECT_EQ(row.bulan, "Mei");
    EXPECT_EQ(row.pelanggan, "Budi");
    EXPECT_EQ(row.total, "46000");
    EXPECT_EQ(row.last, "06/03/2024");
    // A row with too few cells is accepted, and the fields it lacks stay empty.
    EXPECT_TRUE(BillListRow::fromCells({"1", "k"}).last.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// The snapshot from the database

class BillSnapshotDb : public tk::test::EngineTest {};

TEST_P(BillSnapshotDb, ReadsTheHeaderRowAndTheBillOfTheKey) {
    ensureSchema(*db);
    // Checked before the insert below, since a database without a 'Header' row must still give a
    // snapshot, with the header marked as not present.
    EXPECT_FALSE(readBillSnapshot(*db, "20240500012").header.present());
    db->exec("INSERT INTO \"Pengaturan\" (\"Jenis\", \"Nilai01\", \"Nilai02\", \"Nilai03\", \"Nilai11\") VALUES (?, ?, ?, ?, ?)",
             {"Header", "PDAM TIRTA", "Jl. Raya 1", "Telp 123", "Terima kasih"});
    // The values repeat those of sampleBill(), which lets sampleBody() serve as the expected text
    // further down. Only the payment differs: 50000 paid on 46000 gives 4000 back.
    db->exec("INSERT INTO " + quotedTable("mastertagihan") +
                 " (\"Kode\", \"BulanTagihan\", \"TahunBulan\", \"PelangganKode\", \"PelangganNama\", \"PelangganAlamat\","
                 " \"Golongan\", \"GolonganNama\", \"MeterLama\", \"MeterBaru\", \"Volume\", \"Meter1\", \"Harga1\", \"Total1\","
                 " \"Meter2\", \"Harga2\", \"Total2\", \"Meter3\", \"Harga3\", \"Total3\", \"Beban\", \"Sumbangan\", \"Total\","
                 " \"Pembayaran\", \"Kembali\", \"Status\", \"TanggalPembayaran\")"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {"20240500012", Db::isoText(QDateTime(QDate(2024, 5, 31), QTime(0, 0))), "202405", "00012", "Budi Santoso",
              "Jl. Mawar 3", "A1", "Rumah", "100", "127", "27", "10", "1000", "10000", "10", "1500", "15000", "7", "2000",
              "14000", "5000", "2000", "46000", "50000", "4000", "Lunas",
              Db::isoText(QDateTime(QDate(2024, 6, 3), QTime(14, 5)))});

    // Blanks around the key are ignored, but the rest must match in full: the shorter key tried
    // below is a prefix of this one and finds no bill.
    const BillSnapshot s = readBillSnapshot(*db, "  20240500012 ");
    // Has to stop the test on failure, because the printed lines checked later depend on the bill
    // being there.
    ASSERT_TRUE(s.bill.has_value());
    EXPECT_TRUE(s.header.present());
    EXPECT_FALSE(readBillSnapshot(*db, "2024050001").bill.has_value());

    Recorded r;
    EXPECT_TRUE(printPaymentNote(*r.printer, s));
    const QStringList lines = r.surface->allLines();
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"PDAM TIRTA", "Jl. Raya 1", "Telp 123"}));
    QStringList body = sampleBody();
    body.replaceInStrings(kRule55, kRule130);
    // The body starts at index 6, after three header lines, a blank line, the title and another
    // blank line.
    EXPECT_EQ(lines.mid(6, body.size()), body);
    // Taking everything to the end also proves that nothing follows the single footer text.
    EXPECT_EQ(lines.mid(6 + body.size()),
              (QStringList{lab("Tgl. Bayar", "03-06-2024"), lab("Bayar", " 50000"), lab("Kembali", " 4000"),
                           lab("Status", "Lunas"), kRule130, "Terima kasih"}));
}

// The TEST_P above is only a pattern until the suite is instantiated; this line makes it run once
// per engine.
TK_BOTH_ENGINES(BillSnapshotDb);
