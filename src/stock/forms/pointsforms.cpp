#include "stock/forms/pointsforms.h"

#include "core/numbers.h"
#include "db/connection.h"
#include "db/pengaturan.h"
#include "print/forms/printtarget.h"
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

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace tk {

namespace {

const QString kGiftList = QStringLiteral("AaPoinHadiah");
const QString kGiftInput = QStringLiteral("AaPoinHadiahInput");
const QString kPoints = QStringLiteral("CePoinTransaksi");
const QString kExchange = QStringLiteral("CePoinTransaksiInput");
const QString kCustomerPicker = QStringLiteral("CePoinTransaksiInputPelanggan");
const QString kGiftPicker = QStringLiteral("CePoinTransaksiInputBarang");
const QString kExchangeRight = QStringLiteral("PoinTransaksi");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kTenBlanks(10, u' ');

Row giftRow(const stock::Gift& g) {
    return Row::fromValues({{QStringLiteral("Kode"), g.kode}, {QStringLiteral("Nama"), g.nama},
                            {QStringLiteral("PoinKonversi"), g.poinKonversi}});
}

Rows giftRows(const QVector<stock::Gift>& gifts) {
    Rows rows;
    for (const stock::Gift& g : gifts)
        rows.append(giftRow(g));
    return rows;
}

stock::Gift giftOf(const Row& r) {
    return {r.text(QStringLiteral("Kode")), r.text(QStringLiteral("Nama")), r.text(QStringLiteral("PoinKonversi"))};
}

QVector<QStringList> fromColumnOne(const QVector<QStringList>& rows) {
    QVector<QStringList> out;
    out.reserve(rows.size());
    for (const QStringList& r : rows)
        out.append(r.mid(1));
    return out;
}

CePoinTransaksiInput* exchangeWindow() {
    return dynamic_cast<CePoinTransaksiInput*>(FormRegistry::instance().loaded(kExchange));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// AaPoinHadiah

AaPoinHadiah::AaPoinHadiah() : ListForm(QStringLiteral("HADIAH POIN")) {
    setObjectName(kGiftList);
    setRights(QStringLiteral("PoinHadiahA"), QStringLiteral("PoinHadiahB"), QStringLiteral("PoinHadiahC"));
    setFillOnLoad(false);
    setRefillOnActivate(true);
    setDeleteColumns(3, 3);
    placeTwips(Label7, 120, 0, 3930, 750);
}

QList<ListColumn> AaPoinHadiah::columns() const {
    return {{QStringLiteral("NO"), 800}, {QStringLiteral("Kode"), 1800}, {QStringLiteral("Nama"), 4500},
            {QStringLiteral("PoinKonversi"), 2000}};
}

Rows AaPoinHadiah::fetchAll(Db& db) { return giftRows(stock::gifts(db)); }
Rows AaPoinHadiah::fetchSearch(Db& db, const QString& keyword) { return giftRows(stock::searchGifts(db, keyword)); }
QStringList AaPoinHadiah::cells(const Row& row) const { return giftOf(row).cells(0).mid(1); }

void AaPoinHadiah::tambah() { openAddDialog<AaPoinHadiahInput>(kGiftInput); }

void AaPoinHadiah::rubah(const QString& key) {
    openEditDialog<AaPoinHadiahInput>(kGiftInput, key, [](Db& db, const QString& kode) -> std::optional<Row> {
        const std::optional<stock::Gift> g = stock::findGift(db, kode);
        if (!g)
            return std::nullopt;
        return giftRow(*g);
    });
}

int AaPoinHadiah::hapusData(Db& db, const QString& key) { return stock::deleteGift(db, key); }

QStringList AaPoinHadiah::deletedMessages(int row) const {
    return {LV1->text(row, 1) + QLatin1Char(' ') + LV1->text(row, 2) + QLatin1Char('\n') + LV1->text(row, 3) +
            QStringLiteral("\n\nTelah berhasil dihapus")};
}

// ---------------------------------------------------------------------------------------------
// AaPoinHadiahInput

AaPoinHadiahInput::AaPoinHadiahInput() {
    setObjectName(kGiftInput);
    setWindowTitle(QStringLiteral("Input Data"));
    setFixedSize(twips(6840), twips(2730));
    Theme::instance().applyBackground(this, Theme::Input);
    const FormBuilder form(this, Look::font(kSansSerif, 9.75));
    form.label(QStringLiteral("Label1"), QStringLiteral("Kode"), {240, 120, 1455, 255});
    TxtKode = form.textBox(QStringLiteral("TxtKode"), {1680, 120, 2055, 360});
    form.label(QStringLiteral("Label8"), QStringLiteral("Nama"), {240, 600, 1935, 255});
    TxtNama = form.textBox(QStringLiteral("TxtNama"), {1680, 600, 4695, 360});
    form.label(QStringLiteral("Label6"), QStringLiteral("Konversi poin =                  Poin"), {240, 1080, 2580, 240});
    TxtPoinKonversi = form.textBox(QStringLiteral("TxtPoinKonversi"), {1680, 1080, 615, 360}, Look::font(kSansSerif, 9.75, true));
    placeTwips(CmdSimpan, 1680, 1920, 1215, 375);
    placeTwips(CmdSimpanEdit, 1680, 1920, 1215, 375);
    placeTwips(CmdKeluar, 4680, 1920, 1215, 375);
    for (QPushButton* b : {CmdSimpan, CmdSimpanEdit, CmdKeluar})
        b->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    setRecordTable(QStringLiteral("MASTERPoinHadiah"));
    fields.bind(QStringLiteral("Kode"), TxtKode);
    fields.bind(QStringLiteral("Nama"), TxtNama);
    fields.bind(QStringLiteral("PoinKonversi"), TxtPoinKonversi);
    setTabOrderOf({TxtKode, TxtNama, TxtPoinKonversi});
}

void AaPoinHadiahInput::save() {
    const bool adding = mode() == Mode::Add;
    if (!rightHeld(this, adding ? QStringLiteral("PoinHadiahA") : QStringLiteral("PoinHadiahB")))
        return;
    std::optional<stock::GiftRefusal> refusal;
    const stock::GiftInput in{TxtKode->text(), TxtNama->text(), TxtPoinKonversi->text()};
    if (!withDb(this, [&](Db& db) {
            refusal = stock::saveGift(db, in, adding ? std::nullopt : std::optional<QString>(editKey()));
        }))
        return;
    if (!refusal) {
        saved(QString::fromLatin1(stock::kGiftSaved));
        return;
    }
    QWidget* focus = refusal->field == stock::GiftField::Nama           ? static_cast<QWidget*>(TxtNama)
                     : refusal->field == stock::GiftField::PoinKonversi ? static_cast<QWidget*>(TxtPoinKonversi)
                                                                        : static_cast<QWidget*>(TxtKode);
    refused(refusal->text, focus);
}

// ---------------------------------------------------------------------------------------------
// CePoinTransaksi

CePoinTransaksi::CePoinTransaksi() {
    setObjectName(kPoints);
    setOpenMaximized(true);
    setFrameless(true);  // no control box
    Theme::instance().applyBackground(this, Theme::Transaksi);
    const FormBuilder f(this, Look::font(kSansSerif, 8.25));
    f.label(QStringLiteral("Label7"), QStringLiteral("TRANSAKSI POIN"), {120, 0, 5055, 750},
            Look::font(QStringLiteral("Arial Black"), 26.25, true).withColour(QColor(0, 0, 192)));
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdTukarPoin = f.button(QStringLiteral("CmdTukarPoin"), QStringLiteral("TUKAR POIN DENGAN HADIAH"), {5760, 120, 3255, 495}, buttons);
    FramePelanggan = f.frame(QStringLiteral("FramePelanggan"), QStringLiteral("PELANGGAN"), {240, 720, 4215, 5415});
    const FormBuilder customers = f.in(FramePelanggan);
    CmdPelangganRefresh = customers.button(QStringLiteral("CmdPelangganRefresh"), QStringLiteral("Refresh"), {120, 90, 735, 255}, buttons);
    LVPelanggan = customers.list(QStringLiteral("LVPelanggan"), {120, 480, 3975, 4335});
    TxtCariPelanggan = customers.textBox(QStringLiteral("TxtCariPelanggan"), {120, 4920, 3975, 360});
    FramePoinTransaksi = f.frame(QStringLiteral("FramePoinTransaksi"), QStringLiteral("TRANSAKSI POIN"), {4560, 720, 10095, 5415});
    const FormBuilder movements = f.in(FramePoinTransaksi);
    CmdShowTransaksi = movements.button(QStringLiteral("CmdShowTransaksi"), QStringLiteral("Show"), {120, 90, 735, 255}, buttons);
    CmdShowTransaksiAll = movements.button(QStringLiteral("CmdShowTransaksiAll"), QStringLiteral("All"), {960, 90, 735, 255}, buttons);
    LVPoinTransaksi = movements.list(QStringLiteral("LVPoinTransaksi"), {120, 480, 8295, 4335});
    TxtCariPoinTransaksi = movements.textBox(QStringLiteral("TxtCariPoinTransaksi"), {120, 4920, 3735, 360});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {12840, 6720, 1095, 375}, buttons);
    LVPelanggan->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Kode"), 1200}, {QStringLiteral("Nama"), 1500},
                             {QStringLiteral("SaldoPoin"), 900}});
    LVPoinTransaksi->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Faktur"), 1200}, {QStringLiteral("Tanggal"), 1200},
                                 {QStringLiteral("Pelanggan"), 2200}, {QStringLiteral("SaldoPoinAwal"), 1500},
                                 {QStringLiteral("PoinKonversiTotal"), 1500}, {QStringLiteral("SaldoPoinAkhir"), 1500},
                                 {QStringLiteral("Keterangan"), 3000}});
    makeSearchBox(TxtCariPelanggan, [this] { LakukanPencarianPelanggan(); });
    makeSearchBox(TxtCariPoinTransaksi, [this] { LakukanPencarianPoinTransaksi(); });
    auto* keys = new KeyPreview(this);
    keys->bind(Qt::Key_K, [this] { exitToDesktop(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { exitToDesktop(); });
    connect(CmdPelangganRefresh, &QPushButton::clicked, this, [this] {
        IsiLVPelanggan();
        TxtCariPelanggan->setText(QString::fromLatin1(kSearchPlaceholder));
    });
    const auto showSelected = [this] {
        if (!LVPelanggan->isEmpty())
            IsiLVPoinTransaksi();
    };
    connect(LVPelanggan, &ListView::clicked, this, showSelected);
    connect(LVPelanggan->selectionModel(), &QItemSelectionModel::currentRowChanged, this, showSelected);
    connect(CmdShowTransaksi, &QPushButton::clicked, this, showSelected);
    connect(CmdShowTransaksiAll, &QPushButton::clicked, this, [this] { IsiLVPoinTransaksiAll(); });
    connect(CmdTukarPoin, &QPushButton::clicked, this, [] {
        if (rightHeld(nullptr, kExchangeRight)) {
            FormRegistry::instance().unload(kExchange);
            FormRegistry::instance().focus(kExchange);
        }
    });
}

void CePoinTransaksi::onLoad() {
    BukaKoneksi();
    IsiLVPelanggan();
}

void CePoinTransaksi::fillCustomers(const std::function<QVector<QStringList>(Db&)>& read) {
    QVector<QStringList> rows;
    const bool ok = withDb(this, [&](Db& db) { rows = read(db); });
    const QSignalBlocker quiet(LVPelanggan->selectionModel());
    LVPelanggan->setRows(ok ? fromColumnOne(rows) : QVector<QStringList>());
    if (!LVPelanggan->isEmpty())
        LVPelanggan->setCurrentRow(0);
}

void CePoinTransaksi::fillMovements(const std::function<QVector<QStringList>(Db&)>& read) {
    QVector<QStringList> rows;
    const bool ok = withDb(this, [&](Db& db) { rows = read(db); });
    LVPoinTransaksi->setRows(ok ? fromColumnOne(rows) : QVector<QStringList>());
}

void CePoinTransaksi::IsiLVPelanggan() { fillCustomers([](Db& db) { return stock::pointsCustomers(db); }); }

void CePoinTransaksi::LakukanPencarianPelanggan() {
    const QString keyword = TxtCariPelanggan->text();
    fillCustomers([&](Db& db) { return stock::searchPointsCustomers(db, keyword); });
}

void CePoinTransaksi::IsiLVPoinTransaksi() {
    if (LVPelanggan->isEmpty()) {
        LVPoinTransaksi->clear();
        return;
    }
    const QString kode = LVPelanggan->selectedText(1);
    fillMovements([&](Db& db) { return stock::customerMovements(db, kode); });
}

void CePoinTransaksi::IsiLVPoinTransaksiAll() { fillMovements([](Db& db) { return stock::allMovements(db); }); }

void CePoinTransaksi::LakukanPencarianPoinTransaksi() {
    const QString keyword = TxtCariPoinTransaksi->text();
    fillMovements([&](Db& db) { return stock::searchMovements(db, keyword); });
}

void CePoinTransaksi::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    const int w = width() * 15, h = height() * 15;  // twips at 96 dpi
    placeTwips(CmdKeluar, w - 1600, h - 1000, 1095, 375);
    // The frames grow with the window; the lists and search boxes follow their frames.
    const int frameHeight = h - 1000;
    const int movementWidth = w - 4560 - 1800;
    if (frameHeight >= 0) {
        placeTwips(FramePelanggan, 240, 720, 4215, frameHeight);
        placeTwips(FramePoinTransaksi, 4560, 720, movementWidth >= 0 ? movementWidth : 10095, frameHeight);
    }
    const int frameWidth = FramePoinTransaksi->width() * kTwipsPerPixel;
    const int frameTall = FramePelanggan->height() * kTwipsPerPixel;
    const int listHeight = frameTall - 1100;
    const int listWidth = frameWidth - 500 >= 0 ? frameWidth - 500 : 8295;
    // The buttons stand inside their frames, under the captions, which read whole; the lists begin
    // under the buttons and keep their bottom edge.
    const int inside = std::max(90, FramePelanggan->contentsRect().top() * kTwipsPerPixel);
    placeTwips(CmdPelangganRefresh, 120, inside, 735, 255);
    placeTwips(CmdShowTransaksi, 120, inside, 735, 255);
    placeTwips(CmdShowTransaksiAll, 960, inside, 735, 255);
    const int listTop = std::max(480, inside + 255 + 60);
    if (listHeight - (listTop - 480) >= 0) {
        placeTwips(LVPelanggan, 120, listTop, 3975, listHeight - (listTop - 480));
        placeTwips(LVPoinTransaksi, 120, listTop, listWidth, listHeight - (listTop - 480));
    }
    placeTwips(TxtCariPelanggan, 120, frameTall - 500, 3975, 360);
    placeTwips(TxtCariPoinTransaksi, 120, frameTall - 500, listWidth, 360);
}

// ---------------------------------------------------------------------------------------------
// CePoinTransaksiInput

CePoinTransaksiInput::CePoinTransaksiInput() {
    setObjectName(kExchange);
    setWindowTitle(QStringLiteral("Tukar Poin Dengan Hadiah"));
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
    for (QLineEdit* box : {TxtPoinHadiahNama, TxtPoinHadiahPoinKonversi, TxtSaldoPoinAwal, TxtPoinKonversiTotal, TxtSaldoPoinAkhir})
        box->setReadOnly(true);
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"), {4440, 6240, 1215, 495}, buttons);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {5760, 6240, 1215, 495}, buttons);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {7800, 6240, 1215, 495}, buttons);
    CmdCetak->hide();
    CmdCetak->setEnabled(false);
    CmdMasukkan->setEnabled(false);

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

void CePoinTransaksiInput::TampilkanPelanggan() {
    saveAttempt_.newDocument();  // another customer's exchange
    customer_.reset();
    withDb(this, [&](Db& db) { customer_ = stock::findPointsCustomer(db, TxtPelangganKode->text()); });
    TxtPelangganNama->setText(customer_ ? customer_->nama : QString());
    TxtPelangganAlamat->setText(customer_ ? customer_->alamat : QString());
    TxtPelangganTelpon->setText(customer_ ? customer_->telpon : QString());
    TxtPelangganSaldoPoin->setText(customer_ ? stock::pointsText(customer_->saldoPoin) : QString());
    availability();
    (customer_ ? TxtPoinHadiahKode : TxtPelangganKode)->setFocus();
}

// Gift entry and Simpan are open while a customer with a name of two characters or more is shown;
// any change of the customer empties the list.
void CePoinTransaksiInput::availability() {
    const bool open = TxtPelangganNama->text().trimmed().size() >= 2;
    lines_.clear();
    LV1->clear();
    TxtPoinHadiahKode->setEnabled(open);
    CmdPoinHadiahKode->setEnabled(open);
    CmdSimpan->setEnabled(open);
    if (!open)
        TxtPoinHadiahKode->clear();
    AturHitungan();
}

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
    const stock::ExchangeLine line{TxtPoinHadiahKode->text().trimmed(), TxtPoinHadiahNama->text().trimmed(), gift_->points()};
    lines_.append(line);
    LV1->addRow({line.kode, line.nama, stock::pointsText(line.points)});
    TxtPoinHadiahKode->clear();
    CmdMasukkan->setEnabled(false);
    TxtPoinHadiahKode->setFocus();
    AturHitungan();
}

void CePoinTransaksiInput::AturHitungan() {
    const double total = stock::exchangeTotal(lines_);
    TxtPoinKonversiTotal->setText(lines_.isEmpty() ? QString() : stock::pointsText(total));
    const double saldo = customer_ ? customer_->saldoPoin : 0;
    TxtSaldoPoinAwal->setText(stock::pointsText(saldo));
    TxtSaldoPoinAkhir->setText(stock::pointsText(saldo - total));
}

void CePoinTransaksiInput::CmdSimpan_Click() {
    if (!CmdSimpan->isEnabled() || !rightHeld(this, kExchangeRight))
        return;
    if (lines_.isEmpty()) {
        Msg::info(this, QString::fromLatin1(stock::kExchangeEmpty));
        return;
    }
    if (leadingNumber(TxtSaldoPoinAkhir->text()) < 0) {
        Msg::info(this, QString::fromLatin1(stock::kPointsShort));
        return;
    }
    const stock::Exchange x{TxtPelangganKode->text(), TxtPelangganNama->text(), lines_, OperatorAktif,
                            QDateTime::currentDateTime()};
    std::variant<QString, stock::ExchangeDone> result;
    if (!withDb(this, [&](Db& db) {
            const CarriedAttempt carry(saveAttempt_, enteredContent(this));
            result = stock::postExchange(db, x);
        }))
        return;
    if (const QString* refusal = std::get_if<QString>(&result)) {
        Msg::info(this, *refusal);
        return;
    }
    const stock::ExchangeDone& done = std::get<stock::ExchangeDone>(result);
    faktur_ = done.faktur;
    // The window shows the balance the posting read and wrote.
    customer_->saldoPoin = done.before;
    TxtPelangganSaldoPoin->setText(stock::pointsText(done.before));
    AturHitungan();
    for (QWidget* w : std::initializer_list<QWidget*>{TxtPelangganKode, CmdPelanggan, TxtPoinHadiahKode, CmdPoinHadiahKode, LV1,
                                                      CmdSimpan})
        w->setEnabled(false);
    Msg::info(this, QString::fromLatin1(stock::kExchangeSaved), QStringLiteral("Sukses"), Msg::Icon::Information);
    if (auto* points = dynamic_cast<CePoinTransaksi*>(FormRegistry::instance().loaded(kPoints))) {
        points->TxtCariPelanggan->setText(TxtPelangganKode->text());
        points->LakukanPencarianPelanggan();
        points->IsiLVPoinTransaksi();
    }
    CmdCetak->show();
    CmdCetak->setEnabled(true);
}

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
    for (int i = 0; i < LV1->count(); ++i)
        r.lines.append({LV1->text(i, 2), LV1->text(i, 3)});
    r.saldoAwal = TxtPelangganSaldoPoin->text();
    r.total = TxtPoinKonversiTotal->text();
    r.saldoAkhir = TxtSaldoPoinAkhir->text();
    r.printedAt = QDateTime::currentDateTime();
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, QStringLiteral("Tukar Poin"));
    const bool sent = stock::printExchangeReceipt(*printer, r);
    tellPrintResult(this, sent, printer->destination());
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
    if (gifts)
        setStayLoaded(true);
    BukaKoneksi();
    IsiLV1();
}

void PointsPicker::IsiLV1() {
    QVector<QStringList> rows;
    withDb(this, [&](Db& db) { rows = kind_ == Kind::Gift ? stock::giftPickerRows(db) : stock::customerPickerRows(db); });
    LV1->setRows(fromColumnOne(rows));
}

void PointsPicker::LakukanPencarian() {
    QVector<QStringList> rows;
    const QString keyword = TxtCari->text().isNull() ? QStringLiteral("") : TxtCari->text();
    withDb(this, [&](Db& db) {
        rows = kind_ == Kind::Gift ? stock::giftPickerRows(db, keyword) : stock::customerPickerRows(db, keyword);
    });
    LV1->setRows(fromColumnOne(rows));
    (kind_ == Kind::Customer || !LV1->isEmpty() ? static_cast<QWidget*>(LV1) : TxtCari)->setFocus();
}

void PointsPicker::pick() {
    if (LV1->isEmpty())
        return;
    const QString kode = LV1->selectedText(1);
    CePoinTransaksiInput* exchange = exchangeWindow();
    if (kind_ == Kind::Customer) {
        if (exchange)
            exchange->TxtPelangganKode->setText(kode);
        close();
        return;
    }
    if (exchange) {
        exchange->TxtPoinHadiahKode->setText(kode);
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
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    OwnedDialog::keyPressEvent(event);
}

void registerPointsForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kGiftList, FormKind::Child, [] { return new AaPoinHadiah; });
    forms.registerForm(kGiftInput, FormKind::OwnedDialog, [] { return new AaPoinHadiahInput; });
    forms.registerForm(kPoints, FormKind::Child, [] { return new CePoinTransaksi; });
    forms.registerForm(kExchange, FormKind::OwnedDialog, [] { return new CePoinTransaksiInput; });
    forms.registerForm(kCustomerPicker, FormKind::OwnedDialog, [] { return new PointsPicker(PointsPicker::Kind::Customer); });
    forms.registerForm(kGiftPicker, FormKind::OwnedDialog, [] { return new PointsPicker(PointsPicker::Kind::Gift); });
    forms.setOwnerForm(kCustomerPicker, kExchange);
    forms.setOwnerForm(kGiftPicker, kExchange);
}

}  // namespace tk
