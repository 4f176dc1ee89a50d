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
    setSource(std::make_unique<TypedListSource<finance::DebtPaymentRow>>([this](Db& db, const ListFilter& f) {
        history_ = finance::receivablePaymentHistory(db, f.from, f.to, f.box(QStringLiteral("TxtPelangganKode")));
        return ListPage<finance::DebtPaymentRow>{history_.payments.rows, {}};
    }));
    const FormBuilder form = builder();
    TxtHeader = reportFrame(this, form, QStringLiteral("HISTORY ANGSURAN PIUTANG"), 5000);
    form.label(QStringLiteral("LblOperator"), QStringLiteral("KODE PELANGGAN"), {3480, 600, 1935, 255}, caption());
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {3480, 840, 1935, 360}, {});
    const QStringList captions = {QStringLiteral("Kode Pelanggan"), QStringLiteral("Nama Pelanggan"),
                                  QStringLiteral("Alamat Pelanggan"), QStringLiteral("Telpon Pelanggan")};
    QLabel** labels[] = {&TxtPelangganKode2, &TxtPelangganNama, &TxtPelangganAlamat, &TxtPelangganTelpon};
    const char* names[] = {"TxtPelangganKode2", "TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"};
    for (int i = 0; i < 4; ++i) {
        form.label(QString(), captions[i], {9480, 360.0 + 240 * i, 1800, 195}, caption());
        *labels[i] = form.label(QString::fromLatin1(names[i]), QStringLiteral("--"), {11400, 360.0 + 240 * i, 2400, 195}, total());
        (*labels[i])->setMinimumWidth(twips(2400));
    }
    form.label(QString(), QStringLiteral("Total Tunai Angsuran "), {9480, 1320, 1800, 195}, caption());
    TxtTotalTunai = form.label(QStringLiteral("TxtTotalTunai"), QStringLiteral("--"), {11400, 1320, 2400, 195}, total());
    TxtTotalTunai->setMinimumWidth(twips(2400));
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> EeLaporanBayarPiutang::columns() const {
    return debtPaymentColumns(QStringLiteral("Piutang"), QStringLiteral("Pelanggan"));
}

void EeLaporanBayarPiutang::loadFilters() {
    QStringList codes;
    read([&](Db& db) { codes = finance::customerCodes(db); });
    setFilterItems(TxtPelangganKode, codes);
    const QSignalBlocker quiet(TxtPelangganKode);
    showComboText(TxtPelangganKode, QString());
}

void EeLaporanBayarPiutang::IsiLV1() {
    history_ = {};
    history_.customer.kode = TxtPelangganKode->currentText();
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
    s.party = shownParty(TxtPelangganKode, TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon);
    printOn(this, QStringLiteral("History Angsuran Piutang"),
            [&](ColumnPrinter& p) { return finance::printDebtPaymentHistory(p, finance::DebtKind::Receivable, s); });
}

}  // namespace tk
