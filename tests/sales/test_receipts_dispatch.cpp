// The print command of the cashier screens: its refusals, the layout a receipt-size word chooses, and
// the word the box gets at a new sale.
#include "io/settingsstore.h"
#include "sales/receiptsamples.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tk;
using namespace tk::test::receiptsamples;

TEST(ReceiptDispatch, WordsChooseTheirLayoutInAnyCaseButWithTheirBlanks) {
    const struct {
        const char* word;
        ReceiptLayout layout;
    } cases[] = {
        {"KECIL", ReceiptLayout::Kecil},           {"kecil2br", ReceiptLayout::Kecil2br},
        {"Micro", ReceiptLayout::Micro},           {"SEDANG", ReceiptLayout::Sedang},
        {"besar", ReceiptLayout::Besar},           {"SuratJalan", ReceiptLayout::SuratJalan},
        {"kecil+d", ReceiptLayout::KecilDiskon},   {"Faktur", ReceiptLayout::Faktur},
        {"faktur ksg", ReceiptLayout::FakturKsg},  {" FAKTUR", ReceiptLayout::Kecil},
        {"FAKTUR ", ReceiptLayout::Kecil},         {" KECIL2BR", ReceiptLayout::Kecil},
        {"KECIL 2BR", ReceiptLayout::Kecil},       {"", ReceiptLayout::Kecil},
        {"A4", ReceiptLayout::Kecil},
    };
    for (const auto& c : cases)
        EXPECT_EQ(receiptLayout(c.word), c.layout) << c.word;
    // The box lists every size, and each listed size chooses a layout of its own.
    QSet<ReceiptLayout> chosen;
    for (const QString& word : receiptWords())
        chosen.insert(receiptLayout(word));
    EXPECT_EQ(receiptWords().size(), 9);
    EXPECT_EQ(chosen.size(), 9);
}

TEST(ReceiptDispatch, NewSaleWordAndThePick) {
    QTemporaryDir dir;
    SettingsStore::setRoot(dir.path());
    EXPECT_EQ(newSaleReceiptWord(SaleScreen::A), "KECIL");  // nothing stored yet
    // A stored word with a blank: screen B trims it at a new sale, screen A keeps it (and so prints KECIL).
    SettingsStore::SaveSetting("Struk", "Ukuran", "Jual", " FAKTUR");
    EXPECT_EQ(newSaleReceiptWord(SaleScreen::B), "FAKTUR");
    EXPECT_EQ(receiptLayout(newSaleReceiptWord(SaleScreen::B)), ReceiptLayout::Faktur);
    EXPECT_EQ(newSaleReceiptWord(SaleScreen::A), " FAKTUR");
    EXPECT_EQ(receiptLayout(newSaleReceiptWord(SaleScreen::A)), ReceiptLayout::Kecil);
    // A pick stores the size upper-cased and trimmed.
    storeReceiptWord(" faktur ksg ");
    EXPECT_EQ(SettingsStore::GetSetting("Struk", "Ukuran", "Jual"), "FAKTUR KSG");
    EXPECT_EQ(newSaleReceiptWord(SaleScreen::A), "FAKTUR KSG");
    SettingsStore::setRoot(QString());
}

TEST(ReceiptDispatch, PrintCommandRefusesUntilThePostedSaleIsComplete) {
    const Sale posted = cashSale().sale;
    Sale empty = posted;
    empty.lines.clear();
    Sale creditWithoutCustomer = creditSale().sale;
    creditWithoutCustomer.header.pelanggan = {};
    Sale shortCash = posted;
    shortCash.header.totals.kembali = -1;
    Sale exact = exactCashSale().sale;
    Sale credit = creditSale().sale;  // a negative change never stops a credit sale
    const struct {
        const char* name;
        Sale sale;
        QString entryName;
        bool posted;
        QString message, title;
        SaleField focus;
    } cases[] = {
        {"looked up, not added", empty, " Gula ", true, "Isikan jumlah beli lalu tekan Enter di keyboard !", "", SaleField::Kode},
        {"empty, one-letter entry", empty, "G", true, "Daftar belanja masih kosong, silakan isikan item yang dibeli !", "",
         SaleField::Kode},
        {"credit without customer", creditWithoutCustomer, "", true,
         "    Untuk Penjualan kredit, identitas Pelanggan harus diisi        ", "", SaleField::PelangganKode},
        {"cash short by 1", shortCash, "", true, "    Jumlah Tunai Belum Cukup     ", "PENJUALAN TUNAI", SaleField::Tunai},
        {"not saved", posted, "", false, "    Simpan dulu transaksinya sebelum dicetak    ", "", SaleField::Simpan},
    };
    for (const auto& c : cases) {
        const ReceiptCommand command = receiptCommand(c.sale, c.entryName, c.posted, "BESAR");
        ASSERT_TRUE(command.refusal) << c.name;
        EXPECT_EQ(command.refusal->message, c.message) << c.name;
        EXPECT_EQ(command.refusal->title, c.title) << c.name;
        EXPECT_EQ(command.focus, c.focus) << c.name;
    }
    // Posted: prints the box's layout and then gives the focus to the new-sale button, also with an
    // item looked up but not added, and with the change exactly 0.
    for (const Sale& sale : {posted, exact, credit}) {
        const ReceiptCommand command = receiptCommand(sale, "Gula", true, "kecil+d");
        EXPECT_FALSE(command.refusal);
        EXPECT_EQ(command.layout, ReceiptLayout::KecilDiskon);
        EXPECT_EQ(command.focus, SaleField::Baru);
    }
}

TEST(ReceiptDispatch, DueDateLabel) {
    EXPECT_EQ(dueDateText(QDate(2014, 7, 18), "0"), "18-July-2014");
    EXPECT_EQ(dueDateText(QDate(2014, 7, 18), "30"), "17-August-2014");
    EXPECT_EQ(dueDateText(QDate(2014, 3, 1), ""), "01-March-2014");
}
