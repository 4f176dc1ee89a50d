// The goods list, the goods dialog and the unit and category dialogs on real widgets over a database
// on both engines, driven as a clerk drives them.
#include "io/spreadsheetreader.h"
#include "io/userfiles.h"
#include "masters/forms/aabarang.h"
#include "masters/forms/aabarangbarcode.h"
#include "masters/forms/aabaranginput.h"
#include "masters/forms/frmbarcode2.h"
#include "masters/forms/goodsforms.h"
#include "masters/forms/labelforms.h"
#include "masters/forms/picklistdialog.h"
#include "masters/goodsexport.h"
#include "support/blankcodedmasters.h"
#include "support/fixtures.h"
#include "mastersformsfixture.h"
#include "ui/childform.h"
#include "ui/deletedialog.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "users/rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tk;
using tk::test::seedRow;

namespace {

class GoodsForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override { registerGoodsForms(); }
    AaBarang* openList() {
        auto* list = dynamic_cast<AaBarang*>(forms.focus("AaBarang"));
        settle();
        return list;
    }
    AaBarangInput* dialog() { return dynamic_cast<AaBarangInput*>(forms.loaded("AaBarangInput")); }
    void goods(const QString& kode, const QString& nama, const QString& kategori, const QString& satuan,
               const QString& stok = "10", const QString& beli = "1000", const QString& jual = "1500") {
        seedRow(*db, "MASTERBARANG",
                {{"Kode", kode}, {"Nama", nama}, {"Kategori", kategori}, {"Satuan", satuan}, {"Jumlah", stok},
                 {"HargaBeli", beli}, {"HargaJual", jual}});
    }
    QString stored(const QString& kode, const QString& column) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {kode})
            .toString();
    }
    // New goods of the code and name typed into the dialog that the list's "Tambah" opens, priced 1 and
    // 2, and "Simpan" pressed: the dialog, none when it closed.
    AaBarangInput* addThroughDialog(AaBarang* list, const QString& kode, const QString& nama) {
        list->CmdTambah->click();
        settle();
        AaBarangInput* d = dialog();
        if (!d)
            return nullptr;
        d->TxtKode->setText(kode);
        d->TxtNama->setText(nama);
        d->TxtHargaBeli->setText("1");
        d->TxtHargaJual->setText("2");
        script->clear();
        d->CmdSimpan->click();
        settle();
        return dialog();
    }
};
TK_BOTH_ENGINES(GoodsForms);

}  // namespace

TEST_P(GoodsForms, ListFiltersSearchesAndShowsWholeFigures) {
    goods("B2", "Gula", "Sembako", "kg", "2.5", "12500", "13500.5");
    goods("A1", "Beras", "Sembako", "kg", "3.5");
    goods("C3", "Sabun", "Mandi", "pcs", "-1.5");
    goods("D4", "", "Mandi", "pcs");
    auto* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Label7->text(), "BARANG");
    EXPECT_EQ(list->LV1->listModel()->headerData(5, Qt::Horizontal).toString(), "Jumlah Stok");
    ASSERT_EQ(list->LV1->count(), 3);
    EXPECT_EQ(list->LV1->selectedCells(), (QStringList{"A1", "Beras", "", "Sembako", "4", "kg", "1000", "1500"}));
    EXPECT_EQ(list->LV1->text(1, 5), "2");
    EXPECT_EQ(list->LV1->text(1, 8), "13500");
    EXPECT_EQ(list->LV1->text(2, 5), "-2");
    EXPECT_EQ(items(list->TxtKategori).first(), "SEMUA");
    EXPECT_EQ(list->TxtKategori->count(), 3);

    // Typing into a filter box refills nothing; picking an item does, with the typed text exactly.
    list->TxtKategori->setEditText("Mandi");
    settle();
    EXPECT_EQ(list->LV1->count(), 3);
    list->CmdRefresh->click();
    EXPECT_EQ(list->LV1->count(), 1);
    pick(list->TxtKategori, "Sembako");
    EXPECT_EQ(list->LV1->count(), 2);
    pick(list->TxtSatuan, "pcs");
    EXPECT_EQ(list->LV1->count(), 0);

    // The search ignores the filters and finds unnamed goods too, numbered from 1.
    list->TxtCari->setFocus();
    QTest::keyClicks(list->TxtCari, "a");
    QTest::keyClick(list->TxtCari, Qt::Key_Return);
    EXPECT_EQ(list->LV1->count(), 4);
    EXPECT_EQ(list->LV1->text(3, 0), "4");
}

TEST_P(GoodsForms, ButtonsAndKeysFollowTheOperatorsRights) {
    goods("A1", "Beras", "Sembako", "kg");
    operatorWith({"BarangA"});
    auto* list = openList();
    EXPECT_TRUE(list->CmdTambah->isVisible());
    EXPECT_FALSE(list->CmdRubah->isVisible());
    EXPECT_FALSE(list->CmdHapus->isVisible());
    for (auto mod : {Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(list->LV1, Qt::Key_E, mod);
        QTest::keyClick(list->LV1, Qt::Key_H, mod);
    }
    QTest::mouseDClick(list->LV1->viewport(), Qt::LeftButton, {}, list->LV1->visualRect(list->LV1->model()->index(0, 1)).center());
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(script->shown().isEmpty());
    QTest::keyClick(list->LV1, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(list->LV1, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(dialog(), nullptr);
    QTest::keyClick(list->LV1, Qt::Key_T, Qt::AltModifier);
    settle();
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->mode(), RecordDialog::Mode::Add);

    // The import wizard is not built yet: said so, and only to an operator who may add goods.
    dialog()->close();
    settle();
    list->CmdImportExcel->click();
    EXPECT_EQ(script->last().text, "Import barang dari Excel belum tersedia  ");
    db->exec("UPDATE \"MASTERUSER\" SET \"BarangA\" = 'False'");
    list->CmdImportExcel->click();
    EXPECT_EQ(script->last().text, "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
}

TEST_P(GoodsForms, DialogValidatesInOrderAndAddsWithTheSaveNotice) {
    auto* list = openList();
    list->CmdTambah->click();
    settle();
    auto* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->LblHargaBeli->text(), QString(38, ' '));
    EXPECT_FALSE(d->TxtLaba->isVisible());

    const struct {
        const char* kode;
        const char* nama;
        const char* beli;
        const char* jual;
        const char* message;
        QWidget* focus;
    } steps[] = {
        {"", "Beras", "1", "1", "    Isikan barcode / kode barang   ", d->TxtKode},
        // A code of blanks alone is no code: the goods are stored under the code without its blanks.
        {"   ", "Beras", "1", "1", "    Isikan barcode / kode barang   ", d->TxtKode},
        {" ", "", "1", "1", "    Isikan barcode / kode barang   ", d->TxtKode},
        {" B1", "", "1", "1", "    Isikan nama barang    ", d->TxtNama},
        {" B1", "Beras", "Rp 5000", "1", "  Isikan harga beli    ", d->TxtHargaBeli},
        {" B1", "Beras", "0", "1", "  Isikan harga beli    ", d->TxtHargaBeli},
        {" B1", "Beras", "12.500", "", "  Isikan harga jual    ", d->TxtHargaJual},
    };
    for (const auto& s : steps) {
        d->TxtKode->setText(s.kode);
        d->TxtNama->setText(s.nama);
        d->TxtHargaBeli->setText(s.beli);
        d->TxtHargaJual->setText(s.jual);
        script->clear();
        QTest::keyClick(d->TxtNama, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(script->shown().size(), 1) << s.message;
        EXPECT_EQ(script->last().text, s.message);
        EXPECT_EQ(script->last().icon, Msg::Icon::None);
        EXPECT_EQ(script->last().title, "");
        EXPECT_EQ(QApplication::focusWidget(), s.focus) << s.message;
    }
    EXPECT_EQ(d->LblHargaBeli->text(), "12");  // 12.5 read from 12.500, whole (half to even), grouped

    // An automatic code replaces the typed one after a Yes.
    script->answerQuestion(false);
    d->CmdKodeAuto->click();
    EXPECT_EQ(script->last().text, "Lanjutkan membuat kode automatis ?  ");
    EXPECT_EQ(script->last().title, "Kode Auto");
    EXPECT_EQ(d->TxtKode->text(), " B1");
    d->CmdKodeAuto->click();  // no answer left: Yes
    EXPECT_EQ(d->TxtKode->text(), "BRG0001");
    d->TxtHargaBeli->setText("10000");
    d->TxtHargaJual->setText("12500");
    d->TxtJumlah->setText("");
    d->TxtKategori->setEditText(" Sembako ");
    script->clear();
    QTest::keyClick(d->TxtNama, Qt::Key_S, Qt::AltModifier);
    settle();
    EXPECT_TRUE(script->shown().isEmpty());  // the notice says it, no message box
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(stored("BRG0001", "Jumlah"), "0");
    EXPECT_EQ(stored("BRG0001", "Kategori"), "Sembako");
    EXPECT_EQ(list->LV1->count(), 1);
    EXPECT_TRUE(list->TxtInformasi->isVisible());
    EXPECT_EQ(list->TxtInformasi->text(), "Data barang berhasil disimpan  ");
    EXPECT_TRUE(list->TimerInformasi->isActive());
    EXPECT_EQ(list->TimerInformasi->interval(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!list->TxtInformasi->isVisible(), 4000);

    // The same code again: refused, the dialog stays with what was typed.
    list->CmdTambah->click();
    settle();
    d = dialog();
    d->TxtKode->setText("brg0001");
    d->TxtNama->setText("Lain");
    d->TxtHargaBeli->setText("1");
    d->TxtHargaJual->setText("2");
    d->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "Barang dengan kode / barcode yang sama sudah ada dalam daftar   ");
    EXPECT_EQ(dialog(), d);
    EXPECT_EQ(d->TxtNama->text(), "Lain");
    EXPECT_EQ(QApplication::focusWidget(), d->TxtKode);
}

TEST_P(GoodsForms, MarginAndCostEchoFollowTheBoxes) {
    auto* list = openList();
    list->CmdTambah->click();
    settle();
    auto* d = dialog();
    ASSERT_TRUE(d);
    const QColor normal = d->normalMarginColour();
    const struct {
        const char* beli;
        const char* jual;
        const char* margin;
        QColor colour;
    } cases[] = {
        {"10000", "12500", "25", normal},           {"10000", "5000", "-50", QColor(255, 0, 0)},
        {"10000", "30000", "200", QColor(0, 0, 255)}, {"10000", "20000", "100", normal},
        {"3", "4", "33.33", normal},                {"0", "500", "0", normal},
    };
    for (const auto& c : cases) {
        d->TxtHargaBeli->setText(c.beli);
        d->TxtHargaJual->setText(c.jual);
        EXPECT_TRUE(d->TxtLaba->isVisible());
        EXPECT_EQ(d->TxtLaba->text(), c.margin) << c.beli << " " << c.jual;
        EXPECT_EQ(d->TxtLaba->palette().color(QPalette::Base), c.colour) << c.beli << " " << c.jual;
    }
    // The margin box stands in the blanks of its caption: "Laba" is drawn left of the box and "%" right of
    // it, both whole, whatever width the font gives a blank.
    {
        EXPECT_EQ(d->LblLaba->text(), "Laba               %");
        const QImage drawn = d->LblLaba->grab().toImage();
        const QRgb ground = drawn.pixel(0, 0);
        auto inkIn = [&](int from, int to) {
            for (int x = std::max(from, 0); x < std::min(to, drawn.width()); ++x)
                for (int y = 0; y < drawn.height(); ++y)
                    if (qGray(drawn.pixel(x, y)) < qGray(ground) - 40)
                        return true;
            return false;
        };
        const int boxLeft = d->TxtLaba->x() - d->LblLaba->x();
        const int boxRight = boxLeft + d->TxtLaba->width();
        EXPECT_TRUE(inkIn(0, boxLeft));
        EXPECT_FALSE(inkIn(boxLeft, boxRight));
        EXPECT_TRUE(inkIn(boxRight, drawn.width()));
        EXPECT_FALSE(inkIn(drawn.width() - 1, drawn.width())) << "the \"%\" is cut at the caption's right edge";
    }
    // The two lines that frame the button row are red.
    for (const char* name : {"Line1", "Line2"}) {
        auto* line = d->findChild<QFrame*>(name);
        ASSERT_TRUE(line) << name;
        const QImage drawn = line->grab().toImage();
        EXPECT_EQ(QColor(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), QColor(255, 0, 0)) << name;
    }
    d->TxtHargaBeli->setText("1234567");
    EXPECT_EQ(d->LblHargaBeli->text(), "1,234,567");
    d->TxtHargaBeli->clear();
    EXPECT_EQ(d->LblHargaBeli->text(), "0");
    d->TxtHargaJual->clear();
    EXPECT_FALSE(d->TxtLaba->isVisible());
    EXPECT_FALSE(d->LblLaba->isVisible());

    // Enter in an empty code box stays there; with a code it moves on to the name.
    d->TxtKode->setFocus();
    QTest::keyClick(d->TxtKode, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->TxtKode);
    QTest::keyClicks(d->TxtKode, "X1");
    QTest::keyClick(d->TxtKode, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->TxtNama);
    // Ctrl+Alt+S saves nothing, Ctrl+Alt+K closes nothing.
    QTest::keyClick(d->TxtNama, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(d->TxtNama, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    settle();
    EXPECT_EQ(dialog(), d);
    EXPECT_TRUE(script->shown().isEmpty());
    QTest::keyClick(d->TxtNama, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_EQ(dialog(), nullptr);
}

TEST_P(GoodsForms, EditRewritesTheLineInPlaceAndDeleteAsksTwice) {
    goods("A1", "Beras", "Sembako", "kg", "5");
    goods("B2", "Gula", "Sembako", "kg", "7", "12000", "14000");
    goods("C3", "Kopi", "Minuman", "pak", "1");
    auto* list = openList();
    list->LV1->setCurrentRow(1);
    list->CmdRubah->click();
    settle();
    auto* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mode(), RecordDialog::Mode::Edit);
    EXPECT_EQ(d->TxtKode->text(), "B2");
    EXPECT_EQ(d->TxtHargaBeli->text(), "12000");
    EXPECT_EQ(d->LblHargaBeli->text(), "12,000");
    EXPECT_EQ(d->TxtLaba->text(), "16.67");

    d->TxtKode->setText("C3");  // another row's code
    d->CmdSimpanEdit->click();
    EXPECT_EQ(script->last().text, "Barang dengan kode / barcode yang sama sudah ada dalam daftar   ");
    EXPECT_EQ(stored("B2", "Nama"), "Gula");
    d->TxtKode->setText("B2X");
    d->TxtNama->setText(" Gula Pasir ");
    d->TxtJumlah->setText("2.5");
    QTest::keyClick(d->TxtNama, Qt::Key_S, Qt::ControlModifier);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(stored("B2X", "Nama"), "Gula Pasir");
    EXPECT_FALSE(db->first("SELECT * FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B2'"));
    // The line shows what was typed, unrounded, until the next fill; the others are untouched.
    EXPECT_EQ(list->LV1->selectedCells(), (QStringList{"B2X", " Gula Pasir ", "", "Sembako", "2.5", "kg", "12000", "14000"}));
    EXPECT_EQ(list->LV1->text(1, 0), "2");
    EXPECT_EQ(list->TxtInformasi->text(), "Edit data barang berhasil disimpan  ");

    // Deleting: No to either question deletes nothing.
    list->LV1->setCurrentRow(0);
    script->answerQuestion(false);
    list->CmdHapus->click();
    const QString question = script->last().text;
    EXPECT_EQ(question, "Apakah anda yakin akan menghapus data berikut:\n\nA1\nBeras\n\nSembako\n5\nkg\n1000\n\n\nJika yakin HAPUS "
                        "silakan klik YES\n\n");
    EXPECT_EQ(script->last().title, "Hapus");
    script->answerQuestion(true);
    script->answerQuestion(false);
    list->CmdHapus->click();
    EXPECT_EQ(script->last().text, "Jika anda betul-betul yakin hapus, silakan klik Yes");
    EXPECT_EQ(list->LV1->count(), 3);
    QTest::keyClick(list->LV1, Qt::Key_H, Qt::ControlModifier);  // Yes, Yes
    EXPECT_EQ(script->last().text, "A1 Beras  Sembako\n\nTelah berhasil dihapus");
    EXPECT_EQ(list->LV1->count(), 2);
    EXPECT_EQ(list->LV1->text(0, 0), "2");  // the others keep their numbers until the next fill
    EXPECT_FALSE(db->first("SELECT * FROM \"MASTERBARANG\" WHERE \"Kode\" = 'A1'"));
}

TEST_P(GoodsForms, TheDialogMarksTheGoodsThatEarnRewardPoints) {
    goods("A1", "Beras", "Sembako", "kg", "5");
    db->exec("UPDATE \"MASTERBARANG\" SET \"PoinYaTidak\" = ' y ' WHERE \"Kode\" = 'A1'");  // an older mark
    auto* list = openList();
    list->LV1->setCurrentRow(0);
    list->CmdRubah->click();
    settle();
    auto* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->ChkPoinYaTidak->isChecked());
    d->ChkPoinYaTidak->setChecked(false);
    d->CmdSimpanEdit->click();
    settle();
    EXPECT_EQ(stored("A1", "PoinYaTidak"), "");

    list->CmdTambah->click();
    settle();
    d = dialog();
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->ChkPoinYaTidak->isChecked());
    d->TxtKode->setText("P9");
    d->TxtNama->setText("Susu");
    d->TxtHargaBeli->setText("100");
    d->TxtHargaJual->setText("150");
    d->ChkPoinYaTidak->setChecked(true);
    d->CmdSimpan->click();
    settle();
    EXPECT_EQ(stored("P9", "PoinYaTidak"), "YA");
}

TEST_P(GoodsForms, UnitAndCategoryDialogsRefillTheGoodsDialogAndTheListFilters) {
    goods("A1", "Beras", "Sembako", "kg");
    db->exec("INSERT INTO \"Satuan\" (\"Satuan\") VALUES ('kg')");
    auto* list = openList();
    list->CmdTambah->click();
    settle();
    auto* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(items(d->TxtSatuan), QStringList{"kg"});
    d->TxtSatuan->setEditText("kg");
    pick(list->TxtKategori, "Sembako");  // the list is filtered meanwhile

    d->CmdSatuan->click();
    settle();
    auto* units = dynamic_cast<AaBarangSatuan*>(forms.loaded("AaBarangSatuan"));
    ASSERT_TRUE(units);
    EXPECT_EQ(units->windowTitle(), "Input Satuan");
    EXPECT_EQ(units->parentWidget(), d);  // in front of the goods dialog, which it blocks
    EXPECT_TRUE(units->isModal() || units->windowModality() == Qt::WindowModal);
    ASSERT_EQ(units->LV1->count(), 1);
    EXPECT_EQ(units->LV1->listModel()->headerData(1, Qt::Horizontal).toString(), "Satuan ");

    units->TxtValue->setText("   ");
    units->CmdTambah1->click();
    EXPECT_EQ(script->last().text, "Masukkan satuan ");
    EXPECT_EQ(units->TxtValue->text(), "   ");
    EXPECT_EQ(QApplication::focusWidget(), units->TxtValue);
    for (const char* v : {"  Dus  ", "Dus"}) {
        units->TxtValue->setText(v);
        units->CmdTambah1->click();
        EXPECT_EQ(units->TxtValue->text(), "");
    }
    EXPECT_EQ(units->LV1->count(), 3);
    EXPECT_EQ(units->LV1->text(1, 1), "Dus");

    // "-" asks about the selected value and deletes one of the two rows that hold it.
    units->LV1->setCurrentRow(2);
    script->answerQuestion(false);
    units->CmdHapus1->click();
    EXPECT_EQ(script->last().text, "Hapus Dus  ?");
    EXPECT_EQ(units->LV1->count(), 3);
    units->LV1->setCurrentRow(0);  // kg, the unit the goods dialog shows
    units->CmdHapus1->click();
    EXPECT_EQ(script->last().text, "Satuan  berhasil dihapus ");
    EXPECT_EQ(script->last().icon, Msg::Icon::Information);
    EXPECT_EQ(units->LV1->count(), 2);
    units->close();
    settle();
    EXPECT_EQ(forms.loaded("AaBarangSatuan"), nullptr);
    // The goods dialog lists the table's rows and keeps the unit it showed; the list's filter
    // reads the goods rows again and stands on "SEMUA", its lines as they were.
    EXPECT_EQ(items(d->TxtSatuan), (QStringList{"Dus", "Dus"}));
    EXPECT_EQ(d->TxtSatuan->currentText(), "kg");
    EXPECT_EQ(items(list->TxtSatuan), (QStringList{"SEMUA", "kg"}));
    EXPECT_EQ(list->TxtSatuan->currentText(), "SEMUA");
    EXPECT_EQ(list->TxtKategori->currentText(), "Sembako");

    d->CmdKategori->click();
    settle();
    auto* categories = dynamic_cast<AaBarangKategori*>(forms.loaded("AaBarangKategori"));
    ASSERT_TRUE(categories);
    EXPECT_EQ(categories->windowTitle(), "Input Kategori");
    categories->CmdTambah1->click();
    EXPECT_EQ(script->last().text, "Masukkan kategori");
    categories->TxtValue->setText("Makanan");
    categories->CmdTambah1->click();
    categories->close();
    settle();
    EXPECT_EQ(items(d->TxtKategori), QStringList{"Makanan"});
    EXPECT_EQ(list->TxtKategori->currentText(), "SEMUA");

    // Escape closes them as the close box does: the entry just added is in the boxes.
    auto addThenEscape = [&](QPushButton* opener, const char* form, const char* value) {
        opener->click();
        settle();
        auto* pick = dynamic_cast<PickListDialog*>(forms.loaded(form));
        ASSERT_TRUE(pick) << form;
        pick->TxtValue->setText(value);
        pick->CmdTambah1->click();
        QTest::keyClick(pick->TxtValue, Qt::Key_Escape);
        settle();
        EXPECT_EQ(forms.loaded(form), nullptr) << form;
    };
    addThenEscape(d->CmdKategori, "AaBarangKategori", "Minuman");
    EXPECT_EQ(items(d->TxtKategori), (QStringList{"Makanan", "Minuman"}));
    addThenEscape(d->CmdSatuan, "AaBarangSatuan", "Pak");
    EXPECT_TRUE(items(d->TxtSatuan).contains("Pak"));
}

// The clerk picks the category and the unit with Down: in a new goods row's empty boxes the first Down
// gives the first entry, also after the category dialog has filled the list again and where the list
// ends in an empty category an older file holds; in an edited row's boxes it gives the entry after the
// one shown.
TEST_P(GoodsForms, DownInTheDialogsCategoryAndUnitBoxesGivesTheNextEntry) {
    for (const char* k : {"DAPUR", "MINUMAN", "SEMBAKO", ""})
        seedRow(*db, "Kategori", {{"Kategori", k}});
    for (const char* s : {"BOTOL", "KG", "UNIT"})
        seedRow(*db, "Satuan", {{"Satuan", s}});
    goods("A1", "Teh", "MINUMAN", "KG");
    auto* list = openList();
    list->CmdTambah->click();
    settle();
    auto* d = dialog();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->TxtKategori->currentText(), "");
    ASSERT_EQ(d->TxtSatuan->currentText(), "");
    EXPECT_EQ(afterDown(d->TxtKategori), "DAPUR");
    EXPECT_EQ(afterDown(d->TxtSatuan), "BOTOL");

    d->TxtKategori->setEditText("");
    d->CmdKategori->click();
    settle();
    auto* categories = dynamic_cast<AaBarangKategori*>(forms.loaded("AaBarangKategori"));
    ASSERT_TRUE(categories);
    categories->close();
    settle();
    ASSERT_EQ(items(d->TxtKategori), (QStringList{"DAPUR", "MINUMAN", "SEMBAKO", ""}));
    EXPECT_EQ(afterDown(d->TxtKategori), "DAPUR");
    d->close();
    settle();

    list->LV1->setCurrentRow(0);
    list->CmdRubah->click();
    settle();
    d = dialog();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->TxtKategori->currentText(), "MINUMAN");
    EXPECT_EQ(afterDown(d->TxtKategori), "SEMBAKO");
    EXPECT_EQ(afterDown(d->TxtSatuan), "UNIT");
}

TEST_P(GoodsForms, DeleteDialogDeletesTheSelectedRowWithoutAsking) {
    goods("A1", "Beras", "Sembako", "kg");
    goods("B2", "Gula", "Sembako", "kg");
    auto* list = openList();
    list->LV1->setCurrentRow(1);
    auto* confirm = dynamic_cast<DeleteDialog*>(forms.focus("AaBarangHapus"));
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->windowTitle(), "Konfirmasi");
    confirm->CmdBatal->click();
    settle();
    EXPECT_EQ(list->LV1->count(), 2);
    confirm = dynamic_cast<DeleteDialog*>(forms.focus("AaBarangHapus"));
    confirm->CmdHapus->click();
    settle();
    EXPECT_EQ(script->last().text, "Barang berhasil dihapus ");
    EXPECT_EQ(forms.loaded("AaBarangHapus"), nullptr);
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 1), "A1");
}

TEST_P(GoodsForms, ExportWritesTheFilteredGoodsNamesTheFileAndOpensIt) {
    goods("A1", "Beras", "Sembako", "kg", "2.5");
    goods("B2", "Sabun", "Mandi", "pcs");
    QTemporaryDir docs;
    setDocumentsFolder(docs.path());
    QStringList opened;
    setFileOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    auto* list = openList();
    pick(list->TxtKategori, "Sembako");
    list->TxtCari->setText("Sabun");  // the search plays no part
    list->CmdEksportFilter->click();
    setFileOpener({});
    setDocumentsFolder(QString());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].startsWith(docs.path()));
    EXPECT_EQ(script->last().text, goodsExportMessage(opened[0]));
    const auto rows = readSpreadsheet(opened[0]);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][0].toString(), "A1");
    EXPECT_DOUBLE_EQ(rows[1][7].toDouble(), 2.5);
}

TEST_P(GoodsForms, BarcodeButtonsHandTheSelectedCodeToTheLabelWindows) {
    registerLabelForms();
    goods("A1", "Beras", "Sembako", "kg", "5", "10000", "12500");
    goods("B2", "Gula", "Sembako", "kg");
    auto* list = openList();
    list->LV1->setCurrentRow(0);
    list->CmdCetakBarcode->click();
    settle();
    auto* picture = dynamic_cast<AaBarangBarcode*>(forms.loaded("AaBarangBarcode"));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->TxtKode->currentText(), "A1");
    EXPECT_EQ(picture->TxtNama->text(), "Beras");
    EXPECT_EQ(picture->TxtHargaJual->text(), "Rp.12,500");
    list->LV1->setCurrentRow(1);
    list->CmdCetakBarcode2->click();
    settle();
    auto* sheet = dynamic_cast<FrmBarcode2*>(forms.loaded("FrmBarcode2"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Text1->currentText(), "B2");
    EXPECT_EQ(sheet->TxtNama->text(), "Gula");
}

TEST_P(GoodsForms, ExportAndLabelWindowsReadTheListsRightAgain) {
    registerLabelForms();
    goods("A1", "Beras", "Sembako", "kg");
    operatorWith({"barang"});
    QTemporaryDir docs;
    setDocumentsFolder(docs.path());
    QStringList opened;
    setFileOpener([&opened](const QString& path) {
        opened << path;
        return true;
    });
    auto* list = openList();
    list->LV1->setCurrentRow(0);
    // The right is taken away while the list stays open.
    db->exec("UPDATE \"MASTERUSER\" SET \"barang\" = 'False'");
    for (QPushButton* b : {list->CmdEksportFilter, list->CmdCetakBarcode, list->CmdCetakBarcode2}) {
        script->clear();
        b->click();
        settle();
        EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused)) << b->objectName().toStdString();
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(docs.path()).isEmpty());
    EXPECT_FALSE(forms.isLoaded("AaBarangBarcode"));
    EXPECT_FALSE(forms.isLoaded("FrmBarcode2"));

    db->exec("UPDATE \"MASTERUSER\" SET \"barang\" = 'True'");
    list->CmdEksportFilter->click();
    list->CmdCetakBarcode->click();
    settle();
    setFileOpener({});
    setDocumentsFolder(QString());
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(forms.isLoaded("AaBarangBarcode"));
}

TEST_P(GoodsForms, TextsLongerThanTheirColumnAreRefusedBeforeTheSave) {
    auto* list = openList();
    list->CmdTambah->click();
    settle();
    auto* d = dialog();
    ASSERT_TRUE(d);
    d->TxtKode->setText("A1");
    d->TxtHargaBeli->setText("1000");
    d->TxtHargaJual->setText("1500");
    const struct {
        QLineEdit* box;
        const char* message;
    } overlong[] = {{d->TxtNama, "Nama paling panjang 250 huruf "}, {d->TxtKode, "Kode paling panjang 250 huruf "}};
    d->TxtNama->setText("Beras");
    for (const auto& o : overlong) {
        const QString kept = o.box->text();
        o.box->setText(QString(10000, QLatin1Char('N')));
        script->clear();
        d->CmdSimpan->click();
        settle();
        ASSERT_EQ(script->shown().size(), 1) << o.message;
        EXPECT_EQ(script->last().text, o.message);
        EXPECT_EQ(QApplication::focusWidget(), o.box);
        EXPECT_EQ(test::rowCount(*db, "MASTERBARANG"), 0);
        o.box->setText(kept);
    }
    // 250 characters fit; the description is a memo and keeps any length.
    d->TxtNama->setText(QString(250, QLatin1Char('N')));
    d->TxtDeskripsi->setPlainText(QString(1000, QLatin1Char('D')));
    d->CmdSimpan->click();
    settle();
    ASSERT_EQ(test::rowCount(*db, "MASTERBARANG"), 1);
    const auto row = db->first("SELECT \"Nama\", \"Deskripsi\" FROM \"MASTERBARANG\"");
    EXPECT_EQ(row->text(0).size(), 250);
    EXPECT_EQ(row->text(1).size(), 1000);
}

// A new code that the server's key holds equal to a stored one (they differ in a character beyond
// U+FFFF) is refused there with the stored code named; the database file keeps both apart.
TEST_P(GoodsForms, ACodeTheServerTakesForAStoredOneIsRefusedNamingIt) {
    const QString stored = QString::fromUtf8("A\U0001F600");
    const QString typed = QString::fromUtf8("A\U0001F601");
    goods(stored, "Senyum", "Umum", "pcs");
    AaBarang* list = openList();
    ASSERT_TRUE(list);
    AaBarangInput* d = addThroughDialog(list, typed, "Tertawa");
    if (GetParam() == Engine::MySql) {
        EXPECT_EQ(script->last().text,
                  "Barang dengan kode / barcode yang sama sudah ada dalam daftar   \nKode yang sudah ada: " + stored);
        EXPECT_TRUE(d);
        EXPECT_EQ(tk::test::rowCount(*db, "MASTERBARANG"), 1);
    } else {
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(db->scalar("SELECT \"Nama\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?", {typed}).toString(), "Tertawa");
    }
    EXPECT_EQ(db->scalar("SELECT \"Nama\" FROM \"MASTERBARANG\" WHERE \"Nama\" = 'Senyum'").toString(), "Senyum");
}

// Goods a file holds with outer blanks (" G9 ", beside "G9"): the list shows the code without them, and
// its edit and delete act on the row the clerk is looking at, by its code as stored.
TEST_P(GoodsForms, TheListEditsAndDeletesAGoodsRowStoredWithBlanksByItsStoredCode) {
    goods(" G9 ", "Sabun", "Mandi", "pcs");
    goods("G9", "Gula", "Sembako", "kg");
    auto* list = openList();
    ASSERT_EQ(list->LV1->count(), 2);
    EXPECT_EQ(list->LV1->text(0, 1), "G9");
    EXPECT_EQ(list->LV1->text(0, 2), "Sabun");
    for (int round = 0; round < 2; ++round) {  // the second time on the line the first save rewrote
        list->LV1->setCurrentRow(0);
        list->CmdRubah->click();
        settle();
        auto* d = dialog();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->TxtNama->text(), round == 0 ? "Sabun" : "Sabun Cair");
        d->TxtNama->setText(round == 0 ? "Sabun Cair" : "Sabun Cair 2");
        QTest::keyClick(d->TxtNama, Qt::Key_S, Qt::ControlModifier);
        settle();
        EXPECT_EQ(dialog(), nullptr) << script->last().text.toStdString();
        EXPECT_EQ(list->LV1->text(0, 1), "G9");
    }
    EXPECT_EQ(stored(" G9 ", "Nama"), "Sabun Cair 2");  // its code kept, blanks included
    EXPECT_EQ(stored("G9", "Nama"), "Gula");

    list->LV1->setCurrentRow(0);
    script->answerQuestion(true);
    script->answerQuestion(true);
    list->CmdHapus->click();
    EXPECT_EQ(script->last().text, "G9 Sabun Cair 2  Mandi\n\nTelah berhasil dihapus");
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERBARANG"), 1);
    EXPECT_EQ(stored("G9", "Nama"), "Gula");
}

// Goods a file of an earlier version holds as "0031 " and " 0032": the dialog refuses a new "0031" and
// "0032", naming the stored codes, adds "0033", and refuses to change "0033" into "0032"; each stored
// row keeps its stock, on both engines.
TEST_P(GoodsForms, ANewCodeThatFindsGoodsStoredWithBlanksIsRefusedNamingThem) {
    tk::test::seedBlankCodedMasters(*db);
    AaBarang* list = openList();
    ASSERT_TRUE(list);
    const QString refusal = "Barang dengan kode / barcode yang sama sudah ada dalam daftar   \nKode yang sudah ada: ";
    const struct {
        QString typed, told;  // told: empty when saved
    } adds[] = {{"0031", refusal + "0031 "}, {"0032", refusal + " 0032"}, {"0033", ""}};
    for (const auto& a : adds) {
        AaBarangInput* d = addThroughDialog(list, a.typed, "Baru");
        if (a.told.isEmpty()) {
            EXPECT_EQ(d, nullptr) << a.typed.toStdString();
            continue;
        }
        EXPECT_EQ(script->last().text, a.told);
        ASSERT_TRUE(d);
        d->close();
        settle();
    }
    EXPECT_EQ(stored("0033", "Nama"), "Baru");

    // The new row's code changed into one the look-up finds: refused, naming it.
    const int row = rowWith(list->LV1, 1, "0033");
    ASSERT_GE(row, 0);
    list->LV1->setCurrentRow(row);
    list->CmdRubah->click();
    settle();
    AaBarangInput* d = dialog();
    ASSERT_TRUE(d);
    d->TxtKode->setText("0032");
    d->CmdSimpanEdit->click();
    settle();
    EXPECT_EQ(script->last().text, refusal + " 0032");
    EXPECT_EQ(stored("0033", "Nama"), "Baru");
    ASSERT_EQ(dialog(), d);
    d->close();
    settle();
    tk::test::expectBlankCodedMastersKept(*db);
}
