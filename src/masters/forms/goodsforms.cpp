#include "masters/forms/goodsforms.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/connection.h"
#include "io/userfiles.h"
#include "masters/goodsexport.h"
#include "ui/deletedialog.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QCloseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

namespace tk {

namespace {

const QString kList = QStringLiteral("AaBarang");
const QString kDialog = QStringLiteral("AaBarangInput");
const QString kUnits = QStringLiteral("AaBarangSatuan");
const QString kCategories = QStringLiteral("AaBarangKategori");
const QString kImport = QStringLiteral("FfImport1");

const QString kDuplicate = QStringLiteral("Barang dengan kode / barcode yang sama sudah ada dalam daftar   ");

AaBarang* loadedList() { return qobject_cast<AaBarang*>(FormRegistry::instance().loaded(kList)); }
AaBarangInput* loadedDialog() { return qobject_cast<AaBarangInput*>(FormRegistry::instance().loaded(kDialog)); }

// A caption whose run of blanks holds another control ("Laba               %" around the margin box): the
// words before the blanks stand at the left edge and the words after them at the right edge, so the box
// covers neither whatever width the font gives a blank.
class FramingCaption : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        static const QRegularExpression blanks(QStringLiteral("\\s{2,}"));
        const QString caption = text();
        const QRegularExpressionMatch gap = blanks.match(caption);
        if (!gap.hasMatch()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect area = contentsRect();
        const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
        style()->drawItemText(&painter, area, Qt::AlignLeft | vertical, palette(), isEnabled(),
                              caption.left(gap.capturedStart()), foregroundRole());
        style()->drawItemText(&painter, area, Qt::AlignRight | vertical, palette(), isEnabled(),
                              caption.mid(gap.capturedEnd()), foregroundRole());
    }
};

// A figure as the dialog writes it back into its box: plain number text.
QString plainFigure(const QString& text) { return plainNumber(leadingNumber(text)); }

// Fills a combo's list with `values`, keeping the text it shows.
void refillCombo(QComboBox* box, const QStringList& values) {
    const QString shown = box->currentText();
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(values);
    box->setEditText(shown);
}

// Gives a code box (a line edit or an editable combo) its text as typing would.
void setBoxText(QWidget* box, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setText(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// AaBarangInput

AaBarangInput::AaBarangInput(QWidget* owner) : RecordDialog(owner) {
    setObjectName(kDialog);
    setWindowTitle(QString());
    setFixedSize(twips(6810), twips(5640));
    Theme::instance().applyBackground(this, Theme::Input);

    const QString sans = QStringLiteral("MS Sans Serif");
    const Look box = Look::font(QStringLiteral("Arial"), 12);
    const Look list = Look::font(QStringLiteral("Arial"), 9.75);
    const FormBuilder form(this, Look::font(sans, 8.25));
    auto label = [&](const char* name, const QString& caption, double top) {
        form.label(QString::fromLatin1(name), caption, {360, top, 1215, 240});
    };

    label("Label2", QStringLiteral("Kode"), 240);
    TxtKode = form.textBox(QStringLiteral("TxtKode"), {1680, 240, 2775, 360}, box);
    CmdKodeAuto = form.button(QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"), {4560, 240, 615, 255},
                              Look::font(QStringLiteral("Tahoma"), 8.25));
    label("Label3", QStringLiteral("Nama"), 720);
    TxtNama = form.textBox(QStringLiteral("TxtNama"), {1680, 720, 4575, 360}, box);
    label("Label6", QStringLiteral("Deskripsi"), 1200);
    TxtDeskripsi = form.memo(QStringLiteral("TxtDeskripsi"), {1680, 1200, 4575, 705}, box);
    label("Label4", QStringLiteral("Kategori"), 2040);
    TxtKategori = form.combo(QStringLiteral("TxtKategori"), {1680, 2040, 2775, 360}, list);
    CmdKategori = form.button(QStringLiteral("CmdKategori"), QString(), {4560, 2160, 255, 255});
    label("Label1", QStringLiteral("Satuan"), 2520);
    TxtSatuan = form.combo(QStringLiteral("TxtSatuan"), {1680, 2520, 2775, 360}, list);
    CmdSatuan = form.button(QStringLiteral("CmdSatuan"), QString(), {4560, 2640, 255, 255});
    for (QPushButton* b : {CmdKategori, CmdSatuan}) {
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        b->setIconSize(QSize(twips(195), twips(195)));
    }
    CmdKategori->setToolTip(QStringLiteral("Input Kategori"));
    CmdSatuan->setToolTip(QStringLiteral("Input Satuan"));

    label("Label10", QStringLiteral("Harga Beli"), 3000);
    TxtHargaBeli = form.textBox(QStringLiteral("TxtHargaBeli"), {1680, 3000, 1215, 360}, box);
    LblHargaBeli = form.label(QStringLiteral("LblHargaBeli"), QString(38, QLatin1Char(' ')), {3480, 3000, 2280, 285},
                              Look::font(QStringLiteral("Arial"), 8.25, true).withColour(QColor(0, 0, 192)));
    form.label(QStringLiteral("LblHargaJual"), QStringLiteral("Harga Jual"), {360, 3480, 1215, 240});
    TxtHargaJual = form.textBox(QStringLiteral("TxtHargaJual"), {1680, 3480, 1215, 360}, box);
    LblLaba = new FramingCaption(QStringLiteral("Laba               %"), this);
    form.apply(LblLaba, QStringLiteral("LblLaba"), {3000, 3480, 1320, 240}, Look().withColour(QColor(128, 128, 128)));
    TxtLaba = form.textBox(QStringLiteral("TxtLaba"), {3480, 3480, 615, 360});
    TxtLaba->setReadOnly(true);
    TxtLaba->setFocusPolicy(Qt::NoFocus);
    TxtLaba->setAutoFillBackground(true);
    label("Label24", QStringLiteral("Stok (Jumlah)"), 3960);
    TxtJumlah = form.textBox(QStringLiteral("TxtJumlah"), {1680, 3960, 735, 360}, box);
    ChkPoinYaTidak = form.checkBox(QStringLiteral("ChkPoinYaTidak"), QStringLiteral("Mendapat poin"), {3000, 4020, 2400, 285});

    setRecordTable(QStringLiteral("MASTERBARANG"));
    fields.bind(QStringLiteral("Kode"), TxtKode);
    fields.bind(QStringLiteral("Nama"), TxtNama);
    fields.bind(QStringLiteral("Deskripsi"), TxtDeskripsi);
    fields.bind(QStringLiteral("Kategori"), TxtKategori);
    fields.bind(QStringLiteral("Satuan"), TxtSatuan);
    fields.bind(QStringLiteral("HargaBeli"), TxtHargaBeli, FieldFormat::Number);
    fields.bind(QStringLiteral("HargaJual"), TxtHargaJual, FieldFormat::Number);
    fields.bind(QStringLiteral("Jumlah"), TxtJumlah, FieldFormat::Number);

    // The two red lines that frame the button row.
    int lineNumber = 0;
    for (double top : {4680.0, 5280.0}) {
        form.separator(360, top, 6000, QColor(255, 0, 0))->setObjectName(QStringLiteral("Line%1").arg(++lineNumber));
    }
    placeTwips(CmdSimpan, 1680, 4800, 1215, 375);
    placeTwips(CmdSimpanEdit, 1680, 4800, 1215, 375);
    placeTwips(CmdKeluar, 5160, 4800, 1215, 375);

    // Enter in the code box, while it holds text, moves on to the name.
    connect(TxtKode, &QLineEdit::returnPressed, this, [this] {
        if (!TxtKode->text().isEmpty())
            TxtNama->setFocus();
    });
    connect(TxtHargaBeli, &QLineEdit::textChanged, this, [this] {
        showCostEcho();
        showMargin();
    });
    connect(TxtHargaJual, &QLineEdit::textChanged, this, [this] { showMargin(); });
    connect(CmdKodeAuto, &QPushButton::clicked, this, [this] { CmdKodeAuto_Click(); });
    connect(CmdKategori, &QPushButton::clicked, this, [this] { CmdKategori_Click(); });
    connect(CmdSatuan, &QPushButton::clicked, this, [this] { CmdSatuan_Click(); });

    setTabOrderOf({TxtKode, TxtNama, TxtDeskripsi, TxtKategori, TxtSatuan, TxtHargaBeli, TxtHargaJual, TxtJumlah,
                   ChkPoinYaTidak});
    setTabOrder(CmdKeluar, CmdKategori);
    setTabOrder(CmdKategori, CmdSatuan);
    setTabOrder(CmdSatuan, CmdKodeAuto);
    showMargin();
}

void AaBarangInput::onLoad() {
    IsiKategori();
    IsiSatuan();
}

bool AaBarangInput::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        if (AaBarang* list = loadedList())
            list->hideInformasi();
    return RecordDialog::event(e);
}

QColor AaBarangInput::normalMarginColour() const { return Theme::instance().swatch(Theme::Input); }

void AaBarangInput::IsiKategori() {
    QStringList values;
    if (withDb(this, [&](Db& db) { values = pickValues(db, PickList::Kategori); }))
        refillCombo(TxtKategori, values);
}

void AaBarangInput::IsiSatuan() {
    QStringList values;
    if (withDb(this, [&](Db& db) { values = pickValues(db, PickList::Satuan); }))
        refillCombo(TxtSatuan, values);
}

void AaBarangInput::fillFrom(const Row& row) {
    TxtKode->setText(row.text(QStringLiteral("Kode")).trimmed());
    TxtNama->setText(row.text(QStringLiteral("Nama")).trimmed());
    TxtDeskripsi->setPlainText(row.text(QStringLiteral("Deskripsi")).trimmed());
    TxtKategori->setEditText(row.text(QStringLiteral("Kategori")).trimmed());
    TxtSatuan->setEditText(row.text(QStringLiteral("Satuan")).trimmed());
    TxtHargaBeli->setText(plainNumber(row.number(QStringLiteral("HargaBeli"))));
    TxtHargaJual->setText(plainNumber(row.number(QStringLiteral("HargaJual"))));
    TxtJumlah->setText(plainNumber(row.number(QStringLiteral("Jumlah"))));
    ChkPoinYaTidak->setChecked(earnsPoints(row.text(QStringLiteral("PoinYaTidak"))));
}

void AaBarangInput::showCostEcho() {
    LblHargaBeli->setText(groupedTotalOf(TxtHargaBeli->text()));
}

void AaBarangInput::showMargin() {
    const double price = leadingNumber(TxtHargaJual->text());
    const double margin = marginPercent(leadingNumber(TxtHargaBeli->text()), price);
    TxtLaba->setText(plainNumber(margin));
    const bool shown = price > 0;
    LblLaba->setVisible(shown);
    TxtLaba->setVisible(shown);
    QColor back = normalMarginColour();
    switch (marginLevel(margin)) {
    case MarginLevel::Loss:
        back = QColor(255, 0, 0);
        break;
    case MarginLevel::High:
        back = QColor(0, 0, 255);
        break;
    case MarginLevel::Normal:
        break;
    }
    QPalette pal = TxtLaba->palette();
    pal.setColor(QPalette::Base, back);
    TxtLaba->setPalette(pal);
}

void AaBarangInput::CmdKodeAuto_Click() {
    if (!Msg::question(this, QStringLiteral("Lanjutkan membuat kode automatis ?  "), QStringLiteral("Kode Auto"),
                       Msg::Icon::Question, Msg::Button::Yes))
        return;
    QString code;
    if (withDb(this, [&](Db& db) { code = nextGoodsCode(db); }))
        TxtKode->setText(code);
}

void AaBarangInput::CmdKategori_Click() {
    FormRegistry::instance().unload(kCategories);
    FormRegistry::instance().focus(kCategories);
}

void AaBarangInput::CmdSatuan_Click() {
    FormRegistry::instance().unload(kUnits);
    FormRegistry::instance().focus(kUnits);
}

void AaBarangInput::save() {
    const bool adding = mode() == Mode::Add;
    if (!rightHeld(this, adding ? QStringLiteral("BarangA") : QStringLiteral("BarangB")))
        return;
    if (!requireText(TxtKode, QStringLiteral("    Isikan barcode / kode barang   ")) ||
        !requireText(TxtNama, QStringLiteral("    Isikan nama barang    ")))
        return;
    if (leadingNumber(TxtHargaBeli->text()) <= 0) {
        refused(QStringLiteral("  Isikan harga beli    "), TxtHargaBeli);
        return;
    }
    if (leadingNumber(TxtHargaJual->text()) <= 0) {
        refused(QStringLiteral("  Isikan harga jual    "), TxtHargaJual);
        return;
    }
    Goods goods = goodsFromColumns(fields.values());
    goods.poinYaTidak = poinYaTidakText(ChkPoinYaTidak->isChecked());
    SaveResult result = SaveResult::Saved;
    if (!withDb(this, [&](Db& db) { result = adding ? addGoods(db, goods) : updateGoods(db, editKey(), goods); }))
        return;
    switch (result) {
    case SaveResult::Duplicate:
        refusedDuplicate(kDuplicate, TxtKode);
        return;
    case SaveResult::Missing:
        refused(QStringLiteral("Barang yang diedit sudah tidak ada dalam daftar   "), TxtKode);
        return;
    case SaveResult::Saved:
        break;
    }
    AaBarang* list = loadedList();
    if (adding) {
        if (list)
            list->showInformasi(QStringLiteral("Data barang berhasil disimpan  "));
    } else {
        if (list)
            list->showInformasi(QStringLiteral("Edit data barang berhasil disimpan  "));
        if (onEdited_)
            onEdited_({TxtKode->text(), TxtNama->text(), TxtDeskripsi->toPlainText(), TxtKategori->currentText(),
                       plainFigure(TxtJumlah->text()), TxtSatuan->currentText(), plainFigure(TxtHargaBeli->text()),
                       plainFigure(TxtHargaJual->text())});
    }
    closeSaved();
}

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

    const QString sans = QStringLiteral("MS Sans Serif");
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
    BukaKoneksi();
    TampilkanKATEGORI();
    TampilkanSatuan();
    ListForm::onLoad();
    LV1->setFocus();
}

QList<ListColumn> AaBarang::columns() const {
    return {{QStringLiteral("NO"), 800},          {QStringLiteral("Kode"), 1800},       {QStringLiteral("Nama"), 3400},
            {QStringLiteral("Deskripsi"), 2500},  {QStringLiteral("Kategori"), 1700},   {QStringLiteral("Jumlah Stok"), 1300},
            {QStringLiteral("Satuan"), 1300},     {QStringLiteral("Harga Beli"), 1500}, {QStringLiteral("Harga Jual"), 1500}};
}

GoodsFilter AaBarang::filter() const {
    return {TxtKategori->currentText(), TxtSatuan->currentText(), TxtBarangJasa->currentText()};
}

Rows AaBarang::fetchAll(Db& db) { return listGoods(db, filter()); }

Rows AaBarang::fetchSearch(Db& db, const QString& keyword) { return searchGoods(db, keyword); }

QStringList AaBarang::cells(const Row& row) const { return goodsCells(row); }

void AaBarang::TampilkanKATEGORI() {
    QStringList values;
    withDb(this, [&](Db& db) { values = goodsCategoriesInUse(db); });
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
    TimerInformasi->start();
}

void AaBarang::hideInformasi() {
    TimerInformasi->stop();
    TxtInformasi->hide();
}

void AaBarang::rewriteSelectedLine(const QStringList& cells) {
    const int row = LV1->currentRow();
    if (row >= 0)
        LV1->replaceRow(row, cells);
}

void AaBarang::tambah() {
    RecordDialog::open<AaBarangInput>(kDialog, RecordDialog::Mode::Add, QString(), refillThis());
}

void AaBarang::rubah(const QString& key) {
    std::optional<Row> row;
    if (!withDb(this, [&](Db& db) { row = findGoods(db, key); }))
        return;
    QPointer<AaBarang> self(this);
    RecordDialog::open<AaBarangInput>(kDialog, RecordDialog::Mode::Edit, key, {}, [&](AaBarangInput* d) {
        if (row)
            d->fillFrom(*row);
        d->setOnEdited([self](const QStringList& cells) {
            if (self)
                self->rewriteSelectedLine(cells);
        });
    });
}

int AaBarang::hapusData(Db& db, const QString& key) { return deleteGoods(db, key); }

void AaBarang::CmdEksportFilter_Click() {
    if (!windowRightHeld(this))
        return;
    QString path;
    const GoodsFilter f = filter();
    if (!withDb(this, [&](Db& db) { path = exportGoods(db, f); }))
        return;
    Msg::info(this, goodsExportMessage(path), QString(), Msg::Icon::Information);
    if (!openWithDefaultProgram(path))
        Msg::warning(this, cannotOpenMessage(path));
}

void AaBarang::CmdImportExcel_Click() {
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
    QWidget* form = forms.form(name);
    if (!form)
        return;
    if (!LV1->isEmpty())
        if (QWidget* box = form->findChild<QWidget*>(codeBox))
            setBoxText(box, LV1->selectedText(1));
    forms.focus(name);
}

void AaBarang::CmdCetakBarcode_Click() { openLabelForm(QStringLiteral("AaBarangBarcode"), QStringLiteral("TxtKode")); }

void AaBarang::CmdCetakBarcode2_Click() { openLabelForm(QStringLiteral("FrmBarcode2"), QStringLiteral("Text1")); }

// ---------------------------------------------------------------------------------------------
// PickListDialog

namespace {
struct PickTexts {
    const char* name;
    const char* caption;
    const char* box;
    const char* header;
    int headerWidth;
    const char* deleted;
    Place client, list, text, plus, minus;
};

const PickTexts& pickTexts(PickList list) {
    static const PickTexts units{"AaBarangSatuan",
                                 "Input Satuan",
                                 "TxtSatuan1",
                                 "Satuan ",
                                 3000,
                                 "Satuan  berhasil dihapus ",
                                 {0, 0, 3630, 7785},
                                 {120, 120, 3375, 7095},
                                 {120, 7320, 2415, 360},
                                 {2640, 7320, 375, 375},
                                 {3120, 7320, 375, 375}};
    static const PickTexts categories{"AaBarangKategori",
                                      "Input Kategori",
                                      "TxtKategori1",
                                      "Kategori",
                                      4000,
                                      "Kategori berhasil dihapus ",
                                      {0, 0, 4545, 8190},
                                      {120, 120, 4215, 7455},
                                      {120, 7680, 3255, 360},
                                      {3480, 7680, 375, 375},
                                      {3960, 7680, 375, 375}};
    return list == PickList::Satuan ? units : categories;
}
}  // namespace

PickListDialog::PickListDialog(PickList list, QWidget* owner) : OwnedDialog(owner), list_(list) {
    const PickTexts& t = pickTexts(list);
    setObjectName(QString::fromLatin1(t.name));
    setWindowTitle(QString::fromLatin1(t.caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(t.client.width), twips(t.client.height));
    Theme::instance().applyBackground(this, Theme::Input);

    const Look look = Look::font(QStringLiteral("MS Sans Serif"), 9.75);
    const FormBuilder form(this, look);
    LV1 = form.list(QStringLiteral("LV1"), t.list);
    LV1->setColumns({{QString(), 0}, {QString::fromLatin1(t.header), t.headerWidth}});
    TxtValue = form.textBox(QString::fromLatin1(t.box), t.text);
    const Look verdana = Look::font(QStringLiteral("Verdana"), 8.25);
    CmdTambah1 = form.button(QStringLiteral("CmdTambah1"), QStringLiteral("+"), t.plus, verdana);
    CmdHapus1 = form.button(QStringLiteral("CmdHapus1"), QStringLiteral("-"), t.minus, verdana);
    connect(CmdTambah1, &QPushButton::clicked, this, [this] { CmdTambah1_Click(); });
    connect(CmdHapus1, &QPushButton::clicked, this, [this] { CmdHapus1_Click(); });
    setTabOrder(LV1, TxtValue);
    setTabOrder(TxtValue, CmdTambah1);
    setTabOrder(CmdTambah1, CmdHapus1);
}

bool PickListDialog::event(QEvent* e) {
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        IsiLV1();
    return OwnedDialog::event(e);
}

void PickListDialog::IsiLV1() {
    LV1->clear();
    QStringList values;
    if (!withDb(this, [&](Db& db) { values = pickValues(db, list_); }))
        return;
    QVector<QStringList> rows;
    rows.reserve(values.size());
    for (const QString& v : values)
        rows.append({v});
    LV1->setRows(std::move(rows));
    if (!LV1->isEmpty())
        LV1->setCurrentRow(0);
}

void PickListDialog::CmdTambah1_Click() {
    PostingOutcome refusal;
    const bool ran = withDb(this, [&](Db& db) { refusal = addPickValue(db, list_, TxtValue->text()); });
    if (ran && refusal) {
        Msg::info(this, refusal->text);
        TxtValue->setFocus();
        return;
    }
    IsiLV1();
    TxtValue->clear();
}

void PickListDialog::CmdHapus1_Click() {
    if (LV1->isEmpty())
        return;
    const QString value = LV1->selectedText(1);
    if (!Msg::question(this, QStringLiteral("Hapus ") + value + QStringLiteral("  ?"), QString(), Msg::Icon::Question,
                       Msg::Button::Yes))
        return;
    int deleted = 0;
    if (withDb(this, [&](Db& db) { deleted = deletePickValue(db, list_, value); }) && deleted > 0)
        Msg::info(this, QString::fromLatin1(pickTexts(list_).deleted), QString(), Msg::Icon::Information);
    IsiLV1();
}

void PickListDialog::onClosed() {
    // The goods dialog's combo from the table, the goods list's filter from the goods rows.
    if (AaBarangInput* dialog = loadedDialog())
        list_ == PickList::Satuan ? dialog->IsiSatuan() : dialog->IsiKategori();
    if (AaBarang* list = loadedList())
        list_ == PickList::Satuan ? list->TampilkanSatuan() : list->TampilkanKATEGORI();
}

// ---------------------------------------------------------------------------------------------

void registerGoodsForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new AaBarang; });
    forms.registerForm(kDialog, FormKind::OwnedDialog, [] { return new AaBarangInput(FormRegistry::instance().mainWindow()); });
    forms.registerForm(QStringLiteral("AaBarangHapus"), FormKind::OwnedDialog, [] {
        return new DeleteDialog({"AaBarangHapus", "AaBarang", {QStringLiteral("Barcode"), QStringLiteral("Nama"), QStringLiteral("Kategori")},
                                 {QStringLiteral("TxtKode"), QStringLiteral("TxtNama"), QStringLiteral("TxtKategori")}, 6270, 1950},
                                FormRegistry::instance().mainWindow());
    });
    forms.registerForm(kUnits, FormKind::OwnedDialog, [] { return new AaBarangSatuan(loadedDialog()); });
    forms.registerForm(kCategories, FormKind::OwnedDialog, [] { return new AaBarangKategori(loadedDialog()); });
    forms.setOwnerForm(kUnits, kDialog);
    forms.setOwnerForm(kCategories, kDialog);
}

}  // namespace tk
