/*
 * Builds the filter row of the sales reports and keeps its boxes, party labels and list in step.
 * The constructor makes the three party groups from one table and ties each code box to the method
 * that shows its party. Activation refills the operator and party boxes from the master tables,
 * looks the parties up again and reads the list last, so a choice in those boxes lasts until the
 * window is next activated.
 */
#include "reports/forms/salesfilterreport.h"

#include "core/fonts.h"
#include "reports/forms/reportparts.h"
#include "ui/formbuilder.h"
#include "ui/partylines.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tk {

SalesFilterReport::SalesFilterReport(const QString& partyBlank, bool partyLinesShown)
    : FilteredListForm(QStringLiteral("LAPORAN PENJUALAN"), 0) {
    TxtHeader = placeTitleAndPeriod(this);

    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255));
    f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("TUNAI/KREDIT"), {4800, 1200, 1695, 255}, caption);
    TxtTunaiKredit = addFilterBox(QStringLiteral("TxtTunaiKredit"), {4800, 1440, 1575, 360},
                                  {QStringLiteral("TUNAI"), QStringLiteral("KREDIT")});
    f.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {6480, 1200, 1695, 255}, caption);
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {6480, 1440, 1575, 360}, {});

    // A party group: its caption, its code box and the name, address and telephone above the box.
    struct Party {
        const char* caption;
        const char* captionText;
        const char* box;
        double left;
        // Addresses of the class's own fields: the loop below builds each widget and stores it
        // through these, so the fields are unset until their row has been handled.
        QComboBox** code;
        QLabel** lines[3];
        const char* lineNames[3];
        void (SalesFilterReport::*show)();
        bool shown;
    };
    const Party parties[] = {
        {"Label3", "SALES", "TxtSalesKode", 8160, &TxtSalesKode, {&TxtSalesNama, &TxtSalesAlamat, &TxtSalesTelpon},
         {"TxtSalesNama", "TxtSalesAlamat", "TxtSalesTelpon"}, &SalesFilterReport::TampilkanSalesName, partyLinesShown},
        {"Label4", "PELANGGAN", "TxtPelangganKode", 9840, &TxtPelangganKode,
         {&TxtPelangganNama, &TxtPelangganAlamat, &TxtPelangganTelpon},
         {"TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"}, &SalesFilterReport::TampilkanPelangganName,
         partyLinesShown},
        {"Label8", "DOKTER", "TxtDokterKode", 11520, &TxtDokterKode, {&TxtDokterNama, &TxtDokterAlamat, &TxtDokterTelpon},
         {"TxtDokterNama", "TxtDokterAlamat", "TxtDokterTelpon"}, &SalesFilterReport::TampilkanDokterName, false},
    };
    // Counted from the box upwards, in the order of lines[]: name at 960, address at 720,
    // telephone at 480.
    const double lineTops[] = {960, 720, 480};
    for (const Party& p : parties) {
        QLabel* label = f.label(QString::fromLatin1(p.caption), QString::fromLatin1(p.captionText), {p.left, 1200, 1695, 255}, caption);
        // Copied because the handler outlives the constructor, while p and the table end with it.
        const auto show = p.show;
        // A change of the code (typed or picked) shows its party, then fills the list.
        *p.code = addFilterBox(QString::fromLatin1(p.box), {p.left, 1440, 1575, 360}, {}, [this, show] { (this->*show)(); });
        for (int i = 0; i < 3; ++i) {
            *p.lines[i] = f.label(QString::fromLatin1(p.lineNames[i]), partyBlank, {p.left, lineTops[i], 1530, 195});
            (*p.lines[i])->setVisible(p.shown);
        }
        // The doctor's widgets are hidden but still have to be built: dokterLine() and the
        // activation read and write them.
        if (*p.code == TxtDokterKode) {
            label->hide();
            TxtDokterKode->hide();
        }
    }
    // Choosing a terms or an operator entry moves on to "Keluar".
    for (QComboBox* box : {TxtTunaiKredit, TxtOperator})
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    setRefillOnActivate(false);
    setOpenMaximized(true);
}

// The texts are taken as they stand on the window, without a new read, so they agree with the last
// lookup.
reports::PartyFilterLine SalesFilterReport::salesLine() const {
    return {TxtSalesKode->currentText(), TxtSalesNama->text(), TxtSalesAlamat->text(), TxtSalesTelpon->text()};
}

reports::PartyFilterLine SalesFilterReport::pelangganLine() const {
    return {TxtPelangganKode->currentText(), TxtPelangganNama->text(), TxtPelangganAlamat->text(), TxtPelangganTelpon->text()};
}

reports::PartyFilterLine SalesFilterReport::dokterLine() const {
    return {TxtDokterKode->currentText(), TxtDokterNama->text(), TxtDokterAlamat->text(), TxtDokterTelpon->text()};
}

// The column's values are collected first and given to the box in one go; when the read brings
// nothing, setFilterItems() gets an empty list.
void SalesFilterReport::fillBox(QComboBox* box, const QString& table, const QString& column) {
    QStringList items;
    read([&](Db& db) { items = columnValues(db, table, column); });
    setFilterItems(box, items);
}

void SalesFilterReport::TampilkanUserName() { fillBox(TxtOperator, QStringLiteral("MASTERUSER"), QStringLiteral("Nama")); }
void SalesFilterReport::TampilkanSales() { fillBox(TxtSalesKode, QStringLiteral("MASTERSALES"), QStringLiteral("Kode")); }
void SalesFilterReport::TampilkanPelanggan() {
    fillBox(TxtPelangganKode, QStringLiteral("MASTERPELANGGAN"), QStringLiteral("Kode"));
}
void SalesFilterReport::TampilkanDokter() { fillBox(TxtDokterKode, QStringLiteral("MASTERDOKTER"), QStringLiteral("Kode")); }

void SalesFilterReport::TampilkanSalesName() {
    showPartyLines(this, QStringLiteral("MASTERSALES"), TxtSalesKode->currentText(), TxtSalesNama, TxtSalesAlamat,
                   TxtSalesTelpon);
}

void SalesFilterReport::TampilkanPelangganName() {
    showPartyLines(this, QStringLiteral("MASTERPELANGGAN"), TxtPelangganKode->currentText(), TxtPelangganNama,
                   TxtPelangganAlamat, TxtPelangganTelpon);
}

void SalesFilterReport::TampilkanDokterName() {
    showPartyLines(this, QStringLiteral("MASTERDOKTER"), TxtDokterKode->currentText(), TxtDokterNama, TxtDokterAlamat,
                   TxtDokterTelpon);
}

// The doctor box is left out; its first fill comes with the activation.
void SalesFilterReport::loadFilters() {
    TampilkanUserName();
    TampilkanSales();
    TampilkanPelanggan();
}

void SalesFilterReport::onActivate() {
    FilteredListForm::onActivate();
    // The codes must be renewed before the name lookups, which read the boxes' current text; the
    // other way round the labels could still show the earlier party. The list comes last, when the
    // boxes it filters by have settled.
    TampilkanUserName();
    TampilkanSales();
    TampilkanDokter();
    TampilkanPelanggan();
    TampilkanSalesName();
    TampilkanPelangganName();
    TampilkanDokterName();
    IsiLV1();
}

void SalesFilterReport::layoutForm(int W, int H) {
    // The base lays out first and the shared placing then overrides it. For W = 15000 and H = 9000
    // the list becomes 14500 by 5900, and the buttons stand at 8000 with CmdKeluar at 13400 from
    // the left.
    FilteredListForm::layoutForm(W, H);
    placeReportButtons(this, W, H);
}

}  // namespace tk
