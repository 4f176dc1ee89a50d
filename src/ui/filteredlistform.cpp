/*
 * Adds a period and filter boxes to a list form and fills the list from `source_`. A changed date
 * or box goes through changeFill(), which fills at once, notes the wish while fills are held, or
 * does nothing when the list fills on request only. fill() gathers the controls into a ListFilter,
 * lets the source read with it and hands the source's rows to LV1. Loading sets the dates and
 * boxes first and fills last, so the first read sees the finished filter.
 */
#include "ui/filteredlistform.h"

#include "core/formats.h"
#include "db/connection.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace tk {

namespace {
// Heads each filter box filled by setFilterItems(); filter() passes it on as text like any other
// choice.
const QString kAll = QStringLiteral("SEMUA");
}  // namespace

FilteredListForm::FilteredListForm(const QString& title, int daysBack) : ListForm(title), daysBack_(daysBack) {
    QFont titleFont = fontPt(QStringLiteral("Arial Black"), 15.75);
    titleFont.setWeight(QFont::Black);
    Label7->setFont(titleFont);
    Label7->move(twips(3480), 0);
    Label7->adjustSize();

    const FormBuilder form = builder();
    const Look prompt = Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255));
    Frame1 = form.panel(QStringLiteral("Frame1"), {120, 120, 3255, 1095}, QFrame::NoFrame);
    const FormBuilder dates = form.in(Frame1);
    // The text boxes lie under the pickers, covered by them.
    TxtTgl1 = dates.textBox(QStringLiteral("TxtTgl1"), {1200, 120, 1575, 375}, Look(), QStringLiteral("Text1"));
    TxtTgl2 = dates.textBox(QStringLiteral("TxtTgl2"), {1200, 600, 1575, 375}, Look(), QStringLiteral("Text1"));
    // Only the pickers write them, and Tab passes them: the keyboard would rest where nothing shows.
    TxtTgl1->setFocusPolicy(Qt::NoFocus);
    TxtTgl2->setFocusPolicy(Qt::NoFocus);
    Label1 = dates.label(QStringLiteral("Label1"), QStringLiteral("MULAI TGL"), {120, 120, 1935, 255}, prompt);
    // Made after the text boxes, so the pickers stack above them.
    TxtTanggal1 = dates.datePicker(QStringLiteral("TxtTanggal1"), QStringLiteral("dd/MM/yyyy"), {1200, 120, 1935, 375});
    Label2 = dates.label(QStringLiteral("Label2"), QStringLiteral("S/D TGL"), {120, 600, 1695, 255}, prompt);
    TxtTanggal2 = dates.datePicker(QStringLiteral("TxtTanggal2"), QStringLiteral("dd/MM/yyyy"), {1200, 600, 1935, 375});
    // The captions are wider than the room before the pickers: Label1 runs from 120 to 2055, its
    // picker starts at 1200. Lowered, they cannot cover the pickers.
    Label1->lower();
    Label2->lower();

    CmdRefresh = form.button(QStringLiteral("CmdRefresh"), QStringLiteral("Refresh"), {9000, 720, 1095, 375});
    CmdCetak = form.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {10920, 840, 615, 255});

    setButtons(false, false, false);

    connect(TxtTanggal1, &QDateEdit::dateChanged, this, [this] { datesChanged(); });
    connect(TxtTanggal2, &QDateEdit::dateChanged, this, [this] { datesChanged(); });
    connect(CmdRefresh, &QPushButton::clicked, this, [this] { IsiLV1(); });
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakLAPORAN(); });
}

QComboBox* FilteredListForm::addFilterBox(const QString& name, const Place& place, const QStringList& items,
                                          std::function<void()> changed) {
    QComboBox* box = builder().combo(name, place);
    if (!items.isEmpty())
        setFilterItems(box, items);
    // Set before the signals are connected, so that adding a box does not fill the list.
    box->setEditText(kAll);
    filterBoxes_.append(box);
    // `changed` runs before the fill, so whatever it adjusts, such as another box's items, is
    // already in the filter that is read.
    auto refill = [this, changed = std::move(changed)] {
        if (changed)
            changed();
        changeFill();
    };
    connect(box, &QComboBox::editTextChanged, this, refill);
    // Choosing the entry already shown leaves the text as it is and emits activated() alone, so it
    // still refills. Choosing another can emit both signals and run `changed` twice.
    connect(box, &QComboBox::activated, this, refill);
    return box;
}

// Puts the box back to the first entry with its signals blocked: neither `changed` nor a fill
// follows, so a caller that wants the list to match fills it itself.
void FilteredListForm::setFilterItems(QComboBox* box, const QStringList& items) {
    const QSignalBlocker block(box);
    box->clear();
    box->addItem(kAll);
    box->addItems(items);
    box->setCurrentIndex(0);
    box->setEditText(kAll);
}

ListFilter FilteredListForm::filter(const QString& keyword, bool searched) const {
    ListFilter f;
    f.from = TxtTanggal1->date();
    f.to = TxtTanggal2->date();
    for (const QComboBox* box : filterBoxes_)
        f.boxes.insert(box->objectName(), box->currentText());
    f.search = keyword;
    f.searched = searched;
    return f;
}

// The dates as text follow the pickers (the printout reads them), then the list.
void FilteredListForm::datesChanged() {
    showDates();
    changeFill();
}

// Filling on request comes before holding: such a form notes no wish, and withFillsHeld() then
// returns false for it.
void FilteredListForm::changeFill() {
    if (fillOnRequest_)
        return;
    if (fillsHeld_) {
        fillAsked_ = true;
        return;
    }
    IsiLV1();
}

// Runs `work` with fills held and tells whether one was asked for; it does not fill, which is left
// to the caller. Calls may nest: a wish in an inner call returns true there and is passed to the
// outer call, which returns true as well. The outermost call leaves no wish of its own behind.
bool FilteredListForm::withFillsHeld(const std::function<void()>& work) {
    const bool wasHeld = std::exchange(fillsHeld_, true);
    const bool wasAsked = std::exchange(fillAsked_, false);
    work();
    const bool asked = fillAsked_;
    fillsHeld_ = wasHeld;
    fillAsked_ = wasAsked || (wasHeld && asked);
    return asked;
}

void FilteredListForm::showDates() {
    TxtTgl1->setText(englishDate(TxtTanggal1->date(), QStringLiteral("dd MMMM yyyy")));
    TxtTgl2->setText(englishDate(TxtTanggal2->date(), QStringLiteral("dd MMMM yyyy")));
}

void FilteredListForm::onLoad() {
    // Must come before the base's onLoad(): dates and filter boxes are not set yet, and the first
    // fill is made at the end here.
    setFillOnLoad(false);
    ListForm::onLoad();  // Header, colours, rights
    Theme::setBackgroundColor(Frame1, palette().color(QPalette::Window));
    read([](Db&) { BukaKoneksi(); });
    if (hasPeriod_) {
        // Blocked, the two setDate() calls cause no fill each; the texts therefore do not follow
        // by themselves and showDates() is called by hand. With daysBack_ 7, a load on the 15th
        // starts the period on the 8th.
        const QSignalBlocker b1(TxtTanggal1), b2(TxtTanggal2);
        TxtTanggal1->setDate(QDate::currentDate().addDays(-daysBack_));
        TxtTanggal2->setDate(QDate::currentDate());
        showDates();
    }
    loadFilters();
    if (fillAtLoad_ && !fillOnRequest_)
        IsiLV1();
}

void FilteredListForm::placePeriodFrame(double top, bool datesOverPickers) {
    placeTwips(Frame1, 120, top, 4575, 1335);
    Label1->setText(QStringLiteral("MULAI TANGGAL"));
    Label2->setText(QStringLiteral("S/D TANGGAL"));
    placeTwips(Label1, 120, 240, 1695, 255);
    placeTwips(Label2, 120, 720, 1695, 255);
    placeTwips(TxtTanggal1, 1920, 240, 2415, 375);
    placeTwips(TxtTanggal2, 1920, 720, 2415, 375);
    placeTwips(TxtTgl1, 1920, 240, 2055, 375);
    placeTwips(TxtTgl2, 1920, 720, 2055, 375);
    // Without the flag the pickers stay on top, as the constructor stacked them.
    if (!datesOverPickers)
        return;
    // Each text is 2055 twips wide over a picker of 2415, which leaves the picker's right-hand 360
    // uncovered for its button.
    for (auto [text, picker] : {std::pair{TxtTgl1, TxtTanggal1}, std::pair{TxtTgl2, TxtTanggal2}}) {
        text->setReadOnly(true);
        text->setFocusPolicy(Qt::StrongFocus);  // shown over its picker: a click or Tab goes to the picker
        text->setFocusProxy(picker);
        text->raise();
    }
}

// Call it before the form loads, as onLoad() reads the flag. filter() still carries the hidden
// pickers' dates.
void FilteredListForm::setWithoutPeriod() {
    hasPeriod_ = false;
    Frame1->hide();
}

void FilteredListForm::IsiLV1() { fill(QString()); }

void FilteredListForm::LakukanPencarian() {
    const QString keyword = TxtCari->text();
    // The placeholder counts as no keyword, yet `searched` stays true, so the source can tell a
    // search from a plain fill.
    fill(keyword == QLatin1String(kSearchPlaceholder) ? QString() : keyword, true);
}

void FilteredListForm::fill(const QString& keyword, bool searched) {
    // The list is emptied before its source, so no row is left whose cells are gone.
    LV1->clear();
    if (!source_)
        return;
    source_->clear();
    // A failed read may leave part of the rows behind; they are dropped, and the list shows none
    // rather than some.
    if (!read([&](Db& db) { source_->read(db, filter(keyword, searched)); }))
        source_->clear();
    // The callback looks into source_ whenever it is called, so the source's rows must keep
    // matching the list's; rowRemoved() sees to that after a deletion.
    LV1->setRows(source_->count(), [this](qsizetype row) { return source_->cells(row); }, source_->numbers());
    if (TxtTotal) {
        TxtTotal->setText(source_->total());
        TxtTotal->adjustSize();
    }
}

bool FilteredListForm::read(const std::function<void(Db&)>& work) { return withDb(this, work); }

void FilteredListForm::rowRemoved(int row) {
    if (source_)
        source_->removeAt(row);
    LV1->viewport()->update();
}

void FilteredListForm::layoutForm(int W, int H) {
    // The base places its controls first; the placing below then overrides it.
    ListForm::layoutForm(W, H);
    ukuranDanTataLetak();
}

void FilteredListForm::ukuranDanTataLetak() {
    const int W = width() * kTwipsPerPixel;
    const int H = height() * kTwipsPerPixel;
    // The list ends at H - 1180, 180 twips above the bottom row at H - 1000. max() keeps a small
    // window from giving a negative size.
    placeTwips(LV1, 120, 1320, std::max(0, W - 500), std::max(0, H - 2500));
    placeTwips(CmdKeluar, W - 1600, H - 1000, 1095, 375);
    if (!buttonRow_)
        placeTwips(CmdHapus, 240, H - 1000, 735, 375);
    // A third of the width less 1000, centred: W = 15000 gives a box of 4000 at 5500, and below
    // 3000 it shrinks to nothing.
    const int searchWidth = std::max(0, W / 3 - 1000);
    placeTwips(TxtCari, (W - searchWidth) / 2, H - 1000, searchWidth, 360);
}

}  // namespace tk
