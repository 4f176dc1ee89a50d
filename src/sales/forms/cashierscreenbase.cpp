/*
 * Runs a cashier screen through a sale: entering lines, working out totals, saving, holding,
 * recalling, viewing and printing. An entry becomes a SaleLine kept in lines_ and shown at the
 * same row of LV1; refreshTotals() gives the lines to calc_, and showTotals() writes the figures
 * of calc_ into the boxes. currentSale() gathers parties, lines and amounts into the Sale that the
 * checks, the save, the hold and the receipt work on. A viewed sale is kept in viewed_ while
 * HENTIKANHITUNGAN stops the calculation; AturTransaksiBaru() ends that state and empties the
 * screen.
 */
#include "sales/forms/cashierscreenbase.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "io/cashdrawer.h"
#include "sales/forms/ccjualdialogs.h"
#include "sales/forms/receiptprint.h"
#include "sales/receipts.h"
#include "sales/saleposting.h"
#include "trade/forms/backdrop.h"
#include "trade/forms/entryhelpers.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tk {

using namespace sales;

namespace {

FormRegistry& reg() { return FormRegistry::instance(); }

const QString kHub = QStringLiteral("CcJual0");
const QString kRight = QStringLiteral("PenjualanA");

// Numbers on the screen: plain decimal text, and the large display's whole figure with grouping.
double number(const QString& text) { return leadingNumber(text); }
QString text(double value) { return plainNumber(value); }

// What the screen saves: a save made again after a cut one is told whether the screen changed since.
QString saleContent(const Sale& sale) {
    const SaleHeader& h = sale.header;
    QStringList parts{h.tanggal.toString(Qt::ISODate), h.tunaiKredit, h.nHari, h.pelanggan.kode, h.dokter.kode,
                      h.sales.kode, text(h.diskonPersen), text(h.totals.diskonRp), text(h.totals.pembulatan),
                      text(h.totals.grandTotal), text(h.tunai)};
    for (const SaleLine& l : sale.lines)
        parts << l.kode << text(l.jumlah) << text(l.hargaJual) << text(l.diskon) << text(l.total) << l.deskripsi;
    // The separator keeps neighbouring fields apart: a quantity 1 with the price 23 must not give
    // the same text as 12 with 3. The invoice number is not among the parts, so it does not count
    // as a change.
    return parts.join(QChar(0x1f));
}
// The cells of a line in the line list, columns 1 to 13; the code shown without its outer blanks.
QStringList lineCells(const SaleLine& l) {
    return {l.kode.trimmed(),   l.nama,         text(l.jumlah),      l.satuan,      text(l.hargaBeli),
            text(l.hargaJual), text(l.diskon), text(l.hargaBersih), text(l.total), text(l.laba),
            l.level,           text(l.labaPerUnit), l.deskripsi};
}

}  // namespace

// --- a cashier screen ---------------------------------------------------------------------------

CashierScreenBase::CashierScreenBase(const CashierScreenNames& names, QWidget* owner) : OwnedDialog(owner), names_(names) {
    setObjectName(names.form);
    build();
}

void CashierScreenBase::onLoad() {
    Header();
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    // These boxes are coloured before AturTransaksiBaru() runs, because
    // MenampilkanRubahTanggalHarga() takes the colour of a locked price box from TxtNama.
    for (QWidget* w : {static_cast<QWidget*>(TxtNama), static_cast<QWidget*>(TxtDeskripsi), static_cast<QWidget*>(TxtJumlah),
                       static_cast<QWidget*>(TxtSatuan), static_cast<QWidget*>(TxtDiskPersen), static_cast<QWidget*>(TxtDiskRp),
                       static_cast<QWidget*>(TxtHargaJual), static_cast<QWidget*>(TxtHargaBersih), static_cast<QWidget*>(TxtTotal),
                       static_cast<QWidget*>(TxtPelangganKode), static_cast<QWidget*>(TxtSalesKode),
                       static_cast<QWidget*>(TxtDokterKode)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, Theme::instance().swatch(Theme::Registrasi));
        w->setPalette(p);
    }
    // The screen's height follows the screen it stands on; the list and the bottom frame follow it.
    if (const QScreen* sc = screen()) {
        // Takes 95 percent of the available height but at least 9765 twips. With 15600 twips
        // available the screen gets 15600 - 780 = 14820, the list 8895 and the bottom frame stands
        // at 11760; with 10000 available, 9500 would be too low and 9765 is used.
        const int screenTwips = sc->availableGeometry().height() * kTwipsPerPixel;
        const int h = std::max(9765, screenTwips - screenTwips / 20);
        setFixedHeight(twips(h));
        LV1->resize(LV1->width(), twips(h - 5925));
        FrameBawah->move(FrameBawah->x(), twips(h - 3060));
    }
    AturTransaksiBaru();
}

void CashierScreenBase::Header() {
    // The order must match lineCells(), whose first cell belongs to column 1. Columns 5, 10, 11
    // and 12 carry the purchase price, the profit, the level and the profit per unit; their width
    // 0 and empty caption keep them out of the cashier's sight while the cells stay in the row.
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 1900},
                     {QStringLiteral("Nama"), 3500},
                     {QStringLiteral("Jumlah"), 1200},
                     {QStringLiteral("Satuan"), 1200},
                     {QString(), 0},
                     {QStringLiteral("Harga"), 1300},
                     {QStringLiteral("Diskon"), 1200},
                     {QStringLiteral("Netto"), 1300},
                     {QStringLiteral("Total"), 1400},
                     {QString(), 0},
                     {QString(), 0},
                     {QString(), 0},
                     {QStringLiteral("Deskripsi"), 1400}});
}

// --- new sale -----------------------------------------------------------------------------------

void CashierScreenBase::AturTransaksiBaru() {
    // Both marks of a viewed sale go first: with the calculation still stopped, the
    // refreshTotals() at the end of BersihkanIsianBaru() would return without clearing the
    // amounts, and with viewed_ still set, currentSale() would go on giving the old sale.
    HENTIKANHITUNGAN = false;
    viewed_.reset();
    saveAttempt_.newDocument();
    holdAttempt_.newDocument();
    TxtStruk->setCurrentText(newSaleReceiptWord(names_.screen));
    IsiSales();
    IsiDokter();
    // EnableIsian() has to come before the permissions: it enables the date and the invoice
    // discount for everybody, and MenampilkanRubahTanggalHarga() then takes them away from an
    // operator without the right.
    EnableIsian();
    MenampilkanRubahTanggalHarga();
    BersihkanIsianBaru();
    TxtWaktu->setDateTime(QDateTime::currentDateTime());
    CmdSimpan->setEnabled(true);
    TxtKode->setFocus();
}

// Shows the text in a code combo with the list entry it names as the current one, or none, so that
// the arrow keys step on from there: from an empty box Down picks the first entry.
static void setComboCode(QComboBox* box, const QString& text) {
    // The index is set before the text because choosing an index also replaces the text in the
    // box. The search ignores letter case, so "a1" makes the entry "A1" current while the box
    // still shows "a1". A text not in the list leaves no entry current.
    const int i = text.isEmpty() ? -1 : box->findText(text, Qt::MatchFixedString);
    box->setCurrentIndex(i);
    box->setEditText(text);
}

void CashierScreenBase::BersihkanIsianBaru() {
    TxtTanggal->setDate(QDate::currentDate());
    TxtFaktur->clear();
    TxtTunaiKredit->setEditText(QStringLiteral("TUNAI"));
    // Called directly, so the terms are set up even when the box already read "TUNAI" and its text
    // did not change.
    onTermChanged(TxtTunaiKredit->currentText());
    TxtPelangganKode->clear();
    // With the box empty this looks nobody up: it clears the customer, the labels and both
    // discounts.
    TampilkanPelanggan();
    setComboCode(TxtDokterKode, QString());
    setComboCode(TxtSalesKode, QString());
    TampilkanDokter();
    TampilkanSales();
    lines_.clear();
    LV1->clear();
    calc_.clear();
    TxtTunai->clear();
    clearEntry();
    // Comes after clearEntry(), which empties this box, and after TampilkanPelanggan(), which has
    // cleared the discount copied here.
    TxtDiskPersen->setText(text(number(diskonPerUnit_)));
    refreshTotals();
}

// The controls of a sale being entered; a saved or viewed sale has them disabled.
void CashierScreenBase::setIsian(bool enabled) {
    // LV1 belongs in this list for more than its looks: hasUnsavedSale() takes a disabled list as
    // the sign of a saved or viewed sale. CmdCetak and CmdBaru are not in it, so a saved sale can
    // still be printed and followed by a new one.
    for (QWidget* w : std::initializer_list<QWidget*>{
             TxtTanggal, TxtFaktur, TxtTunaiKredit, TxtPelangganKode, TxtDokterKode, TxtSalesKode, TxtKode, TxtNama,
             TxtDeskripsi, TxtJumlah, TxtSatuan, TxtDiskPersen, TxtDiskRp, TxtHargaBersih, TxtHargaJual, TxtTotal, LV1,
             TxtDiskonRp, TxtTunai, CmdPelanggan, CmdPelangganInput, CmdSimpan, TxtPembulatan, CmdPending, CmdDaftarPending})
        w->setEnabled(enabled);
}

void CashierScreenBase::EnableIsian() { setIsian(true); }

void CashierScreenBase::DisableIsian() { setIsian(false); }

void CashierScreenBase::MenampilkanRubahTanggalHarga() {
    // Reset before the read, so that after a failed read the defaults of SalePermissions apply and
    // not the rights found for the sale before.
    perms_ = SalePermissions();
    withDb(this, [this](Db& db) { perms_ = salePermissions(db); });
    TxtTanggal->setEnabled(perms_.tanggal);
    TxtHargaJual->setReadOnly(!perms_.harga);
    QPalette p = TxtHargaJual->palette();
    // A price that may be typed stands in a white framed box; a locked one takes the colour of the
    // goods name and loses its frame, so it reads like a label.
    p.setColor(QPalette::Base, perms_.harga ? QColor(Qt::white) : TxtNama->palette().color(QPalette::Base));
    TxtHargaJual->setPalette(p);
    TxtHargaJual->setFrame(perms_.harga);
    TxtDiskonRp->setEnabled(perms_.diskonFaktur);
}

// Lines alone are not enough: after a save they stay on the screen for printing, and only the
// disabled list tells that they are already stored.
bool CashierScreenBase::hasUnsavedSale() const { return LV1->isEnabled() && !lines_.isEmpty(); }

// --- line entry ---------------------------------------------------------------------------------

void CashierScreenBase::clearEntry() {
    // Holds back the signals of TxtKode only, so emptying the code does not count as typing;
    // entry_ is therefore reset here by hand. The other boxes still report their change.
    const QSignalBlocker block(TxtKode);
    TxtKode->clear();
    entry_.reset();
    for (QLineEdit* b : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaJual, TxtDiskPersen, TxtDiskRp, TxtHargaBersih, TxtTotal})
        b->clear();
    TxtDeskripsi->clear();
}

void CashierScreenBase::TampilkanDataBarang() { TampilkanDataBarang(readEntry()); }

void CashierScreenBase::TampilkanDataBarang(const EntrySplit& entry) {
    // Emptied before the read: a failed read and a code without goods then end alike in the branch
    // that clears name, unit, price and description, and no goods of an earlier code remain for
    // IsiKolomBelanja().
    entry_.reset();
    withDb(this, [&](Db& db) { entry_ = entryGoods(db, entry.kode); });
    if (entry_) {
        TxtNama->setText(entry_->goods.nama);
        TxtDeskripsi->setPlainText(entry_->goods.deskripsi);
        TxtSatuan->setText(entry_->goods.satuan);
        TxtHargaJual->setText(text(entry_->goods.hargaJual));
    } else {
        for (QLineEdit* b : {TxtNama, TxtSatuan, TxtHargaJual})
            b->clear();
        TxtDeskripsi->clear();
    }
    TxtHargaBersih->clear();
    TxtTotal->clear();
    // The hook runs before the calculation, so a quantity or price it leaves in the boxes is still
    // counted by AturHitungan().
    entryLookedUp(entry, entry_.has_value());
    AturHitungan();
}

void CashierScreenBase::BukaPencarianBarang() { BukaPencarianBarang(readEntry()); }

void CashierScreenBase::BukaPencarianBarang(const EntrySplit& entry) {
    const QString keyword = entry.kode;
    // Fetched first for its boxes, then brought to the front; without the dialog nothing happens.
    // The search is started here, so the cashier sees the matches for the text already typed.
    auto* dlg = reg().get<CcJualBarang>(names_.goodsLookup);
    if (!dlg)
        return;
    reg().focus(names_.goodsLookup);
    dlg->TxtCari->setText(keyword);
    dlg->TxtCari->setFocus();
    dlg->LakukanPencarian();
}

bool CashierScreenBase::quantityRefused(const EntrySplit& entry) {
    // Looks at the quantity as typed, not at the number made of it, so that a text which is no
    // proper figure can be reported. A true result means the message has been shown and the focus
    // is back in the quantity box; the caller just stops.
    const QString problem = figureProblem({{QStringLiteral("Jumlah"), entry.typed}});
    if (problem.isEmpty())
        return false;
    Msg::info(this, problem);
    quantityBox()->setFocus();
    return true;
}

void CashierScreenBase::CekBarangCukup() { CekBarangCukup(readEntry()); }

void CashierScreenBase::CekBarangCukup(const EntrySplit& entry) {
    if (quantityRefused(entry))
        return;
    const double jumlah = entry.jumlah;
    std::optional<EntryGoods> goods;
    // The goods are read again here and not taken from entry_, so the comparison uses the stock as
    // it is now. When the read fails the line is not added.
    if (!withDb(this, [&](Db& db) { goods = entryGoods(db, entry.kode); }))
        return;
    // Goods that are not found count as stock 0, so a quantity above 0 brings up the question. A
    // stock of 3 lets 3 pass without it and asks for 5.
    const double stok = goods ? goods->stok : 0;
    const QString satuan = goods ? goods->goods.satuan : QString();
    // The quantity typed in the entry, not a box that may lag behind it.
    if (stok < jumlah) {
        const QString crlf = QStringLiteral("\r\n");
        const QString question = QStringLiteral("Stok tidak cukup") + QString(10, u' ') + crlf + QStringLiteral("Stok = ") +
                                 text(stok) + u' ' + satuan + crlf + crlf + QStringLiteral("Apakah anda ingin melanjutkan ?") +
                                 crlf + crlf;
        if (!Msg::question(this, question, QStringLiteral("Stok tidak cukup"), Msg::Icon::Question, Msg::Button::No)) {
            // Lets the screen react to the "no"; nothing has been added to the sale at this point.
            stockDeclined();
            return;
        }
    }
    IsiKolomBelanja(entry);
}

void CashierScreenBase::IsiKolomBelanja() { IsiKolomBelanja(readEntry()); }

void CashierScreenBase::IsiKolomBelanja(const EntrySplit& entry) {
    const double jumlah = entry.jumlah;
    TxtJumlah->setText(text(jumlah));
    // Has to run before the test below, which reads the total this works out from the new
    // quantity.
    AturHitungan();
    // Without goods, price, quantity or total no line is made, and the entry stays as it is, with
    // no message.
    if (!entry_ || number(TxtHargaJual->text()) == 0 || jumlah == 0 || number(TxtTotal->text()) == 0)
        return;
    // The goods row the entry found, by its code as stored: the posting moves that row's stock, books
    // its points and rates it, whatever spelling the cashier typed.
    LineGoods goods = entry_->goods;
    // The price in the box wins over the price of the goods, since an operator with the right may
    // have changed it.
    goods.hargaJual = number(TxtHargaJual->text());
    const SaleLine line = makeLine(goods, jumlah, number(TxtDiskPersen->text()));
    // The line goes to the end of both lines_ and LV1: deleting uses one row number for the two,
    // so they must keep the same order and length.
    lines_.append(line);
    LV1->addRow(lineCells(line));
    // clearEntry() also empties the discount box, so copyCustomerDiscounts() has to follow it to
    // fill in the customer's discount for the next line. That call still shows the old totals, as
    // calc_ learns of the new line only in refreshTotals().
    clearEntry();
    lineAdded();
    copyCustomerDiscounts();
    refreshTotals();
    TxtKode->setFocus();
}

void CashierScreenBase::mnuHapus_Click() {
    const QModelIndex current = LV1->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const QString nama = row >= 0 ? LV1->text(row, 2) : QString();
    // Without a current row, row is -1 and nothing is removed whatever the answer. Otherwise the
    // same row leaves lines_ and the list, and the totals are worked out from what remains.
    if (confirmLineDelete(this, nama, QStringLiteral("Batalkan Penjualan")) && row >= 0 && row < lines_.size()) {
        lines_.removeAt(row);
        LV1->listModel()->removeRowAt(row);
        refreshTotals();
    }
    TxtKode->setFocus();
}

// --- totals -------------------------------------------------------------------------------------

void CashierScreenBase::entryFigures() {
    const double jumlah = number(TxtJumlah->text());
    // Works from the boxes, so that a changed price, discount or quantity shows at once; only the
    // purchase price comes from entry_. A quantity of 0 or less, or an entry without a goods name,
    // empties the three results instead of showing 0.
    if (jumlah > 0 && !TxtNama->text().isEmpty()) {
        const LineFigures lf = lineFigures(number(TxtHargaJual->text()), entry_ ? entry_->goods.hargaBeli : 0,
                                           number(TxtDiskPersen->text()), jumlah);
        TxtDiskRp->setText(text(lf.diskon));
        TxtHargaBersih->setText(text(lf.hargaBersih));
        TxtTotal->setText(text(lf.total));
    } else {
        TxtDiskRp->clear();
        TxtHargaBersih->clear();
        TxtTotal->clear();
    }
}

void CashierScreenBase::refreshTotals() {
    // The amounts of a viewed sale are the stored ones and must not be worked out again.
    if (HENTIKANHITUNGAN)
        return;
    // The rounding unit is read afresh whenever the subtotal may have changed.
    double unit = 0;
    withDb(this, [&unit](Db& db) { unit = salesRoundingUnit(db); });
    // unit is still 0 when the read failed. It is set before the lines, so the totals shown below
    // rest on the rounding unit just read.
    calc_.setRoundingUnit(unit);
    calc_.setLines(lines_);
    showTotals();
}

// The light counterpart of refreshTotals(): it works out the entry and shows calc_ as it stands,
// without reading the database. It does not hand lines_ to calc_, so a change of the lines needs
// refreshTotals().
void CashierScreenBase::AturHitungan() {
    if (HENTIKANHITUNGAN)
        return;
    entryFigures();
    showTotals();
}

void CashierScreenBase::showTotals() {
    const SaleTotals& t = calc_.totals();
    // A box the cashier types in is rewritten only when its figure changed, so typing is not undone.
    auto put = [](QLineEdit* box, double value) {
        // If the cashier has typed "1000" and calc_ holds 1000, the text stays and so does the
        // cursor. The test for an empty box stands apart so that a figure of 0 is written into it
        // too.
        if (box->text().isEmpty() || number(box->text()) != value)
            box->setText(text(value));
    };
    TxtDiskonPersen->setText(text(calc_.diskonPersen()));
    // A sale without lines shows empty amounts, not zeros. The money paid, TxtTunai, is left alone
    // in both branches.
    if (!calc_.hasLines()) {
        TxtSubTotal->clear();
        TxtGrandTotal->clear();
        TxtKembali->clear();
        TxtPembulatan->clear();
        TxtDiskonRp->clear();
    } else {
        TxtSubTotal->setText(text(t.subTotal));
        put(TxtDiskonRp, t.diskonRp);
        put(TxtPembulatan, t.pembulatan);
        TxtGrandTotal->setText(text(t.grandTotal));
        TxtKembali->setText(text(t.kembali));
    }
    TampilkanUangFormatAngkaBesar();
}

void CashierScreenBase::TampilkanUangFormatAngkaBesar() {
    const SaleTotals& t = calc_.totals();
    // The state of CmdSimpan tells displayState() whether the sale is still open. Code that
    // changes the button therefore has to refresh the display afterwards, as CmdSimpan_Click()
    // does through AturHitungan() and viewSavedSale() by calling this method.
    const DisplayState d = displayState(calc_.lineCount(), t.grandTotal, calc_.tunai(), t.kembali, number(TxtHari->text()),
                                        CmdSimpan->isEnabled());
    showBigDisplay(d, groupedTotal(d.value), LblTampil, LblTampilKet, LblCukup, LblTersimpan);
}

// --- parties and terms --------------------------------------------------------------------------

void CashierScreenBase::setPelangganKode(const QString& kode) { TxtPelangganKode->setText(kode); }

void CashierScreenBase::focusEntry() { TxtKode->setFocus(); }

void CashierScreenBase::TampilkanPelanggan() {
    // Remembers the text that is looked up. currentSale() compares it with the box to tell whether
    // pelanggan_ still belongs to what stands there.
    pelangganKetik_ = TxtPelangganKode->text();
    pelangganKandidat_.clear();
    // Filled in before the read: when nobody is found or the read fails, the typed text without
    // its outer blanks stands as the code, with no name, address or discounts.
    pelanggan_ = SaleParty{pelangganKetik_.trimmed(), {}, {}, {}};
    diskonPerUnit_.clear();
    diskonPerFaktur_.clear();
    std::optional<SaleCustomer> c;
    // The text as it stands: a code picked from the list comes with its blanks.
    if (!pelangganKetik_.trimmed().isEmpty())
        withDb(this, [&](Db& db) { c = saleCustomer(db, pelangganKetik_, &pelangganKandidat_); });
    if (c) {
        pelanggan_.kode = c->party.kode;
        pelanggan_.nama = c->party.nama;
        pelanggan_.alamat = c->party.alamat;
        pelanggan_.telpon = c->party.telpon;
        diskonPerUnit_ = c->diskonPerUnit;
        diskonPerFaktur_ = c->diskonPerFaktur;
    }
    TxtPelangganNama->setText(pelanggan_.nama);
    TxtPelangganAlamat->setText(pelanggan_.alamat);
    TxtPelangganTelpon->setText(pelanggan_.telpon);
    TxtPelangganDiskonPerUnit->setText(diskonPerUnit_);
    TxtPelangganDiskonPerFaktur->setText(diskonPerFaktur_);
    copyCustomerDiscounts();
}

void CashierScreenBase::copyCustomerDiscounts() {
    // The entry takes the customer's per-unit discount, the sale its invoice discount.
    TxtDiskPersen->setText(text(number(diskonPerUnit_)));
    calc_.setDiskonPersen(number(diskonPerFaktur_));
    AturHitungan();
}

void CashierScreenBase::IsiSales() {
    QStringList codes;
    withDb(this, [&codes](Db& db) { codes = salePartyCodes(db, SalePartyKind::Sales); });
    // Refilling the combo would otherwise report changes of its text that nobody typed. The text
    // is kept aside because clear() drops it, and goes back even when it is not among the codes or
    // the read failed and the list is empty.
    const QSignalBlocker block(TxtSalesKode);
    const QString typed = TxtSalesKode->currentText();
    TxtSalesKode->clear();
    TxtSalesKode->addItems(codes);
    setComboCode(TxtSalesKode, typed);
}

void CashierScreenBase::IsiDokter() {
    QStringList codes;
    withDb(this, [&codes](Db& db) { codes = salePartyCodes(db, SalePartyKind::Dokter); });
    const QSignalBlocker block(TxtDokterKode);
    const QString typed = TxtDokterKode->currentText();
    TxtDokterKode->clear();
    TxtDokterKode->addItems(codes);
    setComboCode(TxtDokterKode, typed);
}

void CashierScreenBase::showParty(const SaleParty& party, QLabel* nama, QLabel* alamat, QLabel* telpon) {
    nama->setText(party.nama);
    alamat->setText(party.alamat);
    telpon->setText(party.telpon);
}

// The sales person or doctor the box's text finds, with its code as stored (blanks included); a text
// that finds none stands as the code, without its outer blanks.
SaleParty CashierScreenBase::boxParty(QComboBox* box, SalePartyKind kind) {
    // The text as it stands: a code picked from the list comes with its blanks.
    const QString typed = box->currentText();
    std::optional<SaleParty> p;
    if (!typed.trimmed().isEmpty())
        withDb(this, [&](Db& db) { p = saleParty(db, kind, typed); });
    return p.value_or(SaleParty{typed.trimmed(), {}, {}, {}});
}

void CashierScreenBase::TampilkanSales() {
    sales_ = boxParty(TxtSalesKode, SalePartyKind::Sales);
    showParty(sales_, TxtSalesNama, TxtSalesAlamat, TxtSalesTelpon);
}

void CashierScreenBase::TampilkanDokter() {
    dokter_ = boxParty(TxtDokterKode, SalePartyKind::Dokter);
    showParty(dokter_, TxtDokterNama, TxtDokterAlamat, TxtDokterTelpon);
}

void CashierScreenBase::onTermChanged(const QString& t) {
    switchTerms(t, {TxtHari, LblHari, TxtJatuhTempo, LblJatuhTempo, TxtTunai, {TxtTunai, LblTunai, TxtKembali, LblKembali},
                    this, QStringLiteral("Penjualan")});
}

void CashierScreenBase::onHariChanged() {
    // The due date follows from the sale's date and the days in TxtHari. currentSale() carries
    // only the days; the text shown here goes to the receipt.
    const QDate due = dueDate(TxtTanggal->date(), TxtHari->text());
    TxtJatuhTempo->setText(englishDate(due, QStringLiteral("dd-MMMM-yyyy")));
}

// --- the sale -----------------------------------------------------------------------------------

Sale CashierScreenBase::currentSale() const {
    // A viewed sale is given back as it was read, so a receipt printed again shows the stored sale
    // and not what the boxes or the customer records say now.
    if (viewed_)
        return *viewed_;
    Sale sale;
    SaleHeader& h = sale.header;
    h.faktur = TxtFaktur->text().trimmed();
    h.tanggal = TxtTanggal->date();
    h.tunaiKredit = TxtTunaiKredit->currentText();
    h.nHari = TxtHari->text();
    h.pelanggan = pelanggan_;
    // The stored code of the customer found for the box's text; the text without outer blanks when it
    // found none (or changed since).
    if (TxtPelangganKode->text() != pelangganKetik_)
        h.pelanggan.kode = TxtPelangganKode->text().trimmed();
    h.pelangganDiskonPerUnit = diskonPerUnit_;
    h.pelangganDiskonPerFaktur = diskonPerFaktur_;
    h.dokter = dokter_;
    h.sales = sales_;
    // The amounts come from calc_ and not from the boxes, which only show its figures. The caller
    // runs AturHitungan() first when it wants both to agree.
    h.diskonPersen = calc_.diskonPersen();
    h.totals = calc_.totals();
    h.tunai = calc_.tunai();
    sale.lines = lines_;
    return sale;
}

void CashierScreenBase::CmdSimpan_Click() {
    // The button is tested here as well, so a call that does not come from a click cannot save a
    // sale twice.
    if (!CmdSimpan->isEnabled() || !rightHeld(this, kRight))
        return;
    AturHitungan();
    const Sale sale = currentSale();
    if (const std::optional<SaleRefusal> refusal = checkSale(sale, TxtNama->text())) {
        Msg::info(this, refusal->message, refusal->title);
        fieldBox(refusal->focus)->setFocus();
        return;
    }
    // The screen's own last question; a "no" leaves the sale open, with nothing written.
    if (!confirmSave(sale))
        return;
    // Disabled before the posting starts, so that a second call ends at the test at the top while
    // this one is under way.
    CmdSimpan->setEnabled(false);
    PostedSale posted;
    if (!withDb(this, [&](Db& db) {
            // Ties the posting to the content of this sale for as long as the lambda runs.
            // saveAttempt_ lives on after a failure, so saving again is known as the same document
            // until newDocument() is called.
            const CarriedAttempt carry(saveAttempt_, saleContent(sale));
            posted = postSale(db, sale, OperatorAktif, now(), names_.screen);
        })) {
        // Nothing was written: the sale stays on the screen to be saved again.
        CmdSimpan->setEnabled(true);
        return;
    }
    TxtFaktur->setText(posted.faktur);
    TxtWaktu->setDateTime(posted.waktu);
    // Disabling the list is what makes hasUnsavedSale() false from here on, so closing the screen
    // or starting a new sale no longer offers to hold this one. The drawer opens last, once the
    // sale is stored.
    DisableIsian();
    CmdSimpan->setEnabled(false);
    AturHitungan();
    CmdCetak->setFocus();
    BukaCashDrawer();
}

QWidget* CashierScreenBase::fieldBox(SaleField field) const {
    switch (field) {
    case SaleField::Kode:
        return TxtKode;
    case SaleField::PelangganKode:
        return TxtPelangganKode;
    case SaleField::Tunai:
        return TxtTunai;
    case SaleField::Simpan:
        return CmdSimpan;
    case SaleField::Baru:
        // Leaves the switch, so Baru shares the return below with a value that matches none of the
        // cases.
        break;
    }
    return CmdBaru;
}

void CashierScreenBase::CmdCetak_Click() {
    const Sale sale = currentSale();
    // The disabled save button stands for "already saved". A refusal is shown before the right is
    // asked for, and its focus names the box that needs attention.
    const ReceiptCommand command = receiptCommand(sale, TxtNama->text(), !CmdSimpan->isEnabled(), TxtStruk->currentText());
    if (command.refusal) {
        Msg::info(this, command.refusal->message, command.refusal->title);
        fieldBox(command.refusal->focus)->setFocus();
        return;
    }
    if (!rightHeld(this, kRight))
        return;
    printSaleReceipt(this, sale, TxtWaktu->dateTime(), TxtJatuhTempo->text(), command.layout);
    fieldBox(command.focus)->setFocus();
}

void CashierScreenBase::CmdBaru_Click() {
    // Returns only when the clerk chose to hold the sale and that failed. A "no" drops the unsaved
    // lines and goes straight to the new sale; after a successful hold the screen has already been
    // emptied once by PendingPenjualanGLOBAL().
    if (hasUnsavedSale() &&
        Msg::question(this,
                      QStringLiteral("Transaksi Anda belum disimpan, apakah transaksi ingin dimasukkan ke daftar Pending "
                                     "Transaksi ? "),
                      QStringLiteral("Konfirmasi Pending"), Msg::Icon::Question) &&
        !PendingPenjualanGLOBAL())
        return;  // the hold failed: the sale stays
    AturTransaksiBaru();
}

void CashierScreenBase::CmdPending_Click() {
    if (lines_.isEmpty())
        return;
    // Off while the sale is being held; PendingPenjualanGLOBAL() turns it on again after success
    // and after failure. For a saved or viewed sale that method returns at once, and the button
    // stays off as DisableIsian() left it.
    CmdPending->setEnabled(false);
    PendingPenjualanGLOBAL();
}

bool CashierScreenBase::PendingPenjualanGLOBAL() {
    // True means that no unsaved sale stands in the way, so a sale already saved counts as done;
    // false means it is still on the screen.
    if (!hasUnsavedSale())
        return true;
    if (!rightHeld(this, kRight)) {
        CmdPending->setEnabled(true);
        return false;
    }
    const Sale sale = currentSale();
    if (!withDb(this, [&](Db& db) {
            // The hold has an attempt of its own, apart from saveAttempt_, so a failed save and a
            // later hold of the same sale are not taken for one another.
            const CarriedAttempt carry(holdAttempt_, saleContent(sale));
            holdSale(db, sale, OperatorAktif, now());
        })) {
        CmdPending->setEnabled(true);
        return false;
    }
    AturTransaksiBaru();
    CmdPending->setEnabled(true);
    Msg::info(this, QStringLiteral("Transaksi telah dipending"), QStringLiteral("Pending Transaksi"));
    return true;
}

void CashierScreenBase::CmdDaftarPending_Click() {
    reg().focus(names_.heldList);
}

namespace {
// Opens a dialog of the screen owned by it, so that it blocks the screen while it is open.
void openOwned(const QString& name, const QString& screen) {
    if (!reg().isRegistered(name))
        return;
    // The owner is set before the dialog is shown, as that is what ties it to this screen. A name
    // that is not registered does nothing.
    reg().setOwnerForm(name, screen);
    reg().focus(name);
}
}  // namespace

void CashierScreenBase::CmdPelanggan_Click() { openOwned(names_.customerLookup, names_.form); }

void CashierScreenBase::CmdPelangganInput_Click() { openOwned(names_.customerEntry, names_.form); }

void CashierScreenBase::showSale(const Sale& sale) {
    const SaleHeader& h = sale.header;
    // Another sale on the screen (recalled or viewed) is another document.
    saveAttempt_.newDocument();
    holdAttempt_.newDocument();
    // Switched on again before anything else, because a sale viewed before may have stopped the
    // calculation that refreshTotals() needs below.
    HENTIKANHITUNGAN = false;
    clearEntry();
    lines_ = sale.lines;
    QVector<QStringList> rows;
    for (const SaleLine& l : lines_)
        rows.append(lineCells(l));
    LV1->setRows(rows);
    TxtFaktur->setText(h.faktur);
    if (h.tanggal.isValid())
        TxtTanggal->setDate(h.tanggal);
    TxtTunaiKredit->setEditText(h.tunaiKredit);
    onTermChanged(h.tunaiKredit);
    TxtHari->setText(h.nHari);
    // The customer is shown from the customers; the held name and discount captions stand.
    {
        const QSignalBlocker block(TxtPelangganKode);
        TxtPelangganKode->setText(h.pelanggan.kode);
    }
    TampilkanPelanggan();
    // TampilkanPelanggan() has just filled in the customer as stored today. Name and discounts are
    // then put back to those of the sale, while address and telephone stay those of the customer
    // record.
    pelanggan_.nama = h.pelanggan.nama;
    diskonPerUnit_ = h.pelangganDiskonPerUnit;
    diskonPerFaktur_ = h.pelangganDiskonPerFaktur;
    TxtPelangganNama->setText(pelanggan_.nama);
    TxtPelangganDiskonPerUnit->setText(diskonPerUnit_);
    TxtPelangganDiskonPerFaktur->setText(diskonPerFaktur_);
    setComboCode(TxtDokterKode, h.dokter.kode);
    dokter_ = h.dokter;
    showParty(dokter_, TxtDokterNama, TxtDokterAlamat, TxtDokterTelpon);
    setComboCode(TxtSalesKode, h.sales.kode);
    sales_ = h.sales;
    showParty(sales_, TxtSalesNama, TxtSalesAlamat, TxtSalesTelpon);
    // The held amounts: the rounding and a discount that differ from the worked ones were typed.
    calc_.clear();
    // Repeated now that the sale's own discounts are in place; the call inside
    // TampilkanPelanggan() had used the customer's present ones.
    copyCustomerDiscounts();
    refreshTotals();
    // If the percentage gives 5000 and the sale holds 4000, the 4000 was typed and is entered as
    // such; equal amounts stay worked out and go on following the lines. The rounding is compared
    // after this, because a different discount can change the worked rounding.
    if (calc_.totals().diskonRp != h.totals.diskonRp)
        calc_.typeDiskonRp(h.totals.diskonRp);
    if (calc_.totals().pembulatan != h.totals.pembulatan)
        calc_.typePembulatan(h.totals.pembulatan);
    TxtTunai->setText(text(h.tunai));
    AturHitungan();
}

void CashierScreenBase::viewSavedSale(const Sale& sale) {
    showSale(sale);
    // Set after showSale(), which turns the calculation on and needs it, and before the boxes are
    // written, so that a calculation set off by their changes cannot replace the stored amounts.
    HENTIKANHITUNGAN = true;
    viewed_ = sale;
    const SaleHeader& h = sale.header;
    if (h.waktu.isValid())
        TxtWaktu->setDateTime(h.waktu);
    // The amounts as they were stored, not worked out again.
    TxtSubTotal->setText(text(h.totals.subTotal));
    // Written only when the sale carries a return amount; otherwise the box keeps what it shows.
    if (h.returRp)
        TxtReturRp->setText(text(*h.returRp));
    TxtDiskonPersen->setText(text(h.diskonPersen));
    TxtDiskonRp->setText(text(h.totals.diskonRp));
    TxtPembulatan->setText(text(h.totals.pembulatan));
    TxtGrandTotal->setText(text(h.totals.grandTotal));
    TxtTunai->setText(text(h.tunai));
    TxtKembali->setText(text(h.totals.kembali));
    DisableIsian();
    CmdSimpan->setEnabled(false);
    // Called directly, since AturHitungan() now returns at once. It comes after the save button is
    // disabled, so the display shows the sale as stored.
    TampilkanUangFormatAngkaBesar();
}

bool CashierScreenBase::recallHeldSale(const QString& heldCode) {
    if (!rightHeld(this, kRight))
        return false;
    // Read and deleted as one: a sale still held after a failure is not on the screen, and a sale
    // another workstation took first is not posted twice.
    std::optional<Sale> sale;
    // A failed read leaves the screen as it was, with the sale still held.
    if (!withDb(this, [&](Db& db) { sale = takeHeldSale(db, heldCode); }))
        return false;
    // No sale without an error means that it is no longer held. The screen is emptied before the
    // message, so no earlier sale is left on it.
    if (!sale) {
        AturTransaksiBaru();
        Msg::info(this, heldSaleTakenText(heldCode));
        return false;
    }
    showSale(*sale);
    // The screen may have shown a saved sale with its boxes disabled, so they are enabled first;
    // the operator's permissions then narrow them again.
    EnableIsian();
    MenampilkanRubahTanggalHarga();
    CmdSimpan->setEnabled(true);
    AturHitungan();
    TxtKode->setFocus();
    return true;
}

namespace {
// One clock for all cashier screens, made on first use. While it is empty, now() gives the system
// time, so passing an empty function to setClock() goes back to that.
std::function<QDateTime()>& screenClock() {
    static std::function<QDateTime()> clock;
    return clock;
}
}  // namespace

void CashierScreenBase::setClock(std::function<QDateTime()> clock) { screenClock() = std::move(clock); }

QDateTime CashierScreenBase::now() { return screenClock() ? screenClock()() : QDateTime::currentDateTime(); }

void CashierScreenBase::BukaCashDrawer() {
    CahDrawer::openConfiguredDrawer();
}

// --- keys and closing ---------------------------------------------------------------------------

bool CashierScreenBase::functionKey(int key) {
    // True means the key is used up, even when it had no effect, as F1 with a disabled code box or
    // Escape answered with "no". F3, F4, F8 and F9 go through click(), which does nothing on a
    // disabled button; F10 to F12 call their methods directly, so those must check the state of
    // the sale themselves.
    switch (key) {
    case Qt::Key_Escape:
        if (Msg::question(this, QStringLiteral("Keluar dari jendela Penjualan ?     "), QString(), Msg::Icon::Question))
            close();
        return true;
    case Qt::Key_F1:
        if (TxtKode->isEnabled())
            TampilkanDataBarangENTER();
        return true;
    case Qt::Key_F2:
        TxtJumlah->setFocus();
        return true;
    case Qt::Key_F3:
        CmdPelanggan->click();
        return true;
    case Qt::Key_F4:
        CmdPelangganInput->click();
        return true;
    case Qt::Key_F5:
        TxtPembulatan->setFocus();
        return true;
    case Qt::Key_F6:
        // The box is disabled for an operator without the right to the invoice discount.
        if (TxtDiskonRp->isEnabled())
            TxtDiskonRp->setFocus();
        return true;
    case Qt::Key_F7:
        TxtTunai->setFocus();
        return true;
    case Qt::Key_F8:
        CmdSimpan->click();
        return true;
    case Qt::Key_F9:
        CmdCetak->click();
        return true;
    case Qt::Key_F10:
        CmdPending_Click();
        return true;
    case Qt::Key_F11:
        CmdDaftarPending_Click();
        return true;
    case Qt::Key_F12:
        CmdBaru_Click();
        return true;
    default:
        return false;
    }
}

bool CashierScreenBase::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed on the whole application, so it also sees the keys of other windows;
    // only those of widgets in this window count.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys with Shift, Ctrl or Alt pass on untouched. The keypad modifier is let through, so
        // the Delete key of the number pad works like the other one.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            // Only in the list does Delete remove a line; in a text box it goes on deleting
            // characters.
            if (watched == LV1 && key->key() == Qt::Key_Delete) {
                mnuHapus_Click();
                return true;
            }
            if (functionKey(key->key()))
                return true;
        }
    }
    if (doubleClickLookup(watched, event,
                          {{TxtKode, [this] { BukaPencarianBarang(); }}, {TxtPelangganKode, [this] { CmdPelanggan_Click(); }}}))
        return true;
    return OwnedDialog::eventFilter(watched, event);
}

void CashierScreenBase::closeEvent(QCloseEvent* event) {
    // An unsaved sale is held; when the hold fails the screen stays open with it.
    CmdPending_Click();
    // Still true only when holding failed or the right was missing. This test comes before the
    // filter is removed and the main window shown, so a refused close changes neither.
    if (hasUnsavedSale()) {
        event->ignore();
        return;
    }
    // Taken off here because it hangs on the application, not on this window; left in place it
    // would go on filtering after the screen is closed.
    qApp->removeEventFilter(this);
    if (QWidget* main = reg().mainWindow()) {
        // Read before show(), which would make the answer false in every case.
        const bool wasHidden = main->isHidden();
        main->show();
        // The main window comes back as the clerk left it for the screen: with the hub in front.
        if (wasHidden && reg().isLoaded(kHub))
            reg().focus(kHub);
    }
    // loaded() asks for the backdrop without opening one; when there is none the cast gives null
    // and this step is skipped.
    if (auto* back = qobject_cast<CashierBackdrop*>(reg().loaded(names_.backdrop)))
        back->Keluar();
    OwnedDialog::closeEvent(event);
}

void CashierScreenBase::bringToFront() { showCashierScreen(names_.backdrop, names_.form); }

}  // namespace tk
