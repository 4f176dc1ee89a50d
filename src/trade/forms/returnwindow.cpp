/*
 * Holds what return windows share, plus the dialog that picks an invoice for them and the base of
 * the list of returns. A derived return window builds its head, entry row and foot, then calls
 * wire(), which needs the boxes and both lists to exist. Buttons, keys and the delete menu all end
 * in the same virtual methods, several of which ReturnFlow fills in. The picker finds the return
 * window by name in FormRegistry, writes the chosen number into its invoice box and closes. The
 * list form adds three totals and a button to FilteredListForm.
 */
#include "trade/forms/returnwindow.h"

#include "trade/forms/entryhelpers.h"

#include "core/formats.h"
#include "db/pengaturan.h"
#include "io/settingsstore.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace tk {

// ---------------------------------------------------------------------------------------------
// ReturnWindow

ReturnWindow::ReturnWindow(ReturnWindowDesign design) : design_(std::move(design)) {
    setObjectName(design_.objectName);
    setWindowTitle(design_.title);
    setFixedSize(twips(14565), twips(design_.heightTwips));
    Theme::instance().applyBackground(this, Theme::Input);
}

// Builds the top part of the window. `party` holds the addresses of four label pointers of the
// derived class; they are filled here and copied to party_, so that the base can reach the same
// labels under one name whatever the design calls them.
void ReturnWindow::buildHead(FormBuilder& f, const Look& buttons, QLabel** party[4]) {
    f.label(QString(), QStringLiteral("TANGGAL"), {120, 120, 1335, 255});
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {1560, 120, 1935, 330});
    f.label(QString(), QStringLiteral("NO. RETUR"), {120, 540, 1335, 255});
    number_ = f.textBox(design_.numberBox, {1560, 540, 1935, 330});
    CmdNoReturAuto = f.button(QStringLiteral("CmdNoReturAuto"), QStringLiteral("Auto"), {3600, 540, 735, 330}, buttons);
    f.label(QString(), QStringLiteral("NO. FAKTUR"), {120, 960, 1335, 255});
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {1560, 960, 1935, 330});
    CmdNoFakturBrowse = f.button(QStringLiteral("CmdNoFakturBrowse"), QStringLiteral("Cari"), {3600, 960, 735, 330}, buttons);
    QGroupBox* pel = f.frame(QStringLiteral("FramePelanggan"), design_.partyCaption, {4440, 60, 5295, 1335});
    QGroupBox* trx = f.frame(QStringLiteral("FrameTransaksi"), QStringLiteral("Data Transaksi"), {9840, 60, 4575, 1335});
    // From here positions count from the corner of each frame, which is why both frames use the
    // same small numbers.
    const FormBuilder fp = f.in(pel), ft = f.in(trx);
    auto caption = [](const FormBuilder& b, const QString& text, double top) { b.label(QString(), text, {120, top, 1215, 255}); };
    const double tops[] = {240, 480, 720, 960};
    for (int i = 0; i < 4; ++i)
        caption(fp, design_.partyCaptions.value(i), tops[i]);
    for (int i = 0; i < 4; ++i)
        *party[i] = fp.label(design_.partyBoxes.value(i), QString(), {1440, tops[i], 3735, 255});
    for (int i = 0; i < 4; ++i)
        party_[i] = *party[i];
    caption(ft, design_.invoiceCaption, 240);
    caption(ft, QStringLiteral("Tanggal"), 540);
    caption(ft, QStringLiteral("Tunai/Kredit"), 840);
    TxtFaktur2 = ft.label(QStringLiteral("TxtFaktur2"), QString(), {1440, 240, 3015, 255});
    TxtTanggalFaktur = ft.label(QStringLiteral("TxtTanggalFaktur"), QString(), {1440, 540, 3015, 255});
    TxtTunaiKredit = ft.label(QStringLiteral("TxtTunaiKredit"), QString(), {1440, 840, 3015, 255});
}

// Builds one caption and one box per entry of `boxes`, whose size sets the count. The other four
// lists are read by the same index without a range check, so each must be at least as long.
void ReturnWindow::buildEntryRow(FormBuilder& f, const QStringList& captions, const QStringList& names,
                                 const QVector<double>& lefts, const QVector<double>& widths,
                                 const QVector<QLineEdit**>& boxes) {
    for (int i = 0; i < boxes.size(); ++i) {
        f.label(QString(), captions[i], {lefts[i], 3600, widths[i], 255});
        *boxes[i] = f.textBox(names[i], {lefts[i], 3840, widths[i], 330});
    }
}

// Builds the totals, the payment boxes and the buttons. The debt box is returned and its caption
// given through `owedLabel` for the derived class's own names; owed_ and owedLabel_ point to the
// same two widgets.
QLineEdit* ReturnWindow::buildFoot(FormBuilder& f, const Look& buttons, QLabel** owedLabel) {
    f.label(QString(), QStringLiteral("Total Nilai Retur"), {120, 6300, 2400, 255});
    TxtSubTotal = f.label(QStringLiteral("TxtSubTotal"), QString(), {2640, 6300, 1935, 255});
    LblTunai = f.label(QStringLiteral("LblTunai"), QStringLiteral("Total Uang Dibayarkan"), {120, 6660, 2400, 255});
    TxtTunai = f.textBox(QStringLiteral("TxtTunai"), {2640, 6660, 1935, 330});
    *owedLabel = f.label(design_.owedLabel, design_.owedCaption, {120, 7020, 2400, 255});
    owedLabel_ = *owedLabel;
    owed_ = f.textBox(design_.owedBox, {2640, 7020, 1935, 330});
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan [F8]"), {9840, 6300, 1455, 495}, buttons);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak [F9]"), {11400, 6300, 1455, 495}, buttons);
    TxtStruk = f.combo(QStringLiteral("TxtStruk"), {11400, 6900, 1455, 315});
    TxtStruk->addItems({QStringLiteral("KECIL"), QStringLiteral("SEDANG"), QStringLiteral("BESAR")});
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    CmdBaru = f.button(QStringLiteral("CmdBaru"), QStringLiteral("Baru [F5]"), {12960, 6300, 1455, 495}, buttons);
    return owed_;
}

// Call this once, after all widgets are built, since it uses their pointers at once; a second call
// would make every button act twice. The lambdas call virtual methods, so the derived window's
// versions run.
void ReturnWindow::wire() {
    // A click on an invoice line copies its code from column 1 into the code box.
    connect(LVa, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { TxtKode->setText(LVa->text(i.row(), 1)); });
    connect(CmdNoReturAuto, &QPushButton::clicked, this, [this] { AturFaktur(); });
    connect(CmdNoFakturBrowse, &QPushButton::clicked, this, [this] { CmdNoFakturBrowse_Click(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    connect(CmdBaru, &QPushButton::clicked, this, [this] { CmdBaru_Click(); });
    // activated comes only from a choice by the user, so setting the combo from code does not
    // write the setting back. The size is stored trimmed and in capitals: " sedang" becomes
    // "SEDANG".
    connect(TxtStruk, &QComboBox::activated, this, [this] {
        withFiles(this, [this] {
            SettingsStore::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), design_.sizeKey,
                                       TxtStruk->currentText().trimmed().toUpper());
        });
        CmdCetak->setFocus();
    });
    // Without this policy the list sends no customContextMenuRequested and the delete menu would
    // not open.
    LV1->setContextMenuPolicy(Qt::CustomContextMenu);
    lineDeleteMenu(LV1, this, [this] { mnuHapus_Click(); });
    // These four widgets pass their events through eventFilter first; Enter, Delete and the double
    // click handled there work only for widgets listed here.
    for (QWidget* w : std::initializer_list<QWidget*>{TxtKode, TxtJumlah, LV1, TxtFaktur})
        w->installEventFilter(this);
}

// A setting that is missing or blank counts as KECIL, the same size buildFoot starts with.
QString ReturnWindow::storedReceiptSize() const {
    const QString stored =
        SettingsStore::GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), design_.sizeKey).trimmed();
    return stored.isEmpty() ? QStringLiteral("KECIL") : stored;
}

// Switches the entry as a whole. CmdCetak, CmdBaru and TxtStruk are left out, so a locked window
// can still print, change the receipt size and start a new return. Locking CmdSimpan also stops
// F8, which looks at the button.
void ReturnWindow::setInputs(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{TxtTanggal, number_, TxtFaktur, LVa, TxtKode, TxtNama, TxtJumlah,
                                                      TxtSatuan, TxtHargaBersih, TxtTotal, LV1, TxtTunai, owed_, CmdSimpan,
                                                      CmdNoReturAuto, CmdNoFakturBrowse})
        w->setEnabled(on);
}

// Nothing comes back from this call; the picker writes its choice into TxtFaktur itself.
void ReturnWindow::CmdNoFakturBrowse_Click() { FormRegistry::instance().focus(design_.pickerForm); }

// Tells whether a typed code is also the start of a longer one on the invoice, ignoring case. With
// "A10" listed, "a1" gives true and "A10" gives false, because an equal code is not longer. An
// empty code gives false, though every code starts with it.
bool ReturnWindow::longerCodeListed(const QString& kode) const {
    const QString k = kode.trimmed();
    if (k.isEmpty())
        return false;
    for (int row = 0; row < LVa->count(); ++row) {
        const QString code = LVa->text(row, 1).trimmed();
        if (code.size() > k.size() && code.startsWith(k, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Every field is named, so a field added without its control stops the build.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
QWidget* ReturnWindow::control(ReturnField field) const {
    // There is no default case on purpose of the check above: a default would silence -Wswitch,
    // and a new field would then compile without its control.
    switch (field) {
    case ReturnField::NoRetur:
        return number_;
    case ReturnField::Faktur:
        return TxtFaktur;
    case ReturnField::Kode:
        return TxtKode;
    case ReturnField::Tunai:
        return TxtTunai;
    case ReturnField::Piutang:
        return owed_;
    }
    // Reached only by a value that is none of the named fields; it keeps a return on every path.
    return number_;
}
#pragma GCC diagnostic pop

void ReturnWindow::focusOn(ReturnField field) { control(field)->setFocus(); }

// Fills the caller's copy of the receipt from what the window shows and prints it. `price` and
// `total` are column numbers of LV1, as the windows may keep these two in different places.
void ReturnWindow::printReceipt(ReturnReceipt receipt, const QString& title, int price, int total, double pointSize) {
    // The result is not checked: if the header cannot be read, the receipt is printed with the
    // header the caller gave it.
    withDb(this, [&](Db& db) {
        const HeaderLines h = HeaderLines::read(db);
        if (h.present())
            receipt.header = QStringList{h.header(1), h.header(2), h.header(3)};
    });
    receipt.partyKode = party_[0]->text();
    receipt.partyNama = party_[1]->text();
    receipt.partyAlamat = party_[2]->text();
    for (int r = 0; r < LV1->count(); ++r)
        receipt.lines.append({LV1->text(r, 2), LV1->text(r, 3), LV1->text(r, price), LV1->text(r, total)});
    receipt.subTotal = TxtSubTotal->text();
    receipt.tunai = TxtTunai->text();
    receipt.debtReduction = owed_->text();
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // window as a whole is not on screen, and the amount would then drop off the receipt.
    receipt.tunaiVisible = !TxtTunai->isHidden();
    receipt.debtReductionVisible = !owed_->isHidden();
    printOn(this, title, [&](ColumnPrinter& p) { return printReturnReceipt(p, receipt, pointSize); });
}

// Every show event loads the window again, but only the first one centres it, so a place the user
// moved it to is kept.
void ReturnWindow::showEvent(QShowEvent* event) {
    load();
    if (!placed_)
        openCentred();
    QWidget::showEvent(event);
}

// The window opens in the middle of the screen it shows on.
void ReturnWindow::openCentred() {
    // Set before the screen is looked up, so the centring is tried once even if no screen is
    // found.
    placed_ = true;
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // The area's own corner is added because a second screen does not start at 0: an area at x =
    // 1920, 1920 wide, puts a window 970 wide at 1920 + 950 / 2 = 2395.
    const QRect area = s->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// The keys do what their buttons do and follow their enabled state. A key whose button is disabled
// is still used up here and goes no further.
void ReturnWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        if (Msg::question(this, design_.exitQuestion, QString(), Msg::Icon::Question, Msg::Button::No))
            close();
        return;
    case Qt::Key_F5:
        if (CmdBaru->isEnabled())
            CmdBaru_Click();
        return;
    case Qt::Key_F8:
        if (CmdSimpan->isEnabled())
            CmdSimpan_Click();
        return;
    case Qt::Key_F9:
        if (CmdCetak->isEnabled())
            CmdCetak_Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool ReturnWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The shortcut keys go straight to the window's handler. Returning true stops them there;
        // otherwise a box that ignores the key would pass it up to the window, and Escape could
        // ask its question twice.
        if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_F5 || k->key() == Qt::Key_F8 || k->key() == Qt::Key_F9) {
            keyPressEvent(k);
            return true;
        }
        // Key_Return is the main key and Key_Enter the one on the number pad.
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == TxtJumlah && enter) {
            CekBarangCukup();
            return true;
        }
        if (watched == TxtKode && enter) {
            TampilkanDataBarang();
            return true;
        }
        // On an empty list Delete is passed on as an ordinary key.
        if (watched == LV1 && k->key() == Qt::Key_Delete && !LV1->isEmpty()) {
            mnuHapus_Click();
            return true;
        }
    }
    // The double click is not used up, so the box still gets it. A disabled browse button blocks
    // this way to the picker as well.
    if (watched == TxtFaktur && event->type() == QEvent::MouseButtonDblClick && CmdNoFakturBrowse->isEnabled())
        CmdNoFakturBrowse_Click();
    return QWidget::eventFilter(watched, event);
}

// Enables the main window again, so that it does not stay locked once this window is gone, and
// tells the registry after the base class has handled the event.
void ReturnWindow::closeEvent(QCloseEvent* event) {
    if (QWidget* main = FormRegistry::instance().mainWindow())
        main->setEnabled(true);
    QWidget::closeEvent(event);
    FormRegistry::instance().formClosed(this);
}

// ---------------------------------------------------------------------------------------------
// ReturnInvoicePicker

ReturnInvoicePicker::ReturnInvoicePicker(ReturnPickerDesign design) : design_(std::move(design)) {
    setObjectName(design_.objectName);
    setFixedSize(twips(11940), twips(5055));
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    LV1 = f.list(QStringLiteral("LV1"), {120, 120, 11655, 4335});
    // NO is column 0 with no width. The invoice number therefore stands in column 1, which is the
    // column Pilih reads.
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Faktur"), 2000},
                     {QStringLiteral("Tanggal"), 2000},
                     {design_.partyCode, 2000},
                     {design_.partyName, 3000},
                     {QStringLiteral("T/K"), 2000}});
    f.label(QStringLiteral("Label1"), QStringLiteral("Cari"), {120, 4080, 615, 375}, Look().withColour(QColor()));
    TxtCari = f.textBox(QStringLiteral("TxtCari"), {4080, 4560, 3015, 420});
    f.label(QStringLiteral("Label2"), QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), {120, 4680, 3975, 255});
    CmdPilih = f.button(QStringLiteral("CmdPilih"), QStringLiteral("&Pilih, Enter Atau Dobel Klik"), {7920, 4560, 2415, 375});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar (Esc)"), {10560, 4560, 1215, 375});
    connect(CmdPilih, &QPushButton::clicked, this, [this] { Pilih(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(LV1, &ListView::rowActivated, this, [this] { Pilih(); });
    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });
    auto* keys = new KeyPreview(this);
    keys->bind(Qt::Key_K, [this] { close(); });
    keys->bind(Qt::Key_P, [this] { LV1->setFocus(); });
}

// Fills the list for a keyword; nullopt means that none was given, which differs from the empty
// text an empty search box passes. After a failed read `rows` is empty, so the list is emptied
// rather than left with old rows.
void ReturnInvoicePicker::fill(const std::optional<QString>& keyword) {
    QVector<TradedInvoice> rows;
    withDb(this, [&](Db& db) { rows = design_.read(db, keyword); });
    QVector<QStringList> cells;
    for (const TradedInvoice& r : rows)
        cells.append(r.cells(0).mid(1));
    LV1->setRows(cells);
}

void ReturnInvoicePicker::IsiLV1() {
    fill(std::nullopt);
    TxtCari->setFocus();
}

// Moves the focus to the list after the search, so that a row can be picked with the keys; IsiLV1
// instead leaves it in the search box.
void ReturnInvoicePicker::LakukanPencarian() {
    fill(TxtCari->text());
    LV1->setFocus();
}

// Hands the chosen number to the return window. If that window is not loaded, or is not a
// ReturnWindow, the cast gives null and the picker just closes.
void ReturnInvoicePicker::Pilih() {
    if (auto* r = dynamic_cast<ReturnWindow*>(FormRegistry::instance().loaded(design_.returnForm))) {
        // Enabled before the text is set, because boxes of a disabled window cannot take the
        // focus.
        r->setEnabled(true);
        // Emptied first, since QLineEdit sends no textChanged for a text equal to the old one and
        // picking the same invoice again would go unnoticed. With no current row the box stays
        // empty.
        r->TxtFaktur->setText(QString());
        if (LV1->currentRow() >= 0)
            r->TxtFaktur->setText(LV1->selectedText(1));
    }
    close();
}

void ReturnInvoicePicker::keyPressEvent(QKeyEvent* event) {
    // Escape goes through close(), so that closeEvent runs and unlocks the return window, instead
    // of leaving the key to QDialog's own reject.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Unlocks the return window on the ways out that do not pass through Pilih, such as Keluar and
// Escape.
void ReturnInvoicePicker::closeEvent(QCloseEvent* event) {
    if (QWidget* r = FormRegistry::instance().loaded(design_.returnForm))
        r->setEnabled(true);
    QDialog::closeEvent(event);
    FormRegistry::instance().formClosed(this);
}

// ---------------------------------------------------------------------------------------------
// ReturnListForm

ReturnListForm::ReturnListForm(ReturnListDesign design)
    : FilteredListForm(design.title, 30), design_(std::move(design)) {
    setObjectName(design_.objectName);
    placePeriodFrame(120, true);
    Label7->move(twips(4800), twips(120));
    CmdRefresh->hide();
    CmdCetak->hide();
    const FormBuilder form = builder();
    // The third caption is the same owedHead that heads its column in columns(), so the total and
    // the column carry one name.
    const QString captions[] = {QStringLiteral("TotalNilaiRetur"), QStringLiteral("TotalDibayar"), design_.owedHead};
    for (int i = 0; i < 3; ++i)
        form.label(design_.captionNames.value(i), captions[i], {4800, 720.0 + 240 * i, 2200, 255}, design_.captionLook);
    const Look& bold = design_.totalLook;
    TxtTotalNilaiRetur = form.label(QStringLiteral("TxtTotalNilaiRetur"), QStringLiteral("0"), {7080, 720, 1800, 255}, bold);
    TxtTotalDibayar = form.label(QStringLiteral("TxtTotalDibayar"), QStringLiteral("0"), {7080, 960, 1800, 255}, bold);
    owedTotal_ = form.label(design_.owedBox, QStringLiteral("0"), {7080, 1200, 1800, 255}, bold);
    CmdLihat = form.button(QStringLiteral("CmdLihat"), QStringLiteral("Show"), {240, 0, 1095, 375});
    connect(CmdLihat, &QPushButton::clicked, this, [this] { LIHAT(); });
    // A double click on a row and the Show button open the same thing.
    connect(LV1, &ListView::rowDoubleClicked, this, [this] { LIHAT(); });
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    setButtons(false, false, false);
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

// Gives ten columns, the number at 800 and nine at 2500, 23300 in all. The rows a derived list
// supplies must follow this order.
QList<ListColumn> ReturnListForm::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 800}};
    for (const QString& t : {QStringLiteral("NoRetur"), QStringLiteral("Faktur"), QStringLiteral("Tanggal"), design_.partyCode,
                             design_.partyName, QStringLiteral("TotalNilaiRetur"), QStringLiteral("TotalDibayar"),
                             design_.owedHead, QStringLiteral("Operator")})
        c.append({t, 2500});
    return c;
}

// Shows sums the derived list has worked out; the labels are resized because they start at "0" and
// the figures may be longer.
void ReturnListForm::showTotals(double nilaiRetur, double dibayar, double owed) {
    TxtTotalNilaiRetur->setText(groupedTotal(nilaiRetur));
    TxtTotalDibayar->setText(groupedTotal(dibayar));
    owedTotal_->setText(groupedTotal(owed));
    for (QLabel* l : {TxtTotalNilaiRetur, TxtTotalDibayar, owedTotal_})
        l->adjustSize();
}

// The base's search, once the right to search is held.
void ReturnListForm::LakukanPencarian() {
    // An empty searchRight means that the search asks for no right.
    if (!design_.searchRight.isEmpty() && !rightHeld(this, design_.searchRight))
        return;
    FilteredListForm::LakukanPencarian();
}

void ReturnListForm::layoutForm(int W, int H) {
    // The base places its widgets first; run later, it could undo the places given below.
    FilteredListForm::layoutForm(W, H);
    // Guards against a negative size: 10000 by 8000 twips gives a list of 9500 by 5300, while a
    // height under 2700 leaves the list where the base put it.
    if (H - 2700 >= 0 && W - 500 >= 0)
        placeTwips(LV1, 120, 1560, W - 500, H - 2700);
    // The button is created at top 0 and gets its real place only here, 1000 twips above the lower
    // edge.
    placeTwips(CmdLihat, 240, H - 1000, 1095, 375);
}

}  // namespace tk
