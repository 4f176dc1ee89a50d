#include "finance/forms/debtformparts.h"

#include "io/cashdrawer.h"
#include "ui/filteredlistform.h"
#include "ui/withdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

QVector<QStringList> listTexts(const ListView* list, const QList<int>& columns) {
    QVector<QStringList> rows;
    rows.reserve(list->count());
    for (int r = 0; r < list->count(); ++r) {
        QStringList cells;
        for (int c : columns)
            cells << list->text(r, c);
        rows << cells;
    }
    return rows;
}

QVector<QStringList> listTextsFrom1(const ListView* list) {
    QList<int> columns;
    for (int c = 1; c < list->columnCount(); ++c)
        columns << c;
    return listTexts(list, columns);
}

void hideSearch(FilteredListForm* form) {
    form->CmdRefresh->hide();
    form->TxtCari->hide();
}

QList<ListColumn> openDebtColumns(const QString& debt, const QString& party) {
    return {{QStringLiteral("No"), 600},
            {QStringLiteral("Faktur"), 1500},
            {QStringLiteral("Tanggal"), 1500},
            {QStringLiteral("Tempo"), 1500},
            {QStringLiteral("JatuhTempo"), 1500},
            {QStringLiteral("Kode ") + party, 1500},
            {QStringLiteral("Nama ") + party, 2000},
            {debt + QStringLiteral(" Awal"), 1500},
            {QStringLiteral("Telah Dibayar"), 1500},
            {QStringLiteral("Sisa ") + debt, 1500},
            {QStringLiteral("keterangan"), 1500},
            {QStringLiteral("Operator"), 1500},
            {QStringLiteral("Status"), 1500}};
}

QList<ListColumn> debtReportColumns(const QString& debt) {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}};
    for (const QString& t : {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("Tempo"),
                             QStringLiteral("JatuhTempo"), debt + QStringLiteral("Awal"), QStringLiteral("TelahDibayar"),
                             QStringLiteral("Sisa") + debt, QStringLiteral("Status"), QStringLiteral("Keterangan")})
        c.append({t, 1500});
    return c;
}

QList<ListColumn> debtPaymentColumns(const QString& debt, const QString& party) {
    return {{QStringLiteral("No"), 600},
            {QStringLiteral("Faktur"), 3000},
            {QStringLiteral("Tanggal"), 1500},
            {QStringLiteral("Faktur ") + debt, 2000},
            {QStringLiteral("Kode ") + party, 1500},
            {QStringLiteral("Nama ") + party, 1500},
            {QStringLiteral("Tunai"), 1500},
            {QStringLiteral("Operator"), 1500}};
}

QVector<DebtReportLine> debtReportLines(const QVector<finance::DebtRow>& rows) {
    QVector<DebtReportLine> lines;
    lines.reserve(rows.size());
    for (const finance::DebtRow& r : rows)
        lines.append({r});
    return lines;
}

std::optional<HeaderLines> readHeaderLines(QWidget* parent) {
    HeaderLines header;
    if (!withDb(parent, [&](Db& db) { header = HeaderLines::read(db); }))
        return std::nullopt;
    return header;
}

finance::DebtParty shownParty(const QComboBox* kode, const QLabel* nama, const QLabel* alamat, const QLabel* telpon) {
    return {.kode = kode->currentText(), .nama = nama->text(), .alamat = alamat->text(), .telpon = telpon->text()};
}

void kickDrawerAfterPayment() {
    QApplication::processEvents();
    CahDrawer::openConfiguredDrawer();
    QApplication::processEvents();
}

}  // namespace tk
