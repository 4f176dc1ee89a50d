/*
 * Shows the sales of a period by payment terms and customer, with seven totals, and prints them as
 * a whole or for one amount. The list's source stores the full report in report_ and hands just
 * the rows to the list; IsiLV1() then writes the totals from report_ to the labels. Printing works
 * from the texts on the window, gathered by snapshot(), so a printout shows what the operator sees
 * without reading the sales again.
 */
#include "reports/forms/salespercustomerforms.h"

#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {

const QString kForm = QStringLiteral("EeLaporanJualPerPelanggan");

}  // namespace

EeLaporanJualPerPelanggan::EeLaporanJualPerPelanggan() : ReportWindow(kForm, QStringLiteral("LAPORAN PENJUALAN")) {
    // The two box names given to f.box() must be the names passed to addReportBox() below. report_
    // is set here as a side effect, and IsiLV1() relies on this running inside the base's fill.
    setSource(std::make_unique<TypedListSource<reports::SalesPerCustomerRow>>([this](Db& db, const ListFilter& f) {
        report_ = reports::salesPerCustomer(db, f.from, f.to, f.box(QStringLiteral("TxtTunaiKredit")),
                                            f.box(QStringLiteral("TxtPelangganKode")));
        return ListPage<reports::SalesPerCustomerRow>{report_.rows, {}};
    }));
    placePeriod(480);
    refillOnDateClick(this);
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 1200, 1410, 240}, caption);
    TxtTunaiKredit = addReportBox(QStringLiteral("TxtTunaiKredit"), {4800, 1440, 1455, 360});
    setFilterItems(TxtTunaiKredit, {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")});
    f.label(QStringLiteral("LblOperator"), QStringLiteral("KODE PELANGGAN"), {6360, 1200, 1845, 240}, caption);
    TxtPelangganKode = addReportBox(QStringLiteral("TxtPelangganKode"), {6360, 1440, 2175, 360});

    // The customer: captions right-aligned to 9345, the values from 9525.
    const char* captions[] = {"Kode", "Nama", "Alamat", "Telpon"};
    const char* captionNames[] = {"Label8", "Label6", "Label10", "Label12"};
    const char* valueNames[] = {"TxtPelangganKode2", "TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"};
    QLabel* customer[4];
    for (int i = 0; i < 4; ++i) {
        // The four rows stand at 480, 840, 1200 and 1560; the index ties captions, names and
        // customer[] together, so their order must match the assignments after the loop.
        const double top = 480 + 360 * i;
        f.label(QString::fromLatin1(captionNames[i]), QString::fromLatin1(captions[i]), {7845, top, 1500, 240},
                caption.right());
        customer[i] = f.label(QString::fromLatin1(valueNames[i]), QStringLiteral("--"), {9525, top, 2505, 240},
                              Look::font(kSansSerif, 9.75, true));
    }
    TxtPelangganKode2 = customer[0];
    TxtPelangganNama = customer[1];
    TxtPelangganAlamat = customer[2];
    TxtPelangganTelpon = customer[3];

    // The seven totals: captions right-aligned to 13725, the figures from 13920, one row every 240.
    const char* totalCaptions[] = {"TotalHPP",          "TotalPPN",         "TotalLABA",      "TotalDiskonITEM",
                                   "TotalDiskonFAKTUR", "TotalBiayaRESEP", "TotalGrandTOTAL"};
    const char* totalNames[] = {"TxtTotalHPP",          "TxtTotalPPN",         "TxtTotalLaba",      "TxtTotalDiskonITEM",
                                "TxtTotalDiskonFAKTUR", "TxtTotalBiayaRESEP", "TxtTotalGrandTotal"};
    // kSalesAmounts must be 7: both arrays above and the assignments below hold seven entries, and
    // a larger value would read past the arrays.
    QLabel* totals[reports::kSalesAmounts];
    for (int i = 0; i < reports::kSalesAmounts; ++i) {
        const double top = 240 + 240 * i;
        f.label(QString(), QString::fromLatin1(totalCaptions[i]), {11725, top, 2000, 195},
                Look::font(kSansSerif, 8.25).withColour(kBlue).right());
        totals[i] = f.label(QString::fromLatin1(totalNames[i]), QStringLiteral("--"), {13920, top, 1500, 195},
                            Look::font(kSansSerif, 8.25, true));
    }
    TxtTotalHPP = totals[0];
    TxtTotalPPN = totals[1];
    TxtTotalLaba = totals[2];
    TxtTotalDiskonITEM = totals[3];
    TxtTotalDiskonFAKTUR = totals[4];
    TxtTotalBiayaRESEP = totals[5];
    TxtTotalGrandTotal = totals[6];

    // The print buttons in their borderless bar; the window's own Cetak gives way to them.
    CmdCetak->hide();
    FrameCetak = f.panel(QStringLiteral("FrameCetak"), {0, 2640, 18135, 735}, QFrame::NoFrame);
    const FormBuilder bar = f.in(FrameCetak);
    struct Print {
        QPushButton** button;
        const char* name;
        const char* caption;
        double left, width;
        // The amount that the button prints; an empty one selects the global printout.
        std::optional<reports::SalesAmount> amount;
    };
    using A = reports::SalesAmount;
    const Print prints[] = {
        {&CmdCetakzzz, "CmdCetakzzz", "Cetak (GLOBAL)", 360, 1935, std::nullopt},
        {&CmdCetakHPP, "CmdCetakHPP", "Cetak HPP", 2520, 1455, A::Hpp},
        {&CmdCetakPPN, "CmdCetakPPN", "Cetak PPN", 4080, 1455, A::Ppn},
        {&CmdCetakLaba, "CmdCetakLaba", "Cetak Laba", 5640, 1455, A::Laba},
        {&CmdCetakDiskonItem, "CmdCetakDiskonItem", "Cetak Diskon Item", 7200, 1815, A::DiskonItem},
        {&CandyButton1, "CandyButton1", "Cetak Diskon Faktur", 9120, 1815, A::DiskonFaktur},
        {&CmdCetakBiayaResep, "CmdCetakBiayaResep", "Cetak Biaya Resep", 11040, 1695, A::BiayaResep},
    };
    for (const Print& p : prints) {
        *p.button = bar.button(QString::fromLatin1(p.name), QString::fromLatin1(p.caption), {p.left, 120, p.width, 375});
        (*p.button)->setFont(fontPt(QStringLiteral("Tahoma"), 9));
        // Copied for the handler, which runs after the prints table is gone.
        const auto amount = p.amount;
        connect(*p.button, &QPushButton::clicked, this, [this, amount] { cetak(amount); });
    }
    // FrameCetak was made later than CmdKeluar and so lies above it; raising the button keeps it
    // visible and clickable where the two overlap.
    CmdKeluar->raise();
}

// snapshot() picks its texts by column number, so a column added, removed or moved here needs the
// numbers there checked too.
QList<ListColumn> EeLaporanJualPerPelanggan::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}, {QStringLiteral("Faktur"), 2000}};
    for (const char* t : {"Tanggal ", "TunaiKredit", "JatuhTempo", "HPP", "PPN", "Laba", "DiskonItem", "DiskonFaktur",
                          "BiayaResep", "GrandTotal", "Operator"})
        c.append({QString::fromLatin1(t), 1300});
    return c;
}

// The order is that of report_.totalTexts(), which IsiLV1() pairs with these labels by index;
// snapshot() hands the totals to the printout in the same order.
QList<QLabel*> EeLaporanJualPerPelanggan::totalLabels() const {
    return {TxtTotalHPP, TxtTotalPPN, TxtTotalLaba, TxtTotalDiskonITEM, TxtTotalDiskonFAKTUR, TxtTotalBiayaRESEP,
            TxtTotalGrandTotal};
}

void EeLaporanJualPerPelanggan::TampilkanDataPelangganTerpilih() {
    showChosenParty(this, QStringLiteral("MASTERPELANGGAN"), TxtPelangganKode->currentText(), TxtPelangganKode2,
                    TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon);
}

void EeLaporanJualPerPelanggan::IsiLV1() {
    TampilkanDataPelangganTerpilih();
    // Cleared first: if the read fails, the totals below come from an empty report and not from
    // the previous filter.
    report_ = {};
    ReportWindow::IsiLV1();
    const QStringList texts = report_.totalTexts();
    const QList<QLabel*> labels = totalLabels();
    for (int i = 0; i < labels.size(); ++i) {
        // The texts are taken by the label's index, so totalTexts() has to give one for each
        // label, also for an empty report.
        labels[i]->setText(texts[i]);
        // A label does not grow with its text by itself: made 1500 twips wide for "--", it would
        // cut off a longer figure.
        labels[i]->adjustSize();
    }
    TxtHeader->setText(reports::salesPerCustomerTitle(TxtTunaiKredit->currentText()));
    TxtHeader->adjustSize();
}

reports::SalesPerCustomerSnapshot EeLaporanJualPerPelanggan::snapshot() const {
    reports::SalesPerCustomerSnapshot s;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.tunaiKredit = TxtTunaiKredit->currentText();
    s.pelangganKode = TxtPelangganKode->currentText();
    s.nama = TxtPelangganNama->text();
    s.alamat = TxtPelangganAlamat->text();
    s.telpon = TxtPelangganTelpon->text();
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    for (QLabel* l : totalLabels())
        s.totals << l->text();
    return s;
}

void EeLaporanJualPerPelanggan::cetak(std::optional<reports::SalesAmount> amount) {
    reports::SalesPerCustomerSnapshot s = snapshot();
    // The header is the one part read from the database here; a failed read leaves it empty and
    // the printout goes on.
    s.header = reportHeader();
    printReport(QStringLiteral("Laporan Penjualan Per-Pelanggan"), [&](ColumnPrinter& p) {
        // "Cetak HPP" arrives with A::Hpp and prints that one amount, "Cetak (GLOBAL)" with no
        // amount and prints the whole report. s and amount are captured by reference, so this has
        // to run before cetak() returns.
        return amount ? reports::printSalesPerCustomerAmount(p, s, *amount) : reports::printSalesPerCustomer(p, s);
    });
}

void registerSalesPerCustomerReportForms() {
    // The same kForm goes to the ReportWindow constructor, where it selects the window's row. The
    // lambda makes a new window at each call and leaves its ownership to the caller.
    FormRegistry::instance().registerForm(kForm, FormKind::Child, [] { return new EeLaporanJualPerPelanggan; });
}

}  // namespace tk
