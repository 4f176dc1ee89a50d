#include "finance/forms/cashbookforms.h"

#include "core/numbers.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "finance/cashbookprints.h"
#include "io/cashdrawer.h"
#include "print/forms/printtarget.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/searchbox.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/login.h"
#include "users/rights.h"

#include <QApplication>
#include <QFrame>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

namespace {

const QString kList = QStringLiteral("FrmKas");
const QString kReport = QStringLiteral("EeLaporanKas");
const QString kInput = QStringLiteral("FrmKasInput");
const QString kCategories = QStringLiteral("FrmKasInputKategori");
const QString kDelete = QStringLiteral("FrmKasHapus");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kBlue(0, 0, 255);

}  // namespace

// ---------------------------------------------------------------------------------------------
// The cash book list and the cash report

CashListForm::CashListForm(const QString& name, int daysBack) : FilteredListForm(QStringLiteral("CASH FLOW"), daysBack) {
    setObjectName(name);
    Label7->hide();
    rows_ = setSource(std::make_unique<TypedListSource<CashListRow>>([this](Db& db, const ListFilter& f) {
        totals_ = searching_ ? finance::searchCashBook(db, keyword_)
                             : finance::cashBook(db, {f.from, f.to, f.box(QStringLiteral("TxtPemasukanPengeluaran")),
                                                      f.box(QStringLiteral("TxtOperator"))});
        QVector<CashListRow> rows;
        rows.reserve(totals_.rows.size());
        for (const finance::CashRow& r : totals_.rows)
            rows.append({r, !searching_});
        return ListPage<CashListRow>{rows, {}};
    }));
    CmdRefresh->hide();
    const FormBuilder form = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    const Look figure = Look::font(kSansSerif, 8.25, true).withColour(kBlue);
    TxtHeader = form.label(QStringLiteral("TxtHeader"), QStringLiteral("CASH FLOW"), {5280, 120, 2085, 450},
                           Look::font(QStringLiteral("Arial Black"), 15.75, true).withColour(QColor(0, 0, 192)));
    TxtHeader->setMinimumWidth(twips(2600));
    form.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("ARAH"), {4800, 600, 570, 240}, caption);
    TxtPemasukanPengeluaran = addFilterBox(QStringLiteral("TxtPemasukanPengeluaran"), {4800, 840, 2055, 360},
                                           {QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")});
    form.label(QStringLiteral("LblOperator"), QStringLiteral("OPERATOR"), {6960, 600, 1695, 255}, caption);
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {6960, 840, 2055, 360}, {});
    form.label(QStringLiteral("Label6"), QStringLiteral("PEMASUKAN KAS"), {9480, 360, 1365, 195}, caption);
    form.label(QStringLiteral("Label3"), QStringLiteral("PENGELUARAN KAS"), {9480, 600, 1575, 195}, caption);
    form.label(QStringLiteral("Label8"), QStringLiteral("SALDO (SELISIH)"), {9480, 960, 1290, 195}, caption);
    TxtPemasukan = form.label(QStringLiteral("TxtPemasukan"), QString(), {11595, 360, 1995, 195}, figure);
    TxtPengeluaran = form.label(QStringLiteral("TxtPengeluaran"), QString(), {11595, 600, 1995, 195}, figure);
    TxtSaldo = form.label(QStringLiteral("TxtSaldo"), QString(), {11595, 960, 1995, 195}, figure);
    for (QLabel* l : {TxtPemasukan, TxtPengeluaran, TxtSaldo})
        l->setMinimumWidth(twips(1995));
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdCetakPemasukan = form.button(QStringLiteral("CmdCetakPemasukan"), QStringLiteral("Cetak Pemasukan"), {2760, 2280, 1815, 375}, buttons);
    CmdCetakPengeluaran = form.button(QStringLiteral("CmdCetakPengeluaran"), QStringLiteral("Cetak Pengeluaran"), {2760, 1800, 1815, 375}, buttons);
    CmdCetakPemasukan->hide();
    CmdCetakPengeluaran->hide();
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    connect(CmdCetakPemasukan, &QPushButton::clicked, this, [this] { print(finance::CashPrint::Income); });
    connect(CmdCetakPengeluaran, &QPushButton::clicked, this, [this] { print(finance::CashPrint::Expense); });
    setRefillOnActivate(true);
    ukuranDanTataLetak();
}

QList<ListColumn> CashListForm::columns() const {
    return {{QStringLiteral("NO"), 800},        {QStringLiteral("FAKTUR"), 2300},    {QStringLiteral("TANGGAL"), 1300},
            {QStringLiteral("JENIS"), 1800},     {QStringLiteral("KATEGORI"), 2000},  {QStringLiteral("PEMASUKAN"), 1800},
            {QStringLiteral("PENGELUARAN"), 1800}, {QStringLiteral("KETERANGAN"), 3500}, {QStringLiteral("OPERATOR"), 1500}};
}

const finance::CashRow* CashListForm::selectedRow() const {
    const int row = LV1->currentRow();
    return row >= 0 && row < rows().size() ? &rows()[row].row : nullptr;
}

void CashListForm::loadFilters() { TampilkanUserName(); }

void CashListForm::onActivate() {
    FilteredListForm::onActivate();
    TampilkanUserName();
}

void CashListForm::TampilkanUserName() {
    QStringList names;
    read([&](Db& db) { names = operatorNames(db); });
    setFilterItems(TxtOperator, names);
    IsiLV1();
}

void CashListForm::IsiLV1() {
    searching_ = false;
    totals_ = {};
    FilteredListForm::IsiLV1();
    TxtPemasukan->setText(totals_.pemasukanText());
    TxtPengeluaran->setText(totals_.pengeluaranText());
    TxtSaldo->setText(totals_.saldoText());
    const finance::CashBookHeading heading = finance::cashBookHeading(TxtPemasukanPengeluaran->currentText());
    TxtHeader->setText(heading.title);
    if (heading.button) {
        CmdCetak->setVisible(*heading.button == finance::CashPrint::Full);
        CmdCetakPemasukan->setVisible(*heading.button == finance::CashPrint::Income);
        CmdCetakPengeluaran->setVisible(*heading.button == finance::CashPrint::Expense);
    }
}

void CashListForm::LakukanPencarian() {
    const QString text = TxtCari->text();
    keyword_ = text == QLatin1String(kSearchPlaceholder) ? QString() : text;
    const finance::CashBook kept = totals_;
    searching_ = true;
    FilteredListForm::IsiLV1();
    searching_ = false;
    totals_ = kept;  // the totals stay those of the last filtered fill
}

void CashListForm::CetakLAPORAN() {
    if (askToPrint(this, QStringLiteral("Cetak Laporan ke printer ?         "), QStringLiteral("Konfirmasi"),
                   Msg::Button::Yes))
        print(finance::CashPrint::Full);
}

void CashListForm::print(finance::CashPrint kind) {
    finance::CashBookSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }) || LV1->isEmpty())
        return;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorFilter = TxtOperator->currentText();
    s.rows = listedCells(*LV1);
    s.pemasukan = TxtPemasukan->text();
    s.pengeluaran = TxtPengeluaran->text();
    s.saldo = TxtSaldo->text();
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    printOn(this, QStringLiteral("Kas"), [&](ColumnPrinter& p) { return finance::printCashBook(p, s, kind); });
}

FrmKas::FrmKas() : CashListForm(kList, 30) {
    setWindowRight(this, QStringLiteral("kas"));  // its printouts need the ribbon's right, read again each time
    setRights(QStringLiteral("KasA"), QStringLiteral("KasB"), QStringLiteral("KasC"));
    setButtons(true, true, true);
    keepButtonRow();
    CmdTambah->setText(QStringLiteral("&Tambah"));
    CmdRubah->setText(QStringLiteral("&Edit"));
    CmdHapus->setText(QStringLiteral("&Hapus"));
    setDeleteColumns(8, 4);
    setDeletedSelectedText(QStringLiteral("Kas berhasil dihapus "));
}

void FrmKas::tambah() { openCashEntry(kInput, nullptr); }

void FrmKas::rubah(const QString&) {
    if (const finance::CashRow* row = selectedRow())
        openCashEntry(kInput, row);
}

int FrmKas::hapusData(Db& db, const QString&) {
    const finance::CashRow* row = selectedRow();
    return row ? finance::deleteCashRow(db, *row) : 0;
}

void FrmKas::rowRemoved(int row) {
    CashListForm::rowRemoved(row);
    IsiLV1();
}

EeLaporanKas::EeLaporanKas() : CashListForm(kReport, 30) {
    TxtCari->hide();
    setOpenMaximized(true);
    // The totals read as a subtraction: money in, minus money out, gives the difference.
    const FormBuilder form = builder();
    Label10 = form.label(QStringLiteral("Label10"), QStringLiteral("-"), {13875, 600, 120, 360},
                         Look::font(kSansSerif, 13.5, true).withColour(kBlue));
    Line1 = form.separator(9480, 840, 4200, QColor(255, 0, 0));
    Line1->setObjectName(QStringLiteral("Line1"));
    form.apply(CmdCetak, QString(), {2760, 1320, 1815, 375}, Look::font(QStringLiteral("Tahoma"), 9));
}

// The three print buttons share one place in the bottom row, where at most one of them shows.
void EeLaporanKas::layoutForm(int W, int H) {
    CashListForm::layoutForm(W, H);
    for (QPushButton* b : {CmdCetak, CmdCetakPemasukan, CmdCetakPengeluaran})
        placeTwips(b, 2760, H - 1000, 1815, 375);
}

EeLaporanKas* openCashReport(const QString& direction) {
    auto& forms = FormRegistry::instance();
    forms.unload(kReport);
    auto* report = dynamic_cast<EeLaporanKas*>(forms.focus(kReport));
    if (!report)
        return nullptr;
    report->TxtPemasukanPengeluaran->setEditText(direction);
    report->TxtPemasukanPengeluaran->setEnabled(isAllFilter(direction));
    report->IsiLV1();
    forms.focus(kReport);
    return report;
}

// ---------------------------------------------------------------------------------------------
// FrmKasInput

namespace {

CashEntryDesign cashEntryDesign() {
    CashEntryDesign d;
    d.input = kInput;
    d.list = kList;
    d.categories = kCategories;
    d.addRight = QStringLiteral("KasA");
    d.editRight = QStringLiteral("KasB");
    d.categoryNames = finance::cashCategories;
    d.autoNumber = finance::autoCashNumber;
    d.save = [](Db& db, const finance::CashEntryInput& in, const QString& op, const finance::CashRow* editing) {
        return finance::saveCashEntry(db, in, op, editing);
    };
    d.savedMessages = {finance::kCashSaved};
    d.receiptJob = QStringLiteral("Bukti Kas");
    d.printReceipt = finance::printCashReceipt;
    return d;
}

}  // namespace

FrmKasInput::FrmKasInput() : CashEntryDialog(cashEntryDesign()) {
    Theme::instance().applyBackground(this, Theme::Input);
    setFixedSize(twips(6600), twips(6000));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    f.label(QString(), QStringLiteral("Tanggal :"), {120, 240, 1800, 300}, Look().right());
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {2040, 240, 2000, 330});
    f.label(QString(), QStringLiteral("Faktur Kas :"), {120, 700, 1800, 300}, Look().right());
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {2040, 700, 3000, 330});
    CmdKodeAuto = f.button(QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"), {5160, 700, 800, 330});
    f.label(QString(), QStringLiteral("Jenis :"), {120, 1160, 1800, 300}, Look().right());
    TxtPemasukanPengeluaran = f.combo(QStringLiteral("TxtPemasukanPengeluaran"), {2040, 1160, 1900, 330});
    TxtPemasukanPengeluaran->addItems({QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")});
    TxtPemasukanPengeluaran->setEditText(QString());
    TxtKategori = f.combo(QStringLiteral("TxtKategori"), {4040, 1160, 1900, 330});
    CmdKategori = f.button(QStringLiteral("CmdKategori"), QStringLiteral("..."), {6000, 1160, 400, 330});
    f.label(QString(), QStringLiteral("Keterangan :"), {120, 1620, 1800, 300}, Look().right());
    TxtKeterangan = f.memo(QStringLiteral("TxtKeterangan"), {2040, 1620, 4300, 1200});
    f.label(QString(), QStringLiteral("Pemasukan Rp :"), {120, 3000, 1800, 300}, Look().right());
    TxtPemasukan = f.textBox(QStringLiteral("TxtPemasukan"), {2040, 3000, 2000, 330});
    f.label(QString(), QStringLiteral("Pengeluaran Rp :"), {120, 3460, 1800, 300}, Look().right());
    TxtPengeluaran = f.textBox(QStringLiteral("TxtPengeluaran"), {2040, 3460, 2000, 330});
    for (QLineEdit* box : {TxtPemasukan, TxtPengeluaran}) {
        box->setMaxLength(10);
        box->setEnabled(false);
    }
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"), {2040, 4200, 1200, 375});
    CmdSimpanEdit = f.button(QStringLiteral("CmdSimpanEdit"), QStringLiteral("Simpan"), {2040, 4200, 1200, 375});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {3360, 4200, 1200, 375});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {4680, 4200, 1200, 375});
    f.label(QString(), QStringLiteral("Ukuran font"), {2040, 4800, 1200, 300});
    TxtUkuranFont = f.combo(QStringLiteral("TxtUkuranFont"), {3360, 4800, 800, 330});
    for (const char* s : {"5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "18", "24"})
        TxtUkuranFont->addItem(QString::fromLatin1(s));
    TxtUkuranFont->setEditText(QStringLiteral("8"));
    // The category button comes last in the Tab road: a Tab after the category reaches the note, and
    // a blank typed there never opens the category window.
    setTabOrder(TxtUkuranFont, CmdKategori);

    wire();
}

void FrmKasInput::onActivate() {
    if (!TxtFaktur->text().isEmpty())
        CmdKodeAuto->hide();
}

// ---------------------------------------------------------------------------------------------
// FrmKasInputKategori

FrmKasInputKategori::FrmKasInputKategori()
    : CashCategoryDialog({finance::cashCategories,
                          [](Db& db, finance::CashKind kind, const QString& name) { finance::addCashCategory(db, kind, name); },
                          [](Db& db, finance::CashKind kind, const QString& name) { finance::deleteCashCategory(db, kind, name); }}) {
    setObjectName(kCategories);
    setWindowTitle(QStringLiteral("Input kategori"));
    Theme::instance().applyBackground(this, Theme::Input);
    setFixedSize(twips(7200), twips(5000));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    LV1 = f.list(QStringLiteral("LV1"), {120, 120, 3360, 3600});
    LV2 = f.list(QStringLiteral("LV2"), {3720, 120, 3360, 3600});
    LV1->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Kategori Pemasukan"), 3000}});
    LV2->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Kategori Pengeluaran"), 3000}});
    TxtKategori1 = f.textBox(QStringLiteral("TxtKategori1"), {120, 3840, 2400, 330});
    TxtKategori2 = f.textBox(QStringLiteral("TxtKategori2"), {3720, 3840, 2400, 330});
    CmdTambah1 = f.button(QStringLiteral("CmdTambah1"), QStringLiteral("+"), {2640, 3840, 360, 330});
    CmdHapus1 = f.button(QStringLiteral("CmdHapus1"), QStringLiteral("-"), {3060, 3840, 360, 330});
    CmdTambah2 = f.button(QStringLiteral("CmdTambah2"), QStringLiteral("+"), {6240, 3840, 360, 330});
    CmdHapus2 = f.button(QStringLiteral("CmdHapus2"), QStringLiteral("-"), {6660, 3840, 360, 330});
    wire();
}

void FrmKasInputKategori::onClosed() {
    if (auto* input = dynamic_cast<FrmKasInput*>(FormRegistry::instance().loaded(kInput)))
        input->refillCategoriesOfItsKind();
}

// ---------------------------------------------------------------------------------------------
// FrmKasHapus

FrmKasHapus::FrmKasHapus() {
    setObjectName(kDelete);
    setWindowTitle(QStringLiteral("Konfirmasi"));
    Theme::setBackgroundColor(this, QColor(255, 192, 192));
    setFixedSize(twips(5400), twips(2800));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75).withColour(kBlue));
    f.label(QString(), QStringLiteral("Barcode"), {120, 240, 1200, 300});
    TxtKode = f.label(QStringLiteral("TxtKode"), QStringLiteral("-"), {1440, 240, 3800, 360}, Look::font(kSansSerif, 12).withColour(kBlue));
    f.label(QString(), QStringLiteral("Nama"), {120, 720, 1200, 300});
    TxtNama = f.label(QStringLiteral("TxtNama"), QStringLiteral("-"), {1440, 720, 3800, 300}, Look::font(kSansSerif, 9.75, true).withColour(kBlue));
    f.label(QString(), QStringLiteral("Kategori"), {120, 1140, 1200, 300});
    TxtKategori = f.label(QStringLiteral("TxtKategori"), QStringLiteral("-"), {1440, 1140, 3800, 300}, Look::font(kSansSerif, 9.75, true).withColour(kBlue));
    CmdHapus = f.button(QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"), {1200, 1800, 1200, 420});
    CmdBatal = f.button(QStringLiteral("CmdBatal"), QStringLiteral("BATAL"), {2760, 1800, 1200, 420});
    connect(CmdHapus, &QPushButton::clicked, this, [this] {
        if (auto* list = dynamic_cast<FrmKas*>(FormRegistry::instance().loaded(kList)))
            list->HAPUSDELETETERPILIH();
        close();
    });
    connect(CmdBatal, &QPushButton::clicked, this, [this] { close(); });
}

void registerCashBookForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new FrmKas; });
    forms.registerForm(kReport, FormKind::Child, [] { return new EeLaporanKas; });
    forms.registerForm(kInput, FormKind::OwnedDialog, [] { return new FrmKasInput; });
    forms.registerForm(kCategories, FormKind::OwnedDialog, [] { return new FrmKasInputKategori; });
    forms.setOwnerForm(kCategories, kInput);
    forms.registerForm(kDelete, FormKind::OwnedDialog, [] { return new FrmKasHapus; });
}

}  // namespace tk
