/*
 * Builds the windows for returning bought goods: the return window, its invoice picker and the
 * list of returns. In the return window a typed invoice number finds the purchase, a code shows
 * the bought line it draws on, and the listed lines give the total that is split between cash and
 * debt. Text-change signals drive these steps, so code that fills the split boxes has to block
 * signals or set a guard. Posting takes the listed lines and the split as shown.
 */
#include "purchasing/forms/purchasereturnforms.h"

#include "core/fonts.h"
#include "core/numbers.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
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

using namespace purchasing;

namespace {

const QString kReturn = QStringLiteral("BbReturBeli");
const QString kPicker = QStringLiteral("BbReturBeliBarang");
const QString kReturnList = QStringLiteral("BbReturBeliTabel");
const QString kExit = QStringLiteral("Keluar dari jendela Pembelian ?     ");

// Both lists of the return window share these nine columns; only the price heading differs,
// HargaBersih for the purchase and HargaBeli for the return.
QList<ListColumn> lineColumns(const QString& priceHead) {
    return {{QStringLiteral("NO"), 0},          {QStringLiteral("Kode"), 2000},   {QStringLiteral("Nama"), 3000},
            {QStringLiteral("Jumlah"), 1500},   {QStringLiteral("Satuan"), 1500}, {QStringLiteral("Isi"), 1500},
            {QStringLiteral("TotalIsi"), 1500}, {priceHead, 1500},                {QStringLiteral("Total"), 1500}};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BbReturBeli

BbReturBeli::BbReturBeli()
    : ReturnFlow({kReturn, QStringLiteral("Retur Pembelian"), 7875, QStringLiteral("TxtFakturReturBeli"), kPicker,
                    QStringLiteral("Data Suplier"),
                    {QStringLiteral("Kode Suplier"), QStringLiteral("Nama Suplier"), QStringLiteral("Alamat Suplier"),
                     QStringLiteral("Telpon Suplier")},
                    {QStringLiteral("TxtSuplierKode"), QStringLiteral("TxtSuplierNama"), QStringLiteral("TxtSuplierAlamat"),
                     QStringLiteral("TxtSuplierTelpon")},
                    QStringLiteral("Faktur Pembelian"), QStringLiteral("LblHutang"), QStringLiteral("TxtHutang"),
                    QStringLiteral("Total Mengurangi Hutang"), QStringLiteral("ReturBeli"), kExit}) {
    FormBuilder f(this, Look::font(kSansSerif, 9.75));
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    QLabel** party[4] = {&TxtSuplierKode, &TxtSuplierNama, &TxtSuplierAlamat, &TxtSuplierTelpon};
    buildHead(f, tahoma, party);
    // A second name for the number box of the shared flow; both pointers mean the same widget.
    TxtFakturReturBeli = number_;

    LVa = f.list(QStringLiteral("LVa"), {120, 1500, 14295, 2055});
    LVa->setColumns(lineColumns(QStringLiteral("HargaBersih")));
    buildEntryRow(f,
                  {QStringLiteral("Kode/barcode (F1)"), QStringLiteral("Nama"), QStringLiteral("Jumlah"),
                   QStringLiteral("Satuan"), QStringLiteral("Isi"), QStringLiteral("TotalIsi"), QStringLiteral("HargaBersih"),
                   QStringLiteral("Total")},
                  {QStringLiteral("TxtKode"), QStringLiteral("TxtNama"), QStringLiteral("TxtJumlah"), QStringLiteral("TxtSatuan"),
                   QStringLiteral("TxtIsi"), QStringLiteral("TxtTotalIsi"), QStringLiteral("TxtHargaBersih"),
                   QStringLiteral("TxtTotal")},
                  {120, 1920, 5040, 6480, 7920, 9360, 10800, 12600}, {1695, 3015, 1335, 1335, 1335, 1335, 1695, 1695},
                  {&TxtKode, &TxtNama, &TxtJumlah, &TxtSatuan, &TxtIsi, &TxtTotalIsi, &TxtHargaBersih, &TxtTotal});
    for (QLineEdit* b : {TxtNama, TxtSatuan, TxtIsi, TxtTotalIsi, TxtHargaBersih, TxtTotal}) {
        // Click focus keeps the Tab key out of these boxes while their text can still be selected
        // and copied.
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::ClickFocus);
    }
    LV1 = f.list(QStringLiteral("LV1"), {120, 4260, 14295, 1935});
    LV1->setColumns(lineColumns(QStringLiteral("HargaBeli")));
    TxtHutang = buildFoot(f, tahoma, &LblHutang);

    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { TampilkanDataPembelian(); });
    // textEdited fires for typing but not for setText, so a number set by AturFaktur or postedAs
    // does not clear the flag, while one typed by hand does.
    connect(TxtFakturReturBeli, &QLineEdit::textEdited, this, [this] { autoNumber_ = false; });
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TampilkanDataBarang(true); });
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] { splitFrom(TxtTunai); });
    connect(TxtHutang, &QLineEdit::textChanged, this, [this] { splitFrom(TxtHutang); });
    wire();
}

void BbReturBeli::AturTransaksiBaru() {
    // A save attempt belongs to one document, so the new document must not carry on the attempt of
    // the last one.
    saveAttempt_.newDocument();
    TxtStruk->setEditText(storedReceiptSize());
    TxtTanggal->setDate(QDate::currentDate());
    EnableIsian();
    TxtFakturReturBeli->clear();
    autoNumber_ = false;
    TxtFaktur->clear();
    LVa->clear();
    TxtKode->clear();
    TxtJumlah->clear();
    lines_.clear();
    showLines();
    {
        // With signals on, clearing one box would make splitFrom write a remainder into the other,
        // and both are meant to end up empty.
        const QSignalBlocker a(TxtTunai), b(TxtHutang);
        TxtTunai->clear();
        TxtHutang->clear();
    }
    // With no lines left this empties the total as well.
    AturHitungan();
    CmdSimpan->setEnabled(true);
}

void BbReturBeli::AturFaktur() {
    QString number;
    // The flag is set only along with a number that was really read; if the database call fails,
    // both the box and the flag stay as they were.
    if (withDb(this, [&](Db& db) { number = nextPurchaseReturnNumber(db); })) {
        TxtFakturReturBeli->setText(number);
        autoNumber_ = true;
    }
}

void BbReturBeli::TampilkanDataPembelian() { findInvoice(); }

void BbReturBeli::TampilkanDataBarang(bool typed) {
    // The figures of the line the entry draws on first, after the rows already listed.
    const BoughtLine* l = invoice_ ? firstDrawnLine(*invoice_, lines_, TxtKode->text()) : nullptr;
    // l is null without a purchase or without a line to draw on. The boxes are then emptied, and
    // AturHitungan takes the empty name as having nothing to multiply.
    TxtNama->setText(l ? l->nama : QString());
    TxtJumlah->clear();
    TxtSatuan->setText(l ? l->satuan : QString());
    // One unit per piece, so TotalIsi equals the quantity: 3 typed gives 3 * 1 = 3.
    TxtIsi->setText(l ? QStringLiteral("1") : QString());
    TxtTotalIsi->clear();
    TxtHargaBersih->setText(l ? plainNumber(l->hargaBersih) : QString());
    TxtTotal->clear();
    AturHitungan();
    // A found code sends the keyboard on to the quantity. While the code is being typed, the focus
    // stays if a longer listed code could still be meant, so typing 12 does not cut off 123.
    if (l && !(typed && longerCodeListed(TxtKode->text())))
        TxtJumlah->setFocus();
}

void BbReturBeli::AturHitungan() {
    if (!TxtNama->text().isEmpty())
        TxtTotalIsi->setText(plainNumber(leadingNumber(TxtJumlah->text()) * leadingNumber(TxtIsi->text())));
    previewEntry();
    // The total counts the listed lines, not the entry being typed, and is blank rather than zero
    // when there are none.
    const QString value = lines_.isEmpty() ? QString() : plainNumber(purchaseReturnValue(lines_));
    // An unchanged total ends here, so a split the operator has typed survives further typing in
    // the entry row. Only a new total brings the preset split back.
    if (value == TxtSubTotal->text())
        return;
    TxtSubTotal->setText(value);
    presetSplit();
}

void BbReturBeli::presetSplit() {
    if (!invoice_)
        return;
    const QString value = TxtSubTotal->text();
    // The qualified name is needed because this method hides the free function of the same name.
    const PurchaseSplit split = purchasing::presetSplit(*invoice_, leadingNumber(value));
    // Both texts come from one split; with signals on, setting the first would have splitFrom
    // recompute the second.
    const QSignalBlocker a(TxtTunai), b(TxtHutang);
    TxtTunai->setText(value.isEmpty() ? QString() : split.tunai);
    TxtHutang->setText(value.isEmpty() ? QString() : split.hutang);
}

// Keeps the two boxes adding up to the total: with 1000 to split, typing 300 for cash puts 700
// under debt. An amount above the total makes the other box negative, as nothing limits it here.
void BbReturBeli::splitFrom(QLineEdit* changed) {
    if (settingSplit_)
        return;
    // Setting the other box fires its own textChanged, which comes back into this method. Without
    // the guard that call would rewrite the box under the operator's cursor.
    settingSplit_ = true;
    QLineEdit* other = changed == TxtTunai ? TxtHutang : TxtTunai;
    other->setText(plainNumber(storedValue(leadingNumber(TxtSubTotal->text()) - leadingNumber(changed->text()))));
    settingSplit_ = false;
}

PurchaseReturnLine BbReturBeli::entryLine(double jumlah) const {
    // A code the purchase lacks still gives a line, with the typed code and the shown name but
    // zero figures.
    const BoughtLine* bought = invoice_ ? invoice_->line(TxtKode->text()) : nullptr;
    return bought ? returnLineOf(TxtKode->text(), *bought, jumlah) : PurchaseReturnLine{TxtKode->text(), TxtNama->text(), jumlah, QString(), 0, 0};
}

std::variant<ReturnRefusal, PostedPurchaseReturn> BbReturBeli::post(Db& db) {
    // The purchase the number found when it was typed, by its number as stored.
    const QString faktur = invoice_ ? invoice_->faktur : TxtFaktur->text();
    const PurchaseReturn ret{TxtFakturReturBeli->text(), autoNumber_, faktur, TxtTanggal->date(), lines_,
                             leadingNumber(TxtTunai->text()), leadingNumber(TxtHutang->text())};
    // Has to be a named local: it lives until the return statement has finished, so the attempt is
    // carried through the whole posting.
    const CarriedAttempt carry(saveAttempt_, enteredContent(this));
    return postPurchaseReturn(db, ret, OperatorAktif, QDateTime::currentDateTime());
}

// Puts the number from the posted result in the box, so the window shows the one that was stored.
void BbReturBeli::postedAs(const PostedPurchaseReturn& posted) { TxtFakturReturBeli->setText(posted.noRetur); }

void BbReturBeli::printShown() {
    printReceipt(purchaseReturnReceipt(), QStringLiteral("Retur Pembelian"), 7, 8,
                 purchaseReturnPointSize(TxtStruk->currentText()));
}

// ---------------------------------------------------------------------------------------------
// BbReturBeliBarang

BbReturBeliBarang::BbReturBeliBarang()
    : ReturnInvoicePicker({kPicker, kReturn, QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), &boughtInvoices}) {}

// ---------------------------------------------------------------------------------------------
// BbReturBeliTabel

BbReturBeliTabel::BbReturBeliTabel()
    : ReturnListForm({QStringLiteral("TABEL RETUR BELI"), kReturnList, QStringLiteral("SuplierKode"),
                      QStringLiteral("SuplierNama"), QStringLiteral("TotalMengurangiHutang"),
                      QStringLiteral("TxtTotalMengurangiHutang"),
                      {QStringLiteral("Label4"), QStringLiteral("ffffffffffffffff"), QStringLiteral("dfgggg")},
                      Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255)),
                      Look::font(QStringLiteral("Verdana"), 9.75, true).withColour(QColor(0, 0, 255)),
                      QStringLiteral("PembelianD")}) {
    // Another name for the base form's total label, not a second label.
    TxtTotalMengurangiHutang = owedTotal_;
    useQueries(&purchaseReturnList, &searchPurchaseReturns, &PurchaseReturnList::mengurangiHutang);
}

void registerPurchaseReturnForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kReturn, FormKind::OwnedWindow, [] { return new BbReturBeli; });
    forms.registerForm(kPicker, FormKind::OwnedDialog, [] { return new BbReturBeliBarang; });
    // The picker serves the return window and is therefore owned by it.
    forms.setOwnerForm(kPicker, kReturn);
    forms.registerForm(kReturnList, FormKind::Child, [] {
        auto* f = new BbReturBeliTabel;
        // Set in the factory, before the registry receives the window.
        f->setOpenMaximized(true);
        return f;
    });
}

}  // namespace tk
