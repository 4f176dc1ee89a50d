/*
 * Sets up the sales return window, its invoice picker and the table of returns, each on a shared
 * base class that receives its texts, widget names and queries from here. In the return window an
 * invoice number looks up the sale, a typed code fills the entry boxes from the sold line it draws
 * on, and the lines in lines_ give the subtotal, which is split between cash and receivable.
 * post() then gathers boxes and lines into one return. The boxes drive one another through their
 * change signals, so the order in which code sets them matters.
 */
#include "sales/forms/returnforms.h"

#include "core/fonts.h"
#include "core/numbers.h"
#include "trade/returnreceipt.h"
#include "sales/salelist.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/typinglimit.h"
#include "ui/withdb.h"
#include "users/rights.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace tk {

namespace {

const QString kReturn = QStringLiteral("CcReturJual");
const QString kPicker = QStringLiteral("CcReturJualBarang");
const QString kReturnList = QStringLiteral("CcReturJualTabel");
const QString kExit = QStringLiteral("Keluar dari jendela Penjualan ?     ");

}  // namespace

// ---------------------------------------------------------------------------------------------
// CcReturJual

CcReturJual::CcReturJual()
    : ReturnFlow({kReturn, QStringLiteral("Retur Penjualan"), 7680, QStringLiteral("TxtFakturReturJual"), kPicker,
                    QStringLiteral("Data Pelanggan"),
                    {QStringLiteral("Kode Pel "), QStringLiteral("Nama Pel"), QStringLiteral("Alamat Pel"),
                     QStringLiteral("Telpon Pel")},
                    {QStringLiteral("TxtPelangganKode"), QStringLiteral("TxtPelangganNama"),
                     QStringLiteral("TxtPelangganAlamat"), QStringLiteral("TxtPelangganTelpon")},
                    QStringLiteral("Faktur Penjualan"), QStringLiteral("LblPiutang"), QStringLiteral("TxtPiutang"),
                    QStringLiteral("Total Mengurangi Piutang"), QStringLiteral("Jual"), kExit}) {
    FormBuilder f(this, Look::font(kSansSerif, 9.75));
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    // The base gets at the four party labels through these addresses, so their order has to match
    // the captions and names passed to ReturnFlow.
    QLabel** party[4] = {&TxtPelangganKode, &TxtPelangganNama, &TxtPelangganAlamat, &TxtPelangganTelpon};
    buildHead(f, tahoma, party);
    TxtFakturReturJual = number_;

    LVa = f.list(QStringLiteral("LVa"), {120, 1500, 14295, 2055});
    LVa->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 4000},
                     {QStringLiteral("Jumlah"), 2000},
                     {QStringLiteral("Satuan"), 2000},
                     {QStringLiteral("HargaBersih"), 2000},
                     {QStringLiteral("Total"), 2000},
                     {QStringLiteral("JumlahRetur"), 0},
                     {QString(), 0}});
    buildEntryRow(f,
                  {QStringLiteral("Kode/barcode (F1)"), QStringLiteral("Nama"), QStringLiteral("Jumlah"),
                   QStringLiteral("Satuan"), QStringLiteral("HargaBersih"), QStringLiteral("Total")},
                  {QStringLiteral("TxtKode"), QStringLiteral("TxtNama"), QStringLiteral("TxtJumlah"), QStringLiteral("TxtSatuan"),
                   QStringLiteral("TxtHargaBersih"), QStringLiteral("TxtTotal")},
                  {120, 2160, 6240, 8280, 10320, 12360}, {1935, 3975, 1935, 1935, 1935, 1935},
                  {&TxtKode, &TxtNama, &TxtJumlah, &TxtSatuan, &TxtHargaBersih, &TxtTotal});
    limitTyping(TxtJumlah, 7);
    for (QLineEdit* b : {TxtNama, TxtSatuan, TxtHargaBersih, TxtTotal})
        b->setFocusPolicy(Qt::ClickFocus);
    // A hidden box that carries the profit per unit from TampilkanDataBarang() to entryLine(),
    // since a line is put together from the boxes.
    TxtLabaPerunit = f.textBox(QStringLiteral("TxtLabaPerunit"), {0, 0, 100, 100}, Look(), QStringLiteral("Text1"));
    TxtLabaPerunit->hide();
    LV1 = f.list(QStringLiteral("LV1"), {120, 4260, 14295, 1935});
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 4000},
                     {QStringLiteral("Jumlah"), 2000},
                     {QStringLiteral("Satuan"), 2000},
                     {QStringLiteral("HargaBersih"), 2000},
                     {QStringLiteral("Total"), 2000},
                     {QString(), 0}});
    TxtPiutang = buildFoot(f, tahoma, &LblPiutang);
    limitTyping(TxtTunai, 9);
    limitTyping(TxtPiutang, 9);
    f.label(QString(), QStringLiteral("Retur Laba"), {5400, 6300, 1335, 255});
    TxtReturLaba = f.label(QStringLiteral("TxtReturLaba"), QString(), {6840, 6300, 1935, 255});

    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { TampilkanDataPENJUALAN(); });
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TampilkanDataBarang(true); });
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    // textEdited fires for typing only. TampilkanDataBarang() sets the price with setText() and
    // calls AturHitungan() itself at the end, so no recalculation is wanted halfway through.
    connect(TxtHargaBersih, &QLineEdit::textEdited, this, [this] { AturHitungan(); });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] { splitFrom(TxtTunai); });
    connect(TxtPiutang, &QLineEdit::textChanged, this, [this] { splitFrom(TxtPiutang); });
    wire();
}

void CcReturJual::onLoad() { AturTransaksiBaru(); }

void CcReturJual::AturTransaksiBaru() {
    saveAttempt_.newDocument();
    TxtStruk->setEditText(storedReceiptSize());
    TxtTanggal->setDate(QDate::currentDate());
    EnableIsian();
    TxtFakturReturJual->clear();
    TxtFaktur->clear();
    LVa->clear();
    TxtKode->clear();
    TxtJumlah->clear();
    lines_.clear();
    showLines();
    {
        // Blocked, because each clear would run splitFrom() against the old subtotal: with 50000
        // still shown, emptying TxtTunai would write 50000 into TxtPiutang. The subtotal itself is
        // renewed by AturHitungan() below, now that lines_ is empty.
        const QSignalBlocker a(TxtTunai), b(TxtPiutang);
        TxtTunai->clear();
        TxtPiutang->clear();
    }
    AturHitungan();
    CmdSimpan->setEnabled(true);
}

void CcReturJual::CmdBaru_Click() { AturTransaksiBaru(); }

void CcReturJual::AturFaktur() {
    QString number;
    // A failed draw leaves the number box as it is.
    if (withDb(this, [&](Db& db) { number = sales::drawSalesReturnNumber(db); }))
        TxtFakturReturJual->setText(number);
}

void CcReturJual::TampilkanDataPENJUALAN() { findInvoice(); }

void CcReturJual::TampilkanDataBarang(bool typed) {
    // The figures of the line the entry draws on first, after the rows already listed.
    const sales::SoldLine* l = invoice_ ? sales::firstDrawnLine(*invoice_, lines_, TxtKode->text()) : nullptr;
    TxtNama->setText(l ? l->nama : QString());
    TxtJumlah->clear();
    TxtSatuan->setText(l ? l->satuan : QString());
    TxtHargaBersih->setText(l ? plainNumberText(l->hargaBersih) : QString());
    TxtLabaPerunit->setText(l ? plainNumber(l->labaPerUnit) : QString());
    TxtTotal->clear();
    // Called explicitly, because clearing a quantity that was already empty sends no signal and
    // the preview would not follow the new code.
    AturHitungan();
    // The focus moves on once a line is found, except during typing when a longer listed code
    // could still be meant: at "A1" with "A10" also listed, the cursor stays so that the last
    // digit can follow.
    if (l && !(typed && longerCodeListed(TxtKode->text())))
        TxtJumlah->setFocus();
}

void CcReturJual::AturHitungan() {
    previewEntry();
    const QString value = lines_.isEmpty() ? QString() : plainNumber(sales::returnValue(lines_));
    TxtReturLaba->setText(lines_.isEmpty() ? QString() : plainNumber(sales::returnProfit(lines_)));
    // An unchanged subtotal ends here, so a split the operator typed survives recalculations such
    // as a new quantity in the entry. The profit label is written before this test because it can
    // change on its own.
    if (value == TxtSubTotal->text())
        return;
    // The subtotal is set before the split, since a change in either box runs splitFrom(), which
    // reads it. With a subtotal of 50000, a cash preset of 50000 brings the receivable to 0.
    TxtSubTotal->setText(value);
    const sales::Split split = sales::presetSplit(TxtTunaiKredit->text(), leadingNumber(value));
    if (split.tunai)
        TxtTunai->setText(*split.tunai);
    if (split.piutang)
        TxtPiutang->setText(*split.piutang);
}

void CcReturJual::splitFrom(QLineEdit* changed) {
    if (settingSplit_)
        return;
    // Writing the other box sends its own textChanged, which would come back here and rewrite the
    // box being typed in; the flag stops that. With a subtotal of 50000, typing 20000 in TxtTunai
    // puts 30000 in TxtPiutang, and the reverse.
    settingSplit_ = true;
    const double value = leadingNumber(TxtSubTotal->text());
    QLineEdit* other = changed == TxtTunai ? TxtPiutang : TxtTunai;
    other->setText(plainNumber(value - leadingNumber(changed->text())));
    settingSplit_ = false;
}

sales::ReturnLine CcReturJual::entryLine(double jumlah) const {
    // The quantity comes from the caller; the other values are read from the boxes as they stand.
    return {TxtKode->text(), TxtNama->text(), jumlah, TxtSatuan->text().trimmed(), leadingNumber(TxtHargaBersih->text()),
            leadingNumber(TxtTotal->text()), leadingNumber(TxtLabaPerunit->text())};
}

std::variant<ReturnRefusal, sales::PostedReturn> CcReturJual::post(Db& db) {
    // The sale the number found when it was typed, by its number as stored.
    const QString faktur = invoice_ ? invoice_->faktur : TxtFaktur->text();
    const sales::SalesReturn ret{TxtFakturReturJual->text(), faktur, TxtTanggal->date(), lines_,
                                 leadingNumber(TxtTunai->text()), leadingNumber(TxtPiutang->text())};
    // A named local, so that it lives until postSalesReturn() has returned; an unnamed temporary
    // would be gone before the posting began. saveAttempt_ itself starts over in
    // AturTransaksiBaru().
    const CarriedAttempt carry(saveAttempt_, enteredContent(this));
    return sales::postSalesReturn(db, ret, OperatorAktif, QDateTime::currentDateTime());
}

void CcReturJual::printShown() {
    printReceipt({}, QStringLiteral("Retur Penjualan"), 5, 6, receiptPointSize(TxtStruk->currentText()));
}

// ---------------------------------------------------------------------------------------------
// CcReturJualBarang

CcReturJualBarang::CcReturJualBarang()
    : ReturnInvoicePicker({kPicker, kReturn, QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama"),
                           [](Db& db, const std::optional<QString>& keyword) {
                               // A missing keyword lists the sold invoices unsearched, while an
                               // empty but present one still goes through the search.
                               return keyword ? sales::searchSoldInvoices(db, *keyword) : sales::soldInvoices(db);
                           }}) {}

// ---------------------------------------------------------------------------------------------
// CcReturJualTabel

CcReturJualTabel::CcReturJualTabel()
    : ReturnListForm({QStringLiteral("TABEL RETUR JUAL"), kReturnList, QStringLiteral("PelangganKode"),
                      QStringLiteral("PelangganNama"), QStringLiteral("TotalMengurangiPiutang"),
                      QStringLiteral("TxtTotalMengurangiPiutang"), {}, Look(),
                      Look::font(kSansSerif, 8.25, true), QString()}) {
    TxtTotalMengurangiPiutang = owedTotal_;
    // The member pointer tells the base which total of a ReturnList to use, so the base needs no
    // knowledge of that field's name.
    useQueries(&sales::returnList, &sales::searchReturns, &sales::ReturnList::mengurangiPiutang);
}

void registerReturnForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kReturn, FormKind::OwnedWindow, [] { return new CcReturJual; });
    forms.registerForm(kPicker, FormKind::OwnedDialog, [] { return new CcReturJualBarang; });
    forms.setOwnerForm(kPicker, kReturn);
    forms.registerForm(kReturnList, FormKind::Child, [] {
        auto* f = new CcReturJualTabel;
        // Set before the registry receives the form, so it is in place ahead of the first showing.
        f->setOpenMaximized(true);
        return f;
    });
}

}  // namespace tk
