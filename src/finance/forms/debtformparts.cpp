/*
 * Holds the pieces that the payable and receivable forms share: column sets, list texts, placing
 * of labels and lists, and the opening of the cash drawer. The functions keep no state of their
 * own and work on the form, list or rows passed in. Column builders take the words for the debt
 * and the party, so one definition serves both sides. Positions and sizes are given in twips.
 */
#include "finance/forms/debtformparts.h"

#include "io/cashdrawer.h"
#include "ui/filteredlistform.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tk {

// Cells follow the order of the columns argument, not that of the list. An empty list gives no
// rows.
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

// Leaves out column 0, which holds the running number "No" in the column sets below.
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

// Pairs captions and names by index and stops at the shorter list, so the result may have fewer
// labels than captions. Lines are 360 twips apart: the third stands at 840.
QVector<QLabel*> placeHistoryLines(const FormBuilder& form, const QStringList& captions, const QStringList& names,
                                   const Look& caption, const Look& value) {
    QVector<QLabel*> values;
    for (qsizetype i = 0; i < captions.size() && i < names.size(); ++i) {
        const double top = 120 + 360 * double(i);
        form.label(QString(), captions[i], {8715, top, 1935, 255}, caption);
        QLabel* shown = form.label(names[i], QStringLiteral("--"), {10800, top, 2535, 255}, value);
        shown->setMinimumWidth(twips(2535));  // a total sized to its text keeps its place
        values << shown;
    }
    return values;
}

void placePaymentHistory(FilteredListForm* form, int W, int H) {
    // A W of 9000 and an H of 8000 give a list of 8500 by 4900. In a very small window the size
    // stops at 0 and does not turn negative.
    placeTwips(form->LV1, 120, 1920, std::max(0, W - 500), std::max(0, H - 3100));
    form->CmdCetak->move(form->CmdCetak->x(), twips(H - 1000));
}

// The order is relied on by position: DdPiutang reads column 1 as the receivable's number.
// "Piutang" and "Pelanggan" give captions such as "Sisa Piutang" and "Kode Pelanggan".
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

// Joins the debt word without a space, so "Piutang" gives "PiutangAwal" and "SisaPiutang". There
// are no party columns.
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

// No value means the read failed, so a caller can tell that apart from a header whose lines are
// empty.
std::optional<HeaderLines> readHeaderLines(QWidget* parent) {
    HeaderLines header;
    if (!withDb(parent, [&](Db& db) { header = HeaderLines::read(db); }))
        return std::nullopt;
    return header;
}

// Takes the texts as displayed, without a new lookup, so the labels must already belong to the
// code in the box.
finance::DebtParty shownParty(const QComboBox* kode, const QLabel* nama, const QLabel* alamat, const QLabel* telpon) {
    return {.kode = kode->currentText(), .nama = nama->text(), .alamat = alamat->text(), .telpon = telpon->text()};
}

// The first pass lets waiting repaints finish before the drawer is opened. Both passes can also
// run other handlers, so callers should have their own state settled first.
void kickDrawerAfterPayment() {
    QApplication::processEvents();
    CahDrawer::openConfiguredDrawer();
    QApplication::processEvents();
}

}  // namespace tk
