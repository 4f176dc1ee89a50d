#pragma once
// What the payables windows share: their registry names, their captions' font and colour, and the
// taking of a list for its printout.
#include "db/pengaturan.h"
#include "finance/forms/debtformparts.h"
#include "ui/filteredlistform.h"
#include "ui/formregistry.h"
#include "ui/theme.h"
#include "ui/withdb.h"

#include <QColor>
#include <QLineEdit>
#include <QString>

namespace tk::payablesparts {

inline const QString kList = QStringLiteral("DdHutang");
inline const QString kPayment = QStringLiteral("DdHutangBayar");
inline const QString kReport = QStringLiteral("EeLaporanHutang");
inline const QString kPayments = QStringLiteral("EeLaporanBayarHutang");

inline FormRegistry& reg() { return FormRegistry::instance(); }

// The rows of the list in the given columns, then the header lines and the two dates; false for an
// empty list or a failed read.
template <class Sheet>
bool takeList(FilteredListForm* form, Sheet& s, const QList<int>& columns) {
    s.rows = listTexts(form->LV1, columns);
    if (s.rows.isEmpty())
        return false;
    const std::optional<HeaderLines> header = readHeaderLines(form);
    if (!header)
        return false;
    s.header = *header;
    s.tgl1 = form->TxtTgl1->text();
    s.tgl2 = form->TxtTgl2->text();
    return true;
}

}  // namespace tk::payablesparts
