/*
 * Shows purchases in two windows that share one column set and one kind of list source. The source
 * turns the dates and boxes into a purchase query and returns the rows together with their total
 * text. Each window's IsiLV1 runs that query through the base class and then copies the total and
 * the title to its labels. Printing takes rows and total back from the window, so the paper agrees
 * with the screen even if the database has changed in between. The supplier window also keeps a
 * panel of supplier details, renewed at each refill.
 */
#include "reports/forms/purchasereportforms.h"

#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QLineEdit>

namespace tk {

namespace {

// The order fixes the cell numbers listedPurchases copies: 1 is Faktur, 7 GrandTotal and 8
// Operator. Moving a column here changes what both printouts receive.
QList<ListColumn> purchaseColumns() {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}};
    for (const char* t : {"Faktur", "Tanggal", "Tunai/Kredit", "JatuhTempo", "Kode Suplier", "Nama Suplier", "GrandTotal",
                          "Operator"})
        c.append({QString::fromLatin1(t), 1500});
    return c;
}

const QStringList kCashCredit = {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")};

// The purchases of the period narrowed by the cash / credit box and by `partyBox`, the operator box or
// the supplier box, with their total.
std::unique_ptr<TypedListSource<reports::ReportRow>> purchaseSource(const QString& partyBox) {
    // The box's name is captured by value because the source runs long after this function has
    // returned.
    return std::make_unique<TypedListSource<reports::ReportRow>>([partyBox](Db& db, const ListFilter& f) {
        reports::PurchaseReportFilter filter;
        filter.from = f.from;
        filter.to = f.to;
        filter.tunaiKredit = f.box(QStringLiteral("TxtTunaiKredit"));
        // One shared query serves both windows: the name "TxtSuplierKode" fills the supplier
        // field, and another name, such as "TxtOperator", fills the operator field. The field not
        // chosen keeps its default.
        if (partyBox == QLatin1String("TxtSuplierKode"))
            filter.suplierKode = f.box(partyBox);
        else
            filter.operatorName = f.box(partyBox);
        const reports::PurchaseReport r = reports::purchaseReport(db, filter);
        // The total text travels with the rows it belongs to; IsiLV1 picks it up through
        // purchases_->total().
        return ListPage<reports::ReportRow>{r.rows, r.totalText()};
    });
}

// The list's cells 1 to 8 of every row, the printout's copy of what the window shows.
QVector<QStringList> listedPurchases(const ListView* list) { return list->texts({1, 2, 3, 4, 5, 6, 7, 8}); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// EeLaporanBeli

EeLaporanBeli::EeLaporanBeli() : PeriodReportForm(QStringLiteral("EeLaporanBeli"), QStringLiteral("LAPORAN PENJUALAN"), 0) {
    // The source is handed over to the form. The pointer kept here does not own it and serves to
    // read the total after a fill.
    purchases_ = setSource(purchaseSource(QStringLiteral("TxtOperator")));
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    LblTunaiKredit = f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 1200, 1695, 255}, caption);
    TxtTunaiKredit = addReportFilter(QStringLiteral("TxtTunaiKredit"), {4800, 1440, 2055, 360}, kCashCredit);
    LblOperator = f.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {6960, 1200, 1695, 255}, caption);
    // The box starts without names; loadFilters fills it from the database by way of
    // TampilkanUserName.
    TxtOperator = addReportFilter(QStringLiteral("TxtOperator"), {6960, 1440, 2055, 360}, {});
    const Look figure = Look::font(kSansSerif, 13.5, true).withColour(kBlue).right();
    Label5 = f.label(QStringLiteral("Label5"), QStringLiteral("TOTAL GRANDTOTAL"), {9570, 600, 2100, 240}, caption.right());
    TxtTotalGrandTotal = f.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("GRANDTOTAL"), {11445, 600, 2100, 360}, figure);
}

QList<ListColumn> EeLaporanBeli::columns() const { return purchaseColumns(); }

void EeLaporanBeli::TampilkanUserName() {
    fillLookupBox(TxtOperator, QStringLiteral("MASTERUSER"), QStringLiteral("Nama"));
}

void EeLaporanBeli::IsiLV1() {
    // The fill must come first: the total below belongs to the last run of the source, so reading
    // it earlier would show the figure of the previous filter.
    FilteredListForm::IsiLV1();
    TxtTotalGrandTotal->setText(purchases_->total());
    setTitle(reports::purchaseReportTitle(TxtTunaiKredit->currentText()));
}

void EeLaporanBeli::CetakLAPORAN() {
    reports::PurchaseReportSnapshot s;
    // Without the shop's header lines nothing is printed; stamp has already shown the error.
    if (!stamp(s))
        return;
    s.operatorFilter = TxtOperator->currentText();
    s.rows = listedPurchases(LV1);
    s.total = TxtTotalGrandTotal->text();
    printOn(this, QStringLiteral("Laporan Pembelian"), [&s](ColumnPrinter& p) { return reports::printPurchaseReport(p, s); });
}

// ---------------------------------------------------------------------------------------------
// EeLaporanBeliPerSuplier

EeLaporanBeliPerSuplier::EeLaporanBeliPerSuplier()
    : PeriodReportForm(QStringLiteral("EeLaporanBeliPerSuplier"), QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER"), 30) {
    purchases_ = setSource(purchaseSource(QStringLiteral("TxtSuplierKode")));
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 1200, 1695, 255}, caption);
    TxtTunaiKredit = addReportFilter(QStringLiteral("TxtTunaiKredit"), {4800, 1440, 2055, 360}, kCashCredit);
    f.label(QStringLiteral("LblSuplierKode"), QStringLiteral("KODE SUPLIER"), {6960, 1200, 1695, 255}, caption);
    TxtSuplierKode = addReportFilter(QStringLiteral("TxtSuplierKode"), {6960, 1440, 2055, 360}, {});

    const Look plain = Look::font(kSansSerif, 9.75);
    const Look bold = Look::font(kSansSerif, 9.75, true);
    const char* captions[] = {"Kode Suplier", "Nama Suplier", "Alamat Suplier", "Telpon Suplier"};
    const char* names[] = {"TxtSuplierKode2", "TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon"};
    // Addresses of the member pointers, so that the loop can create each label and store it in its
    // own field. The three arrays are matched by index and must keep the same order.
    QLabel** panel[] = {&TxtSuplierKode2, &TxtSuplierNama, &TxtSuplierAlamat, &TxtSuplierTelpon};
    for (int i = 0; i < 4; ++i) {
        // The rows lie 270 twips apart: 240, 510, 780 and 1050, which leaves room for the total at
        // 1440.
        const double top = 240 + 270 * i;
        f.label(QString(), QString::fromLatin1(captions[i]), {9240, top, 1575, 255}, plain);
        *panel[i] = f.label(QString::fromLatin1(names[i]), QStringLiteral("--"), {11400, top, 0, 0}, bold);
    }
    f.label(QStringLiteral("Label5"), QStringLiteral("TOTAL GRANDTOTAL"), {9240, 1440, 0, 0}, plain);
    TxtTotalGrandTotal = f.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("--"), {11400, 1440, 0, 0}, bold);
}

QList<ListColumn> EeLaporanBeliPerSuplier::columns() const { return purchaseColumns(); }

void EeLaporanBeliPerSuplier::TampilkanUserName() {
    fillLookupBox(TxtSuplierKode, QStringLiteral("MASTERSUPLIER"), QStringLiteral("Kode"));
    // Changing the box's text normally refills the list. The blocker holds that signal back, so
    // that clearing the text during loading does not start a query; it ends with this method.
    const QSignalBlocker block(TxtSuplierKode);
    showComboText(TxtSuplierKode, QString());
}

void EeLaporanBeliPerSuplier::TampilkanDataSuplierTerpilih() {
    const QString box = TxtSuplierKode->currentText();
    // Preset with the box's text and blank details. If the read fails, the panel shows these and
    // not the details of the supplier chosen before.
    reports::SupplierDetails d{box, QString(), QString(), QString()};
    withDb(this, [&](Db& db) { d = reports::supplierDetails(db, box); });
    TxtSuplierKode2->setText(d.kode);
    TxtSuplierNama->setText(d.nama);
    TxtSuplierAlamat->setText(d.alamat);
    TxtSuplierTelpon->setText(d.telpon);
    // The texts vary in length, so each label is sized again or a longer name would be cut off.
    for (QLabel* l : {TxtSuplierKode2, TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon})
        l->adjustSize();
}

void EeLaporanBeliPerSuplier::IsiLV1() {
    // The panel is read from the box's current text, apart from the list's query, so it follows
    // the box even when no purchase matches.
    TampilkanDataSuplierTerpilih();
    FilteredListForm::IsiLV1();
    TxtTotalGrandTotal->setText(purchases_->total());
    TxtTotalGrandTotal->adjustSize();
    setTitle(reports::supplierPurchaseReportTitle(TxtTunaiKredit->currentText()));
}

void EeLaporanBeliPerSuplier::CetakLAPORAN() {
    reports::PurchaseReportSnapshot s;
    if (!stamp(s))
        return;
    // The code comes from the box, the other three details from the panel as last filled by
    // IsiLV1.
    s.supplier = {TxtSuplierKode->currentText(), TxtSuplierNama->text(), TxtSuplierAlamat->text(), TxtSuplierTelpon->text()};
    s.rows = listedPurchases(LV1);
    s.total = TxtTotalGrandTotal->text();
    printOn(this, QStringLiteral("Laporan Pembelian Per Suplier"), [&s](ColumnPrinter& p) { return reports::printSupplierPurchaseReport(p, s); });
}

// ---------------------------------------------------------------------------------------------

void registerPurchaseReportForms() {
    // The report menu finds windows by their registered names. An entry whose form name is not
    // registered stays disabled there, so these strings must match the entries.
    auto& forms = FormRegistry::instance();
    forms.registerForm(QStringLiteral("EeLaporanBeli"), FormKind::Child, [] { return new EeLaporanBeli; });
    forms.registerForm(QStringLiteral("EeLaporanBeliPerSuplier"), FormKind::Child, [] { return new EeLaporanBeliPerSuplier; });
}

}  // namespace tk
