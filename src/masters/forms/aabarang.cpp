/*
 * Shows the goods list with its filter boxes and starts everything the user can do from it: add,
 * edit, delete, export, import and barcode labels. Picking a filter or pressing Refresh runs
 * IsiLV1(); the rows come through fetchAll(), which reads the filter boxes, or through
 * fetchSearch(), which takes only the keyword. An edit reads the record anew, opens AaBarangInput
 * and gets the saved cells back through a callback that rewrites the one line. Codes stored with
 * outer blanks travel in an extra cell behind the columns, and rowKey() prefers that cell.
 */
#include "masters/forms/aabarang.h"

#include "db/connection.h"
#include "io/userfiles.h"
#include "masters/forms/aabaranginput.h"
#include "masters/forms/goodsparts.h"
#include "masters/goodsexport.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tk {

using namespace goodsparts;

namespace {

const QString kImport = QStringLiteral("FfImport1");

// Gives a code box (a line edit or an editable combo) its text as typing would.
void setBoxText(QWidget* box, const QString& text) {
    // The two widgets share no common text setter, hence the two casts; a widget of another kind
    // is left as it is. Setting the text emits the box's change signal, which is what makes
    // AaBarangBarcode look the goods up.
    if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setText(text);
}

}  // namespace

namespace goodsparts {

// Null when the list is not loaded, so callers test the result before using it.
AaBarang* loadedList() { return qobject_cast<AaBarang*>(FormRegistry::instance().loaded(kList)); }

}  // namespace goodsparts

// ---------------------------------------------------------------------------------------------
// AaBarang

AaBarang::AaBarang() : ListForm(QStringLiteral("BARANG")) {
    setObjectName(kList);
    // The export and the label windows need the ribbon's right, read again each time.
    setWindowRight(this, QStringLiteral("barang"));
    setRights(QStringLiteral("BarangA"), QStringLiteral("BarangB"), QStringLiteral("BarangC"));
    // The first question lists code to cost price; the message after a delete code to category.
    setDeleteColumns(7, 4);
    setDeletedSelectedText(QStringLiteral("Barang berhasil dihapus "));
    placeTwips(Label7, 120, 0, 2490, 750);

    const QString sans = kSansSerif;
    const Look caption = Look::font(sans, 9.75).withColour(QColor(0, 0, 255));
    const Look filterBox = Look::font(sans, 9.75);
    const Look small = Look::font(QStringLiteral("Arial"), 8.25);
    const FormBuilder form(this);
    Label6 = form.label(QStringLiteral("Label6"), QStringLiteral("Kategori"), {2880, 120, 1695, 255}, caption);
    TxtKategori = form.combo(QStringLiteral("TxtKategori"), {2880, 360, 1575, 360}, filterBox);
    Label2 = form.label(QStringLiteral("Label2"), QStringLiteral("Satuan"), {4560, 120, 1695, 255}, caption);
    TxtSatuan = form.combo(QStringLiteral("TxtSatuan"), {4560, 360, 1575, 360}, filterBox);
    CmdRefresh = form.button(QStringLiteral("CmdRefresh"), QStringLiteral("Refresh"), {6240, 360, 975, 375},
                             Look::font(QStringLiteral("Tahoma"), 9));
    CmdEksportFilter =
        form.button(QStringLiteral("CmdEksportFilter"), QStringLiteral("Eksport ke Excel"), {7440, 120, 1335, 255}, small);
    CmdImportExcel =
        form.button(QStringLiteral("CmdImportExcel"), QStringLiteral("Import dari Excel"), {7440, 480, 1335, 255}, small);
    CmdCetakBarcode =
        form.button(QStringLiteral("CmdCetakBarcode"), QStringLiteral("Copy Barcode"), {8880, 120, 1335, 255}, small);
    CmdCetakBarcode2 =
        form.button(QStringLiteral("CmdCetakBarcode2"), QStringLiteral("Cetak Barcode"), {8880, 480, 1335, 255}, small);
    // Made with no size, since showInformasi() fits the label to its text each time.
    TxtInformasi = form.label(QStringLiteral("TxtInformasi"), QStringLiteral("   "), {10560, 360, 0, 0},
                              Look::font(QStringLiteral("Arial"), 18).withColour(QColor(255, 128, 0)));
    TxtInformasi->setAutoFillBackground(true);
    Theme::setBackgroundColor(TxtInformasi, QColor(255, 224, 192));
    TxtInformasi->hide();
    Label3 = form.label(QStringLiteral("Label3"), QStringLiteral("Barang/Jasa"), {8160, 960, 1695, 255}, caption);
    TxtBarangJasa = form.combo(QStringLiteral("TxtBarangJasa"), {8160, 1200, 1575, 360}, filterBox);
    TxtBarangJasa->addItems({QStringLiteral("SEMUA"), QStringLiteral("BARANG"), QStringLiteral("JASA")});
    TxtSuplier = form.combo(QStringLiteral("TxtSuplier"), {5040, 1080, 1575, 360}, filterBox);
    TxtSuplier->addItems({QStringLiteral("SEMUA"), QStringLiteral("YA"), QStringLiteral("TIDAK")});
    for (QWidget* hidden : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(TxtBarangJasa),
                            static_cast<QWidget*>(TxtSuplier)})
        hidden->hide();
    // filter() reads the text and not the chosen item, so each box needs a text from the start.
    // TxtBarangJasa is hidden but still read, which makes this "SEMUA" the third filter value.
    for (QComboBox* box : {TxtKategori, TxtSatuan, TxtBarangJasa, TxtSuplier})
        box->setEditText(QStringLiteral("SEMUA"));

    TimerInformasi = new QTimer(this);
    TimerInformasi->setInterval(2000);
    TimerInformasi->setSingleShot(true);
    connect(TimerInformasi, &QTimer::timeout, this, [this] { hideInformasi(); });

    // Picking a filter item refills the list; typing into a filter box does not.
    for (QComboBox* box : {TxtKategori, TxtSatuan, TxtBarangJasa})
        connect(box, qOverload<int>(&QComboBox::activated), this, [this] { IsiLV1(); });
    connect(CmdRefresh, &QPushButton::clicked, this, [this] { IsiLV1(); });
    connect(CmdEksportFilter, &QPushButton::clicked, this, [this] { CmdEksportFilter_Click(); });
    connect(CmdImportExcel, &QPushButton::clicked, this, [this] { CmdImportExcel_Click(); });
    connect(CmdCetakBarcode, &QPushButton::clicked, this, [this] { CmdCetakBarcode_Click(); });
    connect(CmdCetakBarcode2, &QPushButton::clicked, this, [this] { CmdCetakBarcode2_Click(); });

    // Each pair starts with the widget that ended the pair before it. A new control has to be
    // linked into this chain on both sides, or the order breaks there.
    setTabOrder(LV1, TxtCari);
    setTabOrder(TxtCari, CmdTambah);
    setTabOrder(CmdTambah, CmdRubah);
    setTabOrder(CmdRubah, CmdHapus);
    setTabOrder(CmdHapus, CmdKeluar);
    setTabOrder(CmdKeluar, TxtKategori);
    setTabOrder(TxtKategori, TxtSatuan);
    setTabOrder(TxtSatuan, CmdRefresh);
    setTabOrder(CmdRefresh, CmdEksportFilter);
    setTabOrder(CmdEksportFilter, CmdCetakBarcode);
    setTabOrder(CmdCetakBarcode, CmdImportExcel);
    setTabOrder(CmdImportExcel, CmdCetakBarcode2);
}

void AaBarang::onLoad() {
    Theme::setBackgroundColor(TxtKategori, Theme::instance().ribbonBackColor());
    Theme::setBackgroundColor(TxtSatuan, Theme::instance().ribbonBackColor());
    // The filter boxes get their items and their "SEMUA" before the base class loads, so a
    // fetchAll() made from there finds the filters ready.
    BukaKoneksi();
    TampilkanKATEGORI();
    TampilkanSatuan();
    ListForm::onLoad();
    LV1->setFocus();
}

QList<ListColumn> AaBarang::columns() const {
    // Counted from NO as 0, the code is column 1, Kategori 4 and Harga Beli 7. setDeleteColumns(7,
    // 4), rowKey() and openLabelForm() use these positions, and kStoredCodeCell is the first cell
    // after the last column, so adding or moving a column means changing them too.
    return {{QStringLiteral("NO"), 800},          {QStringLiteral("Kode"), 1800},       {QStringLiteral("Nama"), 3400},
            {QStringLiteral("Deskripsi"), 2500},  {QStringLiteral("Kategori"), 1700},   {QStringLiteral("Jumlah Stok"), 1300},
            {QStringLiteral("Satuan"), 1300},     {QStringLiteral("Harga Beli"), 1500}, {QStringLiteral("Harga Jual"), 1500}};
}

GoodsFilter AaBarang::filter() const {
    // The texts go on as they stand, "SEMUA" included. A text typed into a box therefore counts
    // from the next refill on, even if it is not among the items.
    return {TxtKategori->currentText(), TxtSatuan->currentText(), TxtBarangJasa->currentText()};
}

Rows AaBarang::fetchAll(Db& db) { return listGoods(db, filter()); }

// The filters are not passed on, so a search is not narrowed by the category or unit shown in the
// boxes.
Rows AaBarang::fetchSearch(Db& db, const QString& keyword) { return searchGoods(db, keyword); }

namespace {

// The list shows each code without outer blanks; a row stored with them keeps its code as stored in a
// cell past the columns, which no column shows, for the edit and the delete.
constexpr int kStoredCodeCell = 9;

QStringList withStoredCode(QStringList cells, const QString& stored) {
    // The cells start with the code, at column 1, so the value appended after eight cells lands in
    // cell 9. For a stored " A1" shown as "A1" the line gets " A1" there; a stored "A1" adds
    // nothing.
    if (stored != cells.value(0))
        cells << stored;
    return cells;
}

}  // namespace

QStringList AaBarang::cells(const Row& row) const { return withStoredCode(goodsCells(row), row.text(QStringLiteral("Kode"))); }

QString AaBarang::rowKey(int row) const {
    // The edit and the delete look the record up by this key, so it has to be the code as stored.
    // An empty cell 9 means that the shown code is already the stored one.
    const QString stored = LV1->text(row, kStoredCodeCell);
    return stored.isEmpty() ? LV1->text(row, 1) : stored;
}

void AaBarang::TampilkanKATEGORI() {
    QStringList values;
    withDb(this, [&](Db& db) { values = goodsCategoriesInUse(db); });
    // Clearing and refilling the box would otherwise send change signals for each step. If the
    // read failed, values is empty and the box offers "SEMUA" alone.
    const QSignalBlocker quiet(TxtKategori);
    TxtKategori->clear();
    TxtKategori->addItem(QStringLiteral("SEMUA"));
    TxtKategori->addItems(values);
    TxtKategori->setEditText(QStringLiteral("SEMUA"));
}

void AaBarang::TampilkanSatuan() {
    QStringList values;
    withDb(this, [&](Db& db) { values = goodsUnitsInUse(db); });
    const QSignalBlocker quiet(TxtSatuan);
    TxtSatuan->clear();
    TxtSatuan->addItem(QStringLiteral("SEMUA"));
    TxtSatuan->addItems(values);
    TxtSatuan->setEditText(QStringLiteral("SEMUA"));
}

void AaBarang::showInformasi(const QString& text) {
    TxtInformasi->setText(text);
    TxtInformasi->adjustSize();
    TxtInformasi->show();
    // Starting a running timer restarts it, so a second notice gets its full 2000 ms instead of
    // the rest of the first one's time.
    TimerInformasi->start();
}

void AaBarang::hideInformasi() {
    TimerInformasi->stop();
    TxtInformasi->hide();
}

void AaBarang::rewriteSelectedLine(const QStringList& cells) {
    const int row = LV1->currentRow();
    // With no current line nothing is written. The cells begin with the code, so the running
    // number in column 0 is not among them.
    if (row >= 0)
        LV1->replaceRow(row, cells);
}

void AaBarang::tambah() {
    // An add has no key and passes refillThis(); rubah() passes nothing in that place and has its
    // own line rewritten instead.
    RecordDialog::open<AaBarangInput>(kDialog, RecordDialog::Mode::Add, QString(), refillThis());
}

void AaBarang::rubah(const QString& key) {
    // Read from the database rather than from the list's cells. A failed read opens no dialog; a
    // code that is not found leaves this empty, and the dialog opens without fillFrom().
    std::optional<Row> row;
    if (!withDb(this, [&](Db& db) { row = findGoods(db, key); }))
        return;
    // The callback can run after the list has been closed, so it holds a guarded pointer that
    // turns null then. The set-up lambda takes row by reference and must therefore run before
    // rubah() returns.
    QPointer<AaBarang> self(this);
    RecordDialog::open<AaBarangInput>(kDialog, RecordDialog::Mode::Edit, key, {}, [&](AaBarangInput* d) {
        if (row)
            d->fillFrom(*row);
        d->setOnEdited([self](const QStringList& cells) {
            if (!self || cells.isEmpty())
                return;
            // The first cell is the code as written, perhaps with outer blanks. Column 1 gets it
            // trimmed and withStoredCode() keeps the original, so the next edit of this line still
            // finds the record.
            QStringList shown = cells;
            shown[0] = shown[0].trimmed();
            self->rewriteSelectedLine(withStoredCode(shown, cells[0]));
        });
    });
}

int AaBarang::hapusData(Db& db, const QString& key) { return deleteGoods(db, key); }

void AaBarang::CmdEksportFilter_Click() {
    if (!windowRightHeld(this))
        return;
    QString path;
    // The export follows the filter boxes, not the lines on show, so a search in progress does not
    // limit it.
    const GoodsFilter f = filter();
    if (!withDb(this, [&](Db& db) { path = exportGoods(db, f); }))
        return;
    Msg::info(this, goodsExportMessage(path), QString(), Msg::Icon::Information);
    // The file is already written at this point; a failure here concerns only showing it.
    if (!openWithDefaultProgram(path))
        Msg::warning(this, cannotOpenMessage(path));
}

void AaBarang::CmdImportExcel_Click() {
    // Import asks for the right to add goods, as AaBarangInput::save() does for a new record, and
    // not for the window's right as the export and the labels do.
    if (!rightHeld(this, QStringLiteral("BarangA")))
        return;
    auto& forms = FormRegistry::instance();
    if (forms.isRegistered(kImport))
        forms.focus(kImport);
    else
        Msg::info(this, QStringLiteral("Import barang dari Excel belum tersedia  "), QString(), Msg::Icon::Information);
}

void AaBarang::openLabelForm(const QString& name, const QString& codeBox) {
    if (!windowRightHeld(this))
        return;
    auto& forms = FormRegistry::instance();
    // The window is fetched first and shown last, so its code box is already set when it comes to
    // the front.
    QWidget* form = forms.form(name);
    if (!form)
        return;
    // An empty list has no code to hand over, and the label window then keeps the text it has.
    if (!LV1->isEmpty())
        if (QWidget* box = form->findChild<QWidget*>(codeBox))
            setBoxText(box, LV1->selectedText(1));
    forms.focus(name);
}

void AaBarang::CmdCetakBarcode_Click() { openLabelForm(QStringLiteral("AaBarangBarcode"), QStringLiteral("TxtKode")); }

void AaBarang::CmdCetakBarcode2_Click() { openLabelForm(QStringLiteral("FrmBarcode2"), QStringLiteral("Text1")); }

}  // namespace tk
