// The sales list window on real widgets: its three buttons by the operator's rights, the hand-over of
// a saved sale to cashier screen A's viewer, the return receipt printed into a real PDF, and the
// cancellation window's refusals, its word on the points, and a number that finds no one sale.
#include "print/forms/printtarget.h"
#include "sales/forms/returnforms.h"
#include "sales/forms/salelistforms.h"
#include "sales/forms/saleviewer.h"
#include "sales/forms/salesforms.h"
#include "trade/returnreceipt.h"
#include "trade/returnrules.h"
#include "sales/salecancel.h"
#include "sales/saleposting.h"
#include "support/maindb.h"
#include "support/pdftext.h"
#include "ui/childform.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/twips.h"
#include "ui/messages.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QLabel>
#include <QTemporaryDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tk;
using tk::test::seedRow;

namespace {

// Runs the sales list, return list and cancellation windows as real widgets against a test
// database, and prints one return receipt without a database. SetUp puts a main window with an MDI
// area into the shared form registry, so the tests open windows by name and click their buttons as
// an operator would. The operator name, the rights check, the sale viewer and the registry are
// global state, which TearDown puts back so that no test inherits another's. Messages are read
// from the script member, and questions must have their answer queued there before the click that
// asks them.
class SaleListForms : public tk::test::MainDbTest {
protected:
    void SetUp() override {
        MainDbTest::SetUp();
        // The base may leave no database. The rest is then skipped, and TearDown still runs with
        // main null, which its reset() allows.
        if (!db)
            return;
        setRightCheck([](const QString& column) { return granted(column); });
        main = std::make_unique<QMainWindow>();
        // The main window is the parent and deletes the area, so main is the one owner to keep.
        auto* mdi = new QMdiArea(main.get());
        main->setCentralWidget(mdi);
        auto& forms = FormRegistry::instance();
        forms.reset();
        setSaleViewer({});  // a viewer that other windows' registrations set outlives the registry's reset
        forms.setMainWindow(main.get());
        forms.setMdiArea(mdi);
        forms.registerForm(QString::fromLatin1(kDesktopForm), FormKind::Child, [] { return new ChildForm; });
        registerSaleListForms();
        // isVisible() is true for a widget only when its window and all parents are shown, so the
        // button checks need the main window on screen.
        main->show();
    }
    void TearDown() override {
        // The registry was given raw pointers to the main window and its MDI area, so it is reset
        // while both still exist.
        FormRegistry::instance().reset();
        main.reset();
        setRightCheck({});
        setSaleViewer({});
        // An empty operator counts as having every right. A name left here would take buttons away
        // from a later test that sets no operator.
        OperatorAktif.clear();
        MainDbTest::TearDown();
    }
    CcJualTabel* openList() {
        // The cast gives null when the registry returns no window or one of another type, so
        // callers check it before use. The pending events are run so that showing and layout are
        // done before a test looks at the widgets.
        auto* list = dynamic_cast<CcJualTabel*>(FormRegistry::instance().focus("CcJualTabel"));
        QApplication::processEvents();
        return list;
    }
    // The texts the cancellation window shows for the typed number, the question answered Yes.
    QStringList cancelShown(CcJualHapus* w, const QString& typed) {
        // Drops the messages of an earlier call, so that the returned texts belong to this click
        // alone.
        script.clear();
        w->TxtFaktur->setText(typed);
        // click() runs the handler before it returns, so the answer has to be waiting already.
        script.answerQuestion(true);
        w->CmdHapus->click();
        QStringList texts;
        for (const auto& m : script.shown())
            texts << m.text;
        return texts;
    }
    std::unique_ptr<QMainWindow> main;
    Msg::Script script;
};
// A TEST_P runs only when its suite is instantiated; this line does that for the two database
// engines.
TK_BOTH_ENGINES(SaleListForms);

}  // namespace

TEST_P(SaleListForms, TheThreeButtonsFollowTheOperatorsRights) {
    // The three columns stand for the buttons in the order Lihat, Detail, Hapus. For kasir both
    // "False" and an empty value must hide the button.
    seedRow(*db, "MASTERUSER", {{"Nama", "admin"}, {"penjualanB1", "True"}, {"penjualanB2", "True"}, {"penjualanB3", "True"}});
    seedRow(*db, "MASTERUSER", {{"Nama", "kasir"}, {"penjualanB1", "True"}, {"penjualanB2", "False"}, {"penjualanB3", ""}});
    struct Case {
        const char* op;
        // tamu has no MASTERUSER row at all, so an unknown operator gets none of the three
        // buttons.
        bool lihat, detail, hapus;
    } cases[] = {{"admin", true, true, true}, {"kasir", true, false, false}, {"tamu", false, false, false}};
    for (const Case& c : cases) {
        OperatorAktif = c.op;
        CcJualTabel* list = openList();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->CmdLihat->isVisible(), c.lihat) << c.op;
        EXPECT_EQ(list->CmdDetail->isVisible(), c.detail) << c.op;
        EXPECT_EQ(list->CmdHapus->isVisible(), c.hapus) << c.op;
        EXPECT_TRUE(list->CmdKeluar->isVisible());
        // Without this the next round could get back the window built under the previous operator,
        // with that operator's buttons.
        FormRegistry::instance().unload("CcJualTabel");
    }
}

TEST_P(SaleListForms, ShowingASaleHandsItToTheCashierScreensViewer) {
    seedRow(*db, "MASTERBARANG", {{"Kode", "G1"}, {"Nama", "Sabun"}, {"Jumlah", "10"}});
    sales::Sale s;
    // The test leaves the list's dates alone, so the period it opens with has to cover today for
    // the sale to appear.
    s.header.tanggal = QDate::currentDate();
    s.lines = {sales::makeLine({"G1", "Sabun", "pcs", "", 1000, 1500}, 2, 0)};
    sales::SaleCalculator calc;
    calc.setLines(s.lines);
    // The cash is set before the totals are taken, because the totals also hold the change: 2 x
    // 1500 = 3000, paid with 3000, leaves 0.
    calc.setTunai(3000);
    s.header.totals = calc.totals();
    s.header.tunai = 3000;
    const QString f = sales::postSale(*db, s, "admin", QDateTime::currentDateTime()).faktur;

    CcJualTabel* list = openList();  // no operator yet: every right
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->TxtTotalGrandTotal->text(), "3,000");
    // SetUp left the viewer empty, so the first click can only give the message; the same button
    // hands the sale over once a viewer is set.
    list->CmdLihat->click();
    EXPECT_EQ(script.last().text, QString::fromLatin1(kNoSaleViewer));

    std::optional<sales::Sale> shown;
    // The viewer keeps a reference to a local variable. TearDown clears it before another test
    // could call it.
    setSaleViewer([&](const sales::Sale& sale) { shown = sale; });
    list->CmdLihat->click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->header.faktur, f);
    ASSERT_EQ(shown->lines.size(), 1);
    EXPECT_DOUBLE_EQ(shown->lines[0].jumlah, 2);
}

TEST_P(SaleListForms, ACustomerWithMarkupInHisRowShowsItAsText) {
    seedRow(*db, "MASTERPELANGGAN",
            {{"Kode", "C1"}, {"Nama", "<h1>BESAR</h1>"}, {"Alamat", "<b>Jl. Mawar</b>"},
             {"Telpon", "<img src=\"/usr/share/pixmaps/debian-logo.png\" width=900 height=900>"}});
    CcJualTabel* list = openList();
    ASSERT_TRUE(list);
    // Changing the edit text is enough to look the customer up; no list choice or Enter key is
    // needed.
    list->TxtPelangganKode->setEditText("C1");
    // text() returns the raw string even when a label renders it as rich text, so these two checks
    // prove only that the row was found unaltered. The format and height checks below prove how it
    // is drawn.
    EXPECT_EQ(list->TxtPelangganNama->text(), "<h1>BESAR</h1>");
    EXPECT_EQ(list->TxtPelangganAlamat->text(), "<b>Jl. Mawar</b>");
    // Each line stands in the label's own font, one line high: no heading, no picture asked for.
    for (QLabel* l : {list->TxtPelangganNama, list->TxtPelangganAlamat, list->TxtPelangganTelpon}) {
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
        // The limit is one line of the font, the frame on both sides and 2 pixels of slack. A
        // rendered heading or a picture 900 pixels high would exceed it.
        EXPECT_LE(l->sizeHint().height(), QFontMetrics(l->font()).height() + 2 * l->frameWidth() + 2)
            << l->objectName().toStdString();
    }
}

TEST(SalesReturnReceiptPdf, PrintsIntoARealPdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("retur.pdf");
    ReturnReceipt r;
    r.header = QStringList({"TOKO MAJU", "Jl. Pasar 1", "0812"});
    r.partyKode = "P1";
    r.partyNama = "Budi";
    // The amounts go in as plain digits; the grouping looked for below, such as 1,500,000, has to
    // come from the printing.
    r.lines = {{"Sabun", "2", "1500000", "3000000"}};
    r.subTotal = "3000000";
    r.tunai = "3000000";
    auto printer = PrintTarget::open(PrintTarget::PdfFile, "Retur Penjualan", path);
    ASSERT_TRUE(printReturnReceipt(*printer, r, 8));
    // The printer object is still alive here, so the file must be complete once
    // printReturnReceipt() returns. value(0) gives an empty page when there is none, so the checks
    // fail instead of reading out of range.
    const QStringList lines = tk::test::pdfLines(tk::test::pdfPages(path).value(0));
    // On the list, contains() needs a line equal to the title; on the joined text below, a part of
    // a line is enough.
    EXPECT_TRUE(lines.contains("RETUR PENJUALAN"));
    EXPECT_TRUE(lines.join("\n").contains("1,500,000"));
    EXPECT_TRUE(lines.join("\n").contains("Bayar Tunai"));
    EXPECT_TRUE(lines.join("\n").contains("3,000,000,-"));
}

TEST_P(SaleListForms, TheCancellationWindowRefusesAPaidSaleAndTellsOfPointsBelowZero) {
    // One point for each 1000 sold: a sale of 2 x 1500 = 3000 earns 3.
    seedRow(*db, "Pengaturan", {{"Jenis", "PoinKonversi"}, {"Nilai01", "1000"}});
    seedRow(*db, "MASTERBARANG", {{"Kode", "G1"}, {"Nama", "Sabun"}, {"Jumlah", "10"}, {"PoinYaTidak", "YA"}});
    seedRow(*db, "MASTERPELANGGAN", {{"Kode", "C1"}, {"Nama", "Budi"}, {"SaldoPoin", "0"}, {"SaldoPiutang", "0"}});
    // Posts the same goods for the same customer each time; only the terms, the days and the cash
    // paid differ. Screen B is named because these sales must move the customer's points.
    const auto sell = [&](const QString& terms) {
        sales::Sale s;
        s.header.tanggal = QDate::currentDate();
        s.header.tunaiKredit = terms;
        s.header.nHari = terms == "TUNAI" ? "0" : "7";
        s.header.pelanggan = {"C1", "Budi", "", ""};
        s.lines = {sales::makeLine({"G1", "Sabun", "pcs", "", 1000, 1500}, 2, 0)};
        sales::SaleCalculator calc;
        calc.setLines(s.lines);
        calc.setTunai(terms == "TUNAI" ? 3000 : 0);
        s.header.totals = calc.totals();
        s.header.tunai = calc.tunai();
        return sales::postSale(*db, s, "admin", QDateTime::currentDateTime(), sales::SaleScreen::B).faktur;
    };
    const QString cash = sell("TUNAI");  // 3 points each
    const QString credit = sell("1 Minggu");
    // Two sales earned 6 points, and 1 is left. This has to follow both sales, since posting adds
    // to the balance.
    db->exec("UPDATE \"MASTERPELANGGAN\" SET \"SaldoPoin\" = '1' WHERE \"Kode\" = 'C1'");  // 5 spent
    // A payment of 500 against the credit sale's 3000 is enough for the refusal; the debt need not
    // be settled.
    seedRow(*db, "BayarPiutang", {{"Faktur", "BP-7"}, {"Tanggal", "2014-07-25 00:00:00"}, {"FakturPiutang", credit}, {"Tunai", "500"}});

    auto* w = dynamic_cast<CcJualHapus*>(FormRegistry::instance().focus("CcJualHapus"));
    ASSERT_TRUE(w);
    const QStringList refused = cancelShown(w, credit);
    // Asserted, not just expected, because the next line reads the second text by index.
    ASSERT_EQ(refused.size(), 2);  // the question and the refusal
    EXPECT_TRUE(refused[1].contains("BP-7 tanggal 25-07-2014 sebesar 500")) << refused[1].toStdString();
    EXPECT_EQ(w->TxtFaktur->text(), credit);  // kept, nothing cancelled
    EXPECT_EQ(tk::test::rowCount(*db, "PenjualanGlobal", "\"Faktur\" = ?", {credit}), 1);

    const QStringList texts = cancelShown(w, cash);
    ASSERT_EQ(texts.size(), 6) << texts.join('|').toStdString();  // the question, the four messages, the points
    EXPECT_EQ(texts.mid(1, 4), sales::cancelMessages());
    EXPECT_TRUE(texts[5].contains("-2 poin")) << texts[5].toStdString();
    // Taking back the 3 points of the cash sale gives 1 - 3 = -2, and the balance is stored below
    // zero instead of stopping at 0.
    EXPECT_EQ(db->scalar("SELECT \"SaldoPoin\" FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = 'C1'").toString(), "-2");
    EXPECT_EQ(tk::test::rowCount(*db, "PenjualanGlobal", "\"Faktur\" = ?", {cash}), 0);
}

// A number the cancellation window cannot take for one sale: one that two stored sales could be (" J1"
// and "J1 ", as a file of the previous version holds them) is refused as the return window refuses it,
// the box kept; a purchase's number finds no sale, and the window says its four messages with nothing
// changed, the purchase's cash row included.
TEST_P(SaleListForms, TheCancellationWindowCancelsNothingForANumberThatFindsNoSaleOrSeveral) {
    for (const char* f : {" J1", "J1 "}) {
        // The rows are written directly, since posting makes its own invoice numbers and could not
        // give these two.
        seedRow(*db, "PenjualanGlobal", {{"Faktur", f}, {"Tanggal", "2014-07-18 00:00:00"}, {"TunaiKredit", "TUNAI"}});
        seedRow(*db, "Kas", {{"Faktur", f}, {"Kategori", "Penjualan"}, {"Pemasukan", "1000"}, {"Pengeluaran", "0"}});
    }
    seedRow(*db, "Kas", {{"Faktur", "B-5521"}, {"Kategori", "Pembelian"}, {"Pemasukan", "0"}, {"Pengeluaran", "1250"}});
    // The query sets no order, so the rows are sorted to make the two snapshots comparable. The
    // description is included, so a row that was only re-labelled would show as well.
    const auto cashRows = [&] {
        QStringList rows;
        for (const Row& r : db->query("SELECT * FROM \"Kas\""))
            rows << r.text("Faktur") + "|" + r.text("Pemasukan") + "|" + r.text("Pengeluaran") + "|" + r.text("Keterangan");
        rows.sort();
        return rows;
    };
    const QStringList before = cashRows();
    auto* w = dynamic_cast<CcJualHapus*>(FormRegistry::instance().focus("CcJualHapus"));
    ASSERT_TRUE(w);
    EXPECT_EQ(cancelShown(w, "J1"), QStringList({sales::cancelQuestion(), invoiceNotFoundText()}));
    EXPECT_EQ(w->TxtFaktur->text(), "J1");
    // The whole list is compared, so a notice about points or a not-found text in addition would
    // fail here.
    EXPECT_EQ(cancelShown(w, "B-5521"), QStringList{sales::cancelQuestion()} + sales::cancelMessages());
    EXPECT_EQ(tk::test::rowCount(*db, "PenjualanGlobal"), 2);
    EXPECT_EQ(cashRows(), before);
}

TEST_P(SaleListForms, TheSalesAndReturnListsShowTheirPeriodFrameWhole) {
    seedRow(*db, "MASTERUSER", {{"Nama", "admin"}, {"penjualanB1", "True"}});
    OperatorAktif = "admin";
    // SetUp registers the sales list's forms only; the return list has to be added before the loop
    // opens it by name.
    registerReturnForms();
    for (const char* name : {"CcJualTabel", "CcReturJualTabel"}) {
        SCOPED_TRACE(name);
        // Both lists derive from FilteredListForm, which holds the frame and date fields, so one
        // set of checks serves both.
        auto* list = dynamic_cast<FilteredListForm*>(FormRegistry::instance().focus(name));
        ASSERT_TRUE(list);
        QApplication::processEvents();
        // Positions are given in twips and converted by the same function the expected values use,
        // so the check does not hang on the screen's resolution.
        EXPECT_EQ(list->Frame1->geometry(), twipsRect(120, 120, 4575, 1335));
        const struct {
            QLabel* caption;
            const char* text;
            QDateEdit* picker;
            QLineEdit* date;
            double top;
        } rows[] = {{list->Label1, "MULAI TANGGAL", list->TxtTanggal1, list->TxtTgl1, 240},
                    {list->Label2, "S/D TANGGAL", list->TxtTanggal2, list->TxtTgl2, 720}};
        for (const auto& r : rows) {
            EXPECT_EQ(r.caption->text(), r.text);
            // The caption ends before its picker begins and shows whole.
            EXPECT_LT(r.caption->geometry().right(), r.picker->x());
            EXPECT_GE(r.caption->width(), r.caption->sizeHint().width());
            EXPECT_EQ(r.picker->geometry(), twipsRect(1920, r.top, 2415, 375));
            // The long date lies over the picker's text, its drop-down button uncovered.
            EXPECT_EQ(r.date->geometry(), twipsRect(1920, r.top, 2055, 375));
            // childAt() returns the topmost child at a point, so this checks the stacking order as
            // well as the place. The date is 2055 twips wide and the picker 2415, which leaves 360
            // at the right for the button; the next check probes 3 pixels inside that edge.
            EXPECT_EQ(list->Frame1->childAt(r.date->geometry().center()), r.date);
            EXPECT_EQ(list->Frame1->childAt(QPoint(r.picker->geometry().right() - 3, r.picker->geometry().center().y())),
                      r.picker);
            // The month name follows the default locale, so the expected text is built with it and
            // not written out.
            EXPECT_EQ(r.date->text(), QLocale().toString(r.picker->date(), "dd MMMM yyyy"));
        }
        // The title stands beside the frame.
        EXPECT_EQ(list->Label7->pos(), twipsRect(4800, 120, 0, 0).topLeft());
        // The frame ends at 120 + 4575 = 4695 twips and the title starts at 4800, a gap of 105.
        EXPECT_GT(list->Label7->x(), list->Frame1->geometry().right());
        FormRegistry::instance().unload(name);
    }
    // The sales list's filters stand right of the frame.
    CcJualTabel* sales = openList();
    ASSERT_TRUE(sales);
    EXPECT_GT(sales->TxtTunaiKredit->x(), sales->Frame1->geometry().right());
}
