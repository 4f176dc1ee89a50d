/*
 * Shows water bills as filterable lists that can be printed and, in one of the two forms, deleted.
 * BillListForm builds the shared controls and sends filter changes through IsiLV1() to fill(),
 * which each subclass implements with its own query; a search goes to fill() with a keyword.
 * onLoad() sets the dates and customer codes before the first fill, so that query sees complete
 * filters. Printing takes the rows from the list as displayed instead of querying them again.
 * CcTagihan keeps rows_ in step with LV1 by index, because row colours and deletion both look
 * bills up by row number.
 */
#include "water/billingforms/billlistforms.h"

#include "db/connection.h"
#include "print/columnprinter.h"
#include "ui/keypreview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/rights.h"
#include "water/billingforms/formparts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace tk {

using billingforms::label;

namespace {

const QColor kDarkBlue(0, 0, 192);
const QColor kBlue(0, 0, 255);
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// Gives each list row the text colour the form says.
class RowColourDelegate : public QStyledItemDelegate {
public:
    // The colour is asked for by row number each time a row is drawn, so the callback must cope
    // with whatever row it gets and follows changes in the data without being set again.
    RowColourDelegate(QObject* parent, std::function<QColor(int)> colour)
        : QStyledItemDelegate(parent), colour_(std::move(colour)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor c = colour_(index.row());
        option->palette.setColor(QPalette::Text, c);
        // A selected black row turns white to stay readable on the highlight, while another colour
        // is kept: a red row is still red when selected.
        option->palette.setColor(QPalette::HighlightedText, c == Qt::black ? QColor(Qt::white) : c);
    }

private:
    std::function<QColor(int)> colour_;
};

QLabel* square(QWidget* parent, const QColor& colour, double left, double top) {
    auto* s = new QLabel(parent);
    // Without this the label would not paint its own background, and the palette colour set below
    // would not show.
    s->setAutoFillBackground(true);
    QPalette p = s->palette();
    p.setColor(QPalette::Window, colour);
    s->setPalette(p);
    placeTwips(s, left, top, 135, 135);
    return s;
}

QPushButton* button(QWidget* parent, const QString& caption, double l, double t, double w, double h) {
    auto* b = new QPushButton(caption, parent);
    // In a dialog Qt makes push buttons auto-default, which lets Enter click them; switched off,
    // Enter in a filter box does not press one of these buttons.
    b->setAutoDefault(false);
    placeTwips(b, l, t, w, h);
    return b;
}

QComboBox* filterBox(QWidget* parent, double l, double t, double w, double h) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Text confirmed with Enter is used as a filter but not added to the choices, so the drop-down
    // keeps only the entries the form put there.
    box->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(box, l, t, w, h);
    return box;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BillListForm

BillListForm::BillListForm(const QString& title, int daysBack, double customerLeft, double customerTop,
                           double labelsLeft, double labelsTop)
    : ListForm(title), daysBack_(daysBack) {
    // The constructor only builds and wires the controls; dates, customer codes and rows come in
    // onLoad().
    QFont titleFont = fontPt(QStringLiteral("Arial Black"), 15.75);
    titleFont.setWeight(QFont::Black);
    Label7->setFont(titleFont);
    Label7->move(twips(3480), 0);
    Label7->adjustSize();

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::NoFrame);
    placeTwips(Frame1, 120, 120, 3255, 1095);
    // The text boxes lie under the pickers, covered by them.
    TxtTgl1 = new QLineEdit(QStringLiteral("Text1"), Frame1);
    placeTwips(TxtTgl1, 1200, 120, 1575, 375);
    TxtTgl2 = new QLineEdit(QStringLiteral("Text1"), Frame1);
    placeTwips(TxtTgl2, 1200, 600, 1575, 375);
    Label1 = label(Frame1, QStringLiteral("MULAI TGL"), 120, 120, 1935, 255, kSansSerif, 9.75, false, kBlue);
    TxtTanggal1 = billingforms::datePicker(Frame1, QStringLiteral("dd/MM/yyyy"), 1200, 120, 1935, 375);
    Label2 = label(Frame1, QStringLiteral("S/D TGL"), 120, 600, 1695, 255, kSansSerif, 9.75, false, kBlue);
    TxtTanggal2 = billingforms::datePicker(Frame1, QStringLiteral("dd/MM/yyyy"), 1200, 600, 1935, 375);
    // The captions are wider than the gap before the pickers: Label1 spans 120 to 2055 twips while
    // the boxes start at 1200. Lowering both captions keeps them from covering the pickers or the
    // text boxes.
    Label1->lower();
    Label2->lower();

    Label6 = label(this, QStringLiteral("PELANGGAN"), customerLeft, customerTop, 1575, 255, kSansSerif, 9.75, false, kBlue);
    TxtPelangganKode = filterBox(this, customerLeft, customerTop + 240, 1575, 360);
    // Set before the signals are connected further down, so it does not start a query while the
    // form is still being built.
    TxtPelangganKode->setEditText(QStringLiteral("SEMUA"));
    const QString blanks(34, u' ');
    TxtPelangganNama = label(this, blanks, labelsLeft, labelsTop, 1530, 195, kSansSerif, 8.25, false, kDarkBlue);
    TxtPelangganAlamat = label(this, blanks, labelsLeft, labelsTop + 240, 1530, 195, kSansSerif, 8.25, false, kDarkBlue);
    TxtPelangganTelpon = label(this, blanks, labelsLeft, labelsTop + 480, 1530, 195, kSansSerif, 8.25, false, kDarkBlue);
    for (QLabel* l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon})
        l->setMinimumWidth(twips(1530));

    CmdRefresh = button(this, QStringLiteral("Refresh"), 9000, 720, 1095, 375);
    CmdCetak = button(this, QStringLiteral("Cetak"), 10920, 840, 615, 255);

    setButtons(false, false, false);
    // The bill lists have no shortcut keys, and activation leaves the search box as it is.
    for (Qt::Key key : {Qt::Key_K, Qt::Key_T, Qt::Key_E, Qt::Key_H})
        keys()->unbind(key);
    setResetSearchOnActivate(false);

    connect(TxtTanggal1, &QDateEdit::dateChanged, this, [this] { datesChanged(); });
    connect(TxtTanggal2, &QDateEdit::dateChanged, this, [this] { datesChanged(); });
    // This signal covers typing and any choice that changes the text. The activated signal below
    // also covers picking the entry already shown, which leaves the text as it is and so would not
    // refresh the list.
    connect(TxtPelangganKode, &QComboBox::editTextChanged, this, [this] {
        TampilkanPelangganName();
        IsiLV1();
    });
    connect(TxtPelangganKode, &QComboBox::activated, this, [this] {
        TampilkanPelangganName();
        IsiLV1();
    });
    connect(CmdRefresh, &QPushButton::clicked, this, [this] { IsiLV1(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakLAPORAN(); });
}

// The dates as text follow the pickers (the printout reads them), then the list.
void BillListForm::datesChanged() {
    showDates();
    IsiLV1();
}

void BillListForm::showDates() {
    // A default QLocale follows the application's default locale, so the month names in these
    // texts are in that language.
    const QLocale locale;
    TxtTgl1->setText(locale.toString(TxtTanggal1->date(), QStringLiteral("dd MMMM yyyy")));
    TxtTgl2->setText(locale.toString(TxtTanggal2->date(), QStringLiteral("dd MMMM yyyy")));
}

void BillListForm::onLoad() {
    // Has to come before ListForm::onLoad(), because the dates and customer codes are not set yet
    // at that point; the list is filled by the IsiLV1() at the end instead.
    setFillOnLoad(false);
    ListForm::onLoad();  // Header, colours, rights
    Theme::setBackgroundColor(Frame1, palette().color(QPalette::Window));
    read([](Db&) { BukaKoneksi(); });
    {
        // Each setDate() would otherwise run datesChanged() and query the list, the first time
        // with only half of the new range. With daysBack_ at 30, a form opened on 31 March 2024
        // starts at 1 March 2024.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        TxtTanggal1->setDate(QDate::currentDate().addDays(-daysBack_));
        TxtTanggal2->setDate(QDate::currentDate());
    }
    // Called directly because the blocked date signals did not do it; without it the printout
    // would carry the initial "Text1" as its dates.
    showDates();
    TampilkanPelanggan();
    IsiLV1();
}

// What the printout shows: the list's rows and the filter texts as they stand. False for an empty
// list, which prints nothing.
bool BillListForm::snapshotOf(printouts::BillListSnapshot& snapshot) {
    if (LV1->isEmpty())
        return false;
    // The header lines are the one part read from the database here; if that fails, nothing is
    // printed.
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
    for (int row = 0; row < LV1->count(); ++row) {
        QStringList cells;
        for (int c = 0; c < LV1->columnCount(); ++c)
            cells << LV1->text(row, c);
        // Cells are handed over by position in the order of columns(), six for CcTagihan and seven
        // for CcPembayaran, so reordering a list's columns also changes what fromCells() receives
        // at each place.
        snapshot.rows.append(printouts::BillListRow::fromCells(cells));
    }
    return true;
}

// Fills without a keyword, so Refresh or a filter change shows the rows unsearched, whatever
// TxtCari holds.
void BillListForm::IsiLV1() { fill(QString()); }

void BillListForm::LakukanPencarian() {
    const QString keyword = TxtCari->text();
    // The placeholder is real text in the box, so it is turned into an empty keyword; otherwise it
    // would be searched for literally.
    fill(keyword == QLatin1String(kSearchPlaceholder) ? QString() : keyword);
}

void BillListForm::CetakLAPORAN() {
    printouts::BillListSnapshot snapshot;
    // The snapshot is taken before the printer is opened, so an empty list or a failed header read
    // starts no print job.
    if (!snapshotOf(snapshot))
        return;
    // Lets the subclass add what only its list has: the status filter in CcTagihan, the total
    // caption in CcPembayaran.
    addToSnapshot(snapshot);
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, printTitle());
    billingforms::tellPrintResult(this, *printer, printList(*printer, snapshot));
}

// Callers take false to mean that nothing usable was read, and either stop or show an empty list.
bool BillListForm::read(const std::function<void(Db&)>& fill) { return withDb(this, fill); }

void BillListForm::TampilkanPelanggan() {
    QStringList codes;
    // When the read fails, codes stays empty and the box offers just "SEMUA".
    read([&](Db& db) { codes = billing::customerCodes(db); });
    // Clearing and refilling the box changes its text several times, and each change would query
    // the list. The customer labels are therefore updated by hand at the end, and filling the list
    // is left to the caller.
    const QSignalBlocker block(TxtPelangganKode);
    TxtPelangganKode->clear();
    TxtPelangganKode->addItem(QStringLiteral("SEMUA"));
    TxtPelangganKode->addItems(codes);
    TxtPelangganKode->setCurrentIndex(0);
    TxtPelangganKode->setEditText(QStringLiteral("SEMUA"));
    TampilkanPelangganName();
}

void BillListForm::TampilkanPelangganName() {
    const QString code = TxtPelangganKode->currentText();
    // A code meaning all customers needs no look-up. It blanks the three labels just as an unknown
    // code does, so a half-typed account number shows no name until customerOf() finds a customer.
    const std::optional<billing::Customer> c =
        billing::meansAll(code) ? std::nullopt : billingforms::customerOf(this, code);
    TxtPelangganNama->setText(c ? c->nama : QString());
    TxtPelangganAlamat->setText(c ? c->alamat : QString());
    TxtPelangganTelpon->setText(c ? c->telpon : QString());
}

void BillListForm::layoutForm(int W, int H) {
    // The base layout runs first because the placements below replace its positions for the list,
    // the buttons and the search box.
    ListForm::layoutForm(W, H);
    ukuranDanTataLetak();
}

void BillListForm::ukuranDanTataLetak() {
    // Widget sizes are in pixels but placeTwips() takes twips, so they are converted first. At W =
    // 12000 the list is 11500 wide and the search box 12000 / 3 - 1000 = 3000, starting at (12000
    // - 3000) / 2 = 4500. The std::max() calls keep a small window from giving negative sizes.
    const int W = width() * kTwipsPerPixel;
    const int H = height() * kTwipsPerPixel;
    placeTwips(LV1, 120, 1320, std::max(0, W - 500), std::max(0, H - 2500));
    placeTwips(CmdKeluar, W - 1600, H - 1000, 1095, 375);
    placeTwips(CmdHapus, 240, H - 1000, 735, 375);
    const int searchWidth = std::max(0, W / 3 - 1000);
    placeTwips(TxtCari, (W - searchWidth) / 2, H - 1000, searchWidth, 360);
}

// ---------------------------------------------------------------------------------------------
// CcTagihan

CcTagihan::CcTagihan() : BillListForm(QStringLiteral("TAGIHAN"), 360, 5280, 480, 6960, 360) {
    setObjectName(QStringLiteral("CcTagihan"));
    Label13 = label(this, QStringLiteral("STATUS"), 3480, 480, 1575, 255, kSansSerif, 9.75, false, kBlue);
    TxtStatus = filterBox(this, 3480, 720, 1575, 360);
    TxtStatus->addItems({QStringLiteral("SEMUA"), QStringLiteral("LUNAS"), QStringLiteral("BELUM LUNAS")});
    // Like the customer box, this gets its text before its signals are connected, so no query runs
    // during construction.
    TxtStatus->setEditText(QStringLiteral("SEMUA"));
    Shape2 = square(this, Qt::black, 10920, 285);
    Label3 = label(this, QStringLiteral("Lunas"), 11160, 240, 495, 195, QStringLiteral("Verdana"), 8.25);
    Shape1 = square(this, QColor(255, 0, 0), 10920, 525);
    Label4 = label(this, QStringLiteral("Belum Lunas"), 11160, 480, 1095, 195, QStringLiteral("Verdana"), 8.25);
    for (QLabel* l : {Label3, Label4})
        l->adjustSize();

    setRights(QString(), QString(), QStringLiteral("TagihanC"));
    setButtons(false, false, true);
    setDeleteColumns(5, 4);
    // setItemDelegate() does not take ownership; LV1 as parent is what deletes the delegate. The
    // callback reads rows_ of this form.
    LV1->setItemDelegate(new RowColourDelegate(LV1, [this](int row) { return rowColour(row); }));

    connect(TxtStatus, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
    connect(TxtStatus, &QComboBox::activated, this, [this] { IsiLV1(); });
    // The deletion here also tells what became of the customer's meter.
    disconnect(CmdHapus, &QPushButton::clicked, this, nullptr);
    connect(CmdHapus, &QPushButton::clicked, this, [this] { Hapus(); });
    ukuranDanTataLetak();
}

QList<ListColumn> CcTagihan::columns() const {
    return {{QStringLiteral("No"), 800},         {QStringLiteral("Kode Tagihan"), 2000}, {QStringLiteral("Bulan"), 2000},
            {QStringLiteral("Pelanggan"), 8000}, {QStringLiteral("Total"), 2000},        {QStringLiteral("Status"), 2000}};
}

QColor CcTagihan::rowColour(int row) const {
    // A row outside rows_ is drawn black instead of being looked up. The check matters because LV1
    // and rows_ are changed one after the other, so their lengths can differ for a moment.
    return row >= 0 && row < rows_.size() && rows_[row].unpaid ? QColor(255, 0, 0) : QColor(Qt::black);
}

billing::BillListFilter CcTagihan::filter(const QString& keyword) const {
    billing::BillListFilter f;
    f.from = TxtTanggal1->date();
    f.to = TxtTanggal2->date();
    f.pelangganKode = TxtPelangganKode->currentText();
    f.status = TxtStatus->currentText();
    f.search = keyword;
    return f;
}

void CcTagihan::fill(const QString& keyword) {
    rows_.clear();
    LV1->clear();
    // rows_ is filled before LV1 gets its rows, since rowColour() looks each row up there as soon
    // as it is drawn. A failed read leaves both empty, not showing bills of the previous filter.
    if (!read([&](Db& db) { rows_ = billing::billList(db, filter(keyword)); }))
        rows_.clear();
    LV1->setRows(billingforms::cellsOf(rows_));
}

void CcTagihan::Hapus() {
    // The right is checked again at the moment of deletion and not only through the button's
    // visibility.
    if (LV1->isEmpty() || CmdHapus->isHidden() || !rightGranted(QStringLiteral("TagihanC")))
        return;
    const int index = LV1->currentRow();
    if (index < 0 || index >= rows_.size())
        return;
    // A copy, so that both questions, the deletion and the closing messages concern the same bill
    // even if rows_ changes meanwhile.
    const billing::BillListRow row = rows_[index];
    const QString title = QStringLiteral("Hapus");
    if (!Msg::question(this, billing::deletionQuestion(row), title, Msg::Icon::Question, Msg::Button::No))
        return;
    if (!Msg::question(this, billing::deletionConfirmation(), title, Msg::Icon::Question, Msg::Button::No))
        return;
    billing::BillDeletion deletion;
    // On failure the list stays untouched, as the bill was not deleted.
    if (!read([&](Db& db) { deletion = billing::deleteBill(db, row.kode); }))
        return;
    if (!deletion.deleted) {
        // Another workstation deleted it meanwhile: nothing changed; show the table as it is.
        Msg::info(this, billing::billGoneMessage(), QString(), Msg::Icon::Information);
        IsiLV1();
        return;
    }
    Msg::info(this, billing::deletedMessage(row), QString(), Msg::Icon::Information);
    // The deletion result says whether the customer's meter was set back or kept, and why, which
    // the list itself cannot show.
    Msg::info(this, billing::meterMessage(deletion, row), QString(), Msg::Icon::Information);
    // The same index must leave both LV1 and rows_: after removing index 2 of five, the former
    // rows 3 and 4 become 2 and 3 in each. If only one shrank, later colours and deletions would
    // hit the wrong bill.
    LV1->removeCurrentRow();
    rows_.remove(index);
    // Colours come from rows_, which shrank after LV1 did, so the visible rows are repainted to
    // match their new indexes.
    LV1->viewport()->update();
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
    QPalette p = Label7->palette();
    p.setColor(QPalette::WindowText, kDarkBlue);
    Label7->setPalette(p);
    // The caption "Total" stands only until the first fill() replaces it.
    TxtTotal = label(this, QStringLiteral("Total"), 10920, 120, 885, 450, QStringLiteral("Arial Black"), 15.75, false,
                     kDarkBlue);
    TxtTotal->adjustSize();
    setButtons(false, false, false);
    ukuranDanTataLetak();
}

QList<ListColumn> CcPembayaran::columns() const {
    return {{QStringLiteral("No"), 800},        {QStringLiteral("Kode Tagihan"), 2000}, {QStringLiteral("Bulan"), 2000},
            {QStringLiteral("Pelanggan"), 6000}, {QStringLiteral("Total"), 2000},       {QStringLiteral("Tgl Bayar"), 2000},
            {QStringLiteral("Info"), 4000}};
}

void CcPembayaran::fill(const QString& keyword) {
    // Starting from an empty list, and returning to one when the read fails, keeps an earlier
    // filter's rows and total from staying on screen.
    list_ = billing::PaidBillList();
    LV1->clear();
    billing::PaidListFilter f;
    f.from = TxtTanggal1->date();
    f.to = TxtTanggal2->date();
    f.pelangganKode = TxtPelangganKode->currentText();
    f.search = keyword;
    if (!read([&](Db& db) { list_ = billing::paidBills(db, f); }))
        list_ = billing::PaidBillList();
    LV1->setRows(billingforms::cellsOf(list_.rows));
    // The caption comes from the same result as the rows, so the two always belong to the same
    // filter and search. Its length varies with the amount, hence the new size.
    TxtTotal->setText(list_.totalCaption());
    TxtTotal->adjustSize();
}

QString CcPembayaran::printTitle() const { return QStringLiteral("Daftar Pembayaran"); }

// Takes the caption as displayed, so the printed total matches the printed rows, which also come
// from the screen.
void CcPembayaran::addToSnapshot(printouts::BillListSnapshot& snapshot) const { snapshot.totalCaption = TxtTotal->text(); }

bool CcPembayaran::printList(ColumnPrinter& printer, const printouts::BillListSnapshot& snapshot) const {
    return printouts::printPaidBillList(printer, snapshot);
}

}  // namespace tk
