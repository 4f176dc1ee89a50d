#include "finance/forms/payablesforms.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "finance/forms/debtformparts.h"
#include "finance/payablesprint.h"
#include "io/cashdrawer.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/rowcolourdelegate.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace finance;

namespace {

const QString kList = QStringLiteral("DdHutang");
const QString kPayment = QStringLiteral("DdHutangBayar");
const QString kReport = QStringLiteral("EeLaporanHutang");
const QString kPayments = QStringLiteral("EeLaporanBayarHutang");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kBlue(0, 0, 255);

FormRegistry& reg() { return FormRegistry::instance(); }

// The rows of the list in the given columns, then the header lines and the two dates; false for an
// empty list or a failed read.
template <class Snapshot>
bool takeList(FilteredListForm* form, Snapshot& s, const QList<int>& columns) {
    s.rows = listTexts(form->LV1, columns);
    if (s.rows.isEmpty() || !withDb(form, [&](Db& db) { s.header = HeaderLines::read(db); }))
        return false;
    s.tgl1 = form->TxtTgl1->text();
    s.tgl2 = form->TxtTgl2->text();
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DdHutang, the open payables

DdHutang::DdHutang() : FilteredListForm(QStringLiteral("HUTANG"), 360) {
    setObjectName(kList);
    setWindowRight(this, QStringLiteral("hutang"));  // its printout needs the ribbon's right, read again each time
    rows_ = setSource(std::make_unique<TypedListSource<PayableRow>>([this](Db& db, const ListFilter& f) {
        filledOn_ = QDate::currentDate();
        if (searching_)
            return ListPage<PayableRow>{searchOpenPayables(db, f.from, f.to, f.search).rows, {}};
        const PayableList list = openPayables(db, f.from, f.to, f.box(QStringLiteral("TxtSuplierKode")));
        totals_ = list.totalTexts();
        return ListPage<PayableRow>{list.rows, {}};
    }));
    const FormBuilder f = builder();
    const Look prompt = Look::font(kSansSerif, 9.75).withColour(kBlue);
    Label6 = f.label(QStringLiteral("Label6"), QStringLiteral("SUPLIER"), {3600, 480, 1575, 255}, prompt);
    TxtSuplierKode = addFilterBox(QStringLiteral("TxtSuplierKode"), {3600, 720, 1575, 360}, {}, [this] { TampilkanSuplierName(); });
    const QString blanks(34, u' ');
    TxtSuplierNama = f.label(QStringLiteral("TxtSuplierNama"), blanks, {5280, 360, 1755, 255});
    TxtSuplierAlamat = f.label(QStringLiteral("TxtSuplierAlamat"), blanks, {5280, 600, 1755, 255});
    TxtSuplierTelpon = f.label(QStringLiteral("TxtSuplierTelpon"), blanks, {5280, 840, 1755, 255});
    const char* captions[] = {"Hutang Awal", "Telah dibayar", "Sisa Hutang"};
    const char* names[] = {"TxtTotalHutangAwal", "TxtTotalHutangDibayar", "TxtTotalHutang"};
    QLabel* totals[3];
    for (int i = 0; i < 3; ++i) {
        const double top = 360 + 240 * i;
        f.label(QString(), QString::fromLatin1(captions[i]), {7080, top, 1035, 255}, prompt);
        f.label(QString(), QStringLiteral(":"), {8160, top, 135, 255}, prompt);
        totals[i] = f.label(QString::fromLatin1(names[i]), QStringLiteral("0"), {8400, top, 1455, 255},
                            Look::font(kSansSerif, 9.75, true));
    }
    TxtTotalHutangAwal = totals[0];
    TxtTotalHutangDibayar = totals[1];
    TxtTotalHutang = totals[2];
    const Look legend = Look::font(QStringLiteral("Verdana"), 8.25);
    legendSquare(f, QString(), Qt::black, 9960, 165);
    f.label(QStringLiteral("Label3"), QStringLiteral("Belum jatuh tempo (belum lunas)"), {10200, 120, 2775, 255}, legend);
    legendSquare(f, QString(), QColor(255, 0, 0), 9960, 405);
    f.label(QStringLiteral("Label4"), QStringLiteral("Sudah jatuh tempo (belum lunas)"), {10200, 360, 2775, 255}, legend);
    placeTwips(CmdCetak, 9960, 720, 615, 255);
    CmdBayar = f.button(QStringLiteral("CmdBayar"), QStringLiteral("Bayar"), {120, 0, 1695, 375});
    CmdDaftarBayar = f.button(QStringLiteral("CmdDaftarBayar"), QStringLiteral("Daftar Angsuran"), {2000, 0, 1695, 375});
    CmdRefresh->hide();
    LV1->setItemDelegate(new RowColourDelegate(LV1, [this](int row) { return rowColour(row); }));
    connect(CmdBayar, &QPushButton::clicked, this, [this] { CmdBayar_Click(); });
    connect(LV1, &ListView::rowDoubleClicked, this, [this](int) { CmdBayar_Click(); });
    // The payments history opened from here prints under this list's right.
    connect(CmdDaftarBayar, &QPushButton::clicked, this, [this] {
        if (QWidget* history = reg().focus(kPayments))
            setWindowRight(history, windowRight(this));
    });
    setRefillOnActivate(true);
    setOpenMaximized(true);
    ukuranDanTataLetak();
}

QList<ListColumn> DdHutang::columns() const {
    return openDebtColumns(QStringLiteral("Hutang"), QStringLiteral("Suplier"));
}

QColor DdHutang::rowColour(int row) const {
    return row >= 0 && row < rows().size() && rows()[row].isDue(filledOn_) ? QColor(255, 0, 0) : QColor(Qt::black);
}

void DdHutang::loadFilters() { TampilkanSuplier(); }

void DdHutang::TampilkanSuplier() {
    QStringList codes;
    read([&](Db& db) { codes = supplierCodes(db); });
    setFilterItems(TxtSuplierKode, codes);
    TampilkanSuplierName();
}

void DdHutang::TampilkanSuplierName() {
    std::optional<SupplierLines> s;
    if (!read([&](Db& db) { s = supplierLines(db, TxtSuplierKode->currentText()); }))
        return;
    TxtSuplierNama->setText(s ? s->nama : QString());
    TxtSuplierAlamat->setText(s ? s->alamat : QString());
    TxtSuplierTelpon->setText(s ? s->telpon : QString());
}

void DdHutang::IsiLV1() {
    totals_ = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    FilteredListForm::IsiLV1();
    QLabel* labels[] = {TxtTotalHutangAwal, TxtTotalHutangDibayar, TxtTotalHutang};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setText(totals_.value(i));
        labels[i]->adjustSize();
    }
}

void DdHutang::LakukanPencarian() {
    searching_ = true;
    FilteredListForm::LakukanPencarian();
    searching_ = false;
}

void DdHutang::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    placeTwips(CmdBayar, 120, H - 1000, 1695, 375);
    placeTwips(CmdDaftarBayar, 2000, H - 1000, 1695, 375);
}

void DdHutang::CetakLAPORAN() {
    PayablesListSnapshot s;
    if (!takeList(this, s, {1, 2, 4, 5, 6, 7, 8, 9}))
        return;
    s.suplierKode = TxtSuplierKode->currentText();
    s.suplierNama = TxtSuplierNama->text();
    s.suplierAlamat = TxtSuplierAlamat->text();
    s.suplierTelpon = TxtSuplierTelpon->text();
    s.totals = {TxtTotalHutangAwal->text(), TxtTotalHutangDibayar->text(), TxtTotalHutang->text()};
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOut(this, QStringLiteral("Hutang"), s, printPayablesList);
}

void DdHutang::CmdBayar_Click() {
    if (LV1->isEmpty()) {
        Msg::info(this, QStringLiteral("Daftar Hutang Kosong !     "));
        return;
    }
    const int row = LV1->currentRow();
    if (row < 0)
        return;
    std::optional<DebtEntry> payable;
    // The payable of the row: its number and its supplier, since an older file may keep one number
    // for two suppliers.
    const PayableRow& chosen = rows().value(row);
    if (!read([&](Db& db) { payable = findPayable(db, chosen.faktur, chosen.suplierKode); }) || !payable)
        return;
    if (auto* dialog = qobject_cast<DdHutangBayar*>(reg().focus(kPayment)))
        dialog->setPayable(*payable, QDateTime::currentDateTime());
}

// ---------------------------------------------------------------------------------------------
// DdHutangBayar, the debt payment

DdHutangBayar::DdHutangBayar(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(kPayment);
    setWindowTitle(QStringLiteral("BAYAR HUTANG"));
    setFixedSize(twips(9495), twips(6495));
    Theme::instance().applyBackground(this, Theme::Registrasi);
    const FormBuilder outer(this);
    jcFrames1 = outer.frame(QStringLiteral("jcFrames1"), QStringLiteral("BAYAR HUTANG"), {0, 0, 9495, 6495});
    const FormBuilder f = outer.in(jcFrames1);
    const Look caption = Look::font(kSansSerif, 9.75);
    const Look bold = Look::font(kSansSerif, 12, true);
    const Look plain = Look::font(kSansSerif, 9.75);
    const auto box = [&](const char* name, const char* label, double top, double width, const Look& look) {
        f.label(QString(), QString::fromUtf8(label), {360, top, 2175, 255}, caption);
        QLineEdit* b = f.textBox(QString::fromLatin1(name), {2640, top, width, 375}, look);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::ClickFocus);
        QPalette p = b->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 192));
        b->setPalette(p);
        return b;
    };
    TxtFakturCicilan = box("TxtFakturCicilan", "Faktur Pembayaran", 600, 6495, bold);
    f.label(QString(), QStringLiteral("Tangal cicilan"), {360, 1080, 2175, 255}, caption);
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {2640, 1080, 2895, 375});
    TxtFaktur = box("TxtFaktur", "Faktur Hutang", 1560, 4695, bold);
    TxtSuplierKode = box("TxtSuplierKode", "Kode Suplier", 2040, 2895, plain);
    TxtSuplierNama = box("TxtSuplierNama", "Nama Suplier", 2520, 4695, plain);
    TxtHutangAwal = box("TxtHutangAwal", "Hutang awal", 3000, 1575, bold);
    TxtHutangDibayar = box("TxtHutangDibayar", "Telah terbayar", 3480, 1575, bold);
    TxtHutang = box("TxtHutang", "Sisa Hutang", 3960, 1575, bold);
    f.label(QString(), QStringLiteral("Pembayaran Tunai "), {360, 4440, 2175, 255}, caption);
    TxtTunai = f.textBox(QStringLiteral("TxtTunai"), {2640, 4440, 1575, 375}, bold);
    LblTunai = f.label(QStringLiteral("LblTunai"), QStringLiteral("-"), {4680, 4440, 1000, 500},
                       Look::font(QStringLiteral("Verdana"), 21.75, true).withColour(kBlue));
    TxtHutangBaru = box("TxtHutangBaru", "Sisa hutang sekarang", 4920, 1575, bold);
    f.label(QString(), QStringLiteral("Ukuran font"), {5280, 5520, 1000, 255}, caption);
    TxtUkuranFont = f.combo(QStringLiteral("TxtUkuranFont"), {5280, 5760, 855, 315});
    TxtUkuranFont->addItems(noteFontSizes());
    TxtUkuranFont->setEditText(QStringLiteral("7"));
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"), {2640, 5640, 1215, 375});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {3960, 5640, 1215, 375});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"), {7920, 5640, 1215, 375});
    setTabOrder(TxtTunai, CmdSimpan);
    setTabOrder(CmdSimpan, CmdCetak);
    setTabOrder(CmdCetak, CmdKeluar);
    wirePaymentDialog(this, [this] { cashChanged(); });
}

void DdHutangBayar::setPayable(const DebtEntry& p, const QDateTime& opened) {
    saveAttempt_.newDocument();
    TxtFakturCicilan->setText(debtPaymentNumber(p.faktur, opened));
    TxtFaktur->setText(p.faktur);
    TxtTanggal->setDate(opened.date());
    TxtSuplierKode->setText(p.partyKode);
    TxtSuplierNama->setText(p.partyNama);
    TxtHutangAwal->setText(plainNumber(p.awal));
    TxtHutangDibayar->setText(p.dibayar ? plainNumber(*p.dibayar) : QString());
    TxtHutang->setText(plainNumber(p.sisa));
    sisaShown_ = p.sisa;
    TxtTunai->clear();
    cashChanged();
    TxtTunai->setFocus();
}

// The cash in large figures and what remains after it, recomputed on every change.
void DdHutangBayar::cashChanged() {
    const double tunai = leadingNumber(TxtTunai->text());
    if (!TxtTunai->text().isEmpty() || LblTunai->text() != QLatin1String("-")) {
        LblTunai->setText(groupedTotal(tunai));
        LblTunai->adjustSize();
    }
    TxtHutangBaru->setText(plainNumber(leadingNumber(TxtHutang->text()) - tunai));
}

void DdHutangBayar::CmdSimpan_Click() {
    if (saved_ || !CmdSimpan->isEnabled() || !rightHeld(this, QStringLiteral("hutang")))
        return;
    PayablePayment payment{TxtFakturCicilan->text(), TxtTanggal->date(),       TxtFaktur->text(),
                           TxtSuplierKode->text(),   TxtSuplierNama->text(),   leadingNumber(TxtTunai->text()),
                           OperatorAktif,            sisaShown_};
    PostedPayablePayment posted;
    if (!withDb(this, [&](Db& db) {
            const CarriedAttempt carry(saveAttempt_, enteredContent(this));
            posted = payPayable(db, payment);
        }))
        return;
    if (posted.refusal) {
        if (posted.remainingChanged) {
            // The payable as it stands now, so that the clerk decides again on the figure that holds.
            TxtHutangAwal->setText(plainNumber(posted.awal));
            if (!TxtHutangDibayar->text().isEmpty() || posted.dibayar != 0)
                TxtHutangDibayar->setText(plainNumber(posted.dibayar));
            TxtHutang->setText(plainNumber(posted.sisa));
            sisaShown_ = posted.sisa;
            cashChanged();
        }
        Msg::info(this, posted.refusal->text);
        TxtTunai->setFocus();
        return;
    }
    saved_ = true;
    // The boxes show the payable as the payment found it, which the note prints.
    TxtFakturCicilan->setText(posted.number);
    TxtHutangAwal->setText(plainNumber(posted.awal));
    if (!TxtHutangDibayar->text().isEmpty() || posted.dibayarBefore != 0)
        TxtHutangDibayar->setText(plainNumber(posted.dibayarBefore));
    TxtHutang->setText(plainNumber(posted.sisaBefore));
    TxtHutangBaru->setText(plainNumber(posted.sisa));
    ListForm::refillLoaded(kList);
    lockSavedPayment(this);
    BukaCashDrawer();
}

void DdHutangBayar::BukaCashDrawer() {
    QApplication::processEvents();
    CahDrawer::openConfiguredDrawer();
    QApplication::processEvents();
}

void DdHutangBayar::CetakNota() {
    if (!saved_)
        return;
    DebtPaymentNote n;
    if (!withDb(this, [&](Db& db) { n.header = HeaderLines::read(db); }))
        return;
    n.number = TxtFakturCicilan->text();
    n.tanggal = TxtTanggal->date();
    n.fakturHutang = TxtFaktur->text();
    n.suplierKode = TxtSuplierKode->text();
    n.suplierNama = TxtSuplierNama->text();
    n.awal = leadingNumber(TxtHutangAwal->text());
    n.dibayarBefore = leadingNumber(TxtHutangDibayar->text());
    n.tunai = leadingNumber(TxtTunai->text());
    n.sisa = leadingNumber(TxtHutangBaru->text());
    n.fontSize = TxtUkuranFont->currentText();
    n.operatorName = OperatorAktif;
    printOut(this, QStringLiteral("Bayar Hutang"), n, printDebtPaymentNote);
}

void DdHutangBayar::onClosed() { ListForm::refillLoaded(kList); }

// ---------------------------------------------------------------------------------------------
// EeLaporanHutang, the payables report

EeLaporanHutang::EeLaporanHutang() : FilteredListForm(QStringLiteral("LAPORAN HUTANG"), 365) {
    setObjectName(kReport);
    TxtHeader = Label7;
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    TxtHeader->move(twips(120), 0);
    rows_ = setSource(std::make_unique<TypedListSource<PayableReportRow>>([this](Db& db, const ListFilter& f) {
        const PayableReport report = payableReport(db, f.from, f.to, f.box(QStringLiteral("TxtLunasBelumLunas")));
        totals_ = report.totalTexts();
        return ListPage<PayableReportRow>{report.rows, {}};
    }));
    const FormBuilder f = builder();
    placeTwips(Frame1, 120, 480, 4575, 1335);
    f.label(QStringLiteral("Label3"), QStringLiteral("LUNAS/BELUM LUNAS"), {4800, 1200, 2055, 255}, Look::font(kSansSerif, 9.75));
    TxtLunasBelumLunas = addFilterBox(QStringLiteral("TxtLunasBelumLunas"), {4800, 1440, 2055, 360},
                                      {QStringLiteral("LUNAS"), QStringLiteral("BELUM LUNAS")});
    connect(TxtLunasBelumLunas, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    const char* captions[] = {"TOTAL HUTANG AWAL", "TOTAL HUTANG TELAH DIBAYAR", "TOTAL SISA HUTANG"};
    const char* names[] = {"TxtHutangAwal", "TxtHutangDibayar", "TxtHutang"};
    QLabel* totals[3];
    for (int i = 0; i < 3; ++i) {
        const double top = 120 + 360 * i;
        f.label(QString(), QString::fromLatin1(captions[i]), {7440, top, 3495, 255}, Look::font(kSansSerif, 9.75));
        totals[i] = f.label(QString::fromLatin1(names[i]), QString(), {11040, top, 1935, 255}, Look::font(kSansSerif, 9.75, true));
    }
    TxtHutangAwal = totals[0];
    TxtHutangDibayar = totals[1];
    TxtHutang = totals[2];
    hideSearch(this);
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

QList<ListColumn> EeLaporanHutang::columns() const {
    return debtReportColumns(QStringLiteral("Hutang"));
}

void EeLaporanHutang::IsiLV1() {
    totals_ = {QString(), QString(), QString()};
    FilteredListForm::IsiLV1();
    TxtHeader->setText(payableReportTitle(TxtLunasBelumLunas->currentText()));
    TxtHeader->adjustSize();
    QLabel* labels[] = {TxtHutangAwal, TxtHutangDibayar, TxtHutang};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setText(totals_.value(i));
        labels[i]->adjustSize();
    }
}

void EeLaporanHutang::CetakLAPORAN() {
    PayableReportSnapshot s;
    if (!takeList(this, s, {1, 2, 3, 4, 5, 6, 7, 8, 9}))
        return;
    s.title = TxtHeader->text();
    s.totals = {TxtHutangAwal->text(), TxtHutangDibayar->text(), TxtHutang->text()};
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOut(this, QStringLiteral("Laporan Hutang"), s, printPayableReport);
}

EeLaporanHutang* EeLaporanHutang::openFor(const QString& status) {
    reg().unload(kReport);
    auto* report = qobject_cast<EeLaporanHutang*>(reg().focus(kReport));
    if (!report)
        return nullptr;
    {
        const QSignalBlocker block(report->TxtLunasBelumLunas);
        report->TxtLunasBelumLunas->setEditText(status);
    }
    report->TxtLunasBelumLunas->setEnabled(isAllFilter(status));
    report->IsiLV1();
    return report;
}

// ---------------------------------------------------------------------------------------------
// EeLaporanBayarHutang, the debt payments report

EeLaporanBayarHutang::EeLaporanBayarHutang() : FilteredListForm(QStringLiteral("HISTORY ANGSURAN HUTANG"), 365) {
    setObjectName(kPayments);
    Label7->move(twips(120), 0);
    setSource(std::make_unique<TypedListSource<DebtPaymentRow>>([](Db& db, const ListFilter& f) {
        const DebtPaymentList list = debtPayments(db, f.from, f.to, f.box(QStringLiteral("TxtSuplierKode")));
        return ListPage<DebtPaymentRow>{list.rows, list.totalText()};
    }));
    const FormBuilder f = builder();
    placeTwips(Frame1, 120, 480, 4575, 1335);
    f.label(QStringLiteral("LblOperator"), QStringLiteral("KODE SUPLIER"), {5160, 1200, 3255, 255}, Look::font(kSansSerif, 9.75));
    TxtSuplierKode = addFilterBox(QStringLiteral("TxtSuplierKode"), {5160, 1440, 3255, 360}, {});
    connect(TxtSuplierKode, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    const char* captions[] = {"Kode Suplier", "Nama Suplier", "Alamat Suplier", "Telpon Suplier", "Total Tunai Angsuran "};
    const char* names[] = {"TxtSuplierKode2", "TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon", "TxtTotalTunai"};
    QLabel* values[5];
    for (int i = 0; i < 5; ++i) {
        const double top = 120 + 360 * i;
        f.label(QString(), QString::fromLatin1(captions[i]), {8715, top, 1935, 255}, Look::font(kSansSerif, 9.75));
        values[i] = f.label(QString::fromLatin1(names[i]), QStringLiteral("--"), {10800, top, 2535, 255}, Look::font(kSansSerif, 9.75, true));
    }
    TxtSuplierKode2 = values[0];
    TxtSuplierNama = values[1];
    TxtSuplierAlamat = values[2];
    TxtSuplierTelpon = values[3];
    TxtTotalTunai = values[4];
    setTotalLabel(TxtTotalTunai);
    placeTwips(CmdCetak, 5160, 1920, 1095, 375);
    hideSearch(this);
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

QList<ListColumn> EeLaporanBayarHutang::columns() const {
    return debtPaymentColumns(QStringLiteral("Hutang"), QStringLiteral("Suplier"));
}

// The box opens empty: the operator chooses "SEMUA" or a supplier.
void EeLaporanBayarHutang::loadFilters() {
    QStringList codes;
    read([&](Db& db) { codes = supplierCodes(db); });
    setFilterItems(TxtSuplierKode, codes);
    const QSignalBlocker block(TxtSuplierKode);
    TxtSuplierKode->setEditText(QString());
}

void EeLaporanBayarHutang::TampilkanDataSuplierTerpilih() {
    std::optional<SupplierLines> s;
    if (!read([&](Db& db) { s = supplierLines(db, TxtSuplierKode->currentText()); }))
        return;
    TxtSuplierKode2->setText(s ? s->kode.trimmed() : TxtSuplierKode->currentText());
    TxtSuplierNama->setText(s ? s->nama.trimmed() : QString());
    TxtSuplierAlamat->setText(s ? s->alamat.trimmed() : QString());
    TxtSuplierTelpon->setText(s ? s->telpon.trimmed() : QString());
}

void EeLaporanBayarHutang::IsiLV1() {
    TampilkanDataSuplierTerpilih();
    FilteredListForm::IsiLV1();
}

void EeLaporanBayarHutang::CetakLAPORAN() {
    DebtPaymentsSnapshot s;
    if (!takeList(this, s, {1, 2, 3, 4, 5, 6, 7}))
        return;
    s.title = Label7->text();
    s.suplierKode = TxtSuplierKode->currentText();
    s.suplierNama = TxtSuplierNama->text();
    s.suplierAlamat = TxtSuplierAlamat->text();
    s.suplierTelpon = TxtSuplierTelpon->text();
    printOut(this, QStringLiteral("History Angsuran Hutang"), s, printDebtPayments);
}

// ---------------------------------------------------------------------------------------------

void registerPayablesForms() {
    FormRegistry& forms = reg();
    forms.registerForm(kList, FormKind::Child, [] { return new DdHutang; });
    forms.registerForm(kPayment, FormKind::OwnedDialog, [] { return new DdHutangBayar; });
    forms.registerForm(kReport, FormKind::Child, [] { return new EeLaporanHutang; });
    forms.registerForm(kPayments, FormKind::Child, [] { return new EeLaporanBayarHutang; });
}

}  // namespace tk
