/*
 * Prices a typed meter reading as the operator enters it, stores it as a bill and keeps the
 * month's list and its totals in step. A change of the account number sets customer_, a change of
 * class sets class_, and both end in AturHitunganMeter, which computes from reading(). Saving
 * posts that same reading(), so the bill rests on the records looked up and not on the label
 * texts. list_ holds the rows that LV1 shows, and listMonth_ tells which month they belong to.
 * After a save the bill is listed first, then printed, then the entry is emptied, because printing
 * still reads the entry boxes.
 */
#include "water/forms/ccmeterinput.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/connection.h"
#include "io/settingsstore.h"
#include "ui/formbuilder.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "water/billing/billlists.h"
#include "water/billing/billposting.h"
#include "water/forms/formparts.h"
#include "water/printouts/billprintout.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace tk {

namespace {

const Look kCaption = Look::font(kSansSerif, 8.25, true);
const Look kFigure = Look::font(QStringLiteral("Arial"), 9.75, true);

// A figure label of the tariff frame: right-aligned, "0" until first filled.
QLabel* figure(const FormBuilder& in, const QString& name, double left, double top, double width,
               const QString& initial = QStringLiteral("0")) {
    // Positions and sizes are given in twips, as in the form's own 12240 by 9000; the height is
    // fixed so that figures on one row line up.
    return in.figure(name, initial, {left, top, width, 285}, kFigure);
}

// A display label of the customer frame.
QLabel* display(const FormBuilder& in, const QString& name, double left, double top, double width) {
    QLabel* l = in.label(name, QString(), {left, top, width, 285}, kFigure);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

void caption(const FormBuilder& in, const QString& text, double left, double top, double width,
             const Look& look = kCaption) {
    // Captions carry an empty object name and no pointer to them is kept, since their text does
    // not change after construction.
    in.label(QString(), text, {left, top, width, 255}, look);
}

// Reads a figure back from its label with the same parser as the typed reading, so it sees the
// value as displayed, including an emptied label.
double valueOf(const QLabel* l) { return billing::typedNumber(l->text()); }

}  // namespace

CcMeterInput::CcMeterInput(QWidget* parent) : ChildForm(parent) {
    setObjectName(QStringLiteral("CcMeterInput"));
    setWindowRight(this, QStringLiteral("inputmeter"));  // its receipt reads the ribbon's right again each time
    setWindowTitle(QStringLiteral("Input Meter"));
    // The form serves a whole series of readings: closing it to reach another form only hides it,
    // and it comes back with the month that was picked.
    setStayLoaded(true);
    // Qt holds back the resize event of a widget that has not been shown, so this call does not
    // lead to layoutForm before LV1 and FrameTotal exist.
    resize(twips(12240), twips(9000));
    Theme::instance().applyBackground(this, Theme::Transaksi);

    const FormBuilder form(this);
    // The empty rectangle is a placeholder: layoutForm sets the geometry of both images at the end
    // of the constructor and again on each resize.
    ImageBack = form.label(QStringLiteral("ImageBack"), QString(), {});
    ImageBack->setScaledContents(true);
    // Creation order matters here: Qt stacks later siblings above earlier ones, so the band covers
    // the background and TxtJudul, created next, stays readable on top of the band.
    ImageBackJudul = form.label(QStringLiteral("ImageBackJudul"), QString(), {});
    ImageBackJudul->setPixmap(Theme::instance().ribbonBackground());
    ImageBackJudul->setScaledContents(true);
    TxtJudul = form.label(QStringLiteral("TxtJudul"), QString(), {0, 0, 12240, 600},
                          Look::font(QStringLiteral("Arial Black"), 18).withColour(QColor(0, 0, 128)).aligned(Qt::AlignCenter));

    caption(form, QStringLiteral("TGL INPUT"), 240, 750, 1080);
    TxtTanggalMeter = form.datePicker(QStringLiteral("TxtTanggalMeter"), QStringLiteral("dd/MM/yyyy"), {1320, 690, 1695, 360});
    caption(form, QStringLiteral("BULAN"), 3240, 750, 720);
    TxtBulanTagihan = form.datePicker(QStringLiteral("TxtBulanTagihan"), QStringLiteral("MMMM-yyyy"), {3960, 690, 1935, 360});
    // QDateEdit spells the MMMM part of its format in the widget's own locale, so the month name
    // does not follow the system's language.
    TxtBulanTagihan->setLocale(englishLocale());

    // PELANGGAN
    const Look plain = Look::font(kSansSerif, 8.25);
    const Look entry = Look::font(QStringLiteral("Arial"), 12, true);
    FramePelanggan = form.frame(QStringLiteral("FramePelanggan"), QStringLiteral("PELANGGAN"), {120, 1200, 5775, 2055}, kCaption);
    const FormBuilder customer = form.in(FramePelanggan);
    caption(customer, QStringLiteral("No Rek"), 120, 360, 1080, plain);
    TxtPelangganKode = customer.textBox(QStringLiteral("TxtPelangganKode"), {1320, 300, 2415, 390}, entry);
    caption(customer, QStringLiteral("Nama"), 120, 840, 1080, plain);
    TxtPelangganNama = display(customer, QStringLiteral("TxtPelangganNama"), 1320, 810, 4335);
    caption(customer, QStringLiteral("Alamat"), 120, 1200, 1080, plain);
    TxtPelangganAlamat = display(customer, QStringLiteral("TxtPelangganAlamat"), 1320, 1170, 4335);
    caption(customer, QStringLiteral("Golongan"), 120, 1560, 1080, plain);
    TxtPelangganGolongan = display(customer, QStringLiteral("TxtPelangganGolongan"), 1320, 1530, 960);
    // The hand cursor marks this label as clickable: a click runs TampilkanGolongan, which reads
    // the customer's class from the database again.
    TxtPelangganGolongan->setCursor(Qt::PointingHandCursor);
    TxtPelangganGolonganNama = display(customer, QStringLiteral("TxtPelangganGolonganNama"), 2400, 1530, 3255);

    // METERAN
    FrameMeteran = form.frame(QStringLiteral("FrameMeteran"), QStringLiteral("METERAN"), {120, 3360, 5775, 1575}, kCaption);
    const FormBuilder meter = form.in(FrameMeteran);
    caption(meter, QStringLiteral("METER LAMA"), 120, 360, 1800);
    TxtMeterLama = figure(meter, QStringLiteral("TxtMeterLama"), 2040, 330, 1935, QString());
    caption(meter, QStringLiteral("METER SEKARANG"), 120, 780, 1800);
    TxtMeterBaru = meter.textBox(QStringLiteral("TxtMeterBaru"), {2040, 720, 1935, 390}, entry.aligned(Qt::AlignRight));
    caption(meter, QStringLiteral("VOLUME"), 120, 1200, 1800);
    TxtVolume = figure(meter, QStringLiteral("TxtVolume"), 2040, 1170, 1935, QString());

    // TARIF: one row per block (limit, volume, price, amount)
    FrameTarif = form.frame(QStringLiteral("FrameTarif"), QStringLiteral("TARIF"), {6000, 1200, 6120, 3735}, kCaption);
    const FormBuilder tariff = form.in(FrameTarif);
    caption(tariff, QStringLiteral("LEVEL"), 120, 300, 1800);
    caption(tariff, QStringLiteral("METER"), 2040, 300, 1080);
    caption(tariff, QStringLiteral("HARGA"), 3240, 300, 1200);
    caption(tariff, QStringLiteral("TOTAL"), 4560, 300, 1440);
    const QString captions[3] = {QStringLiteral("M1 <="), QStringLiteral("M2 <="), QStringLiteral("M3  >")};
    // These tables hold the addresses of the member pointers, so that the loop below can store
    // each new label in its member. The order within each table must follow the block number.
    QLabel** limits[3] = {&TxtGolonganMeter1, &TxtGolonganMeter2, &TxtGolonganMeter3};
    QLabel** volumes[3] = {&TxtMeter1, &TxtMeter2, &TxtMeter3};
    QLabel** prices[3] = {&TxtHarga1, &TxtHarga2, &TxtHarga3};
    QLabel** amounts[3] = {&TxtTotal1, &TxtTotal2, &TxtTotal3};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 600, 975 and 1350; the last one ends at 1350 + 285 = 1635, which
        // leaves room for the BEBAN line at 1815. Moving the rows means moving the lines below
        // them too.
        const double top = 600 + i * 375;
        const QString n = QString::number(i + 1);
        caption(tariff, captions[i], 120, top + 15, 720);
        *limits[i] = figure(tariff, QStringLiteral("TxtGolonganMeter") + n, 840, top, 1080);
        *volumes[i] = figure(tariff, QStringLiteral("TxtMeter") + n, 2040, top, 1080);
        *prices[i] = figure(tariff, QStringLiteral("TxtHarga") + n, 3240, top, 1200);
        *amounts[i] = figure(tariff, QStringLiteral("TxtTotal") + n, 4560, top, 1440);
    }
    caption(tariff, QStringLiteral("BEBAN (BIAYA BERLANGGANAN) :"), 120, 1815, 4320, kCaption.right());
    TxtBeban = figure(tariff, QStringLiteral("TxtBeban"), 4560, 1800, 1440);
    caption(tariff, QStringLiteral("SUMBANGAN :"), 120, 2190, 4320, kCaption.right());
    TxtSumbangan = figure(tariff, QStringLiteral("TxtSumbangan"), 4560, 2175, 1440);
    tariff.panel(QString(), {4560, 2580, 1440, 30}, QFrame::HLine);
    tariff.label(QString(), QStringLiteral("TOTAL"), {120, 2760, 4320, 330}, entry.right());
    TxtTotal = tariff.figure(QStringLiteral("TxtTotal"), QStringLiteral("0"), {4560, 2700, 1440, 420},
                             Look::font(QStringLiteral("Arial"), 14.25, true));

    OpsiCetak = form.checkBox(QStringLiteral("OpsiCetak"), QStringLiteral("Cetak Tagihan"), {6000, 5100, 2055, 300}, kCaption);
    CmdSimpan = form.button(QStringLiteral("CmdSimpan"), QStringLiteral("SIMPAN -->"), {9840, 5040, 2280, 450}, entry);

    // Only the left and top of this rectangle last, since layoutForm computes width and height
    // from the form's size.
    LV1 = form.list(QStringLiteral("LV1"), {120, 5640, 11620, 2040}, plain);

    // Here it is the reverse of LV1: layoutForm keeps the size of the frame and computes its
    // position from the list.
    FrameTotal = form.frame(QStringLiteral("FrameTotal"), QString(), {2520, 7800, 9220, 1035}, kCaption);
    // Describes one total: the member to fill, its object name, its caption and the place of the
    // pair inside FrameTotal.
    struct TotalCell {
        QLabel** target;
        const char* name;
        const char* caption;
        double left, top;
    };
    const TotalCell cells[] = {
        {&TxtTotalVolume, "TxtTotalVolume", "TOTAL VOLUME", 120, 180},
        {&TxtTotalRekening, "TxtTotalRekening", "Total Rekening Air", 3120, 180},
        {&TxtTotalBeban, "TxtTotalBeban", "Total Beban", 6120, 180},
        {&TxtTotalSumbangan, "TxtTotalSumbangan", "Total Sumbangan", 3120, 600},
        {&TxtTotalNominal, "TxtTotalNominal", "TOTAL NOMINAL", 6120, 600},
    };
    const FormBuilder totals = form.in(FrameTotal);
    for (const TotalCell& c : cells) {
        // The figure starts 1830 right of its caption and is 1110 wide, so a cell takes 2940 of
        // the 3000 between columns. The rightmost one ends at 6120 + 2940 = 9060, inside the
        // frame's 9220.
        caption(totals, QString::fromLatin1(c.caption), c.left, c.top + 15, 1800);
        *c.target = figure(totals, QString::fromLatin1(c.name), c.left + 1830, c.top, 1110);
    }

    // Tab order of the entry: account number, new reading, Save.
    setTabOrder(TxtPelangganKode, TxtMeterBaru);
    // setTabOrder places its second widget right after its first, so the calls have to run in the
    // order of the chain.
    setTabOrder(TxtMeterBaru, CmdSimpan);

    // The handlers touch labels in several frames, so they are connected after the widgets have
    // been created. textChanged also fires when code changes the text, and the clearing after a
    // save relies on that to reset the customer and the figures.
    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanDataPelanggan(); });
    connect(TxtMeterBaru, &QLineEdit::textChanged, this, [this] { AturHitunganMeter(); });
    connect(TxtBulanTagihan, &QDateEdit::dateChanged, this, [this] { billingMonthChanged(); });
    // dateChanged fires only when the date differs. Leaving the box reads the list again even for
    // an unchanged month, which also brings in bills stored in the meantime by others.
    billingforms::onFocusOut(TxtBulanTagihan, [this] { billingMonthChanged(); });
    billingforms::onClick(TxtPelangganGolongan, [this] { TampilkanGolongan(); });
    billingforms::onEnter(TxtPelangganKode, [this] { TxtPelangganKode_Enter(); });
    billingforms::onEnter(TxtMeterBaru, [this] { TxtMeterBaru_Enter(); });
    // clicked, unlike toggled, is not emitted by setChecked, so restoring the option in onLoad
    // does not write it back to the settings.
    connect(OpsiCetak, &QCheckBox::clicked, this, [this] { OpsiCetak_Click(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    ImageBack->lower();
    layoutForm();
}

void CcMeterInput::onLoad() {
    // The option is kept as text, "1" or "0". A missing setting falls back to "0" and leaves the
    // box unticked; any other number than zero ticks it.
    OpsiCetak->setChecked(leadingNumber(SettingsStore::GetSetting(QString::fromLatin1(kOpsiApp),
                                                                   QString::fromLatin1(kOpsiSection),
                                                                   QString::fromLatin1(kOpsiKey), QStringLiteral("0"))) != 0);
    // The columns must be set before the width is worked out below, because that calculation
    // measures the header.
    Header();
    // The month's list shows all its columns, TOTAL included, without scrolling: the form is made
    // wide enough for them (the list takes the form's width less its margins).
    const int listNeeds = LV1->horizontalHeader()->length() + 2 * LV1->frameWidth() +
                          LV1->verticalScrollBar()->sizeHint().width();
    // The 500 twips are the same margin that layoutForm takes off the width, so a form of this
    // width gives the list just what it needs. The two values have to change together. A form that
    // is already wider is left as it is.
    if (const int needed = LV1->x() + listNeeds + twips(500); width() < needed)
        resize(needed, height());
    // Without the blocker, setDate could emit dateChanged and fill the list before BukaKoneksi has
    // run, and IsiLV1 below would then read the month a second time. The block lasts until the end
    // of this method.
    const QSignalBlocker block(TxtBulanTagihan);
    TxtTanggalMeter->setDate(QDate::currentDate());
    TxtBulanTagihan->setDate(QDate::currentDate());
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
    // At the designed width this gives 12240 - (120 + 500) = 11620 twips, the width given in the
    // constructor. The lower bound keeps a usable width when the form is made very narrow.
    const int listWidth = std::max(twips(1500), w - (listLeft + twips(500)));
    const int totalHeight = FrameTotal->height();
    // The height is what remains under the list's top after the totals and 240 twips of spacing.
    // At the designed size that is 9000 - 5640 - 1035 - 240 = 2085.
    const int listHeight = std::max(twips(600), h - LV1->y() - totalHeight - twips(240));
    LV1->setGeometry(listLeft, LV1->y(), listWidth, listHeight);
    // The right edges of frame and list coincide: 120 + 11620 - 9220 = 2520 at the designed width.
    // Of the 240 twips of spacing, 60 go above the totals and 180 stay below them.
    FrameTotal->move(listLeft + listWidth - FrameTotal->width(), LV1->y() + listHeight + twips(60));
}

void CcMeterInput::Header() {
    // The order of the columns must match the order of the cells in a bill row. The widths add up
    // to 12800, more than the 11620 of the list at the designed form width, which is why onLoad
    // widens the form.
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

void CcMeterInput::billingMonthChanged() {
    // The entry needs no new pricing here: computeBill takes the two readings and the tariff, not
    // the month. The new month reaches the bill when reading() is called for the save.
    TentukanBulanTagihan();
    IsiLV1();
}

void CcMeterInput::TentukanBulanTagihan() {
    TxtJudul->setGeometry(0, 0, width(), TxtJudul->height());
    TxtJudul->setText(billing::monthTitle(TxtBulanTagihan->date()));
}

void CcMeterInput::IsiLV1() {
    LV1->clear();
    // The list and its month are emptied before the read, so after a failed read neither rows nor
    // totals of the previous month remain.
    list_ = billing::MonthBillList();
    listMonth_.clear();
    const QDate month = TxtBulanTagihan->date();
    // listMonth_ is set only after a successful read. While it is empty, addSavedBill reads the
    // month again instead of adding a row to a list that was never loaded.
    if (withDb(this, [&](Db& db) { list_ = billing::monthBills(db, month); }))
        listMonth_ = month.toString(QStringLiteral("yyyyMM"));
    billingforms::fillList(LV1, list_.rows);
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
    // The date box shows a month but holds a full date, so months are compared as "yyyyMM": 3
    // March and 28 March 2024 both give "202403" and count as the same list.
    if (listMonth_.isEmpty() || reading.bulanTagihan.toString(QStringLiteral("yyyyMM")) != listMonth_) {
        IsiLV1();
        return;
    }
    // The row is built from the reading that was posted and the result of the save, so nothing is
    // read back from the database here.
    const billing::MonthBillRow row = billing::monthBillRow(reading, saved);
    const int at = list_.insert(row);
    // A negative index means that insert could not place the row.
    if (at < 0) {
        IsiLV1();
        return;
    }
    QStringList cells = row.cells(0);
    cells.removeFirst();
    // The view takes the row at the same index as list_, which keeps the two parallel. The totals
    // come from list_, so showTotals has to follow the insertion.
    LV1->insertRow(at, cells);
    showTotals();
}

void CcMeterInput::TampilkanDataPelanggan() {
    // Runs on each change of the text, so a half-typed number replaces customer_ with an empty
    // value. It must be set before TampilkanGolongan and AturHitunganMeter, which both work from
    // it.
    customer_ = billingforms::customerOf(this, TxtPelangganKode->text());
    const std::optional<billing::Customer>& customer = customer_;
    if (!customer) {
        TxtPelangganNama->clear();
        TxtPelangganAlamat->clear();
        // The code shown and class_ have to be cleared together. If the old code stayed here, the
        // comparison below would find the next customer of that class unchanged, skip the lookup
        // and leave class_ empty.
        TxtPelangganGolongan->clear();
        TxtPelangganGolonganNama->clear();
        TxtMeterLama->clear();
        clearClass();
        AturHitunganMeter();
        return;
    }
    TxtPelangganNama->setText(customer->nama.trimmed());
    TxtPelangganAlamat->setText(customer->alamat);
    // The class is looked up only when the code differs from the one shown. For two customers of
    // the same class in direct succession, class_ and its prices stay as they were read for the
    // first.
    if (TxtPelangganGolongan->text() != customer->golongan) {
        TxtPelangganGolongan->setText(customer->golongan);
        TampilkanGolongan();
    }
    // Must come after TampilkanGolongan, which writes the class's own name into this label; the
    // name held with the customer takes its place.
    TxtPelangganGolonganNama->setText(customer->golonganNama);
    TxtMeterLama->setText(plainNumber(customer->meter));
    // Needed even though TampilkanGolongan also recomputes, because that call is skipped when the
    // class is unchanged while the old reading differs.
    AturHitunganMeter();
}

void CcMeterInput::clearClass() {
    // Resets the inputs of the pricing but not the computed volumes and amounts, so a caller has
    // to run AturHitunganMeter afterwards.
    class_.reset();
    for (QLabel* l : {TxtGolonganMeter1, TxtGolonganMeter2, TxtGolonganMeter3, TxtHarga1, TxtHarga2, TxtHarga3, TxtBeban,
                      TxtSumbangan})
        l->clear();
}

void CcMeterInput::TampilkanGolongan() {
    std::optional<billing::TariffClass> cls;
    const QString code = customer_ ? customer_->golongan : QString();
    // The result goes into a local first. A failed read leaves it empty and is handled like an
    // unknown code: the prices are cleared, so those of an earlier class do not stay in use.
    withDb(this, [&](Db& db) { cls = billing::findTariffClass(db, code); });
    if (!cls) {
        TxtPelangganGolonganNama->clear();
        clearClass();
    } else {
        TxtPelangganGolonganNama->setText(cls->nama.trimmed());
        TxtGolonganMeter1->setText(plainNumber(cls->tariff.meter1));
        TxtGolonganMeter2->setText(plainNumber(cls->tariff.meter2));
        // This limit comes from the class itself, not from its tariff. reading() passes on the
        // tariff alone, so the label is for display.
        TxtGolonganMeter3->setText(plainNumber(cls->meter3));
        TxtHarga1->setText(plainNumber(cls->tariff.harga1));
        TxtHarga2->setText(plainNumber(cls->tariff.harga2));
        TxtHarga3->setText(plainNumber(cls->tariff.harga3));
        TxtBeban->setText(plainNumber(cls->tariff.beban));
        TxtSumbangan->setText(plainNumber(cls->tariff.sumbangan));
        // The pricing uses class_, not the labels filled above, so it has to be set before the
        // recalculation at the end.
        class_ = cls;
    }
    AturHitunganMeter();
}

billing::MeterReading CcMeterInput::reading() const {
    billing::MeterReading r;
    r.tanggalMeter = TxtTanggalMeter->date();
    r.bulanTagihan = TxtBulanTagihan->date();
    // A customer found supplies the account number as stored. Without one the typed text goes
    // along, and the customer fields keep the initial values of MeterReading.
    r.pelangganKode = customer_ ? customer_->kode : TxtPelangganKode->text();
    if (customer_) {
        r.pelangganNama = customer_->nama.trimmed();
        r.pelangganAlamat = customer_->alamat;
        r.golongan = customer_->golongan;
        r.meterLama = customer_->meter;
    }
    r.golonganNama = TxtPelangganGolonganNama->text();  // the name shown: the customer's, or the class's once clicked
    r.meterBaru = billing::typedNumber(TxtMeterBaru->text());
    if (class_)
        r.tariff = class_->tariff;
    return r;
}

// The figures follow every change of the reading, the customer or the class.
void CcMeterInput::AturHitunganMeter() {
    const billing::MeterReading r = reading();
    const billing::BillFigures f = billing::computeBill(r.meterLama, r.meterBaru, r.tariff);
    // A reading too large to compute exactly leaves the figures empty: no bill stands beside it.
    const bool exact = billing::exactFigures(r, f);
    // An inexact result empties the volumes, the amounts and the total together, so that no
    // partial bill is displayed. The limits and prices stay, as they belong to the class.
    const auto show = [exact](QLabel* box, double value) { box->setText(exact ? plainNumber(value) : QString()); };
    show(TxtVolume, f.volume);
    show(TxtMeter1, f.meter1);
    show(TxtMeter2, f.meter2);
    show(TxtMeter3, f.meter3);
    show(TxtTotal1, f.total1);
    show(TxtTotal2, f.total2);
    show(TxtTotal3, f.total3);
    show(TxtTotal, f.total);
}

void CcMeterInput::TxtPelangganKode_Enter() {
    // The name label serves as the sign that a customer was found. An empty name keeps the focus
    // here, and so does a name of one character; from two characters on, Enter moves to the new
    // reading.
    if (TxtPelangganNama->text().trimmed().size() > 1)
        TxtMeterBaru->setFocus();
}

void CcMeterInput::TxtMeterBaru_Enter() {
    // A reading too large to compute exactly is refused here as the save refuses it.
    const billing::MeterReading entry = reading();
    // This test has to come before the volume test: for such a reading the volume label has been
    // emptied, and the operator would be told about the volume instead of the size.
    if (billing::checkReading(entry) == billing::ReadingCheck::TooLarge) {
        Msg::info(this, billing::readingMessage(billing::ReadingCheck::TooLarge, entry));
        return;
    }
    // A volume of exactly 0 is stopped here as well, not just a negative one.
    if (valueOf(TxtVolume) <= 0) {
        Msg::info(this, QStringLiteral("Volume tidak boleh negatif  "));
        return;
    }
    // Without a positive reading the focus simply stays in the box, with no message.
    if (billing::typedNumber(TxtMeterBaru->text()) > 0)
        CmdSimpan->setFocus();
}

void CcMeterInput::OpsiCetak_Click() {
    withFiles(this, [this] {
        SettingsStore::SaveSetting(QString::fromLatin1(kOpsiApp), QString::fromLatin1(kOpsiSection),
                                   QString::fromLatin1(kOpsiKey), OpsiCetak->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void CcMeterInput::CmdSimpan_Click() { SimpanMasterTagihan(); }

// Save refuses what the Enter keys refuse, and a second bill of the month; the bill and the customer's
// meter are written together or not at all.
void CcMeterInput::SimpanMasterTagihan() {
    // The right is read again now: it may have been taken away while the window was open.
    if (!rightHeld(this, QStringLiteral("inputmeter")))
        return;
    // Brings the displayed figures in line with the reading taken next. That one copy then serves
    // both the save and the new list row.
    AturHitunganMeter();
    const billing::MeterReading entry = reading();
    billing::ReadingResult result;
    // On a database failure the method ends with the entry untouched, so the operator can save
    // again without retyping.
    if (!withDb(this, [&](Db& db) { result = billing::saveReading(db, entry); }))
        return;
    // There is no default case: a check value without a case of its own would run on to the
    // listing and printing below. Each new kind of refusal therefore needs a case that returns.
    switch (result.check) {
    case billing::ReadingCheck::Ok:
        break;
    case billing::ReadingCheck::Duplicate:
        Msg::info(this, result.message);
        // A duplicate ends the work on this customer, so both boxes are emptied. The other
        // refusals keep what was typed and put the focus on the box to correct.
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
    case billing::ReadingCheck::TooLarge:
        Msg::info(this, result.message);
        TxtMeterBaru->setFocus();
        return;
    }
    addSavedBill(entry, result);
    // Has to run before BersihkanIsian, because the receipt looks up its bill by the account
    // number still in the box.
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

void CcMeterInput::BersihkanIsian() {
    TxtMeterBaru->clear();
    // Through textChanged this also drops customer_, whose meter value dates from before the save.
    // Typing the same number again therefore looks the customer up anew.
    TxtPelangganKode->clear();
    TxtPelangganKode->setFocus();
    Msg::info(this, QStringLiteral("Data berhasil disimpan, silakan lanjutkan"), QString(), Msg::Icon::Information);
}

}  // namespace tk
