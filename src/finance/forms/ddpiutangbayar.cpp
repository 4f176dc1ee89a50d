/*
 * Takes one cash payment against a receivable and prints its note. setDebt() must run first, as it
 * draws the payment number, fills the boxes and keeps the amounts shown. recompute() follows the
 * cash typed, and CmdSimpan_Click() sends the boxes and the kept amounts to payDebt(). After a
 * refusal the second showAmounts() can load the newer amounts and the clerk may try again; after a
 * posting the boxes take its figures and the form is locked. CetakNota() builds the note from the
 * boxes.
 */
#include "finance/forms/ddpiutangbayar.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "finance/forms/debtformparts.h"
#include "finance/forms/notefontsize.h"
#include "finance/forms/receivablesparts.h"
#include "finance/receivableprints.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace receivablesparts;

// ---------------------------------------------------------------------------------------------
// DdPiutangBayar

DdPiutangBayar::DdPiutangBayar() {
    setObjectName(kPay);
    setWindowTitle(QStringLiteral("BAYAR PIUTANG"));
    Theme::instance().applyBackground(this, Theme::Input);
    resize(twips(6900), twips(6600));
    const FormBuilder form(this, Look::font(kSansSerif, 9.75));
    auto* frame = form.frame(QStringLiteral("jcFrames1"), QStringLiteral("BAYAR PIUTANG"), {120, 120, 6600, 6300});
    const FormBuilder f = form.in(frame);
    const Look display = Look().tint();
    // The running height in twips for the next line of the form. Lines laid out without row() have
    // to move it on themselves.
    int top = 360;
    // Captures top by reference, so the order of the calls is the order on the form: the first box
    // stands at 360, the second at 780.
    auto row = [&](const QString& name, const QString& text) {
        f.label(QString(), text, {120, double(top), 2200, 300});
        QLineEdit* box = f.textBox(name, {2400, double(top), 3900, 330}, display);
        box->setReadOnly(true);
        top += 420;
        return box;
    };
    TxtFakturCicilan = row(QStringLiteral("TxtFakturCicilan"), QStringLiteral("Faktur Pembayaran"));
    TxtFaktur = row(QStringLiteral("TxtFaktur"), QStringLiteral("Faktur Piutang"));
    f.label(QString(), QStringLiteral("Tangal cicilan"), {120, double(top), 2200, 300});
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {2400, double(top), 2000, 330});
    top += 420;
    TxtPelangganKode = row(QStringLiteral("TxtPelangganKode"), QStringLiteral("Kode Pelanggan"));
    TxtPelangganNama = row(QStringLiteral("TxtPelangganNama"), QStringLiteral("Nama Pelanggan"));
    TxtPiutangAwal = row(QStringLiteral("TxtPiutangAwal"), QStringLiteral("Piutang awal"));
    TxtPiutangDibayar = row(QStringLiteral("TxtPiutangDibayar"), QStringLiteral("Telah terbayar"));
    TxtPiutang = row(QStringLiteral("TxtPiutang"), QStringLiteral("Sisa Piutang"));
    f.label(QString(), QStringLiteral("Pembayaran Tunai "), {120, double(top), 2200, 300});
    TxtTunai = f.textBox(QStringLiteral("TxtTunai"), {2400, double(top), 2000, 330});
    top += 420;
    LblTunai = f.label(QStringLiteral("LblTunai"), QStringLiteral("-"), {2400, double(top), 3900, 500},
                       Look::font(kSansSerif, 22, true).withColour(kBlue));
    // More than the usual 420, because the large cash label is 500 high and would otherwise run
    // into the next line.
    top += 560;
    TxtPiutangBaru = row(QStringLiteral("TxtPiutangBaru"), QStringLiteral("Sisa piutang sekarang"));
    f.label(QString(), QStringLiteral("Ukuran font"), {120, double(top), 1200, 300});
    TxtUkuranFont = f.combo(QStringLiteral("TxtUkuranFont"), {1400, double(top), 800, 330});
    fillNoteFontSizes(TxtUkuranFont, QStringLiteral("7"));
    // The buttons share the height of the font size box, so top is not moved on between them.
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"), {2400, double(top), 1200, 375});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {3700, double(top), 1200, 375});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"), {5000, double(top), 1200, 375});
    wirePaymentDialog(this, [this] { recompute(); });
}

// Expects a row freshly read from the database, since its amounts become the ones the save is
// later checked with.
void DdPiutangBayar::setDebt(const finance::DebtRow& r, const QDateTime& now) {
    saveAttempt_.newDocument();
    TxtFakturCicilan->setText(finance::receivablePaymentNumber(r.faktur, now));
    TxtFaktur->setText(r.faktur);
    TxtTanggal->setDate(now.date());
    TxtPelangganKode->setText(r.partyKode);
    TxtPelangganNama->setText(r.partyNama);
    // Has to be set here: the showAmounts() called next updates sisaShown_ but leaves shownRow_
    // alone.
    shownRow_ = finance::shownDebt(r);
    showAmounts(r);
    // The cash is the one box the clerk types in: the form opens on it.
    TxtTunai->setFocus();
}

// An amount not stored leaves its box empty, which differs from a stored 0. For the save a missing
// remaining amount counts as 0.
void DdPiutangBayar::showAmounts(const finance::DebtRow& r) {
    auto amount = [](const std::optional<double>& v) { return v ? plainNumber(*v) : QString(); };
    TxtPiutangAwal->setText(amount(r.awal));
    TxtPiutangDibayar->setText(amount(r.dibayar));
    TxtPiutang->setText(amount(r.sisa));
    sisaShown_ = r.sisa.value_or(0);
    recompute();
}

// Unlike the overload for a row, this one also updates shownRow_, so that the next save sends the
// amounts now on the form and not those refused.
void DdPiutangBayar::showAmounts(double awal, double dibayar, double sisa) {
    shownRow_.awal = awal;
    shownRow_.dibayar = dibayar;
    shownRow_.sisa = sisa;
    TxtPiutangAwal->setText(plainNumber(awal));
    // With the box empty, a paid amount of 0 leaves it empty and one of 50000 is written. A box
    // already filled is overwritten even by 0.
    if (!TxtPiutangDibayar->text().isEmpty() || dibayar != 0)
        TxtPiutangDibayar->setText(plainNumber(dibayar));
    TxtPiutang->setText(plainNumber(sisa));
    sisaShown_ = sisa;
    recompute();
}

void DdPiutangBayar::recompute() {
    const double tunai = leadingNumber(TxtTunai->text());
    // The dash comes back whenever the cash box is empty, so no cash entered looks different from
    // a typed 0.
    LblTunai->setText(TxtTunai->text().isEmpty() ? QStringLiteral("-") : groupedTotal(tunai));
    LblTunai->adjustSize();
    // Starts from the text in TxtPiutang, which must be set first. With 300000 remaining, 100000
    // typed gives 200000 and 350000 gives -50000.
    TxtPiutangBaru->setText(plainNumber(leadingNumber(TxtPiutang->text()) - tunai));
}

// Nothing is sent unless maySavePayment() agrees. A failed database call returns with the boxes
// untouched, so the same payment can be saved again.
void DdPiutangBayar::CmdSimpan_Click() {
    if (!maySavePayment(this, QStringLiteral("piutang")))
        return;
    const finance::DebtPayment p{.number = TxtFakturCicilan->text(),
                                 .tanggal = TxtTanggal->date(),
                                 .faktur = TxtFaktur->text(),
                                 .partyKode = TxtPelangganKode->text(),
                                 .partyNama = TxtPelangganNama->text(),
                                 .tunai = TxtTunai->text(),
                                 .operatorName = OperatorAktif,
                                 .sisaShown = sisaShown_,
                                 .shownRow = shownRow_};
    finance::PostedDebtPayment posted;
    if (!withDb(this, [&](Db& db) {
            // Must be alive while payDebt() runs, hence a named object and not a temporary, which
            // would end with its own line.
            const CarriedAttempt carry(saveAttempt_, enteredContent(this));
            posted = finance::payDebt(db, finance::DebtKind::Receivable, p);
        }))
        return;
    if (posted.refusal) {
        // A receivable paid or returned meanwhile is shown as the posting found it, so that the clerk
        // decides again on the figure that holds.
        if (posted.remainingChanged)
            showAmounts(posted.awal, posted.dibayar, posted.sisa);
        // Shown after the boxes are updated, so the clerk sees the new amounts along with the
        // reason. The typed cash stays and gets the focus back.
        Msg::info(this, posted.refusal->text);
        TxtTunai->setFocus();
        return;
    }
    saved_ = true;
    // The boxes show what was stored, from the receivable as it stood inside the posting.
    TxtFakturCicilan->setText(posted.number);
    TxtPiutangDibayar->setText(plainNumber(posted.dibayarBefore));
    TxtPiutang->setText(plainNumber(posted.sisaBefore));
    // Written straight from the posting. A receivable found at 300000 and paid with 100000 shows
    // 300000 before and 200000 here.
    TxtPiutangBaru->setText(plainNumber(posted.sisa));
    ListForm::refillLoaded(kList);
    lockSavedPayment(this);
    // Comes last because it processes waiting events, and a waiting click could run a handler. By
    // then saved_ is set and lockSavedPayment() has been called.
    kickDrawerAfterPayment();
}

// The amounts go into the note as box texts without parsing, so a paid box left empty is also
// empty in the note data.
void DdPiutangBayar::CetakNota() {
    printPaymentNote(
        this, QStringLiteral("Bayar Piutang"),
        [this](finance::ReceivablePaymentNote& n) {
            n.fontSize = TxtUkuranFont->currentText();
            n.nomor = TxtFakturCicilan->text();
            n.tanggal = TxtTanggal->date();
            n.faktur = TxtFaktur->text();
            n.pelangganKode = TxtPelangganKode->text();
            n.pelangganNama = TxtPelangganNama->text();
            n.piutangAwal = TxtPiutangAwal->text();
            n.piutangDibayar = TxtPiutangDibayar->text();
            n.tunai = TxtTunai->text();
            n.piutangBaru = TxtPiutangBaru->text();
            n.operatorName = OperatorAktif;
        },
        finance::printReceivablePaymentNote);
}

// Runs for a close without a save too, so the list is read again in both cases.
void DdPiutangBayar::onClosed() { ListForm::refillLoaded(kList); }

}  // namespace tk
