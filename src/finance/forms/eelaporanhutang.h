#pragma once
// The payables report `EeLaporanHutang`.
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;

namespace tk {

struct DebtReportLine;

class EeLaporanHutang : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanHutang();

    QLabel* TxtHeader;
    QComboBox* TxtLunasBelumLunas;
    QLabel* TxtHutangAwal;
    QLabel* TxtHutangDibayar;
    QLabel* TxtHutang;

    void IsiLV1() override;
    void CetakLAPORAN() override;

    // The report menu's entries: the report loaded afresh for the status ("SEMUA", "LUNAS" or
    // "BELUM LUNAS"), its box locked unless "SEMUA".
    static EeLaporanHutang* openFor(const QString& status);

protected:
    QList<ListColumn> columns() const override;

private:
    TypedListSource<DebtReportLine>* rows_;
    QStringList totals_{QString(), QString(), QString()};
};

}  // namespace tk
