// Cashier screen B on real widgets over a database on both engines: its two-box line entry, its
// postings with reward points next to screen A's, held sales taken over from screen A, the codes of
// the goods, sales person and doctor found on both screens, and the registration note of its quick
// customer entry.
#include "core/numbers.h"
#include "sales/forms/cashierfixture.h"
#include "sales/forms/cbjual.h"
#include "sales/forms/cbjualback.h"
#include "sales/forms/ccjual.h"
#include "sales/forms/ccjual0.h"
#include "sales/forms/customerdialogs.h"
#include "sales/forms/salesforms.h"
#include "sales/salecancel.h"
#include "sales/salelist.h"
#include "sales/salesreturn.h"
#include "support/books.h"

#include <QRegularExpression>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tk;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

class CashierScreenB : public tk::test::CashierFormsTest {
protected:
    void registerForms() override {
        registerCustomerDialogs();
        registerCashierFormsA();
        registerCashierFormsB();
    }
    void SetUp() override {
        CashierFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        goods("ABC", "Sabun", "pcs", "10", "1000", "1500", {{"PoinYaTidak", "YA"}});
        goods("LOW", "Garam", "kg", "2", "500", "700");
    }
    void customer(const QString& kode, const QString& nama, const QString& saldoPoin) {
        seedRow(*db, "MASTERPELANGGAN",
                {{"Kode", kode}, {"Nama", nama}, {"Alamat", "Jl. Mawar"}, {"Telpon", "0812"}, {"SaldoPoin", saldoPoin}});
    }
    CbJual* openB() {
        showCashierScreenB();
        settle();
        return forms.get<CbJual>("CbJual");
    }
    // Screen B: the code, Enter, the quantity, Enter.
    static void enter(CbJual* s, const QString& kode, const QString& jumlah) {
        s->TxtKode->clear();
        type(s->TxtKode, kode);
        QTest::keyClick(s->TxtKode, Qt::Key_Return);
        QTest::keyClicks(s->TxtJumlah, jumlah);
        QTest::keyClick(s->TxtJumlah, Qt::Key_Return);
    }
    // F7, the cash, then Enter in the cash box posts.
    static void payAndPost(CashierScreenBase* s, const QString& cash) {
        key(s, Qt::Key_F7);
        s->TxtTunai->clear();
        QTest::keyClicks(s->TxtTunai, cash);
        QTest::keyClick(s->TxtTunai, Qt::Key_Return);
    }
    std::optional<Row> header(const QString& faktur) {
        return db->first("SELECT * FROM \"PenjualanGlobal\" WHERE \"Faktur\" = ?", {faktur});
    }
};
TK_BOTH_ENGINES(CashierScreenB);

}  // namespace

TEST_P(CashierScreenB, TheTimeBoxShowsTheClockTime) {
    CbJual* s = openB();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(s->TxtWaktu->text()).hasMatch())
        << s->TxtWaktu->text().toStdString();
}

TEST_P(CashierScreenB, CodeAndQuantityAreEnteredInTwoBoxes) {
    CbJual* s = openB();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Label6->text(), "Kode Barang (F1)");
    ASSERT_TRUE(s->Label5);
    EXPECT_EQ(s->Label5->text(), "Jumlah (F2)");
    EXPECT_GE(s->Label5->width(), s->Label5->sizeHint().width());  // the caption is shown whole
    EXPECT_TRUE(s->TxtHargaJual->isReadOnly());  // nothing permits typing the price: locked
    type(s->TxtKode, "AB");
    EXPECT_TRUE(s->TxtNama->text().isEmpty());
    QTest::keyClicks(s->TxtKode, "C");  // the goods follow the code at every change
    EXPECT_EQ(s->TxtNama->text(), "Sabun");
    s->TxtJumlah->setText("4");
    QTest::keyClicks(s->TxtKode, "D");  // no goods: the row and the quantity are emptied
    EXPECT_TRUE(s->TxtNama->text().isEmpty());
    EXPECT_TRUE(s->TxtJumlah->text().isEmpty());
    QTest::keyClick(s->TxtKode, Qt::Key_Backspace);
    EXPECT_EQ(s->TxtNama->text(), "Sabun");

    QTest::keyClick(s->TxtKode, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->TxtJumlah);
    QTest::keyClick(s->TxtJumlah, Qt::Key_Return);  // no quantity: nothing
    QTest::keyClicks(s->TxtJumlah, "x");
    QTest::keyClick(s->TxtJumlah, Qt::Key_Return);
    EXPECT_EQ(s->LV1->count(), 0);
    s->TxtJumlah->clear();
    QTest::keyClicks(s->TxtJumlah, "3 pcs");
    EXPECT_EQ(s->TxtTotal->text(), "4500");
    QTest::keyClick(s->TxtJumlah, Qt::Key_Return);  // locked price: straight to the stock check
    ASSERT_EQ(s->LV1->count(), 1);
    EXPECT_EQ(row(s, 0), (QStringList{"ABC", "Sabun", "3", "pcs", "3000", "1500", "0", "1500", "4500", "1500", "", "500",
                                       "Deskripsi Sabun"}));
    EXPECT_TRUE(s->TxtKode->text().isEmpty());
    EXPECT_TRUE(s->TxtJumlah->text().isEmpty());
    EXPECT_EQ(s->focusWidget(), s->TxtKode);
    EXPECT_TRUE(script->shown().isEmpty());

    // Too little stock: No empties the quantity and keeps the goods; Yes adds the line.
    script->answerQuestion(false);
    enter(s, "LOW", "3");
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().text, "Stok tidak cukup          \r\nStok = 2 kg\r\n\r\nApakah anda ingin melanjutkan ?\r\n\r\n");
    EXPECT_EQ(s->LV1->count(), 1);
    EXPECT_EQ(s->TxtNama->text(), "Garam");
    EXPECT_TRUE(s->TxtJumlah->text().isEmpty());
    EXPECT_EQ(s->focusWidget(), s->TxtJumlah);
    script->answerQuestion(true);
    QTest::keyClicks(s->TxtJumlah, "3");
    QTest::keyClick(s->TxtJumlah, Qt::Key_Return);
    EXPECT_EQ(s->LV1->count(), 2);
    EXPECT_EQ(s->TxtSubTotal->text(), "6600");

    // A code of no goods opens the goods lookup with it; the pick fills the row and waits for the quantity.
    s->TxtKode->clear();
    type(s->TxtKode, " sab ");
    QTest::keyClick(s->TxtKode, Qt::Key_Return);
    settle();
    auto* lookup = forms.get<CcJualBarang>("CbJualBarang");
    ASSERT_TRUE(lookup && lookup->isVisible());
    EXPECT_EQ(lookup->parentWidget(), s);
    EXPECT_EQ(lookup->TxtCari->text(), "sab");
    ASSERT_EQ(lookup->LV1->count(), 1);
    QTest::keyClick(lookup->LV1, Qt::Key_Return);
    settle();
    EXPECT_FALSE(lookup->isVisible());
    EXPECT_EQ(s->TxtKode->text(), "ABC");
    EXPECT_EQ(s->TxtNama->text(), "Sabun");
    EXPECT_EQ(s->focusWidget(), s->TxtJumlah);
    EXPECT_EQ(s->LV1->count(), 2);  // the lookup adds no line itself
}

// A quantity no line can hold is told on Enter in the quantity box, before the stock question, and
// adds no line, whether the price box comes next or not.
TEST_P(CashierScreenB, AQuantityNoLineCanHoldIsToldBeforeTheStockQuestion) {
    CbJual* s = openB();
    for (const bool priceTyped : {false, true}) {
        s->TxtHargaJual->setReadOnly(!priceTyped);
        for (const char* jumlah : {"1e306", "1e15"}) {
            s->AturTransaksiBaru();
            script->clear();
            enter(s, "ABC", jumlah);
            ASSERT_EQ(script->shown().size(), 1) << jumlah;
            EXPECT_EQ(script->last().text, figureProblem({{"Jumlah", 1e306}})) << jumlah;
            EXPECT_EQ(s->LV1->count(), 0) << jumlah;
            EXPECT_EQ(s->TxtJumlah->text(), jumlah) << jumlah;
            EXPECT_EQ(s->focusWidget(), s->TxtJumlah) << jumlah;
        }
    }
    s->TxtHargaJual->setReadOnly(true);
    s->AturTransaksiBaru();
    script->clear();
    enter(s, "ABC", "9.99e14");  // the box holds seven characters
    ASSERT_EQ(s->LV1->count(), 1);
    EXPECT_EQ(s->LV1->text(0, 3), "999000000000000");
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().title, "Stok tidak cukup");
}

// The cashier reaches the sales person by keyboard: from the empty box of a new sale, Down picks the
// first sales person, the next Down the second.
TEST_P(CashierScreenB, ArrowKeysPickTheSalesPersonFromANewSale) {
    seedRow(*db, "MASTERSALES", {{"Kode", "S1"}, {"Nama", "Ani"}});
    seedRow(*db, "MASTERSALES", {{"Kode", "S2"}, {"Nama", "Budi"}});
    CbJual* s = openB();
    ASSERT_TRUE(s);
    for (int round = 0; round < 2; ++round) {  // the first sale, and one after F12
        s->TxtSalesKode->setFocus();
        QTest::keyClick(s->TxtSalesKode, Qt::Key_Down);
        EXPECT_EQ(s->TxtSalesKode->currentText(), "S1");
        EXPECT_EQ(s->TxtSalesNama->text(), "Ani");
        QTest::keyClick(s->TxtSalesKode, Qt::Key_Down);
        EXPECT_EQ(s->TxtSalesKode->currentText(), "S2");
        EXPECT_EQ(s->TxtSalesNama->text(), "Budi");
        key(s, Qt::Key_F12);
        EXPECT_TRUE(s->TxtSalesKode->currentText().isEmpty());
    }
}

TEST_P(CashierScreenB, PermittedPriceIsTypedAfterTheQuantity) {
    seedRow(*db, "Pengaturan", {{"Jenis", "RubahTanggalHarga"}, {"Nilai05", "HARGA PENJUALAN BISA DIRUBAH"}});
    CbJual* s = openB();
    EXPECT_FALSE(s->TxtHargaJual->isReadOnly());
    type(s->TxtKode, "ABC");
    QTest::keyClick(s->TxtKode, Qt::Key_Return);
    QTest::keyClicks(s->TxtJumlah, "2");
    QTest::keyClick(s->TxtJumlah, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->TxtHargaJual);
    EXPECT_EQ(s->LV1->count(), 0);
    s->TxtHargaJual->selectAll();
    QTest::keyClicks(s->TxtHargaJual, "2000");
    QTest::keyClick(s->TxtHargaJual, Qt::Key_Return);
    ASSERT_EQ(s->LV1->count(), 1);
    EXPECT_EQ(s->LV1->text(0, 6), "2000");
    EXPECT_EQ(s->LV1->text(0, 9), "4000");
}

TEST_P(CashierScreenB, SalesOfBothScreensShareTheDayNumbersAndBBooksPoints) {
    seedRow(*db, "Pengaturan", {{"Jenis", "PoinKonversi"}, {"Nilai01", "1000"}});
    customer("C1", "Budi", "10");
    operatorWith({"PenjualanA"});

    CcJual* a = openA();
    ASSERT_TRUE(a);
    scan(a, "ABC");
    payAndPost(a, "1500");
    const QString fakturA = a->TxtFaktur->text();
    a->close();
    settle();

    CbJual* s = openB();
    type(s->TxtPelangganKode, "C1");
    EXPECT_EQ(s->TxtPelangganNama->text(), "Budi");
    enter(s, "ABC", "2");
    enter(s, "LOW", "1");
    payAndPost(s, "5000");
    const QString fakturB = s->TxtFaktur->text();
    EXPECT_FALSE(s->CmdSimpan->isEnabled());

    // One sequence a day for both screens.
    const QString day = QDate::currentDate().toString("yyyyMMdd");
    EXPECT_TRUE(fakturA.startsWith("PJL" + day + "-0001-OPS-")) << fakturA.toStdString();
    EXPECT_TRUE(fakturB.startsWith("PJL" + day + "-0002-OPS-")) << fakturB.toStdString();
    EXPECT_EQ(db->scalar("SELECT \"Nilai\" FROM \"FakturPenjualan\"").toString(), "2");

    const auto h = header(fakturB);
    ASSERT_TRUE(h);
    const QList<QPair<const char*, QString>> want = {
        {"TunaiKredit", "TUNAI"},    {"nHari", "0"},          {"PelangganKode", "C1"},   {"PelangganNama", "Budi"},
        {"PelangganAlamat", "Jl. Mawar"}, {"Operator", "Ops"}, {"SubTotal", "3700"},    {"DiskonRp", "0"},
        {"Pembulatan", "0"},         {"GrandTotal", "3700"},  {"HPP", "2500"},           {"Laba", "1200"},
        {"Tunai", "5000"},           {"Kembali", "1300"},     {"PoinKonversiTotal", "3"}, {"PoinNominalTotal", "3000"},
        {"SaldoPoinAwal", "10"},     {"SaldoPoinAkhir", "13"}};
    for (const auto& [column, value] : want)
        EXPECT_EQ(h->text(QString::fromLatin1(column)), value) << column;
    EXPECT_EQ(h->dateTime("JatuhTempo").date(), QDate::currentDate());
    const Rows lines = db->query("SELECT * FROM \"PenjualanDetail\" WHERE \"Faktur\" = ?", {fakturB});
    ASSERT_EQ(lines.size(), 2);
    QStringList kodes;
    for (const Row& l : lines) {
        kodes << l.text("Kode");
        EXPECT_EQ(l.text("PelangganKode"), "C1");
        EXPECT_EQ(l.text("TunaiKredit"), "TUNAI");
        EXPECT_TRUE(l.text("Level").isEmpty());
    }
    kodes.sort();
    EXPECT_EQ(kodes, (QStringList{"ABC", "LOW"}));

    // Points: only the goods that earn them, one per 1000, the balance and its movement.
    const Rows points = db->query("SELECT * FROM \"PoinTransaksi\"");
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0].text("Faktur"), fakturB);
    EXPECT_EQ(points[0].text("PelangganKode"), "C1");
    EXPECT_EQ(points[0].text("PelangganNama"), "Budi");
    EXPECT_EQ(points[0].text("PoinKonversi"), "3");
    EXPECT_EQ(points[0].text("SaldoPoinAwal"), "10");
    EXPECT_EQ(points[0].text("SaldoPoinAkhir"), "13");
    EXPECT_EQ(points[0].text("Keterangan"), fakturB + " Poin Penjualan");
    EXPECT_EQ(points[0].text("Operator"), "Ops");
    EXPECT_EQ(points[0].dateTime("Tanggal").date(), QDate::currentDate());
    const auto c1 = db->first("SELECT * FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'C1'");
    EXPECT_EQ(c1->text("SaldoPoin"), "13");
    EXPECT_EQ(c1->text("RatingTransaksi"), "1");
    EXPECT_EQ(header(fakturA)->text("PoinKonversiTotal"), "0");  // screen A books no points

    // A sale that earns points without a customer asks first; No goes to the customer lookup.
    key(s, Qt::Key_F12);
    enter(s, "ABC", "1");
    script->answerQuestion(false);
    payAndPost(s, "1500");
    ASSERT_EQ(script->last().title, "Isi Data Pelanggan");
    EXPECT_TRUE(script->last().text.startsWith("Pembeli mendapatkan poin namun data pelanggan belum anda isikan."));
    EXPECT_TRUE(s->CmdSimpan->isEnabled());
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 2);
    settle();
    ASSERT_TRUE(forms.isLoaded("CbJualPelanggan"));
    forms.unload("CbJualPelanggan");
    settle();
    // Yes posts it without points.
    script->answerQuestion(true);
    s->CmdSimpan->click();
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 3);
    EXPECT_EQ(header(s->TxtFaktur->text())->text("PoinKonversiTotal"), "0");
    EXPECT_EQ(rowCount(*db, "PoinTransaksi"), 1);
}

TEST_P(CashierScreenB, ASaleHeldOnScreenAIsRecalledAndPostedOnScreenB) {
    customer("C1", "Budi", "");
    operatorWith({"PenjualanA"});
    CcJual* a = openA();
    type(a->TxtPelangganKode, "C1");
    scan(a, "2*ABC");
    scan(a, "LOW");
    const QList<QStringList> held = {row(a, 0), row(a, 1)};
    const QString grand = a->TxtGrandTotal->text();
    key(a, Qt::Key_F10);
    ASSERT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 1);
    a->close();
    settle();

    CbJual* s = openB();
    key(s, Qt::Key_F11);
    settle();
    auto* list = forms.get<CcJualPending>("CbJualPending");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->parentWidget(), s);
    ASSERT_EQ(list->LV1->count(), 1);
    const QString code = list->LV1->text(0, 1);
    QTest::keyClick(list->LV1, Qt::Key_Return);
    settle();
    EXPECT_FALSE(forms.isLoaded("CbJualPending"));
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 0);
    EXPECT_EQ(rowCount(*db, "PendingPenjualanDetail"), 0);
    ASSERT_EQ(s->LV1->count(), 2);
    EXPECT_EQ(row(s, 0), held[0]);
    EXPECT_EQ(row(s, 1), held[1]);
    EXPECT_EQ(s->TxtFaktur->text(), code);
    EXPECT_EQ(s->TxtPelangganNama->text(), "Budi");
    EXPECT_EQ(s->TxtGrandTotal->text(), grand);

    payAndPost(s, grand);
    const QString faktur = s->TxtFaktur->text();
    ASSERT_TRUE(faktur.startsWith("PJL"));
    const Rows lines = db->query("SELECT * FROM \"PenjualanDetail\" WHERE \"Faktur\" = ?", {faktur});
    ASSERT_EQ(lines.size(), 2);
    const QStringList columns = {"Kode",  "Nama", "Jumlah", "Satuan", "HargaBeli",  "HargaJual", "Diskon",
                                 "HargaBersih", "Total", "Laba", "Level", "LabaPerUnit", "Deskripsi"};
    for (int i = 0; i < 2; ++i) {
        const int r = lines[0].text("Kode") == held[i][0] ? 0 : 1;
        QStringList stored;
        for (const QString& c : columns)
            stored << lines[r].text(c);
        EXPECT_EQ(stored, held[i]);
    }
    EXPECT_EQ(header(faktur)->text("GrandTotal"), grand);
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 0);
}

TEST_P(CashierScreenB, QuickCustomerEntryPrintsTheRegistrationNote) {
    seedRow(*db, "Pengaturan", {{"Jenis", "Header"}, {"Nilai01", "APOTEK SEHAT"}, {"Nilai02", ""}, {"Nilai03", "Telp 123"}});
    operatorWith({"PenjualanA"});
    CbJual* s = openB();
    key(s, Qt::Key_F4);
    settle();
    auto* d = forms.get<CcJualPelangganUmumInput>("CbJualPelangganUmumInput");
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_EQ(d->parentWidget(), s);
    QTest::keyClicks(d->TxtKode, "PLG0001");
    EXPECT_EQ(s->TxtPelangganKode->text(), "PLG0001");  // the code follows into the screen
    d->TxtNama->setText("Budi");
    d->TxtAlamat->setPlainText("Jl. Mawar\nNo. 5");
    d->TxtTelpon->setText("0812");
    const QString note = QString(50, 'a') + QString(50, 'b') + QString(20, 'c');
    d->TxtKeterangan->setPlainText(note);
    d->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "Data pelanggan berhasil disimpan  ");
    EXPECT_EQ(s->TxtPelangganNama->text(), "Budi");
    d->CmdCetak->click();
    ASSERT_EQ(printouts.size(), 1u);
    const QString rule(75, '-');
    auto field = [](const QString& label, const QString& value) { return label.leftJustified(19) + ": " + value; };
    const QStringList want{"APOTEK SEHAT",
                           "Telp 123",
                           rule,
                           "NOTA PENDAFTARAN PELANGGAN",
                           rule,
                           field("Tanggal", QLocale().toString(QDate::currentDate(), "dd-MMMM-yyyy")),
                           field("Kode Pelanggan", "PLG0001"),
                           field("Nama Pelanggan", "Budi"),
                           field("Alamat", "Jl. Mawar"),
                           "No. 5",
                           field("Telpon", "0812"),
                           field("Keterangan", QString(50, 'a')),
                           QString(21, ' ') + QString(50, 'b'),
                           QString(21, ' ') + QString(20, 'c'),
                           "",
                           rule,
                           field("Operator", "Ops"),
                           rule,
                           "Selamat bergabung!",
                           "",
                           ""};
    EXPECT_EQ(printouts[0]->allLines(), want);
    EXPECT_TRUE(printouts[0]->ended());
}

TEST_P(CashierScreenB, TheHubOpensScreenBOverItsBackdropAndClosingBringsTheMainWindowBack) {
    seedRow(*db, "Pengaturan", {{"Jenis", "Header"}, {"Nilai01", "APOTEK SEHAT"}});
    auto* hub = dynamic_cast<CcJual0*>(forms.focus("CcJual0"));
    ASSERT_TRUE(hub);
    settle();
    EXPECT_FALSE(hub->CmdTransaksi2->isHidden());
    hub->CmdTransaksi2->click();
    settle();
    auto* s = forms.get<CbJual>("CbJual");
    ASSERT_TRUE(s && s->isVisible());
    auto* back = forms.get<CbJualBack>("CbJualBack");
    ASSERT_TRUE(back && back->isVisible());
    EXPECT_EQ(s->parentWidget(), back);
    EXPECT_EQ(back->TxtHeader1->text(), "APOTEK SEHAT    ");
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(s->focusWidget(), s->TxtKode);
    EXPECT_EQ(s->windowTitle(), "Penjualan TUNAI");

    // Closing holds the open sale, shows the main window, and the backdrop goes a moment later.
    enter(s, "ABC", "1");
    script->answerQuestion(true);
    key(s, Qt::Key_Escape);
    settle();
    EXPECT_EQ(script->shown().front().text, "Keluar dari jendela Penjualan ?     ");
    EXPECT_EQ(script->last().text, "Transaksi telah dipending");
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 1);
    EXPECT_TRUE(main->isVisible());
    QTest::qWait(300);
    settle();
    EXPECT_FALSE(forms.isLoaded("CbJualBack"));
}

TEST_P(CashierScreenB, EachLineCarriesTheFoundGoodsCodeAsStoredThroughHoldReturnAndCancellationOnBothScreens) {
    // Goods stored with outer blanks (as an earlier import left them) and without, each typed in another
    // spelling; all of them earn points.
    seedRow(*db, "Pengaturan", {{"Jenis", "PoinKonversi"}, {"Nilai01", "1000"}});
    const QStringList stored = {" G9 ", "G8 ", "G7"};
    for (const QString& kode : stored)
        goods(kode, "Barang " + kode.trimmed(), "pcs", "10", "500", "1000", {{"PoinYaTidak", "YA"}});
    customer("C1", "Budi", "0");
    operatorWith({"PenjualanA"});
    tk::test::Openings opening{{"ABC", 10}, {"LOW", 2}};
    for (const QString& kode : stored)
        opening[kode] = 10;
    QStringList sortedCodes = stored;
    sortedCodes.sort();
    // The codes of a table's rows as stored, sorted.
    auto codes = [&](const QString& sql, const QVariantList& params = {}) {
        QStringList c;
        for (const Row& r : db->query(sql, params))
            c << r.text(0);
        c.sort();
        return c;
    };
    // The stock of the goods whose code is exactly `kode`.
    auto stockOf = [&](const QString& kode) {
        for (const Row& r : db->query("SELECT \"Kode\", \"Jumlah\" FROM \"MASTERBARANG\""))
            if (r.text(0) == kode)
                return r.text(1);
        return QString();
    };
    auto points = [&] { return db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'C1'").toString(); };
    const struct {
        const char* typed;
        const char* jumlah;
    } entries[] = {{"g9", "2"}, {"G8", "3"}, {"g7", "1"}};

    for (const bool onB : {false, true}) {
        SCOPED_TRACE(onB ? "screen B" : "screen A");
        CashierScreenBase* s = onB ? static_cast<CashierScreenBase*>(openB()) : openA();
        ASSERT_TRUE(s);
        type(s->TxtPelangganKode, "C1");
        auto add = [&](int i) {
            if (onB)
                enter(static_cast<CbJual*>(s), entries[i].typed, entries[i].jumlah);
            else
                scan(static_cast<CcJual*>(s), QString(entries[i].jumlah) + "*" + entries[i].typed);
        };
        add(0);
        add(1);
        // Held and recalled, then the last line.
        key(s, Qt::Key_F10);
        ASSERT_EQ(rowCount(*db, "PendingPenjualanDetail"), 2);
        key(s, Qt::Key_F11);
        settle();
        auto* held = forms.get<CcJualPending>(onB ? "CbJualPending" : "CcJualPending");
        ASSERT_TRUE(held);
        ASSERT_EQ(held->LV1->count(), 1);
        QTest::keyClick(held->LV1, Qt::Key_Return);
        settle();
        add(2);
        ASSERT_EQ(s->LV1->count(), 3);
        // The list shows each goods' code without its blanks.
        EXPECT_EQ((QStringList{s->LV1->text(0, 1), s->LV1->text(1, 1), s->LV1->text(2, 1)}), (QStringList{"G9", "G8", "G7"}));
        payAndPost(s, "6000");
        const QString faktur = s->TxtFaktur->text();
        ASSERT_TRUE(faktur.startsWith("PJL")) << faktur.toStdString();

        // The detail rows, the movements and the ratings are under the stored codes; each stock fell by
        // its line; screen B booked the points of all three goods.
        EXPECT_EQ(codes("SELECT \"Kode\" FROM \"PenjualanDetail\" WHERE \"Faktur\" = ?", {faktur}), sortedCodes);
        EXPECT_EQ(codes("SELECT \"Kode\" FROM \"KeluarMasuk\" WHERE \"Faktur\" = ?", {faktur}), sortedCodes);
        EXPECT_EQ(codes("SELECT DISTINCT \"Kode\" FROM \"RatingBarang\""), sortedCodes);
        EXPECT_EQ(stockOf(" G9 ") + "|" + stockOf("G8 ") + "|" + stockOf("G7"), "8|7|9");
        EXPECT_EQ(header(faktur)->text("PoinKonversiTotal"), onB ? "6" : "0");
        EXPECT_EQ(points(), onB ? "6" : "0");
        if (onB) {
            EXPECT_EQ(codes("SELECT \"PoinYaTidak\" FROM \"PenjualanDetail\" WHERE \"Faktur\" = ?", {faktur}),
                      (QStringList{"YA", "YA", "YA"}));
        }
        tk::test::expectStockMatchesMovements(*db, opening);
        tk::test::expectPointsMatchMovements(*db, {});

        // A return of one of " G9 ", by the code of the sale's line, brings it back with its point.
        const std::optional<sales::ReturnInvoice> invoice = sales::loadReturnInvoice(*db, faktur);
        ASSERT_TRUE(invoice);
        const sales::SoldLine* sold = invoice->line("g9");
        ASSERT_TRUE(sold);
        const sales::SalesReturn ret{sales::drawSalesReturnNumber(*db), faktur, QDate::currentDate(),
                                     {sales::returnLineOf(sold->kode, *sold, 1)}, 1000, 0};
        const auto returned = sales::postSalesReturn(*db, ret, "Ops", QDateTime::currentDateTime());
        ASSERT_TRUE(std::holds_alternative<sales::PostedReturn>(returned)) << std::get<sales::ReturnRefusal>(returned).message.toStdString();
        EXPECT_EQ(stockOf(" G9 "), "9");
        EXPECT_EQ(points(), onB ? "5" : "0");
        tk::test::expectStockMatchesMovements(*db, opening);
        tk::test::expectPointsMatchMovements(*db, {});

        // The cancellation brings the rest back, and the points.
        const DocumentCancellation cancelled = sales::cancelSale(*db, faktur, "Ops", QDateTime::currentDateTime());
        EXPECT_TRUE(cancelled.refusal.isEmpty()) << cancelled.refusal.toStdString();
        EXPECT_EQ(stockOf(" G9 ") + "|" + stockOf("G8 ") + "|" + stockOf("G7"), "10|10|10");
        EXPECT_EQ(points(), "0");
        tk::test::expectStockMatchesMovements(*db, opening);
        tk::test::expectPointsMatchMovements(*db, {});
        s->close();
        settle();
    }
}

// The sales person and the doctor of a sale are those the boxes found, under their codes as stored,
// in whatever case the codes were typed: an earlier file left " SL4" and "DK7 " with their blanks.
// So on both screens, and through a hold and its recall, the header and every line row carry them,
// and the sales list narrowed by the stored code lists the sale. A code that finds no row is stored
// as typed without its outer blanks.
TEST_P(CashierScreenB, TheSalesPersonAndDoctorFoundAreStoredUnderTheirStoredCodesOnBothScreensAndThroughAHold) {
    seedRow(*db, "MASTERSALES", {{"Kode", " SL4"}, {"Nama", "Sari"}, {"Alamat", "Jl. Kenanga"}, {"Telpon", "0811"}});
    seedRow(*db, "MASTERDOKTER", {{"Kode", "DK7 "}, {"Nama", "dr. Ani"}, {"Alamat", "Jl. Melati"}, {"Telpon", "0813"}});
    operatorWith({"PenjualanA"});
    const struct {
        bool onB, held;
        const char *salesTyped, *dokterTyped;  // as the cashier types them
        const char *salesKode, *dokterKode;    // as the sale stores them
        const char *salesNama, *dokterNama;    // as the screen shows and the sale stores them
    } cases[] = {
        {false, false, "sl4", "dk7", " SL4", "DK7 ", "Sari", "dr. Ani"},
        {false, true, "sl4", "dk7", " SL4", "DK7 ", "Sari", "dr. Ani"},
        {true, false, "sl4", "dk7", " SL4", "DK7 ", "Sari", "dr. Ani"},
        {true, true, "sl4", "dk7", " SL4", "DK7 ", "Sari", "dr. Ani"},
        {true, true, " ZZ9 ", " zz8 ", "ZZ9", "zz8", "", ""},
    };
    double cashIn = 0;
    QHash<QString, QStringList> soldBy;  // the sales of each sales person's code, in the order posted
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.onB ? "screen B" : "screen A") + (c.held ? ", held and recalled, " : ", ") + c.salesTyped);
        CashierScreenBase* s = c.onB ? static_cast<CashierScreenBase*>(openB()) : openA();
        ASSERT_TRUE(s);
        s->TxtSalesKode->setFocus();
        QTest::keyClicks(s->TxtSalesKode->lineEdit(), c.salesTyped);
        s->TxtDokterKode->setEditText(c.dokterTyped);  // its frame is hidden on both screens
        EXPECT_EQ(s->TxtSalesNama->text(), c.salesNama);
        EXPECT_EQ(s->TxtDokterNama->text(), c.dokterNama);
        if (c.onB)
            enter(static_cast<CbJual*>(s), "ABC", "1");
        else
            scan(static_cast<CcJual*>(s), "ABC");
        if (c.held) {
            key(s, Qt::Key_F10);
            const std::optional<Row> held = db->first("SELECT \"SalesKode\", \"DokterKode\" FROM \"PendingPenjualanGlobal\"");
            ASSERT_TRUE(held);
            EXPECT_EQ(held->text(0) + "|" + held->text(1), QString(c.salesKode) + "|" + c.dokterKode);
            key(s, Qt::Key_F11);
            settle();
            auto* list = forms.get<CcJualPending>(c.onB ? "CbJualPending" : "CcJualPending");
            ASSERT_TRUE(list);
            ASSERT_EQ(list->LV1->count(), 1);
            QTest::keyClick(list->LV1, Qt::Key_Return);
            settle();
            EXPECT_EQ(s->TxtSalesNama->text(), c.salesNama);
            EXPECT_EQ(s->TxtDokterNama->text(), c.dokterNama);
        }
        payAndPost(s, "1500");
        const QString faktur = s->TxtFaktur->text();
        ASSERT_TRUE(faktur.startsWith("PJL")) << faktur.toStdString();
        cashIn += 1500;

        const QString parties = QString(c.salesKode) + "|" + c.salesNama + "|" + c.dokterKode + "|" + c.dokterNama;
        const char* columns = "\"SalesKode\", \"SalesNama\", \"DokterKode\", \"DokterNama\"";
        for (const char* table : {"PenjualanGlobal", "PenjualanDetail"}) {
            const Rows rows = db->query(QString("SELECT %1 FROM \"%2\" WHERE \"Faktur\" = ?").arg(columns, table), {faktur});
            ASSERT_EQ(rows.size(), 1) << table;
            EXPECT_EQ(QStringList({rows[0].text(0), rows[0].text(1), rows[0].text(2), rows[0].text(3)}).join("|"), parties) << table;
        }
        sales::SaleListFilter narrowed;
        narrowed.from = narrowed.to = QDate::currentDate();
        narrowed.salesKode = c.salesKode;
        QStringList listed;
        for (const sales::SaleListRow& r : sales::saleList(*db, narrowed).rows)
            listed << r.faktur;
        soldBy[c.salesKode] << faktur;
        EXPECT_EQ(listed, soldBy[c.salesKode]);

        tk::test::expectStockMatchesMovements(*db, {{"ABC", 10}, {"LOW", 2}});
        tk::test::expectPointsMatchMovements(*db, {});
        tk::test::expectBalancesMatchOpenDebts(*db);
        EXPECT_EQ(tk::test::cashBookTotal(*db), cashIn);
        // Closed, with its backdrop gone (a moment later), before the screen opens again.
        s->close();
        const char* backdrop = c.onB ? "CbJualBack" : "CcJualBack";
        for (int i = 0; i < 250 && forms.isLoaded(backdrop); ++i)
            QTest::qWait(20);
        ASSERT_FALSE(forms.isLoaded(backdrop));
        settle();
    }
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 0);
}
