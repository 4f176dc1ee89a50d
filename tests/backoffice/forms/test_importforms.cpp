// The import wizards on real widgets over a database on both engines, driven as a clerk drives them:
// the template, the file and sheet steps, the import with its question and its counts, the errors,
// the rights, and the goods list's button.
#include "backoffice/forms/importforms.h"
#include "../importsheets.h"
#include "io/userfiles.h"
#include "masters/forms/aabarang.h"
#include "masters/forms/goodsforms.h"
#include "masters/forms/mastersformsfixture.h"
#include "support/fixtures.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tk;
using tk::test::fixtureFile;
using tk::test::importFixture;
using tk::test::importSheet;
using tk::test::rowCount;
using tk::test::xlsxOf;

namespace {

class ImportForms : public tk::test::MastersFormsTest {
protected:
    QTemporaryDir tmp;
    QStringList opened;

    void registerForms() override {
        registerGoodsForms();
        registerImportForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        setDocumentsFolder(tmp.filePath("Dokumen"));
        setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override {
        setFileOpener({});
        setDocumentsFolder(QString());
        MastersFormsTest::TearDown();
    }
    FfImport* open(const QString& name) {
        auto* w = dynamic_cast<FfImport*>(forms.focus(name));
        settle();
        return w;
    }
    // Chooses the file in the file dialog of step 2.
    void chooseFile(FfImport* w, const QString& path) {
        script->answerFile(path);
        w->CmdCari->click();
    }
    static QStringList headings(ListView* list) {
        QStringList out;
        for (int c = 0; c < list->columnCount(); ++c)
            out << list->listModel()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};
TK_BOTH_ENGINES(ImportForms);

}  // namespace

TEST_P(ImportForms, GoodsAreImportedFromTheChosenSheetWithTheirCounts) {
    auto* w = open("FfImport1");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->TxtJudul->text(), "IMPORT DATA BARANG");
    EXPECT_EQ(headings(w->LV1), (QStringList{"NO", "Kode", "Nama", "Deskripsi", "Kategori", "Satuan", "HargaBeli",
                                             "HargaJual", "Jumlah"}));
    EXPECT_EQ(w->LV1->columnWidth(0), 0);

    chooseFile(w, importFixture());
    EXPECT_EQ(w->txtExcelFile->text(), importFixture());
    EXPECT_EQ(items(w->cmbSheets), (QStringList{"Barang", "Lain", "Suplier", "Pelanggan", "Etiket"}));
    EXPECT_EQ(w->LV1->count(), 0);
    pick(w->cmbSheets, "Barang");
    ASSERT_EQ(w->LV1->count(), 6);
    EXPECT_EQ(w->LV1->text(2, 0), "3");
    EXPECT_EQ((QStringList{w->LV1->text(0, 1), w->LV1->text(0, 2), w->LV1->text(0, 3), w->LV1->text(0, 5),
                           w->LV1->text(0, 6), w->LV1->text(0, 7), w->LV1->text(0, 8)}),
              (QStringList{" B01 ", "Beras", "", "kg", "10000", "Rp 15000", "12"}));

    // No at the question stores nothing and says nothing more.
    script->clear();
    script->answerQuestion(false);
    w->CmdProses->click();
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().text, "Apakah anda yakin akan melakukan proses import data ?  ");
    EXPECT_EQ(script->last().title, "Konfirmasi");
    EXPECT_EQ(script->last().defaultButton, Msg::Button::No);
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 0);

    script->answerQuestion(true);
    w->CmdProses->click();
    EXPECT_EQ(script->last().title, "Status Import");
    EXPECT_TRUE(script->last().text.startsWith("Imported    \n\nTersimpan: 3 baris\nDitolak: 3 baris\n"))
        << script->last().text.toStdString();
    EXPECT_TRUE(script->last().text.contains("Baris ke-5 (kode \"B03\"): Nama lebih dari 250 huruf"));
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 3);
    EXPECT_EQ(db->scalar("SELECT \"HargaBeli\" FROM \"MASTERBARANG\" WHERE \"Kode\" = 'B02'").toString(), "15");
    // The list stays for a second run, which stores nothing again.
    EXPECT_EQ(w->LV1->count(), 6);
    script->answerQuestion(true);
    w->CmdProses->click();
    EXPECT_TRUE(script->last().text.startsWith("Imported    \n\nTersimpan: 0 baris\nDitolak: 6 baris"));
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 3);

    // Another file lists its own sheets only, and empties the list.
    const QString xlsx = xlsxOf(importSheet("Etiket"), tmp.filePath("etiket.xlsx"));
    chooseFile(w, xlsx);
    EXPECT_EQ(items(w->cmbSheets), QStringList{"Sheet1"});
    EXPECT_EQ(w->LV1->count(), 0);
}

TEST_P(ImportForms, FilesThatCannotBeReadAreErrorsAndChangeNothing) {
    auto* w = open("FfImportSuplier");
    ASSERT_TRUE(w);
    chooseFile(w, importFixture());
    pick(w->cmbSheets, "Suplier");
    ASSERT_EQ(w->LV1->count(), 4);

    // A cancelled dialog changes nothing and says nothing.
    script->clear();
    w->CmdCari->click();
    EXPECT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().kind, Msg::Kind::OpenFile);
    EXPECT_EQ(w->txtExcelFile->text(), importFixture());
    EXPECT_EQ(w->LV1->count(), 4);

    // A file that is no workbook is an error, and the sheets of the open file stay.
    const QString junk = tmp.filePath("bukan.xls");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Kode;Nama\nS9;Toko\n");
    f.close();
    chooseFile(w, junk);
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.startsWith("File Excel tidak dapat dibaca")) << script->last().text.toStdString();
    EXPECT_EQ(w->openFile(), importFixture());
    EXPECT_EQ(w->cmbSheets->count(), 5);
    EXPECT_EQ(w->LV1->count(), 4);

    // A file that went away since it was opened is an error when its sheet is chosen, and leaves the
    // list empty.
    const QString moved = xlsxOf(importSheet("Suplier"), tmp.filePath("pindah.xlsx"));
    chooseFile(w, moved);
    pick(w->cmbSheets, "Sheet1");
    EXPECT_EQ(w->LV1->count(), 4);
    QFile::remove(moved);
    pick(w->cmbSheets, "Sheet1");
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_EQ(w->LV1->count(), 0);

    // An empty or blank path.
    w->txtExcelFile->setText("   ");
    w->cmdNext->click();
    EXPECT_EQ(script->last().text, "Please specify Excel source file");
    EXPECT_EQ(script->last().title, "Error occured");

    // With an empty list the import stores nothing and says so.
    script->answerQuestion(true);
    w->CmdProses->click();
    EXPECT_EQ(script->last().text, "Imported  \n\nTersimpan: 0 baris\nDitolak: 0 baris");
    EXPECT_EQ(rowCount(*db, "MASTERSUPLIER"), 0);
}

// tests/fixtures/formulas.xls, ended.xls and rows.xls are made by make_xls.py there.
TEST_P(ImportForms, ARowThatCannotBeTakenIsRefusedAndASheetCutShortIsToldOrRefused) {
    auto* w = open("FfImport1");
    ASSERT_TRUE(w);
    chooseFile(w, fixtureFile("formulas.xls"));
    pick(w->cmbSheets, "Barang");
    ASSERT_EQ(w->LV1->count(), 7);
    EXPECT_EQ(w->LV1->text(0, 6), "3.3");  // HargaBeli, the result of =1.1*3
    EXPECT_EQ(w->LV1->text(3, 1), "F4");
    EXPECT_EQ(w->LV1->text(3, 2), "");     // a text with a NUL is not shown cut
    script->answerQuestion(true);
    w->CmdProses->click();
    EXPECT_TRUE(script->last().text.startsWith("Imported    \n\nTersimpan: 4 baris\nDitolak: 3 baris\n"))
        << script->last().text.toStdString();
    EXPECT_TRUE(script->last().text.contains("Baris ke-4 (kode \"F4\"): Nama: teks berisi karakter NUL"));
    EXPECT_TRUE(script->last().text.contains("Baris ke-6 (kode \"F7\"): Deskripsi: berisi kesalahan rumus #DIV/0!"));
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 4);

    // A sheet that declares more rows than it holds: the rows read are stored and the counts told.
    chooseFile(w, fixtureFile("ended.xls"));
    pick(w->cmbSheets, "Barang");
    EXPECT_EQ(w->LV1->count(), 300);
    script->answerQuestion(true);
    w->CmdProses->click();
    EXPECT_TRUE(script->last().text.contains("\nLembar menyatakan 1001 baris, yang terbaca 301 baris (judul kolom "
                                             "termasuk): file mungkin rusak"))
        << script->last().text.toStdString();
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 304);

    // A template filled down past its rows with formulas that give an empty text is sound.
    chooseFile(w, fixtureFile("filled.xls"));
    pick(w->cmbSheets, "Barang");
    EXPECT_EQ(w->LV1->count(), 2);
    script->answerQuestion(true);
    w->CmdProses->click();
    EXPECT_EQ(script->last().text, "Imported    \n\nTersimpan: 2 baris\nDitolak: 0 baris");
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 306);

    // A sheet whose end record was damaged is refused whole: nothing is listed, nothing stored.
    QFile good(fixtureFile("rows.xls"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    // The sheet's last cell (row 1000, column 4, 4000) and its end record after it.
    const qsizetype last = bytes.indexOf(QByteArray("\x03\x02\x0E\x00\xE8\x03\x03\x00", 8));
    ASSERT_GT(last, 0);
    ASSERT_EQ(bytes.mid(last + 18, 4), QByteArray("\x0A\x00\x00\x00", 4));
    bytes[last + 18] = '\x01';
    const QString damaged = tmp.filePath("rusak.xls");
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    chooseFile(w, damaged);
    EXPECT_EQ(items(w->cmbSheets), QStringList{"Barang"});
    pick(w->cmbSheets, "Barang");
    EXPECT_EQ(script->last().kind, Msg::Kind::Error);
    EXPECT_TRUE(script->last().text.startsWith("File Excel tidak dapat dibaca")) << script->last().text.toStdString();
    EXPECT_TRUE(script->last().text.contains("akhir lembar \"Barang\" tidak ada")) << script->last().text.toStdString();
    EXPECT_EQ(w->LV1->count(), 0);
    script->answerQuestion(true);
    w->CmdProses->click();
    EXPECT_EQ(script->last().text, "Imported    \n\nTersimpan: 0 baris\nDitolak: 0 baris");
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 306);
}

// While its rows are stored, the wizard shows the rows done of the list's rows, and neither its
// buttons nor its close box take a click; the goods wizard leaves the pointer as it is, the others
// show the hourglass. The end is told as ever.
TEST_P(ImportForms, ALongImportShowsHowFarItHasComeAndTakesNoClickUntilItEnds) {
    for (const auto& [form, hourglass] : {std::pair{"FfImport1", false}, std::pair{"FfImportEtiket", true}}) {
        SCOPED_TRACE(form);
        QPointer<FfImport> w = open(form);
        ASSERT_TRUE(w);
        chooseFile(w, fixtureFile("rows.xls"));
        pick(w->cmbSheets, "Barang");
        ASSERT_EQ(w->LV1->count(), 1000);
        EXPECT_FALSE(w->PrgImport->isVisible());
        script->clear();
        script->answerQuestion(true);
        QString shown;
        bool busy = false;
        qsizetype said = -1;
        QTimer::singleShot(0, w, [&] {
            // Inside the import, once its first row is stored.
            shown = w->PrgImport->isVisible() ? w->PrgImport->text() : QString();
            busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            QTest::mouseClick(w->CmdProses, Qt::LeftButton);
            QTest::mouseClick(w->CmdKeluar, Qt::LeftButton);
            QTest::keyClick(w->CmdProses, Qt::Key_Space);
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                sub->close();
            w->close();
            said = script->shown().size();
        });
        QTest::mouseClick(w->CmdProses, Qt::LeftButton);
        EXPECT_EQ(shown, "1 dari 1000 baris");
        EXPECT_EQ(busy, hourglass);
        EXPECT_EQ(said, 1);  // the question alone: no second import began
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->importing());
        EXPECT_FALSE(w->PrgImport->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        ASSERT_EQ(script->shown().size(), 2);
        EXPECT_EQ(script->last().title, "Status Import");
        EXPECT_TRUE(script->last().text.endsWith("\n\nTersimpan: 1000 baris\nDitolak: 0 baris")) << script->last().text.toStdString();
        EXPECT_EQ(rowCount(*db, hourglass ? "MASTERETIKET" : "MASTERBARANG"), 1000);
        // Once it has ended, the wizard closes as ever.
        w->CmdKeluar->click();
        settle();
        EXPECT_FALSE(w);
    }
}

TEST_P(ImportForms, EachWizardOpensByItsNameWithItsTitleAndColumns) {
    const QVector<QPair<QString, QString>> wizards = {
        {"FfImport1", "IMPORT DATA BARANG"},         {"FfImportSuplier", "IMPORT DATA SUPLIER"},
        {"FfImportPelanggan", "IMPORT DATA PELANGGAN"}, {"FfImportDokter", "IMPORT DATA DOKTER"},
        {"FfImportEtiket", "IMPORT DATA ETIKET"},    {"FfImportSales", "IMPORT DATA SALES"},
    };
    for (const auto& [name, title] : wizards) {
        auto* w = open(name);
        ASSERT_TRUE(w) << name.toStdString();
        EXPECT_EQ(w->TxtJudul->text(), title);
        EXPECT_EQ(w->LV1->columnCount(), importDesign(w->kind()).fields.size() + 1);
    }
    auto* labels = open("FfImportEtiket");
    EXPECT_EQ(headings(labels->LV1), (QStringList{"NO", "Kode", "Nama atau isi etiket"}));

    // The list grows with the window and stays above the lower buttons, which keep to its corner.
    forms.subWindow("FfImportEtiket")->resize(1200, 800);
    settle();
    EXPECT_LT(labels->LV1->geometry().bottom(), labels->CmdProses->y());
    EXPECT_GT(labels->LV1->height(), 400);
    EXPECT_EQ(labels->CmdKeluar->x(), labels->width() - twips(1600));
    EXPECT_EQ(labels->CmdKeluar->y(), labels->height() - twips(1000));

    // Closing a wizard forgets its file, sheets and list.
    chooseFile(labels, importFixture());
    pick(labels->cmbSheets, "Etiket");
    EXPECT_EQ(labels->LV1->count(), 3);
    labels->CmdKeluar->click();
    settle();
    EXPECT_FALSE(forms.isLoaded("FfImportEtiket"));
    labels = open("FfImportEtiket");
    EXPECT_TRUE(labels->txtExcelFile->text().isEmpty());
    EXPECT_EQ(labels->cmbSheets->count(), 0);
    EXPECT_EQ(labels->LV1->count(), 0);
}

TEST_P(ImportForms, TheTemplateHoldsTheHeadingsAndOpens) {
    auto* w = open("FfImportPelanggan");
    w->CmdTemplate->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(script->last().text, "Template telah dibuat di " + opened[0]);
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith("Template Pelanggan-"));
    EXPECT_EQ(readSpreadsheet(opened[0]),
              (SheetCells{{"Kode", "Nama", "Alamat", "Telpon", "DiskonPerUnit", "DiskonPerFaktur", "Keterangan",
                           "RatingTransaksi", "RatingAkumulasi"}}));
}

TEST_P(ImportForms, TheImportNeedsTheBackOfficeOrTheMembersAddRight) {
    operatorWith({"SuplierA"});
    auto* goods = open("FfImport1");
    chooseFile(goods, importFixture());
    pick(goods->cmbSheets, "Barang");
    script->clear();
    goods->CmdProses->click();
    EXPECT_EQ(script->last().text, "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
    EXPECT_EQ(script->shown().size(), 1);
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 0);

    db->exec("UPDATE \"MASTERUSER\" SET \"BarangA\" = 'True'");
    script->answerQuestion(true);
    goods->CmdProses->click();
    EXPECT_EQ(rowCount(*db, "MASTERBARANG"), 3);

    auto* sales = open("FfImportSales");
    chooseFile(sales, importFixture());
    pick(sales->cmbSheets, "Suplier");
    sales->CmdProses->click();
    EXPECT_EQ(script->last().text, "Operator yang sedang login tidak berwenang menjalankan perintah ini     ");
    db->exec("UPDATE \"MASTERUSER\" SET \"backoffice\" = 'True'");
    script->answerQuestion(true);
    sales->CmdProses->click();
    EXPECT_EQ(rowCount(*db, "MASTERSALES"), 2);
}

TEST_P(ImportForms, TheGoodsListsButtonOpensTheGoodsImport) {
    auto* list = dynamic_cast<AaBarang*>(forms.focus("AaBarang"));
    settle();
    ASSERT_TRUE(list);
    list->CmdImportExcel->click();
    settle();
    auto* w = dynamic_cast<FfImport*>(forms.loaded("FfImport1"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow("FfImport1"));
}

TEST_P(ImportForms, NextOpensTheTypedFileAndKeepsTheChosenSheetAndTheList) {
    auto* w = open("FfImport1");
    ASSERT_TRUE(w);
    chooseFile(w, importFixture());
    pick(w->cmbSheets, "Barang");
    ASSERT_EQ(w->LV1->count(), 6);

    const QString xlsx = xlsxOf(importSheet("Etiket"), tmp.filePath("etiket.xlsx"));
    w->txtExcelFile->setText(xlsx);
    w->cmdNext->click();
    EXPECT_EQ(w->openFile(), xlsx);
    EXPECT_EQ(items(w->cmbSheets), (QStringList{"Barang", "Lain", "Suplier", "Pelanggan", "Etiket"}));
    EXPECT_EQ(w->cmbSheets->currentText(), "Barang");
    EXPECT_EQ(w->LV1->count(), 6);
    EXPECT_EQ(w->listRows().size(), 6);
}

// An import wizard keeps its title bar and its close box, which closes it.
TEST_P(ImportForms, AWizardKeepsItsCloseBox) {
    ASSERT_TRUE(open("FfImportSuplier"));
    QMdiSubWindow* sub = forms.subWindow("FfImportSuplier");
    ASSERT_TRUE(sub);
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(sub->windowFlags().testFlag(Qt::CustomizeWindowHint) && !sub->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    sub->close();
    settle();
    EXPECT_FALSE(forms.isLoaded("FfImportSuplier"));
}
