/*
 * Lists the receivables of a period by their paid status, with the original, paid and remaining
 * totals, and prints them. The list's source returns the rows and leaves the totals in totals_;
 * IsiLV1 clears that member, lets the base form run the source, and then updates the title and the
 * three labels. CetakLAPORAN copies the list and the label texts into a sheet, so the paper
 * matches the window. openReceivableReport loads a fresh window, fixes or frees the status box,
 * and fills it.
 */
#include "finance/forms/eelaporanpiutang.h"

#include "db/listquery.h"
#include "finance/debtsheets.h"
#include "finance/forms/debtformparts.h"
#include "finance/forms/receivablesparts.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLabel>

namespace tk {

using namespace receivablesparts;

// ---------------------------------------------------------------------------------------------
// EeLaporanPiutang

EeLaporanPiutang::EeLaporanPiutang() : FilteredListForm(QStringLiteral("LAPORAN PIUTANG"), 365) {
    setObjectName(kReport);
    // The status is fetched by the name given to addFilterBox below, so both must stay the same.
    // The totals go to the member because the page has room for a single total text, left empty
    // here.
    setSource(std::make_unique<TypedListSource<DebtReportLine>>([this](Db& db, const ListFilter& f) {
        const finance::DebtReport report =
            finance::debtReport(db, finance::DebtKind::Receivable, f.from, f.to, f.box(QStringLiteral("TxtLunasBelumLunas")));
        totals_ = report.totalTexts();
        return ListPage<DebtReportLine>{debtReportLines(report.rows), {}};
    }));
    const FormBuilder form = builder();
    TxtHeader = reportFrame(this, form, QStringLiteral("LAPORAN PIUTANG"), 4000);
    form.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("LUNAS/BELUM LUNAS"), {3480, 600, 1935, 255}, caption());
    TxtLunasBelumLunas = addFilterBox(QStringLiteral("TxtLunasBelumLunas"), {3480, 840, 1935, 360},
                                      {QStringLiteral("LUNAS"), QStringLiteral("BELUM LUNAS")});
    form.label(QString(), QStringLiteral("TOTAL PIUTANG AWAL"), {9480, 360, 2600, 195}, caption());
    form.label(QString(), QStringLiteral("TOTAL PIUTANG TELAH DIBAYAR"), {9480, 600, 2600, 195}, caption());
    form.label(QString(), QStringLiteral("TOTAL SISA PIUTANG"), {9480, 840, 2600, 195}, caption());
    TxtPiutangAwal = form.label(QStringLiteral("TxtPiutangAwal"), QString(), {12200, 360, 1800, 195}, total());
    TxtPiutangDibayar = form.label(QStringLiteral("TxtPiutangDibayar"), QString(), {12200, 600, 1800, 195}, total());
    TxtPiutang = form.label(QStringLiteral("TxtPiutang"), QString(), {12200, 840, 1800, 195}, total());
    // The totals start out empty, so a minimum of 1800 twips, an inch and a quarter, keeps room
    // for the figures that arrive later.
    for (QLabel* l : {TxtHeader, TxtPiutangAwal, TxtPiutangDibayar, TxtPiutang})
        l->setMinimumWidth(twips(1800));
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> EeLaporanPiutang::columns() const {
    return debtReportColumns(QStringLiteral("Piutang"));
}

void EeLaporanPiutang::IsiLV1() {
    // Cleared before the fill, so that a failed query leaves blank totals rather than those of the
    // last filter.
    totals_ = {QString(), QString(), QString()};
    FilteredListForm::IsiLV1();
    // The title is made from the status in the box at this moment, and CetakLAPORAN later prints
    // this same text.
    TxtHeader->setText(finance::debtReportTitle(finance::DebtKind::Receivable, TxtLunasBelumLunas->currentText()));
    // The indexes follow the order of the report's total texts; an index that is missing gives an
    // empty label.
    TxtPiutangAwal->setText(totals_.value(0));
    TxtPiutangDibayar->setText(totals_.value(1));
    TxtPiutang->setText(totals_.value(2));
}

void EeLaporanPiutang::CetakLAPORAN() {
    finance::DebtReportSheet s;
    if (!takeList(this, s))
        return;
    s.title = TxtHeader->text();
    // The same order as the totals on the window: original, paid, remaining.
    s.totals = {TxtPiutangAwal->text(), TxtPiutangDibayar->text(), TxtPiutang->text()};
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Laporan Piutang"),
            [&](ColumnPrinter& p) { return finance::printDebtReport(p, finance::DebtKind::Receivable, s); });
}

EeLaporanPiutang* openReceivableReport(const QString& status) {
    auto& forms = FormRegistry::instance();
    // Drops a report that is already open, so that its period and status do not carry over into
    // the new one.
    forms.unload(kReport);
    auto* report = dynamic_cast<EeLaporanPiutang*>(forms.focus(kReport));
    if (!report)
        return nullptr;
    // The status must be in the box before IsiLV1, which reads it for both the query and the
    // title.
    report->TxtLunasBelumLunas->setEditText(status);
    report->TxtLunasBelumLunas->setEnabled(isAllFilter(status));
    report->IsiLV1();
    forms.focus(kReport);
    return report;
}

}  // namespace tk
