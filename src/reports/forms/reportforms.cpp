#include "reports/forms/reportforms.h"

#include "db/connection.h"
#include "print/forms/printtarget.h"
#include "sales/salelist.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <tuple>

namespace tk {

namespace {

const QString kMenu = QStringLiteral("EeLaporan");
const QString kJual = QStringLiteral("EeLaporanJual");
const QString kJualPelanggan = QStringLiteral("EeLaporanJualPelanggan");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kTitleBlue(0, 0, 0xC0);

FormRegistry& reg() { return FormRegistry::instance(); }

QHash<QString, std::function<void(QWidget*)>>& refills() {
    static QHash<QString, std::function<void(QWidget*)>> r;
    return r;
}

}  // namespace

void placeReportPeriod(FilteredListForm* f) {
    f->placePeriodFrame(480);
    f->CmdRefresh->hide();
    f->TxtCari->hide();
}

QLabel* placeTitleAndPeriod(FilteredListForm* f) {
    QLabel* title = f->Label7;
    title->setObjectName(QStringLiteral("TxtHeader"));
    title->move(twips(120), 0);
    setEnabledTextColour(title, kTitleBlue);
    placeReportPeriod(f);
    return title;
}

void placeReportButtons(FilteredListForm* f, int W, int H) {
    if (H - 3100 >= 0 && W - 500 >= 0)
        placeTwips(f->LV1, 120, 1920, W - 500, H - 3100);
    placeTwips(f->CmdKeluar, W - 1600, H - 1000, 1095, 375);
    placeTwips(f->CmdCetak, 4800, H - 1000, 1215, 375);
}

void setReportRefill(const QString& form, std::function<void(QWidget*)> refill) { refills()[form] = std::move(refill); }

QWidget* openReport(const reports::ReportEntry& e) {
    using reports::OpenWay;
    if (e.way == OpenWay::None || !reg().isRegistered(e.form))
        return nullptr;
    // The window prints and exports while the entry's right holds, read again at each of them.
    auto opened = [&e](QWidget* w) {
        if (w)
            setWindowRight(w, e.right());
        return w;
    };
    if (e.way == OpenWay::BringForward)
        return opened(reg().focus(e.form));
    reg().unload(e.form);
    if (e.way == OpenWay::Fresh)
        return opened(reg().focus(e.form));
    QWidget* w = opened(reg().focus(e.form));
    if (!w)
        return nullptr;
    if (auto* box = w->findChild<QComboBox*>(e.box)) {
        box->setEditText(e.preset);
        box->setEnabled(e.boxEnabled);
    }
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
    setMouseTracking(true);
    Label7 = menuTitle(this, QStringLiteral("LAPORAN"));

    const double lefts[] = {120, 3600, 7080, 10560};
    const double tops[] = {720, 2520, 4320, 6120};
    QList<QFrame*> panels;
    for (const reports::ReportPanel& p : reports::reportPanels())
        panels << menuPanel(this, {p.frame, p.header, p.titleLabel, p.title, lefts[p.column], tops[p.row], 3375, 1695, 3360,
                                   555, 240});
    for (const reports::ReportEntry& e : reports::reportEntries()) {
        auto* link = new ReportLink(e, panels[e.panel]);
        link->move(twips(120), twips(600 + 360 * e.slot));
        link->setVisible(e.visible);
        connect(link, &ReportLink::hovered, this, [this, link] {
            BiruSemuaTombol();
            link->setColour(kRed);
        });
        connect(link, &ReportLink::clicked, this, [this, link] {
            // The right is read again when the entry runs.
            if (link->isEnabled() && granted(link->entry().right())) {
                opened_.remember(link);
                openReport(link->entry());
            }
        });
        entries_.insert(e.number, link);
    }
    // Tab goes through the panels as they stand, row by row, and down each panel.
    QList<ReportLink*>& order = tabOrder_;
    order = entries_.values();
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
    for (QFrame* frame : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QLabel*>(frame))
            Theme::setBackgroundColor(frame, QColor(0xD8, 0xE5, 0xF8));
    withDb(this, [](Db&) { BukaKoneksi(); });
    AturKetersediaanTombol();
}

void EeLaporan::onActivate() {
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
            const bool built = e.way != reports::OpenWay::None && reg().isRegistered(e.form);
            entries_[e.number]->setEnabled(built && rights.granted(e.right()));
        }
    });
    // Coming to the menu, the keyboard starts on its first entry that opens (Keluar when none does).
    if (!isAncestorOf(QApplication::focusWidget())) {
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
// EeLaporanJual

EeLaporanJual::EeLaporanJual() : SalesFilterReport(QString(34, u' '), false) {
    setObjectName(kJual);
    setSource(std::make_unique<TypedListSource<reports::SalesReportRow>>([this](Db& db, const ListFilter& f) {
        report_ = reports::salesReport(db, saleListFilter(f));
        return ListPage<reports::SalesReportRow>{report_.rows, {}};
    }));
    const FormBuilder f = builder();
    struct Totals {
        const char* frame;
        const char* caption;
        double left;
        const char* line1;
        const char* value1;
        const char* line2;
        const char* value2;
    };
    const Totals frames[] = {
        {"jcFrames1", "Total Sebelum Retur", 4800, "Total :", "TxtTotalGrandTotal", "Laba :", "TxtTotalLaba"},
        {"jcFrames2", "Total Retur", 7800, "Retur Rp. :", "TxtReturRp", "Retur Laba :", "TxtReturLaba"},
        {"jcFrames3", "Total Setelah Retur", 10800, "Total :", "TxtGrandtotalSetelahRetur", "Laba :", "TxtLabaSetelahRetur"},
        {"jcFrames4", "Pembulatan dan Diskon", 13800, "Pembulatan :", "TxtTotalPembulatan", "Diskon :", "TxtTotalDiskonRp"},
    };
    QGroupBox* boxes[4];
    QLabel* values[8];
    for (int i = 0; i < 4; ++i) {
        const Totals& t = frames[i];
        boxes[i] = f.frame(QString::fromLatin1(t.frame), QString::fromLatin1(t.caption), {t.left, 0, 2895, 1095},
                           Look::font(QStringLiteral("Verdana"), 8.25));
        const FormBuilder in = f.in(boxes[i]);
        const double lineLeft = i == 0 ? -360 : -240;
        const Look lines = Look::font(kSansSerif, 9.75).withColour(kBlue).right();
        const Look figure = Look::font(kSansSerif, 12, true).withColour(kBlue).right();
        in.label(QString(), QString::fromLatin1(t.line1), {lineLeft, 360, 1275, 240}, lines);
        in.label(QString(), QString::fromLatin1(t.line2), {lineLeft, 720, 1275, 240}, lines);
        // The figures stand right-aligned between the line captions and the frame's right edge.
        values[2 * i] = in.label(QString::fromLatin1(t.value1), QStringLiteral("--"), {1095, 300, 1680, 300}, figure);
        values[2 * i + 1] = in.label(QString::fromLatin1(t.value2), QStringLiteral("--"), {1095, 660, 1680, 300}, figure);
    }
    jcFrames1 = boxes[0];
    jcFrames2 = boxes[1];
    jcFrames3 = boxes[2];
    jcFrames4 = boxes[3];
    TxtTotalGrandTotal = values[0];
    TxtTotalLaba = values[1];
    TxtReturRp = values[2];
    TxtReturLaba = values[3];
    TxtGrandtotalSetelahRetur = values[4];
    TxtLabaSetelahRetur = values[5];
    TxtTotalPembulatan = values[6];
    TxtTotalDiskonRp = values[7];
}

QList<ListColumn> EeLaporanJual::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}, {QStringLiteral("Faktur"), 1800}};
    for (const char* t : {"Tanggal", "Tunai/Kredit", "JatuhTempo", "GrandTotal", "Laba", "ReturRp", "ReturLaba", "Pembulatan",
                          "Diskon", "Operator"})
        c.append({QString::fromLatin1(t), 1500});
    c.append({QStringLiteral("  =>"), 550});
    for (const char* t : {"Sales", "Pelanggan", "Keterangan"})
        c.append({QString::fromLatin1(t), 1500});
    return c;
}

QList<QLabel*> EeLaporanJual::totalLabels() const {
    return {TxtTotalGrandTotal, TxtTotalLaba,       TxtReturRp,                TxtReturLaba,
            TxtTotalPembulatan, TxtTotalDiskonRp,   TxtGrandtotalSetelahRetur, TxtLabaSetelahRetur};
}

void EeLaporanJual::IsiLV1() {
    report_ = {};
    FilteredListForm::IsiLV1();
    const QStringList texts = report_.totalTexts();
    const QList<QLabel*> labels = totalLabels();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(texts[i]);
    TxtHeader->setText(reports::salesReportTitle(TxtTunaiKredit->currentText()));
    TxtHeader->adjustSize();
}

namespace {
QStringList columnOf(FilteredListForm* form, const QString& table, const QString& column) {
    QStringList values;
    withDb(form, [&](Db& db) { values = columnValues(db, table, column); });
    return values;
}
}  // namespace

void EeLaporanJual::CetakLAPORAN() {
    reports::SalesReportSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorFilter = TxtOperator->currentText();
    s.sales = salesLine();
    s.pelanggan = pelangganLine();
    s.title = TxtHeader->text();
    for (QLabel* l : totalLabels())
        s.totals << l->text();
    s.operatorName = OperatorAktif;
    printOut(this, QStringLiteral("Laporan Penjualan"), s, reports::printSalesReport);
}

// ---------------------------------------------------------------------------------------------
// EeLaporanJualPelanggan

EeLaporanJualPelanggan::EeLaporanJualPelanggan() : FilteredListForm(QStringLiteral("LAPORAN PENJUALAN"), 0) {
    setObjectName(kJualPelanggan);
    TxtHeader = placeTitleAndPeriod(this);
    setSource(std::make_unique<TypedListSource<reports::SalesReportRow>>([this](Db& db, const ListFilter& f) {
        report_ = reports::customerSalesReport(db, f.from, f.to, f.box(QStringLiteral("TxtTunaiKredit")),
                                               f.box(QStringLiteral("TxtPelangganKode")));
        return ListPage<reports::SalesReportRow>{report_.rows, {}};
    }));
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 1200, 1695, 255}, caption);
    TxtTunaiKredit = addFilterBox(QStringLiteral("TxtTunaiKredit"), {4800, 1440, 2055, 360},
                                  {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")});
    f.label(QStringLiteral("LblOperator"), QStringLiteral("PELANGGAN"), {6960, 1200, 1695, 255}, caption);
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {6960, 1440, 2055, 360}, {});
    for (QComboBox* box : {TxtTunaiKredit, TxtPelangganKode})
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    const Look figure = Look::font(kSansSerif, 13.5, true).withColour(kBlue).right();
    f.label(QStringLiteral("Label5"), QStringLiteral("TOTAL GRANDTOTAL"), {9570, 600, 2100, 240}, caption.right());
    TxtTotalGrandTotal = f.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("GRANDTOTAL"), {11445, 600, 2100, 360}, figure);
    f.label(QStringLiteral("Label6"), QStringLiteral("TOTAL LABA"), {9600, 1080, 1215, 240}, caption.right());
    TxtTotalLaba = f.label(QStringLiteral("TxtTotalLaba"), QStringLiteral("TOTAL LABA"), {11655, 1080, 1890, 360}, figure);
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

QList<ListColumn> EeLaporanJualPelanggan::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}};
    for (const char* t : {"Faktur", "Tanggal", "Tunai/Kredit", "JatuhTempo", "GrandTotal", "Laba", "Kode Pel"})
        c.append({QString::fromLatin1(t), 1500});
    c.append({QStringLiteral("Nama Pelanggan"), 3000});
    return c;
}

void EeLaporanJualPelanggan::TampilkanPelanggan() {
    setFilterItems(TxtPelangganKode, columnOf(this, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("Kode")));
}

void EeLaporanJualPelanggan::loadFilters() { TampilkanPelanggan(); }
void EeLaporanJualPelanggan::onActivate() { FilteredListForm::onActivate(); }

void EeLaporanJualPelanggan::IsiLV1() {
    report_ = {};
    FilteredListForm::IsiLV1();
    const QStringList texts = report_.totalTexts();
    TxtTotalGrandTotal->setText(texts[0]);
    TxtTotalLaba->setText(texts[1]);
    TxtHeader->setText(reports::customerSalesReportTitle(TxtTunaiKredit->currentText()));
    TxtHeader->adjustSize();
}

void EeLaporanJualPelanggan::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    placeReportButtons(this, W, H);
}

void EeLaporanJualPelanggan::CetakLAPORAN() {
    reports::CustomerSalesSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8});
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.pelangganKode = TxtPelangganKode->currentText();
    s.totalGrandTotal = TxtTotalGrandTotal->text();
    s.totalLaba = TxtTotalLaba->text();
    s.operatorName = OperatorAktif;
    printOut(this, QStringLiteral("Laporan Penjualan Per Pelanggan"), s, reports::printCustomerSalesReport);
}

// ---------------------------------------------------------------------------------------------

void registerReportForms() {
    reg().registerForm(kMenu, FormKind::Child, [] { return new EeLaporan; });
    reg().registerForm(kJual, FormKind::Child, [] { return new EeLaporanJual; });
    reg().registerForm(kJualPelanggan, FormKind::Child, [] { return new EeLaporanJualPelanggan; });
}

}  // namespace tk
