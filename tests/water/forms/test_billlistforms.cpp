// The bill list and the paid-bill list through their widgets: the filters, the red unpaid rows, the
// search, the deletion with what becomes of the meter, the rights, the total and the printed lists.
#include "billingformsfixture.h"

#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/twips.h"
#include "users/rights.h"
#include "water/forms/billlistforms.h"

#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tk;
using tk::test::BillingFormsTest;

namespace {

// Starts each test from four bills: 0012 has a paid one for February and an unpaid one for March,
// 0013 a paid one and 0014 an unpaid one for March. Customer 0014 has no row in the customer
// table, so it shows up in the lists but not in the customer box. The meter of 0012 stands at 135,
// the new reading of its latest bill, which is what the deletion tests rely on.
class BillLists : public BillingFormsTest {
protected:
    void SetUp() override {
        BillingFormsTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // is asked for here before rows are written to a database that may not be there.
        if (HasFatalFailure())
            return;
        addClassA1();
        addCustomer("0012", "Budi", "Jl. Mawar 1", "A1", "Rumah", 135, "0811");
        addCustomer("0013", "Cici", "Jl. Kenanga", "A1", "Rumah", 60);
        // Billed in February but paid on 2 March: the bill list finds it by the first date, the
        // paid-bill list by the second.
        addPaidBill(QDate(2024, 2, 29), "0012", "Budi", 100, 120, 32000, QDate(2024, 3, 2), 35000, 3000);
        addBill(QDate(2024, 3, 1), "0012", "Budi", 120, 135, 25000);
        addPaidBill(QDate(2024, 3, 20), "0013", "Cici", 50, 60, 17000, QDate(2024, 3, 21), 17000, 0);
        addBill(QDate(2024, 3, 21), "0014", "Dedi", 0, 10, 17000);
    }

    template <class T>
    T* openList(const char* name, const QDate& from, const QDate& to) {
        T* f = open<T>(name);
        EXPECT_NE(f, nullptr);
        // The lists fill themselves when a date changes, so the rows for the range are there on
        // return without a press of the refresh button.
        f->TxtTanggal1->setDate(from);
        f->TxtTanggal2->setDate(to);
        return f;
    }
    static QStringList column(const ListView* lv, int c) {
        QStringList cells;
        for (int r = 0; r < lv->count(); ++r)
            cells << lv->text(r, c);
        return cells;
    }
};

TEST_P(BillLists, BillListFiltersByDatesCustomerAndStatus) {
    auto* form = open<CcTagihan>("CcTagihan");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Label7->text(), "TAGIHAN");
    EXPECT_EQ(form->TxtTanggal1->date(), QDate::currentDate().addDays(-360));
    EXPECT_EQ(form->TxtPelangganKode->currentText(), "SEMUA");
    EXPECT_EQ(form->TxtPelangganKode->count(), 3);  // SEMUA and the two customers
    EXPECT_EQ(form->TxtStatus->currentText(), "SEMUA");
    EXPECT_TRUE(form->CmdHapus->isVisible());
    EXPECT_FALSE(form->CmdTambah->isVisible());

    form->TxtTanggal1->setDate(QDate(2024, 3, 1));
    form->TxtTanggal2->setDate(QDate(2024, 3, 20));  // both ends included, the 21st left out
    EXPECT_EQ(column(form->LV1, 1), (QStringList{"2024030012", "2024030013"}));
    EXPECT_EQ(form->LV1->text(0, 2), "Maret 2024");
    // The address comes from the bill itself: the customer's own row says "Jl. Mawar 1".
    EXPECT_EQ(form->LV1->text(0, 3), "0012 - Budi - Jl. Air (A1)");
    EXPECT_EQ(form->LV1->text(0, 4), "25000");
    EXPECT_EQ(form->LV1->text(0, 5), "Belum Lunas");
    // Built with the default locale, as the month name depends on the machine the test runs on.
    EXPECT_EQ(form->TxtTgl1->text(), QLocale().toString(QDate(2024, 3, 1), "dd MMMM yyyy"));

    struct Case {
        const char* customer;
        const char* status;
        QStringList keys;
    };
    // The filters match whole values without regard to case or outer blanks. A half-typed entry
    // such as "BELUM" or "001" therefore lists nothing instead of matching by its beginning.
    const Case cases[] = {
        {"SEMUA", "LUNAS", {"2024030013"}},
        {" semua ", "belum lunas", {"2024030012"}},
        {"SEMUA", "BELUM", {}},  // a partly typed status
        {"0012", "Semua", {"2024030012"}},
        {"001", "SEMUA", {}},    // a partly typed account number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + "/" + c.status);
        form->TxtPelangganKode->setEditText(c.customer);
        form->TxtStatus->setEditText(c.status);
        EXPECT_EQ(column(form->LV1, 1), c.keys);
    }
    form->TxtPelangganKode->setEditText("0012");
    EXPECT_EQ(form->TxtPelangganNama->text(), "Budi");
    EXPECT_EQ(form->TxtPelangganTelpon->text(), "0811");
    form->TxtPelangganKode->setEditText("SEMUA");
    EXPECT_EQ(form->TxtPelangganNama->text(), "");

    // The list, the buttons and the search box move with the window (W by H twips).
    form->resize(twips(15000), twips(9000));
    // With W = 15000 and H = 9000 the list is 14500 by 6500 twips, the close button starts at
    // 13400, the delete button keeps its left distance of 240, and the search box, 4000 wide, is
    // centred from 5500.
    EXPECT_EQ(form->LV1->geometry(), twipsRect(120, 1320, 15000 - 500, 9000 - 2500));
    EXPECT_EQ(form->CmdKeluar->geometry().topLeft(), twipsRect(15000 - 1600, 9000 - 1000, 0, 0).topLeft());
    EXPECT_EQ(form->CmdHapus->geometry().topLeft(), twipsRect(240, 9000 - 1000, 0, 0).topLeft());
    EXPECT_EQ(form->TxtCari->geometry(), twipsRect((15000 - 4000) / 2, 9000 - 1000, 4000, 360));

    // A start after the end lists nothing.
    form->TxtTanggal1->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(form->LV1->count(), 0);
}

TEST_P(BillLists, UnpaidRowsAreRed) {
    auto* form = openList<CcTagihan>("CcTagihan", QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(form->LV1->count(), 3);
    // rowColour gives the colour the form has chosen for the row; the pixel count below checks
    // that the view really paints with it.
    EXPECT_EQ(form->rowColour(0), QColor(255, 0, 0));  // Belum Lunas
    EXPECT_EQ(form->rowColour(1), QColor(Qt::black));  // Lunas
    // What the view paints: red text in the first row, none in the second.
    form->LV1->clearSelection();
    // A selected or current row may be painted in highlight colours, which would hide the red of
    // the first row.
    form->LV1->setCurrentIndex(QModelIndex());
    const QImage image = form->LV1->viewport()->grab().toImage();
    // Counts the strongly red pixels in the customer cell of a row. The limits of 200 and 80 let
    // slightly blended pixels count while leaving out black text and a white background, where
    // green and blue are as high as red.
    auto redPixels = [&](int row) {
        const QRect rect = form->LV1->visualRect(form->LV1->model()->index(row, 3));
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    };
    EXPECT_GT(redPixels(0), 0);
    EXPECT_EQ(redPixels(1), 0);
}

TEST_P(BillLists, SearchLooksInTheBills) {
    auto* form = openList<CcTagihan>("CcTagihan", QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(form->LV1->count(), 4);
    form->TxtCari->setText("budi");
    QTest::keyClick(form->TxtCari, Qt::Key_Return);
    EXPECT_EQ(column(form->LV1, 1), (QStringList{"2024020012", "2024030012"}));
    // The quote would end the SQL text and the percent sign would match every row if either
    // reached the statement as it is. No rows and no error show that they are taken as plain
    // characters.
    form->TxtCari->setText("'%");
    QTest::keyClick(form->TxtCari, Qt::Key_Return);
    EXPECT_EQ(form->LV1->count(), 0);
    EXPECT_TRUE(texts(Msg::Kind::Error).isEmpty());

    auto* paid = openList<CcPembayaran>("CcPembayaran", QDate(2024, 1, 1), QDate(2024, 12, 31));
    paid->TxtCari->setText("Cici");
    QTest::keyClick(paid->TxtCari, Qt::Key_Return);
    EXPECT_EQ(column(paid->LV1, 1), QStringList{"2024030013"});
    EXPECT_EQ(paid->TxtTotal->text(), "Total: 17,000");
    // Becoming the active window again leaves the keyword and its hits as they are.
    FormRegistry::instance().focus("CcTagihan");
    // The two lists are made active in turn, so that the paid list goes through a real activation;
    // the events are then run so that its handler has finished before the checks.
    FormRegistry::instance().focus("CcPembayaran");
    QCoreApplication::processEvents();
    EXPECT_EQ(paid->TxtCari->text(), "Cici");
    EXPECT_EQ(column(paid->LV1, 1), QStringList{"2024030013"});
}

TEST_P(BillLists, DeletingTheLatestBillPutsTheMeterBack) {
    auto* form = openList<CcTagihan>("CcTagihan", QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(form->LV1->text(0, 1), "2024030012");
    script->answerQuestion(true);
    script->answerQuestion(true);
    form->CmdHapus->click();
    ASSERT_EQ(script->shown().size(), 4);
    EXPECT_EQ(script->shown()[0].title, "Hapus");
    EXPECT_EQ(script->shown()[0].defaultButton, Msg::Button::No);
    EXPECT_EQ(script->shown()[0].text,
              "Apakah anda yakin akan menghapus data berikut:\r\n\r\n2024030012\r\nMaret 2024\r\n0012 - Budi - Jl. Air (A1)\r\n"
              "25000\r\nBelum Lunas\r\n\r\n\r\nJika yakin HAPUS silakan klik YES\r\n\r\n");
    EXPECT_EQ(script->shown()[1].text, "Jika anda betul-betul yakin hapus, silakan klik Yes");
    EXPECT_EQ(script->shown()[2].text, "2024030012 Maret 2024 0012 - Budi - Jl. Air (A1) 25000\r\n\r\nTelah berhasil dihapus");
    EXPECT_TRUE(script->shown()[3].text.contains("dikembalikan menjadi: 120          \r\n\r\n\r\nHarap dicek"))
        << script->shown()[3].text.toStdString();
    // The bill went from 120 to 135, so without it the customer is back at its old reading, 120.
    EXPECT_EQ(meterOf("0012"), "120");
    EXPECT_EQ(billCount(), 3);
    // The other rows keep their numbers until the next fill.
    EXPECT_EQ(column(form->LV1, 0), (QStringList{"2", "3"}));
    EXPECT_EQ(form->rowColour(0), QColor(Qt::black));  // the colours moved with their rows
    EXPECT_EQ(form->rowColour(1), QColor(255, 0, 0));
}

TEST_P(BillLists, DeletingAnEarlierBillKeepsTheMeterAndSaysSo) {
    auto* form = openList<CcTagihan>("CcTagihan", QDate(2024, 2, 1), QDate(2024, 2, 29));
    ASSERT_EQ(form->LV1->text(0, 1), "2024020012");  // paid, and the customer has a later bill
    // The bill list has no shortcut keys: Ctrl+H and Alt+H delete nothing, Ctrl+K leaves it open;
    // the delete button's caption carries no mnemonic either.
    EXPECT_EQ(form->CmdHapus->text(), "Hapus");
    EXPECT_TRUE(QKeySequence::mnemonic(form->CmdHapus->text()).isEmpty());
    for (Qt::KeyboardModifier m : {Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(form->LV1, Qt::Key_H, m);
        QTest::keyClick(form->LV1, Qt::Key_K, m);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(billCount(), 4);
    EXPECT_TRUE(form->isVisible());
    form->CmdHapus->click();  // unanswered questions answer Yes
    EXPECT_EQ(billCount(), 3);
    // The February bill covered 100 to 120, but the March bill builds on 120 and the meter has
    // moved on to 135. Putting the meter back to 100 would charge those units again with the next
    // bill.
    EXPECT_EQ(meterOf("0012"), "135");
    EXPECT_TRUE(script->last().text.contains("tidak dikembalikan")) << script->last().text.toStdString();
    EXPECT_FALSE(script->last().text.contains("dikembalikan menjadi"));
}

TEST_P(BillLists, NoToEitherQuestionDeletesNothingAndAFailedDeleteSaysSo) {
    auto* form = openList<CcTagihan>("CcTagihan", QDate(2024, 3, 1), QDate(2024, 3, 31));
    for (bool first : {false, true}) {
        // This script takes the messages while it lives and hands back to the fixture's at the end
        // of the pass. A No to the first question ends the matter with one message; Yes and then
        // No takes two.
        Msg::Script answers;
        answers.answerQuestion(first);
        answers.answerQuestion(false);
        form->CmdHapus->click();
        EXPECT_EQ(answers.shown().size(), first ? 2 : 1);
        EXPECT_EQ(billCount(), 4);
        EXPECT_EQ(form->LV1->count(), 3);
    }
    script->clear();
    // The database itself refuses the delete, so the program cannot see the failure beforehand.
    // Bill, meter and list row have to stay together as they were: 4 bills, 135 and 3 rows.
    failWrites("MASTERTAGIHAN", "DELETE");
    form->CmdHapus->click();
    EXPECT_EQ(texts(Msg::Kind::Error).size(), 1);
    EXPECT_FALSE(texts(Msg::Kind::Info).join("").contains("Telah berhasil dihapus"));
    EXPECT_EQ(billCount(), 4);
    EXPECT_EQ(meterOf("0012"), "135");
    EXPECT_EQ(form->LV1->count(), 3);

    // A bill deleted meanwhile by another workstation: nothing changes, the list is read again.
    Db::main().exec("DROP TRIGGER fail_delete_mastertagihan");
    // The row goes behind the form's back, while the list still shows it as row 0. The trigger had
    // to be dropped first, or this statement would fail too.
    Db::main().exec("DELETE FROM \"MASTERTAGIHAN\" WHERE \"Kode\" = '2024030012'");
    script->clear();
    form->CmdHapus->click();
    EXPECT_EQ(texts(Msg::Kind::Info).size(), 1);
    EXPECT_EQ(meterOf("0012"), "135");
    EXPECT_EQ(form->LV1->count(), 2);
}

TEST_P(BillLists, DeleteButtonFollowsTheRight) {
    // TagihanC is a right of its own; the settings right does not bring it.
    Db::main().exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Tagihan\", \"pengaturan\") VALUES ('kasir', 'True', 'True')");
    // The two users are mirror images: kasir has pengaturan but not TagihanC, admin the reverse,
    // so a button tied to the wrong right would show for the wrong one.
    Db::main().exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Tagihan\", \"TagihanC\", \"pengaturan\") VALUES ('admin', 'True', 'True', 'False')");
    OperatorAktif = "kasir";
    auto* form = openList<CcTagihan>("CcTagihan", QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_FALSE(form->CmdHapus->isVisible());
    form->Hapus();  // the action checks the right itself
    EXPECT_EQ(billCount(), 4);
    EXPECT_TRUE(script->shown().isEmpty());

    FormRegistry::instance().unload("CcTagihan");
    // The old window has to be gone before the next operator opens the list; otherwise the
    // registry could bring the window of kasir to the front again.
    settle();
    OperatorAktif = "admin";
    form = openList<CcTagihan>("CcTagihan", QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_TRUE(form->CmdHapus->isVisible());
}

TEST_P(BillLists, PaidListShowsLunasByPaymentDateWithAnUnboundedTotal) {
    auto* form = open<CcPembayaran>("CcPembayaran");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Label7->text(), "DAFTAR PEMBAYARAN");
    EXPECT_EQ(form->TxtTanggal1->date(), QDate::currentDate().addDays(-30));
    EXPECT_FALSE(form->CmdHapus->isVisible());
    form->TxtTanggal1->setDate(QDate(2024, 3, 2));
    form->TxtTanggal2->setDate(QDate(2024, 3, 21));
    // Both ends of the payment dates count: the payments were made on 2 and 21 March. The February
    // bill is in, its billing date playing no part.
    EXPECT_EQ(column(form->LV1, 1), (QStringList{"2024020012", "2024030013"}));
    EXPECT_EQ(form->LV1->text(0, 5), "02-03-2024");
    EXPECT_EQ(form->LV1->text(0, 6), "Lunas: Pembayaran=35000, Kembali=3000");
    // 32000 + 17000: the sum is of the bill totals, not of the 35000 and 17000 handed over.
    EXPECT_EQ(form->TxtTotal->text(), "Total: 49,000");
    form->TxtPelangganKode->setEditText("0013");
    EXPECT_EQ(column(form->LV1, 1), QStringList{"2024030013"});
    EXPECT_EQ(form->TxtPelangganAlamat->text(), "Jl. Kenanga");
    EXPECT_EQ(form->TxtTotal->text(), "Total: 17,000");

    // Amounts beyond a 32-bit sum.
    addPaidBill(QDate(2024, 3, 3), "0015", "Euis", 0, 1, 2000000000, QDate(2024, 3, 4), 2000000000, 0);
    // 49,000 + 2,000,000,000 + 1,500,000,000 = 3,500,049,000, beyond the 2,147,483,647 that a
    // signed 32-bit integer holds.
    addPaidBill(QDate(2024, 3, 5), "0016", "Fani", 0, 1, 1500000000, QDate(2024, 3, 6), 1500000000, 0);
    form->TxtPelangganKode->setEditText("SEMUA");
    form->CmdRefresh->click();
    EXPECT_EQ(form->TxtTotal->text(), "Total: 3,500,049,000");
    form->TxtTanggal1->setDate(QDate(2024, 3, 30));
    EXPECT_EQ(form->LV1->count(), 0);
    EXPECT_EQ(form->TxtTotal->text(), "Total: 0");
}

TEST_P(BillLists, PrintedListsShowWhatTheListShows) {
    OperatorAktif = "admin";
    auto* bills = openList<CcTagihan>("CcTagihan", QDate(2024, 3, 1), QDate(2024, 3, 31));
    bills->TxtStatus->setEditText("belum lunas");
    // The two unpaid bills of March, 0012 and 0014; the status was typed in small letters, and the
    // printed title shows it in capitals.
    ASSERT_EQ(bills->LV1->count(), 2);
    QTest::mouseClick(bills->CmdCetak, Qt::LeftButton);
    ASSERT_EQ(printouts.size(), 1u);
    QStringList lines = printouts[0]->allLines();
    const QString all = lines.join('\n');
    EXPECT_TRUE(lines.contains(" DAFTAR TAGIHAN (BELUM LUNAS)")) << all.toStdString();
    EXPECT_TRUE(all.contains("2024030012")) << all.toStdString();
    EXPECT_TRUE(all.contains("2024030014"));
    EXPECT_FALSE(all.contains("2024030013"));  // left out by the filter
    EXPECT_TRUE(all.contains("Oleh: admin"));
    EXPECT_TRUE(all.contains(bills->TxtTgl1->text()));
    EXPECT_TRUE(texts(Msg::Kind::Error).isEmpty());

    // An empty list prints nothing.
    bills->TxtStatus->setEditText("xx");
    bills->CmdCetak->click();
    EXPECT_EQ(printouts.size(), 1u);

    auto* paid = openList<CcPembayaran>("CcPembayaran", QDate(2024, 3, 1), QDate(2024, 3, 31));
    paid->CmdCetak->click();
    ASSERT_EQ(printouts.size(), 2u);
    lines = printouts[1]->allLines();
    EXPECT_TRUE(lines.contains(" DAFTAR PEMBAYARAN LUNAS")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(" Total: 49,000"));
    EXPECT_TRUE(lines.join('\n').contains("02-03-2024"));
}

// Each list's printout reads the right that opened the list again when it prints.
TEST_P(BillLists, EachPrintedListReadsItsRightAgainWhenItPrints) {
    Db::main().exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"Tagihan\", \"daftarpembayaran\", \"pengaturan\") "
                    "VALUES ('kasir', 'True', 'True', 'False')");
    OperatorAktif = "kasir";
    // Both lists are opened while the operator has the rights, so what is refused later is the
    // printing and not the opening.
    BillListForm* lists[] = {openList<CcTagihan>("CcTagihan", QDate(2024, 3, 1), QDate(2024, 3, 31)),
                             openList<CcPembayaran>("CcPembayaran", QDate(2024, 3, 1), QDate(2024, 3, 31))};
    size_t printed = 0;
    for (const auto& [list, right] : {std::pair{lists[0], "Tagihan"}, std::pair{lists[1], "daftarpembayaran"}}) {
        SCOPED_TRACE(right);
        ASSERT_TRUE(list);
        ASSERT_GT(list->LV1->count(), 0);
        Db::main().exec(QStringLiteral("UPDATE \"MASTERUSER\" SET \"%1\" = 'False'").arg(QLatin1String(right)));
        script->clear();
        list->CmdCetak->click();
        EXPECT_EQ(texts(Msg::Kind::Warning),
                  QStringList{"Operator yang sedang login tidak berwenang menjalankan perintah ini     "});
        EXPECT_EQ(printouts.size(), printed);
        Db::main().exec(QStringLiteral("UPDATE \"MASTERUSER\" SET \"%1\" = 'True'").arg(QLatin1String(right)));
        // With the right back, the same open window prints: the refusal was decided at the moment
        // of printing and not kept.
        list->CmdCetak->click();
        EXPECT_EQ(printouts.size(), ++printed);
    }
}

TK_BOTH_ENGINES(BillLists);

}  // namespace
