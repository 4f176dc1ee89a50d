// The form registry with real windows: one instance per form, child windows in the MDI area,
// unloading on close, the exit to the desktop, and owned and separate windows.
#include "ui/childform.h"
#include "ui/formregistry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tk;

namespace {

// A list form that counts its handlers and may refuse to close.
class CountingForm : public ChildForm {
public:
    // The counters let a test tell a form that was only raised from one that was loaded again.
    int loads = 0;
    int activations = 0;
    bool refuseClose = false;

protected:
    void onLoad() override { ++loads; }
    void onActivate() override { ++activations; }
    // A close event arrives accepted, so doing nothing lets the form close; ignore() is what
    // refuses.
    void closeEvent(QCloseEvent* event) override {
        if (refuseClose)
            event->ignore();
    }
};

class Dialog : public OwnedDialog {};

class Registry : public ::testing::Test {
protected:
    // The registry is one instance shared by all tests, which is why SetUp() and TearDown() both
    // reset it.
    FormRegistry& forms = FormRegistry::instance();
    std::unique_ptr<QMainWindow> main;
    QMdiArea* area = nullptr;
    // Counted through formLoaded, not inside the factories, and kept for the whole test, so it
    // also tells how often a form was loaded anew after closing.
    QHash<QString, int> created;  // factory calls by name

    void SetUp() override {
        forms.reset();
        main = std::make_unique<QMainWindow>();
        area = new QMdiArea;
        main->setCentralWidget(area);
        main->resize(1000, 700);
        main->show();
        forms.setMainWindow(main.get());
        forms.setMdiArea(area);
        // The main window is the context object: the connection ends with it, so the longer-lived
        // registry cannot call into a fixture that is gone.
        QObject::connect(&forms, &FormRegistry::formLoaded, main.get(),
                         [this](const QString& name, QWidget*) { ++created[name]; });

        // The desktop form, which exitToDesktop() brings forward: it stays loaded when closed and
        // opens maximized without a frame.
        forms.registerForm("FrmMuka", FormKind::Child, [] {
            auto* desk = new CountingForm;
            desk->setStayLoaded(true);
            desk->setOpenMaximized(true);
            desk->setFrameless(true);
            return desk;
        });
        forms.registerForm("AaGolongan", FormKind::Child, [] {
            auto* f = new CountingForm;
            f->resize(400, 300);
            return f;
        });
        forms.registerForm("AaPelanggan", FormKind::Child, [] { return new CountingForm; });
        forms.registerForm("CcMeterInput", FormKind::Separate, [] { return new QWidget; });
        forms.registerForm("CcTagihanBayar", FormKind::OwnedDialog, [] { return new Dialog; });
    }

    // The registry lets go of its forms while the main window still exists; the deferred deletions
    // left over are run last.
    void TearDown() override {
        forms.reset();
        main.reset();
        flushDeletes();
    }

    // deleteLater() normally waits for the event loop, which these tests never enter, and
    // processEvents() does not stand in for it. Sending the DeferredDelete events by hand makes
    // the deletions happen at a known point.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Loads the form if needed but does not show it, unlike focus().
    CountingForm* child(const char* name) { return forms.get<CountingForm>(name); }
    // Counts only visible subwindows, since a closed one may stay in the area's list until its
    // deferred deletion has run.
    int visibleSubWindows() const {
        int n = 0;
        for (QMdiSubWindow* sub : area->subWindowList())
            n += sub->isVisible();
        return n;
    }
};

}  // namespace

TEST_F(Registry, LoadingCreatesOnceWithoutShowing) {
    CountingForm* f = child("AaGolongan");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(forms.isLoaded("AaGolongan"));
    EXPECT_EQ(f->loads, 1);  // onLoad ran at creation
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(child("AaGolongan"), f);
    EXPECT_EQ(created["AaGolongan"], 1);
    // An unregistered name gives null and leaves no entry behind.
    EXPECT_EQ(forms.form("TidakAda"), nullptr);
    EXPECT_FALSE(forms.isLoaded("TidakAda"));
}

TEST_F(Registry, ChildOpensInTheAreaAtItsOwnSizeAndComesBackToTheFront) {
    auto* golongan = static_cast<CountingForm*>(forms.focus("AaGolongan"));
    ASSERT_NE(golongan, nullptr);
    QMdiSubWindow* sub = forms.subWindow("AaGolongan");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->widget(), golongan);
    EXPECT_EQ(sub->mdiArea(), area);
    EXPECT_EQ(golongan->size(), QSize(400, 300));
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_TRUE(golongan->isVisible());
    EXPECT_EQ(area->activeSubWindow(), sub);
    // Activations go up with each focus() of this form, here to 1 and below to 2, while loads
    // stays at 1.
    EXPECT_EQ(golongan->activations, 1);

    forms.focus("AaPelanggan");
    EXPECT_EQ(area->activeSubWindow(), forms.subWindow("AaPelanggan"));

    EXPECT_EQ(forms.focus("AaGolongan"), golongan);  // the same instance, only raised
    EXPECT_EQ(area->activeSubWindow(), sub);
    EXPECT_EQ(created["AaGolongan"], 1);
    EXPECT_EQ(golongan->loads, 1);
    EXPECT_EQ(golongan->activations, 2);
    EXPECT_EQ(area->subWindowList().size(), 2);
    // The list is in order of loading: AaGolongan stays first although it was also the last to be
    // focused.
    EXPECT_EQ(forms.loadedForms(), QStringList({"AaGolongan", "AaPelanggan"}));
}

// However the window goes away, the form is unloaded at once and the next focus loads it anew.
TEST_F(Registry, ClosingUnloadsAndTheNextFocusLoadsAfresh) {
    // One way of closing: the name goes into the failure trace, and the function gets both the
    // registry and the form because each way needs one or the other.
    struct Way { const char* name; std::function<void(FormRegistry&, CountingForm*)> close; };
    const Way ways[] = {
        {"subwindow close box", [](FormRegistry& r, CountingForm*) { r.subWindow("AaGolongan")->close(); }},
        {"form closes itself", [](FormRegistry&, CountingForm* f) { f->close(); }},
        {"closeForm", [](FormRegistry&, CountingForm* f) { f->closeForm(); }},
        {"unload", [](FormRegistry& r, CountingForm*) { EXPECT_TRUE(r.unload("AaGolongan")); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A QPointer turns null when the form is deleted, which lets the test check the deletion
        // without touching a dead object.
        QPointer<CountingForm> first = static_cast<CountingForm*>(forms.focus("AaGolongan"));
        ASSERT_TRUE(first);
        // The count runs on over the ways: the first takes it from 1 to 2, the second from 3 to 4.
        // Hence the comparison with the value before closing.
        const int loadsBefore = created["AaGolongan"];
        way.close(forms, first);
        // Checked before flushDeletes(): the registry must forget the form at once, even if the
        // objects are deleted later.
        EXPECT_FALSE(forms.isLoaded("AaGolongan"));
        EXPECT_FALSE(forms.loadedForms().contains("AaGolongan"));
        EXPECT_EQ(visibleSubWindows(), 0);
        flushDeletes();
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(area->subWindowList().isEmpty());

        auto* second = static_cast<CountingForm*>(forms.focus("AaGolongan"));
        EXPECT_EQ(created["AaGolongan"], loadsBefore + 1);
        EXPECT_EQ(second->loads, 1);
        EXPECT_EQ(area->activeSubWindow()->widget(), second);
        // Leaves the area empty again, so that the next way starts from a fresh load.
        forms.unload("AaGolongan");
        flushDeletes();
    }
}

TEST_F(Registry, RefusedCloseKeepsTheFormLoaded) {
    auto* f = static_cast<CountingForm*>(forms.focus("AaGolongan"));
    f->refuseClose = true;
    // Both routes, through the registry and through the subwindow, must ask the form and report
    // the refusal as false.
    EXPECT_FALSE(forms.unload("AaGolongan"));
    EXPECT_FALSE(forms.subWindow("AaGolongan")->close());
    // Runs any deletion that a refused close might wrongly have scheduled, so the checks below
    // would notice it.
    flushDeletes();
    EXPECT_EQ(forms.loaded("AaGolongan"), f);
    EXPECT_TRUE(forms.subWindow("AaGolongan")->isVisible());
    // Lets the form close again before TearDown() resets the registry.
    f->refuseClose = false;
}

TEST_F(Registry, FormThatStaysLoadedIsOnlyHidden) {
    QWidget* desk = forms.focus("FrmMuka");
    QMdiSubWindow* sub = forms.subWindow("FrmMuka");
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(sub->windowFlags() & Qt::FramelessWindowHint);
    // Closing only hides this one: the same subwindow and form are used again by the focus()
    // below, with no second load.
    sub->close();
    flushDeletes();
    EXPECT_EQ(forms.loaded("FrmMuka"), desk);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(forms.focus("FrmMuka"), desk);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(desk->isVisible());
    EXPECT_EQ(created["FrmMuka"], 1);
    EXPECT_TRUE(forms.unload("FrmMuka"));  // unloading is unloading all the same
    EXPECT_FALSE(forms.isLoaded("FrmMuka"));
}

TEST_F(Registry, ExitToDesktopBringsTheDesktopForwardAndClosesTheForm) {
    // The desktop is loaded by the exit when nobody opened it before.
    auto* golongan = static_cast<CountingForm*>(forms.focus("AaGolongan"));
    // The form is unloaded by this call, so the old pointer must not be used afterwards; it is
    // assigned anew below.
    golongan->exitToDesktop();
    ASSERT_TRUE(forms.isLoaded("FrmMuka"));
    EXPECT_FALSE(forms.isLoaded("AaGolongan"));
    EXPECT_EQ(area->activeSubWindow(), forms.subWindow("FrmMuka"));

    // With other children open, the desktop comes in front of them.
    forms.focus("AaPelanggan");
    golongan = static_cast<CountingForm*>(forms.focus("AaGolongan"));
    golongan->exitToDesktop();
    EXPECT_EQ(area->activeSubWindow(), forms.subWindow("FrmMuka"));
    EXPECT_TRUE(forms.isLoaded("AaPelanggan"));
    EXPECT_EQ(created["FrmMuka"], 1);
    flushDeletes();
    // Only the desktop and AaPelanggan remain; the subwindow of AaGolongan is gone once the
    // deferred deletions have run.
    EXPECT_EQ(area->subWindowList().size(), 2);
}

TEST_F(Registry, OwnedDialogIsWindowModalAndLeavesItsOwnerEnabled) {
    QWidget* dialog = forms.focus("CcTagihanBayar");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_EQ(dialog->parentWidget(), main.get());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(dialog->isVisible());
    // Window modality makes Qt hold back input to the owner without disabling it, so the main
    // window and the area still count as enabled.
    EXPECT_TRUE(main->isEnabled());
    EXPECT_TRUE(area->isEnabled());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);

    static_cast<QDialog*>(dialog)->reject();  // closing by its own button unloads it
    EXPECT_FALSE(forms.isLoaded("CcTagihanBayar"));
    EXPECT_TRUE(main->isEnabled());
    // The first dialog was unloaded, so this focus() makes a second one, which brings the count
    // below to 2.
    QPointer<QWidget> second = forms.focus("CcTagihanBayar");
    second->close();  // and so does the close box
    EXPECT_FALSE(forms.isLoaded("CcTagihanBayar"));
    EXPECT_EQ(created["CcTagihanBayar"], 2);
}

// A separate window is a plain top-level widget: it has no parent, blocks nothing and never gets a
// subwindow in the area. A second focus() returns the same one.
TEST_F(Registry, SeparateWindowHasNoOwner) {
    QWidget* meter = forms.focus("CcMeterInput");
    EXPECT_TRUE(meter->isWindow());
    EXPECT_EQ(meter->parentWidget(), nullptr);
    EXPECT_EQ(meter->windowModality(), Qt::NonModal);
    EXPECT_TRUE(meter->isVisible());
    EXPECT_EQ(forms.focus("CcMeterInput"), meter);
    EXPECT_EQ(created["CcMeterInput"], 1);
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

TEST_F(Registry, UnloadAllSparesTheNamedForms) {
    forms.focus("FrmMuka");
    forms.focus("AaGolongan");
    forms.focus("CcMeterInput");
    // Loaded but never shown, to prove that unloadAll() also reaches forms that are not on screen.
    forms.form("AaPelanggan");
    EXPECT_EQ(forms.loadedForms(), QStringList({"FrmMuka", "AaGolongan", "CcMeterInput", "AaPelanggan"}));
    forms.unloadAll({"FrmMuka"});
    EXPECT_EQ(forms.loadedForms(), QStringList({"FrmMuka"}));
}

TEST_F(Registry, DeletedFormIsNoLongerLoaded) {
    QSignalSpy unloaded(&forms, &FormRegistry::formUnloaded);
    // Deletes the form directly, with no close event; the registry must notice by itself and
    // announce the unloading exactly once.
    delete forms.focus("AaGolongan");
    EXPECT_FALSE(forms.isLoaded("AaGolongan"));
    EXPECT_EQ(unloaded.count(), 1);
    flushDeletes();
    EXPECT_TRUE(area->subWindowList().isEmpty());  // no empty subwindow is left behind
}
