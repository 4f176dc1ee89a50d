/*
 * Lists the open payables of a period, for one supplier or by keyword, and leads on to paying
 * them. The source set up in the constructor reads the rows and notes the day of the fill and, for
 * a filtered fill, the totals; IsiLV1 then shows the totals, and the row colours compare due dates
 * with that day. Paying looks the chosen debt up again before it is handed to the payment dialog.
 */
#include "finance/forms/ddhutang.h"

#include "db/listquery.h"
#include "finance/debtsheets.h"
#include "finance/forms/ddhutangbayar.h"
#include "finance/forms/debtformparts.h"
#include "finance/forms/payablesparts.h"
#include "finance/payablepayment.h"
#include "ui/messages.h"
#include "ui/rowcolourdelegate.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace tk {

using namespace finance;
using namespace payablesparts;

// ---------------------------------------------------------------------------------------------
// DdHutang, the open payables

DdHutang::DdHutang() : FilteredListForm(QStringLiteral("HUTANG"), 360) {
    setObjectName(kList);
    setWindowRight(this, QStringLiteral("hutang"));  // its printout needs the ribbon's right, read again each time
    rows_ = setSource(std::make_unique<TypedListSource<DebtRow>>([this](Db& db, const ListFilter& f) {
        // The day is fixed at each fill, so the colours follow one date for the whole list even if
        // the window stays open past midnight.
        filledOn_ = QDate::currentDate();
        // A search: the open payables of the period whose joined texts hold the keyword as typed, of
        // every supplier; the totals stay those of the last filtered fill.
        if (f.searched)
            return ListPage<DebtRow>{searchOpenDebts(db, DebtKind::Payable, f.from, f.to, f.search).rows, {}};
        const DebtList list = openDebts(db, DebtKind::Payable, {f.from, f.to, f.box(QStringLiteral("TxtSuplierKode"))});
        totals_ = list.totalTexts();
        return ListPage<DebtRow>{list.rows, {}};
    }));
    const FormBuilder f = builder();
    const Look prompt = Look::font(kSansSerif, 9.75).withColour(kBlue);
    Label6 = f.label(QStringLiteral("Label6"), QStringLiteral("SUPLIER"), {3600, 480, 1575, 255}, prompt);
    // Choosing another supplier also runs TampilkanSuplierName, which keeps the name, address and
    // telephone lines in step with the code.
    TxtSuplierKode = addFilterBox(QStringLiteral("TxtSuplierKode"), {3600, 720, 1575, 360}, {}, [this] { TampilkanSuplierName(); });
    const QString blanks(34, u' ');
    TxtSuplierNama = f.label(QStringLiteral("TxtSuplierNama"), blanks, {5280, 360, 1755, 255});
    TxtSuplierAlamat = f.label(QStringLiteral("TxtSuplierAlamat"), blanks, {5280, 600, 1755, 255});
    TxtSuplierTelpon = f.label(QStringLiteral("TxtSuplierTelpon"), blanks, {5280, 840, 1755, 255});
    const char* captions[] = {"Hutang Awal", "Telah dibayar", "Sisa Hutang"};
    const char* names[] = {"TxtTotalHutangAwal", "TxtTotalHutangDibayar", "TxtTotalHutang"};
    QLabel* totals[3];
    for (int i = 0; i < 3; ++i) {
        // The three lines stand 240 twips apart, at 360, 600 and 840. Their order is also that of
        // totals_, which IsiLV1 writes to the labels by index.
        const double top = 360 + 240 * i;
        f.label(QString(), QString::fromLatin1(captions[i]), {7080, top, 1035, 255}, prompt);
        f.label(QString(), QStringLiteral(":"), {8160, top, 135, 255}, prompt);
        totals[i] = f.label(QString::fromLatin1(names[i]), QStringLiteral("0"), {8400, top, 1455, 255},
                            Look::font(kSansSerif, 9.75, true));
    }
    TxtTotalHutangAwal = totals[0];
    TxtTotalHutangDibayar = totals[1];
    TxtTotalHutang = totals[2];
    const Look legend = Look::font(QStringLiteral("Verdana"), 8.25);
    legendSquare(f, QString(), Qt::black, 9960, 165);
    f.label(QStringLiteral("Label3"), QStringLiteral("Belum jatuh tempo (belum lunas)"), {10200, 120, 2775, 255}, legend);
    legendSquare(f, QString(), QColor(255, 0, 0), 9960, 405);
    f.label(QStringLiteral("Label4"), QStringLiteral("Sudah jatuh tempo (belum lunas)"), {10200, 360, 2775, 255}, legend);
    placeTwips(CmdCetak, 9960, 720, 615, 255);
    CmdBayar = f.button(QStringLiteral("CmdBayar"), QStringLiteral("Bayar"), {120, 0, 1695, 375});
    CmdDaftarBayar = f.button(QStringLiteral("CmdDaftarBayar"), QStringLiteral("Daftar Angsuran"), {2000, 0, 1695, 375});
    CmdRefresh->hide();
    // The colour is worked out from the row's data each time the delegate asks, so a refill needs
    // no separate recolouring.
    LV1->setItemDelegate(new RowColourDelegate(LV1, [this](int row) { return rowColour(row); }));
    connect(CmdBayar, &QPushButton::clicked, this, [this] { CmdBayar_Click(); });
    connect(LV1, &ListView::rowDoubleClicked, this, [this](int) { CmdBayar_Click(); });
    // The payments history opened from here prints under this list's right.
    connect(CmdDaftarBayar, &QPushButton::clicked, this, [this] {
        // The history window may not open, hence the check. Its right is set again on each click,
        // so it follows the list it was last opened from.
        if (QWidget* history = reg().focus(kPayments))
            setWindowRight(history, windowRight(this));
    });
    setRefillOnActivate(true);
    setOpenMaximized(true);
    ukuranDanTataLetak();
}

QList<ListColumn> DdHutang::columns() const {
    return openDebtColumns(QStringLiteral("Hutang"), QStringLiteral("Suplier"));
}

QColor DdHutang::rowColour(int row) const {
    // An index outside the rows gets black, the colour of a debt not yet due, and the bounds are
    // tested before the row is read.
    return row >= 0 && row < rows().size() && rows()[row].isDue(filledOn_) ? QColor(255, 0, 0) : QColor(Qt::black);
}

void DdHutang::loadFilters() { TampilkanSuplier(); }

void DdHutang::TampilkanSuplier() {
    QStringList codes;
    read([&](Db& db) { codes = supplierCodes(db); });
    setFilterItems(TxtSuplierKode, codes);
    // Runs after the codes are in place, since it looks up whichever code the box now shows.
    TampilkanSuplierName();
}

void DdHutang::TampilkanSuplierName() {
    std::optional<SupplierLines> s;
    // A failed read leaves the old lines standing, while a successful read that finds no supplier
    // for the code blanks them.
    if (!read([&](Db& db) { s = supplierLines(db, TxtSuplierKode->currentText()); }))
        return;
    TxtSuplierNama->setText(s ? s->nama : QString());
    TxtSuplierAlamat->setText(s ? s->alamat : QString());
    TxtSuplierTelpon->setText(s ? s->telpon : QString());
}

void DdHutang::IsiLV1() {
    // Set to zeros before the fill, so a failed read shows 0 and not the sums of the previous
    // filter.
    totals_ = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    FilteredListForm::IsiLV1();
    QLabel* labels[] = {TxtTotalHutangAwal, TxtTotalHutangDibayar, TxtTotalHutang};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setText(totals_.value(i));
        // The labels were made for the text "0", so each is resized to fit its new figure.
        labels[i]->adjustSize();
    }
}

void DdHutang::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    // Both buttons keep 1000 twips above the bottom edge: a height of 9000 puts them at 8000. The
    // 0 they were created with is only a starting place.
    placeTwips(CmdBayar, 120, H - 1000, 1695, 375);
    placeTwips(CmdDaftarBayar, 2000, H - 1000, 1695, 375);
}

void DdHutang::CetakLAPORAN() {
    OpenDebtListSheet s;
    // If takeList returns false, the printout ends here, before anything is sent to the printer.
    if (!takeList(this, s, {1, 2, 4, 5, 6, 7, 8, 9}))
        return;
    s.party = shownParty(TxtSuplierKode, TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon);
    // The totals come from the labels, so the sheet repeats the figures shown on the window.
    s.totals = {TxtTotalHutangAwal->text(), TxtTotalHutangDibayar->text(), TxtTotalHutang->text()};
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Hutang"), [&](ColumnPrinter& p) { return printOpenDebtList(p, DebtKind::Payable, s); });
}

void DdHutang::CmdBayar_Click() {
    if (LV1->isEmpty()) {
        Msg::info(this, QStringLiteral("Daftar Hutang Kosong !     "));
        return;
    }
    const int row = LV1->currentRow();
    if (row < 0)
        return;
    std::optional<DebtRow> payable;
    // The payable of the row: its number and its supplier, since an older file may keep one number
    // for two suppliers.
    const DebtRow chosen = rows().value(row);
    // The debt is read afresh because it may have changed since the list was filled. If it is no
    // longer found, or the read fails, the payment dialog does not open.
    if (!read([&](Db& db) { payable = findShownDebt(db, chosen); }) || !payable)
        return;
    // The cast gives null when no payment dialog came up, and then no debt is set.
    if (auto* dialog = qobject_cast<DdHutangBayar*>(reg().focus(kPayment)))
        dialog->setDebt(*payable, QDateTime::currentDateTime());
}

}  // namespace tk
