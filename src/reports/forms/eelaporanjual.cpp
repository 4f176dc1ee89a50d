/*
 * Shows the sales of a period with eight totals in four frames, and prints both. The list source
 * stores the whole report in report_ while handing only its rows to the list; IsiLV1() then takes
 * the totals from report_, so one read serves both. The labels are kept in two orders: figures_
 * goes frame by frame for placement, totalLabels() follows totalTexts() for filling and printing.
 * placeTotals() runs after every resize layout and every fill, as both can change what fits.
 */
#include "reports/forms/eelaporanjual.h"

#include "reports/forms/reportparts.h"
#include "sales/salelist.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <algorithm>
#include <tuple>

namespace tk {

using namespace reportparts;

// ---------------------------------------------------------------------------------------------
// EeLaporanJual

EeLaporanJual::EeLaporanJual() : SalesFilterReport(QString(34, u' '), false) {
    setObjectName(kJual);
    setSource(std::make_unique<TypedListSource<reports::SalesReportRow>>([this](Db& db, const ListFilter& f) {
        // The page returned below carries just the rows, so the report is kept here for its
        // totals.
        report_ = reports::salesReport(db, saleListFilter(f));
        return ListPage<reports::SalesReportRow>{report_.rows, {}};
    }));
    const FormBuilder f = builder();
    // One entry describes one frame: its name, caption and left edge, then a caption and a value
    // label's object name for each of its two lines.
    struct Totals {
        const char* frame;
        const char* caption;
        double left;
        const char* line1;
        const char* value1;
        const char* line2;
        const char* value2;
    };
    const Totals frames[] = {
        {"jcFrames1", "Total Sebelum Retur", 4800, "Total :", "TxtTotalGrandTotal", "Laba :", "TxtTotalLaba"},
        {"jcFrames2", "Total Retur", 7800, "Retur Rp. :", "TxtReturRp", "Retur Laba :", "TxtReturLaba"},
        {"jcFrames3", "Total Setelah Retur", 10800, "Total :", "TxtGrandtotalSetelahRetur", "Laba :", "TxtLabaSetelahRetur"},
        {"jcFrames4", "Pembulatan dan Diskon", 13800, "Pembulatan :", "TxtTotalPembulatan", "Diskon :", "TxtTotalDiskonRp"},
    };
    QGroupBox* boxes[4];
    // Frame i owns entries 2i and 2i + 1. The third frame (i = 2) fills 4 and 5, which become
    // TxtGrandtotalSetelahRetur and TxtLabaSetelahRetur below.
    QLabel* values[8];
    for (int i = 0; i < 4; ++i) {
        const Totals& t = frames[i];
        boxes[i] = f.frame(QString::fromLatin1(t.frame), QString::fromLatin1(t.caption), {t.left, 0, 2895, 1095},
                           Look::font(QStringLiteral("Verdana"), 8.25));
        const FormBuilder in = f.in(boxes[i]);
        const double lineLeft = i == 0 ? -360 : -240;  // placeTotals() brings the captions inside
        const Look lines = Look::font(kSansSerif, 9.75).withColour(kBlue).right();
        const Look figure = Look::font(kSansSerif, 12, true).withColour(kBlue).right();
        captions_ << in.label(QString(), QString::fromLatin1(t.line1), {lineLeft, 360, 1275, 240}, lines)
                  << in.label(QString(), QString::fromLatin1(t.line2), {lineLeft, 720, 1275, 240}, lines);
        // The figures stand right-aligned between the line captions and the frame's right edge.
        values[2 * i] = in.label(QString::fromLatin1(t.value1), QStringLiteral("--"), {1095, 300, 1680, 300}, figure);
        values[2 * i + 1] = in.label(QString::fromLatin1(t.value2), QStringLiteral("--"), {1095, 660, 1680, 300}, figure);
    }
    jcFrames1 = boxes[0];
    jcFrames2 = boxes[1];
    jcFrames3 = boxes[2];
    jcFrames4 = boxes[3];
    TxtTotalGrandTotal = values[0];
    TxtTotalLaba = values[1];
    TxtReturRp = values[2];
    TxtReturLaba = values[3];
    TxtGrandtotalSetelahRetur = values[4];
    TxtLabaSetelahRetur = values[5];
    TxtTotalPembulatan = values[6];
    TxtTotalDiskonRp = values[7];
    // Keeps the frame order that placeTotals() relies on when it pairs figures_ with captions_ by
    // index.
    figures_ = QList<QLabel*>(std::begin(values), std::end(values));
}

void EeLaporanJual::layoutForm(int W, int H) {
    SalesFilterReport::layoutForm(W, H);
    // Follows the base layout and sets the final frame places for the current width.
    placeTotals();
}

void EeLaporanJual::placeTotals() {
    // The frames keep their width and step while the window has room for them; on a narrower window
    // (1024 pixels) they narrow together so that the last one ends inside the window's right edge.
    constexpr double first = 4800, step = 3000, frameWidth = 2895, margin = 60;
    const double room = width() * kTwipsPerPixel - first - margin;
    // The distance from one frame's left edge to the next. A room of 9000 gives 2250; 12000 or
    // more gives the full 3000; below 6000 it stays at 1500, so the frames stop narrowing there.
    const double slot = std::clamp(room / 4, 1500.0, step);
    const QList<QGroupBox*> frames = {jcFrames1, jcFrames2, jcFrames3, jcFrames4};
    for (int i = 0; i < frames.size(); ++i) {
        QGroupBox* frame = frames[i];
        // The width shrinks by as much as the step does, which keeps the gap of 105 between
        // frames: at a slot of 2250 the frame is 2895 - 750 = 2145 wide.
        placeTwips(frame, first + i * slot, 0, frameWidth - (step - slot), 1095);
        // Inside the frame's border: the two captions right-aligned on one edge as wide as the longer
        // one, the figures right-aligned in the rest of the width, their font stepped down only when a
        // figure would not show whole.
        const QRect inner = frame->contentsRect();
        const int gap = twips(margin);
        QLabel* top = captions_[2 * i];
        QLabel* bottom = captions_[2 * i + 1];
        const int captionWidth = std::max(top->fontMetrics().horizontalAdvance(top->text()),
                                          bottom->fontMetrics().horizontalAdvance(bottom->text())) + 2;
        const int left = inner.left() + gap;
        for (QLabel* caption : {top, bottom})
            caption->setGeometry(left, caption->y(), captionWidth, caption->height());
        const int figureLeft = left + captionWidth + gap;
        // QRect::right() is the last column inside the rectangle, hence the + 1. With
        // inner.right() at 200, gap 4 and figureLeft 97 the width is 100, covering 97 to 196. When
        // the captions use up the frame the width is held at 0.
        const int figureWidth = std::max(0, inner.right() - gap - figureLeft + 1);
        for (QLabel* figure : {figures_[2 * i], figures_[2 * i + 1]}) {
            // Each pass starts again from 12 points, so a figure regains its size once the window
            // widens or the amount gets shorter.
            QFont font = fontPt(kSansSerif, 12, true);
            // Goes down by half a point at a time and ends at 6 points even if the text is still
            // too wide, so it also ends for a width of 0.
            while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(figure->text()) > figureWidth)
                font.setPointSizeF(font.pointSizeF() - 0.5);
            figure->setFont(font);
            figure->setGeometry(figureLeft, figure->y(), figureWidth, figure->height());
        }
    }
}

QList<ListColumn> EeLaporanJual::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}, {QStringLiteral("Faktur"), 1800}};
    for (const char* t : {"Tanggal", "Tunai/Kredit", "JatuhTempo", "GrandTotal", "Laba", "ReturRp", "ReturLaba", "Pembulatan",
                          "Diskon", "Operator"})
        c.append({QString::fromLatin1(t), 1500});
    // The arrow is column 12. The printout takes columns 1 to 10, which leaves out Operator, the
    // arrow and the three columns after it.
    c.append({QStringLiteral("  =>"), 550});
    for (const char* t : {"Sales", "Pelanggan", "Keterangan"})
        c.append({QString::fromLatin1(t), 1500});
    return c;
}

// Rounding and discount come before the two after-return totals here, unlike in figures_, where
// they come last. The two lists can't stand in for each other.
QList<QLabel*> EeLaporanJual::totalLabels() const {
    return {TxtTotalGrandTotal, TxtTotalLaba,       TxtReturRp,                TxtReturLaba,
            TxtTotalPembulatan, TxtTotalDiskonRp,   TxtGrandtotalSetelahRetur, TxtLabaSetelahRetur};
}

void EeLaporanJual::IsiLV1() {
    // Emptied first, so that a fill whose source delivers no report shows the totals of an empty
    // one and not those of the previous period.
    report_ = {};
    FilteredListForm::IsiLV1();
    // Must hold at least eight texts, as the loop below indexes it once for each label.
    const QStringList texts = report_.totalTexts();
    const QList<QLabel*> labels = totalLabels();
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(texts[i]);
    // Needed after the new texts, because the font of each figure depends on its length.
    placeTotals();
    TxtHeader->setText(reports::salesReportTitle(TxtTunaiKredit->currentText()));
    TxtHeader->adjustSize();
}

void EeLaporanJual::CetakLAPORAN() {
    reports::SalesReportSnapshot s;
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.rows = LV1->texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorFilter = TxtOperator->currentText();
    s.sales = salesLine();
    s.pelanggan = pelangganLine();
    s.title = TxtHeader->text();
    // The totals go to the printout in totalTexts() order, not in the order of the frames.
    for (QLabel* l : totalLabels())
        s.totals << l->text();
    s.operatorName = OperatorAktif;
    printOut(this, QStringLiteral("Laporan Penjualan"), s, reports::printSalesReport);
}

}  // namespace tk
