/*
 * Implements a window for the sales or purchase lines of one item, driven by a Design that
 * supplies the names, titles, columns, totals and the functions that read, export and print. A
 * fill shows the item's details, lets the base run the source callback, which calls design_.read,
 * and then moves the total texts into their labels. Printing uses what the widgets show, while
 * export queries again with the current dates and item. The totals are tied together by position
 * alone, from the Design through the texts to the labels.
 */
#include "reports/forms/itemlinesform.h"

#include "db/listquery.h"
#include "reports/forms/itemreportparts.h"
#include "reports/forms/periodreportform.h"
#include "reports/forms/reportparts.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/printnotice.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tk {

using namespace itemreports;

// ---------------------------------------------------------------------------------------------
// The lines of one item

ItemLinesForm::ItemLinesForm(Design design) : FilteredListForm(design.title, 30), design_(std::move(design)) {
    // The base has taken the title by now and the parameter has been moved into design_, so the
    // body must read design_ and not design.
    setObjectName(design_.form);
    TxtHeader = titleLabel(Label7, design_.title);
    setSource(std::make_unique<TypedListSource<reports::ItemSalesRow>>([this](Db& db, const ListFilter& f) {
        Lines lines = design_.read(db, reports::ItemSalesFilter{f.from, f.to, f.box(QStringLiteral("TxtBarangKode"))});
        // Only the rows go into the page; the total texts wait in totalTexts_ until IsiLV1 writes
        // them to the labels.
        totalTexts_ = lines.totals;
        return ListPage<reports::ItemSalesRow>{lines.rows, {}};
    }));
    placeReportPeriod(this);
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    LblOperator = f.label(QStringLiteral("LblOperator"), QStringLiteral("KODE OBAT"), {4920, 1200, 1695, 255}, caption);
    // The callback above reads this box by the same name, so the two strings must match.
    TxtBarangKode = addFilterBox(QStringLiteral("TxtBarangKode"), {4920, 1440, 2535, 360}, {});
    // Qt emits activated only when the user picks an entry, so setting the text from code does not
    // move the focus.
    connect(TxtBarangKode, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });

    const Look right = Look::font(kSansSerif, 9.75).right();
    const Look item = Look::font(kSansSerif, 9.75).withColour(kBlue);
    // These arrays run in parallel, one entry per row, in the order code, name, category.
    const double itemTops[] = {840, 1200, 1560};
    const char* itemCaptions[] = {"Kode", "Nama", "Kategori"};
    const char* itemCaptionNames[] = {"Label8", "Label6", "Label10"};
    const char* itemNames[] = {"TxtBarangKode2", "TxtBarangNama", "TxtBarangKategori"};
    QLabel* items[3];
    for (int i = 0; i < 3; ++i) {
        f.label(QString::fromLatin1(itemCaptionNames[i]), QString::fromLatin1(itemCaptions[i]), {7425, itemTops[i], 1200, 240},
                right);
        items[i] = f.label(QString::fromLatin1(itemNames[i]), QStringLiteral("--"), {8805, itemTops[i], 2505, 240}, item);
    }
    TxtBarangKode2 = items[0];
    TxtBarangNama = items[1];
    TxtBarangKategori = items[2];

    const Look totalCaption = Look::font(kSansSerif, 9.75).withColour(kTitleBlue).right();
    const Look figure = Look::font(kSansSerif, 9.75, true).withColour(kTitleBlue);
    // Each entry holds the caption's name, the caption's text and the value label's name. Rows are
    // 240 twips apart from 480, so the third sits at 960.
    for (int i = 0; i < design_.totals.size(); ++i) {
        const auto& t = design_.totals[i];
        const double top = 480 + 240 * i;
        f.label(QString::fromLatin1(t[0]), QString::fromLatin1(t[1]), {11200, top, 1200, 240}, totalCaption);
        // Labels are appended in Design order, and IsiLV1 pairs label i with total text i;
        // design_.read must return its totals in that same order.
        totals_ << f.label(QString::fromLatin1(t[2]), QStringLiteral("--"), {i == 0 ? 12555.0 : 12600.0, top, 2400, 240}, figure);
    }

    FrameCetak = f.panel(QStringLiteral("FrameCetak"), {0, 2640, 18135, 735}, QFrame::NoFrame);
    // Setting a new parent hides a widget in Qt, hence the show() below. From here on the button's
    // position counts from the corner of FrameCetak.
    CmdCetak->setParent(FrameCetak);
    placeTwips(CmdCetak, 120, 120, 1095, 375);
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    CmdEksport = f.in(FrameCetak).button(QStringLiteral("CmdEksport"), QStringLiteral("Eksport ke Excel"), {1320, 120, 2055, 375},
                                         Look::font(QStringLiteral("Tahoma"), 9));
    CmdCetak->show();
    connect(CmdEksport, &QPushButton::clicked, this, [this] { CmdEksport_Click(); });
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

// Takes the dates and item from the widgets at the moment of the call. Export uses it; the list
// fill gets the same three values through its ListFilter.
reports::ItemSalesFilter ItemLinesForm::itemFilter() const {
    return {TxtTanggal1->date(), TxtTanggal2->date(), TxtBarangKode->currentText()};
}

// The item box lists every goods code after "SEMUA" and opens empty: the first fill lists nothing
// until a code or "SEMUA" is typed or picked.
void ItemLinesForm::TampilkanUserName() {
    QStringList codes;
    // If the read fails, codes stays empty and the box is still set up, just without goods codes.
    withDb(this, [&](Db& db) { codes = columnValues(db, QStringLiteral("MASTERBARANG"), QStringLiteral("Kode")); });
    setFilterItems(TxtBarangKode, codes);
    // Blocks the box's signals until the function ends, so that emptying its text does not set off
    // anything connected to it.
    const QSignalBlocker block(TxtBarangKode);
    showComboText(TxtBarangKode, QString());
}

void ItemLinesForm::loadFilters() { TampilkanUserName(); }

void ItemLinesForm::TampilkanDataPelangganTerpilih() {
    QStringList details;
    // A failed read leaves the labels as they were. After a successful read, value() yields an
    // empty string for a missing entry, so an item without details blanks them.
    if (!withDb(this, [&](Db& db) { details = reports::itemDetails(db, TxtBarangKode->currentText()); }))
        return;
    TxtBarangKode2->setText(details.value(0));
    TxtBarangNama->setText(details.value(1));
    TxtBarangKategori->setText(details.value(2));
}

void ItemLinesForm::IsiLV1() {
    TampilkanDataPelangganTerpilih();
    // Clearing first keeps old totals from surviving a fill that did not deliver new ones. With
    // three labels and an empty list of texts, value(i) gives three blank labels.
    totalTexts_.clear();
    FilteredListForm::IsiLV1();
    for (int i = 0; i < totals_.size(); ++i) {
        totals_[i]->setText(totalTexts_.value(i));
        totals_[i]->adjustSize();
    }
    // From the first fill on, the heading is the Design's fill title and no longer its opening
    // title.
    TxtHeader->setText(design_.fillTitle);
    TxtHeader->adjustSize();
}

void ItemLinesForm::CetakLAPORAN() {
    reports::ItemSalesSnapshot s;
    // The header needs the database, so it is read first and a failure ends the printout before
    // anything is collected.
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    QList<int> cells;
    // Skips cell 0 and follows the Design's columns: a Design with eight columns gives cells 1 to
    // 7.
    for (int c = 1; c < design_.columns.size(); ++c)
        cells << c;
    s.rows = LV1->texts(cells);
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.kode = TxtBarangKode->currentText();
    s.nama = TxtBarangNama->text();
    s.kategori = TxtBarangKategori->text();
    for (QLabel* l : totals_)
        s.totals << l->text();
    printOn(this, design_.printTitle, [this, &s](ColumnPrinter& p) { return design_.print(p, s); });
}

void ItemLinesForm::CmdEksport_Click() {
    // The filter is fixed before the export starts. The sheet comes from a new query, not from the
    // list, so it can differ from the screen if the data has changed since the fill.
    const reports::ItemSalesFilter filter = itemFilter();
    exportSheet(this, design_.exportStem, [this, &filter](Db& db) { return design_.sheet(db, filter); });
}

void ItemLinesForm::layoutForm(int W, int H) {
    // Must be taken before the base lays the window out, because placeList falls back on this
    // earlier size.
    const QRect before = LV1->geometry();
    FilteredListForm::layoutForm(W, H);
    placeList(this, before, W, H);
    // The frame keeps to the bottom edge, and CmdEksport moves with it as its child.
    placeTwips(FrameCetak, 0, H - 1000, 18135, 735);
}

}  // namespace tk
