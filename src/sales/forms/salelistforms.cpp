/*
 * Builds the list of saved sales, its detail window and its cancel window, and registers them
 * along with the return forms. The three windows reach each other by registry name, not by stored
 * pointers: the list tells the detail to refill, the detail then asks the list for its current
 * row, and the cancel window is handed the invoice number through its text box. The detail and
 * cancel windows are shared window classes, shaped here by a design of columns, texts and
 * functions. A sale goes to the cashier screen through one installed function, so the list needs
 * no knowledge of that screen.
 */
#include "sales/forms/salelistforms.h"

#include "sales/forms/returnforms.h"
#include "sales/forms/saleviewer.h"
#include "sales/salecancel.h"
#include "sales/saleposting.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/partylines.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "core/numbers.h"
#include "users/forms/operatorforms.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tk {

namespace {

// These names serve twice, as registry keys and as object names. Every lookup between the three
// windows goes through them, so registration and lookup must keep using the same constants.
const QString kList = QStringLiteral("CcJualTabel");
const QString kDetail = QStringLiteral("CcJualTabelDetail");
const QString kCancel = QStringLiteral("CcJualHapus");

// A local static is built on first use, so a viewer can be installed at any point of the start-up.
// Until then it is an empty function, which showSaleInViewer() tests for.
SaleViewer& viewer() {
    static SaleViewer v;
    return v;
}

// Null when the list is not loaded or when the name belongs to a window of another type; callers
// must test the result.
CcJualTabel* loadedList() { return dynamic_cast<CcJualTabel*>(FormRegistry::instance().loaded(kList)); }

}  // namespace

void setSaleViewer(SaleViewer v) { viewer() = std::move(v); }

bool showSaleInViewer(const sales::Sale& sale) {
    // Calling an empty std::function throws, so the test has to come before the call.
    if (!viewer())
        return false;
    viewer()(sale);
    return true;
}

// ---------------------------------------------------------------------------------------------
// CcJualTabel

CcJualTabel::CcJualTabel() : FilteredListForm(QStringLiteral("TABEL PENJUALAN"), 0) {
    setObjectName(kList);
    // The form takes over the source through the unique_ptr; `sales_` is only a typed view of it,
    // kept so that rows() can return sale rows without a cast.
    sales_ = setSource(std::make_unique<TypedListSource<sales::SaleListRow>>(
        [](Db& db, const ListFilter& f) {
            // A search: the sales of every date matching the keyword, with their own total.
            const sales::SaleList list = [&] {
                if (f.searched)
                    return sales::searchSales(db, f.search);
                // Only this branch passes through saleListFilter(); a search hands over nothing
                // but its keyword.
                return sales::saleList(db, saleListFilter(f));
            }();
            // Rows and total text come from the same SaleList, so the total shown belongs to the
            // rows shown.
            return ListPage<sales::SaleListRow>{list.rows, list.totalText()};
        },
        QStringLiteral("0")));
    // The period frame stands at the left with the title beside it, the filters after both.
    placePeriodFrame(120, true);
    Label7->move(twips(4800), twips(120));
    CmdRefresh->hide();
    CmdCetak->hide();

    const FormBuilder form = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255));
    const Look party = Look::font(kSansSerif, 8.25).withColour(QColor(0, 0, 192));
    // Shared by four filter boxes, so a change in any of them refreshes both the sales person and
    // the customer lines. It uses boxes and labels that are created further down, so it must not
    // run before the constructor has made them.
    auto partyChanged = [this] {
        TampilkanPelangganName();
        TampilkanSalesName();
    };
    form.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 960, 1575, 255}, caption);
    TxtTunaiKredit = addFilterBox(QStringLiteral("TxtTunaiKredit"), {4800, 1200, 1575, 315},
                                  {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")}, partyChanged);
    form.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {6480, 960, 1575, 255}, caption);
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {6480, 1200, 1575, 315}, {}, partyChanged);
    TxtSalesTelpon = form.label(QStringLiteral("TxtSalesTelpon"), QString(), {8160, 240, 1800, 195}, party);
    TxtSalesAlamat = form.label(QStringLiteral("TxtSalesAlamat"), QString(), {8160, 480, 1800, 195}, party);
    TxtSalesNama = form.label(QStringLiteral("TxtSalesNama"), QString(), {8160, 720, 1800, 195}, party);
    form.label(QStringLiteral("LblSales"), QStringLiteral("SALES"), {8160, 960, 1575, 255}, caption);
    TxtSalesKode = addFilterBox(QStringLiteral("TxtSalesKode"), {8160, 1200, 1575, 315}, {}, partyChanged);
    TxtPelangganTelpon = form.label(QStringLiteral("TxtPelangganTelpon"), QString(), {9840, 240, 1800, 195}, party);
    TxtPelangganAlamat = form.label(QStringLiteral("TxtPelangganAlamat"), QString(), {9840, 480, 1800, 195}, party);
    TxtPelangganNama = form.label(QStringLiteral("TxtPelangganNama"), QString(), {9840, 720, 1800, 195}, party);
    form.label(QStringLiteral("LblPelanggan"), QStringLiteral("PELANGGAN"), {9840, 960, 1575, 255}, caption);
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {9840, 1200, 1575, 315}, {}, partyChanged);
    // Must exist although it is hidden, because loadFilters() fills it with the doctor codes. It
    // gets no change handler, as no label depends on it.
    TxtDokterKode = addFilterBox(QStringLiteral("TxtDokterKode"), {11520, 1200, 1575, 315}, {});
    TxtDokterKode->hide();
    form.label(QStringLiteral("LblTotal"), QStringLiteral("TOTAL GRANDTOTAL"), {11760, 240, 2400, 255}, caption);
    TxtTotalGrandTotal = form.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("TOTAL GRANDTOTAL"),
                                    {11760, 480, 2400, 450}, Look::font(QStringLiteral("Arial Black"), 15.75));
    setTotalLabel(TxtTotalGrandTotal);
    // These labels start out empty and get their text later, so a minimum width holds their place:
    // 1800 twips, or 1.25 inch, the width they are created with.
    for (QLabel* l : {TxtSalesTelpon, TxtSalesAlamat, TxtSalesNama, TxtPelangganTelpon, TxtPelangganAlamat, TxtPelangganNama})
        l->setMinimumWidth(twips(1800));

    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    // The top of 0 is provisional: layoutForm() moves both buttons to 1000 twips above the bottom
    // edge.
    CmdLihat = form.button(QStringLiteral("CmdLihat"), QStringLiteral("Tampilkan di Kasir"), {240, 0, 1815, 375}, buttons);
    CmdDetail = form.button(QStringLiteral("CmdDetail"), QStringLiteral("Lihat Detail"), {2160, 0, 1815, 375}, buttons);
    CmdHapus->setText(QStringLiteral("Hapus"));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));

    // "Hapus" opens the cancellation window instead of deleting a row of the list.
    setRights(QString(), QString(), QStringLiteral("PenjualanB3"));
    setButtons(false, false, true);
    // This drops every connection of the clicked signal, whoever made it. It must therefore stay
    // ahead of the connect below, or it would cut the new handler too.
    disconnect(CmdHapus, &QPushButton::clicked, nullptr, nullptr);
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapusJual_Click(); });
    connect(CmdLihat, &QPushButton::clicked, this, [this] { CmdLihat_Click(); });
    connect(CmdDetail, &QPushButton::clicked, this, [this] { CmdDetail_Click(); });
    // A double click goes through the button's handler, so it meets the same tests for an empty
    // list, a hidden button and a missing right.
    connect(LV1, &ListView::rowDoubleClicked, this, [this] { CmdLihat_Click(); });
    connect(LV1, &QAbstractItemView::clicked, this, [this] {
        if (!LV1->isEmpty())
            refillDetail();
    });
    // The clicked signal does not report moves made with the arrow keys; eventFilter() picks those
    // up from the list's key events.
    LV1->installEventFilter(this);
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

// The order is relied on elsewhere: currentFaktur() reads column 1, and currentLabels() reads
// columns 1 to 6, Faktur to GrandTotal. A column inserted before GrandTotal shifts what the detail
// window shows and, if put before Faktur, which sale the buttons act on.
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
    // All four code lists are fetched in one read() into local lists, and the boxes are touched
    // only after it has ended.
    read([&](Db& db) {
        users = columnValues(db, QStringLiteral("MASTERUSER"), QStringLiteral("Nama"));
        customers = columnValues(db, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("Kode"));
        doctors = columnValues(db, QStringLiteral("MASTERDOKTER"), QStringLiteral("Kode"));
        salesCodes = columnValues(db, QStringLiteral("MASTERSALES"), QStringLiteral("Kode"));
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

// Runs after the base class and so has the last word on "Hapus". Visibility counts beyond looks:
// the click handlers return when their button is hidden, which also stops the double click on a
// row.
void CcJualTabel::showButtons(const GrantedCheck& granted) {
    ListForm::showButtons(granted);
    CmdLihat->setVisible(granted(QStringLiteral("PenjualanB1")));
    CmdDetail->setVisible(granted(QStringLiteral("PenjualanB2")));
    CmdHapus->setVisible(granted(QStringLiteral("PenjualanB3")));
}

void CcJualTabel::TampilkanSalesName() {
    showPartyLines(this, QStringLiteral("MASTERSALES"), TxtSalesKode->currentText(), TxtSalesNama, TxtSalesAlamat,
                   TxtSalesTelpon);
}

void CcJualTabel::TampilkanPelangganName() {
    showPartyLines(this, QStringLiteral("MASTERPELANGGAN"), TxtPelangganKode->currentText(), TxtPelangganNama,
                   TxtPelangganAlamat, TxtPelangganTelpon);
}

QString CcJualTabel::currentFaktur() const { return LV1->selectedText(1); }

// Column 0, the running number, is left out, so the first label is the invoice number. The detail
// window receives this list through `currentRow`.
QStringList CcJualTabel::currentLabels() const {
    QStringList labels;
    for (int c = 1; c <= 6; ++c)
        labels << LV1->selectedText(c);
    return labels;
}

// A failed read ends here without opening anything. The tests for an empty list and for the right
// are made by CmdLihat_Click() before it calls this.
void CcJualTabel::LIHAT() {
    const QString faktur = currentFaktur();
    std::optional<sales::Sale> sale;
    if (!read([&](Db& db) { sale = sales::readPostedSale(db, faktur); }))
        return;
    // A number with no posted sale is still shown, as a blank sale that carries only its invoice
    // number, so the viewer always gets a sale.
    if (!sale) {
        sale = sales::Sale{};
        sale->header.faktur = faktur;
    }
    if (!showSaleInViewer(*sale))
        Msg::info(this, QString::fromLatin1(kNoSaleViewer), QString(), Msg::Icon::Information);
}

void CcJualTabel::CmdLihat_Click() {
    // The tests run from left to right and stop at the first that applies, so the right is asked
    // for only when there is a row and the button shows.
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
    // The window takes its row from the list at this moment, so it shows the sale that is current
    // now and not the one of an earlier opening.
    refillDetail();
}

void CcJualTabel::CmdHapusJual_Click() {
    if (LV1->isEmpty() || !CmdHapus->isVisible() || !rightHeld(this, QStringLiteral("PenjualanB3")))
        return;
    // Taken before the cancel window gets the focus, so the box receives the row that was current
    // at the click.
    const QString faktur = currentFaktur();
    FormRegistry::instance().focus(kCancel);
    if (auto* c = FormRegistry::instance().get<CcJualHapus>(kCancel))
        c->TxtFaktur->setText(faktur);
}

// No row is passed along: IsiLV1() makes the detail fetch the current one by itself. If the
// registry gives no window of this type, nothing happens.
void CcJualTabel::refillDetail() {
    if (auto* d = dynamic_cast<CcJualTabelDetail*>(FormRegistry::instance().form(kDetail)))
        d->IsiLV1();
}

bool CcJualTabel::eventFilter(QObject* watched, QEvent* event) {
    // An event filter sees an event before the list does. On a key press the old row would still
    // be current; by the release the list has handled the press and moved on. The event is then
    // passed to the base class, so the list still receives it.
    if (watched == LV1 && event->type() == QEvent::KeyRelease)
        refillDetail();
    return FilteredListForm::eventFilter(watched, event);
}

// Sizes are in twips. The base class places its controls first, and the positions below replace
// its choice for the list and "Hapus".
void CcJualTabel::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    // A window too small for the list would give a negative size, so the list then keeps its last
    // place. With H = 9000 the list is 6300 high and ends at 7860, which leaves 140 twips above
    // the buttons at 8000.
    if (H - 2700 >= 0 && W - 500 >= 0)
        placeTwips(LV1, 120, 1560, W - 500, H - 2700);
    placeTwips(CmdLihat, 240, H - 1000, 1815, 375);
    placeTwips(CmdDetail, 2160, H - 1000, 1815, 375);
    placeTwips(CmdHapus, 4080, H - 1000, 1095, 375);
}

// ---------------------------------------------------------------------------------------------
// CcJualTabelDetail, CcJualHapus

namespace {

InvoiceDetailDesign detailDesign() {
    InvoiceDetailDesign d;
    d.objectName = kDetail;
    d.columns = {{QStringLiteral("No"), 800},     {QStringLiteral("Faktur"), 2400},  {QStringLiteral("Kode"), 2000},
                 {QStringLiteral("Nama"), 3000},  {QStringLiteral("Jumlah"), 1000},  {QStringLiteral("Satuan"), 1000},
                 {QStringLiteral("Harga"), 1200}, {QStringLiteral("Disc"), 1200},    {QStringLiteral("Total"), 1200}};
    d.commandLook = Look::font(QStringLiteral("Tahoma"), 9);
    d.printTitle = QStringLiteral("Detail Penjualan");
    // The list is looked up on each call and never captured, so the detail window can outlive it.
    // With no list, or an empty one, the result has no labels at all.
    d.currentRow = [] {
        CcJualTabel* list = loadedList();
        return list && !list->LV1->isEmpty() ? list->currentLabels() : QStringList();
    };
    d.lines = [](Db& db, const QString& faktur) { return sales::saleDetailLines(db, faktur); };
    d.print = sales::printSaleDetail;
    d.exportLines = [](Db& db, const QString& faktur) { return sales::exportSaleDetail(db, faktur); };
    d.exportMessage = sales::saleDetailExportMessage;
    return d;
}

InvoiceCancelDesign cancelDesign() {
    InvoiceCancelDesign d;
    d.objectName = kCancel;
    d.heightTwips = 5955;
    d.explanationHeightTwips = 2415;
    d.rowTopTwips = 2880;
    d.explanation = sales::cancelExplanation();
    // There are eleven columns, while `rows` below supplies ten texts, starting at Kode. The two
    // unnamed columns of width 0 take the purchase price (`hargaBeli`) and the profit (`laba`), so
    // both stay in the row without taking up room. Change the columns and the row texts together.
    d.columns = {{QStringLiteral("NO"), 0},        {QStringLiteral("Kode"), 2000},   {QStringLiteral("Nama"), 3000},
                 {QStringLiteral("Jumlah"), 1400}, {QStringLiteral("Satuan"), 1400}, {QString(), 0},
                 {QStringLiteral("Harga"), 1500},  {QStringLiteral("Diskon"), 1500}, {QStringLiteral("Netto"), 1500},
                 {QStringLiteral("Total"), 1500},  {QString(), 0}};
    // The same right governs "Hapus" in the list: in setRights(), in showButtons() and in
    // CmdHapusJual_Click(). The four places must agree.
    d.right = QStringLiteral("PenjualanB3");
    d.question = sales::cancelQuestion();
    d.messages = sales::cancelMessages();
    d.listForm = kList;
    // A number without a posted sale gives an empty table and no error.
    d.rows = [](Db& db, const QString& faktur) {
        QVector<QStringList> rows;
        if (const std::optional<sales::Sale> sale = sales::readPostedSale(db, faktur))
            for (const sales::SaleLine& l : sale->lines)
                rows.append({l.kode.trimmed(), l.nama, plainNumber(l.jumlah), l.satuan, plainNumber(l.hargaBeli), plainNumber(l.hargaJual),
                             plainNumber(l.diskon), plainNumber(l.hargaBersih), plainNumber(l.total), plainNumber(l.laba)});
        return rows;
    };
    d.cancel = [](Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now) {
        const DocumentCancellation c = sales::cancelSale(db, faktur, operatorName, now);
        InvoiceCancelDesign::Outcome outcome{c.refusal, {}};
        // The message on points is empty when there is nothing to tell; only a real text becomes a
        // note. It travels beside the refusal and does not replace it.
        if (const QString points = sales::pointsBelowZeroMessage(c); !points.isEmpty())
            outcome.notes << points;
        return outcome;
    };
    return d;
}

}  // namespace

// The design is built afresh for each window and handed to the base class, which does all the
// work; this class adds no behaviour of its own.
CcJualTabelDetail::CcJualTabelDetail() : InvoiceDetailWindow(detailDesign()) {}

CcJualHapus::CcJualHapus() : InvoiceCancelWindow(cancelDesign()) {}

// ---------------------------------------------------------------------------------------------

void registerSaleListForms() {
    auto& forms = FormRegistry::instance();
    // The registry gets functions that create the windows, not the windows themselves, so
    // registering builds nothing yet.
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
