/*
 * Lists the payments made on payables within a period, narrowed by a supplier box, and prints
 * them. The constructor gives the form a source that queries the payments for the current filter
 * and returns the rows with their total text, and names TxtTotalTunai as the total's label. A
 * refill goes through IsiLV1, which looks up the chosen supplier first and then fills the list.
 * CetakLAPORAN builds its sheet from the texts on the window, so it prints what the last refill
 * left there.
 */
#include "finance/forms/eelaporanbayarhutang.h"

#include "db/listquery.h"
#include "finance/debtlists.h"
#include "finance/debtsheets.h"
#include "finance/forms/debtformparts.h"
#include "finance/forms/payablesparts.h"
#include "finance/payables.h"
#include "ui/formbuilder.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>

namespace tk {

using namespace finance;
using namespace payablesparts;

// ---------------------------------------------------------------------------------------------
// EeLaporanBayarHutang, the payable payments report

EeLaporanBayarHutang::EeLaporanBayarHutang() : FilteredListForm(QStringLiteral("HISTORY ANGSURAN HUTANG"), 365) {
    setObjectName(kPayments);
    Label7->move(twips(120), 0);
    // The filter finds the box by its name, so the name asked for here must stay the one given to
    // addFilterBox below.
    setSource(std::make_unique<TypedListSource<DebtPaymentRow>>([](Db& db, const ListFilter& f) {
        const DebtPaymentList list = debtPayments(db, DebtKind::Payable, f.from, f.to, f.box(QStringLiteral("TxtSuplierKode")));
        return ListPage<DebtPaymentRow>{list.rows, list.totalText()};
    }));
    const FormBuilder f = builder();
    placePeriodFrame(480);
    const Look text = Look::font(kSansSerif, 9.75);
    f.label(QStringLiteral("LblOperator"), QStringLiteral("KODE SUPLIER"), {5160, 1200, 3255, 240}, text);
    TxtSuplierKode = addFilterBox(QStringLiteral("TxtSuplierKode"), {5160, 1440, 3255, 360}, {});
    connect(TxtSuplierKode, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    const QVector<QLabel*> values = placeHistoryLines(
        f,
        {QStringLiteral("Kode Suplier"), QStringLiteral("Nama Suplier"), QStringLiteral("Alamat Suplier"),
         QStringLiteral("Telpon Suplier"), QStringLiteral("Total Tunai Angsuran ")},
        {QStringLiteral("TxtSuplierKode2"), QStringLiteral("TxtSuplierNama"), QStringLiteral("TxtSuplierAlamat"),
         QStringLiteral("TxtSuplierTelpon"), QStringLiteral("TxtTotalTunai")},
        text, Look::font(kSansSerif, 9.75, true));
    // The labels come back in the order of the names passed above; a line added or moved there
    // shifts these indexes too.
    TxtSuplierKode2 = values[0];
    TxtSuplierNama = values[1];
    TxtSuplierAlamat = values[2];
    TxtSuplierTelpon = values[3];
    TxtTotalTunai = values[4];
    setTotalLabel(TxtTotalTunai);
    placeTwips(CmdCetak, 5160, 1920, 1095, 375);
    hideSearch(this);
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

void EeLaporanBayarHutang::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    // Comes after the base layout because it moves what that has just placed. With W 15000 and H
    // 9000 the list becomes 14500 wide and 5900 high, and Cetak stands at 8000.
    placePaymentHistory(this, W, H);
}

QList<ListColumn> EeLaporanBayarHutang::columns() const {
    return debtPaymentColumns(QStringLiteral("Hutang"), QStringLiteral("Suplier"));
}

// The box opens empty: the operator chooses "SEMUA" or a supplier.
void EeLaporanBayarHutang::loadFilters() {
    QStringList codes;
    read([&](Db& db) { codes = supplierCodes(db); });
    setFilterItems(TxtSuplierKode, codes);
    // Holds the box's signals until the function returns, so that emptying it is not taken for a
    // choice by the operator.
    const QSignalBlocker block(TxtSuplierKode);
    showComboText(TxtSuplierKode, QString());
}

// Looks up the supplier by the box's text. A code that is not found, or a choice such as "SEMUA",
// is shown as it stands with the other three lines emptied; when the read itself fails, the labels
// keep their earlier texts.
void EeLaporanBayarHutang::TampilkanDataSuplierTerpilih() {
    std::optional<SupplierLines> s;
    if (!read([&](Db& db) { s = supplierLines(db, TxtSuplierKode->currentText()); }))
        return;
    TxtSuplierKode2->setText(s ? s->kode.trimmed() : TxtSuplierKode->currentText());
    TxtSuplierNama->setText(s ? s->nama.trimmed() : QString());
    TxtSuplierAlamat->setText(s ? s->alamat.trimmed() : QString());
    TxtSuplierTelpon->setText(s ? s->telpon.trimmed() : QString());
}

void EeLaporanBayarHutang::IsiLV1() {
    TampilkanDataSuplierTerpilih();
    FilteredListForm::IsiLV1();
}

void EeLaporanBayarHutang::CetakLAPORAN() {
    DebtPaymentHistorySheet s;
    // Column 0 is left out of the sheet; when the list cannot be taken, nothing is printed.
    if (!takeList(this, s, {1, 2, 3, 4, 5, 6, 7}))
        return;
    s.title = Label7->text();
    s.party = shownParty(TxtSuplierKode, TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon);
    printOn(this, QStringLiteral("History Angsuran Hutang"),
            [&](ColumnPrinter& p) { return printDebtPaymentHistory(p, DebtKind::Payable, s); });
}

}  // namespace tk
