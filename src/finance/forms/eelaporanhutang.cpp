/*
 * Lists the payables of a period by their paid status, with three totals above the list, and
 * prints them. The list's source passes the rows on and leaves the totals in totals_, from where
 * IsiLV1 copies them to the labels once the base form has filled the list. The title is rewritten
 * at each refill to suit the status. openFor is the way in from outside: it replaces a loaded
 * report by a fresh one, sets the status and fills it.
 */
#include "finance/forms/eelaporanhutang.h"

#include "db/listquery.h"
#include "finance/debtsheets.h"
#include "finance/forms/debtformparts.h"
#include "finance/forms/payablesparts.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLabel>

namespace tk {

using namespace finance;
using namespace payablesparts;

// ---------------------------------------------------------------------------------------------
// EeLaporanHutang, the payables report

EeLaporanHutang::EeLaporanHutang() : FilteredListForm(QStringLiteral("LAPORAN HUTANG"), 365) {
    setObjectName(kReport);
    // The base form's own label serves as the title and takes the name TxtHeader, so no second
    // title is created.
    TxtHeader = Label7;
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    TxtHeader->move(twips(120), 0);
    rows_ = setSource(std::make_unique<TypedListSource<DebtReportLine>>([this](Db& db, const ListFilter& f) {
        const DebtReport report = debtReport(db, DebtKind::Payable, f.from, f.to, f.box(QStringLiteral("TxtLunasBelumLunas")));
        // A page carries one total text and this report has three, so they travel through the
        // member instead.
        totals_ = report.totalTexts();
        return ListPage<DebtReportLine>{debtReportLines(report.rows), {}};
    }));
    const FormBuilder f = builder();
    placeTwips(Frame1, 120, 480, 4575, 1335);
    f.label(QStringLiteral("Label3"), QStringLiteral("LUNAS/BELUM LUNAS"), {4800, 1200, 2055, 255}, Look::font(kSansSerif, 9.75));
    TxtLunasBelumLunas = addFilterBox(QStringLiteral("TxtLunasBelumLunas"), {4800, 1440, 2055, 360},
                                      {QStringLiteral("LUNAS"), QStringLiteral("BELUM LUNAS")});
    connect(TxtLunasBelumLunas, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    // Captions, names and the labels assigned below run in parallel, in the order of the report's
    // total texts. The loop sets them 360 twips apart, at 120, 480 and 840.
    const char* captions[] = {"TOTAL HUTANG AWAL", "TOTAL HUTANG TELAH DIBAYAR", "TOTAL SISA HUTANG"};
    const char* names[] = {"TxtHutangAwal", "TxtHutangDibayar", "TxtHutang"};
    QLabel* totals[3];
    for (int i = 0; i < 3; ++i) {
        const double top = 120 + 360 * i;
        f.label(QString(), QString::fromLatin1(captions[i]), {7440, top, 3495, 255}, Look::font(kSansSerif, 9.75));
        totals[i] = f.label(QString::fromLatin1(names[i]), QString(), {11040, top, 1935, 255}, Look::font(kSansSerif, 9.75, true));
    }
    TxtHutangAwal = totals[0];
    TxtHutangDibayar = totals[1];
    TxtHutang = totals[2];
    hideSearch(this);
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

QList<ListColumn> EeLaporanHutang::columns() const {
    return debtReportColumns(QStringLiteral("Hutang"));
}

void EeLaporanHutang::IsiLV1() {
    // Blanked first, so that a failed query shows no totals instead of those of the previous
    // filter.
    totals_ = {QString(), QString(), QString()};
    FilteredListForm::IsiLV1();
    TxtHeader->setText(debtReportTitle(DebtKind::Payable, TxtLunasBelumLunas->currentText()));
    // The title's length changes with the status, and a label outside a layout does not resize
    // itself to its text.
    TxtHeader->adjustSize();
    QLabel* labels[] = {TxtHutangAwal, TxtHutangDibayar, TxtHutang};
    for (int i = 0; i < 3; ++i) {
        // value() gives an empty string for an index past the end, so a shorter list of totals
        // leaves a label blank.
        labels[i]->setText(totals_.value(i));
        labels[i]->adjustSize();
    }
}

void EeLaporanHutang::CetakLAPORAN() {
    DebtReportSheet s;
    if (!takeList(this, s, {1, 2, 3, 4, 5, 6, 7, 8, 9}))
        return;
    s.title = TxtHeader->text();
    // Taken from the labels, so the sheet repeats the totals on the window without a new query.
    s.totals = {TxtHutangAwal->text(), TxtHutangDibayar->text(), TxtHutang->text()};
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Laporan Hutang"), [&](ColumnPrinter& p) { return printDebtReport(p, DebtKind::Payable, s); });
}

EeLaporanHutang* EeLaporanHutang::openFor(const QString& status) {
    // Unloading comes first so that focus() cannot bring back an old window with its earlier
    // filter. Null is returned when no window of this type comes up.
    reg().unload(kReport);
    auto* report = qobject_cast<EeLaporanHutang*>(reg().focus(kReport));
    if (!report)
        return nullptr;
    {
        // Signals are held only while the text is set, so that the change starts no refill of its
        // own; IsiLV1 below does the one that counts.
        const QSignalBlocker block(report->TxtLunasBelumLunas);
        report->TxtLunasBelumLunas->setEditText(status);
    }
    report->TxtLunasBelumLunas->setEnabled(isAllFilter(status));
    report->IsiLV1();
    return report;
}

}  // namespace tk
