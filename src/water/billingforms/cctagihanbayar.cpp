/*
 * Takes the payment of one bill in a dialog. The account number brings up the customer and fills
 * the bill box with the unpaid bills; the bill chosen there sets the total, and the total in turn
 * sets its amount in words and the change, each step set off by the change signal of the box
 * before it. Save checks the entry, asks for the operator's right and writes the payment. After
 * that paid_ is set, the entry is locked and printing becomes possible, so one window takes one
 * payment.
 */
#include "water/billingforms/cctagihanbayar.h"

#include "core/numbers.h"
#include "core/words.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/operatorforms.h"
#include "water/billing/billposting.h"
#include "water/billingforms/formparts.h"
#include "water/printouts/billprintout.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace tk {

namespace {

const QColor kBackground(200, 226, 255);
const QColor kEntryPrompt(255, 0, 0);
const QColor kPrompt(0, 0, 128);
const QColor kTitle(0, 0, 192);

// A prompt: right-aligned, transparent, ending where the boxes begin.
void prompt(QWidget* parent, const QString& text, double top, const QColor& colour, double left = 45, double width = 1995) {
    // With the default values a prompt ends at 45 + 1995 = 2040 twips, 120 short of the boxes at
    // 2160. The payment date's prompt passes 0 and 2040 and ends at the same place.
    QLabel* l = billingforms::label(parent, text, left, top, width, 285, QStringLiteral("MS Sans Serif"), 9.75, false, colour);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
}

// Colours a box: white for the boxes the operator fills, the form's colour for the display boxes.
void paint(QWidget* box, const QColor& base) {
    // The palette is copied, changed and set again, so the box's other colours stay as they are.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, base);
    box->setPalette(p);
}

// A box in bold Arial: one the operator fills (white), or a display box (locked, the form's colour).
QLineEdit* makeBox(QWidget* parent, bool entry, double l, double t, double w, double h, double points) {
    auto* b = new QLineEdit(parent);
    b->setFont(fontPt(QStringLiteral("Arial"), points, true));
    // A display box can be clicked, to select and copy its text, but the Tab key passes it by.
    if (!entry) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::ClickFocus);
    }
    paint(b, entry ? QColor(Qt::white) : kBackground);
    placeTwips(b, l, t, w, h);
    return b;
}
QLineEdit* entryBox(QWidget* parent, double l, double t, double w, double h, double points) {
    return makeBox(parent, true, l, t, w, h, points);
}
QLineEdit* displayBox(QWidget* parent, double l, double t, double w, double h, double points) {
    return makeBox(parent, false, l, t, w, h, points);
}

QPlainTextEdit* displayText(QWidget* parent, double l, double t, double w, double h, double points) {
    auto* box = new QPlainTextEdit(parent);
    box->setFont(fontPt(QStringLiteral("Arial"), points, true));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paint(box, kBackground);
    placeTwips(box, l, t, w, h);
    return box;
}

QFrame* rule(QWidget* parent, double top) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    placeTwips(line, 480, top, 6960, 15);
    return line;
}

double valueOf(const QString& text) { return billing::typedNumber(text); }

}  // namespace

CcTagihanBayar::CcTagihanBayar(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("CcTagihanBayar"));
    setWindowTitle(QString());
    // CustomizeWindowHint drops the default title bar buttons, and the hints after it bring back
    // just the title and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(8580), twips(8265));
    Theme::setBackgroundColor(this, kBackground);

    auto* band = new QLabel(this);
    band->setPixmap(Theme::instance().ribbonBackground());
    band->setScaledContents(true);
    placeTwips(band, 0, 0, 8580, 450);
    TxtHeader = billingforms::label(this, QStringLiteral("PEMBAYARAN TAGIHAN"), 360, 0, 4200, 450,
                                    QStringLiteral("Arial Black"), 15.75, false, kTitle);

    prompt(this, QStringLiteral("Tgl Pembayaran :"), 645, kPrompt, 0, 2040);
    TxtTanggalPembayaran = billingforms::datePicker(this, QStringLiteral("dd/MM/yyyy"), 2160, 600, 2295, 375);
    TxtTanggalPembayaran->setObjectName(QStringLiteral("TxtTanggalPembayaran"));
    TxtTanggalPembayaran->setDate(QDate::currentDate());
    TxtStatus = billingforms::label(this, QStringLiteral("STATUS"), 5040, 600, 1410, 450, QStringLiteral("Arial Black"),
                                    15.75, false, kTitle);

    prompt(this, QStringLiteral("No Rekening :"), 1290, kEntryPrompt);
    TxtPelangganKode = entryBox(this, 2160, 1200, 2295, 480, 14.25);
    prompt(this, QStringLiteral("Nama Pelanggan :"), 1845, kPrompt);
    TxtPelangganNama = displayBox(this, 2160, 1800, 5295, 360, 12);
    prompt(this, QStringLiteral("Alamat Pelanggan :"), 2325, kPrompt);
    TxtPelangganAlamat = displayText(this, 2160, 2280, 5295, 600, 12);
    prompt(this, QStringLiteral("Golongan :"), 3045, kPrompt);
    TxtPelangganGolongan = displayBox(this, 2160, 3000, 5295, 360, 12);
    prompt(this, QStringLiteral("Kode Tagihan :"), 3690, kEntryPrompt);
    TxtTagihanKode = new QComboBox(this);
    TxtTagihanKode->setFont(fontPt(QStringLiteral("Arial"), 14.25, true));
    paint(TxtTagihanKode, Qt::white);
    placeTwips(TxtTagihanKode, 2160, 3600, 5295, 450);
    prompt(this, QStringLiteral("Bulan Tagihan :"), 4290, kPrompt);
    TxtBulan = displayBox(this, 2160, 4200, 5295, 450, 12);
    prompt(this, QStringLiteral("Total Tagihan :"), 4905, kPrompt);
    TxtTotal = displayBox(this, 2160, 4800, 2295, 495, 15.75);
    LblTotal = displayText(this, 2160, 5400, 5295, 600, 9.75);
    LblTotal->setFrameShape(QFrame::NoFrame);
    prompt(this, QStringLiteral("Pembayaran :"), 6210, kEntryPrompt);
    TxtPembayaran = entryBox(this, 2160, 6120, 2295, 480, 15.75);
    prompt(this, QStringLiteral("Kembali :"), 6810, kPrompt);
    TxtKembali = displayBox(this, 2160, 6720, 2295, 480, 14.25);

    rule(this, 7440);
    CmdSimpan = new QPushButton(QStringLiteral("Simpan"), this);
    placeTwips(CmdSimpan, 2160, 7560, 1215, 375);
    CmdCetak = new QPushButton(QStringLiteral("Cetak"), this);
    placeTwips(CmdCetak, 3720, 7560, 735, 375);
    // Stays disabled until DisableIsian() runs after a stored payment.
    CmdCetak->setEnabled(false);
    CmdClose = new QPushButton(QStringLiteral("Tutup"), this);
    placeTwips(CmdClose, 6240, 7560, 1215, 375);
    rule(this, 8040);
    // Push buttons in a dialog are auto-default, and Enter in a box would press one of them. Here
    // Enter has to move the focus from box to box through the onEnter handlers below.
    for (QPushButton* b : {CmdSimpan, CmdCetak, CmdClose})
        b->setAutoDefault(false);

    setTabOrder(TxtPelangganKode, TxtTagihanKode);
    setTabOrder(TxtTagihanKode, TxtPembayaran);
    setTabOrder(TxtPembayaran, CmdSimpan);
    setTabOrder(CmdSimpan, CmdClose);
    // Keeps the date out of the Tab order, which leads from the account number over bill and
    // payment to Save.
    TxtTanggalPembayaran->setFocusPolicy(Qt::ClickFocus);
    TxtPelangganKode->setFocus();

    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanDataPelanggan(); });
    connect(TxtTagihanKode, &QComboBox::currentTextChanged, this, [this] { PilihTagihanKlik(); });
    // activated also fires when the operator picks the bill that is already shown, which
    // currentTextChanged does not. Picking a different bill fires both, so the bill is then read
    // twice.
    connect(TxtTagihanKode, &QComboBox::activated, this, [this] { PilihTagihanKlik(); });
    // setText() and clear() fire textChanged too, so whatever sets the total also renews the words
    // and the change, and no caller has to do it.
    connect(TxtTotal, &QLineEdit::textChanged, this, [this] { totalChanged(); });
    connect(TxtPembayaran, &QLineEdit::textChanged, this, [this] { HitungKembali(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { close(); });
    billingforms::onEnter(TxtPelangganKode, [this] {
        if (TxtPelangganNama->text().trimmed().size() > 1)
            TxtTagihanKode->setFocus();
    });
    billingforms::onEnter(TxtTagihanKode, [this] {
        if (TxtPelangganNama->text().trimmed().size() > 1)
            TxtPembayaran->setFocus();
    });
    // Enter leads to Save only with a payment above 0 and a customer's name on screen; whether the
    // amount covers the total is checked when saving.
    billingforms::onEnter(TxtPembayaran, [this] {
        if (valueOf(TxtPembayaran->text()) > 0 && TxtPelangganNama->text().trimmed().size() > 1)
            CmdSimpan->setFocus();
    });
    // No box has changed since the connections were made, so the change box needs its first value
    // here.
    HitungKembali();

    // The size is already fixed, so half of it can be taken off the middle of the screen: on a
    // screen 1920 pixels wide a dialog of 572 starts at 959 - 285 = 674.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// Looks the customer up at every change of the account number. While none matches, the name is
// empty, and that also holds back the Enter keys, which ask for a name of more than one character.
void CcTagihanBayar::TampilkanDataPelanggan() {
    const std::optional<billing::Customer> customer = billingforms::customerOf(this, TxtPelangganKode->text());
    if (!customer) {
        TxtPelangganNama->clear();
        TxtPelangganAlamat->clear();
        TxtPelangganGolongan->clear();
        return;
    }
    TxtPelangganNama->setText(customer->nama.trimmed());
    TxtPelangganAlamat->setPlainText(customer->alamat);
    TxtPelangganGolongan->setText(customer->golongan + QStringLiteral(" (") + customer->golonganNama + u')');
    IsiTagihanKode();
}

// Refills the bill box in three steps: empty it silently, add the unpaid bills silently, then
// select one with signals on, so that PilihTagihanKlik() runs for the final choice and not for
// each stage between.
void CcTagihanBayar::IsiTagihanKode() {
    {
        const QSignalBlocker block(TxtTagihanKode);
        TxtTagihanKode->clear();
    }
    // PilihTagihanKlik() was kept from running by the blocker, so total and payment are cleared
    // here. If the read below fails, the bill box stays empty and no earlier amount remains.
    TxtTotal->clear();
    TxtPembayaran->clear();
    QVector<billing::Bill> bills;
    if (!withDb(this, [&](Db& db) { bills = billing::unpaidBills(db, TxtPelangganKode->text()); }))
        return;
    {
        // A combo box makes the first item added the current one by itself. The index is therefore
        // put back to -1 while signals are blocked: with a single bill the selection below then
        // changes from -1 to 0 and fires, whereas from 0 to 0 nothing would fire and no total
        // would appear.
        const QSignalBlocker block(TxtTagihanKode);
        for (const billing::Bill& b : bills)
            TxtTagihanKode->addItem(b.kode);
        TxtTagihanKode->setCurrentIndex(-1);
    }
    // The last bill listed is the one shown.
    if (!bills.isEmpty())
        TxtTagihanKode->setCurrentIndex(TxtTagihanKode->count() - 1);
}

// Clears total and payment before reading, so that an empty choice, a failed read or a bill no
// longer found does not leave the amount of another bill to be paid.
void CcTagihanBayar::PilihTagihanKlik() {
    TxtTotal->clear();
    TxtPembayaran->clear();
    const QString key = TxtTagihanKode->currentText();
    if (key.isEmpty())
        return;
    std::optional<billing::Bill> bill;
    if (!withDb(this, [&](Db& db) { bill = billing::findBill(db, key); }))
        return;
    if (!bill)
        return;
    // Fires totalChanged(), which fills in the words and the change. The payment box was emptied
    // above, so the amount has to be typed anew for each bill chosen.
    TxtTotal->setText(plainNumber(bill->figures.total));
    TxtBulan->setText(bill->bulan + u' ' + bill->tahun);
}

void CcTagihanBayar::totalChanged() {
    LblTotal->clear();
    LblTotal->setPlainText(Terbilang(valueOf(TxtTotal->text())).trimmed());
    HitungKembali();
}

// The change follows every change of the payment or of the total.
void CcTagihanBayar::HitungKembali() {
    // A payment of 100000 for a total of 75000 gives 25000 back; with 50000 the box shows -25000,
    // the amount still lacking.
    TxtKembali->setText(plainNumber(valueOf(TxtPembayaran->text()) - valueOf(TxtTotal->text())));
}

// Checks the entry as shown on screen before the database is asked, and leads to the box that has
// to be corrected: account number, bill or payment.
void CcTagihanBayar::CmdSimpan_Click() {
    // Once a payment is stored, further calls do nothing, so the same window cannot send it a
    // second time.
    if (paid_)
        return;
    HitungKembali();
    const billing::PaymentCheck check =
        billing::checkPayment(TxtPelangganNama->text(), valueOf(TxtTotal->text()), valueOf(TxtPembayaran->text()));
    if (check != billing::PaymentCheck::Ok) {
        Msg::info(this, billing::paymentMessage(check));
        if (check == billing::PaymentCheck::NoCustomer)
            TxtPelangganKode->setFocus();
        else if (check == billing::PaymentCheck::NoBill)
            TxtTagihanKode->setFocus();
        else
            TxtPembayaran->setFocus();
        return;
    }
    SimpanTransaksiPembayaran();
}

// Only an unpaid bill of the customer shown is paid; a refusal or a failed write leaves the window
// open for another try.
void CcTagihanBayar::SimpanTransaksiPembayaran() {
    // Without the right nothing is written and paid_ stays false, so the entry remains as typed.
    if (!rightHeld(this, QStringLiteral("Pembayaran")))
        return;
    // The total on screen is not handed over: payBill() gets the customer, the bill's key and the
    // amount paid, and its result carries a check of its own.
    billing::Payment payment;
    payment.pelangganKode = TxtPelangganKode->text();
    payment.pelangganNama = TxtPelangganNama->text();
    payment.tagihanKode = TxtTagihanKode->currentText();
    payment.pembayaran = valueOf(TxtPembayaran->text());
    payment.tanggalPembayaran = QDate::currentDate();
    billing::PaymentResult result;
    if (!withDb(this, [&](Db& db) { result = billing::payBill(db, payment); }))
        return;
    // The write can be refused although the check on the form passed. A payment that is not enough
    // leads back to the amount, other refusals to the choice of the bill.
    if (!result.saved()) {
        Msg::info(this, result.message);
        if (result.check == billing::PaymentCheck::NotEnough)
            TxtPembayaran->setFocus();
        else
            TxtTagihanKode->setFocus();
        return;
    }
    // Set only after the payment is stored, since it blocks Save and opens printing. An earlier
    // return leaves it false and the window ready for another try.
    paid_ = true;
    DisableIsian();
}

void CcTagihanBayar::DisableIsian() {
    TxtStatus->setText(billing::Lunas);
    // The list's type is spelled out because the controls are of different classes, and the
    // compiler cannot deduce a common pointer type from the braces.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtPelangganKode, TxtPelangganNama, TxtPelangganAlamat,
                                                      TxtPelangganGolongan, TxtTagihanKode, TxtBulan, TxtTotal, LblTotal,
                                                      TxtPembayaran, TxtKembali, CmdSimpan})
        w->setEnabled(false);
    // Enabled before it gets the focus, because a disabled widget cannot take it. The focus has to
    // go somewhere new, as Save has just been disabled.
    CmdCetak->setEnabled(true);
    CmdCetak->setFocus();
}

void CcTagihanBayar::CmdCetak_Click() {
    if (paid_)
        CetakStrukKECIL();
}

// Prints the note of the bill in the bill box, as stored.
void CcTagihanBayar::CetakStrukKECIL() {
    // The bill is found by the key in the bill box. That box was disabled with the payment, so the
    // operator can no longer switch it to another bill before printing.
    billingforms::printStoredBill(this, TxtTagihanKode->currentText(), QStringLiteral("Pembayaran Tagihan"),
                                  &printouts::printPaymentNote);
}

}  // namespace tk
