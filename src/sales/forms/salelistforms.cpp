#include "sales/forms/salelistforms.h"

#include "print/forms/printtarget.h"
#include "sales/forms/returnforms.h"
#include "sales/forms/saleviewer.h"
#include "sales/salecancel.h"
#include "sales/saleposting.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/searchbox.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "io/userfiles.h"
#include "core/numbers.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace tk {

namespace {

const QString kList = QStringLiteral("CcJualTabel");
const QString kDetail = QStringLiteral("CcJualTabelDetail");
const QString kCancel = QStringLiteral("CcJualHapus");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

SaleViewer& viewer() {
    static SaleViewer v;
    return v;
}

CcJualTabel* loadedList() { return dynamic_cast<CcJualTabel*>(FormRegistry::instance().loaded(kList)); }

}  // namespace

void setSaleViewer(SaleViewer v) { viewer() = std::move(v); }

bool showSaleInViewer(const sales::Sale& sale) {
    if (!viewer())
        return false;
    viewer()(sale);
    return true;
}

// ---------------------------------------------------------------------------------------------
// CcJualTabel

CcJualTabel::CcJualTabel() : FilteredListForm(QStringLiteral("TABEL PENJUALAN"), 0) {
    setObjectName(kList);
    sales_ = setSource(std::make_unique<TypedListSource<sales::SaleListRow>>(
        [this](Db& db, const ListFilter& f) {
            const sales::SaleList list = [&] {
                if (searching_)
                    return sales::searchSales(db, keyword_);
                sales::SaleListFilter filter;
                filter.from = f.from;
                filter.to = f.to;
                filter.tunaiKredit = f.box(QStringLiteral("TxtTunaiKredit"));
                filter.operatorName = f.box(QStringLiteral("TxtOperator"));
                filter.salesKode = f.box(QStringLiteral("TxtSalesKode"));
                filter.pelangganKode = f.box(QStringLiteral("TxtPelangganKode"));
                filter.dokterKode = f.box(QStringLiteral("TxtDokterKode"));
                return sales::saleList(db, filter);
            }();
            return ListPage<sales::SaleListRow>{list.rows, list.totalText()};
        },
        QStringLiteral("0")));
    Label1->setText(QStringLiteral("MULAI TANGGAL"));
    Label2->setText(QStringLiteral("S/D TANGGAL"));
    CmdRefresh->hide();
    CmdCetak->hide();

    const FormBuilder form = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255));
    const Look party = Look::font(kSansSerif, 8.25).withColour(QColor(0, 0, 192));
    auto partyChanged = [this] {
        TampilkanPelangganName();
        TampilkanSalesName();
    };
    form.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {3480, 960, 1575, 255}, caption);
    TxtTunaiKredit = addFilterBox(QStringLiteral("TxtTunaiKredit"), {3480, 1200, 1575, 315},
                                  {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, partyChanged);
    form.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {5160, 960, 1575, 255}, caption);
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {5160, 1200, 1575, 315}, {}, partyChanged);
    TxtSalesTelpon = form.label(QStringLiteral("TxtSalesTelpon"), QString(), {6840, 240, 1800, 195}, party);
    TxtSalesAlamat = form.label(QStringLiteral("TxtSalesAlamat"), QString(), {6840, 480, 1800, 195}, party);
    TxtSalesNama = form.label(QStringLiteral("TxtSalesNama"), QString(), {6840, 720, 1800, 195}, party);
    form.label(QStringLiteral("LblSales"), QStringLiteral("SALES"), {6840, 960, 1575, 255}, caption);
    TxtSalesKode = addFilterBox(QStringLiteral("TxtSalesKode"), {6840, 1200, 1575, 315}, {}, partyChanged);
    TxtPelangganTelpon = form.label(QStringLiteral("TxtPelangganTelpon"), QString(), {8520, 240, 1800, 195}, party);
    TxtPelangganAlamat = form.label(QStringLiteral("TxtPelangganAlamat"), QString(), {8520, 480, 1800, 195}, party);
    TxtPelangganNama = form.label(QStringLiteral("TxtPelangganNama"), QString(), {8520, 720, 1800, 195}, party);
    form.label(QStringLiteral("LblPelanggan"), QStringLiteral("PELANGGAN"), {8520, 960, 1575, 255}, caption);
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {8520, 1200, 1575, 315}, {}, partyChanged);
    TxtDokterKode = addFilterBox(QStringLiteral("TxtDokterKode"), {10200, 1200, 1575, 315}, {});
    TxtDokterKode->hide();
    form.label(QStringLiteral("LblTotal"), QStringLiteral("TOTAL GRANDTOTAL"), {10440, 240, 2400, 255}, caption);
    TxtTotalGrandTotal = form.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("TOTAL GRANDTOTAL"),
                                    {10440, 480, 2400, 450}, Look::font(QStringLiteral("Arial Black"), 15.75));
    setTotalLabel(TxtTotalGrandTotal);
    for (QLabel* l : {TxtSalesTelpon, TxtSalesAlamat, TxtSalesNama, TxtPelangganTelpon, TxtPelangganAlamat, TxtPelangganNama})
        l->setMinimumWidth(twips(1800));

    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdLihat = form.button(QStringLiteral("CmdLihat"), QStringLiteral("Tampilkan di Kasir"), {240, 0, 1815, 375}, buttons);
    CmdDetail = form.button(QStringLiteral("CmdDetail"), QStringLiteral("Lihat Detail"), {2160, 0, 1815, 375}, buttons);
    CmdHapus->setText(QStringLiteral("Hapus"));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));

    // "Hapus" opens the cancellation window instead of deleting a row of the list.
    setRights(QString(), QString(), QStringLiteral("PenjualanB3"));
    setButtons(false, false, true);
    disconnect(CmdHapus, &QPushButton::clicked, nullptr, nullptr);
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapusJual_Click(); });
    connect(CmdLihat, &QPushButton::clicked, this, [this] { CmdLihat_Click(); });
    connect(CmdDetail, &QPushButton::clicked, this, [this] { CmdDetail_Click(); });
    connect(LV1, &ListView::rowDoubleClicked, this, [this] { CmdLihat_Click(); });
    connect(LV1, &QAbstractItemView::clicked, this, [this] {
        if (!LV1->isEmpty())
            refillDetail();
    });
    LV1->installEventFilter(this);
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> CcJualTabel::columns() const {
    return {{QStringLiteral("No"), 800},
            {QStringLiteral("Faktur"), 2500},
            {QStringLiteral("Tanggal"), 2000},
            {QStringLiteral("TunaiKredit"), 2000},
            {QStringLiteral("nHari"), 1500},
            {QStringLiteral("JatuhTempo"), 1500},
            {QStringLiteral("GrandTotal"), 1500},
            {QStringLiteral("ReturRp"), 1500},
            {QStringLiteral("Operator"), 1500},
            {QStringLiteral("  =>"), 550},
            {QStringLiteral("Sales Kode"), 1500},
            {QStringLiteral("Sales Nama"), 1500},
            {QStringLiteral("Sales Telpon"), 1500},
            {QStringLiteral("Pelanggan Kode"), 1500},
            {QStringLiteral("Pelanggan Nama"), 1500},
            {QStringLiteral("Pelanggan Alamat"), 1500},
            {QStringLiteral("Pelanggan Telpon"), 1500},
            {QStringLiteral("Keterangan"), 1500}};
}

void CcJualTabel::loadFilters() {
    QStringList users, salesCodes, customers, doctors;
    read([&](Db& db) {
        users = sales::columnValues(db, QStringLiteral("MASTERUSER"), QStringLiteral("Nama"));
        customers = sales::columnValues(db, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("Kode"));
        doctors = sales::columnValues(db, QStringLiteral("MASTERDOKTER"), QStringLiteral("Kode"));
        salesCodes = sales::columnValues(db, QStringLiteral("MASTERSALES"), QStringLiteral("Kode"));
    });
    setFilterItems(TxtOperator, users);
    setFilterItems(TxtPelangganKode, customers);
    setFilterItems(TxtDokterKode, doctors);
    setFilterItems(TxtSalesKode, salesCodes);
    AturKetersediaanTombol();
}

void CcJualTabel::onActivate() {
    FilteredListForm::onActivate();
    AturKetersediaanTombol();
}

void CcJualTabel::LakukanPencarian() {
    const QString text = TxtCari->text();
    keyword_ = text == QLatin1String(kSearchPlaceholder) ? QString() : text;
    searching_ = true;
    FilteredListForm::IsiLV1();
    searching_ = false;
}

void CcJualTabel::AturKetersediaanTombol() {
    ListForm::AturKetersediaanTombol();
    CmdLihat->setVisible(rightGranted(QStringLiteral("PenjualanB1")));
    CmdDetail->setVisible(rightGranted(QStringLiteral("PenjualanB2")));
    CmdHapus->setVisible(rightGranted(QStringLiteral("PenjualanB3")));
}

void CcJualTabel::TampilkanSalesName() {
    sales::PartyLines p;
    read([&](Db& db) { p = sales::partyLines(db, QStringLiteral("MASTERSALES"), TxtSalesKode->currentText()); });
    TxtSalesNama->setText(p.nama);
    TxtSalesAlamat->setText(p.alamat);
    TxtSalesTelpon->setText(p.telpon);
}

void CcJualTabel::TampilkanPelangganName() {
    sales::PartyLines p;
    read([&](Db& db) { p = sales::partyLines(db, QStringLiteral("MASTERPELANGGAN"), TxtPelangganKode->currentText()); });
    TxtPelangganNama->setText(p.nama);
    TxtPelangganAlamat->setText(p.alamat);
    TxtPelangganTelpon->setText(p.telpon);
}

QString CcJualTabel::currentFaktur() const { return LV1->selectedText(1); }

QStringList CcJualTabel::currentLabels() const {
    QStringList labels;
    for (int c = 1; c <= 6; ++c)
        labels << LV1->selectedText(c);
    return labels;
}

void CcJualTabel::LIHAT() {
    const QString faktur = currentFaktur();
    std::optional<sales::Sale> sale;
    if (!read([&](Db& db) { sale = sales::readPostedSale(db, faktur); }))
        return;
    if (!sale) {
        sale = sales::Sale{};
        sale->header.faktur = faktur;
    }
    if (!showSaleInViewer(*sale))
        Msg::info(this, QString::fromLatin1(kNoSaleViewer), QString(), Msg::Icon::Information);
}

void CcJualTabel::CmdLihat_Click() {
    if (LV1->isEmpty() || !CmdLihat->isVisible() || !rightHeld(this, QStringLiteral("PenjualanB1")))
        return;
    LIHAT();
}

void CcJualTabel::CmdDetail_Click() {
    if (LV1->isEmpty() || !CmdDetail->isVisible() || !rightHeld(this, QStringLiteral("PenjualanB2")))
        return;
    QWidget* w = FormRegistry::instance().form(kDetail);
    if (!w)
        return;
    w->move(0, 0);
    FormRegistry::instance().focus(kDetail);
    refillDetail();
}

void CcJualTabel::CmdHapusJual_Click() {
    if (LV1->isEmpty() || !CmdHapus->isVisible() || !rightHeld(this, QStringLiteral("PenjualanB3")))
        return;
    const QString faktur = currentFaktur();
    FormRegistry::instance().focus(kCancel);
    if (auto* c = FormRegistry::instance().get<CcJualHapus>(kCancel))
        c->TxtFaktur->setText(faktur);
}

void CcJualTabel::refillDetail() {
    if (auto* d = dynamic_cast<CcJualTabelDetail*>(FormRegistry::instance().form(kDetail)))
        d->IsiLV1();
}

bool CcJualTabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LV1 && event->type() == QEvent::KeyRelease)
        refillDetail();
    return FilteredListForm::eventFilter(watched, event);
}

void CcJualTabel::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    if (H - 2700 >= 0 && W - 500 >= 0)
        placeTwips(LV1, 120, 1560, W - 500, H - 2700);
    placeTwips(CmdLihat, 240, H - 1000, 1815, 375);
    placeTwips(CmdDetail, 2160, H - 1000, 1815, 375);
    placeTwips(CmdHapus, 4080, H - 1000, 1095, 375);
}

// ---------------------------------------------------------------------------------------------
// CcJualTabelDetail

CcJualTabelDetail::CcJualTabelDetail() {
    setObjectName(kDetail);
    setWindowTitle(QStringLiteral("Daftar Detail "));
    setFixedSize(twips(14295), twips(3345));
    setStayLoaded(true);
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    LV1 = f.list(QStringLiteral("LV1"), {0, 0, 14295, 2535});
    LV1->setColumns({{QStringLiteral("No"), 800},
                     {QStringLiteral("Faktur"), 2400},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 3000},
                     {QStringLiteral("Jumlah"), 1000},
                     {QStringLiteral("Satuan"), 1000},
                     {QStringLiteral("Harga"), 1200},
                     {QStringLiteral("Disc"), 1200},
                     {QStringLiteral("Total"), 1200}});
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (int i = 0; i < 6; ++i)
        *labels[i] = f.label(QStringLiteral("Label%1").arg(i + 1), QStringLiteral("--"),
                             {i < 3 ? 120.0 : 2040.0, 2640.0 + 240 * (i % 3), 0, 0});
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    CmdOk = f.button(QStringLiteral("CmdOk"), QStringLiteral("OK"), {6360, 2640, 1815, 495}, tahoma);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {12000, 2880, 975, 255}, tahoma);
    CmdEksport = f.button(QStringLiteral("CmdEksport"), QStringLiteral("Eksport"), {13080, 2880, 975, 255}, tahoma);
    connect(CmdOk, &QPushButton::clicked, this, &QWidget::hide);
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakStruk(); });
    connect(CmdEksport, &QPushButton::clicked, this, [this] { Eksport(); });
}

void CcJualTabelDetail::onActivate() {
    move(0, 0);
    IsiLV1();
}

void CcJualTabelDetail::IsiLV1() {
    CcJualTabel* list = loadedList();
    LV1->clear();
    lines_.clear();
    if (!list || list->LV1->isEmpty())
        return;
    const QString faktur = list->currentFaktur();
    if (withDb(this, [&](Db& db) { lines_ = sales::saleDetailLines(db, faktur); })) {
        QVector<QStringList> cells;
        for (const sales::SaleDetailLine& l : lines_)
            cells.append(l.cells(0).mid(1));
        LV1->setRows(cells);
    }
    const QStringList texts = list->currentLabels();
    QLabel* labels[] = {Label1, Label2, Label3, Label4, Label5, Label6};
    for (int i = 0; i < 6; ++i) {
        labels[i]->setText(texts.value(i));
        labels[i]->adjustSize();
    }
}

void CcJualTabelDetail::CetakStruk() {
    sales::SaleDetailSnapshot s;
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6})
        s.labels << l->text();
    s.lines = lines_;
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, QStringLiteral("Detail Penjualan"));
    const bool sent = sales::printSaleDetail(*printer, s);
    tellPrintResult(this, sent, printer->destination());
}

void CcJualTabelDetail::Eksport() {
    CcJualTabel* list = loadedList();
    if (!list || list->LV1->isEmpty())
        return;
    const QString faktur = list->currentFaktur();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString path;
    const bool ok = withDb(this, [&](Db& db) { path = sales::exportSaleDetail(db, faktur); });
    QGuiApplication::restoreOverrideCursor();
    if (!ok)
        return;
    Msg::info(this, sales::saleDetailExportMessage(path), QString(), Msg::Icon::Information);
    if (!openWithDefaultProgram(path))
        Msg::info(this, cannotOpenMessage(path), QString(), Msg::Icon::Information);
}

// ---------------------------------------------------------------------------------------------
// CcJualHapus

CcJualHapus::CcJualHapus() {
    setObjectName(kCancel);
    setWindowTitle(QStringLiteral("HAPUS SATU TRANSAKSI"));
    setWindowModality(Qt::NonModal);
    setFixedSize(twips(7860), twips(5955));
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    Text1 = f.memo(QStringLiteral("Text1"), {120, 120, 7335, 2415});
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setPlainText(sales::cancelExplanation());
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(142, 176, 218));
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    Text1->setPalette(p);
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {120, 2880, 4335, 375}, Look::font(kSansSerif, 12));
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    CmdHapus = f.button(QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"), {4560, 2880, 1095, 375}, tahoma);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {6360, 2880, 1215, 375}, tahoma);
    LV1 = f.list(QStringLiteral("LV1"), {120, 3480, 7575, 2295});
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 3000},
                     {QStringLiteral("Jumlah"), 1400},
                     {QStringLiteral("Satuan"), 1400},
                     {QString(), 0},
                     {QStringLiteral("Harga"), 1500},
                     {QStringLiteral("Diskon"), 1500},
                     {QStringLiteral("Netto"), 1500},
                     {QStringLiteral("Total"), 1500},
                     {QString(), 0}});
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { LIHAT(); });
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapus_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void CcJualHapus::LIHAT() {
    std::optional<sales::Sale> sale;
    LV1->clear();
    if (TxtFaktur->text().isEmpty() || !withDb(this, [&](Db& db) { sale = sales::readPostedSale(db, TxtFaktur->text()); }) ||
        !sale)
        return;
    QVector<QStringList> rows;
    for (const sales::SaleLine& l : sale->lines)
        rows.append({l.kode, l.nama, plainNumber(l.jumlah), l.satuan, plainNumber(l.hargaBeli), plainNumber(l.hargaJual),
                     plainNumber(l.diskon), plainNumber(l.hargaBersih), plainNumber(l.total), plainNumber(l.laba)});
    LV1->setRows(rows);
}

void CcJualHapus::CmdHapus_Click() {
    if (TxtFaktur->text().trimmed().isEmpty())
        return;
    if (!rightHeld(this, QStringLiteral("PenjualanB3")))
        return;
    LIHAT();
    if (!Msg::question(this, sales::cancelQuestion(), QStringLiteral("Konfirmasi"), Msg::Icon::Question, Msg::Button::No))
        return;
    const QString faktur = TxtFaktur->text();
    if (!withDb(this, [&](Db& db) { sales::cancelSale(db, faktur, OperatorAktif, QDateTime::currentDateTime()); }))
        return;
    for (const QString& m : sales::cancelMessages())
        Msg::info(this, m, QString(), Msg::Icon::Information);
    TxtFaktur->clear();
    LIHAT();
    ListForm::refillLoaded(kList);
}

// ---------------------------------------------------------------------------------------------

void registerSaleListForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] {
        auto* f = new CcJualTabel;
        f->setOpenMaximized(true);
        return f;
    });
    forms.registerForm(kDetail, FormKind::OwnedWindow, [] { return new CcJualTabelDetail; });
    forms.registerForm(kCancel, FormKind::OwnedWindow, [] { return new CcJualHapus; });
    registerReturnForms();
}

}  // namespace tk
