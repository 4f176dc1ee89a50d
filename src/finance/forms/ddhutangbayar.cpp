/*
 * Takes one cash payment against a payable and prints its note. setDebt() has to come first: it
 * fills the boxes and keeps the figures it showed in sisaShown_ and shownRow_. A change of the
 * cash runs cashChanged(), and saving sends the boxes together with the kept figures to payDebt(),
 * which refuses or posts. A refusal can bring newer amounts into the boxes for another try, while
 * a posting replaces them with the posted ones. CetakNota() reads the boxes, so the note follows
 * what they show.
 */
#include "finance/forms/ddhutangbayar.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "finance/forms/debtformparts.h"
#include "finance/forms/notefontsize.h"
#include "finance/forms/payablesparts.h"
#include "finance/payablepayment.h"
#include "finance/payablesprint.h"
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

using namespace finance;
using namespace payablesparts;

// ---------------------------------------------------------------------------------------------
// DdHutangBayar, the payable payment

DdHutangBayar::DdHutangBayar(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(kPayment);
    setWindowTitle(QStringLiteral("BAYAR HUTANG"));
    setFixedSize(twips(9495), twips(6495));
    Theme::instance().applyBackground(this, Theme::Registrasi);
    const FormBuilder outer(this);
    jcFrames1 = outer.frame(QStringLiteral("jcFrames1"), QStringLiteral("BAYAR HUTANG"), {0, 0, 9495, 6495});
    const FormBuilder f = outer.in(jcFrames1);
    const Look caption = Look::font(kSansSerif, 9.75);
    const Look bold = Look::font(kSansSerif, 12, true);
    const Look plain = Look::font(kSansSerif, 9.75);
    // Puts a caption and a read-only box at the same height, on a pale yellow ground.
    // Qt::ClickFocus keeps the box out of the tab chain, yet its text can still be clicked into
    // and copied.
    const auto box = [&](const char* name, const char* label, double top, double width, const Look& look) {
        f.label(QString(), QString::fromUtf8(label), {360, top, 2175, 255}, caption);
        QLineEdit* b = f.textBox(QString::fromLatin1(name), {2640, top, width, 375}, look);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::ClickFocus);
        QPalette p = b->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 192));
        b->setPalette(p);
        return b;
    };
    TxtFakturCicilan = box("TxtFakturCicilan", "Faktur Pembayaran", 600, 6495, bold);
    f.label(QString(), QStringLiteral("Tangal cicilan"), {360, 1080, 2175, 255}, caption);
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {2640, 1080, 2895, 375});
    TxtFaktur = box("TxtFaktur", "Faktur Hutang", 1560, 4695, bold);
    TxtSuplierKode = box("TxtSuplierKode", "Kode Suplier", 2040, 2895, plain);
    TxtSuplierNama = box("TxtSuplierNama", "Nama Suplier", 2520, 4695, plain);
    TxtHutangAwal = box("TxtHutangAwal", "Hutang awal", 3000, 1575, bold);
    TxtHutangDibayar = box("TxtHutangDibayar", "Telah terbayar", 3480, 1575, bold);
    TxtHutang = box("TxtHutang", "Sisa Hutang", 3960, 1575, bold);
    f.label(QString(), QStringLiteral("Pembayaran Tunai "), {360, 4440, 2175, 255}, caption);
    TxtTunai = f.textBox(QStringLiteral("TxtTunai"), {2640, 4440, 1575, 375}, bold);
    LblTunai = f.label(QStringLiteral("LblTunai"), QStringLiteral("-"), {4680, 4440, 1000, 500},
                       Look::font(QStringLiteral("Verdana"), 21.75, true).withColour(kBlue));
    TxtHutangBaru = box("TxtHutangBaru", "Sisa hutang sekarang", 4920, 1575, bold);
    f.label(QString(), QStringLiteral("Ukuran font"), {5280, 5520, 1000, 255}, caption);
    TxtUkuranFont = f.combo(QStringLiteral("TxtUkuranFont"), {5280, 5760, 855, 315});
    fillNoteFontSizes(TxtUkuranFont, QStringLiteral("7"));
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"), {2640, 5640, 1215, 375});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {3960, 5640, 1215, 375});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"), {7920, 5640, 1215, 375});
    setTabOrder(TxtTunai, CmdSimpan);
    setTabOrder(CmdSimpan, CmdCetak);
    setTabOrder(CmdCetak, CmdKeluar);
    // The callback works on TxtTunai, LblTunai, TxtHutang and TxtHutangBaru, so it is handed over
    // after these exist.
    wirePaymentDialog(this, [this] { cashChanged(); });
}

void DdHutangBayar::setDebt(const DebtRow& p, const QDateTime& opened) {
    // The dialog now holds another document, so the attempt kept for the previous one must not be
    // carried into its save.
    saveAttempt_.newDocument();
    TxtFakturCicilan->setText(payablePaymentNumber(p.faktur, opened));
    TxtFaktur->setText(p.faktur);
    TxtTanggal->setDate(opened.date());
    TxtSuplierKode->setText(p.partyKode);
    TxtSuplierNama->setText(p.partyNama);
    // An initial or remaining amount not stored shows 0; a paid amount not stored, an empty box.
    TxtHutangAwal->setText(plainNumber(p.awal.value_or(0)));
    TxtHutangDibayar->setText(p.dibayar ? plainNumber(*p.dibayar) : QString());
    TxtHutang->setText(plainNumber(p.sisa.value_or(0)));
    // Kept as a number beside the box text, because the save passes on the figure the clerk saw
    // when deciding.
    sisaShown_ = p.sisa.value_or(0);
    shownRow_ = shownDebt(p);
    TxtTunai->clear();
    // Needs TxtHutang filled and the old cash cleared; run earlier, it would subtract from the
    // previous payable's amount.
    cashChanged();
    TxtTunai->setFocus();
}

// The cash in large figures and what remains after it, recomputed on every change.
void DdHutangBayar::cashChanged() {
    const double tunai = leadingNumber(TxtTunai->text());
    // The dash stands until cash is first typed. Once a figure has replaced it, emptying the box
    // shows a formatted figure again, not the dash.
    if (!TxtTunai->text().isEmpty() || LblTunai->text() != QLatin1String("-")) {
        LblTunai->setText(groupedTotal(tunai));
        LblTunai->adjustSize();
    }
    // With 500000 remaining and 200000 typed this shows 300000. Cash above the remaining amount
    // gives a negative figure: 600000 typed shows -100000.
    TxtHutangBaru->setText(plainNumber(leadingNumber(TxtHutang->text()) - tunai));
}

// Ends in one of three ways: a failed database call leaves the dialog as it was, a refusal keeps
// it open for another try, and a posting shows the result and locks it.
void DdHutangBayar::CmdSimpan_Click() {
    if (!maySavePayment(this, QStringLiteral("hutang")))
        return;
    // The cash goes over as typed text, not as the number cashChanged() works out, so payDebt()
    // does its own reading of it.
    const DebtPayment payment{.number = TxtFakturCicilan->text(),
                              .tanggal = TxtTanggal->date(),
                              .faktur = TxtFaktur->text(),
                              .partyKode = TxtSuplierKode->text(),
                              .partyNama = TxtSuplierNama->text(),
                              .tunai = TxtTunai->text(),
                              .operatorName = OperatorAktif,
                              .sisaShown = sisaShown_,
                              .shownRow = shownRow_};
    PostedDebtPayment posted;
    if (!withDb(this, [&](Db& db) {
            // Lives until the lambda returns and so spans payDebt(). It ties saveAttempt_ to the
            // content entered, which lets a repeated save after a cut one be matched with the
            // first.
            const CarriedAttempt carry(saveAttempt_, enteredContent(this));
            posted = payDebt(db, DebtKind::Payable, payment);
        }))
        return;
    if (posted.refusal) {
        if (posted.remainingChanged) {
            // The payable as it stands now, so that the clerk decides again on the figure that holds.
            TxtHutangAwal->setText(plainNumber(posted.awal));
            // An empty paid box means that no paid amount was stored. It stays empty while the
            // figure is 0, but a figure of 50000 fills it.
            if (!TxtHutangDibayar->text().isEmpty() || posted.dibayar != 0)
                TxtHutangDibayar->setText(plainNumber(posted.dibayar));
            TxtHutang->setText(plainNumber(posted.sisa));
            // The kept figures must follow the boxes. Left at the old values, they would tell the
            // next save that the clerk still saw the outdated amount.
            sisaShown_ = posted.sisa;
            shownRow_.awal = posted.awal;
            shownRow_.dibayar = posted.dibayar;
            shownRow_.sisa = posted.sisa;
            cashChanged();
        }
        Msg::info(this, posted.refusal->text);
        TxtTunai->setFocus();
        return;
    }
    // Reached after a posting without refusal; the failing and refusing paths return above, so
    // saved() stays false for them.
    saved_ = true;
    // The boxes show the payable as the payment found it, which the note prints.
    TxtFakturCicilan->setText(posted.number);
    TxtHutangAwal->setText(plainNumber(posted.awal));
    if (!TxtHutangDibayar->text().isEmpty() || posted.dibayarBefore != 0)
        TxtHutangDibayar->setText(plainNumber(posted.dibayarBefore));
    TxtHutang->setText(plainNumber(posted.sisaBefore));
    // Taken from the posting, not recomputed from the boxes. A payable found at 500000 and paid
    // with 200000 shows 500000 as the amount before and 300000 here.
    TxtHutangBaru->setText(plainNumber(posted.sisa));
    ListForm::refillLoaded(kList);
    lockSavedPayment(this);
    kickDrawerAfterPayment();
}

// Numbers are parsed back from the box texts, so a change to how plainNumber() writes them has to
// remain readable for leadingNumber().
void DdHutangBayar::CetakNota() {
    printPaymentNote(
        this, QStringLiteral("Bayar Hutang"),
        [this](PayablePaymentNote& n) {
            n.number = TxtFakturCicilan->text();
            n.tanggal = TxtTanggal->date();
            n.fakturHutang = TxtFaktur->text();
            n.suplierKode = TxtSuplierKode->text();
            n.suplierNama = TxtSuplierNama->text();
            n.awal = leadingNumber(TxtHutangAwal->text());
            n.dibayarBefore = leadingNumber(TxtHutangDibayar->text());
            n.tunai = leadingNumber(TxtTunai->text());
            n.sisa = leadingNumber(TxtHutangBaru->text());
            n.fontSize = TxtUkuranFont->currentText();
            n.operatorName = OperatorAktif;
        },
        printPayablePaymentNote);
}

// Closing refills the list even when nothing was saved, which also brings in changes made
// elsewhere while the dialog stood open.
void DdHutangBayar::onClosed() { ListForm::refillLoaded(kList); }

}  // namespace tk
