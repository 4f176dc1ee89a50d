/*
 * Holds the bill list and the paid-bill list on a shared base that adds a customer filter, three
 * labels about that customer, and printing. Each list supplies a source that turns the general
 * list filter into a billing query, along with its columns and print layout. Printing goes from
 * CetakLAPORAN through snapshotOf, which copies the screen, to the list's own addToSnapshot and
 * then its printList. The constructors finish with the layout call, once their controls exist.
 */
#include "water/forms/billlistforms.h"

#include "ui/keypreview.h"
#include "ui/listform.h"
#include "ui/printnotice.h"
#include "ui/rowcolourdelegate.h"
#include "ui/textcolour.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/rights.h"
#include "water/forms/formparts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace tk {

namespace {

const QColor kDarkBlue(0, 0, 192);

}  // namespace

// ---------------------------------------------------------------------------------------------
// BillListForm

BillListForm::BillListForm(const QString& title, int daysBack, double customerLeft, double customerTop,
                           double labelsLeft, double labelsTop)
    : FilteredListForm(title, daysBack) {
    const FormBuilder form = builder();
    Label6 = form.label(QStringLiteral("Label6"), QStringLiteral("PELANGGAN"), {customerLeft, customerTop, 1575, 255},
                        Look::font(kSansSerif, 9.75).withColour(kBlue));
    // Each change of the customer box runs TampilkanPelangganName, so the three labels follow it.
    // The sources below find the box by this name, so renaming it means changing them as well.
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {customerLeft, customerTop + 240, 1575, 360}, {},
                                    [this] { TampilkanPelangganName(); });
    const QString blanks(34, u' ');
    const Look small = Look::font(kSansSerif, 8.25).withColour(kDarkBlue);
    TxtPelangganNama = form.label(QStringLiteral("TxtPelangganNama"), blanks, {labelsLeft, labelsTop, 1530, 195}, small);
    TxtPelangganAlamat =
        form.label(QStringLiteral("TxtPelangganAlamat"), blanks, {labelsLeft, labelsTop + 240, 1530, 195}, small);
    TxtPelangganTelpon =
        form.label(QStringLiteral("TxtPelangganTelpon"), blanks, {labelsLeft, labelsTop + 480, 1530, 195}, small);
    // Keeps the labels from shrinking to nothing when TampilkanPelangganName empties them.
    for (QLabel* l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon})
        l->setMinimumWidth(twips(1530));
    // Tab goes from the dates to the customer box, then to Refresh and Cetak.
    setTabOrder(TxtPelangganKode, CmdRefresh);
    setTabOrder(CmdRefresh, CmdCetak);
    // The bill lists have no shortcut keys, and activation leaves the search box as it is.
    for (Qt::Key key : {Qt::Key_K, Qt::Key_T, Qt::Key_E, Qt::Key_H})
        keys()->unbind(key);
    setResetSearchOnActivate(false);
}

// What the printout shows: the list's rows and the filter texts as they stand. False for an empty
// list, which prints nothing.
bool BillListForm::snapshotOf(printouts::BillListSnapshot& snapshot) {
    if (LV1->isEmpty())
        return false;
    // The header lines come from the database. If they cannot be read, nothing is printed, as the
    // caller stops on false.
    if (!read([&](Db& db) { snapshot.header = HeaderLines::read(db); }))
        return false;
    snapshot.tgl1 = TxtTgl1->text();
    snapshot.tgl2 = TxtTgl2->text();
    snapshot.pelangganKode = TxtPelangganKode->currentText();
    snapshot.pelangganNama = TxtPelangganNama->text();
    snapshot.pelangganAlamat = TxtPelangganAlamat->text();
    snapshot.pelangganTelpon = TxtPelangganTelpon->text();
    snapshot.operatorName = OperatorAktif;
    snapshot.rows.reserve(LV1->count());
    // Copies the cells as displayed, in column order and with the "No" column first. fromCells
    // gets them by position alone, so reordering the columns of either list changes what it
    // receives.
    for (int row = 0; row < LV1->count(); ++row) {
        QStringList cells;
        for (int c = 0; c < LV1->columnCount(); ++c)
            cells << LV1->text(row, c);
        snapshot.rows.append(printouts::BillListRow::fromCells(cells));
    }
    return true;
}

void BillListForm::CetakLAPORAN() {
    printouts::BillListSnapshot snapshot;
    if (!snapshotOf(snapshot))
        return;
    // The part that differs between the lists is added here: CcTagihan gives the status filter,
    // CcPembayaran the total. It must come before printOn, because printList works from the
    // snapshot and not from the window.
    addToSnapshot(snapshot);
    printOn(this, printTitle(), [&](ColumnPrinter& printer) { return printList(printer, snapshot); });
}

// Refills the customer box. The labels are refreshed explicitly afterwards, so they match the box
// whether or not the refill changed its text or sent a signal. A failed read leaves no codes to
// offer.
void BillListForm::TampilkanPelanggan() {
    QStringList codes;
    read([&](Db& db) { codes = billing::customerCodes(db); });
    setFilterItems(TxtPelangganKode, codes);
    TampilkanPelangganName();
}

// Looks the customer up unless the text stands for all customers. In that case, and when no
// customer is found, the labels are emptied, so that the details of the customer chosen before
// neither stay beside the new code nor reach the printout through snapshotOf.
void BillListForm::TampilkanPelangganName() {
    const QString code = TxtPelangganKode->currentText();
    const std::optional<billing::Customer> c =
        billing::meansAll(code) ? std::nullopt : billingforms::customerOf(this, code);
    TxtPelangganNama->setText(c ? c->nama : QString());
    TxtPelangganAlamat->setText(c ? c->alamat : QString());
    TxtPelangganTelpon->setText(c ? c->telpon : QString());
}

// ---------------------------------------------------------------------------------------------
// CcTagihan

CcTagihan::CcTagihan() : BillListForm(QStringLiteral("TAGIHAN"), 360, 5280, 480, 6960, 360) {
    setObjectName(QStringLiteral("CcTagihan"));
    setWindowRight(this, QStringLiteral("Tagihan"));  // its printout reads the ribbon's right again each time
    // The query runs when the list is loaded, not here, which is why it may name TxtStatus before
    // that box is created below. The strings given to f.box must equal the names passed to
    // addFilterBox. The empty second part of the page is the total caption, which this list does
    // not use.
    bills_ = setSource(std::make_unique<TypedListSource<billing::BillListRow>>([](Db& db, const ListFilter& f) {
        billing::BillListFilter filter;
        filter.from = f.from;
        filter.to = f.to;
        filter.pelangganKode = f.box(QStringLiteral("TxtPelangganKode"));
        filter.status = f.box(QStringLiteral("TxtStatus"));
        filter.search = f.search;
        return ListPage<billing::BillListRow>{billing::billList(db, filter), QString()};
    }));
    const FormBuilder form = builder();
    Label13 = form.label(QStringLiteral("Label13"), QStringLiteral("STATUS"), {3480, 480, 1575, 255},
                         Look::font(kSansSerif, 9.75).withColour(kBlue));
    TxtStatus = addFilterBox(QStringLiteral("TxtStatus"), {3480, 720, 1575, 360},
                             {QStringLiteral("LUNAS"), QStringLiteral("BELUM LUNAS")});
    const Look legend = Look::font(QStringLiteral("Verdana"), 8.25);
    // The two squares explain the row colours, so they must keep the colours rowColour returns:
    // black for a paid bill, red for an unpaid one.
    Shape2 = legendSquare(form, QString(), Qt::black, 10920, 285);
    Label3 = form.label(QStringLiteral("Label3"), QStringLiteral("Lunas"), {11160, 240, 495, 195}, legend);
    Shape1 = legendSquare(form, QString(), QColor(255, 0, 0), 10920, 525);
    Label4 = form.label(QStringLiteral("Label4"), QStringLiteral("Belum Lunas"), {11160, 480, 1095, 195}, legend);
    for (QLabel* l : {Label3, Label4})
        l->adjustSize();

    // Bills are neither added nor changed from this list, so the first two rights have no name and
    // the first two buttons are off; deleting depends on TagihanC.
    setRights(QString(), QString(), QStringLiteral("TagihanC"));
    setButtons(false, false, true);
    CmdHapus->setText(QStringLiteral("Hapus"));  // no mnemonic: the bill list has no shortcut keys
    setDeleteColumns(5, 4);
    // The colour is asked for by row number while painting, so it comes from the rows held at that
    // moment and needs no update after a reload.
    LV1->setItemDelegate(new RowColourDelegate(LV1, [this](int row) { return rowColour(row); }));
    // Called here and not in the base constructor, where a virtual call such as columns() would
    // not yet reach this class.
    ukuranDanTataLetak();
}

QList<ListColumn> CcTagihan::columns() const {
    return {{QStringLiteral("No"), 800},         {QStringLiteral("Kode Tagihan"), 2000}, {QStringLiteral("Bulan"), 2000},
            {QStringLiteral("Pelanggan"), 8000}, {QStringLiteral("Total"), 2000},        {QStringLiteral("Status"), 2000}};
}

// A row number outside the loaded rows gives black instead of reading past the end: with three
// rows loaded, row 3 fails the second test and rows()[3] is never evaluated.
QColor CcTagihan::rowColour(int row) const {
    return row >= 0 && row < rows().size() && rows()[row].unpaid ? QColor(255, 0, 0) : QColor(Qt::black);
}

// The caller gets just a count, 1 or 0, so the full result is kept in deletion_ for
// deletedMessages, which needs it to word the message about the meter.
int CcTagihan::hapusData(Db& db, const QString& key) {
    deletion_ = billing::deleteBill(db, key);
    return deletion_.deleted ? 1 : 0;
}

// value gives an empty bill for a row number out of range, where indexing would be invalid.
QString CcTagihan::deleteQuestion(int row) const { return billing::deletionQuestion(rows().value(row)); }

QString CcTagihan::deleteConfirmation(int) const { return billing::deletionConfirmation(); }

QString CcTagihan::deleteNothingText() const { return billing::billGoneMessage(); }

// Depends on two things left by the deletion: deletion_ must be that of the last hapusData, and
// rows() must still hold the deleted bill at this row. It therefore has to run before the list is
// reloaded.
QStringList CcTagihan::deletedMessages(int row) const {
    const billing::BillListRow listed = rows().value(row);
    return {billing::deletedMessage(listed), billing::meterMessage(deletion_, listed)};
}

QString CcTagihan::printTitle() const { return QStringLiteral("Daftar Tagihan"); }

void CcTagihan::addToSnapshot(printouts::BillListSnapshot& snapshot) const { snapshot.status = TxtStatus->currentText(); }

bool CcTagihan::printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const {
    return printouts::printBillList(printer, snapshot);
}

// ---------------------------------------------------------------------------------------------
// CcPembayaran

CcPembayaran::CcPembayaran() : BillListForm(QStringLiteral("DAFTAR PEMBAYARAN"), 30, 3480, 600, 5160, 480) {
    setObjectName(QStringLiteral("CcPembayaran"));
    setWindowRight(this, QStringLiteral("daftarpembayaran"));  // its printout reads the ribbon's right again each time
    // Rows and total caption come from one PaidBillList, so the total belongs to the rows shown.
    // The caption of an empty list is passed as well, which gives the source a caption before the
    // first load.
    paid_ = setSource(std::make_unique<TypedListSource<billing::PaidBillRow>>(
        [](Db& db, const ListFilter& f) {
            billing::PaidListFilter filter;
            filter.from = f.from;
            filter.to = f.to;
            filter.pelangganKode = f.box(QStringLiteral("TxtPelangganKode"));
            filter.search = f.search;
            const billing::PaidBillList list = billing::paidBills(db, filter);
            return ListPage<billing::PaidBillRow>{list.rows, list.totalCaption()};
        },
        billing::PaidBillList().totalCaption()));
    setTextColour(Label7, kDarkBlue);
    // The label handed to setTotalLabel shows the total caption; its text here is a starting
    // value.
    QLabel* total = builder().label(QStringLiteral("TxtTotal"), QStringLiteral("Total"), {10920, 120, 885, 450},
                                    Look::font(QStringLiteral("Arial Black"), 15.75).withColour(kDarkBlue));
    total->adjustSize();
    setTotalLabel(total);
    // Paid bills are only shown: all three buttons are off, and this class has no hapusData of its
    // own.
    setButtons(false, false, false);
    ukuranDanTataLetak();
}

// The sixth cell is the payment date here but the status in CcTagihan, and a seventh follows.
// snapshotOf passes both shapes to the same fromCells, so a change here has to be checked against
// it and printPaidBillList.
QList<ListColumn> CcPembayaran::columns() const {
    return {{QStringLiteral("No"), 800},        {QStringLiteral("Kode Tagihan"), 2000}, {QStringLiteral("Bulan"), 2000},
            {QStringLiteral("Pelanggan"), 6000}, {QStringLiteral("Total"), 2000},       {QStringLiteral("Tgl Bayar"), 2000},
            {QStringLiteral("Info"), 4000}};
}

QString CcPembayaran::printTitle() const { return QStringLiteral("Daftar Pembayaran"); }

// Takes the caption from the screen instead of adding up again, so the printed total is the one
// the user sees above the list.
void CcPembayaran::addToSnapshot(printouts::BillListSnapshot& snapshot) const { snapshot.totalCaption = TxtTotal->text(); }

bool CcPembayaran::printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const {
    return printouts::printPaidBillList(printer, snapshot);
}

}  // namespace tk
