// The customer lookup and the quick customer entry of the cashier screens on real widgets over a
// database on both engines, with a small stand-in for the screen; the registration note on the
// recording printer.
#include "sales/forms/customerdialogs.h"
#include "sales/customers.h"

#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "support/blankcodedmasters.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tk;
using tk::test::seedRow;

namespace {

// What the dialogs use of a cashier screen: its customer code box, the customer shown, its entry box.
class StandInScreen : public QWidget, public CashierScreen {
public:
    StandInScreen() {
        setObjectName("CcJual");
        resize(900, 600);
        TxtPelangganKode = new QLineEdit(this);
        TxtKode = new QLineEdit(this);
        TxtKode->move(0, 40);
    }
    QWidget* screenWidget() override { return this; }
    void setPelangganKode(const QString& kode) override {
        TxtPelangganKode->setText(kode);
        codesWritten << kode;
    }
    void TampilkanPelanggan() override { shownCustomers << TxtPelangganKode->text(); }
    void focusEntry() override {
        ++entryFocused;
        TxtKode->setFocus();
    }

    QLineEdit* TxtPelangganKode;
    QLineEdit* TxtKode;
    QStringList codesWritten;
    QStringList shownCustomers;
    int entryFocused = 0;
};

class CustomerDialogs : public tk::test::MastersFormsTest {
protected:
    std::unique_ptr<StandInScreen> screen;
    tk::test::RecordedPrints prints{66};
    const std::vector<std::unique_ptr<RecordingSurface>>& printouts = prints.all();  // every printout, oldest first

    void registerForms() override { registerCustomerDialogs(); }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        screen = std::make_unique<StandInScreen>();
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }
    void TearDown() override {
        forms.reset();
        settle();
        screen.reset();
        MastersFormsTest::TearDown();
    }
    void seedCustomers() {
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "A1"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"}, {"DiskonPerUnit", "5"}, {"DiskonPerFaktur", ""}});
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "B2"}, {"Nama", "Ani"}, {"Alamat", "Jl. Melati"}});
        seedRow(*db, "MASTERPELANGGAN", {{"Kode", "C3"}, {"Nama", "Cici"}});
    }
    CcJualPelanggan* openLookup() {
        auto* d = CcJualPelanggan::open(screen.get());
        settle();
        return d;
    }
    CcJualPelangganUmumInput* openEntry() {
        auto* d = CcJualPelangganUmumInput::open(screen.get());
        settle();
        return d;
    }
    // The dialog is shown over the screen and keeps it from input until it closes.
    void expectOpenOverScreen(QWidget* d) {
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->parentWidget(), screen.get());
        EXPECT_EQ(d->windowModality(), Qt::WindowModal);
    }
    static QStringList codesListed(ListView* lv) {
        QStringList out;
        for (int i = 0; i < lv->count(); ++i)
            out << lv->text(i, 1);
        out.sort();
        return out;
    }
};
TK_BOTH_ENGINES(CustomerDialogs);

}  // namespace

// ---------------------------------------------------------------------------------------------
// The customer lookup

TEST_P(CustomerDialogs, LookupListsSearchesAndPicksIntoTheScreen) {
    seedCustomers();
    screen->TxtPelangganKode->setText("zz");
    auto* d = openLookup();
    expectOpenOverScreen(d);
    EXPECT_EQ(d->windowTitle(), "");
    EXPECT_EQ(d->CmdPilih->text(), "&Pilih, Enter Atau Dobel Klik");
    EXPECT_EQ(d->CmdKeluar->text(), "Keluar (Esc)");
    ASSERT_EQ(d->LV1->columnCount(), 6);
    EXPECT_EQ(d->LV1->listModel()->headerData(5, Qt::Horizontal).toString(), "Diskon PerFaktur");
    EXPECT_TRUE(d->LV1->isColumnHidden(0));
    // The whole list, whatever the screen's box holds; discounts in percent.
    EXPECT_EQ(codesListed(d->LV1), (QStringList{"A1", "B2", "C3"}));
    int a1 = -1;
    for (int i = 0; i < d->LV1->count(); ++i)
        if (d->LV1->text(i, 1) == "A1")
            a1 = i;
    ASSERT_NE(a1, -1);
    EXPECT_EQ(d->LV1->text(a1, 4), "5 %");
    EXPECT_EQ(d->LV1->text(a1, 5), "0 %");
    EXPECT_EQ(d->LV1->text(a1, 0), QString::number(a1 + 1));

    // Enter searches the code and name joined, and puts the focus in the list.
    d->TxtCari->setFocus();
    d->TxtCari->setText("2an");
    QTest::keyClick(d->TxtCari, Qt::Key_Return);
    EXPECT_EQ(codesListed(d->LV1), QStringList{"B2"});
    EXPECT_TRUE(d->LV1->hasFocus());
    EXPECT_TRUE(screen->codesWritten.isEmpty());

    // Enter on the row picks it: the code into the screen's box, the dialog closed, the entry box focused.
    QTest::keyClick(d->LV1, Qt::Key_Return);
    settle();
    EXPECT_EQ(screen->codesWritten, QStringList{"B2"});
    EXPECT_EQ(screen->TxtPelangganKode->text(), "B2");
    EXPECT_FALSE(forms.isLoaded("CcJualPelanggan"));
    EXPECT_EQ(screen->entryFocused, 1);

    // Opening again starts over: an empty search box and the whole list. An empty search lists all.
    d = openLookup();
    EXPECT_EQ(d->TxtCari->text(), "");
    EXPECT_EQ(d->LV1->count(), 3);
    QTest::keyClick(d->TxtCari, Qt::Key_Return);
    EXPECT_EQ(d->LV1->count(), 3);
    // "Pilih" with nothing picked takes the first row.
    const QString first = d->LV1->text(0, 1);
    d->CmdPilih->click();
    settle();
    EXPECT_EQ(screen->TxtPelangganKode->text(), first);
    EXPECT_EQ(screen->codesWritten.size(), 2);
    EXPECT_FALSE(forms.isLoaded("CcJualPelanggan"));

    // A search that finds nothing: the pick writes nothing and still closes.
    d = openLookup();
    d->TxtCari->setText("tidak ada");
    QTest::keyClick(d->TxtCari, Qt::Key_Return);
    EXPECT_TRUE(d->LV1->isEmpty());
    d->CmdPilih->click();
    settle();
    EXPECT_EQ(screen->codesWritten.size(), 2);
    EXPECT_FALSE(forms.isLoaded("CcJualPelanggan"));
}

TEST_P(CustomerDialogs, LookupClosesByEscCtrlKAndKeluarAndCtrlPFocusesTheList) {
    seedCustomers();
    screen->TxtPelangganKode->setText("A1");
    auto* d = openLookup();
    d->TxtCari->setFocus();
    QTest::keyClick(d->TxtCari, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(d->LV1->hasFocus());
    d->TxtCari->setFocus();
    QTest::keyClick(d->TxtCari, Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(d->LV1->hasFocus());
    EXPECT_EQ(d->LV1->count(), 3);  // no search ran

    const std::function<void(CcJualPelanggan*)> ways[] = {
        [](CcJualPelanggan* d) { QTest::keyClick(d->TxtCari, Qt::Key_Escape); },
        [](CcJualPelanggan* d) { QTest::keyClick(d->LV1, Qt::Key_Escape); },
        [](CcJualPelanggan* d) { QTest::keyClick(d->TxtCari, Qt::Key_K, Qt::ControlModifier); },
        [](CcJualPelanggan* d) { QTest::keyClick(d->LV1, Qt::Key_K, Qt::AltModifier); },
        [](CcJualPelanggan* d) { d->CmdKeluar->click(); },
        [](CcJualPelanggan* d) { d->close(); },
    };
    int n = 0;
    for (const auto& close : ways) {
        if (!d)
            d = openLookup();
        expectOpenOverScreen(d);
        close(d);
        settle();
        d = nullptr;
        ++n;
        EXPECT_FALSE(forms.isLoaded("CcJualPelanggan")) << n;
        EXPECT_EQ(screen->entryFocused, n);
        EXPECT_EQ(screen->TxtPelangganKode->text(), "A1") << n;  // the customer stays
    }
    EXPECT_TRUE(screen->codesWritten.isEmpty());
}

TEST_P(CustomerDialogs, LookupOpenedThroughTheRegistryWorksWithItsOwnerScreen) {
    seedCustomers();
    // The registry owns the screen here, as it owns cashier screen A.
    StandInScreen* owner = screen.release();
    forms.registerForm("CcJual", FormKind::Separate, [owner] { return owner; });
    forms.form("CcJual");
    auto* d = dynamic_cast<CcJualPelanggan*>(forms.focus("CcJualPelanggan"));
    settle();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->parentWidget(), owner);
    EXPECT_EQ(d->windowModality(), Qt::WindowModal);
    d->LV1->setCurrentRow(0);
    const QString code = d->LV1->text(0, 1);
    d->CmdPilih->click();
    settle();
    EXPECT_EQ(owner->codesWritten, QStringList{code});
    EXPECT_EQ(owner->entryFocused, 1);
}

// ---------------------------------------------------------------------------------------------
// The quick customer entry

TEST_P(CustomerDialogs, QuickEntryMirrorsTheCodeAndSavesOnce) {
    seedCustomers();
    auto* d = openEntry();
    expectOpenOverScreen(d);
    EXPECT_EQ(d->windowTitle(), "Input Data Pelanggan");
    EXPECT_FALSE(d->CmdCetak->isEnabled());
    EXPECT_EQ(d->CmdSimpan->text(), "&Simpan");

    // Both boxes empty: the code is asked for first; then the name.
    d->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "isi kode pelanggan ");
    EXPECT_EQ(script->last().title, "");
    EXPECT_TRUE(d->TxtKode->hasFocus());
    // Every change of the code reaches the screen's box.
    QTest::keyClicks(d->TxtKode, "A1");
    EXPECT_EQ(screen->codesWritten, (QStringList{"A", "A1"}));
    QTest::keyClick(d->TxtKode, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(script->last().text, "isi nama pelanggan ");
    EXPECT_TRUE(d->TxtNama->hasFocus());

    // A code another customer has: refused, nothing written, the boxes stay open.
    d->TxtNama->setText("Baru");
    d->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "Pelanggan dengan kode yang sama sudah ada dalam daftar   ");
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 3);
    EXPECT_TRUE(d->TxtKode->isEnabled());
    EXPECT_FALSE(d->CmdCetak->isEnabled());

    // A code of blanks alone is no code; a code is saved without its outer blanks, and the screen
    // shows it as stored.
    d->TxtKode->setText("  ");
    d->TxtAlamat->setPlainText("Jl. Baru 1\nSleman");
    d->TxtTelpon->setText("0812");
    d->TxtKeterangan->setPlainText("catatan");
    d->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "isi kode pelanggan ");
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 3);
    d->TxtKode->setText(" P05 ");
    screen->codesWritten.clear();
    d->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "Data pelanggan berhasil disimpan  ");
    EXPECT_EQ(script->last().icon, Msg::Icon::Information);
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN",
                                 "\"Kode\" = 'P05' AND \"Nama\" = 'Baru' AND \"Telpon\" = '0812' AND \"DiskonPerUnit\" = '0'"),
              1);
    EXPECT_EQ(screen->TxtPelangganKode->text(), "P05");
    EXPECT_EQ(screen->shownCustomers, QStringList{"P05"});
    // The saved state: boxes, "Auto" and "Simpan" locked, "Cetak" open; the dialog stays.
    for (QWidget* w : std::initializer_list<QWidget*>{d->TxtKode, d->TxtNama, d->TxtAlamat, d->TxtTelpon,
                                                      d->TxtKeterangan, d->CmdKodeAuto, d->CmdSimpan})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(d->CmdCetak->isEnabled());
    EXPECT_TRUE(d->isVisible());

    // Ctrl+S after the save does nothing: no second save, no message.
    script->clear();
    QTest::keyClick(d, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(script->shown().isEmpty());
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 4);

    // Esc closes; the screen keeps the code.
    QTest::keyClick(d, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms.isLoaded("CcJualPelangganUmumInput"));
    EXPECT_EQ(screen->TxtPelangganKode->text(), "P05");
}

TEST_P(CustomerDialogs, QuickEntryIsTypedBoxAfterBoxWithTab) {
    auto* d = openEntry();
    settle();
    d->activateWindow();
    d->TxtKode->setFocus();
    // Each text typed, then Tab: the texts land in their own boxes and the code stays as typed.
    QTest::keyClicks(d->TxtKode, "K01");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->TxtNama);
    QTest::keyClicks(d->TxtNama, "Budi Santoso");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->TxtAlamat);
    QTest::keyClicks(d->TxtAlamat, "Jl. Mawar 2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->TxtTelpon);
    QTest::keyClicks(d->TxtTelpon, "0812");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->TxtKeterangan);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->CmdSimpan);
    EXPECT_EQ(d->TxtKode->text(), "K01");
    EXPECT_EQ(d->TxtNama->text(), "Budi Santoso");
    EXPECT_EQ(d->TxtAlamat->toPlainText(), "Jl. Mawar 2");
    EXPECT_EQ(d->TxtTelpon->text(), "0812");
}

TEST_P(CustomerDialogs, QuickEntryAutomaticCodeAndClosing) {
    db->exec("INSERT INTO \"KodeAuto\" (\"Jenis\", \"Nilai\") VALUES ('KodePelanggan', 'PLG0041')");
    auto* d = openEntry();
    d->CmdKodeAuto->click();
    EXPECT_EQ(d->TxtKode->text(), "PLG0042");
    EXPECT_EQ(screen->TxtPelangganKode->text(), "PLG0042");
    QTest::keyClick(d->TxtNama, Qt::Key_K, Qt::AltModifier);
    settle();
    EXPECT_FALSE(forms.isLoaded("CcJualPelangganUmumInput"));
    // Closed unsaved: the counter keeps the code, the next opening starts empty and draws on.
    EXPECT_EQ(db->first("SELECT \"Nilai\" FROM \"KodeAuto\"")->text("Nilai"), "PLG0042");
    d = openEntry();
    EXPECT_EQ(d->TxtKode->text(), "");
    EXPECT_FALSE(d->CmdCetak->isEnabled());
    d->CmdKodeAuto->click();
    EXPECT_EQ(d->TxtKode->text(), "PLG0043");
    for (const auto& close : {std::function<void()>([&] { QTest::keyClick(d->TxtKode, Qt::Key_K, Qt::ControlModifier); }),
                              std::function<void()>([&] { d->CmdKeluar->click(); }),
                              std::function<void()>([&] { d->close(); })}) {
        if (!forms.isLoaded("CcJualPelangganUmumInput"))
            d = openEntry();
        expectOpenOverScreen(d);
        close();
        settle();
        EXPECT_FALSE(forms.isLoaded("CcJualPelangganUmumInput"));
    }
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 0);
}

TEST_P(CustomerDialogs, QuickEntrySaveNeedsTheSalesRight) {
    operatorWith({"PenjualanB"});
    auto* d = openEntry();
    d->TxtKode->setText("K1");
    d->TxtNama->setText("Ani");
    d->CmdSimpan->click();
    EXPECT_EQ(script->last().kind, Msg::Kind::Warning);
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 0);
    EXPECT_TRUE(d->CmdSimpan->isEnabled());
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanA\" = 'True'");
    d->CmdSimpan->click();
    EXPECT_EQ(script->last().text, "Data pelanggan berhasil disimpan  ");
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 1);
}

TEST_P(CustomerDialogs, TheRegistrationNoteReadsTheSalesRightAgainWhenItPrints) {
    operatorWith({"PenjualanA"});
    auto* d = openEntry();
    d->TxtKode->setText("PLG0001");
    d->TxtNama->setText("Budi");
    d->CmdSimpan->click();
    ASSERT_TRUE(d->CmdCetak->isEnabled());
    // The right is taken away while the saved customer stands in the dialog.
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanA\" = 'False'");
    script->clear();
    d->CmdCetak->click();
    EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
    EXPECT_TRUE(printouts.empty());
    db->exec("UPDATE \"MASTERUSER\" SET \"PenjualanA\" = 'True'");
    d->CmdCetak->click();
    EXPECT_EQ(printouts.size(), 1u);
}

TEST_P(CustomerDialogs, CetakPrintsTheRegistrationNote) {
    seedRow(*db, "Pengaturan", {{"Jenis", "Header"}, {"Nilai01", "APOTEK SEHAT"}, {"Nilai02", ""}, {"Nilai03", "Telp 123"}});
    operatorWith({"PenjualanA"});
    auto* d = openEntry();
    d->TxtKode->setText("PLG0001");
    d->TxtNama->setText("Budi");
    d->TxtKeterangan->setPlainText(QString(60, 'x'));
    d->CmdSimpan->click();
    ASSERT_TRUE(d->CmdCetak->isEnabled());
    d->CmdCetak->click();
    d->CmdCetak->click();  // as often as wished
    ASSERT_EQ(printouts.size(), 2u);
    const QString rule(75, '-');
    const QString today = QLocale().toString(QDate::currentDate(), "dd-MMMM-yyyy");
    const QStringList want{"APOTEK SEHAT",
                           "Telp 123",
                           rule,
                           "NOTA PENDAFTARAN PELANGGAN",
                           rule,
                           "Tanggal            : " + today,
                           "Kode Pelanggan     : PLG0001",
                           "Nama Pelanggan     : Budi",
                           "Alamat             :",
                           "Telpon             :",
                           "Keterangan         : " + QString(50, 'x'),
                           QString(21, ' ') + QString(10, 'x'),
                           "",
                           rule,
                           "Operator           : Ops",
                           rule,
                           "Selamat bergabung!",
                           "",
                           ""};
    EXPECT_EQ(printouts[0]->allLines(), want);
    EXPECT_TRUE(printouts[1]->ended());
}

// Customers a file of an earlier version holds as "0031 " and " 0032": the quick entry refuses a new
// "0031" and "0032", naming the stored codes, and saves "0033"; the stored customers keep their
// balances, points and bills, on both engines.
TEST_P(CustomerDialogs, QuickEntryRefusesACodeThatFindsACustomerStoredWithBlanksNamingIt) {
    tk::test::seedBlankCodedMasters(*db);
    const QString refusal = QString(kQuickCustomerDuplicate) + "\nKode yang sudah ada: ";
    const struct {
        QString typed, told;
    } adds[] = {{"0031", refusal + "0031 "}, {"0032", refusal + " 0032"}, {"0033", "Data pelanggan berhasil disimpan  "}};
    auto* d = openEntry();
    ASSERT_TRUE(d);
    d->TxtNama->setText("Baru");
    for (const auto& a : adds) {
        d->TxtKode->setText(a.typed);
        d->CmdSimpan->click();
        EXPECT_EQ(script->last().text, a.told);
    }
    EXPECT_EQ(screen->TxtPelangganKode->text(), "0033");
    EXPECT_EQ(tk::test::rowCount(*db, "MASTERPELANGGAN"), 3);
    tk::test::expectBlankCodedMastersKept(*db);
}
