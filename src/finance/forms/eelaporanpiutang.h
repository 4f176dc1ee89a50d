#pragma once
// The receivables report (`EeLaporanPiutang`).
#include "ui/filteredlistform.h"

class QComboBox;
class QLabel;

namespace tk {

class EeLaporanPiutang : public FilteredListForm {
    Q_OBJECT

public:
    EeLaporanPiutang();

    QComboBox* TxtLunasBelumLunas;
    QLabel* TxtHeader;
    QLabel* TxtPiutangAwal;
    QLabel* TxtPiutangDibayar;
    QLabel* TxtPiutang;

    void IsiLV1() override;
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;

private:
    QStringList totals_{QString(), QString(), QString()};
};

// How the report menu opens the receivables report: afresh, with the status box at "SEMUA" (free),
// "LUNAS" or "BELUM LUNAS" (fixed), filled.
EeLaporanPiutang* openReceivableReport(const QString& status);

}  // namespace tk
