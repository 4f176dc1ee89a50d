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
#include "users/rights.h"

#include <QApplication>
#include <QCloseEvent>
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
    read([&](Db& db) {
        for (const Row& r : db.query(QStringLiteral("SELECT \"Nama\" FROM \"MASTERUSER\"")))
            names << r.text(0);
    });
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
    if (Msg::question(this, QStringLiteral("Cetak Laporan ke printer ?         "), QStringLiteral("Konfirmasi"),
                      Msg::Icon::Question, Msg::Button::Yes))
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
    for (int r = 0; r < LV1->count(); ++r) {
        QStringList cells;
        for (int c = 1; c < LV1->columnCount(); ++c)
            cells << LV1->text(r, c);
        s.rows.append(cells);
    }
    s.pemasukan = TxtPemasukan->text();
    s.pengeluaran = TxtPengeluaran->text();
    s.saldo = TxtSaldo->text();
    s.operatorName = OperatorAktif;
    s.printedAt = QDateTime::currentDateTime();
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, QStringLiteral("Kas"));
    const bool sent = finance::printCashBook(*printer, s, kind);
    tellPrintResult(this, sent, printer->destination());
}

FrmKas::FrmKas() : CashListForm(kList, 30) {
    setRights(QStringLiteral("KasA"), QStringLiteral("KasB"), QStringLiteral("KasC"));
    setButtons(true, true, true);
    CmdTambah->setText(QStringLiteral("&Tambah"));
    CmdRubah->setText(QStringLiteral("&Edit"));
    CmdHapus->setText(QStringLiteral("&Hapus"));
    setDeleteColumns(8, 4);
    setDeletedSelectedText(QStringLiteral("Kas berhasil dihapus "));
}

void FrmKas::tambah() {
    auto& forms = FormRegistry::instance();
    forms.unload(kInput);
    if (auto* input = forms.get<FrmKasInput>(kInput))
        input->openForAdd();
}

void FrmKas::rubah(const QString&) {
    const finance::CashRow* row = selectedRow();
    if (!row)
        return;
    auto& forms = FormRegistry::instance();
    forms.unload(kInput);
    if (auto* input = forms.get<FrmKasInput>(kInput))
        input->openForEdit(*row);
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

FrmKasInput::FrmKasInput() {
    setObjectName(kInput);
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

    connect(TxtPemasukanPengeluaran, &QComboBox::editTextChanged, this, [this] { kindSwitch(); });
    connect(TxtPemasukanPengeluaran, &QComboBox::activated, this, [this] { kindSwitch(); });
    connect(CmdKodeAuto, &QPushButton::clicked, this, [this] { CmdKodeAuto_Click(); });
    connect(CmdKategori, &QPushButton::clicked, this, [] { FormRegistry::instance().focus(kCategories); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdSimpanEdit, &QPushButton::clicked, this, [this] { CmdSimpanEdit_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakStrukKECIL(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { close(); });
}

void FrmKasInput::openForAdd() {
    editing_.reset();
    CmdSimpan->show();
    CmdSimpanEdit->hide();
    TxtTanggal->setDate(QDate::currentDate());
    FormRegistry::instance().focus(kInput);
}

void FrmKasInput::openForEdit(const finance::CashRow& row) {
    const finance::CashEntryInput in = finance::entryOf(row);
    TxtTanggal->setDate(in.tanggal);
    TxtFaktur->setText(in.faktur);
    TxtPemasukanPengeluaran->setEditText(in.jenis);
    TxtKategori->setEditText(in.kategori);
    TxtKeterangan->setPlainText(in.keterangan);
    TxtPemasukan->setText(in.pemasukan);
    TxtPengeluaran->setText(in.pengeluaran);
    CmdSimpan->hide();
    CmdSimpanEdit->show();
    editing_ = row;
    FormRegistry::instance().focus(kInput);
}

void FrmKasInput::onActivate() {
    if (!TxtFaktur->text().isEmpty())
        CmdKodeAuto->hide();
}

void FrmKasInput::kindSwitch() {
    const finance::CashKind kind = finance::cashKindOf(TxtPemasukanPengeluaran->currentText());
    if (kind == finance::CashKind::Other) {
        TxtKategori->clear();
        TxtKategori->setEditText(QString());
        return;
    }
    fillCategories(kind);
    QLineEdit* open = kind == finance::CashKind::Income ? TxtPemasukan : TxtPengeluaran;
    QLineEdit* closed = kind == finance::CashKind::Income ? TxtPengeluaran : TxtPemasukan;
    open->setEnabled(true);
    closed->setEnabled(false);
    closed->clear();
    TxtKategori->setFocus();
}

void FrmKasInput::fillCategories(finance::CashKind kind) {
    const QString kept = TxtKategori->currentText();
    QStringList names;
    withDb(this, [&](Db& db) { names = finance::cashCategories(db, kind); });
    TxtKategori->clear();
    TxtKategori->addItems(names);
    TxtKategori->setEditText(kept);
}

void FrmKasInput::IsiKATEGORI1() { fillCategories(finance::CashKind::Income); }
void FrmKasInput::IsiKATEGORI2() { fillCategories(finance::CashKind::Expense); }

void FrmKasInput::CmdKodeAuto_Click() { TxtFaktur->setText(finance::autoCashNumber(QDateTime::currentDateTime())); }

finance::CashEntryInput FrmKasInput::input() const {
    return {TxtTanggal->date(),          TxtFaktur->text(),    TxtPemasukanPengeluaran->currentText(),
            TxtKategori->currentText(), TxtKeterangan->toPlainText(), TxtPemasukan->text(), TxtPengeluaran->text()};
}

void FrmKasInput::CmdSimpan_Click() { save(false); }
void FrmKasInput::CmdSimpanEdit_Click() { save(true); }

void FrmKasInput::save(bool edit) {
    QPushButton* button = edit ? CmdSimpanEdit : CmdSimpan;
    if (!button->isEnabled() || (edit && !editing_) || !rightHeld(this, edit ? QStringLiteral("KasB") : QStringLiteral("KasA")))
        return;
    std::optional<finance::CashEntryRefusal> refused;
    if (!withDb(this, [&](Db& db) {
            refused = finance::saveCashEntry(db, input(), OperatorAktif, edit ? &*editing_ : nullptr);
        }))
        return;
    if (refused) {
        Msg::info(this, refused->text);
        switch (refused->field) {
        case finance::CashEntryField::Faktur: TxtFaktur->setFocus(); break;
        case finance::CashEntryField::Jenis: TxtPemasukanPengeluaran->setFocus(); break;
        case finance::CashEntryField::Kategori: TxtKategori->setFocus(); break;
        case finance::CashEntryField::Keterangan: TxtKeterangan->setFocus(); break;
        case finance::CashEntryField::Amount: (TxtPemasukan->isEnabled() ? TxtPemasukan : TxtPengeluaran)->setFocus(); break;
        }
        return;
    }
    Msg::info(this, QString::fromLatin1(finance::kCashSaved), QString(), Msg::Icon::Information);
    CmdSimpan->setEnabled(false);
    CmdSimpanEdit->setEnabled(false);
    CmdCetak->setEnabled(true);
    CmdKeluar->setText(QStringLiteral("Selesai"));
    for (QWidget* w : std::initializer_list<QWidget*>{CmdKodeAuto, CmdKategori, TxtTanggal, TxtFaktur, TxtPemasukanPengeluaran,
                                                      TxtKategori, TxtKeterangan, TxtPemasukan, TxtPengeluaran})
        w->setEnabled(false);
    if (edit)
        return;
    QApplication::processEvents();
    CahDrawer::openConfiguredDrawer();
}

void FrmKasInput::CetakStrukKECIL() {
    finance::CashReceiptSnapshot r;
    if (!withDb(this, [&](Db& db) { r.header = HeaderLines::read(db); }))
        return;
    r.fontSize = TxtUkuranFont->currentText();
    r.tanggal = TxtTanggal->date();
    r.faktur = TxtFaktur->text();
    r.jenis = TxtPemasukanPengeluaran->currentText();
    r.kategori = TxtKategori->currentText();
    r.keterangan = TxtKeterangan->toPlainText();
    r.pemasukan = TxtPemasukan->text();
    r.pengeluaran = TxtPengeluaran->text();
    r.operatorName = OperatorAktif;
    r.printedAt = QDateTime::currentDateTime();
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, QStringLiteral("Bukti Kas"));
    const bool sent = finance::printCashReceipt(*printer, r);
    tellPrintResult(this, sent, printer->destination());
}

void FrmKasInput::closeEvent(QCloseEvent* event) {
    ListForm::refillLoaded(kList);
    OwnedDialog::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// FrmKasInputKategori

FrmKasInputKategori::FrmKasInputKategori() {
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
    connect(CmdTambah1, &QPushButton::clicked, this, [this] { add(finance::CashKind::Income); });
    connect(CmdTambah2, &QPushButton::clicked, this, [this] { add(finance::CashKind::Expense); });
    connect(CmdHapus1, &QPushButton::clicked, this, [this] { remove(finance::CashKind::Income); });
    connect(CmdHapus2, &QPushButton::clicked, this, [this] { remove(finance::CashKind::Expense); });
}

void FrmKasInputKategori::IsiLV1() {
    QStringList names;
    withDb(this, [&](Db& db) { names = finance::cashCategories(db, finance::CashKind::Income); });
    QVector<QStringList> rows;
    for (const QString& n : names)
        rows.append({n});
    LV1->setRows(rows);
}

void FrmKasInputKategori::IsiLV2() {
    QStringList names;
    withDb(this, [&](Db& db) { names = finance::cashCategories(db, finance::CashKind::Expense); });
    QVector<QStringList> rows;
    for (const QString& n : names)
        rows.append({n});
    LV2->setRows(rows);
}

void FrmKasInputKategori::onActivate() {
    IsiLV1();
    IsiLV2();
}

void FrmKasInputKategori::add(finance::CashKind kind) {
    QLineEdit* box = kind == finance::CashKind::Income ? TxtKategori1 : TxtKategori2;
    if (box->text().trimmed().isEmpty()) {
        Msg::info(this, QStringLiteral("Masukkan Kategori"));
        box->setFocus();
        return;
    }
    if (!withDb(this, [&](Db& db) { finance::addCashCategory(db, kind, box->text()); }))
        return;
    kind == finance::CashKind::Income ? IsiLV1() : IsiLV2();
    box->clear();
}

void FrmKasInputKategori::remove(finance::CashKind kind) {
    ListView* list = kind == finance::CashKind::Income ? LV1 : LV2;
    if (list->isEmpty())
        return;  // no name to delete
    const QString name = list->selectedText(1);
    if (!Msg::question(this, QStringLiteral("Hapus ") + name + QStringLiteral("  ?"), QString(), Msg::Icon::Question,
                       Msg::Button::Yes))
        return;
    if (!withDb(this, [&](Db& db) { finance::deleteCashCategory(db, kind, name); }))
        return;
    Msg::info(this, QStringLiteral("Kategori berhasil dihapus "), QString(), Msg::Icon::Information);
    kind == finance::CashKind::Income ? IsiLV1() : IsiLV2();
}

void FrmKasInputKategori::closeEvent(QCloseEvent* event) {
    if (auto* input = dynamic_cast<FrmKasInput*>(FormRegistry::instance().loaded(kInput))) {
        input->IsiKATEGORI1();
        input->IsiKATEGORI2();
    }
    OwnedDialog::closeEvent(event);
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
