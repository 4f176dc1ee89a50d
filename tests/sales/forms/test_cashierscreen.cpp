// Cashier screen A, its hub, goods lookup and held-sales list on real widgets over a database on both
// engines, driven by the keys a cashier uses.
#include "io/settingsstore.h"
#include "sales/forms/cashierfixture.h"
#include "sales/forms/ccjual.h"
#include "sales/forms/ccjual0.h"
#include "sales/forms/ccjualdialogs.h"
#include "sales/forms/customerdialogs.h"
#include "print/forms/printtarget.h"
#include "support/recordedprinter.h"
#include "sales/forms/salesforms.h"
#include "sales/forms/saleviewer.h"
#include "sales/saleposting.h"
#include "support/cutrelay.h"
#include "support/fixtures.h"
#include "ui/listview.h"

#include <QRegularExpression>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tk;
using tk::test::rowCount;
using tk::test::seedRow;

namespace {

class CashierScreenA : public tk::test::CashierFormsTest {
protected:
    void registerForms() override { registerCashierFormsA(); }
    void SetUp() override {
        CashierFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        goods("ABC", "Sabun", "pcs", "10", "1000", "1500", {{"Kategori", "Mandi"}});
        goods("3*ABC", "Sabun Tiga", "pak", "10", "2000", "4000");
        goods("LOW", "Garam", "kg", "2", "500", "700");
        goods("NOL", "Gratis", "pcs", "10", "0", "0");
    }
    void customer(const QString& kode, const QString& nama, const QString& perUnit, const QString& perFaktur) {
        seedRow(*db, "MASTERPELANGGAN",
                {{"Kode", kode}, {"Nama", nama}, {"Alamat", "Jl. Mawar"}, {"Telpon", "0812"}, {"DiskonPerUnit", perUnit},
                 {"DiskonPerFaktur", perFaktur}});
    }
    CcJual* open() { return openA(); }
    // The sales hub for an operator holding PenjualanA, with the sales table and screen B there to open.
    CcJual0* openHub() {
        forms.registerForm("CcJualTabel", FormKind::Child, [] { return new ChildForm; });
        forms.registerForm("CbJualBack", FormKind::Separate, [] { return new ChildForm; });
        operatorWith({"PenjualanA"});
        auto* hub = dynamic_cast<CcJual0*>(forms.focus("CcJual0"));
        settle();
        return hub;
    }
    QString stock(const QString& kode) {
        return db->scalar("SELECT \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {kode}).toString();
    }
};
TK_BOTH_ENGINES(CashierScreenA);

}  // namespace

struct EntryCase {
    const char* entry;
    const char* kode;    // the line's code; empty: no line is added
    const char* jumlah;
};

TEST_P(CashierScreenA, TheTimeBoxShowsTheClockTime) {
    CcJual* s = open();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(s->TxtWaktu->text()).hasMatch())
        << s->TxtWaktu->text().toStdString();
}

TEST_P(CashierScreenA, LineEntrySplitsQuantityAndCode) {
    CcJual* s = open();
    ASSERT_TRUE(s);
    const EntryCase cases[] = {
        {"ABC", "ABC", "1"},     {"3*ABC", "ABC", "3"}, {"3 * ABC", "ABC", "3"}, {"0.5*ABC", "ABC", "0.5"},
        {"2,5*ABC", "ABC", "2"}, {"*ABC", "", ""},      {"0*ABC", "", ""},       {"x*ABC", "", ""},
        {"-2*ABC", "", ""},      {"2*3*ABC", "3*ABC", "2"}, {"NOL", "", ""},
        // A quantity longer than the seven characters the clerk may type in the quantity box is a
        // line at that quantity; one whose line comes to 0 is no line, as goods at price 0.
        {"0.0000009*MAHAL", "MAHAL", "0.0000009"}, {"0.00000001*ABC", "", ""},
    };
    goods("MAHAL", "Genset", "unit", "10", "900000", "1000000");
    for (const EntryCase& c : cases) {
        s->AturTransaksiBaru();
        scan(s, c.entry);
        if (*c.kode) {
            ASSERT_EQ(s->LV1->count(), 1) << c.entry;
            EXPECT_EQ(s->LV1->text(0, 1), c.kode) << c.entry;
            EXPECT_EQ(s->LV1->text(0, 3), c.jumlah) << c.entry;
            EXPECT_TRUE(s->TxtKode->text().isEmpty()) << c.entry;
        } else {
            EXPECT_EQ(s->LV1->count(), 0) << c.entry;
            EXPECT_EQ(s->TxtKode->text(), c.entry) << c.entry;  // the entry stays in the box
        }
        EXPECT_EQ(s->focusWidget(), s->TxtKode) << c.entry;
    }
    EXPECT_TRUE(script->shown().isEmpty());

    // Every cell of a line, from the goods and the quantity.
    s->AturTransaksiBaru();
    scan(s, "2*ABC");
    EXPECT_EQ(row(s, 0), (QStringList{"ABC", "Sabun", "2", "pcs", "2000", "1500", "0", "1500", "3000", "1000", "", "500",
                                       "Deskripsi Sabun"}));
    scan(s, "ABC");
    EXPECT_EQ(s->LV1->count(), 2);  // the same code twice gives two lines
    EXPECT_EQ(s->TxtSubTotal->text(), "4500");
}

// A quantity no line can hold is told on Enter, and nothing is added; one just below the bound is a
// line as any other (the stock question answered Yes).
TEST_P(CashierScreenA, AQuantityNoLineCanHoldIsToldOnEnter) {
    CcJual* s = open();
    for (const char* entry : {"1e306*ABC", "1e15*ABC", "1e15*XYZ"}) {
        s->AturTransaksiBaru();
        script->clear();
        scan(s, entry);
        ASSERT_EQ(script->shown().size(), 1) << entry;
        EXPECT_EQ(script->last().text, figureProblem({{"Jumlah", 1e306}})) << entry;
        EXPECT_EQ(s->LV1->count(), 0) << entry;
        EXPECT_EQ(s->TxtKode->text(), entry) << entry;
        EXPECT_EQ(s->focusWidget(), s->TxtKode) << entry;
        EXPECT_FALSE(forms.isLoaded("CcJualBarang") && forms.get<CcJualBarang>("CcJualBarang")->isVisible()) << entry;
    }
    s->AturTransaksiBaru();
    script->clear();
    scan(s, "999999999999999*ABC");
    ASSERT_EQ(s->LV1->count(), 1);
    EXPECT_EQ(s->LV1->text(0, 3), "999999999999999");
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().title, "Stok tidak cukup");
}

TEST_P(CashierScreenA, TheEntryLooksTheGoodsUpAsItIsTyped) {
    CcJual* s = open();
    type(s->TxtKode, "2*AB");
    EXPECT_TRUE(s->TxtNama->text().isEmpty());
    EXPECT_EQ(s->TxtJumlah->text(), "2");  // the quantity follows the entry at once
    QTest::keyClicks(s->TxtKode, "C");
    EXPECT_EQ(s->TxtNama->text(), "Sabun");
    EXPECT_EQ(s->TxtHargaJual->text(), "1500");
    EXPECT_EQ(s->TxtTotal->text(), "3000");
    QTest::keyClicks(s->TxtKode, "D");
    EXPECT_TRUE(s->TxtNama->text().isEmpty());
    EXPECT_TRUE(s->TxtTotal->text().isEmpty());
}

TEST_P(CashierScreenA, TooLittleStockAsksAndNoKeepsTheEntry) {
    CcJual* s = open();
    script->answerQuestion(false);
    scan(s, "3*LOW");
    ASSERT_EQ(script->shown().size(), 1);
    const Msg::Shown q = script->last();
    EXPECT_EQ(q.kind, Msg::Kind::Question);
    EXPECT_EQ(q.title, "Stok tidak cukup");
    EXPECT_EQ(q.text, "Stok tidak cukup          \r\nStok = 2 kg\r\n\r\nApakah anda ingin melanjutkan ?\r\n\r\n");
    EXPECT_EQ(q.defaultButton, Msg::Button::No);
    EXPECT_EQ(s->LV1->count(), 0);
    EXPECT_EQ(s->TxtKode->text(), "3*LOW");
    EXPECT_EQ(s->focusWidget(), s->TxtKode);

    script->answerQuestion(true);
    QTest::keyClick(s->TxtKode, Qt::Key_Return);
    EXPECT_EQ(s->LV1->count(), 1);
    script->clear();
    scan(s, "2*LOW");  // stock equal to the quantity asks nothing
    EXPECT_TRUE(script->shown().isEmpty());
    EXPECT_EQ(s->LV1->count(), 2);
}

TEST_P(CashierScreenA, PermittedPriceIsTypedOnTheEnterChain) {
    seedRow(*db, "Pengaturan", {{"Jenis", "RubahTanggalHarga"}, {"Nilai05", " harga penjualan bisa dirubah "}});
    CcJual* s = open();
    EXPECT_FALSE(s->TxtHargaJual->isReadOnly());
    EXPECT_FALSE(s->TxtTanggal->isEnabled());
    EXPECT_FALSE(s->TxtDiskonRp->isEnabled());
    key(s, Qt::Key_F6);  // the invoice discount is not permitted
    EXPECT_NE(s->focusWidget(), s->TxtDiskonRp);
    type(s->TxtKode, "2*ABC");
    key(s, Qt::Key_F2);
    EXPECT_EQ(s->focusWidget(), s->TxtJumlah);
    QTest::keyClick(s->TxtJumlah, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->TxtHargaJual);
    s->TxtHargaJual->selectAll();
    QTest::keyClicks(s->TxtHargaJual, "2000");
    EXPECT_EQ(s->TxtTotal->text(), "4000");
    QTest::keyClick(s->TxtHargaJual, Qt::Key_Return);
    ASSERT_EQ(s->LV1->count(), 1);
    EXPECT_EQ(s->LV1->text(0, 6), "2000");
    EXPECT_EQ(s->LV1->text(0, 9), "4000");
}

TEST_P(CashierScreenA, DeletingALineAsksWithItsName) {
    CcJual* s = open();
    scan(s, "ABC");
    scan(s, "LOW");
    scan(s, "2*ABC");
    s->LV1->setCurrentRow(1);
    script->answerQuestion(false);
    QTest::keyClick(s->LV1, Qt::Key_Delete);
    EXPECT_EQ(script->last().text, "Garam" + QString(22, ' '));
    EXPECT_EQ(script->last().title, "Batalkan Penjualan");
    EXPECT_EQ(s->LV1->count(), 3);
    s->LV1->setCurrentRow(1);
    QTest::keyClick(s->LV1, Qt::Key_Delete);  // no answer left: Yes
    ASSERT_EQ(s->LV1->count(), 2);
    EXPECT_EQ(s->LV1->text(1, 3), "2");
    EXPECT_EQ(s->TxtSubTotal->text(), "4500");
    EXPECT_EQ(s->lines().size(), 2);
    EXPECT_EQ(s->focusWidget(), s->TxtKode);
}

TEST_P(CashierScreenA, GoodsLookupSearchesTheStrippedKeywordAndWritesTheQuantity) {
    goods("B01", "Sabun Cair", "btl", "2.5", "3000", "15000", {{"Kategori", "Mandi"}});
    CcJual* s = open();
    scan(s, "3*s'ab.un c/air");
    auto* dlg = forms.get<CcJualBarang>("CcJualBarang");
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->parentWidget(), s);  // owned by the screen, which it blocks
    EXPECT_EQ(dlg->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dlg->TxtCari->text(), "s'ab.un c/air");
    ASSERT_EQ(dlg->LV1->count(), 1);
    EXPECT_EQ(dlg->LV1->selectedCells(), (QStringList{"B01", "Sabun Cair", "Deskripsi Sabun Cair", "Mandi", "2", "btl", "15,000"}));
    EXPECT_EQ(dlg->focusWidget(), dlg->LV1);
    QTest::keyClick(dlg->LV1, Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(forms.isLoaded("CcJualBarang"));  // hidden, not unloaded
    EXPECT_EQ(s->TxtKode->text(), "3*B01");
    EXPECT_EQ(s->TxtNama->text(), "Sabun Cair");
    EXPECT_EQ(s->LV1->count(), 0);  // the cashier confirms the line

    // An empty keyword lists every goods row; Esc unloads the dialog.
    s->TxtKode->clear();
    s->BukaPencarianBarang();
    EXPECT_EQ(dlg->LV1->count(), 5);
    QTest::keyClick(dlg->TxtCari, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms.isLoaded("CcJualBarang"));
}

// A code is found only by itself, on both engines: a code that differs from a stored one in a
// character beyond U+FFFF or in an accent is no goods, and opens the lookup; blanks around a code
// and its letter case do not count.
TEST_P(CashierScreenA, TheEntryFindsAGoodsCodeOnlyByItself) {
    const QString emoji = QString::fromUtf8("A\U0001F600");
    goods(emoji, "Senyum", "pcs", "10", "1000", "1500");
    goods(QString::fromUtf8("CAF\u00C9"), "Kopi", "pcs", "10", "1000", "1500");
    CcJual* s = open();
    // Pasted whole, as a scanner's characters beyond U+FFFF arrive.
    const auto paste = [s](const QString& entry) {
        s->TxtKode->setFocus();
        s->TxtKode->setText(entry);
        QTest::keyClick(s->TxtKode, Qt::Key_Return);
    };
    for (const QString& entry : {QString::fromUtf8("A\U0001F601"), QStringLiteral("2*CAFE")}) {
        s->AturTransaksiBaru();
        paste(entry);
        settle();
        EXPECT_EQ(s->LV1->count(), 0) << entry.toStdString();
        auto* dlg = forms.get<CcJualBarang>("CcJualBarang");
        ASSERT_TRUE(dlg && dlg->isVisible()) << entry.toStdString();
        dlg->close();
        settle();
    }
    s->AturTransaksiBaru();
    paste("2*" + emoji + "  ");
    ASSERT_EQ(s->LV1->count(), 1);
    EXPECT_EQ(s->LV1->text(0, 2), "Senyum");
    scan(s, "  abc");
    ASSERT_EQ(s->LV1->count(), 2);
    EXPECT_EQ(s->LV1->text(1, 2), "Sabun");
}

// A customer code stored with blanks around it ("P01 ", as an import leaves it) is found typed without
// them, and the credit sale keeps it as stored and raises that customer's balance. A code typed bare
// that two stored codes stand for (" Q1", "Q1 ") finds no one: Enter opens the lookup with those two,
// and a pick takes the code picked, blanks and all.
TEST_P(CashierScreenA, ACustomerCodeStoredWithBlanksIsFoundAndSeveralAreOfferedToPick) {
    customer("P01 ", "Budi", "0", "0");
    customer(" Q1", "Ani", "0", "0");
    customer("Q1 ", "Ina", "0", "0");
    registerCustomerDialogs();
    CcJual* s = open();
    type(s->TxtPelangganKode, "p01");
    EXPECT_EQ(s->TxtPelangganNama->text(), "Budi");
    scan(s, "ABC");
    pick(s->TxtTunaiKredit, "1 Minggu");
    key(s, Qt::Key_F8);
    ASSERT_EQ(rowCount(*db, "Piutang"), 1);
    EXPECT_EQ(db->scalar("SELECT \"PelangganKode\" FROM \"PenjualanGlobal\"").toString(), "P01 ");
    EXPECT_EQ(db->scalar("SELECT \"PelangganKode\" FROM \"Piutang\"").toString(), "P01 ");
    EXPECT_EQ(db->scalar("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'P01 '").toDouble(), 1500);

    s->AturTransaksiBaru();
    type(s->TxtPelangganKode, "Q1");
    EXPECT_EQ(s->TxtPelangganNama->text(), "");
    QTest::keyClick(s->TxtPelangganKode, Qt::Key_Return);
    settle();
    auto* lookup = forms.get<CcJualPelanggan>("CcJualPelanggan");
    ASSERT_TRUE(lookup && lookup->isVisible());
    ASSERT_EQ(lookup->LV1->count(), 2);
    QStringList offered{lookup->LV1->text(0, 1), lookup->LV1->text(1, 1)};
    offered.sort();
    EXPECT_EQ(offered, (QStringList{" Q1", "Q1 "}));
    lookup->LV1->setCurrentRow(lookup->LV1->text(0, 1) == " Q1" ? 0 : 1);
    lookup->CmdPilih->click();
    settle();
    EXPECT_EQ(s->TxtPelangganKode->text(), " Q1");
    EXPECT_EQ(s->TxtPelangganNama->text(), "Ani");
}

// A keyword holding a NUL finds nothing; one longer than 250 characters is refused with a message.
TEST_P(CashierScreenA, TheGoodsLookupFindsNothingForANulAndRefusesAKeywordTooLong) {
    CcJual* s = open();
    s->BukaPencarianBarang();
    auto* dlg = forms.get<CcJualBarang>("CcJualBarang");
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->LV1->count(), 4);
    dlg->TxtCari->setText(QStringLiteral("A") + QChar(u'\0'));
    script->clear();
    QTest::keyClick(dlg->TxtCari, Qt::Key_Return);
    EXPECT_EQ(dlg->LV1->count(), 0);
    EXPECT_TRUE(script->shown().isEmpty());
    dlg->TxtCari->setText(QString(251, u'%'));
    QTest::keyClick(dlg->TxtCari, Qt::Key_Return);
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().text, "Kata kunci pencarian paling panjang 250 huruf ");
    EXPECT_EQ(dlg->LV1->count(), 0);
    dlg->TxtCari->setText(QString(250, u'%'));
    QTest::keyClick(dlg->TxtCari, Qt::Key_Return);
    EXPECT_EQ(dlg->LV1->count(), 4);
    EXPECT_EQ(script->shown().size(), 1);
}

struct CheckCase {
    const char* setup;  // "name", "empty", "credit", "short"
    const char* text;
    const char* title;
    const char* focus;
};

TEST_P(CashierScreenA, PostingRefusesAnIncompleteSale) {
    const CheckCase cases[] = {
        {"name", "Isikan jumlah beli lalu tekan Enter di keyboard !", "", "TxtKode"},
        {"empty", "Daftar belanja masih kosong, silakan isikan item yang dibeli !", "", "TxtKode"},
        {"credit", "    Untuk Penjualan kredit, identitas Pelanggan harus diisi        ", "", "TxtPelangganKode"},
        {"short", "    Jumlah Tunai Belum Cukup     ", "PENJUALAN TUNAI", "TxtTunai"},
    };
    CcJual* s = open();
    for (const CheckCase& c : cases) {
        s->AturTransaksiBaru();
        const QString setup = c.setup;
        if (setup == "name") {
            type(s->TxtKode, "ABC");
        } else if (setup == "credit") {
            scan(s, "ABC");
            s->TxtTunaiKredit->setEditText("1 Minggu");
        } else if (setup == "short") {
            scan(s, "ABC");
            type(s->TxtTunai, "1499");
        }
        script->clear();
        key(s, Qt::Key_F8);
        ASSERT_EQ(script->shown().size(), 1) << c.setup;
        EXPECT_EQ(script->last().text, c.text) << c.setup;
        EXPECT_EQ(script->last().title, c.title) << c.setup;
        EXPECT_EQ(script->last().icon, Msg::Icon::None) << c.setup;
        EXPECT_EQ(s->focusWidget()->objectName(), c.focus) << c.setup;
        EXPECT_TRUE(s->CmdSimpan->isEnabled()) << c.setup;
    }
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 0);
    EXPECT_EQ(rowCount(*db, "FakturPenjualan"), 0);
}

TEST_P(CashierScreenA, CashNoFigureCanHoldIsRefusedBeforePosting) {
    CcJual* s = open();
    for (const char* typed : {"1e306", "9e15abc", "-1e20"}) {  // the box holds nine characters
        s->AturTransaksiBaru();
        scan(s, "ABC");
        type(s->TxtTunai, typed);
        script->clear();
        key(s, Qt::Key_F8);
        ASSERT_EQ(script->shown().size(), 1) << typed;
        EXPECT_EQ(script->last().text, figureProblem({{"Tunai", 1e306}})) << typed;
        EXPECT_EQ(s->focusWidget(), s->TxtTunai) << typed;
        EXPECT_TRUE(s->CmdSimpan->isEnabled()) << typed;
    }
    // A line whose total reaches 10^15 is refused too: the quantity box reads it, the total cannot hold it.
    s->AturTransaksiBaru();
    scan(s, "999999999999*ABC");
    ASSERT_EQ(s->LV1->count(), 1);
    script->clear();
    key(s, Qt::Key_F8);
    ASSERT_FALSE(script->shown().isEmpty());
    EXPECT_EQ(script->shown().first().text, figureProblem({{"Total", 1e306}}));
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 0);
    EXPECT_EQ(stock("ABC"), "10");
}

TEST_P(CashierScreenA, CashSalePostsLocksTheScreenAndOpensTheDrawer) {
    const QString fifo = dir.filePath("drawer");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    SettingsStore::SaveSetting("CashDrawer", "CashDrawer", "Port", fifo);
    seedRow(*db, "Pengaturan", {{"Jenis", "PembulatanPenjualan"}, {"Nilai01", "100"}});
    OperatorAktif.clear();

    CcJual* s = open();
    scan(s, "3*ABC");
    scan(s, "2.5*LOW");  // stock 2: asked, answered Yes
    EXPECT_EQ(s->TxtSubTotal->text(), "6250");
    EXPECT_EQ(s->TxtPembulatan->text(), "50");
    EXPECT_EQ(s->TxtGrandTotal->text(), "6300");
    EXPECT_EQ(s->LblTampilKet->text(), "   Total");
    EXPECT_EQ(s->LblTampil->text(), "6,300");
    key(s, Qt::Key_F7);
    QTest::keyClicks(s->TxtTunai, "10000");
    EXPECT_EQ(s->TxtKembali->text(), "3700");
    EXPECT_EQ(s->LblTampilKet->text(), "   Tunai");
    EXPECT_TRUE(s->LblCukup->isVisible());
    script->clear();
    QTest::keyClick(s->TxtTunai, Qt::Key_Return);  // Enter in the cash box posts

    EXPECT_TRUE(script->shown().isEmpty());
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    EXPECT_EQ(rowCount(*db, "PenjualanDetail"), 2);
    EXPECT_EQ(rowCount(*db, "Kas"), 1);
    EXPECT_EQ(rowCount(*db, "Piutang"), 0);
    EXPECT_EQ(stock("ABC"), "7");
    EXPECT_EQ(stock("LOW"), "0");  // -0.5 to the even neighbour
    const auto header = db->first("SELECT * FROM \"PenjualanGlobal\"");
    EXPECT_EQ(header->text("Faktur"), s->TxtFaktur->text());
    EXPECT_TRUE(s->TxtFaktur->text().startsWith("PJL"));
    EXPECT_EQ(header->number("GrandTotal"), 6300);
    EXPECT_EQ(header->number("Tunai"), 10000);
    EXPECT_EQ(header->number("Kembali"), 3700);

    EXPECT_FALSE(s->CmdSimpan->isEnabled());
    EXPECT_FALSE(s->LV1->isEnabled());
    EXPECT_FALSE(s->TxtKode->isEnabled());
    EXPECT_TRUE(s->LblTersimpan->isVisible());
    EXPECT_FALSE(s->LblCukup->isVisible());
    EXPECT_EQ(s->LblTampilKet->text(), "   Kembali");
    EXPECT_EQ(s->LblTampil->text(), "3,700");
    EXPECT_EQ(s->LblTampil->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(s->focusWidget(), s->CmdCetak);
    char bytes[16] = {};
    EXPECT_EQ(read(reader, bytes, sizeof bytes), 7);
    EXPECT_EQ(QByteArray(bytes, 7).toHex(), QByteArray("1b401b700019fa"));
    close(reader);

    // Nothing posts twice; Enter on the focused print button prints the sale on the screen.
    key(s, Qt::Key_F8);
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    QTest::keyClick(s->CmdCetak, Qt::Key_Return);
    ASSERT_EQ(printouts.size(), 1u);
    EXPECT_TRUE(printouts[0]->allLines().join('\n').contains(header->text("Faktur")));
    EXPECT_EQ(s->focusWidget(), s->CmdBaru);

    // A new sale asks nothing after a posting.
    key(s, Qt::Key_F12);
    EXPECT_TRUE(s->CmdSimpan->isEnabled());
    EXPECT_TRUE(s->LV1->isEnabled());
    EXPECT_EQ(s->LV1->count(), 0);
    EXPECT_TRUE(s->TxtFaktur->text().isEmpty());
    EXPECT_FALSE(s->LblTersimpan->isVisible());
}

TEST_P(CashierScreenA, PrintingWaitsForTheSaveThenPrintsTheReceipt) {
    CcJual* s = open();
    scan(s, "ABC");
    key(s, Qt::Key_F9);  // the checks of the save come first
    EXPECT_EQ(script->last().text, "    Jumlah Tunai Belum Cukup     ");
    type(s->TxtTunai, "1500");
    key(s, Qt::Key_F9);
    EXPECT_EQ(script->last().text, "    Simpan dulu transaksinya sebelum dicetak    ");
    EXPECT_EQ(s->focusWidget(), s->CmdSimpan);
    key(s, Qt::Key_F8);
    script->clear();
    key(s, Qt::Key_F9);
    EXPECT_TRUE(script->shown().isEmpty());  // printed on paper: nothing to say
    ASSERT_EQ(printouts.size(), 1u);
    EXPECT_TRUE(printouts[0]->ended());
}

TEST_P(CashierScreenA, TheReceiptReadsTheSalesRightAgainWhenItPrints) {
    seedRow(*db, "MASTERUSER", {{"Nama", "Kasir"}, {"PenjualanA", "True"}});
    OperatorAktif = "Kasir";
    CcJual* s = open();
    scan(s, "ABC");
    type(s->TxtTunai, "1500");
    key(s, Qt::Key_F8);
    ASSERT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    // The right is taken away while the saved sale stands on the screen.
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanA\" = 'False'");
    script->clear();
    key(s, Qt::Key_F9);
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_TRUE(printouts.empty());
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanA\" = 'True'");
    key(s, Qt::Key_F9);
    EXPECT_EQ(printouts.size(), 1u);
}

TEST_P(CashierScreenA, CreditSaleForACustomerWithDiscounts) {
    customer("C1", "Budi", "10", "5");
    seedRow(*db, "MASTERSALES", {{"Kode", "S2"}, {"Nama", "Sari"}});
    seedRow(*db, "MASTERSALES", {{"Kode", "S1"}, {"Nama", "Andi"}, {"Alamat", "Jl. Melati"}});
    CcJual* s = open();
    EXPECT_EQ(items(s->TxtSalesKode), (QStringList{"S1", "S2"}));
    type(s->TxtPelangganKode, "C1");
    EXPECT_EQ(s->TxtPelangganNama->text(), "Budi");
    EXPECT_EQ(s->TxtPelangganDiskonPerUnit->text(), "10 % (Diskon Perunit)");
    EXPECT_EQ(s->TxtPelangganDiskonPerFaktur->text(), "5 % (Diskon Perfaktur)");
    pick(s->TxtSalesKode, "S1");
    EXPECT_EQ(s->TxtSalesAlamat->text(), "Jl. Melati");
    scan(s, "2*ABC");
    EXPECT_EQ(s->LV1->text(0, 7), "150");   // per-unit discount
    EXPECT_EQ(s->LV1->text(0, 9), "2700");
    EXPECT_EQ(s->TxtDiskonPersen->text(), "5");
    EXPECT_EQ(s->TxtDiskonRp->text(), "135");
    EXPECT_EQ(s->TxtGrandTotal->text(), "2565");
    pick(s->TxtTunaiKredit, "1 Minggu");
    EXPECT_EQ(s->windowTitle(), "Penjualan KREDIT");
    EXPECT_EQ(s->TxtHari->text(), "7");
    EXPECT_FALSE(s->TxtTunai->isVisible());
    EXPECT_TRUE(s->TxtJatuhTempo->isVisible());
    key(s, Qt::Key_F8);

    EXPECT_EQ(rowCount(*db, "Kas"), 0);
    ASSERT_EQ(rowCount(*db, "Piutang"), 1);
    const auto p = db->first("SELECT * FROM \"Piutang\"");
    EXPECT_EQ(p->text("Faktur"), s->TxtFaktur->text());
    EXPECT_EQ(p->text("Tempo"), "1 Minggu");
    EXPECT_EQ(p->dateTime("JatuhTempo").date(), QDate::currentDate().addDays(7));
    EXPECT_EQ(p->number("Piutang"), 2565);
    const auto h = db->first("SELECT * FROM \"PenjualanGlobal\"");
    EXPECT_EQ(h->text("SalesNama"), "Andi");
    EXPECT_EQ(h->text("PelangganDiskonPerUnit"), "10 % (Diskon Perunit)");
    EXPECT_EQ(db->scalar("SELECT \"SaldoPiutang\" FROM \"MASTERPELANGGAN\"").toDouble(), 2565);
    EXPECT_TRUE(s->LblTersimpan->isVisible());
    EXPECT_EQ(s->LblTampilKet->text(), "   Total");  // the credit sale keeps its red total
    EXPECT_EQ(s->LblTampil->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(s->focusWidget(), s->CmdCetak);
}

TEST_P(CashierScreenA, AFailedPostingWritesNothingAndKeepsTheSaleEditable) {
    CcJual* s = open();
    scan(s, "3*ABC");
    type(s->TxtTunai, "4500");
    tk::test::failWrites(*db, "RatingBarang", "INSERT", "rating ditolak");
    key(s, Qt::Key_F8);
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.contains("rating ditolak")) << script->last().text.toStdString();
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 0);
    EXPECT_EQ(rowCount(*db, "KeluarMasuk"), 0);
    EXPECT_EQ(rowCount(*db, "Kas"), 0);
    EXPECT_EQ(rowCount(*db, "FakturPenjualan"), 0);
    EXPECT_EQ(stock("ABC"), "10");
    EXPECT_TRUE(s->CmdSimpan->isEnabled());
    EXPECT_TRUE(s->LV1->isEnabled());
    EXPECT_EQ(s->LV1->count(), 1);
    EXPECT_FALSE(s->LblTersimpan->isVisible());
    EXPECT_TRUE(s->TxtFaktur->text().isEmpty());

    tk::test::dropFailure(*db, "RatingBarang", "INSERT");
    key(s, Qt::Key_F8);
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    EXPECT_EQ(stock("ABC"), "7");
}

TEST_P(CashierScreenA, HeldSalesAreListedSearchedRecalledAndDeleted) {
    customer("C1", "Budi", "10", "5");
    seedRow(*db, "MASTERDOKTER", {{"Kode", "D1"}, {"Nama", "dr. Ani"}});
    operatorWith({"PenjualanA"});
    CcJual* s = open();
    type(s->TxtPelangganKode, "C1");
    s->TxtDokterKode->setEditText("D1");
    scan(s, "2*ABC");
    scan(s, "LOW");
    s->TxtTunaiKredit->setEditText("2 Minggu");
    type(s->TxtPembulatan, "7");
    const QList<QStringList> held = {row(s, 0), row(s, 1)};
    const QString grand = s->TxtGrandTotal->text();
    ASSERT_EQ(grand, "3171");  // 2700 + 630, less 5 % (166), and the 7 typed
    script->clear();
    key(s, Qt::Key_F10);
    EXPECT_EQ(script->last().text, "Transaksi telah dipending");
    EXPECT_EQ(script->last().title, "Pending Transaksi");
    EXPECT_EQ(s->LV1->count(), 0);
    EXPECT_EQ(s->TxtTunaiKredit->currentText(), "TUNAI");
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 1);
    EXPECT_EQ(rowCount(*db, "FakturPenjualan"), 0);

    // A sale held by another cashier.
    sales::Sale other;
    other.header.tanggal = QDate::currentDate();
    other.lines.append(sales::makeLine({"LOW", "Garam", "kg", "", 500, 700}, 1, 0));
    sales::holdSale(*db, other, "Lain", QDateTime::currentDateTime());

    key(s, Qt::Key_F11);
    auto* dlg = forms.get<CcJualPending>("CcJualPending");
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->parentWidget(), s);
    ASSERT_EQ(dlg->LV1->count(), 1);  // the operator's own
    const QString code = dlg->LV1->text(0, 1);
    EXPECT_TRUE(code.endsWith("-PENDING-OPS"));
    EXPECT_TRUE(dlg->LV1->text(0, 3).startsWith("C1  Budi  Jl. Mawar  0812"));
    dlg->CmdShowAll->click();
    EXPECT_EQ(dlg->LV1->count(), 2);
    dlg->TxtCari->setText("pending-l.a'in");
    QTest::keyClick(dlg->TxtCari, Qt::Key_Return);
    ASSERT_EQ(dlg->LV1->count(), 1);
    EXPECT_TRUE(dlg->LV1->text(0, 1).endsWith("-PENDING-LAIN"));
    EXPECT_EQ(dlg->focusWidget(), dlg->LV1);
    dlg->TxtCari->setText("tidak ada");
    QTest::keyClick(dlg->TxtCari, Qt::Key_Return);
    EXPECT_EQ(dlg->LV1->count(), 0);
    EXPECT_EQ(dlg->focusWidget(), dlg->TxtCari);
    dlg->TxtCari->setText("OPS");
    QTest::keyClick(dlg->TxtCari, Qt::Key_Return);
    ASSERT_EQ(dlg->LV1->count(), 1);
    dlg->close();
    settle();

    // A pick with an unsaved sale on the screen holds that one first.
    scan(s, "ABC");
    key(s, Qt::Key_F11);
    dlg = forms.get<CcJualPending>("CcJualPending");
    ASSERT_EQ(dlg->LV1->count(), 1);
    script->clear();
    QTest::keyClick(dlg->LV1, Qt::Key_Return);
    settle();
    EXPECT_EQ(script->last().text, "Transaksi telah dipending");
    EXPECT_FALSE(forms.isLoaded("CcJualPending"));
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal", "\"Faktur\" = ?", {code}), 0);
    EXPECT_EQ(rowCount(*db, "PendingPenjualanDetail", "\"Faktur\" = ?", {code}), 0);
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 2);  // the other cashier's and the one just held

    // Every cell and value is back.
    ASSERT_EQ(s->LV1->count(), 2);
    EXPECT_EQ(row(s, 0), held[0]);
    EXPECT_EQ(row(s, 1), held[1]);
    EXPECT_EQ(s->TxtFaktur->text(), code);
    EXPECT_EQ(s->TxtTunaiKredit->currentText(), "2 Minggu");
    EXPECT_EQ(s->TxtHari->text(), "14");
    EXPECT_EQ(s->TxtPelangganKode->text(), "C1");
    EXPECT_EQ(s->TxtPelangganNama->text(), "Budi");
    EXPECT_EQ(s->TxtPelangganAlamat->text(), "Jl. Mawar");
    EXPECT_EQ(s->TxtDokterKode->currentText(), "D1");
    EXPECT_EQ(s->TxtDokterNama->text(), "dr. Ani");
    EXPECT_EQ(s->TxtPembulatan->text(), "7");
    EXPECT_EQ(s->TxtGrandTotal->text(), grand);
    EXPECT_TRUE(s->CmdSimpan->isEnabled());
    EXPECT_TRUE(s->LV1->isEnabled());
    EXPECT_FALSE(s->TxtDiskonRp->isEnabled());  // permissions still apply

    // Deleting asks with the code and the moment.
    script->answerQuestion(false);
    key(s, Qt::Key_F12);  // the recalled sale is dropped
    key(s, Qt::Key_F11);
    dlg = forms.get<CcJualPending>("CcJualPending");
    ASSERT_EQ(dlg->LV1->count(), 1);
    const QString mine = dlg->LV1->text(0, 1);
    script->answerQuestion(false);
    dlg->CmdHapus->click();
    EXPECT_EQ(script->last().text, "Yakin akan hapus :  " + mine + "  " + dlg->LV1->text(0, 2) + " ?");
    EXPECT_EQ(script->last().title, "Hapus");
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 2);
    dlg->CmdShowAll->click();
    dlg->LV1->setCurrentRow(dlg->LV1->text(0, 1) == mine ? 0 : 1);
    dlg->CmdHapus->click();
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal", "\"Faktur\" = ?", {mine}), 0);
    EXPECT_EQ(rowCount(*db, "PendingPenjualanDetail", "\"Faktur\" = ?", {mine}), 0);
    EXPECT_EQ(dlg->LV1->count(), 0);  // back to the operator's own
}

// A recalled sale's days, rounding and cash stand whole in their boxes however many characters the
// cashier may type there, and the sale is saved with them.
TEST_P(CashierScreenA, ARecalledSaleShowsItsFiguresWholeAndIsSavedWithThem) {
    operatorWith({"PenjualanA"});
    seedRow(*db, "Pengaturan", {{"Jenis", "PembulatanPenjualan"}, {"Nilai01", "5000"}});
    goods("MAHAL", "Genset", "unit", "5000", "900000", "1000001");
    customer("C1", "Budi", "0", "0");
    CcJual* s = open();
    struct Case {
        const char* terms;
        const char* hari;
        bool cash;
    };
    for (const Case& c : {Case{"TUNAI", "0", true}, Case{"KREDIT", "1000", false}}) {
        SCOPED_TRACE(c.terms);
        sales::Sale held;
        held.header.tanggal = QDate::currentDate();
        held.header.tunaiKredit = c.terms;
        held.header.nHari = c.hari;
        held.header.pelanggan = {"C1", "Budi", "Jl. Mawar", "0812"};
        held.lines.append(sales::makeLine({"MAHAL", "Genset", "unit", "", 900000, 1000001}, 1234, 0));
        sales::SaleCalculator calc;
        calc.setRoundingUnit(5000);
        calc.setLines(held.lines);
        held.header.totals = calc.totals();
        ASSERT_EQ(held.header.totals.pembulatan, 3766);
        held.header.tunai = c.cash ? held.header.totals.grandTotal : 0;
        const QString code = sales::holdSale(*db, held, "Ops", QDateTime::currentDateTime().addSecs(-60));
        s->AturTransaksiBaru();
        ASSERT_TRUE(s->recallHeldSale(code));
        EXPECT_EQ(s->TxtPembulatan->text(), "3766");
        EXPECT_EQ(s->TxtHari->text(), c.hari);
        if (c.cash) {
            EXPECT_EQ(s->TxtTunai->text(), "1234005000");
        }
        script->clear();
        key(s, Qt::Key_F8);
        ASSERT_FALSE(s->CmdSimpan->isEnabled()) << script->last().text.toStdString();
        const auto stored = db->first("SELECT \"nHari\", \"Pembulatan\", \"Tunai\" FROM \"PenjualanGlobal\" WHERE \"TunaiKredit\" = ?",
                                      {QString(c.terms)});
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->text("nHari") + "|" + stored->text("Pembulatan") + "|" + stored->text("Tunai"),
                  QString("%1|3766|%2").arg(c.hari, c.cash ? "1234005000" : "0"));
    }
    // What the cashier types stays within the boxes' own lengths.
    s->AturTransaksiBaru();
    scan(s, "ABC");
    QTest::keyClicks(s->TxtTunai, "12345678901");
    EXPECT_EQ(s->TxtTunai->text(), "123456789");
}

TEST_P(CashierScreenA, AHeldSaleAnotherWorkstationTookFirstIsNotRecalledTwice) {
    operatorWith({"PenjualanA"});
    sales::Sale other;
    other.header.tanggal = QDate::currentDate();
    other.lines.append(sales::makeLine({"LOW", "Garam", "kg", "", 500, 700}, 1, 0));
    const QString code = sales::holdSale(*db, other, "Lain", QDateTime::currentDateTime().addSecs(-60));
    CcJual* s = open();
    scan(s, "2*ABC");
    key(s, Qt::Key_F11);
    auto* dlg = forms.get<CcJualPending>("CcJualPending");
    ASSERT_TRUE(dlg);
    dlg->CmdShowAll->click();
    ASSERT_EQ(dlg->LV1->count(), 1);
    ASSERT_EQ(dlg->LV1->text(0, 1), code);
    // The other workstation recalls it while this list is open.
    ASSERT_TRUE(sales::takeHeldSale(*db, code));
    script->clear();
    QTest::keyClick(dlg->LV1, Qt::Key_Return);
    settle();
    EXPECT_EQ(script->last().text, sales::heldSaleTakenText(code));
    // The screen starts a new sale; the sale it held before the pick stays held.
    EXPECT_EQ(s->LV1->count(), 0);
    EXPECT_NE(s->TxtFaktur->text(), code);
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 1);
    EXPECT_EQ(rowCount(*db, "PendingPenjualanDetail"), 1);
    const auto mine = sales::readHeldSale(*db, db->scalar("SELECT \"Faktur\" FROM \"PendingPenjualanGlobal\"").toString());
    ASSERT_TRUE(mine);
    ASSERT_EQ(mine->lines.size(), 1);
    EXPECT_EQ(mine->lines[0].kode, "ABC");
    EXPECT_EQ(mine->lines[0].jumlah, 2);
    // A second take of the same held sale finds nothing and changes nothing.
    EXPECT_FALSE(sales::takeHeldSale(*db, code));
}

// Within one second: this screen holds a sale, its list shows it, another workstation recalls it,
// and the pick holds the sale now on the screen first. That sale gets a code of its own, and the
// pick tells that the listed sale was taken instead of recalling the one just held.
TEST_P(CashierScreenA, APickWithinTheSecondOfARecallElsewhereTellsItWasTaken) {
    operatorWith({"PenjualanA"});
    const QDateTime moment(QDate(2026, 12, 31), QTime(10, 15, 0));
    CashierScreenBase::setClock([moment] { return moment; });
    struct RestoreClock {
        ~RestoreClock() { CashierScreenBase::setClock({}); }
    } restore;
    CcJual* s = open();
    scan(s, "ABC");
    key(s, Qt::Key_F10);
    const QString held = db->scalar("SELECT \"Faktur\" FROM \"PendingPenjualanGlobal\"").toString();
    ASSERT_EQ(held, "20261231101500-PENDING-OPS");
    scan(s, "3*LOW");
    key(s, Qt::Key_F11);
    auto* dlg = forms.get<CcJualPending>("CcJualPending");
    ASSERT_TRUE(dlg);
    ASSERT_EQ(dlg->LV1->count(), 1);
    ASSERT_EQ(dlg->LV1->text(0, 1), held);
    ASSERT_TRUE(sales::takeHeldSale(*db, held));  // the other workstation
    script->clear();
    QTest::keyClick(dlg->LV1, Qt::Key_Return);
    settle();
    ASSERT_EQ(script->shown().size(), 2);
    EXPECT_EQ(script->shown()[0].text, "Transaksi telah dipending");
    EXPECT_EQ(script->shown()[1].text, sales::heldSaleTakenText(held));
    EXPECT_EQ(s->LV1->count(), 0);
    // The sale that was on the screen stays held, under a code the recalled sale never had.
    const Rows rows = db->query("SELECT \"Faktur\" FROM \"PendingPenjualanGlobal\"");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].text(0), held + "-2");
    const auto mine = sales::readHeldSale(*db, held + "-2");
    ASSERT_TRUE(mine);
    ASSERT_EQ(mine->lines.size(), 1);
    EXPECT_EQ(mine->lines[0].kode, "LOW");
}

TEST_P(CashierScreenA, NewSaleEscAndClosingAskOrHold) {
    CcJual* s = open();
    scan(s, "ABC");
    script->answerQuestion(false);
    key(s, Qt::Key_F12);
    EXPECT_EQ(script->last().text,
              "Transaksi Anda belum disimpan, apakah transaksi ingin dimasukkan ke daftar Pending Transaksi ? ");
    EXPECT_EQ(script->last().title, "Konfirmasi Pending");
    EXPECT_EQ(s->LV1->count(), 0);
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 0);

    scan(s, "ABC");
    script->answerQuestion(false);
    key(s, Qt::Key_Escape);
    EXPECT_EQ(script->last().text, "Keluar dari jendela Penjualan ?     ");
    EXPECT_TRUE(script->last().title.isEmpty());
    EXPECT_TRUE(s->isVisible());
    script->clear();
    key(s, Qt::Key_Escape);  // Yes: the unsaved sale is held, the screen closes
    settle();
    ASSERT_EQ(script->shown().size(), 2);
    EXPECT_EQ(script->last().text, "Transaksi telah dipending");
    EXPECT_FALSE(forms.isLoaded("CcJual"));
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 1);
    EXPECT_TRUE(main->isVisible());
    QTest::qWait(300);
    settle();
    EXPECT_FALSE(forms.isLoaded("CcJualBack"));
}

TEST_P(CashierScreenA, HubShowsButtonsByRightsAndOpensScreenA) {
    CcJual0* hub = openHub();
    ASSERT_TRUE(hub);
    // Maximised, without title bar or control box.
    ASSERT_TRUE(hub->subWindow());
    EXPECT_TRUE(hub->subWindow()->isMaximized());
    EXPECT_TRUE(hub->subWindow()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(hub->CmdTransaksi->isHidden());
    EXPECT_FALSE(hub->CmdTransaksi2->isHidden());
    EXPECT_TRUE(hub->CmdTabel->isHidden());
    EXPECT_TRUE(hub->CmdRetur->isHidden());  // granted or not, its window is not there
    EXPECT_FALSE(hub->CmdKeluar->isHidden());
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanB\" = 'True', \"PenjualanA\" = 'False'");
    hub->AturKetersediaanTombol();
    EXPECT_FALSE(hub->CmdTabel->isHidden());
    EXPECT_TRUE(hub->CmdTransaksi->isHidden());
    hub->CmdTransaksi_Click();  // the right is checked again
    EXPECT_FALSE(forms.isLoaded("CcJual"));

    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanA\" = 'True'");
    hub->AturKetersediaanTombol();
    hub->CmdTransaksi->click();
    settle();
    auto* s = forms.get<CcJual>("CcJual");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(forms.loaded("CcJualBack")->isVisible());
    EXPECT_EQ(s->parentWidget(), forms.loaded("CcJualBack"));
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(s->focusWidget(), s->TxtKode);
    key(s, Qt::Key_Escape);  // nothing to hold
    settle();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(rowCount(*db, "PendingPenjualanGlobal"), 0);
}

TEST_P(CashierScreenA, ASavedSaleShownFromTheListStandsAsStoredAndReprints) {
    customer("C1", "Budi", "0", "0");
    // A credit sale posted earlier, with a rounding typed then.
    sales::Sale sale;
    sale.header.tanggal = QDate(2014, 7, 18);
    sale.header.tunaiKredit = "1 Minggu";
    sale.header.nHari = "7";
    sale.header.pelanggan = {"C1", "Budi", "Jl. Lama", ""};
    sale.lines = {sales::makeLine({"ABC", "Sabun", "pcs", "", 1000, 1500}, 3, 0)};
    sale.header.totals.subTotal = 4500;
    sale.header.totals.pembulatan = 50;
    sale.header.totals.grandTotal = 4550;
    sale.header.totals.kembali = -4550;
    const QString faktur =
        sales::postSale(*db, sale, "admin", QDateTime(QDate(2014, 7, 18), QTime(10, 0, 0))).faktur;
    const std::optional<sales::Sale> stored = sales::readPostedSale(*db, faktur);
    ASSERT_TRUE(stored);

    ASSERT_TRUE(showSaleInViewer(*stored));
    settle();
    auto* s = forms.get<CcJual>("CcJual");
    ASSERT_TRUE(s && s->isVisible());
    EXPECT_TRUE(main->isVisible());  // viewing does not hide the main window
    EXPECT_EQ(s->TxtFaktur->text(), faktur);
    EXPECT_EQ(s->LV1->count(), 1);
    EXPECT_EQ(row(s, 0).mid(0, 3), (QStringList{"ABC", "Sabun", "3"}));
    EXPECT_EQ(s->TxtPembulatan->text(), "50");
    EXPECT_EQ(s->TxtGrandTotal->text(), "4550");
    EXPECT_EQ(s->TxtPelangganAlamat->text(), "Jl. Mawar");  // as the customer file holds it now
    EXPECT_FALSE(s->CmdSimpan->isEnabled());
    EXPECT_FALSE(s->LV1->isEnabled());
    key(s, Qt::Key_F8);
    EXPECT_EQ(tk::test::rowCount(*db, "PenjualanGlobal"), 1);

    // Reprinting prints the stored sale.
    key(s, Qt::Key_F9);
    ASSERT_EQ(printouts.size(), 1u);
    EXPECT_TRUE(printouts[0]->allLines().join('\n').contains(faktur));

    // F12 gives a new sale.
    key(s, Qt::Key_F12);
    EXPECT_TRUE(s->CmdSimpan->isEnabled());
    EXPECT_EQ(s->LV1->count(), 0);
    EXPECT_TRUE(s->TxtFaktur->text().isEmpty());
}

TEST_P(CashierScreenA, ACustomerNameWithMarkupShowsAsItIsStored) {
    customer("C1", "<h1>BESAR</h1>", "0", "0");
    CcJual* s = open();
    type(s->TxtPelangganKode, "C1");
    QLabel* name = s->TxtPelangganNama;
    EXPECT_EQ(name->text(), "<h1>BESAR</h1>");
    // Shown as one line of the label's own font, tags included, not as a heading.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_LE(name->sizeHint().height(), QFontMetrics(name->font()).height() + 2 * name->frameWidth() + 2);
}

// A list opened from the hub and the hub brought back from the ribbon: the keyboard is on the button
// that opened the list, so Enter opens the list again, not the window of the next button.
TEST_P(CashierScreenA, TheHubBroughtBackKeepsTheKeyboardOnTheButtonPressed) {
    for (const char* name : {"CcJualTabel", "CcReturJual"})
        forms.registerForm(name, FormKind::Child, [name] {
            auto* w = new ChildForm;
            w->setObjectName(name);
            w->setOpenMaximized(true);
            auto* box = new QLineEdit(w);  // the list takes the keyboard
            box->setFocus();
            return w;
        });
    operatorWith({"PenjualanA", "PenjualanB", "PenjualanC"});
    auto* hub = dynamic_cast<CcJual0*>(forms.focus("CcJual0"));
    ASSERT_TRUE(hub);
    settle();
    ASSERT_TRUE(hub->CmdTabel->isVisible() && hub->CmdRetur->isVisible());
    expectHubBroughtBackOnButton("CcJual0", hub->CmdTabel, "CcJualTabel", "CcReturJual");
}

namespace {

// Screen A on the server road through a relay of the test's own, which can cut the session or go down.
class CashierScreenARelayed : public CashierScreenA {
protected:
    void SetUp() override {
        CashierScreenA::SetUp();
        if (HasFatalFailure() || !db)
            return;
        if (GetParam() != Engine::MySql)
            GTEST_SKIP() << "a server that goes away";
        relay = test::mainConnectionThroughRelay(database->target());
    }
    void TearDown() override {
        Db::setBeforeCommitHook({});
        Db::main().close();
        relay.reset();
        CashierScreenA::TearDown();
    }
    std::unique_ptr<test::CutRelay> relay;
};
TK_BOTH_ENGINES(CashierScreenARelayed);

}  // namespace

TEST_P(CashierScreenA, AScreenLeftIdlePastTheServersBoundSavesItsNextSaleWithoutAMessage) {
    if (GetParam() != Engine::MySql)
        GTEST_SKIP() << "a server's idle bound";
    struct Bound {
        ~Bound() { Db::setServerLimits({}); }
    } bound;
    ServerLimits limits;
    limits.idleSeconds = 2;
    Db::setServerLimits(limits);
    Db::main().close();
    BukaKoneksi();
    CcJual* s = open();
    scan(s, "ABC");
    type(s->TxtTunai, "5000");
    // The clerk leaves the screen alone past the bound: the server lets the session go meanwhile.
    QThread::sleep(limits.idleSeconds + 2);
    script->clear();
    key(s, Qt::Key_F8);
    EXPECT_TRUE(script->shown().isEmpty()) << script->last().text.toStdString();
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    EXPECT_EQ(stock("ABC"), "9");
}

TEST_P(CashierScreenARelayed, F8AgainAfterASaveInDoubtNeverStoresTheSaleTwice) {
    operatorWith({"PenjualanA"});
    CcJual* s = open();
    scan(s, "ABC");
    type(s->TxtTunai, "5000");
    // The sale lands, its answer is lost and the server cannot be reached for the look-up.
    Db::setBeforeCommitHook([&](Db&) { relay->cutNext(test::CutRelay::Cut::AfterAnswerThenDown); });
    script->clear();
    key(s, Qt::Key_F8);
    Db::setBeforeCommitHook({});
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_TRUE(script->last().text.contains("belum dapat dipastikan")) << script->last().text.toStdString();
    EXPECT_FALSE(script->last().text.contains("gagal disimpan")) << script->last().text.toStdString();
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    // The server answers again: F8 once more is told the sale is stored, under its number.
    relay->setDown(false);
    const QString faktur = db->scalar("SELECT \"Faktur\" FROM \"PenjualanGlobal\"").toString();
    script->clear();
    key(s, Qt::Key_F8);
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_TRUE(script->last().text.contains("sudah tersimpan dengan nomor " + faktur)) << script->last().text.toStdString();
    EXPECT_FALSE(script->last().text.contains("tidak disimpan")) << script->last().text.toStdString();
    // A line added since is told as not stored.
    scan(s, "LOW");
    script->clear();
    key(s, Qt::Key_F8);
    ASSERT_FALSE(script->shown().isEmpty());
    EXPECT_TRUE(script->shown().last().text.contains("tidak disimpan")) << script->shown().last().text.toStdString();
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 1);
    EXPECT_EQ(rowCount(*db, "Kas"), 1);
    EXPECT_EQ(stock("ABC"), "9");
    // A new sale is saved as one.
    s->AturTransaksiBaru();
    scan(s, "ABC");
    type(s->TxtTunai, "5000");
    key(s, Qt::Key_F8);
    EXPECT_EQ(rowCount(*db, "PenjualanGlobal"), 2);
}

TEST_P(CashierScreenARelayed, AHubWhoseRightsReadFailedSaysSoAndReadsThemAgainAtItsNextAction) {
    CcJual0* hub = openHub();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->CmdTransaksi->isHidden());
    // The server goes down; the hub sets its buttons again (as when screen A closes).
    relay->setDown(true);
    hub->AturKetersediaanTombol();
    auto* notice = hub->findChild<QLabel*>("LblHakAkses");
    ASSERT_TRUE(notice) << "a failed rights read left the window silent";
    EXPECT_FALSE(notice->isHidden());
    EXPECT_FALSE(hub->CmdTransaksi->isHidden());
    // Back, with another right given meanwhile: the next click reads them again.
    relay->setDown(false);
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanB\" = 'True'");
    QTest::mouseClick(hub, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(notice->isHidden());
    EXPECT_FALSE(hub->CmdTransaksi->isHidden());
    EXPECT_FALSE(hub->CmdTabel->isHidden());
}
