/*
 * Runs the purchase entry window: a code typed or picked fills the entry boxes, Enter leads from
 * the quantity to the price to the cost window, and finished lines gather in lines_. The boxes,
 * lines_, supplier_ and totals_ are the shared state, and the figures, the large display and the
 * printed note are drawn from them. Saving collects the form into a Purchase, posts it and then
 * locks the entry. Whether Simpan is enabled stands for "not yet stored" and steers saving,
 * printing and the display. Two lookup dialogs supply the goods and supplier codes.
 */
#include "purchasing/forms/bbbeli.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/connection.h"
#include "db/keyedrecords.h"
#include "db/pengaturan.h"
#include "io/cashdrawer.h"
#include "io/settingsstore.h"
#include "purchasing/forms/bbbeliback.h"
#include "purchasing/forms/bbbelihpp.h"
#include "purchasing/forms/purchaseparts.h"
#include "purchasing/purchasenote.h"
#include "trade/forms/entryhelpers.h"
#include "ui/formbuilder.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/typinglimit.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace tk {

using namespace purchasing;
using namespace purchaseparts;

namespace {

// These three form the key of the remembered note model. AturTransaksiBaru() reads it and
// TxtStruk_Click() writes it, so both have to use the same names.
const QString kStruk = QStringLiteral("Struk");
const QString kUkuran = QStringLiteral("Ukuran");
const QString kBeli = QStringLiteral("Beli");
const QString kDashes = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - - - -");

// A number as a box shows it; an empty box for none.
QString numberText(std::optional<double> v) { return v ? plainNumber(*v) : QString(); }
double numberOf(const QLineEdit* box) { return leadingNumber(box->text()); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// BbBeli, the purchase form

BbBeli::BbBeli(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("BbBeli"));
    setWindowTitle(QStringLiteral("Pembelian TUNAI"));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    const Look bold = Look::font(kSansSerif, 9.75, true);
    const Look large = Look::font(kSansSerif, 13.5, true);

    f.label(QString(), QStringLiteral("TANGGAL"), {120, 120, 1500, 300}, bold);
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd-MM-yyyy"), {1680, 120, 1800, 360});
    f.label(QString(), QStringLiteral("NO. FAKTUR"), {120, 540, 1500, 300}, bold);
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {1680, 540, 2880, 360});
    f.label(QString(), QStringLiteral("TUNAI/KREDIT"), {120, 960, 1500, 300}, bold);
    TxtTunaiKredit = f.combo(QStringLiteral("TxtTunaiKredit"), {1680, 960, 1800, 360});
    TxtTunaiKredit->addItems({QStringLiteral("TUNAI"), QStringLiteral("1 Minggu"), QStringLiteral("2 Minggu"),
                              QStringLiteral("3 Minggu"), QStringLiteral("4 Minggu"), QStringLiteral("Custom")});
    TxtHari = f.textBox(QStringLiteral("TxtHari"), {3540, 960, 600, 360});
    limitTyping(TxtHari, 3);
    LblHari = f.label(QStringLiteral("LblHari"), QStringLiteral(" Hari"), {4200, 1000, 600, 300});
    LblJatuhTempo = f.label(QStringLiteral("LblJatuhTempo"), QStringLiteral("JATUH TEMPO"), {120, 1380, 1500, 300}, bold);
    TxtJatuhTempo = f.label(QStringLiteral("TxtJatuhTempo"), QStringLiteral("Tunai"), {1680, 1380, 2880, 300}, bold);

    TxtSuplierKet = f.label(QStringLiteral("TxtSuplierKet"), QStringLiteral("KODE SUPLIER"), {5040, 120, 1500, 300}, bold);
    TxtSuplierKode = f.textBox(QStringLiteral("TxtSuplierKode"), {6600, 120, 1800, 360});
    CmdSuplier = f.button(QStringLiteral("CmdSuplier"), QStringLiteral("..."), {8460, 120, 420, 360});
    TxtSuplierNama = f.label(QStringLiteral("TxtSuplierNama"), kDashes, {5040, 540, 3840, 300});
    TxtSuplierAlamat = f.label(QStringLiteral("TxtSuplierAlamat"), kDashes, {5040, 840, 3840, 300});
    TxtSuplierTelpon = f.label(QStringLiteral("TxtSuplierTelpon"), kDashes, {5040, 1140, 3840, 300});
    LblTampil = f.label(QStringLiteral("LblTampil"), QString(), {9000, 120, 5400, 900},
                        Look::font(QStringLiteral("Arial Black"), 36, true).aligned(Qt::AlignRight | Qt::AlignVCenter));
    LblTampilKet = f.label(QStringLiteral("LblTampilKet"), QString(), {9000, 1080, 5400, 360}, bold.right());

    const double top = 1800;
    // Left edges and widths repeat those of the entry boxes created below at top + 300; moving a
    // box means changing its head here too.
    const struct {
        const char* caption;
        double left, width;
    } heads[] = {{"Kode/barcode (F1)", 120, 2400}, {"Jumlah", 2580, 1200}, {"HargaBeli", 3840, 1500},
                 {"Nama", 5400, 4200},           {"Satuan", 9660, 1200}, {"Total", 10920, 1800}};
    for (const auto& h : heads)
        f.label(QString(), QString::fromUtf8(h.caption), {h.left, top, h.width, 300}, bold);
    TxtKode = f.textBox(QStringLiteral("TxtKode"), {120, top + 300, 2400, 480}, large);
    TxtJumlah = f.textBox(QStringLiteral("TxtJumlah"), {2580, top + 300, 1200, 480}, large);
    limitTyping(TxtJumlah, 9);
    TxtHargaBeli = f.textBox(QStringLiteral("TxtHargaBeli"), {3840, top + 300, 1500, 480}, large);
    TxtNama = f.textBox(QStringLiteral("TxtNama"), {5400, top + 300, 4200, 480}, large);
    TxtSatuan = f.textBox(QStringLiteral("TxtSatuan"), {9660, top + 300, 1200, 480}, large);
    TxtTotal = f.textBox(QStringLiteral("TxtTotal"), {10920, top + 300, 1800, 480}, large);
    readOnly({TxtNama, TxtSatuan, TxtTotal});

    // refill() fills these columns from lineTexts(), so a column added, removed or moved here has
    // to agree with the cells that function gives.
    LV1 = f.list(QStringLiteral("LV1"), {120, top + 900, 14310, 3900});
    LV1->setColumns({{QStringLiteral("NO"), 0},          {QStringLiteral("Kode"), 2000},    {QStringLiteral("Nama"), 3000},
                     {QStringLiteral("Jumlah"), 1000},   {QStringLiteral("Satuan"), 1200},  {QStringLiteral("HargaBeli"), 1200},
                     {QStringLiteral("HPP Baru"), 1200}, {QStringLiteral("Total"), 1500},   {QStringLiteral("Harga Jual"), 1500}});
    LV1->setContextMenuPolicy(Qt::CustomContextMenu);
    LV1->installEventFilter(this);

    FrameBawah = f.frame(QStringLiteral("FrameBawah"), QString(), {120, 6780, 14310, 2940});
    const FormBuilder b = f.in(FrameBawah);
    const Look amount = Look::font(kSansSerif, 12, true).right();
    b.label(QString(), QStringLiteral("SubTotal"), {120, 240, 1500, 360}, bold);
    TxtSubTotal = b.figure(QStringLiteral("TxtSubTotal"), QString(), {1680, 240, 2400, 360}, amount);
    b.label(QString(), QStringLiteral("Diskon"), {120, 660, 1500, 360}, bold);
    TxtDiskonPersen = b.textBox(QStringLiteral("TxtDiskonPersen"), {1680, 660, 720, 360});
    TxtDiskonRp = b.figure(QStringLiteral("TxtDiskonRp"), QString(), {2460, 660, 1620, 360}, amount);
    b.label(QString(), QStringLiteral("GrandTotal"), {120, 1080, 1500, 360}, bold);
    TxtGrandTotal = b.figure(QStringLiteral("TxtGrandTotal"), QString(), {1680, 1080, 2400, 360}, amount);
    LblTunai = b.label(QStringLiteral("LblTunai"), QStringLiteral("Tunai (F7)"), {4440, 240, 1500, 360}, bold);
    TxtTunai = b.textBox(QStringLiteral("TxtTunai"), {6000, 240, 2400, 480}, Look::font(kSansSerif, 13.5, true));
    limitTyping(TxtTunai, 9);
    LblKembali = b.label(QStringLiteral("LblKembali"), QStringLiteral("Kembali"), {4440, 840, 1500, 360}, bold);
    TxtKembali = b.figure(QStringLiteral("TxtKembali"), QString(), {6000, 840, 2400, 360}, amount);
    LblCukup = b.panel(QStringLiteral("LblCukup"), {8640, 240, 5520, 1080}, QFrame::Box);
    {
        const FormBuilder p = b.in(LblCukup);
        p.label(QString(), QStringLiteral("Uang tunai sudah cukup"), {120, 120, 5280, 360}, bold);
        p.label(QString(), QStringLiteral(" Tekan F8 atau ENTER untuk menyimpan transaksi ini "), {120, 540, 5280, 360});
    }
    // Shares its top left corner with LblCukup, so the two panels would cover each other if both
    // were shown; showBigDisplay() is given both of them.
    LblTersimpan = b.panel(QStringLiteral("LblTersimpan"), {8640, 240, 5520, 1380}, QFrame::Box);
    {
        const FormBuilder p = b.in(LblTersimpan);
        p.label(QString(), QStringLiteral("Transaksi telah tersimpan"), {120, 120, 5280, 360}, bold);
        p.label(QString(), QStringLiteral("Tekan F9 atau ENTER untuk mencetak struk penjualan"), {120, 540, 5280, 360});
        p.label(QString(), QStringLiteral("Tekan F5 untuk melakukan transaksi baru"), {120, 900, 5280, 360});
    }
    CmdSimpan = b.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan [F8]"), {120, 2280, 1800, 480});
    CmdCetak = b.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak [F9]"), {2040, 2280, 1800, 480});
    TxtStruk = b.combo(QStringLiteral("TxtStruk"), {3960, 2340, 1500, 360});
    TxtStruk->addItems({QStringLiteral("Model 1"), QStringLiteral("Model 2")});
    CmdBaru = b.button(QStringLiteral("CmdBaru"), QStringLiteral("Baru [F5]"), {5580, 2280, 1800, 480});
    LblCukup->hide();
    LblTersimpan->hide();
    // The combo already stands on TUNAI, and its signal is connected further down, so
    // termsChanged() has not run yet and the credit fields are hidden by hand.
    for (QWidget* w : {static_cast<QWidget*>(TxtHari), static_cast<QWidget*>(LblHari), static_cast<QWidget*>(TxtJatuhTempo),
                       static_cast<QWidget*>(LblJatuhTempo)})
        w->hide();
    setFixedSize(twips(14550), twips(9840));

    // Every figure follows what it is computed from at once.
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TampilkanDataBarang(true); });
    connect(TxtKode, &QLineEdit::returnPressed, this, [this] { TampilkanDataBarangENTER(); });
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    connect(TxtHargaBeli, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    // Enter walks an entry from the quantity to the price to the cost window. A quantity of 0 or
    // less stops it at both steps, so the cost window is not opened this way for an entry without
    // a quantity.
    connect(TxtJumlah, &QLineEdit::returnPressed, this, [this] {
        if (numberOf(TxtJumlah) > 0)
            TxtHargaBeli->setFocus();
    });
    connect(TxtHargaBeli, &QLineEdit::returnPressed, this, [this] {
        if (numberOf(TxtJumlah) > 0)
            bukaHPP();
    });
    connect(TxtDiskonPersen, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(TxtTunai, &QLineEdit::returnPressed, this, [this] {
        if (CmdSimpan->isEnabled())
            CmdSimpan_Click();
    });
    connect(TxtTunaiKredit, &QComboBox::currentTextChanged, this, [this] { termsChanged(); });
    connect(TxtHari, &QLineEdit::textChanged, this, [this] { dueDateChanged(); });
    connect(TxtTanggal, &QDateEdit::dateChanged, this, [this] { dueDateChanged(); });
    connect(TxtSuplierKode, &QLineEdit::textChanged, this, [this] { TampilkanSuplier(); });
    connect(TxtSuplierKode, &QLineEdit::returnPressed, this, [this] { bukaSuplier(); });
    TxtSuplierKode->installEventFilter(this);
    TxtKode->installEventFilter(this);
    connect(CmdSuplier, &QPushButton::clicked, this, [this] { bukaSuplier(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    connect(CmdBaru, &QPushButton::clicked, this, [this] { AturTransaksiBaru(); });
    // activated comes from a choice made by the user, not from setCurrentText(), so restoring the
    // remembered model in AturTransaksiBaru() neither saves it again nor moves the focus to Cetak.
    connect(TxtStruk, &QComboBox::activated, this, [this] { TxtStruk_Click(); });
    lineDeleteMenu(LV1, this, [this] { mnuHapus_Click(); });
    // The function keys, whichever box has the focus; a key that stands for a button acts only while
    // it is enabled.
    const auto key = [this](Qt::Key k, std::function<void()> action) {
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(action));
    };
    key(Qt::Key_F1, [this] { TampilkanDataBarangENTER(); });
    key(Qt::Key_F5, [this] { if (CmdBaru->isEnabled()) AturTransaksiBaru(); });
    key(Qt::Key_F7, [this] { if (TxtTunai->isVisible() && TxtTunai->isEnabled()) TxtTunai->setFocus(); });
    key(Qt::Key_F8, [this] { if (CmdSimpan->isEnabled()) CmdSimpan_Click(); });
    key(Qt::Key_F9, [this] { if (CmdCetak->isEnabled()) CmdCetak_Click(); });
}

void BbBeli::onLoad() {
    Theme::instance().applyBackground(this, Theme::Input);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    // Comes before AturTransaksiBaru(), which reads the database for the boxes that may be
    // changed.
    withDb(this, [](Db&) { BukaKoneksi(); });
    AturTransaksiBaru();
}

// The enabled state of Simpan is the record of whether the purchase is stored, so code that
// switches the button also changes this answer, what Cetak allows and what the display shows.
bool BbBeli::posted() const { return !CmdSimpan->isEnabled(); }

// Brings the form back to an empty, editable purchase; used on load, by the Baru button and by F5.
// The order matters: the boxes are unlocked, then restricted by the settings, then emptied.
void BbBeli::AturTransaksiBaru() {
    // The note of an entry needs the entry's right, read again when it prints; a stored purchase the
    // list shows needs the list's.
    setWindowRight(this, QStringLiteral("PembelianA"));
    // The same saveAttempt_ goes with every save of one entry, including a repeat after a failure,
    // so it has to be told when a different document begins.
    saveAttempt_.newDocument();
    TxtStruk->setCurrentText(SettingsStore::GetSetting(kStruk, kUkuran, kBeli, QStringLiteral("Model 1")).trimmed());
    EnableIsian();
    // Can switch the date and discount boxes off but not on, so it has to follow EnableIsian().
    MenampilkanRubahTanggalHarga();
    BersihkanIsianBaru();
    LblTersimpan->hide();
    TxtKode->setEnabled(true);
    CmdSimpan->setEnabled(true);
    // The display depends on Simpan being enabled, which was set after BersihkanIsianBaru() did
    // its own refresh.
    refresh();
    TxtKode->setFocus();
}

// Locks or unlocks the entry as a whole. The buttons for saving, printing and a new purchase and
// the note model are left out, so a locked purchase can still be printed or followed by a new one.
// LV1 is included because a disabled list gets no key presses, and Delete then removes no line.
void BbBeli::setIsian(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{TxtTanggal, TxtFaktur, TxtTunaiKredit, TxtSuplierKode, TxtKode, TxtNama,
                                                       TxtJumlah, TxtHargaBeli, TxtSatuan, TxtTotal, LV1, TxtDiskonPersen,
                                                       TxtTunai, CmdSuplier})
        w->setEnabled(on);
}

// Applies three switches read from the database: on[0] for the date, on[1] for the purchase price
// and on[2] for the discount.
void BbBeli::MenampilkanRubahTanggalHarga() {
    RubahTanggalHarga r;
    withDb(this, [&](Db& db) { r = RubahTanggalHarga::read(db); });
    // Combined with the present state so that a box locked by setIsian(false) is not opened by the
    // setting. If on[0] is false the date goes off and stays off until the entry is unlocked
    // again.
    TxtTanggal->setEnabled(TxtTanggal->isEnabled() && r.on[0]);
    // Made read-only and not disabled, because the box must still take the focus and react to
    // Enter, which opens the cost window for the entry.
    TxtHargaBeli->setReadOnly(!r.on[1]);
    TxtHargaBeli->setFrame(r.on[1]);
    if (r.on[1])
        TxtHargaBeli->setPalette(QPalette());
    else
        tint(TxtHargaBeli);
    TxtDiskonPersen->setEnabled(TxtDiskonPersen->isEnabled() && r.on[2]);
}

void BbBeli::BersihkanIsianBaru() {
    // One reading of the clock serves both the date and the invoice number, so the two agree even
    // when midnight passes in between.
    const QDateTime now = QDateTime::currentDateTime();
    TxtTanggal->setDate(now.date());
    // On 5 March 2024 at 14:07:09 the proposed number is "20240305-140709-". The box stays
    // editable, so the user can type on after the hyphen or replace the number.
    TxtFaktur->setText(now.toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-');
    TxtTunaiKredit->setCurrentText(QStringLiteral("TUNAI"));
    // Called by hand because setCurrentText() sends no signal when the combo already shows TUNAI.
    // The same holds for TampilkanSuplier() below when the supplier box was already empty.
    termsChanged();
    TxtSuplierKode->clear();
    TampilkanSuplier();
    // TxtHargaBeli is not in this list: emptying a filled TxtKode runs TampilkanDataBarang(),
    // which sets the price from the item it finds or clears it when there is none.
    for (QLineEdit* b : {TxtKode, TxtNama, TxtJumlah, TxtSatuan, TxtTotal})
        b->clear();
    // Signals from the boxes cleared above still calculated with the old lines, so the figures are
    // settled by the refresh() at the end.
    lines_.clear();
    refill();
    TxtDiskonPersen->clear();
    TxtTunai->clear();
    refresh();
}

// Looks the code up and fills name, price and unit, or clears them when no goods match. If the
// database call fails, the boxes keep what they show.
void BbBeli::TampilkanDataBarang(bool typed) {
    std::optional<GoodsItem> g;
    bool longer = false;
    if (!withDb(this, [&](Db& db) {
            g = findGoodsItem(db, TxtKode->text());
            // With the codes "12" and "123" in MASTERBARANG, typing "12" finds an item but leaves
            // the focus in place so that the 3 can follow. Without this test the focus would jump
            // to the quantity and the 3 would land there.
            longer = g && typed && longerKeyBeginsWith(db, QStringLiteral("MASTERBARANG"), TxtKode->text());
        }))
        return;
    if (g) {
        TxtNama->setText(g->nama);
        // Proposes the item's current cost as the price and replaces whatever was typed in the box
        // before.
        TxtHargaBeli->setText(plainNumber(g->state.cost));
        TxtSatuan->setText(g->satuan);
        if (!longer)
            TxtJumlah->setFocus();
    } else {
        TxtNama->clear();
        TxtHargaBeli->clear();
        TxtSatuan->clear();
    }
    // Needed even though the price box has its own signal: the entry total also depends on the
    // name, whose changes are not connected, and an unchanged price sends no signal.
    AturHitungan();
}

// Serves Enter in the code box and F1. A code that is found is accepted at once, even when longer
// codes begin with it; a code that is not found opens the goods lookup.
void BbBeli::TampilkanDataBarangENTER() {
    std::optional<GoodsItem> g;
    if (!withDb(this, [&](Db& db) { g = findGoodsItem(db, TxtKode->text()); }))
        return;
    if (!g) {
        bukaBarang();
        return;
    }
    TampilkanDataBarang();
}

void BbBeli::bukaBarang() {
    auto* dlg = reg().get<BbBeliBarang>(QStringLiteral("BbBeliBarang"));
    // The target is set before the window comes to the front, so a pick goes to this form's box.
    // The callback shows the goods even when the picked code equals the one already there and
    // textChanged stays silent.
    dlg->setTarget(TxtKode, [this] { TampilkanDataBarang(); });
    reg().focus(QStringLiteral("BbBeliBarang"));
}

void BbBeli::bukaSuplier() {
    auto* dlg = reg().get<BbBeliSuplier>(QStringLiteral("BbBeliSuplier"));
    dlg->setTarget(TxtSuplierKode, [this] { TampilkanSuplier(); });
    reg().focus(QStringLiteral("BbBeliSuplier"));
}

void BbBeli::bukaHPP() {
    auto* dlg = reg().get<BbBeliHPP>(QStringLiteral("BbBeliHPP"));
    // Passes the entry as it stands now; the numbers are read from the boxes at this moment and do
    // not follow later typing.
    dlg->setLine(this, TxtKode->text(), numberOf(TxtJumlah), numberOf(TxtHargaBeli));
    reg().focus(QStringLiteral("BbBeliHPP"));
}

void BbBeli::TampilkanSuplier() {
    // Emptied first, so that an unknown code or a failed read leaves no earlier supplier behind.
    // purchase() and the note take the name, address and phone from supplier_, which must belong
    // to the code in the box.
    supplier_ = {};
    withDb(this, [&](Db& db) { supplier_ = findSupplier(db, TxtSuplierKode->text()).value_or(Supplier{}); });
    TxtSuplierNama->setText(supplier_.nama);
    TxtSuplierAlamat->setText(supplier_.alamat);
    TxtSuplierTelpon->setText(supplier_.telpon);
}

void BbBeli::termsChanged() {
    // Gives true for cash terms. The fields handed over are the credit fields and the cash fields
    // that change places with the terms.
    const bool cash = switchTerms(TxtTunaiKredit->currentText(),
                                  {TxtHari, LblHari, TxtJatuhTempo, LblJatuhTempo, TxtTunai,
                                   {TxtTunai, LblTunai, TxtKembali, LblKembali}, this, QStringLiteral("Pembelian")});
    // A label fills its background from the palette only while this is on, so the tint shows on
    // credit terms and goes away again on cash.
    TxtSuplierKet->setAutoFillBackground(!cash);
    if (cash)
        TxtSuplierKode->setPalette(QPalette());
    else
        tint(TxtSuplierKet);
    refresh();
}

// Serves both the label on the form and the printed note, so the two show the same date. A due
// date of 5 March 2024 reads "05-March-2024".
QString BbBeli::jatuhTempoText() const {
    return englishDate(dueDate(TxtTanggal->date(), TxtHari->text()), QStringLiteral("dd-MMMM-yyyy"));
}

void BbBeli::dueDateChanged() {
    TxtJatuhTempo->setText(jatuhTempoText());
    refresh();
}

// Rebuilds the list from lines_, so row i of LV1 is lines_[i]. mnuHapus_Click() relies on this,
// and a change to lines_ must therefore be followed by a call here.
void BbBeli::refill() {
    QVector<QStringList> rows;
    for (int i = 0; i < lines_.size(); ++i)
        rows.append(lineTexts(lines_[i]));
    LV1->setRows(rows);
    LV1->setToolTip(lines_.isEmpty() ? QString() : QStringLiteral("Klik kanan untuk menghapus salah satu item"));
}

void BbBeli::appendLine(const PurchaseLine& line) {
    // Added before the boxes are cleared, because clearing the code recalculates the totals and
    // should already count the new line.
    lines_.append(line);
    refill();
    for (QLineEdit* b : {TxtKode, TxtNama, TxtJumlah, TxtSatuan, TxtTotal})
        b->clear();
    refresh();
}

void BbBeli::mnuHapus_Click() {
    const int row = LV1->currentRow();
    // The range is tested first, since the question needs lines_[row]; without a selected row
    // nothing is asked or removed.
    if (row >= 0 && row < lines_.size() && confirmLineDelete(this, lines_[row].nama, QStringLiteral("Batalkan pembelian"))) {
        lines_.remove(row);
        refill();
        refresh();
    }
    TxtKode->setFocus();
}

// Works out the total of the entry being typed and then the totals of the purchase. The result
// stays in totals_, where the large display and the note pick it up, so they show the same figures
// as the form.
void BbBeli::AturHitungan() {
    TxtTotal->setText(numberText(entryTotal(numberOf(TxtJumlah), TxtNama->text(), numberOf(TxtHargaBeli))));
    totals_ = purchaseTotals(lines_, numberOf(TxtDiskonPersen), numberOf(TxtTunai));
    const PurchaseTotals& t = totals_;
    // Without totals the figures are left blank and not shown as 0, and a discount typed in the
    // meantime is taken out again.
    if (t.empty) {
        for (QLabel* l : {TxtSubTotal, TxtDiskonRp, TxtGrandTotal, TxtKembali})
            l->clear();
        if (!TxtDiskonPersen->text().isEmpty()) {
            // The box's textChanged runs refresh(), so clearing it unblocked would start another
            // calculation from inside this one.
            const QSignalBlocker block(TxtDiskonPersen);
            TxtDiskonPersen->clear();
        }
    } else {
        // purchaseTotals() may settle on another percentage than the typed one, and the box then
        // shows the one in use. A text whose number already agrees is left alone, because
        // setText() would move the cursor to its end while the user types.
        if (t.diskonPersen != numberOf(TxtDiskonPersen)) {
            const QSignalBlocker block(TxtDiskonPersen);
            TxtDiskonPersen->setText(plainNumber(t.diskonPersen));
        }
        TxtSubTotal->setText(plainNumber(t.subTotal));
        TxtDiskonRp->setText(plainNumber(t.diskonRp));
        TxtGrandTotal->setText(plainNumber(t.grandTotal));
        TxtKembali->setText(plainNumber(t.kembali));
    }
}

// Reads totals_ as AturHitungan() left it and so has to run after it. The count of lines, the
// cash, the change, the days and the state of Simpan together decide what is shown.
void BbBeli::TampilkanUangFormatAngkaBesar() {
    const PurchaseTotals& t = totals_;
    const DisplayState d = displayState(int(lines_.size()), t.grandTotal, numberOf(TxtTunai), t.kembali,
                                        leadingNumber(TxtHari->text()), CmdSimpan->isEnabled());
    showBigDisplay(d, groupedTotalHalfAway(d.value), LblTampil, LblTampilKet, LblCukup, LblTersimpan);
}

// Takes a copy of the entry that no longer changes with the form. The totals are not part of it:
// it carries the lines, the discount percentage and the cash they are calculated from.
Purchase BbBeli::purchase() const {
    Purchase p;
    p.header.faktur = TxtFaktur->text();
    p.header.tanggal = TxtTanggal->date();
    p.header.tunaiKredit = TxtTunaiKredit->currentText();
    p.header.nHari = TxtHari->text();
    p.header.suplierKode = TxtSuplierKode->text();
    // The supplier record gets the trimmed code with the details last looked up, while
    // header.suplierKode above keeps the text as typed.
    p.header.suplier = {TxtSuplierKode->text().trimmed(), supplier_.nama, supplier_.alamat, supplier_.telpon};
    p.header.diskonPersen = numberOf(TxtDiskonPersen);
    p.header.tunai = numberOf(TxtTunai);
    p.lines = lines_;
    return p;
}

// Returns true when there was a refusal, and the caller must then stop. The reason is shown first,
// and afterwards the focus goes to the box concerned; a field not named here leads to the cash
// box.
bool BbBeli::refuse(const std::optional<PurchaseRefusal>& r) {
    if (!r)
        return false;
    Msg::info(this, r->message, r->title);
    QWidget* focus = r->focus == PurchaseField::Kode          ? static_cast<QWidget*>(TxtKode)
                     : r->focus == PurchaseField::Faktur      ? static_cast<QWidget*>(TxtFaktur)
                     : r->focus == PurchaseField::SuplierKode ? static_cast<QWidget*>(TxtSuplierKode)
                                                              : static_cast<QWidget*>(TxtTunai);
    focus->setFocus();
    return true;
}

void BbBeli::CmdSimpan_Click() {
    const QString failed = QStringLiteral("Transaksi gagal disimpan");
    // The enabled state is tested again here because the method does not depend on its caller for
    // it, and the right is checked at the moment of saving, not just when the window opened.
    if (!CmdSimpan->isEnabled() || !rightHeld(this, QStringLiteral("PembelianA"), failed))
        return;
    // Brings the figures up to date before purchase() reads the boxes, since the calculation can
    // replace the typed discount.
    refresh();
    const Purchase p = purchase();
    if (refuse(checkPurchase(p)))
        return;
    PostedPurchase posted;
    if (!withSave(this, failed, [&](Db& db) {
            // Lives to the end of this block and so covers the whole posting, tying it to
            // saveAttempt_ and the content entered.
            const CarriedAttempt carry(saveAttempt_, enteredContent(this));
            posted = postPurchase(db, p, OperatorAktif, QDateTime::currentDateTime());
        }))
        return;  // the purchase stays editable
    // A posting can run through and still be turned down, with the reason in refusal. Simpan is
    // still enabled at this point, so the user can correct the entry and save again.
    if (refuse(posted.refusal))
        return;
    // The lines show the cost the posting stored.
    for (int i = 0; i < lines_.size() && i < posted.hppBaru.size(); ++i)
        lines_[i].hppBaru = posted.hppBaru[i];
    refill();
    // Set before refresh(), because the display takes its saved state from this button.
    CmdSimpan->setEnabled(false);
    refresh();
    DisableIsian();
    // The note prints the number the purchase is stored under.
    if (posted.numberExtended)
        TxtFaktur->setText(posted.faktur);
    // Lets the form paint its saved state before the drawer is opened. Events handled here can
    // include another F8 or Enter, which do nothing because Simpan is already disabled.
    QApplication::processEvents();
    CahDrawer::openConfiguredDrawer();
    // p was collected before the box was overwritten, so it still holds the number as entered, and
    // the message can name both the old and the new one.
    if (posted.numberExtended)
        Msg::info(this, invoiceExtendedText(p.header.faktur.trimmed(), posted.faktur));
}

// Prints what the form holds, not a fresh read of the purchase; just the company's header lines
// come from the database, and if they cannot be read nothing is printed. An enabled Simpan means
// the purchase is not stored yet, and printing is declined.
void BbBeli::CmdCetak_Click() {
    if (refuse(checkPurchase(purchase())))
        return;
    if (CmdSimpan->isEnabled()) {
        Msg::info(this, QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "));
        CmdSimpan->setFocus();
        return;
    }
    PurchaseNoteSnapshot n;
    if (!withDb(this, [&](Db& db) { n.header = HeaderLines::read(db); }))
        return;
    n.suplierKode = TxtSuplierKode->text();
    n.suplierNama = supplier_.nama;
    n.suplierAlamat = supplier_.alamat;
    n.suplierTelpon = supplier_.telpon;
    // The same texts as in the list on screen, including the cost that saving wrote back into the
    // lines.
    for (const PurchaseLine& l : lines_)
        n.lines.append(lineTexts(l));
    n.subTotal = totals_.subTotal;
    n.diskonRp = totals_.diskonRp;
    n.grandTotal = totals_.grandTotal;
    n.tunai = numberOf(TxtTunai);
    n.kembali = totals_.kembali;
    n.jatuhTempo = jatuhTempoText();
    n.faktur = TxtFaktur->text();
    n.operatorName = OperatorAktif;
    n.printedAt = QDateTime::currentDateTime();
    const NoteModel model = noteModel(TxtStruk->currentText());
    // The lambda holds n and model by reference, so it may be used only while this method is
    // running.
    printOn(this, QStringLiteral("Pembelian"), [&](ColumnPrinter& p) { return printPurchaseNote(p, n, model); });
}

void BbBeli::TxtStruk_Click() {
    withFiles(this, [this] { SettingsStore::SaveSetting(kStruk, kUkuran, kBeli, TxtStruk->currentText().toUpper().trimmed()); });
    CmdCetak->setFocus();
}

// Shows a purchase read from the database in the entry form, locked. Setting the boxes fires the
// same signals as typing does, which fixes the order of the steps below.
void BbBeli::showStored(const StoredPurchase& s) {
    setWindowRight(this, QStringLiteral("PembelianB"));
    // Comes before the header, because a discount set while the totals are still empty would be
    // wiped at once by AturHitungan().
    lines_ = s.lines;
    refill();
    if (s.header) {
        const PurchaseHeader& h = *s.header;
        TxtFaktur->setText(h.faktur);
        TxtTanggal->setDate(h.tanggal);
        TxtTunaiKredit->setCurrentText(h.tunaiKredit);
        // Follows the terms, since a change of terms runs switchTerms() on this same box; the
        // stored number of days has to be written last.
        TxtHari->setText(h.nHari);
        TxtSuplierKode->setText(h.suplierKode);
        // Setting the code above looked the supplier up as it is today. The name stored with the
        // purchase then replaces the one found, while address and phone stay as looked up.
        supplier_.nama = h.suplier.nama;
        TxtSuplierNama->setText(supplier_.nama);
        TxtDiskonPersen->setText(plainNumber(h.diskonPersen));
        TxtTunai->setText(plainNumber(h.tunai));
    }
    DisableIsian();
    // Marks the purchase as stored, so posted() gives true, F8 does nothing and Cetak is allowed.
    CmdSimpan->setEnabled(false);
    refresh();
}

void BbBeli::reject() {
    if (closing_ || Msg::question(this, QStringLiteral("Keluar dari jendela pembelian ?     "), QString(), Msg::Icon::Question,
                                  Msg::Button::No)) {
        // Set before the base class is called, so a reject() that arrives again while the form and
        // its backdrop are closing passes without a second question.
        closing_ = true;
        OwnedDialog::reject();
        // Esc and the close box both come here: the backdrop goes with the form.
        if (auto* back = qobject_cast<BbBeliBack*>(reg().loaded(QStringLiteral("BbBeliBack"))))
            back->Keluar();
    }
}

// Handles Delete in the list and double clicks in the two code boxes, the widgets on which the
// constructor installed this filter. Returning true keeps a handled event from the widget itself;
// everything else goes to the base class.
bool BbBeli::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LV1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        mnuHapus_Click();
        return true;
    }
    if (doubleClickLookup(watched, event, {{TxtKode, [this] { bukaBarang(); }}, {TxtSuplierKode, [this] { bukaSuplier(); }}}))
        return true;
    return OwnedDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The lookups

BbBeliBarang::BbBeliBarang(QWidget* owner) : LookupDialog(QStringLiteral("PILIH BARANG YANG DIBELI"), owner) {
    setObjectName(QStringLiteral("BbBeliBarang"));
    placeControls(11940, 5055, {.list = {120, 120, 11655, 4335}, .label = {120, 4080, 615, 375},
                                .search = {4080, 4560, 3015, 420}, .pick = {7920, 4560, 2415, 375},
                                .close = {10560, 4560, 1215, 375}, .hint = {120, 4680, 3975, 255},
                                .labelUnderList = true});
    setEmptyPick(EmptyPick::WritesEmpty);  // the code box emptied, its goods shown (none)
}

// The order has to match the cells that purchaseGoodsCells() gives for a row.
QList<ListColumn> BbBeliBarang::columns() const {
    return {{QStringLiteral("NO"), 0},       {QStringLiteral("Kode"), 1800},           {QStringLiteral("Nama"), 3300},
            {QStringLiteral("Kategori"), 1800}, {QStringLiteral("Stok"), 1000},         {QStringLiteral("Satuan"), 1000},
            {QStringLiteral("Harga Beli Lama"), 1800}, {QStringLiteral("Harga Jual Lama"), 8000}};
}
// The full list and the search use the same function, with or without a keyword, so cells() can
// treat the rows of both alike.
Rows BbBeliBarang::fetchAll(Db& db) { return purchaseGoods(db); }
Rows BbBeliBarang::fetchSearch(Db& db, const QString& keyword) { return purchaseGoods(db, keyword); }
QStringList BbBeliBarang::cells(const Row& row) const { return purchaseGoodsCells(row); }

BbBeliSuplier::BbBeliSuplier(QWidget* owner) : LookupDialog(QString(), owner) {
    setObjectName(QStringLiteral("BbBeliSuplier"));
    setEmptyPick(EmptyPick::Closes);  // the supplier box keeps its code
    placeControls(8520, 4575, {.list = {120, 120, 8175, 3855}, .label = {120, 4080, 615, 375},
                               .search = {720, 4080, 3735, 420}, .pick = {4560, 4080, 2415, 375},
                               .close = {7200, 4080, 1215, 375}});
    setSearchKeepsFocus(true);
}

// The order has to match purchaseSupplierCells(), which turns a row into its texts.
QList<ListColumn> BbBeliSuplier::columns() const {
    return {{QStringLiteral("No"), 0}, {QStringLiteral("Kode"), 1600}, {QStringLiteral("Nama "), 2500},
            {QStringLiteral("Alamat"), 3500}};
}
Rows BbBeliSuplier::fetchAll(Db& db) { return purchaseSuppliers(db); }
Rows BbBeliSuplier::fetchSearch(Db& db, const QString& keyword) { return purchaseSuppliers(db, keyword); }
QStringList BbBeliSuplier::cells(const Row& row) const { return purchaseSupplierCells(row); }

}  // namespace tk
