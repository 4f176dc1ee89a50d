// The customers of the cashier screens on both engines: the lookup's list, search and cells, the quick
// entry's save and its automatic code; and the customer registration note line by line.
#include "sales/customers.h"
#include "sales/registrationnote.h"

#include "support/fixtures.h"
#include "support/recordedprinter.h"

#include <QSet>

using namespace tk;
using namespace tk::test;

namespace {

class SaleCustomers : public SchemaTest {
protected:
    void seedCustomer(const QString& kode, const QString& nama, const QVariant& perUnit = "0",
                      const QVariant& perFaktur = "0") {
        seedRow(*db, "MASTERPELANGGAN",
                {{"Kode", kode}, {"Nama", nama}, {"Alamat", "Jl. " + nama}, {"DiskonPerUnit", perUnit},
                 {"DiskonPerFaktur", perFaktur}});
    }
    static QSet<QString> codes(const Rows& rows) {
        QSet<QString> out;
        for (const Row& r : rows)
            out.insert(r.text("Kode"));
        return out;
    }
};

}  // namespace

TEST_P(SaleCustomers, SearchMatchesTheJointOfCodeAndNameAsTyped) {
    seedCustomer("P01", "Budi");
    seedCustomer("X9", "Ani Budiman");
    seedCustomer("AB", "Cici");
    seedCustomer("Q1", "50% Diskon");
    EXPECT_EQ(codes(cashierCustomers(*db)), (QSet<QString>{"P01", "X9", "AB", "Q1"}));

    struct Case {
        QString keyword;
        QSet<QString> found;
    };
    const Case cases[] = {
        {"", {"P01", "X9", "AB", "Q1"}},
        {"budi", {"P01", "X9"}},       // the name, any letter case
        {"p0", {"P01"}},               // the code
        {"1Bu", {"P01"}},              // the end of the code and the start of the name together
        {"BCi", {"AB"}},
        {"Jl.", {}},                   // the address is not searched
        {" Budi", {"X9"}},             // blanks are kept
        {"B_di", {"P01", "X9"}},       // "_" any one character
        {"P%Budi", {"P01"}},           // "%" any text
        {"50%", {"Q1"}},
        {"x' OR '1'='1", {}},          // a quote is text
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(searchCashierCustomers(*db, c.keyword)), c.found) << c.keyword.toStdString();
}

TEST_P(SaleCustomers, LookupCellsShowTheDiscountsInPercent) {
    seedCustomer("A1", "Ani", "5", "2.50");
    seedCustomer("A2", "Budi", "", "7abc");  // an empty text reads as 0; a number is read from the start
    seedRow(*db, "MASTERPELANGGAN", {{"Kode", "A3"}});  // every other field NULL
    QHash<QString, QStringList> cells;
    for (const Row& r : cashierCustomers(*db))
        cells.insert(r.text("Kode"), cashierCustomerCells(r));
    EXPECT_EQ(cells["A1"], (QStringList{"A1", "Ani", "Jl. Ani", "5 %", "2.5 %"}));
    EXPECT_EQ(cells["A2"], (QStringList{"A2", "Budi", "Jl. Budi", "0 %", "7 %"}));
    EXPECT_EQ(cells["A3"], (QStringList{"A3", "", "", "", ""}));
}

TEST_P(SaleCustomers, QuickEntryWritesTheRowAsTypedWithItsCodeWithoutOuterBlanksAndRefusesATakenCode) {
    const QuickCustomer c{" PLG0007 ", "Budi  Santoso", "Jl. Mawar 1\nSleman", "0812", "langganan\nbaru"};
    EXPECT_FALSE(addQuickCustomer(*db, c).has_value());
    const auto row = db->first("SELECT * FROM \"MASTERPELANGGAN\"");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("Kode"), "PLG0007");
    EXPECT_EQ(row->text("Nama"), "Budi  Santoso");
    EXPECT_EQ(row->text("Alamat"), "Jl. Mawar 1\nSleman");
    EXPECT_EQ(row->text("Telpon"), "0812");
    EXPECT_EQ(row->text("Keterangan"), "langganan\nbaru");
    EXPECT_EQ(row->text("SaldoPoin"), "0");
    EXPECT_EQ(row->text("DiskonPerUnit"), "0");
    EXPECT_EQ(row->text("DiskonPerFaktur"), "0");
    // SaldoPiutang is empty text; the columns of the water operator stay unwritten.
    EXPECT_EQ(rowCount(*db, "MASTERPELANGGAN", "\"SaldoPiutang\" = ''"), 1);
    EXPECT_EQ(rowCount(*db, "MASTERPELANGGAN", "\"Golongan\" IS NULL AND \"Meter\" IS NULL AND \"Jenis\" IS NULL"), 1);

    // Empty optional boxes are stored as empty text.
    EXPECT_FALSE(addQuickCustomer(*db, {"K2", "Ani", QString(), QString(), QString()}).has_value());
    EXPECT_EQ(rowCount(*db, "MASTERPELANGGAN",
                       "\"Kode\" = 'K2' AND \"Alamat\" = '' AND \"Telpon\" = '' AND \"Keterangan\" = ''"),
              1);

    // The same code (as the key compares it) is refused and nothing is written.
    const auto refused = addQuickCustomer(*db, {" plg0007 ", "Lain", "", "", ""});
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->text, "Pelanggan dengan kode yang sama sudah ada dalam daftar   ");
    EXPECT_EQ(rowCount(*db, "MASTERPELANGGAN"), 2);
    EXPECT_FALSE(db->inTransaction());
}

TEST_P(SaleCustomers, QuickEntryFailureCarriesTheDatabasesReason) {
    failWrites(*db, "MASTERPELANGGAN", "INSERT", "disk penuh");
    try {
        addQuickCustomer(*db, {"K1", "Ani", "", "", ""});
        FAIL() << "no failure";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Data pelanggan tidak bisa disimpan");
        EXPECT_NE(e.reason().indexOf("disk penuh"), -1) << e.reason().toStdString();
    }
    dropFailure(*db, "MASTERPELANGGAN", "INSERT");
    EXPECT_EQ(rowCount(*db, "MASTERPELANGGAN"), 0);
}

TEST_P(SaleCustomers, AutomaticCodeContinuesTheSharedCounterAndIsKeptUnsaved) {
    // No counter row yet: the first code is PLG0001 and the row is made.
    EXPECT_EQ(drawQuickCustomerCode(*db), "PLG0001");
    EXPECT_EQ(rowCount(*db, "KodeAuto", "\"Jenis\" = 'KodePelanggan' AND \"Nilai\" = 'PLG0001'"), 1);

    db->exec("UPDATE \"KodeAuto\" SET \"Nilai\" = 'PLG0041'");
    EXPECT_EQ(drawQuickCustomerCode(*db), "PLG0042");
    // Recorded at once, though no customer was saved with it.
    EXPECT_EQ(db->first("SELECT \"Nilai\" FROM \"KodeAuto\"")->text("Nilai"), "PLG0042");
    EXPECT_EQ(drawQuickCustomerCode(*db), "PLG0043");
    EXPECT_EQ(rowCount(*db, "MASTERPELANGGAN"), 0);

    // A counter value without a number after its letters starts again at 1.
    db->exec("UPDATE \"KodeAuto\" SET \"Nilai\" = 'KODEPELANGGAN'");
    EXPECT_EQ(drawQuickCustomerCode(*db), "PLG0001");
    EXPECT_EQ(rowCount(*db, "KodeAuto"), 1);
}

TK_BOTH_ENGINES(SaleCustomers);

// ---------------------------------------------------------------------------------------------
// The registration note

namespace {

using printouts::RegistrationNote;

const QString kRule(75, '-');

QString at22(const QString& label, const QString& value = QString()) {
    return (label.leftJustified(19) + ":" + (value.isEmpty() ? QString() : " " + value));
}

RegistrationNote sampleNote() {
    RegistrationNote n;
    n.header = HeaderLines(Row::fromValues({{"Nilai01", "APOTEK SEHAT"}, {"Nilai02", "Jl. Raya 1"}, {"Nilai03", "Telp 123"}}));
    n.customer = {"PLG0042", "Budi", "Jl. Mawar 1", "0812", "pelanggan tetap"};
    n.today = QDate(2014, 3, 5);
    n.operatorName = "ADMIN";
    return n;
}

QStringList tail(const QString& operatorName) {
    return {kRule, at22("Operator", operatorName), kRule, "Selamat bergabung!", "", ""};
}

}  // namespace

TEST(RegistrationNote, PrintsTheCustomerLineByLine) {
    RecordedPrinter r;
    EXPECT_TRUE(printouts::printRegistrationNote(*r.printer, sampleNote()));
    QStringList want{"APOTEK SEHAT", "Jl. Raya 1", "Telp 123", kRule, "NOTA PENDAFTARAN PELANGGAN", kRule,
                     at22("Tanggal", "05-March-2014"),
                     at22("Kode Pelanggan", "PLG0042"),
                     at22("Nama Pelanggan", "Budi"),
                     at22("Alamat", "Jl. Mawar 1"),
                     at22("Telpon", "0812"),
                     at22("Keterangan", "pelanggan tetap"),
                     ""};  // a note of up to 150 characters leaves an empty line before the rule
    want << tail("ADMIN");
    EXPECT_EQ(r.lines(), want);
    EXPECT_EQ(r.surface->pageCount(), 1);
    EXPECT_TRUE(r.surface->ended());

    // Arial 7, black; bold only for the header lines and the title.
    const QSet<int> boldLines{0, 1, 2, 4};
    for (const RecordingSurface::Item& item : r.surface->items()) {
        EXPECT_EQ(item.font.family(), "Arial");
        EXPECT_DOUBLE_EQ(item.font.pointSizeF(), 7.0);
        EXPECT_EQ(item.colour, QColor(Qt::black));
        EXPECT_EQ(item.font.bold(), boldLines.contains(item.line)) << item.text.toStdString();
    }
}

TEST(RegistrationNote, EmptyValuesTakeNoLine) {
    RecordedPrinter r;
    RegistrationNote n = sampleNote();
    n.header = HeaderLines(Row::fromValues({{"Nilai01", ""}, {"Nilai02", "Jl. Raya 1"}, {"Nilai03", ""}}));
    n.customer = {"K1", "Ani", "", "", ""};
    printouts::printRegistrationNote(*r.printer, n);
    QStringList want{"Jl. Raya 1", kRule, "NOTA PENDAFTARAN PELANGGAN", kRule, at22("Tanggal", "05-March-2014"),
                     at22("Kode Pelanggan", "K1"), at22("Nama Pelanggan", "Ani"), at22("Alamat"), at22("Telpon"),
                     at22("Keterangan")};  // an empty note: no empty line before the rule
    want << tail("ADMIN");
    EXPECT_EQ(r.lines(), want);

    // Without a 'Header' row the note starts with its rule.
    RecordedPrinter bare;
    n.header = HeaderLines();
    printouts::printRegistrationNote(*bare.printer, n);
    EXPECT_EQ(bare.lines().mid(0, 2), (QStringList{kRule, "NOTA PENDAFTARAN PELANGGAN"}));
}

TEST(RegistrationNote, TheNoteIsPrintedInPiecesOfFiftyUpTo200) {
    const QString text = QString("abcdefghij").repeated(25);  // 250 characters
    const QString pad(21, ' ');
    struct Case {
        int length;
        QStringList lines;  // from the Keterangan line down to the rule
    };
    const Case cases[] = {
        {1, {at22("Keterangan", "a"), "", kRule}},
        {50, {at22("Keterangan", text.left(50)), "", kRule}},
        {51, {at22("Keterangan", text.left(50)), pad + "a", "", kRule}},
        {150, {at22("Keterangan", text.left(50)), pad + text.mid(50, 50), pad + text.mid(100, 50), "", kRule}},
        {151,
         {at22("Keterangan", text.left(50)), pad + text.mid(50, 50), pad + text.mid(100, 50), pad + "a", kRule}},
        {250,
         {at22("Keterangan", text.left(50)), pad + text.mid(50, 50), pad + text.mid(100, 50), pad + text.mid(150, 50),
          kRule}},
    };
    for (const Case& c : cases) {
        RecordedPrinter r;
        RegistrationNote n = sampleNote();
        n.customer.keterangan = text.left(c.length);
        printouts::printRegistrationNote(*r.printer, n);
        const QStringList lines = r.lines();
        const qsizetype from = lines.indexOf(at22("Keterangan", text.left(std::min(c.length, 50))));
        ASSERT_NE(from, -1) << c.length;
        EXPECT_EQ(lines.mid(from, c.lines.size()), c.lines) << c.length;
        EXPECT_EQ(lines.size(), from + c.lines.size() + 5) << c.length;
    }
}

TEST(RegistrationNote, LineBreaksInsideAValueStartNewLines) {
    RecordedPrinter r;
    RegistrationNote n = sampleNote();
    n.customer.kode = "K1\n";  // the code's line then ends once more: an empty line
    n.customer.alamat = "Jl. Mawar 1\nSleman";
    n.customer.keterangan = "baru\n";  // the rest of the piece at the value column, then the rule
    printouts::printRegistrationNote(*r.printer, n);
    const QStringList lines = r.lines();
    const qsizetype from = lines.indexOf(at22("Kode Pelanggan", "K1"));
    ASSERT_NE(from, -1);
    EXPECT_EQ(lines.mid(from, 9), (QStringList{at22("Kode Pelanggan", "K1"), "", at22("Nama Pelanggan", "Budi"),
                                               at22("Alamat", "Jl. Mawar 1"), "Sleman", at22("Telpon", "0812"),
                                               at22("Keterangan", "baru"), "", kRule}));
}
