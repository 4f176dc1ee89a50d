#include "finance/forms/eelaporankas.h"

#include "db/listquery.h"
#include "finance/forms/cashbookparts.h"
#include "ui/formregistry.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tk {

using namespace cashbookparts;

EeLaporanKas::EeLaporanKas() : CashListForm(kReport, 30) {
    TxtCari->hide();
    setOpenMaximized(true);
    // The totals read as a subtraction: money in, minus money out, gives the difference.
    const FormBuilder form = builder();
    Label10 = form.label(QStringLiteral("Label10"), QStringLiteral("-"), {13875, 600, 120, 360},
                         Look::font(kSansSerif, 13.5, true).withColour(kBlue));
    Line1 = form.separator(9480, 840, 4200, QColor(255, 0, 0));
    Line1->setObjectName(QStringLiteral("Line1"));
    form.apply(CmdCetak, QString(), {2760, 1320, 1815, 375}, Look::font(QStringLiteral("Tahoma"), 9));
}

// The three print buttons share one place in the bottom row, where at most one of them shows.
void EeLaporanKas::layoutForm(int W, int H) {
    CashListForm::layoutForm(W, H);
    for (QPushButton* b : {CmdCetak, CmdCetakPemasukan, CmdCetakPengeluaran})
        placeTwips(b, 2760, H - 1000, 1815, 375);
}

EeLaporanKas* openCashReport(const QString& direction) {
    auto& forms = FormRegistry::instance();
    forms.unload(kReport);
    auto* report = dynamic_cast<EeLaporanKas*>(forms.focus(kReport));
    if (!report)
        return nullptr;
    report->TxtPemasukanPengeluaran->setEditText(direction);
    report->TxtPemasukanPengeluaran->setEnabled(isAllFilter(direction));
    report->IsiLV1();
    forms.focus(kReport);
    return report;
}

}  // namespace tk
