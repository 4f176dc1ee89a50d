#pragma once
// What the receivables windows share: their registry names, their captions' and totals' looks, the
// taking of a list for a printout, and a report's frame.
#include "db/pengaturan.h"
#include "finance/forms/debtformparts.h"
#include "ui/filteredlistform.h"
#include "ui/formbuilder.h"
#include "ui/theme.h"
#include "ui/withdb.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace tk::receivablesparts {

inline const QString kList = QStringLiteral("DdPiutang");
inline const QString kPay = QStringLiteral("DdPiutangBayar");
inline const QString kReport = QStringLiteral("EeLaporanPiutang");
inline const QString kHistory = QStringLiteral("EeLaporanBayarPiutang");

inline Look caption() { return Look::font(kSansSerif, 9.75).withColour(kBlue); }
inline Look total() { return Look::font(kSansSerif, 8.25, true).withColour(kBlue); }

// The header lines, the two dates and the list's cells from column 1; false for a failed read or an
// empty list.
template <class Sheet>
bool takeList(FilteredListForm* form, Sheet& s) {
    const std::optional<HeaderLines> header = readHeaderLines(form);
    if (!header)
        return false;
    s.header = *header;
    s.tgl1 = form->TxtTgl1->text();
    s.tgl2 = form->TxtTgl2->text();
    s.rows = listTextsFrom1(form->LV1);
    return !s.rows.isEmpty();
}

// A report's frame: no title over the list, the dates captioned, no refresh or search; gives the
// report's header in large letters.
inline QLabel* reportFrame(FilteredListForm* form, const FormBuilder& builder, const QString& title, double width) {
    form->Label7->hide();
    form->Label1->setText(QStringLiteral("MULAI TANGGAL"));
    form->Label2->setText(QStringLiteral("S/D TANGGAL"));
    hideSearch(form);
    return builder.label(QStringLiteral("TxtHeader"), title, {5280, 120, width, 450},
                         Look::font(QStringLiteral("Arial Black"), 15.75, true).withColour(QColor(0, 0, 192)));
}

}  // namespace tk::receivablesparts
