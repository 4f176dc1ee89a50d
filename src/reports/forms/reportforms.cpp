#include "reports/forms/reportforms.h"

#include "db/connection.h"
#include "print/forms/printtarget.h"
#include "reports/forms/periodreportform.h"
#include "sales/forms/salelistforms.h"
#include "sales/salelist.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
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

// The panel header: white over its left half, then fading to #D1DBF8 at the right edge.
QPixmap headerPicture() {
    QImage image(159, 25, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient g(0, 0, 159, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.5, Qt::white);
    g.setColorAt(1, QColor(0xD1, 0xDB, 0xF8));
    painter.fillRect(image.rect(), g);
    return QPixmap::fromImage(image);
}

}  // namespace

void setReportRefill(const QString& form, std::function<void(QWidget*)> refill) { refills()[form] = std::move(refill); }

QWidget* openReport(const reports::ReportEntry& e) {
    using reports::OpenWay;
    if (e.way == OpenWay::None || !reg().isRegistered(e.form))
        return nullptr;
    if (e.way == OpenWay::BringForward)
        return reg().focus(e.form);
    reg().unload(e.form);
    if (e.way == OpenWay::Fresh)
        return reg().focus(e.form);
    QWidget* w = reg().focus(e.form);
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

ReportLink::ReportLink(const reports::ReportEntry& entry, QWidget* parent) : HoverLabel(entry.caption, parent), entry_(entry) {
    setObjectName(entry.name());
    setFont(fontPt(kSansSerif, 9.75));
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab as well: the entry with the focus turns red as under the pointer, and Enter or
    // Space opens it.
    setFocusPolicy(Qt::StrongFocus);
    setColour(kBlue);
    adjustSize();
}

void ReportLink::focusInEvent(QFocusEvent* event) {
    HoverLabel::focusInEvent(event);
    emit hovered();
}

void ReportLink::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit clicked();
        return;
    default:
        HoverLabel::keyPressEvent(event);
    }
}

EeLaporan::EeLaporan() {
    setObjectName(kMenu);
    setOpenMaximized(true);
    setMouseTracking(true);
    Label7 = new QLabel(QStringLiteral("LAPORAN"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont title = fontPt(QStringLiteral("Arial Black"), 26.25, true);
    title.setWeight(QFont::Black);
    Label7->setFont(title);
    Theme::setTextColor(Label7, kTitleBlue);
    Label7->move(twips(120), 0);
    Label7->adjustSize();

    const double lefts[] = {120, 3600, 7080, 10560};
    const double tops[] = {720, 2520, 4320, 6120};
    const QPixmap picture = headerPicture();
    QList<QFrame*> panels;
    for (const reports::ReportPanel& p : reports::reportPanels()) {
        auto* frame = new QFrame(this);
        frame->setObjectName(p.frame);
        placeTwips(frame, lefts[p.column], tops[p.row], 3375, 1695);
        auto* header = new QLabel(frame);
        header->setObjectName(p.header);
        header->setPixmap(picture);
        header->setScaledContents(true);
        placeTwips(header, 0, 0, 3360, 555);
        auto* caption = new QLabel(p.title, frame);
        caption->setObjectName(p.titleLabel);
        caption->setFont(fontPt(QStringLiteral("Verdana"), 12, true));
        Theme::setTextColor(caption, kTitleBlue);
        caption->move(twips(240), twips(120));
        caption->adjustSize();
        panels << frame;
    }
    for (const reports::ReportEntry& e : reports::reportEntries()) {
        auto* link = new ReportLink(e, panels[e.panel]);
        link->move(twips(120), twips(600 + 360 * e.slot));
        link->setVisible(e.visible);
        connect(link, &ReportLink::hovered, this, [this, link] {
            BiruSemuaTombol();
            link->setColour(kRed);
        });
        connect(link, &ReportLink::clicked, this, [link] {
            // The right is read again when the entry runs.
            if (link->isEnabled() && granted(link->entry().right()))
                openReport(link->entry());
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

void EeLaporan::onActivate() { AturKetersediaanTombol(); }

void EeLaporan::BiruSemuaTombol() {
    for (ReportLink* link : entries_)
        link->setColour(kBlue);
}

void EeLaporan::AturKetersediaanTombol() {
    Rights rights;
    const bool read = withDb(this, [&](Db& db) { rights = Rights::load(db, OperatorAktif); });
    for (const reports::ReportEntry& e : reports::reportEntries()) {
        const bool built = e.way != reports::OpenWay::None && reg().isRegistered(e.form);
        entries_[e.number]->setEnabled(read && built && rights.granted(e.right()));
    }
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

EeLaporanJual::EeLaporanJual() : FilteredListForm(QStringLiteral("LAPORAN PENJUALAN"), 0) {
    setObjectName(kJual);
    TxtHeader = Label7;
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    TxtHeader->move(twips(120), 0);
    Theme::setTextColor(TxtHeader, kTitleBlue);
    setSource(std::make_unique<TypedListSource<reports::SalesReportRow>>([this](Db& db, const ListFilter& f) {
        sales::SaleListFilter filter;
        filter.from = f.from;
        filter.to = f.to;
        filter.tunaiKredit = f.box(QStringLiteral("TxtTunaiKredit"));
        filter.operatorName = f.box(QStringLiteral("TxtOperator"));
        filter.salesKode = f.box(QStringLiteral("TxtSalesKode"));
        filter.pelangganKode = f.box(QStringLiteral("TxtPelangganKode"));
        filter.dokterKode = f.box(QStringLiteral("TxtDokterKode"));
        report_ = reports::salesReport(db, filter);
        return ListPage<reports::SalesReportRow>{report_.rows, {}};
    }));
    placeReportPeriod(this);
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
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

    auto partyChanged = [this] {
        TampilkanSalesName();
        TampilkanPelangganName();
    };
    f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 1200, 1695, 255}, caption);
    TxtTunaiKredit = addFilterBox(QStringLiteral("TxtTunaiKredit"), {4800, 1440, 1575, 360},
                                  {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")});
    f.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {6480, 1200, 1695, 255}, caption);
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {6480, 1440, 1575, 360}, {});
    f.label(QStringLiteral("Label3"), QStringLiteral("SALES"), {8160, 1200, 1695, 255}, caption);
    TxtSalesKode = addFilterBox(QStringLiteral("TxtSalesKode"), {8160, 1440, 1575, 360}, {}, partyChanged);
    f.label(QStringLiteral("Label4"), QStringLiteral("PELANGGAN"), {9840, 1200, 1695, 255}, caption);
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {9840, 1440, 1575, 360}, {}, partyChanged);
    TxtDokterKode = addFilterBox(QStringLiteral("TxtDokterKode"), {11520, 1440, 1575, 360}, {}, partyChanged);
    TxtDokterKode->hide();
    const QString blanks(34, u' ');
    QLabel** names[] = {&TxtSalesNama, &TxtSalesAlamat, &TxtSalesTelpon, &TxtPelangganNama, &TxtPelangganAlamat, &TxtPelangganTelpon};
    const char* nameObjects[] = {"TxtSalesNama", "TxtSalesAlamat", "TxtSalesTelpon", "TxtPelangganNama", "TxtPelangganAlamat",
                                 "TxtPelangganTelpon"};
    const double nameTops[] = {960, 720, 480};
    for (int i = 0; i < 6; ++i) {
        *names[i] = f.label(QString::fromLatin1(nameObjects[i]), blanks, {i < 3 ? 8160.0 : 9840.0, nameTops[i % 3], 1530, 195});
        (*names[i])->hide();
    }
    for (QComboBox* box : {TxtTunaiKredit, TxtOperator})
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    setRefillOnActivate(false);
    setOpenMaximized(true);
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
    withDb(form, [&](Db& db) { values = sales::columnValues(db, table, column); });
    return values;
}
}  // namespace

void EeLaporanJual::TampilkanUserName() { setFilterItems(TxtOperator, columnOf(this, QStringLiteral("MASTERUSER"), QStringLiteral("Nama"))); }
void EeLaporanJual::TampilkanSales() { setFilterItems(TxtSalesKode, columnOf(this, QStringLiteral("MASTERSALES"), QStringLiteral("Kode"))); }
void EeLaporanJual::TampilkanPelanggan() {
    setFilterItems(TxtPelangganKode, columnOf(this, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("Kode")));
}
void EeLaporanJual::TampilkanDokter() { setFilterItems(TxtDokterKode, columnOf(this, QStringLiteral("MASTERDOKTER"), QStringLiteral("Kode"))); }

void EeLaporanJual::TampilkanSalesName() {
    showPartyLines(this, QStringLiteral("MASTERSALES"), TxtSalesKode->currentText(), TxtSalesNama, TxtSalesAlamat,
                   TxtSalesTelpon);
}

void EeLaporanJual::TampilkanPelangganName() {
    showPartyLines(this, QStringLiteral("MASTERPELANGGAN"), TxtPelangganKode->currentText(), TxtPelangganNama,
                   TxtPelangganAlamat, TxtPelangganTelpon);
}

void EeLaporanJual::loadFilters() {
    TampilkanUserName();
    TampilkanSales();
    TampilkanPelanggan();
}

// Activation: the operator, sales-person, doctor and customer boxes back to "SEMUA", then the list.
void EeLaporanJual::onActivate() {
    FilteredListForm::onActivate();
    TampilkanUserName();
    TampilkanSales();
    TampilkanDokter();
    TampilkanPelanggan();
    TampilkanSalesName();
    TampilkanPelangganName();
    IsiLV1();
}

void EeLaporanJual::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    placeReportControls(this, W, H);
}

void EeLaporanJual::CetakLAPORAN() {
    reports::SalesReportSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorFilter = TxtOperator->currentText();
    s.sales = {TxtSalesKode->currentText(), TxtSalesNama->text(), TxtSalesAlamat->text(), TxtSalesTelpon->text()};
    s.pelanggan = {TxtPelangganKode->currentText(), TxtPelangganNama->text(), TxtPelangganAlamat->text(),
                   TxtPelangganTelpon->text()};
    s.title = TxtHeader->text();
    for (QLabel* l : totalLabels())
        s.totals << l->text();
    s.operatorName = OperatorAktif;
    printReport(this, QStringLiteral("Laporan Penjualan"), [&s](ColumnPrinter& p) { return reports::printSalesReport(p, s); });
}

// ---------------------------------------------------------------------------------------------
// EeLaporanJualPelanggan

EeLaporanJualPelanggan::EeLaporanJualPelanggan() : FilteredListForm(QStringLiteral("LAPORAN PENJUALAN"), 0) {
    setObjectName(kJualPelanggan);
    TxtHeader = Label7;
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    TxtHeader->move(twips(120), 0);
    Theme::setTextColor(TxtHeader, kTitleBlue);
    setSource(std::make_unique<TypedListSource<reports::SalesReportRow>>([this](Db& db, const ListFilter& f) {
        report_ = reports::customerSalesReport(db, f.from, f.to, f.box(QStringLiteral("TxtTunaiKredit")),
                                               f.box(QStringLiteral("TxtPelangganKode")));
        return ListPage<reports::SalesReportRow>{report_.rows, {}};
    }));
    placeReportPeriod(this);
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
    placeReportControls(this, W, H);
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
    printReport(this, QStringLiteral("Laporan Penjualan Per Pelanggan"), [&s](ColumnPrinter& p) { return reports::printCustomerSalesReport(p, s); });
}

// ---------------------------------------------------------------------------------------------

void registerReportForms() {
    reg().registerForm(kMenu, FormKind::Child, [] { return new EeLaporan; });
    reg().registerForm(kJual, FormKind::Child, [] { return new EeLaporanJual; });
    reg().registerForm(kJualPelanggan, FormKind::Child, [] { return new EeLaporanJualPelanggan; });
}

}  // namespace tk
