/*
 * Takes one bill payment per window, driven by a chain of change signals. A new account number
 * looks up the customer and lists the unpaid bills, selecting a bill reads its total, and a new
 * total refreshes the amount in words and the change. The boxes themselves hold the state: saving
 * and printing read the bill code and the amounts back from them, with paid_ as the one flag
 * beside them. Saving checks the entries, then the operator's right, then writes; a stored payment
 * locks the boxes and opens printing for that bill.
 */
#include "water/forms/cctagihanbayar.h"

#include "core/numbers.h"
#include "core/words.h"
#include "ui/messages.h"
#include "ui/formbuilder.h"
#include "ui/listform.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "water/billing/billposting.h"
#include "water/forms/formparts.h"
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
void prompt(const FormBuilder& form, const QString& text, double top, const QColor& colour, double left = 45,
            double width = 1995) {
    // Places are left, top, width and height in twips, 1440 to the inch. The default 45 + 1995
    // puts the right edge at 2040, a little before the boxes at 2160; the date prompt's 0 + 2040
    // ends at the same edge.
    QLabel* l = form.label(QString(), text, {left, top, width, 285},
                           Look::font(kSansSerif, 9.75).withColour(colour).right());
    l->setAttribute(Qt::WA_TranslucentBackground);
}

// Colours a box: white for the boxes the operator fills, the form's colour for the display boxes.
void paint(QWidget* box, const QColor& base) {
    // Starts from the box's own palette, so that the text and selection colours stay as they were.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, base);
    box->setPalette(p);
}

Look arial(double points) { return Look::font(QStringLiteral("Arial"), points, true); }

// A box in bold Arial: one the operator fills (white), or a display box (locked, the form's colour).
QLineEdit* makeBox(const FormBuilder& form, const QString& name, bool entry, const Place& place, double points) {
    QLineEdit* b = form.textBox(name, place, arial(points));
    if (!entry) {
        b->setReadOnly(true);
        // A click can still put the cursor in the box to select and copy its text, while Tab
        // passes it by.
        b->setFocusPolicy(Qt::ClickFocus);
    }
    paint(b, entry ? QColor(Qt::white) : kBackground);
    return b;
}
QLineEdit* entryBox(const FormBuilder& form, const QString& name, const Place& place, double points) {
    return makeBox(form, name, true, place, points);
}
QLineEdit* displayBox(const FormBuilder& form, const QString& name, const Place& place, double points) {
    return makeBox(form, name, false, place, points);
}

QPlainTextEdit* displayText(const FormBuilder& form, const QString& name, const Place& place, double points) {
    QPlainTextEdit* box = form.memo(name, place, arial(points));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paint(box, kBackground);
    return box;
}

void rule(const FormBuilder& form, double top) { form.panel(QString(), {480, top, 6960, 15}, QFrame::HLine); }

// Total, payment and change are all read through this one function, so the same text counts as the
// same amount in the check, in the change and in the stored payment.
double valueOf(const QString& text) { return billing::typedNumber(text); }

}  // namespace

CcTagihanBayar::CcTagihanBayar(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("CcTagihanBayar"));
    setWindowRight(this, QStringLiteral("Pembayaran"));  // its note reads the ribbon's right again each time
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(8580), twips(8265));
    Theme::setBackgroundColor(this, kBackground);

    const FormBuilder form(this);
    // The band is made before the title because widgets created later under the same parent are
    // drawn on top.
    QLabel* band = form.label(QString(), QString(), {0, 0, 8580, 450});
    band->setPixmap(Theme::instance().ribbonBackground());
    band->setScaledContents(true);
    const Look title = Look::font(QStringLiteral("Arial Black"), 15.75).withColour(kTitle);
    TxtHeader = form.label(QStringLiteral("TxtHeader"), QStringLiteral("PEMBAYARAN TAGIHAN"), {360, 0, 4200, 450}, title);

    prompt(form, QStringLiteral("Tgl Pembayaran :"), 645, kPrompt, 0, 2040);
    TxtTanggalPembayaran = form.datePicker(QStringLiteral("TxtTanggalPembayaran"), QStringLiteral("dd/MM/yyyy"),
                                           {2160, 600, 2295, 375});
    TxtTanggalPembayaran->setDate(QDate::currentDate());
    TxtStatus = form.label(QStringLiteral("TxtStatus"), QStringLiteral("STATUS"), {5040, 600, 1410, 450}, title);

    prompt(form, QStringLiteral("No Rekening :"), 1290, kEntryPrompt);
    TxtPelangganKode = entryBox(form, QStringLiteral("TxtPelangganKode"), {2160, 1200, 2295, 480}, 14.25);
    prompt(form, QStringLiteral("Nama Pelanggan :"), 1845, kPrompt);
    TxtPelangganNama = displayBox(form, QStringLiteral("TxtPelangganNama"), {2160, 1800, 5295, 360}, 12);
    prompt(form, QStringLiteral("Alamat Pelanggan :"), 2325, kPrompt);
    TxtPelangganAlamat = displayText(form, QStringLiteral("TxtPelangganAlamat"), {2160, 2280, 5295, 600}, 12);
    prompt(form, QStringLiteral("Golongan :"), 3045, kPrompt);
    TxtPelangganGolongan = displayBox(form, QStringLiteral("TxtPelangganGolongan"), {2160, 3000, 5295, 360}, 12);
    prompt(form, QStringLiteral("Kode Tagihan :"), 3690, kEntryPrompt);
    TxtTagihanKode = form.combo(QStringLiteral("TxtTagihanKode"), {2160, 3600, 5295, 450}, arial(14.25), false);
    paint(TxtTagihanKode, Qt::white);
    prompt(form, QStringLiteral("Bulan Tagihan :"), 4290, kPrompt);
    TxtBulan = displayBox(form, QStringLiteral("TxtBulan"), {2160, 4200, 5295, 450}, 12);
    prompt(form, QStringLiteral("Total Tagihan :"), 4905, kPrompt);
    TxtTotal = displayBox(form, QStringLiteral("TxtTotal"), {2160, 4800, 2295, 495}, 15.75);
    LblTotal = displayText(form, QStringLiteral("LblTotal"), {2160, 5400, 5295, 600}, 9.75);
    LblTotal->setFrameShape(QFrame::NoFrame);
    prompt(form, QStringLiteral("Pembayaran :"), 6210, kEntryPrompt);
    TxtPembayaran = entryBox(form, QStringLiteral("TxtPembayaran"), {2160, 6120, 2295, 480}, 15.75);
    prompt(form, QStringLiteral("Kembali :"), 6810, kPrompt);
    TxtKembali = displayBox(form, QStringLiteral("TxtKembali"), {2160, 6720, 2295, 480}, 14.25);

    rule(form, 7440);
    CmdSimpan = form.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"), {2160, 7560, 1215, 375});
    CmdCetak = form.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {3720, 7560, 735, 375});
    // Printing opens in DisableIsian(), once the payment is stored.
    CmdCetak->setEnabled(false);
    CmdClose = form.button(QStringLiteral("CmdClose"), QStringLiteral("Tutup"), {6240, 7560, 1215, 375});
    rule(form, 8040);

    setTabOrder(TxtPelangganKode, TxtTagihanKode);
    setTabOrder(TxtTagihanKode, TxtPembayaran);
    setTabOrder(TxtPembayaran, CmdSimpan);
    setTabOrder(CmdSimpan, CmdClose);
    TxtTanggalPembayaran->setFocusPolicy(Qt::ClickFocus);
    TxtPelangganKode->setFocus();

    // textChanged also fires for text set by code, which is what lets one box drive the next. It
    // fires at each keystroke too, so typing a four-digit account number makes four lookups.
    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanDataPelanggan(); });
    connect(TxtTagihanKode, &QComboBox::currentTextChanged, this, [this] { PilihTagihanKlik(); });
    // Picking the entry that is already shown changes no text, so currentTextChanged stays silent;
    // activated makes that pick read the bill again.
    connect(TxtTagihanKode, &QComboBox::activated, this, [this] { PilihTagihanKlik(); });
    connect(TxtTotal, &QLineEdit::textChanged, this, [this] { totalChanged(); });
    connect(TxtPembayaran, &QLineEdit::textChanged, this, [this] { HitungKembali(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { close(); });
    // Enter moves on once a customer name of two or more characters is shown; otherwise the cursor
    // stays in the account box.
    billingforms::onEnter(TxtPelangganKode, [this] {
        if (TxtPelangganNama->text().trimmed().size() > 1)
            TxtTagihanKode->setFocus();
    });
    billingforms::onEnter(TxtTagihanKode, [this] {
        if (TxtPelangganNama->text().trimmed().size() > 1)
            TxtPembayaran->setFocus();
    });
    billingforms::onEnter(TxtPembayaran, [this] {
        if (valueOf(TxtPembayaran->text()) > 0 && TxtPelangganNama->text().trimmed().size() > 1)
            CmdSimpan->setFocus();
    });
    // The connections above react to changes only, so the change box gets its first figure by a
    // direct call.
    HitungKembali();

    // Subtracting the window's own centre gives its top left corner: on a free area of 1920 by
    // 1040, a window of 600 by 500 lands at 660, 270. The size must be fixed before this point.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// Runs for every edit of the account number, so partly typed numbers pass through here as well. A
// number without a customer and a failed read look the same: the three customer boxes are emptied.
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

// Refills the bill box and lets the selection at the end load the bill through PilihTagihanKlik().
// If the read fails or there are no unpaid bills, the box stays empty and so do the total and the
// payment.
void CcTagihanBayar::IsiTagihanKode() {
    {
        // Clearing a box that shows a bill would otherwise signal a change and run
        // PilihTagihanKlik() in the middle of the refill.
        const QSignalBlocker block(TxtTagihanKode);
        TxtTagihanKode->clear();
    }
    TxtTotal->clear();
    TxtPembayaran->clear();
    QVector<billing::Bill> bills;
    if (!withDb(this, [&](Db& db) { bills = billing::unpaidBills(db, TxtPelangganKode->text()); }))
        return;
    {
        const QSignalBlocker block(TxtTagihanKode);
        for (const billing::Bill& b : bills)
            TxtTagihanKode->addItem(b.kode);
        // Qt selects the first item added to an empty box by itself. Going back to no selection
        // while signals are blocked makes the selection below a real change: with a single bill
        // the index would already be 0, setting it to 0 would signal nothing, and the total would
        // stay empty.
        TxtTagihanKode->setCurrentIndex(-1);
    }
    // The last bill listed is the one shown.
    if (!bills.isEmpty())
        TxtTagihanKode->setCurrentIndex(TxtTagihanKode->count() - 1);
}

// Empties the total and the payment before reading, so an amount typed for one bill is not carried
// over to the next, and a failed read or a missing bill leaves no old total behind.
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
    // Setting the text sets off totalChanged(), which writes the words and the change. The total
    // is kept just as this text, so plainNumber() must write a form that valueOf() can read back.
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
    // The difference is not held at zero: a payment of 50000 on a total of 42500 gives 7500, while
    // 40000 gives minus 2500.
    TxtKembali->setText(plainNumber(valueOf(TxtPembayaran->text()) - valueOf(TxtTotal->text())));
}

// Checks what the boxes show before anything is written. On a refusal the operator sees the
// message and the cursor goes to the box that needs correcting. Once a payment is stored, further
// calls do nothing, so one window cannot pay twice.
void CcTagihanBayar::CmdSimpan_Click() {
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
    // The right is asked for at the moment of saving, not just when the window was opened.
    if (!rightHeld(this, QStringLiteral("Pembayaran")))
        return;
    billing::Payment payment;
    payment.pelangganKode = TxtPelangganKode->text();
    payment.pelangganNama = TxtPelangganNama->text();
    payment.tagihanKode = TxtTagihanKode->currentText();
    payment.pembayaran = valueOf(TxtPembayaran->text());
    payment.tanggalPembayaran = QDate::currentDate();
    billing::PaymentResult result;
    if (!withDb(this, [&](Db& db) { result = billing::payBill(db, payment); }))
        return;
    // The payment passed to payBill() carries no total, so a refusal for too small an amount is
    // handled here as well, although the check on the displayed total has already passed.
    if (!result.saved()) {
        Msg::info(this, result.message);
        if (result.check == billing::PaymentCheck::NotEnough)
            TxtPembayaran->setFocus();
        else
            TxtTagihanKode->setFocus();
        return;
    }
    // Set only after the write has succeeded; from here on saving is shut and printing is allowed.
    paid_ = true;
    DisableIsian();
}

// Locks the bill box along with the others, which matters for printing: the note is looked up by
// the code in that box, so it must stay the bill that was paid.
void CcTagihanBayar::DisableIsian() {
    TxtStatus->setText(billing::Lunas);
    // The list type is spelled out because the pointers are of different widget classes and have
    // no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtPelangganKode, TxtPelangganNama, TxtPelangganAlamat,
                                                      TxtPelangganGolongan, TxtTagihanKode, TxtBulan, TxtTotal, LblTotal,
                                                      TxtPembayaran, TxtKembali, CmdSimpan})
        w->setEnabled(false);
    // Enabled before it gets the focus, since a disabled button cannot take it.
    CmdCetak->setEnabled(true);
    CmdCetak->setFocus();
}

void CcTagihanBayar::CmdCetak_Click() {
    if (paid_)
        CetakStrukKECIL();
}

// Prints the note of the bill in the bill box, as stored.
void CcTagihanBayar::CetakStrukKECIL() {
    // Just the bill code is handed on; the figures come from the database, not from the boxes.
    billingforms::printStoredBill(this, TxtTagihanKode->currentText(), QStringLiteral("Pembayaran Tagihan"),
                                  &printouts::printPaymentNote);
}

}  // namespace tk
