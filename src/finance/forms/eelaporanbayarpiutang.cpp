/*
 * Lists the payments received on receivables within a period, narrowed by a customer box, and
 * prints them. One query brings both the customer and the payments: the list's source stores the
 * result in history_ and hands only the rows to the list. IsiLV1 empties history_, lets the base
 * form run the source, and then copies the customer and the total into the labels. CetakLAPORAN
 * takes its texts from those labels, so a refill has to come before a useful printout.
 */
#include "finance/forms/eelaporanbayarpiutang.h"

#include "db/listquery.h"
#include "finance/debtsheets.h"
#include "finance/forms/debtformparts.h"
#include "finance/forms/receivablesparts.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>

namespace tk {

using namespace receivablesparts;

// ---------------------------------------------------------------------------------------------
// EeLaporanBayarPiutang

EeLaporanBayarPiutang::EeLaporanBayarPiutang() : FilteredListForm(QStringLiteral("HISTORY ANGSURAN PIUTANG"), 365) {
    setObjectName(kHistory);
    // Captures the form so that the customer found by the query outlives the call. The page's
    // total text stays empty because IsiLV1 writes the total label itself.
    setSource(std::make_unique<TypedListSource<finance::DebtPaymentRow>>([this](Db& db, const ListFilter& f) {
        history_ = finance::receivablePaymentHistory(db, f.from, f.to, f.box(QStringLiteral("TxtPelangganKode")));
        return ListPage<finance::DebtPaymentRow>{history_.payments.rows, {}};
    }));
    const FormBuilder form = builder();
    // Laid out as the payables' history: the title, the period, the customer box and the customer's
    // lines above the list, Cetak on the button row.
    TxtHeader = reportFrame(this, form, QStringLiteral("HISTORY ANGSURAN PIUTANG"), 5000);
    // Has to follow reportFrame, which returns the title label that is moved here.
    placeTwips(TxtHeader, 120, 0, 5000, 450);
    placePeriodFrame(480);
    form.label(QStringLiteral("LblOperator"), QStringLiteral("KODE PELANGGAN"), {5160, 1200, 3255, 240}, caption());
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {5160, 1440, 3255, 360}, {});
    const QVector<QLabel*> values = placeHistoryLines(
        form,
        {QStringLiteral("Kode Pelanggan"), QStringLiteral("Nama Pelanggan"), QStringLiteral("Alamat Pelanggan"),
         QStringLiteral("Telpon Pelanggan"), QStringLiteral("Total Tunai Angsuran ")},
        {QStringLiteral("TxtPelangganKode2"), QStringLiteral("TxtPelangganNama"), QStringLiteral("TxtPelangganAlamat"),
         QStringLiteral("TxtPelangganTelpon"), QStringLiteral("TxtTotalTunai")},
        caption(), total());
    // Same order as the names passed above; the two must change together.
    TxtPelangganKode2 = values[0];
    TxtPelangganNama = values[1];
    TxtPelangganAlamat = values[2];
    TxtPelangganTelpon = values[3];
    TxtTotalTunai = values[4];
    placeTwips(CmdCetak, 5160, 1920, 1095, 375);
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

void EeLaporanBayarPiutang::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    placePaymentHistory(this, W, H);
}

QList<ListColumn> EeLaporanBayarPiutang::columns() const {
    return debtPaymentColumns(QStringLiteral("Piutang"), QStringLiteral("Pelanggan"));
}

void EeLaporanBayarPiutang::loadFilters() {
    QStringList codes;
    read([&](Db& db) { codes = finance::customerCodes(db); });
    setFilterItems(TxtPelangganKode, codes);
    // Blocks the box's signals to the end of the function, so that clearing it does not count as a
    // choice. After a failed read the codes are empty and the box is still cleared.
    const QSignalBlocker quiet(TxtPelangganKode);
    showComboText(TxtPelangganKode, QString());
}

void EeLaporanBayarPiutang::IsiLV1() {
    // Dropped before the fill, so that a failed query cannot leave the previous customer's name,
    // address and telephone on the window. Only the code is put back from the box, and it stays
    // visible even when nothing else is found.
    history_ = {};
    history_.customer.kode = TxtPelangganKode->currentText();
    // The source replaces history_ during this call; the labels below must therefore be set after
    // it.
    FilteredListForm::IsiLV1();
    TxtPelangganKode2->setText(history_.customer.kode);
    TxtPelangganNama->setText(history_.customer.nama);
    TxtPelangganAlamat->setText(history_.customer.alamat);
    TxtPelangganTelpon->setText(history_.customer.telpon);
    TxtTotalTunai->setText(history_.payments.totalText());
}

void EeLaporanBayarPiutang::CetakLAPORAN() {
    finance::DebtPaymentHistorySheet s;
    if (!takeList(this, s))
        return;
    s.title = TxtHeader->text();
    // The party comes from the box and the labels rather than from history_, so the sheet agrees
    // with the window.
    s.party = shownParty(TxtPelangganKode, TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon);
    printOn(this, QStringLiteral("History Angsuran Piutang"),
            [&](ColumnPrinter& p) { return finance::printDebtPaymentHistory(p, finance::DebtKind::Receivable, s); });
}

}  // namespace tk
