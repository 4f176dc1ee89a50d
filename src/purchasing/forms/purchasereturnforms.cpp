#include "purchasing/forms/purchasereturnforms.h"

#include "core/numbers.h"
#include "db/pengaturan.h"
#include "io/settingsstore.h"
#include "print/forms/printtarget.h"
#include "sales/salelist.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/searchbox.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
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

QString sizeSetting() {
    const QString stored =
        SettingsStore::GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("ReturBeli")).trimmed();
    return stored.isEmpty() ? QStringLiteral("KECIL") : stored;
}

QList<ListColumn> lineColumns(const QString& priceHead) {
    return {{QStringLiteral("NO"), 0},          {QStringLiteral("Kode"), 2000},   {QStringLiteral("Nama"), 3000},
            {QStringLiteral("Jumlah"), 1500},   {QStringLiteral("Satuan"), 1500}, {QStringLiteral("Isi"), 1500},
            {QStringLiteral("TotalIsi"), 1500}, {priceHead, 1500},                {QStringLiteral("Total"), 1500}};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// BbReturBeli

BbReturBeli::BbReturBeli() {
    setObjectName(kReturn);
    setWindowTitle(QStringLiteral("Retur Pembelian"));
    setFixedSize(twips(14565), twips(7875));
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this, Look::font(QStringLiteral("MS Sans Serif"), 9.75));
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    f.label(QString(), QStringLiteral("TANGGAL"), {120, 120, 1335, 255});
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {1560, 120, 1935, 330});
    f.label(QString(), QStringLiteral("NO. RETUR"), {120, 540, 1335, 255});
    TxtFakturReturBeli = f.textBox(QStringLiteral("TxtFakturReturBeli"), {1560, 540, 1935, 330});
    CmdNoReturAuto = f.button(QStringLiteral("CmdNoReturAuto"), QStringLiteral("Auto"), {3600, 540, 735, 330}, tahoma);
    f.label(QString(), QStringLiteral("NO. FAKTUR"), {120, 960, 1335, 255});
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {1560, 960, 1935, 330});
    CmdNoFakturBrowse = f.button(QStringLiteral("CmdNoFakturBrowse"), QStringLiteral("Cari"), {3600, 960, 735, 330}, tahoma);
    QGroupBox* sup = f.frame(QStringLiteral("FramePelanggan"), QStringLiteral("Data Suplier"), {4440, 60, 5295, 1335});
    QGroupBox* trx = f.frame(QStringLiteral("FrameTransaksi"), QStringLiteral("Data Transaksi"), {9840, 60, 4575, 1335});
    const FormBuilder fs = f.in(sup), ft = f.in(trx);
    auto caption = [](const FormBuilder& b, const QString& text, double top) { b.label(QString(), text, {120, top, 1215, 255}); };
    auto display = [](const FormBuilder& b, const char* name, double top, double width) {
        return b.label(QString::fromUtf8(name), QString(), {1440, top, width, 255});
    };
    caption(fs, QStringLiteral("Kode Suplier"), 240);
    caption(fs, QStringLiteral("Nama Suplier"), 480);
    caption(fs, QStringLiteral("Alamat Suplier"), 720);
    caption(fs, QStringLiteral("Telpon Suplier"), 960);
    TxtSuplierKode = display(fs, "TxtSuplierKode", 240, 3735);
    TxtSuplierNama = display(fs, "TxtSuplierNama", 480, 3735);
    TxtSuplierAlamat = display(fs, "TxtSuplierAlamat", 720, 3735);
    TxtSuplierTelpon = display(fs, "TxtSuplierTelpon", 960, 3735);
    caption(ft, QStringLiteral("Faktur Pembelian"), 240);
    caption(ft, QStringLiteral("Tanggal"), 540);
    caption(ft, QStringLiteral("Tunai/Kredit"), 840);
    TxtFaktur2 = display(ft, "TxtFaktur2", 240, 3015);
    TxtTanggalFaktur = display(ft, "TxtTanggalFaktur", 540, 3015);
    TxtTunaiKredit = display(ft, "TxtTunaiKredit", 840, 3015);

    LVa = f.list(QStringLiteral("LVa"), {120, 1500, 14295, 2055});
    LVa->setColumns(lineColumns(QStringLiteral("HargaBersih")));
    const QStringList entry = {QStringLiteral("Kode/barcode (F1)"), QStringLiteral("Nama"),     QStringLiteral("Jumlah"),
                               QStringLiteral("Satuan"),            QStringLiteral("Isi"),      QStringLiteral("TotalIsi"),
                               QStringLiteral("HargaBersih"),       QStringLiteral("Total")};
    const double lefts[] = {120, 1920, 5040, 6480, 7920, 9360, 10800, 12600};
    const double widths[] = {1695, 3015, 1335, 1335, 1335, 1335, 1695, 1695};
    QLineEdit** boxes[] = {&TxtKode, &TxtNama, &TxtJumlah, &TxtSatuan, &TxtIsi, &TxtTotalIsi, &TxtHargaBersih, &TxtTotal};
    const char* names[] = {"TxtKode", "TxtNama", "TxtJumlah", "TxtSatuan", "TxtIsi", "TxtTotalIsi", "TxtHargaBersih", "TxtTotal"};
    for (int i = 0; i < 8; ++i) {
        f.label(QString(), entry[i], {lefts[i], 3600, widths[i], 255});
        *boxes[i] = f.textBox(QString::fromLatin1(names[i]), {lefts[i], 3840, widths[i], 330});
    }
    for (QLineEdit* b : {TxtNama, TxtSatuan, TxtIsi, TxtTotalIsi, TxtHargaBersih, TxtTotal}) {
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::ClickFocus);
    }
    LV1 = f.list(QStringLiteral("LV1"), {120, 4260, 14295, 1935});
    LV1->setColumns(lineColumns(QStringLiteral("HargaBeli")));
    f.label(QString(), QStringLiteral("Total Nilai Retur"), {120, 6300, 2400, 255});
    TxtSubTotal = f.label(QStringLiteral("TxtSubTotal"), QString(), {2640, 6300, 1935, 255});
    LblTunai = f.label(QStringLiteral("LblTunai"), QStringLiteral("Total Uang Dibayarkan"), {120, 6660, 2400, 255});
    TxtTunai = f.textBox(QStringLiteral("TxtTunai"), {2640, 6660, 1935, 330});
    LblHutang = f.label(QStringLiteral("LblHutang"), QStringLiteral("Total Mengurangi Hutang"), {120, 7020, 2400, 255});
    TxtHutang = f.textBox(QStringLiteral("TxtHutang"), {2640, 7020, 1935, 330});
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan [F8]"), {9840, 6300, 1455, 495}, tahoma);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak [F9]"), {11400, 6300, 1455, 495}, tahoma);
    TxtStruk = f.combo(QStringLiteral("TxtStruk"), {11400, 6900, 1455, 315});
    TxtStruk->addItems({QStringLiteral("KECIL"), QStringLiteral("SEDANG"), QStringLiteral("BESAR")});
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    CmdBaru = f.button(QStringLiteral("CmdBaru"), QStringLiteral("Baru [F5]"), {12960, 6300, 1455, 495}, tahoma);

    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { TampilkanDataPembelian(); });
    connect(TxtFakturReturBeli, &QLineEdit::textEdited, this, [this] { autoNumber_ = false; });
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TampilkanDataBarang(); });
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] { splitFrom(TxtTunai); });
    connect(TxtHutang, &QLineEdit::textChanged, this, [this] { splitFrom(TxtHutang); });
    connect(LVa, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { TxtKode->setText(LVa->text(i.row(), 1)); });
    connect(CmdNoReturAuto, &QPushButton::clicked, this, [this] { AturFaktur(); });
    connect(CmdNoFakturBrowse, &QPushButton::clicked, this, [this] { CmdNoFakturBrowse_Click(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    connect(CmdBaru, &QPushButton::clicked, this, [this] { CmdBaru_Click(); });
    connect(TxtStruk, &QComboBox::activated, this, [this] {
        SettingsStore::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("ReturBeli"),
                                   TxtStruk->currentText().trimmed().toUpper());
        CmdCetak->setFocus();
    });
    LV1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LV1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (LV1->isEmpty())
            return;
        QMenu menu(this);
        menu.addAction(QStringLiteral("Hapus"), this, [this] { mnuHapus_Click(); });
        menu.exec(LV1->viewport()->mapToGlobal(at));
    });
    for (QWidget* w : std::initializer_list<QWidget*>{TxtKode, TxtJumlah, LV1, TxtFaktur})
        w->installEventFilter(this);
}

void BbReturBeli::showEvent(QShowEvent* event) {
    load();
    QWidget::showEvent(event);
}

void BbReturBeli::setInputs(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{TxtTanggal, TxtFakturReturBeli, TxtFaktur, LVa, TxtKode, TxtNama,
                                                      TxtJumlah, TxtSatuan, TxtHargaBersih, TxtTotal, LV1, TxtTunai,
                                                      TxtHutang, CmdSimpan, CmdNoReturAuto, CmdNoFakturBrowse})
        w->setEnabled(on);
}

void BbReturBeli::AturTransaksiBaru() {
    TxtStruk->setEditText(sizeSetting());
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
        const QSignalBlocker a(TxtTunai), b(TxtHutang);
        TxtTunai->clear();
        TxtHutang->clear();
    }
    AturHitungan();
    CmdSimpan->setEnabled(true);
}

void BbReturBeli::AturFaktur() {
    QString number;
    if (withDb(this, [&](Db& db) { number = nextPurchaseReturnNumber(db); })) {
        TxtFakturReturBeli->setText(number);
        autoNumber_ = true;
    }
}

void BbReturBeli::CmdNoFakturBrowse_Click() { FormRegistry::instance().focus(kPicker); }

void BbReturBeli::TampilkanDataPembelian() {
    std::optional<BoughtInvoice> inv;
    const QString text = TxtFaktur->text();
    if (!text.trimmed().isEmpty())
        withDb(this, [&](Db& db) { inv = loadBoughtInvoice(db, text); });
    // The returned lines belong to the purchase shown: another purchase drops them.
    const QString before = invoice_ ? invoice_->faktur : QString();
    if (!inv || inv->faktur != before) {
        lines_.clear();
        showLines();
    }
    invoice_ = inv;
    TxtSuplierKode->setText(inv ? inv->suplierKode : QString());
    TxtSuplierNama->setText(inv ? inv->suplierNama : QString());
    TxtSuplierAlamat->setText(inv ? inv->suplierAlamat : QString());
    TxtSuplierTelpon->setText(inv ? inv->suplierTelpon : QString());
    TxtFaktur2->setText(inv ? inv->faktur : QString());
    TxtTanggalFaktur->setText(inv ? inv->tanggalText() : QString());
    TxtTunaiKredit->setText(inv ? inv->kindText() : QString());
    const bool cash = inv && inv->cash();
    TxtHutang->setVisible(!cash);
    LblHutang->setVisible(!cash);
    LVa->clear();
    AturHitungan();
    if (!inv)
        return;
    QVector<QStringList> rows;
    for (const BoughtLine& l : inv->lines)
        rows.append(l.cells(0).mid(1));
    LVa->setRows(rows);
    TxtKode->setFocus();
}

void BbReturBeli::TampilkanDataBarang() {
    const BoughtLine* l = invoice_ ? invoice_->line(TxtKode->text()) : nullptr;
    TxtNama->setText(l ? l->nama : QString());
    TxtJumlah->clear();
    TxtSatuan->setText(l ? l->satuan : QString());
    TxtIsi->setText(l ? QStringLiteral("1") : QString());
    TxtTotalIsi->clear();
    TxtHargaBersih->setText(l ? plainNumber(l->hargaBersih) : QString());
    TxtTotal->clear();
    AturHitungan();
    if (l)
        TxtJumlah->setFocus();
}

void BbReturBeli::AturHitungan() {
    if (!TxtNama->text().isEmpty()) {
        const double q = leadingNumber(TxtJumlah->text());
        TxtTotalIsi->setText(plainNumber(q * leadingNumber(TxtIsi->text())));
        TxtTotal->setText(plainNumber(sales::returnLineValue(q, leadingNumber(TxtHargaBersih->text()))));
    } else {
        TxtHargaBersih->clear();
        TxtTotal->clear();
    }
    const QString value = lines_.isEmpty() ? QString() : plainNumber(purchaseReturnValue(lines_));
    if (value == TxtSubTotal->text())
        return;
    TxtSubTotal->setText(value);
    if (!invoice_)
        return;
    const PurchaseSplit split = presetSplit(*invoice_, leadingNumber(value));
    const QSignalBlocker a(TxtTunai), b(TxtHutang);
    TxtTunai->setText(value.isEmpty() ? QString() : split.tunai);
    TxtHutang->setText(value.isEmpty() ? QString() : split.hutang);
}

void BbReturBeli::splitFrom(QLineEdit* changed) {
    if (settingSplit_)
        return;
    settingSplit_ = true;
    QLineEdit* other = changed == TxtTunai ? TxtHutang : TxtTunai;
    other->setText(plainNumber(storedValue(leadingNumber(TxtSubTotal->text()) - leadingNumber(changed->text()))));
    settingSplit_ = false;
}

void BbReturBeli::CekBarangCukup() {
    const double qty = leadingNumber(TxtJumlah->text());
    if (qty <= 0 || !invoice_)
        return;
    const BoughtLine* bought = invoice_->line(TxtKode->text());
    const double remaining = remainingQuantity(*invoice_, lines_, TxtKode->text());
    if (!bought || remaining < qty) {
        Msg::info(this, sales::exceedsMessage(remaining, bought ? bought->satuan : QString()), QString(), Msg::Icon::Information);
        TxtJumlah->clear();
        TxtJumlah->setFocus();
        return;
    }
    lines_.append(returnLineOf(TxtKode->text(), *bought, qty));
    showLines();
    for (QLineEdit* b : {TxtKode, TxtNama, TxtJumlah, TxtSatuan, TxtIsi, TxtTotalIsi, TxtHargaBersih, TxtTotal})
        b->clear();
    TxtKode->setFocus();
    AturHitungan();
}

void BbReturBeli::showLines() {
    QVector<QStringList> rows;
    for (const PurchaseReturnLine& l : lines_)
        rows.append(l.cells());
    LV1->setRows(rows);
}

void BbReturBeli::mnuHapus_Click() {
    const int row = LV1->currentRow();
    if (row < 0 || row >= lines_.size())
        return;
    if (Msg::question(this, LV1->text(row, 2) + QString(22, u' '), QStringLiteral("Batalkan Retur Pembelian"))) {
        lines_.remove(row);
        showLines();
        AturHitungan();
    }
    TxtKode->setFocus();
}

void BbReturBeli::focusOn(ReturnField field) {
    QWidget* w[] = {TxtFakturReturBeli, TxtFaktur, TxtKode, TxtTunai, TxtHutang};
    w[int(field)]->setFocus();
}

void BbReturBeli::CmdSimpan_Click() {
    if (!CmdSimpan->isEnabled())
        return;
    if (auto r = sales::checkReturnForm(TxtFakturReturBeli->text(), TxtFaktur->text(), !LVa->isEmpty(), !lines_.isEmpty())) {
        Msg::info(this, r->message);
        focusOn(r->focus);
        return;
    }
    if (!rightHeld(this, QStringLiteral("PembelianC")))
        return;
    const PurchaseReturn ret{TxtFakturReturBeli->text(), autoNumber_, TxtFaktur->text(), TxtTanggal->date(), lines_,
                             leadingNumber(TxtTunai->text()), leadingNumber(TxtHutang->text())};
    std::variant<ReturnRefusal, PostedPurchaseReturn> result;
    if (!withDb(this, [&](Db& db) { result = postPurchaseReturn(db, ret, OperatorAktif, QDateTime::currentDateTime()); }))
        return;
    if (const auto* refused = std::get_if<ReturnRefusal>(&result)) {
        Msg::info(this, refused->message);
        focusOn(refused->focus);
        return;
    }
    TxtFakturReturBeli->setText(std::get<PostedPurchaseReturn>(result).noRetur);
    DisableIsian();
    CmdSimpan->setEnabled(false);
    Msg::info(this, sales::returnSavedMessage(), QStringLiteral("RETUR"), Msg::Icon::Information);
    CmdCetak->setFocus();
}

void BbReturBeli::CmdCetak_Click() {
    if (auto r = sales::checkReturnForm(TxtFakturReturBeli->text(), TxtFaktur->text(), !LVa->isEmpty(), !lines_.isEmpty())) {
        Msg::info(this, r->message);
        focusOn(r->focus);
        return;
    }
    sales::ReturnReceipt receipt = purchaseReturnReceipt();
    withDb(this, [&](Db& db) {
        const HeaderLines h = HeaderLines::read(db);
        if (h.present())
            receipt.header = QStringList{h.header(1), h.header(2), h.header(3)};
    });
    receipt.pelangganKode = TxtSuplierKode->text();
    receipt.pelangganNama = TxtSuplierNama->text();
    receipt.pelangganAlamat = TxtSuplierAlamat->text();
    for (int r = 0; r < LV1->count(); ++r)
        receipt.lines.append({LV1->text(r, 2), LV1->text(r, 3), LV1->text(r, 7), LV1->text(r, 8)});
    receipt.subTotal = TxtSubTotal->text();
    receipt.tunai = TxtTunai->text();
    receipt.piutang = TxtHutang->text();
    receipt.tunaiVisible = !TxtTunai->isHidden();
    receipt.piutangVisible = !TxtHutang->isHidden();
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, QStringLiteral("Retur Pembelian"));
    const bool sent = sales::printReturnReceipt(*printer, receipt, purchaseReturnPointSize(TxtStruk->currentText()));
    tellPrintResult(this, sent, printer->destination());
}

void BbReturBeli::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        if (Msg::question(this, kExit, QString(), Msg::Icon::Question, Msg::Button::No))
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

bool BbReturBeli::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_F5 || k->key() == Qt::Key_F8 || k->key() == Qt::Key_F9) {
            keyPressEvent(k);
            return true;
        }
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (watched == TxtJumlah && enter) {
            CekBarangCukup();
            return true;
        }
        if (watched == TxtKode && enter) {
            TampilkanDataBarang();
            return true;
        }
        if (watched == LV1 && k->key() == Qt::Key_Delete && !LV1->isEmpty()) {
            mnuHapus_Click();
            return true;
        }
    }
    if (watched == TxtFaktur && event->type() == QEvent::MouseButtonDblClick && CmdNoFakturBrowse->isEnabled())
        CmdNoFakturBrowse_Click();
    return QWidget::eventFilter(watched, event);
}

void BbReturBeli::closeEvent(QCloseEvent* event) {
    if (QWidget* main = FormRegistry::instance().mainWindow())
        main->setEnabled(true);
    QWidget::closeEvent(event);
    FormRegistry::instance().formClosed(this);
}

// ---------------------------------------------------------------------------------------------
// BbReturBeliBarang

BbReturBeliBarang::BbReturBeliBarang() {
    setObjectName(kPicker);
    setFixedSize(twips(11940), twips(5055));
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    LV1 = f.list(QStringLiteral("LV1"), {120, 120, 11655, 4335});
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Faktur"), 2000},
                     {QStringLiteral("Tanggal"), 2000},
                     {QStringLiteral("SuplierKode"), 2000},
                     {QStringLiteral("SuplierNama"), 3000},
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

void BbReturBeliBarang::fill(const std::optional<QString>& keyword) {
    QVector<sales::SoldInvoice> rows;
    withDb(this, [&](Db& db) { rows = boughtInvoices(db, keyword); });
    QVector<QStringList> cells;
    for (const sales::SoldInvoice& r : rows)
        cells.append(r.cells(0).mid(1));
    LV1->setRows(cells);
}

void BbReturBeliBarang::IsiLV1() {
    fill(std::nullopt);
    TxtCari->setFocus();
}

void BbReturBeliBarang::LakukanPencarian() {
    fill(TxtCari->text());
    LV1->setFocus();
}

void BbReturBeliBarang::Pilih() {
    if (auto* r = dynamic_cast<BbReturBeli*>(FormRegistry::instance().loaded(kReturn))) {
        r->setEnabled(true);
        r->TxtFaktur->setText(QString());
        if (LV1->currentRow() >= 0)
            r->TxtFaktur->setText(LV1->selectedText(1));
    }
    close();
}

void BbReturBeliBarang::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void BbReturBeliBarang::closeEvent(QCloseEvent* event) {
    if (QWidget* r = FormRegistry::instance().loaded(kReturn))
        r->setEnabled(true);
    QDialog::closeEvent(event);
    FormRegistry::instance().formClosed(this);
}

// ---------------------------------------------------------------------------------------------
// BbReturBeliTabel

BbReturBeliTabel::BbReturBeliTabel() : FilteredListForm(QStringLiteral("TABEL RETUR BELI"), 30) {
    setObjectName(kReturnList);
    setSource(std::make_unique<TypedListSource<PurchaseReturnListRow>>([this](Db& db, const ListFilter& f) {
        showTotals({});
        const PurchaseReturnList list =
            searching_ ? searchPurchaseReturns(db, keyword_) : purchaseReturnList(db, f.from, f.to);
        showTotals(list);
        return ListPage<PurchaseReturnListRow>{list.rows, QString()};
    }));
    Label1->setText(QStringLiteral("MULAI TANGGAL"));
    Label2->setText(QStringLiteral("S/D TANGGAL"));
    CmdRefresh->hide();
    CmdCetak->hide();
    const FormBuilder form = builder();
    const Look caption = Look::font(QStringLiteral("MS Sans Serif"), 9.75).withColour(QColor(0, 0, 255));
    form.label(QStringLiteral("Label4"), QStringLiteral("TotalNilaiRetur"), {4800, 720, 2200, 255}, caption);
    form.label(QStringLiteral("ffffffffffffffff"), QStringLiteral("TotalDibayar"), {4800, 960, 2200, 255}, caption);
    form.label(QStringLiteral("dfgggg"), QStringLiteral("TotalMengurangiHutang"), {4800, 1200, 2200, 255}, caption);
    const Look bold = Look::font(QStringLiteral("Verdana"), 9.75, true).withColour(QColor(0, 0, 255));
    TxtTotalNilaiRetur = form.label(QStringLiteral("TxtTotalNilaiRetur"), QStringLiteral("0"), {7080, 720, 1800, 255}, bold);
    TxtTotalDibayar = form.label(QStringLiteral("TxtTotalDibayar"), QStringLiteral("0"), {7080, 960, 1800, 255}, bold);
    TxtTotalMengurangiHutang =
        form.label(QStringLiteral("TxtTotalMengurangiHutang"), QStringLiteral("0"), {7080, 1200, 1800, 255}, bold);
    CmdLihat = form.button(QStringLiteral("CmdLihat"), QStringLiteral("Show"), {240, 0, 1095, 375});
    connect(CmdLihat, &QPushButton::clicked, this, [this] { LIHAT(); });
    connect(LV1, &ListView::rowDoubleClicked, this, [this] { LIHAT(); });
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    setButtons(false, false, false);
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> BbReturBeliTabel::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 800}};
    for (const char* t : {"NoRetur", "Faktur", "Tanggal", "SuplierKode", "SuplierNama", "TotalNilaiRetur", "TotalDibayar",
                          "TotalMengurangiHutang", "Operator"})
        c.append({QString::fromUtf8(t), 2500});
    return c;
}

void BbReturBeliTabel::showTotals(const PurchaseReturnList& list) {
    TxtTotalNilaiRetur->setText(sales::groupedAmount(list.nilaiRetur));
    TxtTotalDibayar->setText(sales::groupedAmount(list.dibayar));
    TxtTotalMengurangiHutang->setText(sales::groupedAmount(list.mengurangiHutang));
    for (QLabel* l : {TxtTotalNilaiRetur, TxtTotalDibayar, TxtTotalMengurangiHutang})
        l->adjustSize();
}

void BbReturBeliTabel::LakukanPencarian() {
    if (!rightHeld(this, QStringLiteral("PembelianD")))
        return;
    const QString text = TxtCari->text();
    keyword_ = text == QLatin1String(kSearchPlaceholder) ? QString() : text;
    searching_ = true;
    FilteredListForm::IsiLV1();
    searching_ = false;
}

void BbReturBeliTabel::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    if (H - 2700 >= 0 && W - 500 >= 0)
        placeTwips(LV1, 120, 1560, W - 500, H - 2700);
    placeTwips(CmdLihat, 240, H - 1000, 1095, 375);
}

void registerPurchaseReturnForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kReturn, FormKind::OwnedWindow, [] { return new BbReturBeli; });
    forms.registerForm(kPicker, FormKind::OwnedDialog, [] { return new BbReturBeliBarang; });
    forms.setOwnerForm(kPicker, kReturn);
    forms.registerForm(kReturnList, FormKind::Child, [] {
        auto* f = new BbReturBeliTabel;
        f->setOpenMaximized(true);
        return f;
    });
}

}  // namespace tk
