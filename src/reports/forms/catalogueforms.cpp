/*
 * Runs the price catalogue window: a search box above a list whose rows come from a table model.
 * Enter, the Search button and the All button all end in one search routine, which reads the lines
 * for the keyword and replaces the model's contents. Printing takes the texts back out of the
 * model, so it prints what is listed and does not read the goods again. The first show loads
 * colours, picture, connection and shop lines; each later activation refreshes the shop lines and
 * puts the focus back in the search box.
 */
#include "reports/forms/catalogueforms.h"

#include "db/connection.h"
#include "db/pengaturan.h"
#include "reports/forms/periodreportform.h"
#include "reports/pricecatalogue.h"
#include "ui/formbuilder.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableView>

namespace tk {

namespace {

const QColor kRed(255, 0, 0);
const QColor kDarkBlue(0, 0, 0xC0);

QFont heavy(const QString& family, double points) {
    QFont f = fontPt(family, points);
    f.setWeight(QFont::Black);
    return f;
}

// Makes a label at a position in twips that takes its size from its text. Plain text format keeps
// a shop name containing "<" from being read as markup, and adjustSize comes last because it
// depends on both text and font.
QLabel* caption(QWidget* parent, const char* name, const QString& text, double left, double top, const QFont& font,
                const QColor& colour) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    setEnabledTextColour(l, colour);
    l->move(twips(left), twips(top));
    l->adjustSize();
    return l;
}

}  // namespace

// The swap stands between begin and end of a reset so that attached views drop their old indexes
// and read everything anew; a selection does not survive it.
void CatalogueModel::setLines(QVector<reports::CatalogueLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

// The model is a flat table: an index has no children, so a valid parent gives 0 rows and 0
// columns.
int CatalogueModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }
int CatalogueModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size())
        return QVariant();
    const reports::CatalogueLine& l = lines_[index.row()];
    // Column 0 stays unmarked even on a name line.
    const bool marked = l.name && index.column() > 0;
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? QString::number(l.number) : index.column() == 1 ? l.kode : l.text;
    case Qt::ForegroundRole:
        // An empty value lets the view use its own palette and font, which the constructor sets to
        // blue and the large list font.
        return marked ? QVariant(kRed) : QVariant();
    case Qt::FontRole:
        return marked ? QVariant(bold_) : QVariant();
    default:
        return QVariant();
    }
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* heads[] = {"No", "Kode", "Nama"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 2)
        return QVariant();
    return QString::fromLatin1(heads[section]);
}

FrmKatalog::FrmKatalog() {
    setObjectName(QStringLiteral("FrmKatalog"));
    // Closing destroys the window, so it has to be created with new, and pointers to it are dead
    // after close().
    setAttribute(Qt::WA_DeleteOnClose);
    // Full screen, with an empty title and no buttons of its own: "CLOSE" closes it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QString());
    setWindowState(Qt::WindowMaximized);
    // Without tracking, move events arrive only while a button is held, and mouseMoveEvent could
    // not turn "CLOSE" blue again after the pointer leaves it.
    setMouseTracking(true);

    Label7 = caption(this, "Label7", QStringLiteral("KATALOG HARGA"), 120, 0, heavy(QStringLiteral("Arial Black"), 24), kRed);
    TxtHeader01 = caption(this, "TxtHeader01", QStringLiteral("NAMA TOKO"), 6825, 120, heavy(QStringLiteral("Arial Black"), 26.25),
                          kDarkBlue);
    TxtHeader02 = caption(this, "TxtHeader02", QStringLiteral("Alamat Toko"), 6840, 720, heavy(QStringLiteral("Arial Black"), 15.75),
                          kDarkBlue);
    TxtHeader03 = caption(this, "TxtHeader03", QStringLiteral("Telpon Toko"), 6840, 1080, heavy(QStringLiteral("Arial Black"), 15.75),
                          kDarkBlue);
    Label1 = caption(this, "Label1", QStringLiteral("Keyword"), 120, 1080, fontPt(QStringLiteral("Verdana"), 15.75), kDarkBlue);
    const FormBuilder f(this);
    TxtCari = f.textBox(QStringLiteral("TxtCari"), {1560, 1080, 3225, 420}, Look::font(kSansSerif, 13.5));
    CmdCari = f.button(QStringLiteral("CmdCari"), QStringLiteral("Search"), {4800, 1080, 735, 375});
    CmdSemua = f.button(QStringLiteral("CmdSemua"), QStringLiteral("All"), {5640, 1080, 495, 375});
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("C"), {6240, 1080, 375, 375});

    LV1 = new QTableView(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setFont(fontPt(QStringLiteral("Algerian"), 24));
    // The list is the model's parent and deletes it; setModel alone would not take ownership.
    model_ = new CatalogueModel(LV1);
    // Copied after the list's font is set, so marked lines differ from the others in weight only,
    // not in family or size.
    QFont bold = LV1->font();
    bold.setBold(true);
    model_->setBoldFont(bold);
    LV1->setModel(model_);
    LV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV1->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV1->verticalHeader()->hide();
    LV1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LV1->setShowGrid(false);
    // The list hands the focus on at once, so the characters of a scan always reach the search box.
    LV1->setFocusPolicy(Qt::NoFocus);
    QPalette lp = LV1->palette();
    lp.setColor(QPalette::Text, kBlue);
    lp.setColor(QPalette::Base, Qt::white);
    LV1->setPalette(lp);
    placeTwips(LV1, 120, 1800, 14055, 4815);

    Ket1 = caption(this, "Ket1",
                   QStringLiteral("Ketikkan kata kunci data barang yang Anda cari lalu tekan ENTER atau klik tombol Search atau "
                                  "bisa juga langsung Scan pada barcode barang."),
                   120, 7440, fontPt(QStringLiteral("Verdana"), 8.25), kDarkBlue);
    TxtFullScreen = new MenuLink(QStringLiteral("TxtFullScreen"), QStringLiteral("CLOSE"), this);
    TxtFullScreen->setFocusPolicy(Qt::NoFocus);  // the search box keeps the focus
    TxtFullScreen->setCursor(Qt::ArrowCursor);
    TxtFullScreen->setFont(fontPt(QStringLiteral("Verdana"), 9.75));
    TxtFullScreen->setAlignment(Qt::AlignCenter);
    placeTwips(TxtFullScreen, 13440, 0, 1545, 240);
    TxtFullScreen->setColour(kDarkBlue);

    // Has to follow setModel: without a model the list has no columns to hide or widen.
    Header();
    TxtCari->installEventFilter(this);
    connect(CmdCari, &QPushButton::clicked, this, [this] { CmdCari_Click(); });
    connect(CmdSemua, &QPushButton::clicked, this, [this] { CmdSemua_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    // The link is set to blue first and then to red, so red marks the place under the pointer
    // until BiruSemuaTombol runs again.
    connect(TxtFullScreen, &MenuLink::hovered, this, [this] {
        BiruSemuaTombol();
        TxtFullScreen->setColour(kRed);
    });
    connect(TxtFullScreen, &MenuLink::clicked, this, [this] { close(); });
}

void FrmKatalog::Header() {
    // Number and code stay in the model but are not shown; only the text column is visible.
    LV1->setColumnHidden(0, true);
    LV1->setColumnHidden(1, true);
    LV1->setColumnWidth(2, twips(11000));
}

void FrmKatalog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window can be shown more than once, but loading belongs to the first time only. The flag
    // is set before the work starts, so a show event arriving in between does not load again.
    if (loaded_)
        return;
    loaded_ = true;
    // Loading: the theme's colour (RGB 160, 190, 230 when the ribbon gives none), the connection, the shop lines.
    Theme::setBackgroundColor(this, QColor(160, 190, 230));
    background_ = FormBuilder(this).backgroundPicture(QStringLiteral("Picture"));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer is over the window's own surface
    // Resize events before this point found no picture to fit, so it gets the window's size here;
    // resizeEvent keeps it fitted from then on.
    background_->setGeometry(rect());
    const QColor ribbon = Theme::instance().ribbonBackColor();
    if (ribbon.isValid())
        Theme::setBackgroundColor(this, ribbon);
    withDb(this, [](Db&) { BukaKoneksi(); });
    MenampilkanHeaderFooter();
    activated();
}

void FrmKatalog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This event comes both when the window gains and when it loses activation; isActiveWindow
    // picks the gain. Before loading has begun, loaded_ holds it back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
        activated();
}

void FrmKatalog::activated() {
    // Read again at each activation, so shop lines changed elsewhere appear when the user comes
    // back.
    MenampilkanHeaderFooter();
    TxtCari->setFocus();
}

void FrmKatalog::MenampilkanHeaderFooter() {
    std::optional<Row> row;
    // A failed read leaves the labels as they are, just as a missing row does below.
    if (!withDb(this, [&](Db& db) {
            row = readPengaturan(db, QStringLiteral("Header"));
        }))
        return;
    if (!row)
        return;  // the lines keep their texts
    const QPair<QLabel*, QString> lines[] = {{TxtHeader01, QStringLiteral("Nilai01")},
                                             {TxtHeader02, QStringLiteral("Nilai02")},
                                             {TxtHeader03, QStringLiteral("Nilai03")}};
    for (const auto& [label, column] : lines) {
        const QVariant v = row->value(column);
        // A NULL column leaves its own label unchanged while the others are still set. Only the
        // first line is put in capitals.
        if (v.isNull())
            continue;
        label->setText(label == TxtHeader01 ? v.toString().toUpper() : v.toString());
        label->adjustSize();
    }
}

// Searches for the text in the box as typed, without trimming. The keyword is taken before the box
// is cleared, and the box is emptied and focused before the read, ready for the next scan.
void FrmKatalog::LakukanPencarian() {
    const QString keyword = TxtCari->text();
    TxtCari->clear();
    TxtCari->setFocus();
    QVector<reports::CatalogueLine> lines;
    const bool read = withDb(this, [&](Db& db) { lines = reports::catalogueLines(db, keyword); });
    // After a failed read the list is emptied, so results of an earlier keyword do not stay on
    // screen as if they belonged to this one.
    model_->setLines(read ? lines : QVector<reports::CatalogueLine>());
}

QStringList FrmKatalog::lines() const {
    QStringList out;
    for (const reports::CatalogueLine& l : model_->lines())
        out << l.text;
    return out;
}

void FrmKatalog::CmdCari_Click() {
    // Blanks do not search from here or from Enter; the unfiltered search with an empty keyword is
    // reached through CmdSemua_Click.
    if (TxtCari->text().trimmed().isEmpty()) {
        TxtCari->setFocus();
        return;
    }
    LakukanPencarian();
}

void FrmKatalog::CmdSemua_Click() {
    TxtCari->clear();
    LakukanPencarian();
}

void FrmKatalog::CmdCetak_Click() {
    if (!askToPrint(this, QStringLiteral("Apakah Anda ingin mencetak daftar katalog yang muncul .. ?  "), QString(),
                    Msg::Button::No))
        return;
    // Taken after the question is answered. The print callback refers to this local list, so it
    // must run before this function returns.
    const QStringList listed = lines();
    printOn(this, QStringLiteral("Katalog"), [&listed](ColumnPrinter& p) { return reports::printCatalogue(p, listed); });
}

void FrmKatalog::BiruSemuaTombol() { TxtFullScreen->setColour(kBlue); }

// Over the window's own surface, not a control.
void FrmKatalog::mouseMoveEvent(QMouseEvent* event) {
    // childAt skips the background picture because that is transparent for mouse events; otherwise
    // the picture would count as a control and this test would fail over the bare surface.
    if (!childAt(event->position().toPoint()))
        BiruSemuaTombol();
    QWidget::mouseMoveEvent(event);
}

// Enter in the search box searches, unless the box holds only blanks.
bool FrmKatalog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TxtCari && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Covers the main Enter key and the one on the keypad. The key is consumed even when the
        // box is blank, while other keys go on to the box.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!TxtCari->text().trimmed().isEmpty())
                LakukanPencarian();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmKatalog::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (background_)
        background_->setGeometry(rect());
    const int W = event->size().width() * kTwipsPerPixel;
    const int H = event->size().height() * kTwipsPerPixel;
    // Leaves 500 twips beside the list and 3000 for what lies above and below it. A window 20000
    // wide gives a list of 19500; at a height of 2500 the result would be negative, so the list
    // keeps its present height, converted from pixels to twips.
    const int listWidth = W - 500 >= 0 ? W - 500 : LV1->width() * kTwipsPerPixel;
    const int listHeight = H - 3000 >= 0 ? H - 3000 : LV1->height() * kTwipsPerPixel;
    placeTwips(LV1, 120, 1720, listWidth, listHeight);
    Ket1->move(Ket1->x(), twips(H - 1000));
    // Keeps the link against the right edge, using its real width in pixels.
    TxtFullScreen->move(twips(W) - TxtFullScreen->width(), TxtFullScreen->y());
}

}  // namespace tk
