/*
 * Builds the controls of a cashier screen at fixed positions and connects their signals to the
 * screen's handlers. Control starts in build, which runs the layout methods first and the wire
 * methods after them, because a connection needs its control to exist. The layout methods store
 * each control they keep in a member, and the handlers share those members with the calculator
 * calc_. From then on typing drives the screen: text changes start lookups or pass figures to
 * calc_ and have the totals worked out again, while Enter moves the cashier from the code towards
 * the save.
 */
#include "sales/forms/cashierscreenbase.h"

#include "core/fonts.h"
#include "core/numbers.h"
#include "sales/receipts.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/twips.h"
#include "ui/typinglimit.h"
#include "ui/withdb.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

// How a cashier screen is laid out and wired, area by area.

namespace tk {

using namespace sales;

// Meant to run once per screen. The control members have no initial value, so nothing may touch
// them before this has run, and a second run would lay a second set of controls over the first and
// install the menu and handlers anew.
void CashierScreenBase::build() {
    setWindowTitle(QStringLiteral("Penjualan TUNAI"));
    // Changing the flags of a window that is already visible hides it in Qt, so this belongs
    // before the first show. The hint and the fixed size below go together: the positions are
    // absolute and nothing would move if the window could be resized.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    setFixedSize(twips(15180), twips(9765));

    // The controls area by area, in the order that gives their Tab order; then what each does.
    const FormBuilder f(this, Look::font(kSansSerif, 8.25));
    // The areas fill the fixed window from top to bottom: the line list ends at 3000 + 4095 =
    // 7095, the bottom frame starts at 7200 and ends at 7200 + 2415 = 9615, within the window's
    // 9765. A taller area means moving those below it.
    buildHeader(f);
    buildCustomer(f);
    buildPartners(f);
    buildDisplay(f);
    buildEntryRow(f);
    buildLineList(f);
    buildBottom(f);
    // No handler is connected until here, so the signals that controls give while they are filled,
    // such as a combo box receiving its items, start no lookup or calculation on a half-built
    // screen.
    wireEntryRow();
    wireTotals();
    wireLineList();
    wireParties();
    wireActions();

    // These three controls are also covered by the application-wide filter below. Qt runs
    // application filters first, so an event for one of them can reach eventFilter twice, unless
    // the first call returns true and ends it there.
    TxtKode->installEventFilter(this);
    TxtPelangganKode->installEventFilter(this);
    LV1->installEventFilter(this);
    // The function keys work whatever control of the screen has the focus.
    qApp->installEventFilter(this);
}

// The date, time and terms, top left.
void CashierScreenBase::buildHeader(const FormBuilder& f) {
    f.label(QStringLiteral("Label12"), QStringLiteral("TANGGAL"), {120, 120, 0, 0});
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {1560, 90, 1695, 330});
    TxtWaktu = f.timePicker(QStringLiteral("TxtWaktu"), QStringLiteral("HH:mm:ss"), {3360, 90, 1215, 330});
    TxtWaktu->setEnabled(false);
    f.label(QStringLiteral("Label3"), QStringLiteral("TUNAI/KREDIT"), {120, 540, 0, 0});
    TxtTunaiKredit = f.combo(QStringLiteral("TxtTunaiKredit"), {1560, 510, 1695, 330});
    // wireParties hands onTermChanged the text of the chosen entry and not its index, so a change
    // of wording here changes what that handler receives.
    TxtTunaiKredit->addItems({QStringLiteral("TUNAI"), QStringLiteral("1 Minggu"), QStringLiteral("2 Minggu"),
                              QStringLiteral("3 Minggu"), QStringLiteral("4 Minggu"), QStringLiteral("1 Bulan"),
                              QStringLiteral("Custom")});
    TxtHari = f.textBox(QStringLiteral("TxtHari"), {3360, 510, 495, 330});
    limitTyping(TxtHari, 3);
    LblHari = f.label(QStringLiteral("LblHari"), QStringLiteral(" Hari"), {3900, 540, 0, 0});
    LblJatuhTempo = f.label(QStringLiteral("LblJatuhTempo"), QStringLiteral("JATUH TEMPO"), {120, 960, 0, 0});
    TxtJatuhTempo = f.label(QStringLiteral("TxtJatuhTempo"), QStringLiteral("Tunai"), {1560, 960, 2700, 285});
    f.label(QStringLiteral("Label2"), QStringLiteral("NO. FAKTUR"), {120, 1380, 0, 0})->hide();
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {1560, 1350, 3015, 330});
    TxtFaktur->hide();
    // The credit terms' controls start hidden together, in line with TUNAI as the first entry of
    // the combo box. The casts are needed because a braced list in a range-based for must have one
    // element type, and these are line edits and labels.
    for (QWidget* w : {static_cast<QWidget*>(TxtHari), static_cast<QWidget*>(LblHari), static_cast<QWidget*>(TxtJatuhTempo),
                       static_cast<QWidget*>(LblJatuhTempo)})
        w->hide();
}

// The customer's frame.
void CashierScreenBase::buildCustomer(const FormBuilder& f) {
    // Positions inside the frame count from the frame's own corner. The five detail lines are 210
    // high and 210 apart, so they touch without overlapping, and the last ends at 1590 + 210 =
    // 1800, inside the frame's 1890. A sixth line would not fit.
    Frame2 = f.frame(QStringLiteral("Frame2"), QString(), {4680, 0, 3255, 1890});
    FormBuilder c = f.in(Frame2);
    c.label(QStringLiteral("Label15"), QStringLiteral("PELANGGAN (F3)"), {120, 150, 0, 0});
    TxtPelangganKode = c.textBox(QStringLiteral("TxtPelangganKode"), {120, 390, 1815, 330});
    CmdPelanggan = c.button(QStringLiteral("CmdPelanggan"), QStringLiteral(".."), {1980, 390, 375, 330});
    CmdPelangganInput = c.button(QStringLiteral("CmdPelangganInput"), QStringLiteral("+"), {2400, 390, 375, 330});
    c.label(QStringLiteral("Label18"), QStringLiteral("(F4)"), {2820, 420, 0, 0});
    const QString dashes = QStringLiteral("------------------------");
    // The five lines stay above the description box of the entry row, which starts at 1920.
    TxtPelangganNama = c.label(QStringLiteral("TxtPelangganNama"), dashes, {120, 750, 3015, 210});
    TxtPelangganAlamat = c.label(QStringLiteral("TxtPelangganAlamat"), dashes, {120, 960, 3015, 210});
    TxtPelangganTelpon = c.label(QStringLiteral("TxtPelangganTelpon"), dashes, {120, 1170, 3015, 210});
    TxtPelangganDiskonPerUnit = c.label(QStringLiteral("TxtPelangganDiskonPerUnit"), dashes, {120, 1380, 3015, 210});
    TxtPelangganDiskonPerFaktur = c.label(QStringLiteral("TxtPelangganDiskonPerFaktur"), dashes, {120, 1590, 3015, 210});
}

// The sales person's frame and, hidden, the doctor's.
void CashierScreenBase::buildPartners(const FormBuilder& f) {
    Frame4 = f.frame(QStringLiteral("Frame4"), QString(), {8040, 0, 2415, 1380});
    FormBuilder s = f.in(Frame4);
    s.label(QStringLiteral("Label37"), QStringLiteral("SALES"), {120, 150, 0, 0});
    TxtSalesKode = s.combo(QStringLiteral("TxtSalesKode"), {120, 390, 2175, 330});
    TxtSalesNama = s.label(QStringLiteral("TxtSalesNama"), QString(), {120, 750, 2175, 200});
    TxtSalesAlamat = s.label(QStringLiteral("TxtSalesAlamat"), QString(), {120, 950, 2175, 200});
    TxtSalesTelpon = s.label(QStringLiteral("TxtSalesTelpon"), QString(), {120, 1150, 2175, 200});
    Frame3 = f.frame(QStringLiteral("Frame3"), QString(), {8040, 1380, 2415, 1000});
    FormBuilder d = f.in(Frame3);
    d.label(QStringLiteral("Label27"), QStringLiteral("DOKTER"), {120, 150, 0, 0});
    TxtDokterKode = d.combo(QStringLiteral("TxtDokterKode"), {120, 390, 2175, 330});
    TxtDokterNama = d.label(QStringLiteral("TxtDokterNama"), QString(), {120, 750, 2175, 200});
    TxtDokterAlamat = d.label(QStringLiteral("TxtDokterAlamat"), QString(), {120, 950, 2175, 200});
    TxtDokterTelpon = d.label(QStringLiteral("TxtDokterTelpon"), QString(), {120, 1150, 2175, 200});
    // Hidden, not left out: the doctor's controls exist and TxtDokterKode is wired in wireParties
    // like the sales person's box, so code that fills or reads them needs no special case.
    Frame3->hide();
}

// The large display, top right.
void CashierScreenBase::buildDisplay(const FormBuilder& f) {
    // The display ends at 1080 + 975 = 2055, just above the entry row's headings at 2160. A larger
    // font needs a check against that gap.
    LblTampil = f.label(QStringLiteral("LblTampil"), QString(), {10560, 1080, 4455, 975},
                        Look::font(QStringLiteral("Arial Black"), 36).right());
    // A widget gives its font as a const reference, so the weight is set on a copy and the copy is
    // put back.
    LblTampil->setFont([&] { QFont x = LblTampil->font(); x.setWeight(QFont::Black); return x; }());
    LblTampilKet = f.label(QStringLiteral("LblTampilKet"), QString(), {10560, 120, 4455, 360},
                           Look::font(kSansSerif, 12, true).right());
}

// The entry row: the code box, the goods and the line's figures.
void CashierScreenBase::buildEntryRow(const FormBuilder& f) {
    const Look bold = Look::font(QStringLiteral("Arial"), 9.75, true).withColour(QColor(0, 0, 0xC0));
    Label6 = f.label(QStringLiteral("Label6"), QStringLiteral("Jumlah Beli * Kode Barang (F1)"), {120, 2160, 0, 0});
    TxtKode = f.textBox(QStringLiteral("TxtKode"), {120, 2400, 3615, 500}, Look::font(QStringLiteral("Verdana"), 14.25));
    TxtDeskripsi = f.memo(QStringLiteral("TxtDeskripsi"), {3840, 1920, 4095, 500}, bold);
    // Most boxes of the row reach 15 twips into the next one, which is one pixel at 96 dpi, so
    // their borders lie on each other: TxtNama ends at 3840 + 4215 = 8055 and TxtJumlah starts at
    // 8040. The last box ends at 13680 + 1335 = 15015, the right edge of the line list.
    TxtNama = f.textBox(QStringLiteral("TxtNama"), {3840, 2400, 4215, 500}, bold);
    f.label(QStringLiteral("Label5"), QStringLiteral("Jumlah"), {8040, 2160, 0, 0});
    TxtJumlah = f.textBox(QStringLiteral("TxtJumlah"), {8040, 2400, 1065, 500}, bold);
    limitTyping(TxtJumlah, 7);
    f.label(QStringLiteral("Label25"), QStringLiteral("Satuan"), {9000, 2160, 0, 0});
    TxtSatuan = f.textBox(QStringLiteral("TxtSatuan"), {9000, 2400, 1095, 500}, bold);
    f.label(QStringLiteral("Label1"), QStringLiteral("Harga Jual"), {10080, 2160, 0, 0});
    TxtHargaJual = f.textBox(QStringLiteral("TxtHargaJual"), {10080, 2400, 1215, 500}, bold);
    // The percentage sits above the discount amount and ends at 2160 + 255 = 2415, on the top
    // border of the amount's box at 2400. It stays open for typing, while the amount is set
    // read-only below.
    TxtDiskPersen = f.textBox(QStringLiteral("TxtDiskPersen"), {11640, 2160, 495, 255}, bold.right());
    f.label(QStringLiteral("Label28"), QStringLiteral("Disc"), {11280, 2160, 0, 0});
    TxtDiskRp = f.textBox(QStringLiteral("TxtDiskRp"), {11280, 2400, 1095, 500}, bold);
    f.label(QStringLiteral("Label4"), QStringLiteral("HargaBersih"), {12360, 2160, 0, 0});
    TxtHargaBersih = f.textBox(QStringLiteral("TxtHargaBersih"), {12360, 2400, 1335, 500}, bold);
    f.label(QStringLiteral("Label30"), QStringLiteral("Total"), {13680, 2160, 0, 0});
    TxtTotal = f.textBox(QStringLiteral("TxtTotal"), {13680, 2400, 1335, 500}, bold);
    // Only the code and the discount percentage accept typing at the start. A read-only line edit
    // can still take the focus and report Enter, so the Enter steps in wireEntryRow work on these
    // boxes too.
    for (QLineEdit* b : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaJual, TxtDiskRp, TxtHargaBersih, TxtTotal})
        b->setReadOnly(true);
    // Set apart from the loop because the description is a QPlainTextEdit and not a QLineEdit.
    TxtDeskripsi->setReadOnly(true);
    TxtJumlah->setFocusPolicy(Qt::ClickFocus);  // outside the tab order; F2 reaches it
}

// The lines of the sale and their menu.
void CashierScreenBase::buildLineList(const FormBuilder& f) {
    LV1 = f.list(QStringLiteral("LV1"), {120, 3000, 14895, 4095});
    mnuMenu = new QMenu(QStringLiteral("Menu"), this);
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    mnuHapus = mnuMenu->addAction(QStringLiteral("Hapus"));
    mnuHapus->setObjectName(QStringLiteral("mnuHapus"));
    // Without this policy the list never emits customContextMenuRequested, and the menu connected
    // in wireLineList would not open.
    LV1->setContextMenuPolicy(Qt::CustomContextMenu);
}

// The bottom frame.
void CashierScreenBase::buildBottom(const FormBuilder& f) {
    // The three calls below place their controls relative to this frame, so moving the frame moves
    // the totals, notices and buttons with it.
    FrameBawah = f.frame(QStringLiteral("FrameBawah"), QString(), {120, 7200, 14895, 2415});
    const FormBuilder b = f.in(FrameBawah);
    buildTotals(b);
    buildNotices(b);
    buildActions(b);
}

// The sale's totals, the cash and the change.
void CashierScreenBase::buildTotals(const FormBuilder& b) {
    const Look figure = Look::font(QStringLiteral("Arial"), 12, true);
    b.label(QStringLiteral("Label20"), QStringLiteral("SubTotal"), {120, 180, 0, 0});
    TxtSubTotal = b.figure(QStringLiteral("TxtSubTotal"), QString(), {1560, 120, 1935, 375}, figure);
    // The run of spaces leaves a gap in the caption for the percentage, which is created next and
    // lies over it from 720 to 720 + 615 = 1335. Shortening the gap would put the % sign under the
    // figure.
    b.label(QStringLiteral("Label19"), QStringLiteral("Diskon                   %"), {120, 600, 0, 0});
    TxtDiskonPersen = b.figure(QStringLiteral("TxtDiskonPersen"), QString(), {720, 540, 615, 375}, figure);
    // The discount is typed as an amount only; the percentage beside it is a label.
    TxtDiskonRp = b.textBox(QStringLiteral("TxtDiskonRp"), {1560, 540, 1935, 375}, figure.right());
    b.label(QStringLiteral("Label24"), QStringLiteral("Pembulatan"), {120, 1020, 0, 0});
    TxtPembulatan = b.textBox(QStringLiteral("TxtPembulatan"), {1560, 960, 1935, 375}, figure.right());
    limitTyping(TxtPembulatan, 3);
    b.label(QStringLiteral("Label23"), QStringLiteral("GrandTotal"), {120, 1440, 0, 0});
    TxtGrandTotal = b.figure(QStringLiteral("TxtGrandTotal"), QString(), {1560, 1380, 1935, 375}, figure);
    LblTunai = b.label(QStringLiteral("LblTunai"), QStringLiteral("Tunai (F7)"), {3720, 180, 0, 0});
    TxtTunai = b.textBox(QStringLiteral("TxtTunai"), {3720, 420, 3135, 615},
                         Look::font(QStringLiteral("Verdana"), 20.25, true).right());
    limitTyping(TxtTunai, 9);
    LblKembali = b.label(QStringLiteral("LblKembali"), QStringLiteral("Kembali"), {3720, 1140, 0, 0});
    TxtKembali = b.figure(QStringLiteral("TxtKembali"), QString(), {3720, 1380, 3135, 495}, figure);
    TxtReturRp = b.textBox(QStringLiteral("TxtReturRp"), {3720, 1920, 1215, 330}, Look(), QStringLiteral("TxtReturRp"));
    TxtReturRp->setReadOnly(true);
    TxtReturRp->hide();
}

// The two notices: the cash is enough, the sale is saved.
void CashierScreenBase::buildNotices(const FormBuilder& b) {
    // Both notices start at the same corner, and the saved notice is as wide and taller, so it
    // covers this one if both are shown. They are meant to take turns, and both start hidden.
    LblCukup = b.panel(QStringLiteral("LblCukup"), {7080, 120, 4215, 855}, QFrame::NoFrame);
    FormBuilder cukup = b.in(LblCukup);
    cukup.label(QStringLiteral("Label22"), QStringLiteral("Uang tunai sudah cukup"), {60, 60, 0, 0}, Look::font({}, 9.75, true));
    cukup.label(QStringLiteral("Label21"), QStringLiteral(" Tekan F8 atau ENTER untuk menyimpan transaksi ini "), {60, 420, 0, 0});
    LblTersimpan = b.panel(QStringLiteral("LblTersimpan"), {7080, 120, 4215, 1095}, QFrame::NoFrame);
    FormBuilder saved = b.in(LblTersimpan);
    saved.label(QStringLiteral("Label9"), QStringLiteral("Transaksi telah tersimpan"), {60, 60, 0, 0}, Look::font({}, 9.75, true));
    saved.label(QStringLiteral("Label10"), QStringLiteral("Tekan F9 atau ENTER untuk mencetak struk penjualan"), {60, 420, 0, 0});
    saved.label(QStringLiteral("Label11"), QStringLiteral("Tekan F12 untuk melakukan transaksi baru"), {60, 720, 0, 0});
    LblCukup->hide();
    LblTersimpan->hide();
}

// The receipt form and the command buttons.
void CashierScreenBase::buildActions(const FormBuilder& b) {
    TxtStruk = b.combo(QStringLiteral("TxtStruk"), {11520, 120, 3255, 330}, Look(), false);
    // The chosen word itself is what wireActions passes to storeReceiptWord, so these entries are
    // stored values as well as captions.
    TxtStruk->addItems({QStringLiteral("KECIL"), QStringLiteral("KECIL2BR"), QStringLiteral("KECIL+D"), QStringLiteral("MICRO"),
                        QStringLiteral("SEDANG"), QStringLiteral("BESAR"), QStringLiteral("FAKTUR"),
                        QStringLiteral("FAKTUR KSG"), QStringLiteral("SURATJALAN")});
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    // The key names in the captions are plain text and set no shortcut. The keys arrive through
    // the application event filter installed in build, so a caption and its key must be changed
    // together.
    CmdSimpan = b.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan [F8]"), {11520, 540, 1575, 495}, tahoma);
    CmdCetak = b.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak [F9]"), {13200, 540, 1575, 495}, tahoma);
    CmdBaru = b.button(QStringLiteral("CmdBaru"), QStringLiteral("Baru [F12]"), {11520, 1080, 1575, 495}, tahoma);
    CmdPending = b.button(QStringLiteral("CmdPending"), QStringLiteral("Pending (F10)"), {13200, 1080, 1575, 495}, tahoma);
    CmdDaftarPending =
        b.button(QStringLiteral("CmdDaftarPending"), QStringLiteral("Daftar Pending (F11)"), {11520, 1620, 3255, 495}, tahoma);
}

// What the entry row's boxes do: the lookup as the code is typed, Enter, the line's figures.
void CashierScreenBase::wireEntryRow() {
    // textChanged also fires when code sets the text, so a goods code put into the box by the
    // program is looked up just like a typed one.
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TampilkanDataBarang(); });
    connect(TxtKode, &QLineEdit::returnPressed, this, [this] { TampilkanDataBarangENTER(); });
    // Enter in these boxes counts only while the entry's quantity is above 0; the entry is read once.
    auto onEnter = [this](QLineEdit* box, auto action) {
        // The action is captured by value because onEnter and its arguments are gone by the time
        // Enter is pressed. With a quantity of 0 or less Enter does nothing here, and the focus
        // stays where it is.
        connect(box, &QLineEdit::returnPressed, this, [this, action] {
            const EntrySplit entry = readEntry();
            if (entry.jumlah > 0)
                action(entry);
        });
    };
    onEnter(TxtJumlah, [this](const EntrySplit& entry) {
        // The refusal comes first, since it has already told the cashier and put the focus back;
        // going on would move the focus away again or add a line with that quantity.
        if (quantityRefused(entry))
            return;
        // With a read-only price there is nothing left to type, so Enter on the quantity goes
        // straight to the stock check. With an open price the first Enter moves to the price box,
        // and a second Enter there runs the check.
        if (TxtHargaJual->isReadOnly())
            CekBarangCukup(entry);
        else
            TxtHargaJual->setFocus();
    });
    onEnter(TxtSatuan, [this](const EntrySplit&) { TxtHargaJual->setFocus(); });
    onEnter(TxtHargaJual, [this](const EntrySplit& entry) { CekBarangCukup(entry); });
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    // The price and the percentage listen to textEdited, which only the user's typing raises, so
    // code that fills these boxes must have the figures worked out itself. The quantity above uses
    // textChanged and reacts to both.
    connect(TxtHargaJual, &QLineEdit::textEdited, this, [this] { AturHitungan(); });
    connect(TxtDiskPersen, &QLineEdit::textEdited, this, [this] { AturHitungan(); });
}

// What the discount, rounding and cash boxes do.
void CashierScreenBase::wireTotals() {
    // The calculator gets the figure before AturHitungan runs, or the totals would lag one
    // keystroke behind: typing 5000 passes on 5, 50, 500 and then 5000. textEdited keeps an amount
    // written into the box by code from being taken as typed by the cashier.
    connect(TxtDiskonRp, &QLineEdit::textEdited, this, [this](const QString& t) {
        calc_.typeDiskonRp(leadingNumber(t));
        AturHitungan();
    });
    connect(TxtDiskonRp, &QLineEdit::returnPressed, this, [this] { TxtTunai->setFocus(); });
    connect(TxtPembulatan, &QLineEdit::textEdited, this, [this](const QString& t) {
        calc_.typePembulatan(leadingNumber(t));
        AturHitungan();
    });
    // Unlike the discount and the rounding, the cash uses textChanged, so filling or clearing the
    // box from code also updates the calculator's cash.
    connect(TxtTunai, &QLineEdit::textChanged, this, [this](const QString& t) {
        calc_.setTunai(leadingNumber(t));
        AturHitungan();
    });
    // The totals are brought up to date first, then the save button's state decides. Going through
    // click() gives Enter the same path as the mouse, ending in CmdSimpan_Click.
    connect(TxtTunai, &QLineEdit::returnPressed, this, [this] {
        AturHitungan();
        if (CmdSimpan->isEnabled())
            CmdSimpan->click();
    });
}

// The line list's menu.
void CashierScreenBase::wireLineList() {
    // An empty list has no line to delete and opens no menu. For a scrolling view the position is
    // given in viewport coordinates, so it is mapped from the viewport; mapping from the list
    // itself would shift the menu by the frame and any header.
    connect(LV1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!LV1->isEmpty())
            mnuMenu->popup(LV1->viewport()->mapToGlobal(at));
    });
    connect(mnuHapus, &QAction::triggered, this, [this] { mnuHapus_Click(); });
}

// What the customer, sales person, doctor and terms boxes do.
void CashierScreenBase::wireParties() {
    // Every change of the text looks the customer up again, whether typed or set by code. Enter
    // does the same as the button beside the box.
    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanPelanggan(); });
    connect(TxtPelangganKode, &QLineEdit::returnPressed, this, [this] { CmdPelanggan_Click(); });
    // In an editable combo box editTextChanged covers both a typed code and a picked entry, so one
    // connection serves both ways of choosing.
    connect(TxtSalesKode, &QComboBox::editTextChanged, this, [this] { TampilkanSales(); });
    connect(TxtDokterKode, &QComboBox::editTextChanged, this, [this] { TampilkanDokter(); });
    connect(TxtTunaiKredit, &QComboBox::editTextChanged, this, [this](const QString& t) { onTermChanged(t); });
    connect(TxtHari, &QLineEdit::textChanged, this, [this] { onHariChanged(); });
}

// The receipt form and the command buttons.
void CashierScreenBase::wireActions() {
    // activated fires only on a choice by the user, even of the entry already shown, so selecting
    // an entry from code does not store it again or move the focus to the print button.
    connect(TxtStruk, &QComboBox::activated, this, [this] {
        withFiles(this, [this] { storeReceiptWord(TxtStruk->currentText()); });
        CmdCetak->setFocus();
    });

    // The click handlers take no arguments, so other parts of the screen can call them directly,
    // as Enter in the customer box does with CmdPelanggan_Click.
    connect(CmdPelanggan, &QPushButton::clicked, this, &CashierScreenBase::CmdPelanggan_Click);
    connect(CmdPelangganInput, &QPushButton::clicked, this, &CashierScreenBase::CmdPelangganInput_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &CashierScreenBase::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &CashierScreenBase::CmdCetak_Click);
    connect(CmdBaru, &QPushButton::clicked, this, &CashierScreenBase::CmdBaru_Click);
    connect(CmdPending, &QPushButton::clicked, this, &CashierScreenBase::CmdPending_Click);
    connect(CmdDaftarPending, &QPushButton::clicked, this, &CashierScreenBase::CmdDaftarPending_Click);
}

}  // namespace tk
