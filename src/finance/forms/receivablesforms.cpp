#include "finance/forms/receivablesforms.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/connection.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "ui/rowcolourdelegate.h"
#include "finance/forms/debtformparts.h"
#include "finance/receivableprints.h"
#include "io/cashdrawer.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/searchbox.h"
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

namespace {

const QString kList = QStringLiteral("DdPiutang");
const QString kPay = QStringLiteral("DdPiutangBayar");
const QString kReport = QStringLiteral("EeLaporanPiutang");
const QString kHistory = QStringLiteral("EeLaporanBayarPiutang");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kBlue(0, 0, 255);

Look caption() { return Look::font(kSansSerif, 9.75).withColour(kBlue); }
Look total() { return Look::font(kSansSerif, 8.25, true).withColour(kBlue); }

// Wrappers that give the list sources the report's and the history's cells.
struct ReportRow {
    finance::ReceivableRow row;
    QStringList cells(int number) const { return row.reportCells(number); }
};

HeaderLines readHeader(QWidget* parent, bool* ok) {
    HeaderLines header;
    *ok = withDb(parent, [&](Db& db) { header = HeaderLines::read(db); });
    return header;
}

// The header lines, the two dates and the list's cells from column 1; false for a failed read or an
// empty list.
template <class Snapshot>
bool takeList(FilteredListForm* form, Snapshot& s) {
    bool ok = false;
    s.header = readHeader(form, &ok);
    if (!ok)
        return false;
    s.tgl1 = form->TxtTgl1->text();
    s.tgl2 = form->TxtTgl2->text();
    s.rows = listTextsFrom1(form->LV1);
    return !s.rows.isEmpty();
}

// The customer box and the three labels showing the customer.
template <class Snapshot>
void takeCustomer(Snapshot& s, const QComboBox* kode, const QLabel* nama, const QLabel* alamat, const QLabel* telpon) {
    s.pelangganKode = kode->currentText();
    s.pelangganNama = nama->text();
    s.pelangganAlamat = alamat->text();
    s.pelangganTelpon = telpon->text();
}

// A report's frame: no title over the list, the dates captioned, no refresh or search; gives the
// report's header in large letters.
QLabel* reportFrame(FilteredListForm* form, const FormBuilder& builder, const QString& title, double width) {
    form->Label7->hide();
    form->Label1->setText(QStringLiteral("MULAI TANGGAL"));
    form->Label2->setText(QStringLiteral("S/D TANGGAL"));
    hideSearch(form);
    return builder.label(QStringLiteral("TxtHeader"), title, {5280, 120, width, 450},
                         Look::font(QStringLiteral("Arial Black"), 15.75, true).withColour(QColor(0, 0, 192)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DdPiutang

DdPiutang::DdPiutang() : FilteredListForm(QStringLiteral("PIUTANG"), 360) {
    setObjectName(kList);
    setWindowRight(this, QStringLiteral("piutang"));  // its printout needs the ribbon's right, read again each time
    rows_ = setSource(std::make_unique<TypedListSource<finance::ReceivableRow>>(
        [this](Db& db, const ListFilter& f) {
            const finance::ReceivableList list =
                searching_ ? finance::searchOpenReceivables(db, f.from, f.to, keyword_)
                           : finance::openReceivables(db, {f.from, f.to, f.box(QStringLiteral("TxtPelangganKode"))});
            if (!searching_) {
                TxtTotalPiutangAwal->setText(list.totalAwalText());
                TxtTotalPiutangDibayar->setText(list.totalDibayarText());
                TxtTotalPiutang->setText(list.totalSisaText());
            }
            return ListPage<finance::ReceivableRow>{list.rows, {}};
        }));
    CmdRefresh->hide();
    const FormBuilder form = builder();
    form.label(QStringLiteral("LblPelanggan"), QStringLiteral("PELANGGAN"), {3480, 600, 1575, 255}, caption());
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {3480, 840, 1935, 360}, {},
                                    [this] { TampilkanPelangganName(); });
    const Look party = Look::font(kSansSerif, 8.25).withColour(QColor(0, 0, 192));
    TxtPelangganNama = form.label(QStringLiteral("TxtPelangganNama"), QString(), {5520, 360, 2400, 195}, party);
    TxtPelangganAlamat = form.label(QStringLiteral("TxtPelangganAlamat"), QString(), {5520, 600, 2400, 195}, party);
    TxtPelangganTelpon = form.label(QStringLiteral("TxtPelangganTelpon"), QString(), {5520, 840, 2400, 195}, party);
    form.label(QStringLiteral("Label8"), QStringLiteral("Piutang Awal"), {8040, 360, 1400, 195}, caption());
    form.label(QStringLiteral("Label9"), QStringLiteral("Telah dibayar"), {8040, 600, 1400, 195}, caption());
    form.label(QStringLiteral("Label10"), QStringLiteral("Sisa Piutang"), {8040, 840, 1400, 195}, caption());
    TxtTotalPiutangAwal = form.label(QStringLiteral("TxtTotalPiutangAwal"), QStringLiteral("Piutang Awal"), {9480, 360, 1800, 195}, total());
    TxtTotalPiutangDibayar = form.label(QStringLiteral("TxtTotalPiutangDibayar"), QStringLiteral("Telah dibayar"), {9480, 600, 1800, 195}, total());
    TxtTotalPiutang = form.label(QStringLiteral("TxtTotalPiutang"), QStringLiteral("Sisa Piutang"), {9480, 840, 1800, 195}, total());
    for (QLabel* l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon, TxtTotalPiutangAwal, TxtTotalPiutangDibayar,
                      TxtTotalPiutang})
        l->setMinimumWidth(twips(1800));
    const Look legend = Look::font(QStringLiteral("Verdana"), 8.25);
    legendSquare(form, QStringLiteral("Shape2"), Qt::black, 11400, 285);
    form.label(QStringLiteral("Label3"), QStringLiteral("Belum jatuh tempo (belum lunas)"), {11640, 240, 2700, 195}, legend);
    legendSquare(form, QStringLiteral("Shape1"), QColor(255, 0, 0), 11400, 525);
    form.label(QStringLiteral("Label4"), QStringLiteral("Sudah jatuh tempo (belum lunas)"), {11640, 480, 2700, 195}, legend);

    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdBayar = form.button(QStringLiteral("CmdBayar"), QStringLiteral("Bayar"), {240, 0, 1095, 375}, buttons);
    CmdDaftarBayar = form.button(QStringLiteral("CmdDaftarBayar"), QStringLiteral("Daftar Angsuran"), {1440, 0, 1815, 375}, buttons);
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    connect(CmdBayar, &QPushButton::clicked, this, [this] { CmdBayar_Click(); });
    connect(CmdDaftarBayar, &QPushButton::clicked, this, [this] { CmdDaftarBayar_Click(); });
    connect(LV1, &ListView::rowDoubleClicked, this, [this] { CmdBayar_Click(); });
    LV1->setItemDelegate(new RowColourDelegate(LV1, [this](int row) { return rowColour(row); }));
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> DdPiutang::columns() const {
    return openDebtColumns(QStringLiteral("Piutang"), QStringLiteral("Pelanggan"));
}

QColor DdPiutang::rowColour(int row) const {
    return row >= 0 && row < rows().size() && rows()[row].overdue(QDate::currentDate()) ? QColor(255, 0, 0)
                                                                                      : QColor(Qt::black);
}

void DdPiutang::loadFilters() {
    QStringList codes;
    read([&](Db& db) { codes = finance::customerCodes(db); });
    setFilterItems(TxtPelangganKode, codes);
}

void DdPiutang::IsiLV1() {
    searching_ = false;
    // A read that fails leaves an empty list with totals of 0.
    for (QLabel* l : {TxtTotalPiutangAwal, TxtTotalPiutangDibayar, TxtTotalPiutang})
        l->setText(QStringLiteral("0"));
    FilteredListForm::IsiLV1();
}

void DdPiutang::LakukanPencarian() {
    const QString text = TxtCari->text();
    keyword_ = text == QLatin1String(kSearchPlaceholder) ? QString() : text;
    searching_ = true;
    FilteredListForm::IsiLV1();
    searching_ = false;
}

void DdPiutang::TampilkanPelangganName() {
    std::optional<finance::CustomerLines> c;
    read([&](Db& db) { c = finance::customerLines(db, TxtPelangganKode->currentText()); });
    TxtPelangganNama->setText(c ? c->nama : QString());
    TxtPelangganAlamat->setText(c ? c->alamat : QString());
    TxtPelangganTelpon->setText(c ? c->telpon : QString());
}

void DdPiutang::CetakLAPORAN() {
    finance::OpenReceivablesSnapshot s;
    if (!takeList(this, s))
        return;
    takeCustomer(s, TxtPelangganKode, TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon);
    s.totalAwal = TxtTotalPiutangAwal->text();
    s.totalDibayar = TxtTotalPiutangDibayar->text();
    s.totalSisa = TxtTotalPiutang->text();
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Piutang"), [&](ColumnPrinter& p) { return finance::printOpenReceivables(p, s); });
}

// The two payment buttons stand in the bottom row, their left edges as designed.
void DdPiutang::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    placeTwips(CmdBayar, 240, H - 1000, 1095, 375);
    placeTwips(CmdDaftarBayar, 1440, H - 1000, 1815, 375);
}

void DdPiutang::CmdBayar_Click() {
    if (LV1->isEmpty()) {
        Msg::info(this, QStringLiteral("Daftar Piutang Kosong !     "));
        return;
    }
    std::optional<finance::ReceivableRow> receivable;
    if (!read([&](Db& db) { receivable = finance::findReceivable(db, LV1->selectedText(1)); }))
        return;
    if (!receivable) {
        Msg::info(this, finance::receivableMissingText(LV1->selectedText(1)));
        IsiLV1();
        return;
    }
    auto& forms = FormRegistry::instance();
    forms.unload(kPay);
    auto* pay = forms.get<DdPiutangBayar>(kPay);
    pay->fillFrom(*receivable, QDateTime::currentDateTime());
    forms.focus(kPay);
}

void DdPiutang::CmdDaftarBayar_Click() {
    // The payments history opened from here prints under this list's right.
    if (QWidget* history = FormRegistry::instance().focus(kHistory))
        setWindowRight(history, windowRight(this));
}

// ---------------------------------------------------------------------------------------------
// DdPiutangBayar

DdPiutangBayar::DdPiutangBayar() {
    setObjectName(kPay);
    setWindowTitle(QStringLiteral("BAYAR PIUTANG"));
    Theme::instance().applyBackground(this, Theme::Input);
    resize(twips(6900), twips(6600));
    const FormBuilder form(this, Look::font(kSansSerif, 9.75));
    auto* frame = form.frame(QStringLiteral("jcFrames1"), QStringLiteral("BAYAR PIUTANG"), {120, 120, 6600, 6300});
    const FormBuilder f = form.in(frame);
    const Look display = Look().tint();
    int top = 360;
    auto row = [&](const QString& name, const QString& text) {
        f.label(QString(), text, {120, double(top), 2200, 300});
        QLineEdit* box = f.textBox(name, {2400, double(top), 3900, 330}, display);
        box->setReadOnly(true);
        top += 420;
        return box;
    };
    TxtFakturCicilan = row(QStringLiteral("TxtFakturCicilan"), QStringLiteral("Faktur Pembayaran"));
    TxtFaktur = row(QStringLiteral("TxtFaktur"), QStringLiteral("Faktur Piutang"));
    f.label(QString(), QStringLiteral("Tangal cicilan"), {120, double(top), 2200, 300});
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {2400, double(top), 2000, 330});
    top += 420;
    TxtPelangganKode = row(QStringLiteral("TxtPelangganKode"), QStringLiteral("Kode Pelanggan"));
    TxtPelangganNama = row(QStringLiteral("TxtPelangganNama"), QStringLiteral("Nama Pelanggan"));
    TxtPiutangAwal = row(QStringLiteral("TxtPiutangAwal"), QStringLiteral("Piutang awal"));
    TxtPiutangDibayar = row(QStringLiteral("TxtPiutangDibayar"), QStringLiteral("Telah terbayar"));
    TxtPiutang = row(QStringLiteral("TxtPiutang"), QStringLiteral("Sisa Piutang"));
    f.label(QString(), QStringLiteral("Pembayaran Tunai "), {120, double(top), 2200, 300});
    TxtTunai = f.textBox(QStringLiteral("TxtTunai"), {2400, double(top), 2000, 330});
    top += 420;
    LblTunai = f.label(QStringLiteral("LblTunai"), QStringLiteral("-"), {2400, double(top), 3900, 500},
                       Look::font(kSansSerif, 22, true).withColour(kBlue));
    top += 560;
    TxtPiutangBaru = row(QStringLiteral("TxtPiutangBaru"), QStringLiteral("Sisa piutang sekarang"));
    f.label(QString(), QStringLiteral("Ukuran font"), {120, double(top), 1200, 300});
    TxtUkuranFont = f.combo(QStringLiteral("TxtUkuranFont"), {1400, double(top), 800, 330});
    TxtUkuranFont->addItems(noteFontSizes());
    TxtUkuranFont->setEditText(QStringLiteral("7"));
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"), {2400, double(top), 1200, 375});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {3700, double(top), 1200, 375});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"), {5000, double(top), 1200, 375});
    wirePaymentDialog(this, [this] { recompute(); });
}

void DdPiutangBayar::fillFrom(const finance::ReceivableRow& r, const QDateTime& now) {
    saveAttempt_.newDocument();
    TxtFakturCicilan->setText(finance::paymentNumber(r.faktur, now));
    TxtFaktur->setText(r.faktur);
    TxtTanggal->setDate(now.date());
    TxtPelangganKode->setText(r.pelangganKode);
    TxtPelangganNama->setText(r.pelangganNama);
    showAmounts(r);
    // The cash is the one box the clerk types in: the form opens on it.
    TxtTunai->setFocus();
}

void DdPiutangBayar::showAmounts(const finance::ReceivableRow& r) {
    auto amount = [](const std::optional<double>& v) { return v ? plainNumber(*v) : QString(); };
    TxtPiutangAwal->setText(amount(r.awal));
    TxtPiutangDibayar->setText(amount(r.dibayar));
    TxtPiutang->setText(amount(r.sisa));
    sisaShown_ = r.sisa.value_or(0);
    recompute();
}

void DdPiutangBayar::recompute() {
    const double tunai = leadingNumber(TxtTunai->text());
    LblTunai->setText(TxtTunai->text().isEmpty() ? QStringLiteral("-") : groupedTotal(tunai));
    LblTunai->adjustSize();
    TxtPiutangBaru->setText(plainNumber(leadingNumber(TxtPiutang->text()) - tunai));
}

void DdPiutangBayar::CmdSimpan_Click() {
    if (!CmdSimpan->isEnabled() || !rightHeld(this, QStringLiteral("piutang")))
        return;
    finance::ReceivablePayment p{TxtFakturCicilan->text(), TxtFaktur->text(), TxtTanggal->date(),
                                 TxtPelangganKode->text(), TxtPelangganNama->text(), TxtTunai->text(), sisaShown_};
    std::variant<Refusal, finance::PostedPayment> result;
    if (!withDb(this, [&](Db& db) {
            const CarriedAttempt carry(saveAttempt_, enteredContent(this));
            result = finance::postReceivablePayment(db, p, OperatorAktif);
        }))
        return;
    if (const auto* refused = std::get_if<Refusal>(&result)) {
        // A receivable paid or returned meanwhile is shown as it stands now, so that the clerk decides
        // again on the figure that holds.
        std::optional<finance::ReceivableRow> now;
        if (withDb(this, [&](Db& db) { now = finance::findReceivable(db, TxtFaktur->text().trimmed()); }) && now &&
            now->sisa.value_or(0) != sisaShown_)
            showAmounts(*now);
        Msg::info(this, refused->text);
        TxtTunai->setFocus();
        return;
    }
    const finance::PostedPayment& posted = std::get<finance::PostedPayment>(result);
    // The boxes show what was stored, from the receivable as it stood inside the posting.
    TxtFakturCicilan->setText(posted.nomor);
    TxtPiutangDibayar->setText(plainNumber(posted.dibayarBefore));
    TxtPiutang->setText(plainNumber(posted.sisaBefore));
    TxtPiutangBaru->setText(plainNumber(posted.sisaAfter));
    ListForm::refillLoaded(kList);
    lockSavedPayment(this);
    QApplication::processEvents();
    CahDrawer::openConfiguredDrawer();
}

void DdPiutangBayar::CetakNota() {
    if (!CmdCetak->isEnabled())
        return;
    bool ok = false;
    finance::ReceivablePaymentNote n;
    n.header = readHeader(this, &ok);
    if (!ok)
        return;
    n.fontSize = TxtUkuranFont->currentText();
    n.nomor = TxtFakturCicilan->text();
    n.tanggal = TxtTanggal->date();
    n.faktur = TxtFaktur->text();
    n.pelangganKode = TxtPelangganKode->text();
    n.pelangganNama = TxtPelangganNama->text();
    n.piutangAwal = TxtPiutangAwal->text();
    n.piutangDibayar = TxtPiutangDibayar->text();
    n.tunai = TxtTunai->text();
    n.piutangBaru = TxtPiutangBaru->text();
    n.operatorName = OperatorAktif;
    printOn(this, QStringLiteral("Bayar Piutang"), [&](ColumnPrinter& p) { return finance::printReceivablePaymentNote(p, n); });
}

void DdPiutangBayar::onClosed() { ListForm::refillLoaded(kList); }

// ---------------------------------------------------------------------------------------------
// EeLaporanPiutang

EeLaporanPiutang::EeLaporanPiutang() : FilteredListForm(QStringLiteral("LAPORAN PIUTANG"), 365) {
    setObjectName(kReport);
    setSource(std::make_unique<TypedListSource<ReportRow>>([this](Db& db, const ListFilter& f) {
        report_ = finance::receivableReport(db, f.from, f.to, f.box(QStringLiteral("TxtLunasBelumLunas")));
        QVector<ReportRow> rows;
        for (const finance::ReceivableRow& r : report_.rows)
            rows.append({r});
        return ListPage<ReportRow>{rows, {}};
    }));
    const FormBuilder form = builder();
    TxtHeader = reportFrame(this, form, QStringLiteral("LAPORAN PIUTANG"), 4000);
    form.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("LUNAS/BELUM LUNAS"), {3480, 600, 1935, 255}, caption());
    TxtLunasBelumLunas = addFilterBox(QStringLiteral("TxtLunasBelumLunas"), {3480, 840, 1935, 360},
                                      {QStringLiteral("LUNAS"), QStringLiteral("BELUM LUNAS")});
    form.label(QString(), QStringLiteral("TOTAL PIUTANG AWAL"), {9480, 360, 2600, 195}, caption());
    form.label(QString(), QStringLiteral("TOTAL PIUTANG TELAH DIBAYAR"), {9480, 600, 2600, 195}, caption());
    form.label(QString(), QStringLiteral("TOTAL SISA PIUTANG"), {9480, 840, 2600, 195}, caption());
    TxtPiutangAwal = form.label(QStringLiteral("TxtPiutangAwal"), QString(), {12200, 360, 1800, 195}, total());
    TxtPiutangDibayar = form.label(QStringLiteral("TxtPiutangDibayar"), QString(), {12200, 600, 1800, 195}, total());
    TxtPiutang = form.label(QStringLiteral("TxtPiutang"), QString(), {12200, 840, 1800, 195}, total());
    for (QLabel* l : {TxtHeader, TxtPiutangAwal, TxtPiutangDibayar, TxtPiutang})
        l->setMinimumWidth(twips(1800));
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> EeLaporanPiutang::columns() const {
    return debtReportColumns(QStringLiteral("Piutang"));
}

void EeLaporanPiutang::IsiLV1() {
    report_ = {};
    FilteredListForm::IsiLV1();
    report_.title = finance::receivableReportTitle(TxtLunasBelumLunas->currentText());
    TxtHeader->setText(report_.title);
    TxtPiutangAwal->setText(report_.totalAwal);
    TxtPiutangDibayar->setText(report_.totalDibayar);
    TxtPiutang->setText(report_.totalSisa);
}

void EeLaporanPiutang::CetakLAPORAN() {
    finance::ReceivableReportSnapshot s;
    if (!takeList(this, s))
        return;
    s.title = TxtHeader->text();
    s.totalAwal = TxtPiutangAwal->text();
    s.totalDibayar = TxtPiutangDibayar->text();
    s.totalSisa = TxtPiutang->text();
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Laporan Piutang"), [&](ColumnPrinter& p) { return finance::printReceivableReport(p, s); });
}

EeLaporanPiutang* openReceivableReport(const QString& status) {
    auto& forms = FormRegistry::instance();
    forms.unload(kReport);
    auto* report = dynamic_cast<EeLaporanPiutang*>(forms.focus(kReport));
    if (!report)
        return nullptr;
    report->TxtLunasBelumLunas->setEditText(status);
    report->TxtLunasBelumLunas->setEnabled(isAllFilter(status));
    report->IsiLV1();
    forms.focus(kReport);
    return report;
}

// ---------------------------------------------------------------------------------------------
// EeLaporanBayarPiutang

EeLaporanBayarPiutang::EeLaporanBayarPiutang() : FilteredListForm(QStringLiteral("HISTORY ANGSURAN PIUTANG"), 365) {
    setObjectName(kHistory);
    setSource(std::make_unique<TypedListSource<finance::PaymentRow>>([this](Db& db, const ListFilter& f) {
        history_ = finance::paymentHistory(db, f.from, f.to, f.box(QStringLiteral("TxtPelangganKode")));
        return ListPage<finance::PaymentRow>{history_.rows, {}};
    }));
    const FormBuilder form = builder();
    TxtHeader = reportFrame(this, form, QStringLiteral("HISTORY ANGSURAN PIUTANG"), 5000);
    form.label(QStringLiteral("LblOperator"), QStringLiteral("KODE PELANGGAN"), {3480, 600, 1935, 255}, caption());
    TxtPelangganKode = addFilterBox(QStringLiteral("TxtPelangganKode"), {3480, 840, 1935, 360}, {});
    const QStringList captions = {QStringLiteral("Kode Pelanggan"), QStringLiteral("Nama Pelanggan"),
                                  QStringLiteral("Alamat Pelanggan"), QStringLiteral("Telpon Pelanggan")};
    QLabel** labels[] = {&TxtPelangganKode2, &TxtPelangganNama, &TxtPelangganAlamat, &TxtPelangganTelpon};
    const char* names[] = {"TxtPelangganKode2", "TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"};
    for (int i = 0; i < 4; ++i) {
        form.label(QString(), captions[i], {9480, 360.0 + 240 * i, 1800, 195}, caption());
        *labels[i] = form.label(QString::fromLatin1(names[i]), QStringLiteral("--"), {11400, 360.0 + 240 * i, 2400, 195}, total());
        (*labels[i])->setMinimumWidth(twips(2400));
    }
    form.label(QString(), QStringLiteral("Total Tunai Angsuran "), {9480, 1320, 1800, 195}, caption());
    TxtTotalTunai = form.label(QStringLiteral("TxtTotalTunai"), QStringLiteral("--"), {11400, 1320, 2400, 195}, total());
    TxtTotalTunai->setMinimumWidth(twips(2400));
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> EeLaporanBayarPiutang::columns() const {
    return debtPaymentColumns(QStringLiteral("Piutang"), QStringLiteral("Pelanggan"));
}

void EeLaporanBayarPiutang::loadFilters() {
    QStringList codes;
    read([&](Db& db) { codes = finance::customerCodes(db); });
    setFilterItems(TxtPelangganKode, codes);
    const QSignalBlocker quiet(TxtPelangganKode);
    TxtPelangganKode->setEditText(QString());
}

void EeLaporanBayarPiutang::IsiLV1() {
    history_ = {};
    history_.customer.kode = TxtPelangganKode->currentText();
    FilteredListForm::IsiLV1();
    TxtPelangganKode2->setText(history_.customer.kode);
    TxtPelangganNama->setText(history_.customer.nama);
    TxtPelangganAlamat->setText(history_.customer.alamat);
    TxtPelangganTelpon->setText(history_.customer.telpon);
    TxtTotalTunai->setText(history_.total);
}

void EeLaporanBayarPiutang::CetakLAPORAN() {
    finance::PaymentHistorySnapshot s;
    if (!takeList(this, s))
        return;
    s.title = TxtHeader->text();
    takeCustomer(s, TxtPelangganKode, TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon);
    printOn(this, QStringLiteral("History Angsuran Piutang"), [&](ColumnPrinter& p) { return finance::printPaymentHistory(p, s); });
}

void registerReceivablesForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new DdPiutang; });
    forms.registerForm(kPay, FormKind::OwnedDialog, [] { return new DdPiutangBayar; });
    forms.registerForm(kReport, FormKind::Child, [] { return new EeLaporanPiutang; });
    forms.registerForm(kHistory, FormKind::Child, [] { return new EeLaporanBayarPiutang; });
}

}  // namespace tk
