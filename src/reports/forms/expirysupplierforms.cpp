/*
 * Builds two report windows on ReportWindow and registers them by name. Each constructor installs
 * a list source whose callback runs the report query, keeps the result in report_ and returns the
 * rows with the total as text. Printing goes the other way: snapshot() collects what the labels
 * and the list show, CetakLAPORAN adds the report header, and a print function lays it out. The
 * cell numbers used in a snapshot therefore have to match the order in columns().
 */
#include "reports/forms/expirysupplierforms.h"

#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {

// Each name serves both as the name given to ReportWindow and as the key in the form registry, so
// the constant keeps the two equal.
const QString kExpired = QStringLiteral("EeLaporanBarangExpired");
const QString kStokPerSuplier = QStringLiteral("EeLaporanStokPerSuplier");

}  // namespace

// ---------------------------------------------------------------------------------------------
// EeLaporanBarangExpired

EeLaporanBarangExpired::EeLaporanBarangExpired() : ReportWindow(kExpired, QStringLiteral("LAPORAN BARANG EXPIRED")) {
    TxtHeader->move(twips(4800), twips(120));
    // The callback captures this because it writes report_. It is installed before the boxes below
    // exist, so it asks the filter for their values by name and does not touch the member
    // pointers.
    setSource(std::make_unique<TypedListSource<reports::ExpiryRow>>(
        [this](Db& db, const ListFilter& f) {
            // The two strings must equal the names given to addReportBox further down; renaming a
            // box means changing both places.
            report_ = reports::expiryReport(db, f.from, f.to, f.box(QStringLiteral("TxtKategori")),
                                            f.box(QStringLiteral("TxtSuplierKode")));
            // The rows are copied into the page, so report_ keeps its own full result after the
            // list has taken them.
            return ListPage<reports::ExpiryRow>{report_.rows, report_.totalText()};
        },
        QStringLiteral("0")));
    placePeriod(120);
    refillOnDateClick(this);
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    f.label(QStringLiteral("Label3"), QStringLiteral("KATEGORI"), {4920, 840, 1695, 255}, caption);
    TxtKategori = addReportBox(QStringLiteral("TxtKategori"), {4920, 1080, 1815, 360});
    f.label(QStringLiteral("Label4"), QStringLiteral("SUPLIER"), {6840, 840, 1695, 255}, caption);
    TxtSuplierKode = addReportBox(QStringLiteral("TxtSuplierKode"), {6840, 1080, 1815, 360});
    f.label(QStringLiteral("Label5"), QStringLiteral("TOTAL JUMLAH"), {8760, 840, 1515, 240}, caption);
    TxtTotalGrandTotal = f.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("TOTAL"), {8760, 1080, 900, 270},
                                 Look::font(QStringLiteral("Verdana"), 12, true).withColour(kBlue));
    // The same label is read again by snapshot(), so the printed total is the one on screen.
    setTotalLabel(TxtTotalGrandTotal);
}

// Nine columns, numbered from 0. snapshot() picks cells by these numbers, so inserting or moving a
// column here shifts what is printed unless the numbers there follow.
QList<ListColumn> EeLaporanBarangExpired::columns() const {
    return {{QStringLiteral("No"), 800},          {QStringLiteral("Kode"), 1500},        {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Kategori"), 1500},    {QStringLiteral("SuplierKode"), 1500}, {QStringLiteral("SuplierNama"), 2500},
            {QStringLiteral("Expired"), 1500},     {QStringLiteral("Jumlah"), 1500},      {QStringLiteral("Satuan"), 1500}};
}

// Reads only widgets and the active operator, with no database access. The header is left unset
// here; CetakLAPORAN fills it before printing.
reports::ExpirySnapshot EeLaporanBarangExpired::snapshot() const {
    reports::ExpirySnapshot s;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.total = TxtTotalGrandTotal->text();
    // Cells 1 to 8 run from Kode to Satuan; cell 0, the row number, is left out.
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8});
    s.operatorName = OperatorAktif;
    return s;
}

void EeLaporanBarangExpired::CetakLAPORAN() {
    reports::ExpirySnapshot s = snapshot();
    s.header = reportHeader();
    // The lambda holds s by reference, so it may be used only while this call lasts.
    printReport(QStringLiteral("Laporan Barang Expired"), [&](ColumnPrinter& p) { return reports::printExpiryReport(p, s); });
}

// ---------------------------------------------------------------------------------------------
// EeLaporanStokPerSuplier

EeLaporanStokPerSuplier::EeLaporanStokPerSuplier() : ReportWindow(kStokPerSuplier, QStringLiteral("LAPORAN STOK PER SUPLIER")) {
    setSource(std::make_unique<TypedListSource<reports::SupplierStockRow>>([this](Db& db, const ListFilter& f) {
        // This report filters by supplier alone, so the period of the filter is not passed on.
        report_ = reports::supplierStock(db, f.box(QStringLiteral("TxtSuplierKode")));
        return ListPage<reports::SupplierStockRow>{report_.rows, report_.totalText()};
    }));
    const FormBuilder f = builder();
    f.label(QStringLiteral("LblOperator"), QStringLiteral("KODE SUPLIER"), {120, 1440, 1455, 255},
            Look::font(kSansSerif, 9.75).withColour(kBlue));
    TxtSuplierKode = addReportBox(QStringLiteral("TxtSuplierKode"), {1680, 1320, 2775, 420});
    TxtSuplierKode->setFont(fontPt(kSansSerif, 12));
    // The three arrays and values share one index: entry i gives a caption, its left edge and the
    // name of the value label beside it. A new row needs an entry in each, a larger array and a
    // higher loop bound.
    const char* captions[] = {"Kode Suplier", "Nama Suplier", "Alamat Suplier", "Telpon Suplier", "Total Stok Persuplier"};
    const double captionLefts[] = {5790, 5715, 5640, 5625, 5130};
    const char* names[] = {"TxtSuplierKode2", "TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon", "TxtTotalStok"};
    QLabel* values[5];
    for (int i = 0; i < 5; ++i) {
        // Rows are 360 twips apart, from 120 for the first to 1560 for the fifth. The width is
        // taken from the left edge so that each caption ends at 7035: a left of 5790 gives a width
        // of 1245. The values then start at 7125.
        const double top = 120 + 360 * i;
        f.label(QString(), QString::fromLatin1(captions[i]), {captionLefts[i], top, 7035 - captionLefts[i], 255},
                Look::font(kSansSerif, 9.75));
        values[i] = f.label(QString::fromLatin1(names[i]), QStringLiteral("--"), {7125, top, 4000, 255},
                            Look::font(kSansSerif, 9.75, true));
    }
    // The members are assigned by position, so this order must stay that of the names array.
    TxtSuplierKode2 = values[0];
    TxtSuplierNama = values[1];
    TxtSuplierAlamat = values[2];
    TxtSuplierTelpon = values[3];
    TxtTotalStok = values[4];
    setTotalLabel(TxtTotalStok);
}

QList<ListColumn> EeLaporanStokPerSuplier::columns() const {
    return {{QStringLiteral("No"), 600},       {QStringLiteral("Kode"), 1500},   {QStringLiteral("Nama"), 2500},
            {QStringLiteral("Kategori"), 1500}, {QStringLiteral("Jumlah"), 1500}, {QStringLiteral("Satuan"), 1500}};
}

void EeLaporanStokPerSuplier::TampilkanDataSuplierTerpilih() {
    // The text of the box is the key looked up in MASTERSUPLIER; the four labels receive the
    // details found.
    showChosenParty(this, QStringLiteral("MASTERSUPLIER"), TxtSuplierKode->currentText(), TxtSuplierKode2,
                    TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon);
}

// Refreshes the supplier's details before the base fills the list, so both belong to the same code
// in the box. The heading is written last and therefore stands whatever the base fill did to it;
// adjustSize then fits the label to the text.
void EeLaporanStokPerSuplier::IsiLV1() {
    TampilkanDataSuplierTerpilih();
    ReportWindow::IsiLV1();
    TxtHeader->setText(QStringLiteral("LAPORAN STOK PER SUPLIER"));
    TxtHeader->adjustSize();
}

reports::SupplierStockSnapshot EeLaporanStokPerSuplier::snapshot() const {
    reports::SupplierStockSnapshot s;
    s.title = TxtHeader->text();
    // The code is taken from the box, the other details from the labels that
    // TampilkanDataSuplierTerpilih filled.
    s.suplierKode = TxtSuplierKode->currentText();
    s.nama = TxtSuplierNama->text();
    s.alamat = TxtSuplierAlamat->text();
    s.telpon = TxtSuplierTelpon->text();
    // Cells 1 to 5 are Kode to Satuan, again without the row number.
    s.rows = LV1->texts({1, 2, 3, 4, 5});
    s.operatorName = OperatorAktif;
    return s;
}

void EeLaporanStokPerSuplier::CetakLAPORAN() {
    reports::SupplierStockSnapshot s = snapshot();
    s.header = reportHeader();
    printReport(QStringLiteral("Laporan Stok Per Suplier"), [&](ColumnPrinter& p) { return reports::printSupplierStock(p, s); });
}

// ---------------------------------------------------------------------------------------------

void registerExpiryAndSupplierReportForms() {
    // Registers factories, not windows: each lambda creates a new window every time it is called.
    FormRegistry& reg = FormRegistry::instance();
    reg.registerForm(kExpired, FormKind::Child, [] { return new EeLaporanBarangExpired; });
    reg.registerForm(kStokPerSuplier, FormKind::Child, [] { return new EeLaporanStokPerSuplier; });
}

}  // namespace tk
