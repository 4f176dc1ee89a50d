// The report window frame once for each of its five windows, on both engines: what loading and every
// activation leave in the filter boxes, the period and the history, the layout on resizing, a pick
// from a box, and "Keluar".
#include "masters/forms/mastersformsfixture.h"
#include "reports/forms/reportwindow.h"
#include "support/fixtures.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace tk;

namespace {

// A window on the frame with the boxes its row fills and an empty list; it counts its fills.
class FrameWindow : public ReportWindow {
public:
    explicit FrameWindow(const QString& name) : ReportWindow(name, QStringLiteral("LAPORAN")) {
        double left = 120;
        for (const reports::FilterFiller& f : frameCase().fillers) {
            if (!findChild<QComboBox*>(f.box))
                addReportBox(f.box, {left, 1440, 1815, 360});
            left += 2000;
        }
        for (const reports::BottomItem& item : frameCase().bottomRow)
            if (item.caption.isEmpty())
                placeTwips(builder().panel(item.name, {double(item.left), 1920, 4000, 400}, QFrame::NoFrame), item.left, 1920, 4000, 400);
        if (frameCase().periodDaysBack)
            placePeriod(120);
    }
    int fills = 0;
    int headers = 0;
    void IsiLV1() override {
        ++fills;
        ReportWindow::IsiLV1();
    }
    void Header() override {
        ++headers;
        ReportWindow::Header();
    }

protected:
    QList<ListColumn> columns() const override { return {{QStringLiteral("No"), 600}}; }
};

class ReportWindowFrame : public test::MastersFormsTest {
protected:
    void registerForms() override {
        // The desktop as the program has it: maximised, without a frame.
        forms.registerForm(kDesktopForm, FormKind::Child, [] {
            auto* desktop = new ChildForm;
            desktop->setOpenMaximized(true);
            desktop->setFrameless(true);
            return desktop;
        });
        for (const reports::ReportFrameCase& c : reports::reportFrameCases()) {
            const QString name = c.window;
            forms.registerForm(name, FormKind::Child, [name] { return new FrameWindow(name); });
        }
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        for (const QVariant& k : {QVariant("Obat"), QVariant("Obat"), QVariant(), QVariant("")})
            test::seedRow(*db, "Kategori", {{"Kategori", k}});
        test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "S1"}});
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "P1"}});
    }
    FrameWindow* open(const QString& name) {
        auto* w = dynamic_cast<FrameWindow*>(forms.focus(name));
        settle();
        return w;
    }
    void switchAwayAndBack(const QString& name) {
        forms.focus(kDesktopForm);
        settle();
        forms.focus(name);
        settle();
    }
    int historyRows() { return test::rowCount(*db, "HistoryProgram", "\"Aksi\" = ?", {"Buka"}); }
};
TK_BOTH_ENGINES(ReportWindowFrame);

QStringList itemsOf(const QString& table) {
    if (table == "Kategori")
        return {"SEMUA", "Obat", "Obat", ""};  // duplicates kept, NULL left out
    if (table == "MASTERSUPLIER")
        return {"SEMUA", "S1"};
    return {"SEMUA", "P1"};
}

}  // namespace

TEST_P(ReportWindowFrame, EachWindowLoadsAndActivatesAsItsRowSays) {
    const QDate today = QDate::currentDate();
    for (const reports::ReportFrameCase& c : reports::reportFrameCases()) {
        SCOPED_TRACE(c.window.toStdString());
        const int historyBefore = historyRows();
        FrameWindow* w = open(c.window);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->headers, 1);
        EXPECT_EQ(w->fills, 1);  // the fillers' fills would be replaced before anything is painted
        for (const reports::FilterFiller& f : c.fillers) {
            auto* box = w->findChild<QComboBox*>(f.box);
            ASSERT_TRUE(box);
            EXPECT_EQ(test::MastersFormsTest::items(box), itemsOf(f.table)) << f.box.toStdString();
            EXPECT_EQ(box->currentText(), f.textAfter) << f.box.toStdString();
        }
        // The period: its default days as the printouts read them; none in the other windows.
        EXPECT_EQ(w->Frame1->isVisibleTo(w), bool(c.periodDaysBack));
        if (c.periodDaysBack) {
            EXPECT_EQ(w->TxtTanggal1->date(), today.addDays(-*c.periodDaysBack));
            EXPECT_EQ(w->TxtTanggal2->date(), today);
            EXPECT_EQ(w->TxtTgl2->text(), QLocale().toString(today, "dd MMMM yyyy"));
            w->TxtTanggal2->setDate(QDate(2014, 3, 5));
            EXPECT_EQ(w->TxtTgl2->text(), "05 March 2014");
        }
        const bool history = c.window == "EeLaporanBarangStokLimit";
        EXPECT_EQ(historyRows(), historyBefore + (history ? 1 : 0));

        // A box set to a value; every activation fills the list again, once (the expiry window first
        // puts both boxes back to "SEMUA"), and the stock-limit window writes one history row more.
        const reports::FilterFiller& first = c.fillers.first();
        auto* box = w->findChild<QComboBox*>(first.box);
        box->setEditText("S1");
        const int fills = w->fills;
        switchAwayAndBack(c.window);
        EXPECT_EQ(w->fills, fills + 1);
        const bool refilled = c.window == "EeLaporanBarangExpired";
        EXPECT_EQ(box->currentText(), refilled ? first.textAfter : QString("S1"));
        EXPECT_EQ(test::MastersFormsTest::items(box), itemsOf(first.table));  // no items piled up
        EXPECT_EQ(historyRows(), historyBefore + (history ? 2 : 0));
        if (c.periodDaysBack) {
            EXPECT_EQ(w->TxtTanggal2->date(), QDate(2014, 3, 5));  // the period keeps its days
        }

        // "Keluar": the desktop in front, the window gone; the next opening starts afresh.
        w->CmdKeluar->click();
        settle();
        EXPECT_FALSE(forms.loaded(c.window));
        EXPECT_EQ(forms.mdiArea()->activeSubWindow(), forms.subWindow(kDesktopForm));
        w = open(c.window);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->findChild<QComboBox*>(first.box)->currentText(), first.textAfter);
        if (c.periodDaysBack) {
            EXPECT_EQ(w->TxtTanggal2->date(), today);
        }
        w->CmdKeluar->click();
        settle();
    }
}

TEST_P(ReportWindowFrame, ABoxReadsAndPicksAsTheWindowNeeds) {
    FrameWindow* w = open("EeLaporanBarang");
    ASSERT_TRUE(w);
    auto* kategori = w->findChild<QComboBox*>("TxtKategori");
    // Typing refills the list at each change; a pick refills it and leaves the focus on "Keluar".
    int fills = w->fills;
    kategori->setEditText("Ob");
    EXPECT_EQ(w->fills, fills + 1);
    EXPECT_EQ(w->filter().box("TxtKategori"), "Ob");
    fills = w->fills;
    pick(kategori, "Obat");
    EXPECT_GT(w->fills, fills);
    EXPECT_TRUE(w->CmdKeluar->hasFocus());
}

// Each filter box, as loading leaves it, gives the clerk's first Down the entry after its text: "SEMUA"
// from an empty box, the first entry after "SEMUA" from "SEMUA".
TEST_P(ReportWindowFrame, DownInAFilterBoxGivesTheEntryAfterItsText) {
    for (const reports::ReportFrameCase& c : reports::reportFrameCases()) {
        SCOPED_TRACE(c.window.toStdString());
        FrameWindow* w = open(c.window);
        ASSERT_TRUE(w);
        for (const reports::FilterFiller& f : c.fillers) {
            auto* box = w->findChild<QComboBox*>(f.box);
            ASSERT_TRUE(box);
            ASSERT_EQ(box->currentText(), f.textAfter);
            const QStringList entries = itemsOf(f.table);
            EXPECT_EQ(afterDown(box), entries.value(f.textAfter.isEmpty() ? 0 : 1)) << f.box.toStdString();
        }
        w->CmdKeluar->click();
        settle();
    }
}

TEST_P(ReportWindowFrame, AnUnreadableTableLeavesSemuaAlone) {
    db->exec("DROP TABLE \"Kategori\"");
    FrameWindow* w = open("EeLaporanBarangStokLimit");
    ASSERT_TRUE(w);
    auto* kategori = w->findChild<QComboBox*>("TxtKategori");
    EXPECT_EQ(items(kategori), QStringList({"SEMUA"}));
    EXPECT_EQ(kategori->currentText(), "SEMUA");
    EXPECT_EQ(items(w->findChild<QComboBox*>("TxtSuplier")), QStringList({"SEMUA", "S1"}));
}

TEST_P(ReportWindowFrame, TheLayoutFollowsTheWindowAndKeepsWhatCannotBeTaken) {
    struct Case {
        const char* window;
        int listTop, listMargin;
    } cases[] = {{"EeLaporanBarang", 1920, 3100}, {"EeLaporanBarangExpired", 1560, 2700}, {"EeLaporanJualPerPelanggan", 1920, 3100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        FrameWindow* w = open(c.window);
        ASSERT_TRUE(w);
        auto resizeTo = [w](int widthTwips, int heightTwips) {
            QMdiSubWindow* sub = w->subWindow();
            sub->showNormal();
            sub->resize(sub->size() - w->size() + QSize(twips(widthTwips), twips(heightTwips)));
            settle();
        };
        // 12000 by 7995 twips (800 by 533 pixels): the list 11500 by 4895 (4895 + 400 in the expiry window).
        resizeTo(12000, 7995);
        const int W = w->width() * kTwipsPerPixel, H = w->height() * kTwipsPerPixel;
        ASSERT_EQ(QSize(W, H), QSize(12000, 7995));
        EXPECT_EQ(w->LV1->geometry(), twipsRect(120, c.listTop, W - 500, H - c.listMargin));
        EXPECT_EQ(w->CmdKeluar->pos(), twipsRect(W - 1600, H - 1000, 0, 0).topLeft());
        for (const reports::BottomItem& item : w->frameCase().bottomRow) {
            auto* b = w->findChild<QWidget*>(item.name);
            ASSERT_TRUE(b) << item.name.toStdString();
            EXPECT_EQ(b->pos(), twipsRect(item.left, H - 1000, 0, 0).topLeft()) << item.name.toStdString();
        }
        // Too low for the list: it keeps its height; its width and the buttons still follow.
        const int listHeight = w->LV1->height();
        resizeTo(9990, 1995);
        EXPECT_EQ(w->LV1->height(), listHeight);
        EXPECT_EQ(w->LV1->width(), twips(9990 - 500));
        EXPECT_EQ(w->CmdKeluar->pos(), twipsRect(9990 - 1600, 995, 0, 0).topLeft());
        w->CmdKeluar->click();
        settle();
    }
}

TEST_P(ReportWindowFrame, ComingBackFromAnotherApplicationIsNoActivation) {
    FrameWindow* w = open("EeLaporanBarangStokLimit");
    ASSERT_TRUE(w);
    const int rows = historyRows();
    const int fills = w->fills;
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    settle();
    EXPECT_EQ(historyRows(), rows);
    EXPECT_EQ(w->fills, fills);
    // The desktop and back is one.
    switchAwayAndBack("EeLaporanBarangStokLimit");
    EXPECT_EQ(historyRows(), rows + 1);
}
