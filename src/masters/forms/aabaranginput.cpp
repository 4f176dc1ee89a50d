/*
 * Takes in one goods record, new or existing, and writes it to the database. The boxes are bound
 * to column names in fields, from which save() builds the record; the points check box is outside
 * that binding and is read and set by hand. While prices are typed, the change signals keep the
 * grouped cost and the coloured margin up to date. save() checks the right, then code, name, cost
 * and price, and writes only after that; a refusal leaves the dialog open. After an edit the new
 * cells go to the goods list through onEdited_.
 */
#include "masters/forms/aabaranginput.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/keyedrecords.h"
#include "masters/forms/aabarang.h"
#include "masters/forms/goodsparts.h"
#include "masters/goods.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

namespace tk {

using namespace goodsparts;

namespace {

const QString kDuplicate = QStringLiteral("Barang dengan kode / barcode yang sama sudah ada dalam daftar   ");

// A caption whose run of blanks holds another control ("Laba               %" around the margin box): the
// words before the blanks stand at the left edge and the words after them at the right edge, so the box
// covers neither whatever width the font gives a blank.
class FramingCaption : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        // Two blanks or more make a gap, so a caption with single blanks between its words is not
        // split. The expression is static and is built once, not at each repaint.
        static const QRegularExpression blanks(QStringLiteral("\\s{2,}"));
        const QString caption = text();
        const QRegularExpressionMatch gap = blanks.match(caption);
        // Without a gap the label paints itself. This has to return before the painter below is
        // made, since QLabel opens its own painter on the same widget.
        if (!gap.hasMatch()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        const QRect area = contentsRect();
        // Only the vertical part of the label's alignment is kept, as the two halves set left and
        // right themselves. "Laba               %" becomes "Laba" at the left edge and "%" at the
        // right.
        const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
        style()->drawItemText(&painter, area, Qt::AlignLeft | vertical, palette(), isEnabled(),
                              caption.left(gap.capturedStart()), foregroundRole());
        style()->drawItemText(&painter, area, Qt::AlignRight | vertical, palette(), isEnabled(),
                              caption.mid(gap.capturedEnd()), foregroundRole());
    }
};

// A figure as the dialog writes it back into its box: plain number text.
QString plainFigure(const QString& text) { return plainNumber(leadingNumber(text)); }

// Fills a combo's list with `values`, keeping the text it shows, the entry under it as showComboText()
// sets it.
void refillCombo(QComboBox* box, const QStringList& values) {
    // Taken before clear(), which also empties the text of an editable combo. Without it,
    // refilling the list would wipe what the user typed or what fillFrom() put there.
    const QString shown = box->currentText();
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(values);
    showComboText(box, shown);
}

}  // namespace

namespace goodsparts {

AaBarangInput* loadedDialog() { return qobject_cast<AaBarangInput*>(FormRegistry::instance().loaded(kDialog)); }

}  // namespace goodsparts

// ---------------------------------------------------------------------------------------------
// AaBarangInput

AaBarangInput::AaBarangInput(QWidget* owner) : RecordDialog(owner) {
    setObjectName(kDialog);
    setWindowTitle(QString());
    setFixedSize(twips(6810), twips(5640));
    Theme::instance().applyBackground(this, Theme::Input);

    const QString sans = kSansSerif;
    const Look box = Look::font(QStringLiteral("Arial"), 12);
    const Look list = Look::font(QStringLiteral("Arial"), 9.75);
    const FormBuilder form(this, Look::font(sans, 8.25));
    // The captions share one left edge and one size, so a row is given by its top alone.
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
    // The caption reaches from 3000 to 4320 and the margin box from 3480 to 4095, which leaves 480
    // twips for "Laba" and 225 for "%". The box is created after the caption and so lies on top of
    // it.
    LblLaba = new FramingCaption(QStringLiteral("Laba               %"), this);
    form.apply(LblLaba, QStringLiteral("LblLaba"), {3000, 3480, 1320, 240}, Look().withColour(QColor(128, 128, 128)));
    TxtLaba = form.textBox(QStringLiteral("TxtLaba"), {3480, 3480, 615, 360});
    // The margin is worked out by showMargin() and cannot be typed; without focus the box is also
    // skipped by Tab and by clicks.
    TxtLaba->setReadOnly(true);
    TxtLaba->setFocusPolicy(Qt::NoFocus);
    TxtLaba->setAutoFillBackground(true);
    label("Label24", QStringLiteral("Stok (Jumlah)"), 3960);
    TxtJumlah = form.textBox(QStringLiteral("TxtJumlah"), {1680, 3960, 735, 360}, box);
    ChkPoinYaTidak = form.checkBox(QStringLiteral("ChkPoinYaTidak"), QStringLiteral("Mendapat poin"), {3000, 4020, 2400, 285});

    // goodsFromColumns() gets its values under the names bound here, so a name has to match its
    // column. PoinYaTidak is missing on purpose of the binding: fillFrom() and save() convert it
    // to and from the check box.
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
    // Both save buttons lie on the same spot, so only one of them may be visible at a time.
    placeTwips(CmdSimpan, 1680, 4800, 1215, 375);
    placeTwips(CmdSimpanEdit, 1680, 4800, 1215, 375);
    placeTwips(CmdKeluar, 5160, 4800, 1215, 375);

    // Enter in the code box, while it holds text, moves on to the name.
    connect(TxtKode, &QLineEdit::returnPressed, this, [this] {
        if (!TxtKode->text().isEmpty())
            TxtNama->setFocus();
    });
    // The cost feeds two displays, its grouped form and the margin, while the selling price feeds
    // only the margin.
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
    // Sets the starting state: no price has been entered yet, so the margin box and its caption
    // are hidden.
    showMargin();
}

void AaBarangInput::onLoad() {
    // refillCombo() keeps the shown text, so these fills do no harm to a category or unit that is
    // already set.
    IsiKategori();
    IsiSatuan();
}

bool AaBarangInput::event(QEvent* e) {
    // Coming back to the dialog ends the list's save notice early. The event is still passed on,
    // as the base class needs it for its own handling.
    if (e->type() == QEvent::WindowActivate)
        if (AaBarang* list = loadedList())
            list->hideInformasi();
    return RecordDialog::event(e);
}

// The same theme entry as the dialog's background, so a normal margin does not stand out while a
// loss or a high margin does.
QColor AaBarangInput::normalMarginColour() const { return Theme::instance().swatch(Theme::Input); }

void AaBarangInput::IsiKategori() {
    QStringList values;
    // The list is replaced only after a successful read; on a failure the old choices stay.
    if (withDb(this, [&](Db& db) { values = pickValues(db, PickList::Kategori); }))
        refillCombo(TxtKategori, values);
}

void AaBarangInput::IsiSatuan() {
    QStringList values;
    if (withDb(this, [&](Db& db) { values = pickValues(db, PickList::Satuan); }))
        refillCombo(TxtSatuan, values);
}

void AaBarangInput::fillFrom(const Row& row) {
    // The box shows the code trimmed, while editKey() keeps the key the dialog was opened with.
    // save() needs both to find the record and to settle which code is written.
    TxtKode->setText(row.text(QStringLiteral("Kode")).trimmed());
    TxtNama->setText(row.text(QStringLiteral("Nama")).trimmed());
    TxtDeskripsi->setPlainText(row.text(QStringLiteral("Deskripsi")).trimmed());
    showComboText(TxtKategori, row.text(QStringLiteral("Kategori")).trimmed());
    showComboText(TxtSatuan, row.text(QStringLiteral("Satuan")).trimmed());
    // Setting the two price texts sends their change signals, so the cost echo and the margin
    // follow without a call here.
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
    // With a price of zero or less the caption and the box are hidden together; the text and
    // colour are still set, ready for the next change.
    const bool shown = price > 0;
    LblLaba->setVisible(shown);
    TxtLaba->setVisible(shown);
    // Each run starts from the normal colour, so a box that was red at a loss loses the red once
    // the price is raised enough.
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
    // The palette is copied and only Base, the fill of a line edit, is changed, which leaves the
    // text colour as it was.
    QPalette pal = TxtLaba->palette();
    pal.setColor(QPalette::Base, back);
    TxtLaba->setPalette(pal);
}

void AaBarangInput::CmdKodeAuto_Click() {
    if (!Msg::question(this, QStringLiteral("Lanjutkan membuat kode automatis ?  "), QStringLiteral("Kode Auto"),
                       Msg::Icon::Question, Msg::Button::Yes))
        return;
    // The code goes into the box only if the question is confirmed and the query succeeds. It is
    // not written to the goods until save(), which still handles a duplicate.
    QString code;
    if (withDb(this, [&](Db& db) { code = nextGoodsCode(db); }))
        TxtKode->setText(code);
}

void AaBarangInput::CmdKategori_Click() {
    // Unloaded first so that the window opens afresh instead of coming forward in the state it was
    // left in. CmdSatuan_Click() does the same for the units.
    FormRegistry::instance().unload(kCategories);
    FormRegistry::instance().focus(kCategories);
}

void AaBarangInput::CmdSatuan_Click() {
    FormRegistry::instance().unload(kUnits);
    FormRegistry::instance().focus(kUnits);
}

void AaBarangInput::save() {
    // The mode decides three things below: which right is asked for, whether the record is added
    // or updated, and how the list learns of it.
    const bool adding = mode() == Mode::Add;
    if (!rightHeld(this, adding ? QStringLiteral("BarangA") : QStringLiteral("BarangB")))
        return;
    // The name is checked only once the code has passed, so the user gets one message at a time.
    if (!requireCode(TxtKode, QStringLiteral("    Isikan barcode / kode barang   ")) ||
        !requireText(TxtNama, QStringLiteral("    Isikan nama barang    ")))
        return;
    // A cost of "0" is refused like a missing one, and the price below is treated the same way. A
    // price under the cost is not refused here, only coloured by showMargin(), and the quantity
    // has no check in this method.
    if (leadingNumber(TxtHargaBeli->text()) <= 0) {
        refused(QStringLiteral("  Isikan harga beli    "), TxtHargaBeli);
        return;
    }
    if (leadingNumber(TxtHargaJual->text()) <= 0) {
        refused(QStringLiteral("  Isikan harga jual    "), TxtHargaJual);
        return;
    }
    Goods goods = goodsFromColumns(fields.values());
    // Has to follow goodsFromColumns(), which builds the whole record and would otherwise replace
    // this value.
    goods.poinYaTidak = poinYaTidakText(ChkPoinYaTidak->isChecked());
    SaveResult result = SaveResult::Saved;
    // An update goes by editKey() and not by the code box, so the old record is found even when
    // the user has changed its code. If the database call fails, the dialog stays open with its
    // entries.
    if (!withDb(this, [&](Db& db) { result = adding ? addGoods(db, goods) : updateGoods(db, editKey(), goods); }))
        return;
    // Duplicate and Missing return with the dialog still open, so nothing typed is lost; only
    // Saved goes on to the notice and the closing.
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
    // May be null, as the dialog can be open without the goods list; the record is saved either
    // way.
    AaBarang* list = loadedList();
    if (adding) {
        if (list)
            list->showInformasi(QStringLiteral("Data barang berhasil disimpan  "));
    } else {
        if (list)
            list->showInformasi(QStringLiteral("Edit data barang berhasil disimpan  "));
        // The order is that of the list's columns 1 to 8, from the code to Harga Jual, and must
        // change along with AaBarang::columns(). The code is the one written, blanks included,
        // which the list trims for display. Figures go through plainFigure(), so the line shows
        // the number that was read and not the raw typing.
        if (onEdited_)
            onEdited_({codeToWrite(TxtKode->text(), editKey()), TxtNama->text(), TxtDeskripsi->toPlainText(), TxtKategori->currentText(),
                       plainFigure(TxtJumlah->text()), TxtSatuan->currentText(), plainFigure(TxtHargaBeli->text()),
                       plainFigure(TxtHargaJual->text())});
    }
    // Comes last, because the cells above are still read from the dialog's boxes.
    closeSaved();
}

}  // namespace tk
