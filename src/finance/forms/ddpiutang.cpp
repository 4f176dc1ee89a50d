/*
 * Lists the open receivables for a period and a chosen customer, and opens the payment form for
 * one of them. A fill runs through IsiLV1() into the reader given to setSource(), which fetches
 * the rows and, outside a search, writes the three total labels. Choosing a customer fills the
 * name, address and phone labels, and the printout takes both these labels and the totals as they
 * stand on the form. For a payment the chosen row is read again from the database before
 * DdPiutangBayar receives it.
 */
#include "finance/forms/ddpiutang.h"

#include "db/listquery.h"
#include "finance/debtpayment.h"
#include "finance/debtsheets.h"
#include "finance/forms/ddpiutangbayar.h"
#include "finance/forms/debtformparts.h"
#include "finance/forms/receivablesparts.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/rowcolourdelegate.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tk {

using namespace receivablesparts;

// ---------------------------------------------------------------------------------------------
// DdPiutang

DdPiutang::DdPiutang() : FilteredListForm(QStringLiteral("PIUTANG"), 360) {
    // DdPiutangBayar refills this list through the same kList name, so the two have to stay equal.
    setObjectName(kList);
    setWindowRight(this, QStringLiteral("piutang"));  // its printout needs the ribbon's right, read again each time
    // The reader writes to total labels that are created further down, so no fill may run before
    // the constructor has made them. rows_ keeps the typed pointer that rows() and rowColour()
    // read through.
    rows_ = setSource(std::make_unique<TypedListSource<finance::DebtRow>>(
        [this](Db& db, const ListFilter& f) {
            using finance::DebtKind;
            // A search: every customer's open receivables of the period matching the keyword; the
            // totals stay those of the last filtered fill.
            const finance::DebtList list =
                f.searched ? finance::searchOpenDebts(db, DebtKind::Receivable, f.from, f.to, f.search)
                           : finance::openDebts(db, DebtKind::Receivable, {f.from, f.to, f.box(QStringLiteral("TxtPelangganKode"))});
            if (!f.searched) {
                // Read by position: initial amount, paid, remaining. totalTexts() must keep this
                // order and give at least three texts.
                const QStringList totals = list.totalTexts();
                TxtTotalPiutangAwal->setText(totals[0]);
                TxtTotalPiutangDibayar->setText(totals[1]);
                TxtTotalPiutang->setText(totals[2]);
            }
            return ListPage<finance::DebtRow>{list.rows, {}};
        }));
    CmdRefresh->hide();
    const FormBuilder form = builder();
    form.label(QStringLiteral("LblPelanggan"), QStringLiteral("PELANGGAN"), {3480, 600, 1575, 255}, caption());
    // The reader asks for this filter by the same text, f.box("TxtPelangganKode"); rename one and
    // the other must follow.
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {3480, 840, 1935, 360}, {},
                                    [this] { TampilkanPelangganName(); });
    const Look party = Look::font(kSansSerif, 8.25).withColour(QColor(0, 0, 192));
    TxtPelangganNama = form.label(QStringLiteral("TxtPelangganNama"), QString(), {5520, 360, 2400, 195}, party);
    TxtPelangganAlamat = form.label(QStringLiteral("TxtPelangganAlamat"), QString(), {5520, 600, 2400, 195}, party);
    TxtPelangganTelpon = form.label(QStringLiteral("TxtPelangganTelpon"), QString(), {5520, 840, 2400, 195}, party);
    form.label(QStringLiteral("Label8"), QStringLiteral("Piutang Awal"), {8040, 360, 1400, 195}, caption());
    form.label(QStringLiteral("Label9"), QStringLiteral("Telah dibayar"), {8040, 600, 1400, 195}, caption());
    form.label(QStringLiteral("Label10"), QStringLiteral("Sisa Piutang"), {8040, 840, 1400, 195}, caption());
    // The captions given to these three labels are placeholders, which IsiLV1() overwrites with 0
    // at the first fill.
    TxtTotalPiutangAwal = form.label(QStringLiteral("TxtTotalPiutangAwal"), QStringLiteral("Piutang Awal"), {9480, 360, 1800, 195}, total());
    TxtTotalPiutangDibayar = form.label(QStringLiteral("TxtTotalPiutangDibayar"), QStringLiteral("Telah dibayar"), {9480, 600, 1800, 195}, total());
    TxtTotalPiutang = form.label(QStringLiteral("TxtTotalPiutang"), QStringLiteral("Sisa Piutang"), {9480, 840, 1800, 195}, total());
    for (QLabel* l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon, TxtTotalPiutangAwal, TxtTotalPiutangDibayar,
                      TxtTotalPiutang})
        l->setMinimumWidth(twips(1800));
    const Look legend = Look::font(QStringLiteral("Verdana"), 8.25);
    // The two legend colours repeat those returned by rowColour(), so a change there has to be
    // made here too.
    legendSquare(form, QStringLiteral("Shape2"), Qt::black, 11400, 285);
    form.label(QStringLiteral("Label3"), QStringLiteral("Belum jatuh tempo (belum lunas)"), {11640, 240, 2700, 195}, legend);
    legendSquare(form, QStringLiteral("Shape1"), QColor(255, 0, 0), 11400, 525);
    form.label(QStringLiteral("Label4"), QStringLiteral("Sudah jatuh tempo (belum lunas)"), {11640, 480, 2700, 195}, legend);

    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdBayar = form.button(QStringLiteral("CmdBayar"), QStringLiteral("Bayar"), {240, 0, 1095, 375}, buttons);
    CmdDaftarBayar = form.button(QStringLiteral("CmdDaftarBayar"), QStringLiteral("Daftar Angsuran"), {1440, 0, 1815, 375}, buttons);
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    connect(CmdBayar, &QPushButton::clicked, this, [this] { CmdBayar_Click(); });
    connect(CmdDaftarBayar, &QPushButton::clicked, this, [this] { CmdDaftarBayar_Click(); });
    connect(LV1, &ListView::rowDoubleClicked, this, [this] { CmdBayar_Click(); });
    // The colour is asked for by row number when the delegate needs it, not stored with the row.
    LV1->setItemDelegate(new RowColourDelegate(LV1, [this](int row) { return rowColour(row); }));
    setRefillOnActivate(true);
    // Stands last because layoutForm() moves the two payment buttons, which must exist by then.
    ukuranDanTataLetak();
}

// CmdBayar_Click() takes the text of column 1 as the receivable's number, so that column has to
// remain "Faktur".
QList<ListColumn> DdPiutang::columns() const {
    return openDebtColumns(QStringLiteral("Piutang"), QStringLiteral("Pelanggan"));
}

// A row number outside the fetched rows gets black. The date is read on each call, so a row can
// turn red after midnight without a new fill.
QColor DdPiutang::rowColour(int row) const {
    return row >= 0 && row < rows().size() && rows()[row].isDue(QDate::currentDate()) ? QColor(255, 0, 0)
                                                                                      : QColor(Qt::black);
}

void DdPiutang::loadFilters() {
    QStringList codes;
    read([&](Db& db) { codes = finance::customerCodes(db); });
    setFilterItems(TxtPelangganKode, codes);
}

void DdPiutang::IsiLV1() {
    // A read that fails leaves an empty list with totals of 0.
    for (QLabel* l : {TxtTotalPiutangAwal, TxtTotalPiutangDibayar, TxtTotalPiutang})
        l->setText(QStringLiteral("0"));
    FilteredListForm::IsiLV1();
}

// An unknown code and a failed read both leave c empty, which clears the three labels; otherwise
// the previous customer's details would stand beside the new code.
void DdPiutang::TampilkanPelangganName() {
    std::optional<finance::CustomerLines> c;
    read([&](Db& db) { c = finance::customerLines(db, TxtPelangganKode->currentText()); });
    TxtPelangganNama->setText(c ? c->nama : QString());
    TxtPelangganAlamat->setText(c ? c->alamat : QString());
    TxtPelangganTelpon->setText(c ? c->telpon : QString());
}

void DdPiutang::CetakLAPORAN() {
    finance::OpenDebtListSheet s;
    if (!takeList(this, s))
        return;
    s.party = shownParty(TxtPelangganKode, TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon);
    s.totals = {TxtTotalPiutangAwal->text(), TxtTotalPiutangDibayar->text(), TxtTotalPiutang->text()};
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Piutang"),
            [&](ColumnPrinter& p) { return finance::printOpenDebtList(p, finance::DebtKind::Receivable, s); });
}

// The two payment buttons stand in the bottom row, their left edges as designed.
void DdPiutang::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    // Replaces the top of 0 given at creation. With H at 9000 twips the buttons stand at 8000.
    placeTwips(CmdBayar, 240, H - 1000, 1095, 375);
    placeTwips(CmdDaftarBayar, 1440, H - 1000, 1815, 375);
}

void DdPiutang::CmdBayar_Click() {
    if (LV1->isEmpty()) {
        Msg::info(this, QStringLiteral("Daftar Piutang Kosong !     "));
        return;
    }
    // The receivable of the line chosen: a number may stand on two live rows of an older file. Without
    // a chosen line, the number the list gives.
    finance::DebtRow line;
    // The row number is checked against the fetched rows before use, since -1 or a number past the
    // end would index outside them.
    const int row = LV1->currentRow();
    if (row >= 0 && row < rows().size()) {
        line = rows()[row];
    } else {
        line.kind = finance::DebtKind::Receivable;
        line.faktur = LV1->selectedText(1);
    }
    std::optional<finance::DebtRow> receivable;
    // A failed read ends here and leaves the list alone; a read that works but finds nothing goes
    // on to the message below.
    if (!read([&](Db& db) { receivable = finance::findShownDebt(db, line); }))
        return;
    if (!receivable) {
        Msg::info(this, finance::receivableMissingText(LV1->selectedText(1)));
        // The list still showed a receivable that is no longer found, so it is read again.
        IsiLV1();
        return;
    }
    auto& forms = FormRegistry::instance();
    // Unloading first gives the payment a new form. setDebt() refills the boxes but does not reset
    // saved_, so a form used before would still count as saved.
    forms.unload(kPay);
    auto* pay = forms.get<DdPiutangBayar>(kPay);
    // Passes the row just read, not the list's copy, whose amounts may be older.
    pay->setDebt(*receivable, QDateTime::currentDateTime());
    forms.focus(kPay);
}

void DdPiutang::CmdDaftarBayar_Click() {
    // The payments history opened from here prints under this list's right.
    if (QWidget* history = FormRegistry::instance().focus(kHistory))
        setWindowRight(history, windowRight(this));
}

}  // namespace tk
