/*
 * Lets an operator exchange a customer's points for gifts, posts the exchange and prints its
 * receipt. Typing or picking a customer code loads the customer and empties the gift list; a gift
 * code loads a gift, which Masukkan adds as a line, and the balances are worked out anew. Simpan
 * posts the lines, takes over the balance that the posting read, closes the entry and refreshes
 * the points window if it is loaded. Only then can the receipt be printed, from what the window
 * still shows. The pickers write into the code boxes, so their choice takes the same path as
 * typing.
 */
#include "stock/forms/cepointransaksiinput.h"

#include "core/numbers.h"
#include "db/connection.h"
#include "db/pengaturan.h"
#include "stock/forms/cepointransaksi.h"
#include "stock/forms/pointsparts.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace pointsparts;

namespace {

// Start text of the customer labels. It counts as no name, because availability() trims it before
// measuring.
const QString kTenBlanks(10, u' ');

// Finds the exchange window for the pickers. The result is null when the registry gives none or a
// window of another type, so callers must test it.
CePoinTransaksiInput* exchangeWindow() {
    return dynamic_cast<CePoinTransaksiInput*>(FormRegistry::instance().loaded(kExchange));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CePoinTransaksiInput

CePoinTransaksiInput::CePoinTransaksiInput() {
    setObjectName(kExchange);
    setWindowTitle(QStringLiteral("Tukar Poin Dengan Hadiah"));
    setWindowRight(this, kExchangeRight);  // its receipt reads the exchange right again when it prints
    setFixedSize(twips(9390), twips(7080));
    Theme::setBackgroundColor(this, QColor(200, 226, 255));
    const FormBuilder f(this, Look::font(kSansSerif, 8.25));
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    f.frame(QStringLiteral("jcFrames1"), QStringLiteral("PELANGGAN"), {120, 120, 9135, 1815});
    f.frame(QStringLiteral("jcFrames2"), QStringLiteral("HADIAH POIN"), {120, 1920, 9135, 4935});
    const auto caption = [&f](const QString& text, double left, double top) { f.label(QString(), text, {left, top, 1000, 240}); };
    caption(QStringLiteral("Kode"), 360, 480);
    TxtPelangganKode = f.textBox(QStringLiteral("TxtPelangganKode"), {1440, 480, 2295, 345});
    CmdPelanggan = f.button(QStringLiteral("CmdPelanggan"), QStringLiteral("Cari"), {3840, 480, 735, 375}, buttons);
    caption(QStringLiteral("Nama"), 360, 840);
    TxtPelangganNama = f.label(QStringLiteral("TxtPelangganNama"), kTenBlanks, {1440, 840, 5000, 240});
    caption(QStringLiteral("Alamat"), 360, 1080);
    TxtPelangganAlamat = f.label(QStringLiteral("TxtPelangganAlamat"), kTenBlanks, {1440, 1080, 5000, 240});
    TxtPelangganTelpon = f.label(QStringLiteral("TxtPelangganTelpon"), kTenBlanks, {1440, 1320, 5000, 240});
    caption(QStringLiteral("Saldo Poin"), 360, 1560);
    TxtPelangganSaldoPoin = f.label(QStringLiteral("TxtPelangganSaldoPoin"), kTenBlanks, {1440, 1560, 5000, 240});
    caption(QStringLiteral("Kode"), 360, 2160);
    TxtPoinHadiahKode = f.textBox(QStringLiteral("TxtPoinHadiahKode"), {1440, 2160, 2295, 345});
    CmdPoinHadiahKode = f.button(QStringLiteral("CmdPoinHadiahKode"), QStringLiteral("Cari"), {3840, 2160, 735, 375}, buttons);
    caption(QStringLiteral("Nama"), 360, 2640);
    TxtPoinHadiahNama = f.textBox(QStringLiteral("TxtPoinHadiahNama"), {1440, 2640, 4695, 300});
    caption(QStringLiteral("Konversi"), 360, 3000);
    TxtPoinHadiahPoinKonversi = f.textBox(QStringLiteral("TxtPoinHadiahPoinKonversi"), {1440, 3000, 2295, 300});
    CmdMasukkan = f.button(QStringLiteral("CmdMasukkan"), QStringLiteral("Masukkan"), {1440, 3360, 1215, 375}, buttons);
    caption(QStringLiteral("Daftar Tukar"), 360, 3840);
    LV1 = f.list(QStringLiteral("LV1"), {1440, 3840, 7695, 1695});
    LV1->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Kode"), 2200}, {QStringLiteral("Nama"), 3500},
                     {QStringLiteral("PoinKonversi"), 1500}});
    caption(QStringLiteral("Saldo Awal"), 360, 5640);
    TxtSaldoPoinAwal = f.textBox(QStringLiteral("TxtSaldoPoinAwal"), {1440, 5640, 2055, 300});
    caption(QStringLiteral("Total Konversi"), 360, 6000);
    TxtPoinKonversiTotal = f.textBox(QStringLiteral("TxtPoinKonversiTotal"), {1440, 6000, 2055, 300});
    caption(QStringLiteral("Saldo Akhir"), 360, 6360);
    TxtSaldoPoinAkhir = f.textBox(QStringLiteral("TxtSaldoPoinAkhir"), {1440, 6360, 2055, 300});
    // These boxes only show looked-up or calculated values. Read-only, they cannot be typed into,
    // yet their text can still be selected and is read again when saving and printing.
    for (QLineEdit* box : {TxtPoinHadiahNama, TxtPoinHadiahPoinKonversi, TxtSaldoPoinAwal, TxtPoinKonversiTotal, TxtSaldoPoinAkhir})
        box->setReadOnly(true);
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"), {4440, 6240, 1215, 495}, buttons);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {5760, 6240, 1215, 495}, buttons);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {7800, 6240, 1215, 495}, buttons);
    // Cetak appears after a successful save, since there is no invoice number to print before.
    CmdCetak->hide();
    CmdCetak->setEnabled(false);
    CmdMasukkan->setEnabled(false);

    // textChanged also fires when a picker sets the text, so a picked code and a typed one run the
    // same lookup, once for each change of the text.
    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanPelanggan(); });
    connect(TxtPoinHadiahKode, &QLineEdit::textChanged, this, [this] { TampilkanPoinHadiah(); });
    connect(CmdMasukkan, &QPushButton::clicked, this, [this] { IsiKolomBelanja(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakStrukKECIL(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { close(); });
    connect(CmdPelanggan, &QPushButton::clicked, this, [this] {
        TxtPelangganKode->setFocus();
        FormRegistry::instance().focus(kCustomerPicker);
    });
    connect(CmdPoinHadiahKode, &QPushButton::clicked, this, [this] {
        TxtPoinHadiahKode->setFocus();
        FormRegistry::instance().focus(kGiftPicker);
    });
    availability();
    AturHitungan();
}

// Runs at each change of the customer code. The old customer is dropped before the read, so a
// failed or empty lookup blanks the labels and closes the entry instead of leaving the previous
// customer's balance.
void CePoinTransaksiInput::TampilkanPelanggan() {
    saveAttempt_.newDocument();  // another customer's exchange
    customer_.reset();
    withDb(this, [&](Db& db) { customer_ = stock::findPointsCustomer(db, TxtPelangganKode->text()); });
    TxtPelangganNama->setText(customer_ ? customer_->nama : QString());
    TxtPelangganAlamat->setText(customer_ ? customer_->alamat : QString());
    TxtPelangganTelpon->setText(customer_ ? customer_->telpon : QString());
    TxtPelangganSaldoPoin->setText(customer_ ? stock::pointsText(customer_->saldoPoin) : QString());
    // Must follow the labels, because it judges by the name shown, and must come before the focus
    // change, because a disabled gift box cannot take the focus.
    availability();
    (customer_ ? TxtPoinHadiahKode : TxtPelangganKode)->setFocus();
}

// Gift entry and Simpan are open while a customer with a name of two characters or more is shown;
// any change of the customer empties the list.
void CePoinTransaksiInput::availability() {
    // The blanks are trimmed first: "A" keeps the entry closed, "Al" opens it.
    const bool open = TxtPelangganNama->text().trimmed().size() >= 2;
    // The lines and the visible list are two copies of the same exchange, one for totals and
    // posting and one for the screen and the receipt, so they are emptied together.
    lines_.clear();
    LV1->clear();
    TxtPoinHadiahKode->setEnabled(open);
    CmdPoinHadiahKode->setEnabled(open);
    CmdSimpan->setEnabled(open);
    if (!open)
        TxtPoinHadiahKode->clear();
    AturHitungan();
}

// Looks up the gift for the code in the box and opens Masukkan only when there is one. The button
// is enabled before it gets the focus, so that Enter or Space can add the gift at once.
void CePoinTransaksiInput::TampilkanPoinHadiah() {
    gift_.reset();
    withDb(this, [&](Db& db) { gift_ = stock::findGift(db, TxtPoinHadiahKode->text().trimmed()); });
    TxtPoinHadiahNama->setText(gift_ ? gift_->nama : QString());
    TxtPoinHadiahPoinKonversi->setText(gift_ ? stock::pointsText(gift_->points()) : QString());
    CmdMasukkan->setEnabled(bool(gift_));
    (gift_ ? static_cast<QWidget*>(CmdMasukkan) : TxtPoinHadiahKode)->setFocus();
}

void CePoinTransaksiInput::IsiKolomBelanja() {
    if (!gift_ || TxtPoinHadiahNama->text().trimmed().isEmpty())
        return;
    // The line takes its own copy of the values, with the points from the gift rather than from
    // the displayed text. Clearing the code box below starts a new lookup that resets gift_, so
    // nothing may be read from it after that.
    const stock::ExchangeLine line{TxtPoinHadiahKode->text().trimmed(), TxtPoinHadiahNama->text().trimmed(), gift_->points()};
    // No check for duplicates: entering the same gift twice gives two lines, which is how more
    // than one piece is exchanged.
    lines_.append(line);
    LV1->addRow({line.kode, line.nama, stock::pointsText(line.points)});
    TxtPoinHadiahKode->clear();
    CmdMasukkan->setEnabled(false);
    TxtPoinHadiahKode->setFocus();
    AturHitungan();
}

// Fills the three totals from the lines and the loaded customer, so it has to run after any change
// to either. A balance of 120 with 50 points of gifts leaves 70. Without a customer the balance
// counts as 0, and without lines the total box is blank. A negative end balance is shown here and
// refused only on saving.
void CePoinTransaksiInput::AturHitungan() {
    const double total = stock::exchangeTotal(lines_);
    TxtPoinKonversiTotal->setText(lines_.isEmpty() ? QString() : stock::pointsText(total));
    const double saldo = customer_ ? customer_->saldoPoin : 0;
    TxtSaldoPoinAwal->setText(stock::pointsText(saldo));
    TxtSaldoPoinAkhir->setText(stock::pointsText(saldo - total));
}

void CePoinTransaksiInput::CmdSimpan_Click() {
    // An enabled Simpan also means that customer_ is set: the button opens only on a name, and the
    // name label gets one only from customer_. The write through customer_ after the posting
    // relies on this. The right is checked again here because the window may have been open for
    // some time.
    if (!CmdSimpan->isEnabled() || !rightHeld(this, kExchangeRight))
        return;
    if (lines_.isEmpty()) {
        Msg::info(this, QString::fromLatin1(stock::kExchangeEmpty));
        return;
    }
    // Tests the end balance as displayed. Using up the points exactly, 50 of 50, leaves 0 and
    // passes; 60 of 50 gives -10 and stops here.
    if (leadingNumber(TxtSaldoPoinAkhir->text()) < 0) {
        Msg::info(this, QString::fromLatin1(stock::kPointsShort));
        return;
    }
    const stock::Exchange x{customer_ ? customer_->kode : TxtPelangganKode->text(), TxtPelangganNama->text(), lines_, OperatorAktif,
                            QDateTime::currentDateTime()};
    // Holds either a refusal text or the finished exchange. It starts out as an empty text, so it
    // must not be read when withDb fails; the return below sees to that.
    std::variant<QString, stock::ExchangeDone> result;
    if (!withDb(this, [&](Db& db) {
            // The carried attempt is tied to the window's content and lives only for this posting.
            // After a failure the method returns with the lines and buttons unchanged, so the
            // operator can press Simpan again for the same exchange.
            const CarriedAttempt carry(saveAttempt_, enteredContent(this));
            result = stock::postExchange(db, x);
        }))
        return;
    if (const QString* refusal = std::get_if<QString>(&result)) {
        Msg::info(this, *refusal);
        return;
    }
    const stock::ExchangeDone& done = std::get<stock::ExchangeDone>(result);
    // Kept for the receipt; a filled faktur_ is what lets CetakStrukKECIL print.
    faktur_ = done.faktur;
    // The window shows the balance the posting read and wrote.
    customer_->saldoPoin = done.before;
    TxtPelangganSaldoPoin->setText(stock::pointsText(done.before));
    // Uses the balance set just above. If the window showed 120 but the posting found 130, an
    // exchange of 50 now reads 130, 50 and 80, and the receipt prints the same figures.
    AturHitungan();
    // The entry is closed after saving, since typing another customer code would empty the list
    // that the receipt is read from, and a second Simpan would post again.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtPelangganKode, CmdPelanggan, TxtPoinHadiahKode, CmdPoinHadiahKode, LV1,
                                                      CmdSimpan})
        w->setEnabled(false);
    Msg::info(this, QString::fromLatin1(stock::kExchangeSaved), QStringLiteral("Sukses"), Msg::Icon::Information);
    // The points window may not be loaded, in which case there is nothing to refresh.
    if (auto* points = dynamic_cast<CePoinTransaksi*>(FormRegistry::instance().loaded(kPoints))) {
        // The search reads its keyword from the box, so the code goes in first. The search selects
        // the first customer without loading movements, which is why IsiLVPoinTransaksi is called
        // after it.
        points->TxtCariPelanggan->setText(TxtPelangganKode->text());
        points->LakukanPencarianPelanggan();
        points->IsiLVPoinTransaksi();
    }
    CmdCetak->show();
    CmdCetak->setEnabled(true);
}

// Builds the receipt from the window's texts; only the header lines come from the database.
// Nothing is printed before a save or when the header cannot be read.
void CePoinTransaksiInput::CetakStrukKECIL() {
    if (faktur_.isEmpty())
        return;
    stock::ExchangeReceipt r;
    if (!withDb(this, [&](Db& db) { r.header = HeaderLines::read(db); }))
        return;
    r.pelangganKode = TxtPelangganKode->text();
    r.pelangganNama = TxtPelangganNama->text();
    r.alamat = TxtPelangganAlamat->text();
    r.telpon = TxtPelangganTelpon->text();
    r.faktur = faktur_;
    r.operatorName = OperatorAktif;
    // Columns 2 and 3 are the gift's name and points; the code in column 1 is not printed.
    for (int i = 0; i < LV1->count(); ++i)
        r.lines.append({LV1->text(i, 2), LV1->text(i, 3)});
    r.saldoAwal = TxtPelangganSaldoPoin->text();
    r.total = TxtPoinKonversiTotal->text();
    r.saldoAkhir = TxtSaldoPoinAkhir->text();
    // The time of printing, not of the exchange, so a second print carries a later time.
    r.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Tukar Poin"), [&](ColumnPrinter& p) { return stock::printExchangeReceipt(p, r); });
}

// ---------------------------------------------------------------------------------------------
// The pickers

PointsPicker::PointsPicker(Kind kind) : kind_(kind) {
    const bool gifts = kind == Kind::Gift;
    setObjectName(gifts ? kGiftPicker : kCustomerPicker);
    setFixedSize(twips(gifts ? 10950 : 9915), twips(5115));
    Theme::instance().applyBackground(this, Theme::Input);
    const FormBuilder f(this, Look::font(kSansSerif, 12));
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    LV1 = f.list(QStringLiteral("LV1"), {120, 120, gifts ? 10695.0 : 9615.0, 4335});
    f.label(gifts ? QStringLiteral("Label2") : QStringLiteral("Label1"), QStringLiteral("Pencarian"), {gifts ? 240.0 : 120.0, gifts ? 4680.0 : 4560.0, 1200, 300},
            Look::font(gifts ? QStringLiteral("Arial") : kSansSerif, 12, true).withColour(QColor(0, 0, 192)));
    TxtCari = f.textBox(QStringLiteral("TxtCari"), {gifts ? 1560.0 : 1440.0, 4560, gifts ? 5415.0 : 4455.0, 420});
    CmdPilih = f.button(QStringLiteral("CmdPilih"), QStringLiteral("&Pilih, Enter Atau Dobel Klik"), {gifts ? 7080.0 : 6000.0, 4560, 2415, 375}, buttons);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar (Esc)"), {gifts ? 9600.0 : 8520.0, 4560, 1215, 375}, buttons);
    if (gifts)
        LV1->setColumns({{QStringLiteral("NO"), 0}, {QStringLiteral("Kode"), 2100}, {QStringLiteral("Nama"), 6000},
                         {QStringLiteral("PoinKonversi"), 2000}});
    else
        LV1->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Kode"), 1600}, {QStringLiteral("Nama "), 2500},
                         {QStringLiteral("Alamat"), 3500}, {QStringLiteral("Saldo Poin"), 1440}});
    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });
    connect(LV1, &ListView::rowActivated, this, [this] { pick(); });
    connect(CmdPilih, &QPushButton::clicked, this, [this] { pick(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { leave(); });
    auto* keys = new KeyPreview(this);
    keys->bind(Qt::Key_K, [this] { leave(); });
    keys->bind(Qt::Key_P, [this] { LV1->setFocus(); });
    // The gift picker is hidden after a choice and remains loaded, whereas the customer picker is
    // closed. pick() and leave() follow the same split.
    if (gifts)
        setStayLoaded(true);
    BukaKoneksi();
    IsiLV1();
}

// Fills the list without a keyword. A failed read leaves no rows, so the list is shown empty.
void PointsPicker::IsiLV1() {
    QVector<QStringList> rows;
    withDb(this, [&](Db& db) { rows = kind_ == Kind::Gift ? stock::giftPickerRows(db) : stock::customerPickerRows(db); });
    LV1->setRows(fromColumnOne(rows));
}

// Repeats the fill with the keyword from the search box. Afterwards the focus goes to the list,
// ready for choosing, except when a gift search finds nothing: then it returns to the search box
// for another try.
void PointsPicker::LakukanPencarian() {
    QVector<QStringList> rows;
    // Qt tells a null string from an empty one. Only a null text is replaced here, so the search
    // queries never receive a null keyword.
    const QString keyword = TxtCari->text().isNull() ? QStringLiteral("") : TxtCari->text();
    withDb(this, [&](Db& db) {
        rows = kind_ == Kind::Gift ? stock::giftPickerRows(db, keyword) : stock::customerPickerRows(db, keyword);
    });
    LV1->setRows(fromColumnOne(rows));
    (kind_ == Kind::Customer || !LV1->isEmpty() ? static_cast<QWidget*>(LV1) : TxtCari)->setFocus();
}

void PointsPicker::pick() {
    // Without a line (an empty list) nothing is written: the customer box keeps its code, and the
    // gift of the code already in the gift box is shown.
    const bool none = LV1->isEmpty();
    const QString kode = LV1->selectedText(1);
    CePoinTransaksiInput* exchange = exchangeWindow();
    if (kind_ == Kind::Customer) {
        // Setting a different code runs the exchange window's customer lookup before this picker
        // closes. Picking the code already in the box changes no text, so the gift lines entered
        // so far are kept.
        if (exchange && !none)
            exchange->TxtPelangganKode->setText(kode);
        close();
        return;
    }
    if (exchange) {
        if (!none)
            exchange->TxtPoinHadiahKode->setText(kode);
        // setText reports no change when the same code is picked again, so the lookup is called
        // directly to show the gift and open Masukkan in that case too.
        exchange->TampilkanPoinHadiah();
    }
    hide();
}

void PointsPicker::leave() {
    if (kind_ == Kind::Customer)
        close();
    else
        hide();
}

void PointsPicker::onActivate() { TxtCari->setFocus(); }

void PointsPicker::keyPressEvent(QKeyEvent* event) {
    // Escape is handled here for both kinds and goes no further; other keys are left to the base
    // dialog.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    OwnedDialog::keyPressEvent(event);
}

}  // namespace tk
