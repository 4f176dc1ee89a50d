/*
 * Lists the price changes of a period and narrows them by the box TxtNaikTurun. The list and the
 * export each query the database with the dates and the box's text, while the printout copies
 * cells from the list. The frame's refill calls IsiLV1, which also renews the title.
 */
#include "reports/forms/pricechangeforms.h"

#include "core/fonts.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

namespace tk {

EeLaporanPerubahanHarga::EeLaporanPerubahanHarga()
    : PeriodReportForm(QStringLiteral("EeLaporanPerubahanHarga"), QStringLiteral("LAPORAN PERUBAHAN HARGA"), 30) {
    setSource(std::make_unique<TypedListSource<reports::ReportRow>>([](Db& db, const ListFilter& f) {
        // The second member is the page's total text, left empty because this report shows no
        // total.
        return ListPage<reports::ReportRow>{
            reports::priceChangeReport(db, f.from, f.to, f.box(QStringLiteral("TxtNaikTurun"))), {}};
    }));
    const FormBuilder f = builder();
    Label3 = f.label(QStringLiteral("Label3"), QStringLiteral("Naik/Turun"), {4800, 1200, 1695, 255},
                     Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255)));
    // Its choices refill the list and leave the focus in the box.
    TxtNaikTurun = addReportFilter(QStringLiteral("TxtNaikTurun"), {4800, 1440, 2055, 360},
                                   {QStringLiteral("TETAP"), QStringLiteral("NAIK"), QStringLiteral("TURUN")},
                                   ClickFocus::Stays);
    CmdEksportFilter = f.button(QStringLiteral("CmdEksportFilter"), QStringLiteral("Eksport"), {7080, 1440, 1215, 375});
    CmdEksportFilter->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    connect(CmdEksportFilter, &QPushButton::clicked, this, [this] { CmdEksportFilter_Click(); });
}

// Cell numbers follow this order: 0 is No, 1 Faktur, 7 HPP baru and 10 Operator. CetakLAPORAN
// picks cells by number, so a column inserted here shifts what is printed.
QList<ListColumn> EeLaporanPerubahanHarga::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}, {QStringLiteral("Faktur"), 1800}};
    for (const char* t : {"Tanggal", "Kode", "Nama", "Naik/Turun", "HPP Lama", "HPP baru", "HargaJualLama", "HargaJualBaru",
                          "Operator"})
        c.append({QString::fromLatin1(t), 1500});
    return c;
}

void EeLaporanPerubahanHarga::IsiLV1() {
    FilteredListForm::IsiLV1();
    setTitle(reports::priceChangeTitle(TxtNaikTurun->currentText()));
}

void EeLaporanPerubahanHarga::CetakLAPORAN() {
    reports::PriceChangeSnapshot s;
    if (!stamp(s))
        return;
    // Faktur to HPP baru go on paper; HargaJualLama, HargaJualBaru and Operator are left out.
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7});
    printOn(this, QStringLiteral("Laporan Perubahan Harga"), [&s](ColumnPrinter& p) { return reports::printPriceChangeReport(p, s); });
}

void EeLaporanPerubahanHarga::CmdEksportFilter_Click() {
    // Dates and kind are taken once at the click. The sheet is then read afresh, so it can hold
    // changes recorded since the list was last filled.
    const QDate from = TxtTanggal1->date();
    const QDate to = TxtTanggal2->date();
    const QString kind = TxtNaikTurun->currentText();
    exportSheet(this, QStringLiteral("PerubahanHarga"),
                [&](Db& db) { return reports::priceChangeSheet(db, from, to, kind); }, reports::kPriceChangeExported);
}

void registerPriceChangeReportForms() {
    FormRegistry::instance().registerForm(QStringLiteral("EeLaporanPerubahanHarga"), FormKind::Child,
                                          [] { return new EeLaporanPerubahanHarga; });
}

}  // namespace tk
