/*
 * Runs the report menu and opens the window behind each entry. The constructor lays out panels and
 * links from the report tables; loading and activation then enable the links by the operator's
 * rights. A click reads the right once more, remembers the link and calls openReport, which reuses
 * or recreates the window, presets its box and refills it. The refill comes from the table filled
 * by setReportRefill or, failing that, from the list form itself.
 */
#include "reports/forms/reportforms.h"

#include "reports/forms/eelaporanjual.h"
#include "reports/forms/eelaporanjualpelanggan.h"
#include "reports/forms/reportparts.h"

#include "db/connection.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <tuple>

namespace tk {

using namespace reportparts;

namespace {

const QString kMenu = QStringLiteral("EeLaporan");
const QColor kRed(255, 0, 0);

FormRegistry& reg() { return FormRegistry::instance(); }

// A static inside the function is created at first use, so a refill can be registered at whatever
// point of start-up.
QHash<QString, std::function<void(QWidget*)>>& refills() {
    static QHash<QString, std::function<void(QWidget*)>> r;
    return r;
}

}  // namespace

// A second registration under the same form name replaces the first.
void setReportRefill(const QString& form, std::function<void(QWidget*)> refill) { refills()[form] = std::move(refill); }

QWidget* openReport(const reports::ReportEntry& e) {
    using reports::OpenWay;
    // A null result means the entry has no way to open or its form is not registered.
    if (e.way == OpenWay::None || !reg().isRegistered(e.form))
        return nullptr;
    // The window prints and exports while the entry's right holds, read again at each of them.
    auto opened = [&e](QWidget* w) {
        if (w)
            setWindowRight(w, e.right());
        return w;
    };
    // The window is not unloaded here, so its filters and rows are left as they are.
    if (e.way == OpenWay::BringForward)
        return opened(reg().focus(e.form));
    // Dropping an earlier window keeps its old dates and boxes from showing up in the new one.
    reg().unload(e.form);
    if (e.way == OpenWay::Fresh)
        return opened(reg().focus(e.form));
    QWidget* w = opened(reg().focus(e.form));
    if (!w)
        return nullptr;
    // The box is found by its object name; if there is none, the window opens without a preset.
    // The text is set before the box may be locked, so a locked box shows the entry's own choice.
    if (auto* box = w->findChild<QComboBox*>(e.box)) {
        box->setEditText(e.preset);
        box->setEnabled(e.boxEnabled);
    }
    // A registered refill takes precedence over IsiLV1, so exactly one of the two runs here.
    if (const auto refill = refills().value(e.form))
        refill(w);
    else if (auto* list = dynamic_cast<ListForm*>(w))
        list->IsiLV1();
    return reg().focus(e.form);
}

// ---------------------------------------------------------------------------------------------
// The menu

ReportLink::ReportLink(const reports::ReportEntry& entry, QWidget* parent)
    : MenuLink(entry.name(), entry.caption, parent), entry_(entry) {
    setFont(fontPt(kSansSerif, 9.75));
    adjustSize();
}

EeLaporan::EeLaporan() {
    setObjectName(kMenu);
    setOpenMaximized(true);
    setFrameless(true);  // no control box: "Keluar" is the only way out
    // Without tracking, move events arrive only while a button is held, and mouseMoveEvent could
    // not reset the colours on a plain hover.
    setMouseTracking(true);
    Label7 = menuTitle(this, QStringLiteral("LAPORAN"));

    // Panel corners by column and row, in twips: column 2, row 1 stands at 7080, 2520. A step of
    // 3480 across and 1800 down leaves 105 between panels of 3375 by 1695.
    const double lefts[] = {120, 3600, 7080, 10560};
    const double tops[] = {720, 2520, 4320, 6120};
    QList<QFrame*> panels;
    for (const reports::ReportPanel& p : reports::reportPanels())
        panels << menuPanel(this, {p.frame, p.header, p.titleLabel, p.title, lefts[p.column], tops[p.row], 3375, 1695, 3360,
                                   555, 240});
    for (const reports::ReportEntry& e : reports::reportEntries()) {
        // The entry's panel number indexes this list, which was built in the order of
        // reportPanels().
        auto* link = new ReportLink(e, panels[e.panel]);
        // Slot 0 lies at 600 and slot 2 at 600 + 720 = 1320 twips below the panel's top.
        link->move(twips(120), twips(600 + 360 * e.slot));
        link->setVisible(e.visible);
        // All links go blue before this one turns red, so no two entries are highlighted together.
        connect(link, &ReportLink::hovered, this, [this, link] {
            BiruSemuaTombol();
            link->setColour(kRed);
        });
        connect(link, &ReportLink::clicked, this, [this, link] {
            // The right is read again when the entry runs; one that cannot be read shows the
            // database's error, as a ribbon click does.
            bool held = false;
            // Being enabled reflects the rights at the last activation, which may have changed
            // since. If the read fails, held stays false and nothing opens.
            if (link->isEnabled() && withDb(this, [&](Db&) { held = grantedNow(link->entry().right()); }) && held) {
                opened_.remember(link);
                openReport(link->entry());
            }
        });
        // The number is the key AturKetersediaanTombol looks up, so it must be unique: a repeated
        // one would push the earlier link out of the map.
        entries_.insert(e.number, link);
    }
    // Tab goes through the panels as they stand, row by row, and down each panel.
    QList<ReportLink*>& order = tabOrder_;
    order = entries_.values();
    // The map yields links by number, not by place. Row counts first, then column, then slot: row
    // 0, column 3 comes before row 1, column 0.
    std::sort(order.begin(), order.end(), [](const ReportLink* a, const ReportLink* b) {
        const reports::ReportPanel& pa = reports::reportPanels()[a->entry().panel];
        const reports::ReportPanel& pb = reports::reportPanels()[b->entry().panel];
        return std::tie(pa.row, pa.column, a->entry().slot) < std::tie(pb.row, pb.column, b->entry().slot);
    });
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    CmdKeluar = makeButton(this, "CmdKeluar", QStringLiteral("Keluar"));
    CmdKeluar->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    if (!order.isEmpty())
        setTabOrder(order.back(), CmdKeluar);
    placeTwips(CmdKeluar, 9120, 8040, 1095, 375);
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { CmdKeluar_Click(); });
}

void EeLaporan::onLoad() {
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    // QLabel derives from QFrame, so the search also finds the title label; the cast skips it and
    // only the panels are coloured.
    for (QFrame* frame : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(frame))
            Theme::setBackgroundColor(frame, QColor(0xD8, 0xE5, 0xF8));
    withDb(this, [](Db&) { BukaKoneksi(); });
    AturKetersediaanTombol();
}

void EeLaporan::onActivate() {
    // Availability is renewed first, so that restoring the remembered entry works on links already
    // set for the current rights.
    AturKetersediaanTombol();
    opened_.restore(this);
}

void EeLaporan::BiruSemuaTombol() {
    for (ReportLink* link : entries_)
        link->setColour(kBlue);
}

void EeLaporan::AturKetersediaanTombol() {
    showByRights(this, [this](const Rights& rights) {
        for (const reports::ReportEntry& e : reports::reportEntries()) {
            // A granted right is not enough: the entry must also have a way to open and a
            // registered window.
            const bool built = e.way != reports::OpenWay::None && reg().isRegistered(e.form);
            entries_[e.number]->setEnabled(built && rights.granted(e.right()));
        }
    });
    // Coming to the menu, the keyboard starts on its first entry that opens (Keluar when none does).
    if (!isAncestorOf(QApplication::focusWidget())) {
        // isHidden tells whether the link itself was hidden. isVisible would be false for every
        // link while the menu is not yet on screen.
        const auto usable = std::find_if(tabOrder_.cbegin(), tabOrder_.cend(),
                                         [](const ReportLink* l) { return l->isEnabled() && !l->isHidden(); });
        if (usable != tabOrder_.cend())
            (*usable)->setFocus(Qt::OtherFocusReason);
        else
            CmdKeluar->setFocus(Qt::OtherFocusReason);
    }
}

void EeLaporan::CmdKeluar_Click() { exitToDesktop(); }

void EeLaporan::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    // The event gives pixels, while placeTwips takes twips. At 12000 by 9000 twips the button goes
    // to 10400, 8000.
    const int W = event->size().width() * kTwipsPerPixel;
    const int H = event->size().height() * kTwipsPerPixel;
    placeTwips(CmdKeluar, W - 1600, H - 1000, 1095, 375);
}

// Over the window's own background (not a panel, the title or the button) every entry turns blue.
void EeLaporan::mouseMoveEvent(QMouseEvent* event) {
    if (!childAt(event->position().toPoint()))
        BiruSemuaTombol();
    ChildForm::mouseMoveEvent(event);
}

// ---------------------------------------------------------------------------------------------

void registerReportForms() {
    // Registration has to precede the menu's loading, because the menu enables entries by asking
    // the registry for their forms.
    reg().registerForm(kMenu, FormKind::Child, [] { return new EeLaporan; });
    reg().registerForm(kJual, FormKind::Child, [] { return new EeLaporanJual; });
    reg().registerForm(kJualPelanggan, FormKind::Child, [] { return new EeLaporanJualPelanggan; });
}

}  // namespace tk
