#include "sales/forms/returnforms.h"

#include "core/numbers.h"
#include "db/pengaturan.h"
#include "io/settingsstore.h"
#include "print/forms/printtarget.h"
#include "sales/returnreceipt.h"
#include "sales/salelist.h"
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

namespace {

const QString kReturn = QStringLiteral("CcReturJual");
const QString kPicker = QStringLiteral("CcReturJualBarang");
const QString kReturnList = QStringLiteral("CcReturJualTabel");
const QString kExit = QStringLiteral("Keluar dari jendela Penjualan ?     ");

QString sizeSetting() {
    const QString stored = SettingsStore::GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"));
    return stored.trimmed().isEmpty() ? QStringLiteral("KECIL") : stored.trimmed();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CcReturJual

CcReturJual::CcReturJual() {
    setObjectName(kReturn);
    setWindowTitle(QStringLiteral("Retur Penjualan"));
    setFixedSize(twips(14565), twips(7680));
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this, Look::font(QStringLiteral("MS Sans Serif"), 9.75));
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    f.label(QString(), QStringLiteral("TANGGAL"), {120, 120, 1335, 255});
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {1560, 120, 1935, 330});
    f.label(QString(), QStringLiteral("NO. RETUR"), {120, 540, 1335, 255});
    TxtFakturReturJual = f.textBox(QStringLiteral("TxtFakturReturJual"), {1560, 540, 1935, 330});
    CmdNoReturAuto = f.button(QStringLiteral("CmdNoReturAuto"), QStringLiteral("Auto"), {3600, 540, 735, 330}, tahoma);
    f.label(QString(), QStringLiteral("NO. FAKTUR"), {120, 960, 1335, 255});
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {1560, 960, 1935, 330});
    CmdNoFakturBrowse = f.button(QStringLiteral("CmdNoFakturBrowse"), QStringLiteral("Cari"), {3600, 960, 735, 330}, tahoma);
    QGroupBox* pel = f.frame(QStringLiteral("FramePelanggan"), QStringLiteral("Data Pelanggan"), {4440, 60, 5295, 1335});
    QGroupBox* trx = f.frame(QStringLiteral("FrameTransaksi"), QStringLiteral("Data Transaksi"), {9840, 60, 4575, 1335});
    const FormBuilder fp = f.in(pel), ft = f.in(trx);
    auto caption = [](const FormBuilder& b, const QString& text, double top) { b.label(QString(), text, {120, top, 1215, 255}); };
    caption(fp, QStringLiteral("Kode Pel "), 240);
    caption(fp, QStringLiteral("Nama Pel"), 480);
    caption(fp, QStringLiteral("Alamat Pel"), 720);
    caption(fp, QStringLiteral("Telpon Pel"), 960);
    TxtPelangganKode = fp.label(QStringLiteral("TxtPelangganKode"), QString(), {1440, 240, 3735, 255});
    TxtPelangganNama = fp.label(QStringLiteral("TxtPelangganNama"), QString(), {1440, 480, 3735, 255});
    TxtPelangganAlamat = fp.label(QStringLiteral("TxtPelangganAlamat"), QString(), {1440, 720, 3735, 255});
    TxtPelangganTelpon = fp.label(QStringLiteral("TxtPelangganTelpon"), QString(), {1440, 960, 3735, 255});
    caption(ft, QStringLiteral("Faktur Penjualan"), 240);
    caption(ft, QStringLiteral("Tanggal"), 540);
    caption(ft, QStringLiteral("Tunai/Kredit"), 840);
    TxtFaktur2 = ft.label(QStringLiteral("TxtFaktur2"), QString(), {1440, 240, 3015, 255});
    TxtTanggalFaktur = ft.label(QStringLiteral("TxtTanggalFaktur"), QString(), {1440, 540, 3015, 255});
    TxtTunaiKredit = ft.label(QStringLiteral("TxtTunaiKredit"), QString(), {1440, 840, 3015, 255});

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
    const QStringList entry = {QStringLiteral("Kode/barcode (F1)"), QStringLiteral("Nama"), QStringLiteral("Jumlah"),
                               QStringLiteral("Satuan"), QStringLiteral("HargaBersih"), QStringLiteral("Total")};
    const double lefts[] = {120, 2160, 6240, 8280, 10320, 12360};
    const double widths[] = {1935, 3975, 1935, 1935, 1935, 1935};
    QLineEdit** boxes[] = {&TxtKode, &TxtNama, &TxtJumlah, &TxtSatuan, &TxtHargaBersih, &TxtTotal};
    const char* names[] = {"TxtKode", "TxtNama", "TxtJumlah", "TxtSatuan", "TxtHargaBersih", "TxtTotal"};
    for (int i = 0; i < 6; ++i) {
        f.label(QString(), entry[i], {lefts[i], 3600, widths[i], 255});
        *boxes[i] = f.textBox(QString::fromLatin1(names[i]), {lefts[i], 3840, widths[i], 330});
    }
    TxtJumlah->setMaxLength(7);
    for (QLineEdit* b : {TxtNama, TxtSatuan, TxtHargaBersih, TxtTotal})
        b->setFocusPolicy(Qt::ClickFocus);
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
    f.label(QString(), QStringLiteral("Total Nilai Retur"), {120, 6300, 2400, 255});
    TxtSubTotal = f.label(QStringLiteral("TxtSubTotal"), QString(), {2640, 6300, 1935, 255});
    LblTunai = f.label(QStringLiteral("LblTunai"), QStringLiteral("Total Uang Dibayarkan"), {120, 6660, 2400, 255});
    TxtTunai = f.textBox(QStringLiteral("TxtTunai"), {2640, 6660, 1935, 330});
    LblPiutang = f.label(QStringLiteral("LblPiutang"), QStringLiteral("Total Mengurangi Piutang"), {120, 7020, 2400, 255});
    TxtPiutang = f.textBox(QStringLiteral("TxtPiutang"), {2640, 7020, 1935, 330});
    TxtTunai->setMaxLength(9);
    TxtPiutang->setMaxLength(9);
    f.label(QString(), QStringLiteral("Retur Laba"), {5400, 6300, 1335, 255});
    TxtReturLaba = f.label(QStringLiteral("TxtReturLaba"), QString(), {6840, 6300, 1935, 255});
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan [F8]"), {9840, 6300, 1455, 495}, tahoma);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak [F9]"), {11400, 6300, 1455, 495}, tahoma);
    TxtStruk = f.combo(QStringLiteral("TxtStruk"), {11400, 6900, 1455, 315});
    TxtStruk->addItems({QStringLiteral("KECIL"), QStringLiteral("SEDANG"), QStringLiteral("BESAR")});
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    CmdBaru = f.button(QStringLiteral("CmdBaru"), QStringLiteral("Baru [F5]"), {12960, 6300, 1455, 495}, tahoma);

    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { TampilkanDataPENJUALAN(); });
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TampilkanDataBarang(); });
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    connect(TxtHargaBersih, &QLineEdit::textEdited, this, [this] { AturHitungan(); });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] { splitFrom(TxtTunai); });
    connect(TxtPiutang, &QLineEdit::textChanged, this, [this] { splitFrom(TxtPiutang); });
    connect(TxtSubTotal, &QObject::objectNameChanged, this, [] {});
    connect(LVa, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { TxtKode->setText(LVa->text(i.row(), 1)); });
    connect(CmdNoReturAuto, &QPushButton::clicked, this, [this] { AturFaktur(); });
    connect(CmdNoFakturBrowse, &QPushButton::clicked, this, [this] { CmdNoFakturBrowse_Click(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    connect(CmdBaru, &QPushButton::clicked, this, [this] { CmdBaru_Click(); });
    connect(TxtStruk, &QComboBox::activated, this, [this] {
        SettingsStore::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), QStringLiteral("Jual"),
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
    for (QWidget* w : {static_cast<QWidget*>(TxtKode), static_cast<QWidget*>(TxtJumlah), static_cast<QWidget*>(LV1),
                       static_cast<QWidget*>(TxtFaktur)})
        w->installEventFilter(this);
}

void CcReturJual::onLoad() { AturTransaksiBaru(); }

void CcReturJual::showEvent(QShowEvent* event) {
    load();
    QWidget::showEvent(event);
}

void CcReturJual::setInputs(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{TxtTanggal, TxtFakturReturJual, TxtFaktur, LVa, TxtKode, TxtNama,
                                                      TxtJumlah, TxtSatuan, TxtHargaBersih, TxtTotal, LV1, TxtTunai,
                                                      TxtPiutang, CmdSimpan, CmdNoReturAuto, CmdNoFakturBrowse})
        w->setEnabled(on);
}

void CcReturJual::AturTransaksiBaru() {
    TxtStruk->setEditText(sizeSetting());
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
    if (withDb(this, [&](Db& db) { number = sales::drawSalesReturnNumber(db); }))
        TxtFakturReturJual->setText(number);
}

void CcReturJual::CmdNoFakturBrowse_Click() { FormRegistry::instance().focus(kPicker); }

void CcReturJual::TampilkanDataPENJUALAN() {
    std::optional<sales::ReturnInvoice> inv;
    const QString text = TxtFaktur->text();
    if (!text.trimmed().isEmpty())
        withDb(this, [&](Db& db) { inv = sales::loadReturnInvoice(db, text); });
    // The returned lines belong to the invoice shown: another invoice drops them.
    const QString before = invoice_ ? invoice_->faktur : QString();
    if ((inv ? inv->faktur : QString()) != before) {
        lines_.clear();
        showLines();
    }
    invoice_ = inv;
    TxtPelangganKode->setText(inv ? inv->pelangganKode : QString());
    TxtPelangganNama->setText(inv ? inv->pelangganNama : QString());
    TxtPelangganAlamat->setText(inv ? inv->pelangganAlamat : QString());
    TxtPelangganTelpon->setText(inv ? inv->pelangganTelpon : QString());
    TxtFaktur2->setText(inv ? inv->faktur : QString());
    TxtTanggalFaktur->setText(inv ? inv->tanggalText() : QString());
    TxtTunaiKredit->setText(inv ? inv->kindText() : QString());
    const bool cash = TxtTunaiKredit->text().compare(QLatin1String("TUNAI"), Qt::CaseInsensitive) == 0;
    TxtPiutang->setVisible(!cash);
    LblPiutang->setVisible(!cash);
    LVa->clear();
    if (!inv)
        return;
    QVector<QStringList> rows;
    for (const sales::SoldLine& l : inv->lines)
        rows.append(l.cells(0).mid(1));
    LVa->setRows(rows);
    TxtKode->setFocus();
}

void CcReturJual::TampilkanDataBarang() {
    const sales::SoldLine* l = invoice_ ? invoice_->line(TxtKode->text()) : nullptr;
    TxtNama->setText(l ? l->nama : QString());
    TxtJumlah->clear();
    TxtSatuan->setText(l ? l->satuan : QString());
    TxtHargaBersih->setText(l ? plainNumberText(l->hargaBersih) : QString());
    TxtLabaPerunit->setText(l ? plainNumber(l->labaPerUnit) : QString());
    TxtTotal->clear();
    AturHitungan();
    if (l)
        TxtJumlah->setFocus();
}

void CcReturJual::AturHitungan() {
    if (!TxtNama->text().isEmpty()) {
        TxtTotal->setText(plainNumber(sales::returnLineValue(leadingNumber(TxtJumlah->text()), leadingNumber(TxtHargaBersih->text()))));
    } else {
        TxtHargaBersih->clear();
        TxtTotal->clear();
    }
    const QString value = lines_.isEmpty() ? QString() : plainNumber(sales::returnValue(lines_));
    TxtReturLaba->setText(lines_.isEmpty() ? QString() : plainNumber(sales::returnProfit(lines_)));
    if (value == TxtSubTotal->text())
        return;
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
    settingSplit_ = true;
    const double value = leadingNumber(TxtSubTotal->text());
    QLineEdit* other = changed == TxtTunai ? TxtPiutang : TxtTunai;
    other->setText(plainNumber(value - leadingNumber(changed->text())));
    settingSplit_ = false;
}

void CcReturJual::CekBarangCukup() {
    const double qty = leadingNumber(TxtJumlah->text());
    if (qty <= 0 || !invoice_)
        return;
    const sales::SoldLine* sold = invoice_->line(TxtKode->text());
    const double remaining = sales::remainingQuantity(*invoice_, lines_, TxtKode->text());
    if (remaining < qty) {
        Msg::info(this, sales::exceedsMessage(remaining, sold ? sold->satuan : QString()), QString(), Msg::Icon::Information);
        TxtJumlah->clear();
        TxtJumlah->setFocus();
        return;
    }
    AturHitungan();
    lines_.append({TxtKode->text(), TxtNama->text(), qty, TxtSatuan->text().trimmed(), leadingNumber(TxtHargaBersih->text()),
                   leadingNumber(TxtTotal->text()), leadingNumber(TxtLabaPerunit->text())});
    showLines();
    TxtKode->clear();
    TxtKode->setFocus();
    AturHitungan();
}

void CcReturJual::showLines() {
    QVector<QStringList> rows;
    for (const sales::ReturnLine& l : lines_)
        rows.append(l.cells());
    LV1->setRows(rows);
}

void CcReturJual::mnuHapus_Click() {
    const int row = LV1->currentRow();
    const QString name = row >= 0 ? LV1->text(row, 2) : QString();
    if (Msg::question(this, name + QString(22, u' '), QStringLiteral("Batalkan Penjualan")) && row >= 0 && row < lines_.size()) {
        lines_.remove(row);
        showLines();
        AturHitungan();
    }
    TxtKode->setFocus();
}

void CcReturJual::CmdSimpan_Click() {
    if (!CmdSimpan->isEnabled())
        return;
    auto focusOn = [this](sales::ReturnField f) {
        QWidget* w[] = {TxtFakturReturJual, TxtFaktur, TxtKode, TxtTunai, TxtPiutang};
        w[int(f)]->setFocus();
    };
    if (auto r = sales::checkReturnForm(TxtFakturReturJual->text(), TxtFaktur->text(), !LVa->isEmpty(), !lines_.isEmpty())) {
        Msg::info(this, r->message);
        focusOn(r->focus);
        return;
    }
    if (!rightHeld(this, QStringLiteral("PenjualanC")))
        return;
    const sales::SalesReturn ret{TxtFakturReturJual->text(), TxtFaktur->text(), TxtTanggal->date(), lines_,
                                 leadingNumber(TxtTunai->text()), leadingNumber(TxtPiutang->text())};
    std::variant<sales::ReturnRefusal, sales::PostedReturn> result;
    if (!withDb(this, [&](Db& db) { result = sales::postSalesReturn(db, ret, OperatorAktif, QDateTime::currentDateTime()); }))
        return;
    if (const auto* refused = std::get_if<sales::ReturnRefusal>(&result)) {
        Msg::info(this, refused->message);
        focusOn(refused->focus);
        return;
    }
    DisableIsian();
    CmdSimpan->setEnabled(false);
    Msg::info(this, sales::returnSavedMessage(), QStringLiteral("RETUR"), Msg::Icon::Information);
    CmdCetak->setFocus();
}

void CcReturJual::CmdCetak_Click() {
    if (auto r = sales::checkReturnForm(TxtFakturReturJual->text(), TxtFaktur->text(), !LVa->isEmpty(), !lines_.isEmpty())) {
        Msg::info(this, r->message);
        (r->focus == sales::ReturnField::NoRetur ? static_cast<QWidget*>(TxtFakturReturJual)
         : r->focus == sales::ReturnField::Kode  ? static_cast<QWidget*>(TxtKode)
                                                 : static_cast<QWidget*>(TxtFaktur))
            ->setFocus();
        return;
    }
    sales::ReturnReceipt receipt;
    withDb(this, [&](Db& db) {
        const HeaderLines h = HeaderLines::read(db);
        if (h.present())
            receipt.header = QStringList{h.header(1), h.header(2), h.header(3)};
    });
    receipt.pelangganKode = TxtPelangganKode->text();
    receipt.pelangganNama = TxtPelangganNama->text();
    receipt.pelangganAlamat = TxtPelangganAlamat->text();
    for (int r = 0; r < LV1->count(); ++r)
        receipt.lines.append({LV1->text(r, 2), LV1->text(r, 3), LV1->text(r, 5), LV1->text(r, 6)});
    receipt.subTotal = TxtSubTotal->text();
    receipt.tunai = TxtTunai->text();
    receipt.piutang = TxtPiutang->text();
    receipt.tunaiVisible = !TxtTunai->isHidden();
    receipt.piutangVisible = !TxtPiutang->isHidden();
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, QStringLiteral("Retur Penjualan"));
    const bool sent = sales::printReturnReceipt(*printer, receipt, sales::receiptPointSize(TxtStruk->currentText()));
    tellPrintResult(this, sent, printer->destination());
}

void CcReturJual::keyPressEvent(QKeyEvent* event) {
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

bool CcReturJual::eventFilter(QObject* watched, QEvent* event) {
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

void CcReturJual::closeEvent(QCloseEvent* event) {
    if (QWidget* main = FormRegistry::instance().mainWindow())
        main->setEnabled(true);
    QWidget::closeEvent(event);
    FormRegistry::instance().formClosed(this);
}

// ---------------------------------------------------------------------------------------------
// CcReturJualBarang

CcReturJualBarang::CcReturJualBarang() {
    setObjectName(kPicker);
    setFixedSize(twips(11940), twips(5055));
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    LV1 = f.list(QStringLiteral("LV1"), {120, 120, 11655, 4335});
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Faktur"), 2000},
                     {QStringLiteral("Tanggal"), 2000},
                     {QStringLiteral("PelangganKode"), 2000},
                     {QStringLiteral("PelangganNama"), 3000},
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

void CcReturJualBarang::IsiLV1() {
    QVector<sales::SoldInvoice> rows;
    withDb(this, [&](Db& db) { rows = sales::soldInvoices(db); });
    QVector<QStringList> cells;
    for (const sales::SoldInvoice& s : rows)
        cells.append(s.cells(0).mid(1));
    LV1->setRows(cells);
    TxtCari->setFocus();
}

void CcReturJualBarang::LakukanPencarian() {
    QVector<sales::SoldInvoice> rows;
    withDb(this, [&](Db& db) { rows = sales::searchSoldInvoices(db, TxtCari->text()); });
    QVector<QStringList> cells;
    for (const sales::SoldInvoice& s : rows)
        cells.append(s.cells(0).mid(1));
    LV1->setRows(cells);
    LV1->setFocus();
}

void CcReturJualBarang::Pilih() {
    if (auto* r = dynamic_cast<CcReturJual*>(FormRegistry::instance().loaded(kReturn))) {
        r->setEnabled(true);
        r->TxtFaktur->setText(QString());
        if (LV1->currentRow() >= 0)
            r->TxtFaktur->setText(LV1->selectedText(1));
    }
    close();
}

void CcReturJualBarang::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CcReturJualBarang::closeEvent(QCloseEvent* event) {
    if (QWidget* r = FormRegistry::instance().loaded(kReturn))
        r->setEnabled(true);
    QDialog::closeEvent(event);
    FormRegistry::instance().formClosed(this);
}

// ---------------------------------------------------------------------------------------------
// CcReturJualTabel

CcReturJualTabel::CcReturJualTabel() : FilteredListForm(QStringLiteral("TABEL RETUR JUAL"), 30) {
    setObjectName(kReturnList);
    setSource(std::make_unique<TypedListSource<sales::ReturnListRow>>(
        [this](Db& db, const ListFilter& f) {
            showTotals({});
            const sales::ReturnList list = searching_ ? sales::searchReturns(db, keyword_) : sales::returnList(db, f.from, f.to);
            showTotals(list);
            return ListPage<sales::ReturnListRow>{list.rows, QString()};
        }));
    Label1->setText(QStringLiteral("MULAI TANGGAL"));
    Label2->setText(QStringLiteral("S/D TANGGAL"));
    CmdRefresh->hide();
    CmdCetak->hide();
    const FormBuilder form = builder();
    form.label(QString(), QStringLiteral("TotalNilaiRetur"), {4800, 720, 2200, 255});
    form.label(QString(), QStringLiteral("TotalDibayar"), {4800, 960, 2200, 255});
    form.label(QString(), QStringLiteral("TotalMengurangiPiutang"), {4800, 1200, 2200, 255});
    const Look bold = Look::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    TxtTotalNilaiRetur = form.label(QStringLiteral("TxtTotalNilaiRetur"), QStringLiteral("0"), {7080, 720, 1800, 255}, bold);
    TxtTotalDibayar = form.label(QStringLiteral("TxtTotalDibayar"), QStringLiteral("0"), {7080, 960, 1800, 255}, bold);
    TxtTotalMengurangiPiutang =
        form.label(QStringLiteral("TxtTotalMengurangiPiutang"), QStringLiteral("0"), {7080, 1200, 1800, 255}, bold);
    CmdLihat = form.button(QStringLiteral("CmdLihat"), QStringLiteral("Show"), {240, 0, 1095, 375});
    connect(CmdLihat, &QPushButton::clicked, this, [this] { LIHAT(); });
    connect(LV1, &ListView::rowDoubleClicked, this, [this] { LIHAT(); });
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    setButtons(false, false, false);
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> CcReturJualTabel::columns() const {
    return {{QStringLiteral("No"), 800},
            {QStringLiteral("NoRetur"), 2500},
            {QStringLiteral("Faktur"), 2500},
            {QStringLiteral("Tanggal"), 2500},
            {QStringLiteral("PelangganKode"), 2500},
            {QStringLiteral("PelangganNama"), 2500},
            {QStringLiteral("TotalNilaiRetur"), 2500},
            {QStringLiteral("TotalDibayar"), 2500},
            {QStringLiteral("TotalMengurangiPiutang"), 2500},
            {QStringLiteral("Operator"), 2500}};
}

void CcReturJualTabel::showTotals(const sales::ReturnList& list) {
    TxtTotalNilaiRetur->setText(sales::groupedAmount(list.nilaiRetur));
    TxtTotalDibayar->setText(sales::groupedAmount(list.dibayar));
    TxtTotalMengurangiPiutang->setText(sales::groupedAmount(list.mengurangiPiutang));
    for (QLabel* l : {TxtTotalNilaiRetur, TxtTotalDibayar, TxtTotalMengurangiPiutang})
        l->adjustSize();
}

void CcReturJualTabel::LakukanPencarian() {
    const QString text = TxtCari->text();
    keyword_ = text == QLatin1String(kSearchPlaceholder) ? QString() : text;
    searching_ = true;
    FilteredListForm::IsiLV1();
    searching_ = false;
}

void CcReturJualTabel::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    if (H - 2700 >= 0 && W - 500 >= 0)
        placeTwips(LV1, 120, 1560, W - 500, H - 2700);
    placeTwips(CmdLihat, 240, H - 1000, 1095, 375);
}

void registerReturnForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kReturn, FormKind::OwnedWindow, [] { return new CcReturJual; });
    forms.registerForm(kPicker, FormKind::OwnedDialog, [] { return new CcReturJualBarang; });
    forms.setOwnerForm(kPicker, kReturn);
    forms.registerForm(kReturnList, FormKind::Child, [] {
        auto* f = new CcReturJualTabel;
        f->setOpenMaximized(true);
        return f;
    });
}

}  // namespace tk
