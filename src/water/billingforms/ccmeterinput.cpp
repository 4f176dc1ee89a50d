/*
 * Runs the meter entry form: the operator types an account number and a new reading, and the form
 * looks up the customer, loads the tariff of the customer's class, computes the bill and stores
 * it. The labels on screen are the working state: a change of the account number or the reading
 * ends in AturHitunganMeter(), which gathers the form through reading() and writes the figures
 * back. Saving hands the same reading() to billing::saveReading(), then updates the month's list,
 * prints if asked and empties the boxes, in that order. The bills listed and their month are held
 * beside the list control, so that one save can add one row.
 */
#include "water/billingforms/ccmeterinput.h"

#include "core/numbers.h"
#include "db/connection.h"
#include "db/db.h"
#include "io/settingsstore.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "water/billing/billlists.h"
#include "water/billing/billposting.h"
#include "water/billingforms/formparts.h"
#include "water/printouts/billprintout.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace tk {

using billingforms::label;

namespace {

const QString kSansSerif = QStringLiteral("MS Sans Serif");

// A figure label of the tariff frame: right-aligned, "0" until first filled.
QLabel* figure(QWidget* parent, double left, double top, double width, const QString& initial = QStringLiteral("0")) {
    QLabel* l = label(parent, initial, left, top, width, 285, QStringLiteral("Arial"), 9.75, true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// A display label of the customer frame.
QLabel* display(QWidget* parent, double left, double top, double width) {
    QLabel* l = label(parent, QString(), left, top, width, 285, QStringLiteral("Arial"), 9.75, true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Controls placed in the returned box count their position from the box's own corner, not the
// form's: the old reading at 2040 in FrameMeteran, itself at 120, stands 2160 twips from the
// form's left edge.
QGroupBox* frame(QWidget* parent, const QString& caption, double left, double top, double width, double height) {
    auto* g = new QGroupBox(caption, parent);
    g->setFont(fontPt(kSansSerif, 8.25, true));
    placeTwips(g, left, top, width, height);
    return g;
}

// Reads a figure back from its label. The labels are filled through plainNumber(), so a value that
// passes through the form is only as exact as that text, and the text must stay one that
// typedNumber() can parse.
double valueOf(const QLabel* l) { return billing::typedNumber(l->text()); }

}  // namespace

// Builds and connects the controls; the dates, the month's list and the print option are set later
// by onLoad(). The connections come last because their handlers write to labels in several frames,
// which must exist by then.
CcMeterInput::CcMeterInput(QWidget* parent) : ChildForm(parent) {
    setObjectName(QStringLiteral("CcMeterInput"));
    setWindowTitle(QStringLiteral("Input Meter"));
    // The widget is still hidden, so Qt holds the resize event back until it is shown. That
    // matters because resizeEvent() calls layoutForm(), which uses controls created further down.
    resize(twips(12240), twips(9000));
    Theme::instance().applyBackground(this, Theme::Transaksi);

    ImageBack = new QLabel(this);
    ImageBack->setObjectName(QStringLiteral("ImageBack"));
    ImageBack->setScaledContents(true);
    ImageBackJudul = new QLabel(this);
    ImageBackJudul->setObjectName(QStringLiteral("ImageBackJudul"));
    ImageBackJudul->setPixmap(Theme::instance().ribbonBackground());
    ImageBackJudul->setScaledContents(true);
    TxtJudul = label(this, QString(), 0, 0, 12240, 600, QStringLiteral("Arial Black"), 18, false, QColor(0, 0, 128));
    TxtJudul->setAlignment(Qt::AlignCenter);

    label(this, QStringLiteral("TGL INPUT"), 240, 750, 1080, 255, kSansSerif, 8.25, true);
    TxtTanggalMeter = billingforms::datePicker(this, QStringLiteral("dd/MM/yyyy"), 1320, 690, 1695, 360);
    label(this, QStringLiteral("BULAN"), 3240, 750, 720, 255, kSansSerif, 8.25, true);
    TxtBulanTagihan = billingforms::datePicker(this, QStringLiteral("MMMM-yyyy"), 3960, 690, 1935, 360);
    // Fixes the month names to English whatever the system's language, so March 2024 shows as
    // "March-2024".
    TxtBulanTagihan->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

    // PELANGGAN
    FramePelanggan = frame(this, QStringLiteral("PELANGGAN"), 120, 1200, 5775, 2055);
    label(FramePelanggan, QStringLiteral("No Rek"), 120, 360, 1080, 255, kSansSerif, 8.25);
    TxtPelangganKode = new QLineEdit(FramePelanggan);
    TxtPelangganKode->setFont(fontPt(QStringLiteral("Arial"), 12, true));
    placeTwips(TxtPelangganKode, 1320, 300, 2415, 390);
    label(FramePelanggan, QStringLiteral("Nama"), 120, 840, 1080, 255, kSansSerif, 8.25);
    TxtPelangganNama = display(FramePelanggan, 1320, 810, 4335);
    label(FramePelanggan, QStringLiteral("Alamat"), 120, 1200, 1080, 255, kSansSerif, 8.25);
    TxtPelangganAlamat = display(FramePelanggan, 1320, 1170, 4335);
    label(FramePelanggan, QStringLiteral("Golongan"), 120, 1560, 1080, 255, kSansSerif, 8.25);
    TxtPelangganGolongan = display(FramePelanggan, 1320, 1530, 960);
    TxtPelangganGolongan->setCursor(Qt::PointingHandCursor);
    TxtPelangganGolonganNama = display(FramePelanggan, 2400, 1530, 3255);

    // METERAN
    FrameMeteran = frame(this, QStringLiteral("METERAN"), 120, 3360, 5775, 1575);
    label(FrameMeteran, QStringLiteral("METER LAMA"), 120, 360, 1800, 255, kSansSerif, 8.25, true);
    // The old reading and the volume start empty, unlike the tariff figures with their "0".
    TxtMeterLama = figure(FrameMeteran, 2040, 330, 1935, QString());
    label(FrameMeteran, QStringLiteral("METER SEKARANG"), 120, 780, 1800, 255, kSansSerif, 8.25, true);
    TxtMeterBaru = new QLineEdit(FrameMeteran);
    TxtMeterBaru->setFont(fontPt(QStringLiteral("Arial"), 12, true));
    TxtMeterBaru->setAlignment(Qt::AlignRight);
    placeTwips(TxtMeterBaru, 2040, 720, 1935, 390);
    label(FrameMeteran, QStringLiteral("VOLUME"), 120, 1200, 1800, 255, kSansSerif, 8.25, true);
    TxtVolume = figure(FrameMeteran, 2040, 1170, 1935, QString());

    // TARIF: one row per block (limit, volume, price, amount)
    FrameTarif = frame(this, QStringLiteral("TARIF"), 6000, 1200, 6120, 3735);
    label(FrameTarif, QStringLiteral("LEVEL"), 120, 300, 1800, 255, kSansSerif, 8.25, true);
    label(FrameTarif, QStringLiteral("METER"), 2040, 300, 1080, 255, kSansSerif, 8.25, true);
    label(FrameTarif, QStringLiteral("HARGA"), 3240, 300, 1200, 255, kSansSerif, 8.25, true);
    label(FrameTarif, QStringLiteral("TOTAL"), 4560, 300, 1440, 255, kSansSerif, 8.25, true);
    const QString captions[3] = {QStringLiteral("M1 <="), QStringLiteral("M2 <="), QStringLiteral("M3  >")};
    // The arrays hold the addresses of the member pointers, so the loop can create a label and
    // store it in its member in one step. For i = 1 the row stands at 600 + 375 = 975 and fills
    // TxtGolonganMeter2, TxtMeter2, TxtHarga2 and TxtTotal2.
    QLabel** limits[3] = {&TxtGolonganMeter1, &TxtGolonganMeter2, &TxtGolonganMeter3};
    QLabel** volumes[3] = {&TxtMeter1, &TxtMeter2, &TxtMeter3};
    QLabel** prices[3] = {&TxtHarga1, &TxtHarga2, &TxtHarga3};
    QLabel** amounts[3] = {&TxtTotal1, &TxtTotal2, &TxtTotal3};
    for (int i = 0; i < 3; ++i) {
        const double top = 600 + i * 375;
        label(FrameTarif, captions[i], 120, top + 15, 720, 255, kSansSerif, 8.25, true);
        *limits[i] = figure(FrameTarif, 840, top, 1080);
        *volumes[i] = figure(FrameTarif, 2040, top, 1080);
        *prices[i] = figure(FrameTarif, 3240, top, 1200);
        *amounts[i] = figure(FrameTarif, 4560, top, 1440);
    }
    QLabel* bebanCaption = label(FrameTarif, QStringLiteral("BEBAN (BIAYA BERLANGGANAN) :"), 120, 1815, 4320, 255,
                                 kSansSerif, 8.25, true);
    bebanCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtBeban = figure(FrameTarif, 4560, 1800, 1440);
    QLabel* sumbanganCaption = label(FrameTarif, QStringLiteral("SUMBANGAN :"), 120, 2190, 4320, 255, kSansSerif, 8.25, true);
    sumbanganCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtSumbangan = figure(FrameTarif, 4560, 2175, 1440);
    auto* rule = new QFrame(FrameTarif);
    rule->setFrameShape(QFrame::HLine);
    placeTwips(rule, 4560, 2580, 1440, 30);
    QLabel* totalCaption = label(FrameTarif, QStringLiteral("TOTAL"), 120, 2760, 4320, 330, QStringLiteral("Arial"), 12, true);
    totalCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTotal = label(FrameTarif, QStringLiteral("0"), 4560, 2700, 1440, 420, QStringLiteral("Arial"), 14.25, true);
    TxtTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTotal->setFrameShape(QFrame::Panel);
    TxtTotal->setFrameShadow(QFrame::Sunken);

    OpsiCetak = new QCheckBox(QStringLiteral("Cetak Tagihan"), this);
    OpsiCetak->setFont(fontPt(kSansSerif, 8.25, true));
    placeTwips(OpsiCetak, 6000, 5100, 2055, 300);
    CmdSimpan = new QPushButton(QStringLiteral("SIMPAN -->"), this);
    CmdSimpan->setFont(fontPt(QStringLiteral("Arial"), 12, true));
    placeTwips(CmdSimpan, 9840, 5040, 2280, 450);

    LV1 = new ListView(this);
    LV1->setFont(fontPt(kSansSerif, 8.25));
    placeTwips(LV1, 120, 5640, 11620, 2040);

    FrameTotal = frame(this, QString(), 2520, 7800, 9220, 1035);
    // One total: the member to fill, its caption and the caption's place. The figure starts 1830
    // twips to the right of the caption and is 1110 wide, so the one for the caption at 120 runs
    // from 1950 to 3060 and ends just before the next caption at 3120.
    struct TotalCell {
        QLabel** target;
        const char* caption;
        double left, top;
    };
    const TotalCell cells[] = {
        {&TxtTotalVolume, "TOTAL VOLUME", 120, 180},        {&TxtTotalRekening, "Total Rekening Air", 3120, 180},
        {&TxtTotalBeban, "Total Beban", 6120, 180},         {&TxtTotalSumbangan, "Total Sumbangan", 3120, 600},
        {&TxtTotalNominal, "TOTAL NOMINAL", 6120, 600},
    };
    for (const TotalCell& c : cells) {
        label(FrameTotal, QString::fromLatin1(c.caption), c.left, c.top + 15, 1800, 255, kSansSerif, 8.25, true);
        *c.target = figure(FrameTotal, c.left + 1830, c.top, 1110);
    }

    // Tab order of the entry: account number, new reading, Save.
    setTabOrder(TxtPelangganKode, TxtMeterBaru);
    setTabOrder(TxtMeterBaru, CmdSimpan);

    // textChanged also fires when code changes the text. Clearing the account number after a save
    // therefore empties the customer's labels and the figures through the same handler as typing
    // does.
    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanDataPelanggan(); });
    connect(TxtMeterBaru, &QLineEdit::textChanged, this, [this] { AturHitunganMeter(); });
    connect(TxtBulanTagihan, &QDateEdit::dateChanged, this, [this] { billingMonthChanged(); });
    // Leaving the month box reads the month's list again, even when the month has not changed.
    billingforms::onFocusOut(TxtBulanTagihan, [this] { billingMonthChanged(); });
    // A click on the class reads its tariff again, which typing another account number of the same
    // class does not do.
    billingforms::onClick(TxtPelangganGolongan, [this] { TampilkanGolongan(); });
    billingforms::onEnter(TxtPelangganKode, [this] { TxtPelangganKode_Enter(); });
    billingforms::onEnter(TxtMeterBaru, [this] { TxtMeterBaru_Enter(); });
    // clicked fires for the operator's click but not for setChecked(), so restoring the option in
    // onLoad() does not write it back to the settings.
    connect(OpsiCetak, &QCheckBox::clicked, this, [this] { OpsiCetak_Click(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    // The backdrop covers the whole form, so it has to lie beneath its sibling controls to leave
    // them visible.
    ImageBack->lower();
    layoutForm();
}

// Restores the print option, sets both dates to today and fills the list once. Header() comes
// before IsiLV1() so that the columns stand when the rows arrive.
void CcMeterInput::onLoad() {
    OpsiCetak->setChecked(leadingNumber(SettingsStore::GetSetting(QString::fromLatin1(kOpsiApp),
                                                                   QString::fromLatin1(kOpsiSection),
                                                                   QString::fromLatin1(kOpsiKey), QStringLiteral("0"))) != 0);
    Header();
    // Without the blocker setDate() could reach billingMonthChanged() through dateChanged and read
    // the month before the connection is opened below. The block lasts to the end of the method,
    // hence the direct calls of TentukanBulanTagihan() and IsiLV1().
    const QSignalBlocker block(TxtBulanTagihan);
    TxtTanggalMeter->setDate(QDate::currentDate());
    TxtBulanTagihan->setDate(QDate::currentDate());
    // The result is not looked at: loading goes on after a failure, and IsiLV1() makes its own
    // attempt and leaves the list empty if that fails too.
    withDb(this, [](Db&) { BukaKoneksi(); });
    TentukanBulanTagihan();
    IsiLV1();
    TxtPelangganKode->setFocus();
}

void CcMeterInput::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    layoutForm();
}

// The background and the title band take the form's width, the list the rest of the width, and the
// totals end where the list ends.
void CcMeterInput::layoutForm() {
    const int w = width();
    const int h = height();
    ImageBack->setGeometry(0, 0, w, h);
    ImageBackJudul->setGeometry(0, 0, w, twips(600));
    TxtJudul->setGeometry(0, 0, w, twips(600));
    const int listLeft = LV1->x();
    // At the starting width of 12240 twips, with the list at 120, this gives 12240 - (120 + 500) =
    // 11620, the width set in the constructor. The lower bound of 1500 keeps the width from going
    // negative in a very narrow window.
    const int listWidth = std::max(twips(1500), w - (listLeft + twips(500)));
    const int totalHeight = FrameTotal->height();
    // Leaves room under the list for the totals: 9000 - 5640 - 1035 - 240 = 2085 twips at the
    // starting height. The gap of 60 above the totals comes out of the 240, which leaves 180 below
    // them.
    const int listHeight = std::max(twips(600), h - LV1->y() - totalHeight - twips(240));
    LV1->setGeometry(listLeft, LV1->y(), listWidth, listHeight);
    // Uses the list's new width and height, so it must follow their calculation. At the starting
    // size the left edge is 120 + 11620 - 9220 = 2520 twips.
    FrameTotal->move(listLeft + listWidth - FrameTotal->width(), LV1->y() + listHeight + twips(60));
}

// The columns must keep the order of the cells that IsiLV1() and addSavedBill() deliver. NO and
// KODE have width 0, so they take no room on screen but still count as columns.
void CcMeterInput::Header() {
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("KODE"), 0},
                     {QStringLiteral("NO REK"), 1200},
                     {QStringLiteral("NAMA"), 1500},
                     {QStringLiteral("ALAMAT"), 1500},
                     {QStringLiteral("GOL"), 800},
                     {QStringLiteral("LAMA"), 800},
                     {QStringLiteral("BARU"), 800},
                     {QStringLiteral("VOL"), 800},
                     {QStringLiteral("REKENING"), 1300},
                     {QStringLiteral("BEBAN"), 1300},
                     {QStringLiteral("SUMBANGAN"), 1300},
                     {QStringLiteral("TOTAL"), 1500}});
}

// Title and list both follow the month box. Bills of the month listed before are dropped even if
// the new month cannot be read.
void CcMeterInput::billingMonthChanged() {
    TentukanBulanTagihan();
    IsiLV1();
}

void CcMeterInput::TentukanBulanTagihan() {
    TxtJudul->setGeometry(0, 0, width(), TxtJudul->height());
    TxtJudul->setText(billing::monthTitle(TxtBulanTagihan->date()));
}

// Empties the list, its data and its month before reading, so a failed read leaves an empty list
// with empty totals and not the bills of another month.
void CcMeterInput::IsiLV1() {
    LV1->clear();
    list_ = billing::MonthBillList();
    listMonth_.clear();
    const QDate month = TxtBulanTagihan->date();
    // The month is noted only after a successful read. While listMonth_ is empty, addSavedBill()
    // reads the whole list instead of adding a row to one that was never filled.
    if (withDb(this, [&](Db& db) { list_ = billing::monthBills(db, month); }))
        listMonth_ = month.toString(QStringLiteral("yyyyMM"));
    LV1->setRows(billingforms::cellsOf(list_.rows));
    showTotals();
}

// Empty labels while the month has no bill.
void CcMeterInput::showTotals() {
    TxtTotalRekening->setText(list_.totalText(list_.rekening));
    TxtTotalBeban->setText(list_.totalText(list_.beban));
    TxtTotalSumbangan->setText(list_.totalText(list_.sumbangan));
    TxtTotalNominal->setText(list_.totalText(list_.nominal));
    TxtTotalVolume->setText(list_.totalText(list_.volume));
}

// One save adds one row: the list held takes it at its place and the totals are summed again, so the
// list equals a refill without reading and formatting the whole month again. A bill of another month
// than the one listed, or a key whose place only the database knows, reads the list again.
void CcMeterInput::addSavedBill(const billing::MeterReading& reading, const billing::ReadingResult& saved) {
    // With March 2024 listed, listMonth_ is "202403": a bill saved for that month goes on to the
    // insertion below, one for April gives "202404" and causes a fresh read of whatever month the
    // box shows.
    if (listMonth_.isEmpty() || reading.bulanTagihan.toString(QStringLiteral("yyyyMM")) != listMonth_) {
        IsiLV1();
        return;
    }
    const billing::MonthBillRow row = billing::monthBillRow(reading, saved);
    const int at = list_.insert(row);
    // A negative place means that insert() could not settle where the row belongs, so the order is
    // taken from the database.
    if (at < 0) {
        IsiLV1();
        return;
    }
    // The first cell is dropped before the row goes to the list control. The row enters at the
    // place list_.insert() returned, which keeps the control and list_ in the same order.
    QStringList cells = row.cells(0);
    cells.removeFirst();
    LV1->insertRow(at, cells);
    showTotals();
}

// Runs on every change of the account number, so half-typed numbers are looked up as well and
// simply clear the display until one matches. Both branches end in AturHitunganMeter(), since the
// old reading and perhaps the tariff have changed under a new reading already typed.
void CcMeterInput::TampilkanDataPelanggan() {
    const std::optional<billing::Customer> customer = billingforms::customerOf(this, TxtPelangganKode->text());
    if (!customer) {
        TxtPelangganNama->clear();
        TxtPelangganAlamat->clear();
        TxtPelangganGolongan->clear();
        TxtPelangganGolonganNama->clear();
        TxtMeterLama->clear();
        // The class label was emptied above, so the next customer found with a class differs from
        // it and gets the tariff loaded again. Clearing the prices but keeping the class would
        // leave a customer of the same class without prices.
        clearClass();
        AturHitunganMeter();
        return;
    }
    TxtPelangganNama->setText(customer->nama.trimmed());
    TxtPelangganAlamat->setText(customer->alamat);
    // The tariff is read only when the class changes; for two customers of one class in a row the
    // prices on screen stay in use.
    if (TxtPelangganGolongan->text() != customer->golongan) {
        TxtPelangganGolongan->setText(customer->golongan);
        TampilkanGolongan();
    }
    // Set after TampilkanGolongan(), which writes the same label, so the name delivered with the
    // customer is the one that remains.
    TxtPelangganGolonganNama->setText(customer->golonganNama);
    TxtMeterLama->setText(plainNumber(customer->meter));
    // The call made inside TampilkanGolongan() still worked with the previous old reading, so the
    // figures are computed again once this one is in place.
    AturHitunganMeter();
}

void CcMeterInput::clearClass() {
    for (QLabel* l : {TxtGolonganMeter1, TxtGolonganMeter2, TxtGolonganMeter3, TxtHarga1, TxtHarga2, TxtHarga3, TxtBeban,
                      TxtSumbangan})
        l->clear();
}

// Loads the tariff of the class shown into the labels that reading() takes it from. A failed read
// leaves `cls` empty and is treated like an unknown class: the tariff is cleared, so no prices of
// an earlier class stay in the calculation.
void CcMeterInput::TampilkanGolongan() {
    std::optional<billing::TariffClass> cls;
    withDb(this, [&](Db& db) { cls = billing::findTariffClass(db, TxtPelangganGolongan->text()); });
    if (!cls) {
        TxtPelangganGolonganNama->clear();
        clearClass();
    } else {
        TxtPelangganGolonganNama->setText(cls->nama.trimmed());
        TxtGolonganMeter1->setText(plainNumber(cls->tariff.meter1));
        TxtGolonganMeter2->setText(plainNumber(cls->tariff.meter2));
        // This limit is only displayed: it comes from the class and not from its tariff, and
        // reading() does not pass it on.
        TxtGolonganMeter3->setText(plainNumber(cls->meter3));
        TxtHarga1->setText(plainNumber(cls->tariff.harga1));
        TxtHarga2->setText(plainNumber(cls->tariff.harga2));
        TxtHarga3->setText(plainNumber(cls->tariff.harga3));
        TxtBeban->setText(plainNumber(cls->tariff.beban));
        TxtSumbangan->setText(plainNumber(cls->tariff.sumbangan));
    }
    AturHitunganMeter();
}

// Takes a snapshot of the form. The calculation and the save both use it, so they work from the
// same customer, readings and tariff, and a new input of the bill has to be added here to reach
// either.
billing::MeterReading CcMeterInput::reading() const {
    billing::MeterReading r;
    r.tanggalMeter = TxtTanggalMeter->date();
    r.bulanTagihan = TxtBulanTagihan->date();
    r.pelangganKode = TxtPelangganKode->text();
    r.pelangganNama = TxtPelangganNama->text();
    r.pelangganAlamat = TxtPelangganAlamat->text();
    r.golongan = TxtPelangganGolongan->text();
    r.golonganNama = TxtPelangganGolonganNama->text();
    r.meterLama = valueOf(TxtMeterLama);
    r.meterBaru = billing::typedNumber(TxtMeterBaru->text());
    r.tariff.meter1 = valueOf(TxtGolonganMeter1);
    r.tariff.meter2 = valueOf(TxtGolonganMeter2);
    r.tariff.harga1 = valueOf(TxtHarga1);
    r.tariff.harga2 = valueOf(TxtHarga2);
    r.tariff.harga3 = valueOf(TxtHarga3);
    r.tariff.beban = valueOf(TxtBeban);
    r.tariff.sumbangan = valueOf(TxtSumbangan);
    return r;
}

// The figures follow every change of the reading, the customer or the class.
void CcMeterInput::AturHitunganMeter() {
    // Writes only labels, and a QLabel sends no change signal, so this cannot set itself off
    // again.
    const billing::MeterReading r = reading();
    const billing::BillFigures f = billing::computeBill(r.meterLama, r.meterBaru, r.tariff);
    TxtVolume->setText(plainNumber(f.volume));
    TxtMeter1->setText(plainNumber(f.meter1));
    TxtMeter2->setText(plainNumber(f.meter2));
    TxtMeter3->setText(plainNumber(f.meter3));
    TxtTotal1->setText(plainNumber(f.total1));
    TxtTotal2->setText(plainNumber(f.total2));
    TxtTotal3->setText(plainNumber(f.total3));
    TxtTotal->setText(plainNumber(f.total));
}

// A name of more than one character stands for a customer found. With "Budi" Enter moves on to the
// reading; with an empty or one-letter name the focus stays.
void CcMeterInput::TxtPelangganKode_Enter() {
    if (TxtPelangganNama->text().trimmed().size() > 1)
        TxtMeterBaru->setFocus();
}

void CcMeterInput::TxtMeterBaru_Enter() {
    // A volume of 0 is refused along with negative ones, so a reading equal to the old one does
    // not lead on to Save by Enter.
    if (valueOf(TxtVolume) <= 0) {
        Msg::info(this, QStringLiteral("Volume tidak boleh negatif  "));
        return;
    }
    if (billing::typedNumber(TxtMeterBaru->text()) > 0)
        CmdSimpan->setFocus();
}

// Stores "1" or "0", which onLoad() reads back as a number; with nothing stored the default "0"
// leaves the box unticked.
void CcMeterInput::OpsiCetak_Click() {
    SettingsStore::SaveSetting(QString::fromLatin1(kOpsiApp), QString::fromLatin1(kOpsiSection),
                               QString::fromLatin1(kOpsiKey), OpsiCetak->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void CcMeterInput::CmdSimpan_Click() { SimpanMasterTagihan(); }

// Save refuses what the Enter keys refuse, and a second bill of the month; the bill and the customer's
// meter are written together or not at all.
void CcMeterInput::SimpanMasterTagihan() {
    // Brings the figures on screen up to date, then one snapshot serves both the write and the new
    // list row, so the two cannot differ.
    AturHitunganMeter();
    const billing::MeterReading entry = reading();
    billing::ReadingResult result;
    // After a failed write the boxes keep their content and the operator can press Save again.
    if (!withDb(this, [&](Db& db) { result = billing::saveReading(db, entry); }))
        return;
    switch (result.check) {
    case billing::ReadingCheck::Ok:
        break;
    case billing::ReadingCheck::Duplicate:
        Msg::info(this, result.message);
        // This bill cannot be entered again, so both boxes are emptied for the next customer. The
        // other refusals keep what was typed and only lead to the box to correct.
        TxtMeterBaru->clear();
        TxtPelangganKode->clear();
        TxtPelangganKode->setFocus();
        return;
    case billing::ReadingCheck::NoCustomer:
        Msg::info(this, result.message);
        TxtPelangganKode->setFocus();
        return;
    case billing::ReadingCheck::VolumeNotPositive:
    case billing::ReadingCheck::ReadingNotPositive:
        Msg::info(this, result.message);
        TxtMeterBaru->setFocus();
        return;
    }
    // The order matters: CetakStruk() finds the bill by the account number still in its box, and
    // BersihkanIsian() empties that box, so it has to come last.
    addSavedBill(entry, result);
    CetakStruk();
    BersihkanIsian();
}

void CcMeterInput::CetakStruk() {
    if (OpsiCetak->isChecked())
        CetakStrukKECIL();
}

// Prints the bill as stored, found by the form's billing month and account number.
void CcMeterInput::CetakStrukKECIL() {
    billingforms::printStoredBill(this, billing::billKey(TxtBulanTagihan->date(), TxtPelangganKode->text()),
                                  QStringLiteral("Tagihan"), &printouts::printBillReceipt);
}

// Emptying the account number clears the customer, the tariff and the figures through textChanged.
// The dates stay, so the next reading goes to the same billing month.
void CcMeterInput::BersihkanIsian() {
    TxtMeterBaru->clear();
    TxtPelangganKode->clear();
    TxtPelangganKode->setFocus();
    Msg::info(this, QStringLiteral("Data berhasil disimpan, silakan lanjutkan"), QString(), Msg::Icon::Information);
}

}  // namespace tk
