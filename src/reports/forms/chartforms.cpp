/*
 * Draws one figure per day of a chosen month as a bar chart. The three boxes for kind, month and
 * year are the only input: a change in one of them calls GambarGrafik, which reads 31 values and
 * rebuilds series, axes and titles from nothing. Loading fills in the current month and year, and
 * activation draws again. The copy button takes a picture of the chart as it stands on screen.
 */
#include "reports/forms/chartforms.h"

#include "core/formats.h"
#include "db/connection.h"
#include "reports/salescharts.h"
#include "ui/formbuilder.h"
#include "ui/listform.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QValueAxis>

namespace tk {

namespace {


}  // namespace

EeLaporanGrafik::EeLaporanGrafik() : values_(31, 0.0) {
    setObjectName(QStringLiteral("EeLaporanGrafik"));
    setOpenMaximized(true);
    setFrameless(true);  // no control box
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    Picture1->setScaledContents(true);
    const FormBuilder f(Picture1);
    QFont title = fontPt(QStringLiteral("Arial Black"), 15.75);
    title.setWeight(QFont::Black);
    TxtHeader = f.label(QStringLiteral("TxtHeader"), QStringLiteral("LAPORAN GRAFIK"), {120, 0, 3150, 450},
                        Look::font(QStringLiteral("Arial Black"), 15.75).withColour(QColor(0, 0, 192)));
    TxtHeader->setFont(title);
    Line2 = f.separator(0, 600, 15000);
    Line2->setObjectName(QStringLiteral("Line2"));
    const Look caption = Look::font(kSansSerif, 9.75).withColour(QColor(0, 0, 255));
    LblTunaiKredit = f.label(QStringLiteral("LblTunaiKredit"), QStringLiteral("JENIS TRANSAKSI"), {240, 600, 1755, 240}, caption);
    TxtJenis = f.combo(QStringLiteral("TxtJenis"), {240, 840, 3975, 360});
    for (const reports::ChartFigure& figure : reports::chartFigures())
        TxtJenis->addItem(figure.text);
    // Adding items may select the first one, so the box is emptied explicitly. This happens before
    // the signals are connected below, so building the window draws nothing.
    TxtJenis->setCurrentIndex(-1);
    TxtJenis->setEditText(QString());
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("PERIODE"), {4560, 600, 975, 255}, caption);
    TxtBulan = f.combo(QStringLiteral("TxtBulan"), {4560, 840, 1455, 360});
    TxtBulan->addItems(reports::chartMonthNames());
    TxtTahun = f.combo(QStringLiteral("TxtTahun"), {6000, 840, 855, 360});
    // Offers 2010 to 2030, both included; another year can still be typed.
    for (int y = 2010; y <= 2030; ++y)
        TxtTahun->addItem(QString::number(y));
    CmdKopi = f.button(QStringLiteral("CmdKopi"), QStringLiteral("Copy Grafik Ke Clipboard"), {7320, 840, 2415, 375});
    Line1 = f.separator(0, 1320, 15000);
    Line1->setObjectName(QStringLiteral("Line1"));

    auto* chart = new QChart;
    chart->legend()->hide();
    // The view takes ownership of the chart, and chart() fetches it from there.
    Grafik1 = new QChartView(chart, Picture1);
    Grafik1->setObjectName(QStringLiteral("Grafik1"));
    Grafik1->setRenderHint(QPainter::Antialiasing);
    placeTwips(Grafik1, 240, 1440, 11500, 5300);

    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {10400, 7000, 1095, 375});

    // Every change of a box, typed or picked, and every pick from its list, redraws.
    for (QComboBox* box : {TxtJenis, TxtBulan, TxtTahun}) {
        connect(box, &QComboBox::editTextChanged, this, [this] { GambarGrafik(); });
        // Covers picking the entry that is already shown, which changes no text. Picking a
        // different entry can fire both signals and so draw, and read the database, twice.
        connect(box, &QComboBox::activated, this, [this] { GambarGrafik(); });
    }
    connect(CmdKopi, &QPushButton::clicked, this, [this] { CmdKopi_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { CmdKeluar_Click(); });
}

QChart* EeLaporanGrafik::chart() const { return Grafik1->chart(); }

void EeLaporanGrafik::onLoad() {
    const Theme& theme = Theme::instance();
    Picture1->setPixmap(theme.ribbonBackground());
    Theme::setBackgroundColor(Picture1, theme.ribbonBackColor());
    withDb(this, [](Db&) { BukaKoneksi(); });
    // Each setting draws the turnover for the month, the kind box being empty still.
    const QDate today = QDate::currentDate();
    // The connection is opened before this, because setting the text already starts a read. The
    // first of the two settings draws while the year box is still empty, the second with both
    // filled.
    TxtBulan->setEditText(englishDate(today, QStringLiteral("MMMM")));
    TxtTahun->setEditText(today.toString(QStringLiteral("yyyy")));
}

// Reads the values again, so sales entered in the meantime show up when the user returns to the
// window.
void EeLaporanGrafik::onActivate() { GambarGrafik(); }

void EeLaporanGrafik::GambarGrafik() {
    const reports::ChartFigure& figure = reports::chartFigureFor(TxtJenis->currentText());
    const QString bulan = TxtBulan->currentText();
    const QString tahun = TxtTahun->currentText();
    // Filled before the read because the lambda assigns only when chartValues returns; after a
    // failure the bars, axes and titles are still built.
    QVector<double> values(31, 0.0);
    // A read that fails is shown, and its chart has 31 zeros.
    withDb(this, [&](Db& db) { values = reports::chartValues(db, figure.kind, bulan, tahun); });
    values_ = values;

    QChart* c = chart();
    // Without this each redraw would put its bars beside those of the draws before.
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes())
        c->removeAxis(axis);
    auto* set = new QBarSet(figure.text);
    for (double v : values)
        *set << v;
    set->setColor(figure.colour);
    set->setBorderColor(figure.colour);
    auto* series = new QBarSeries;
    series->append(set);
    c->addSeries(series);
    auto* days = new QBarCategoryAxis;
    days->append(reports::chartLabels());
    days->setTitleText(QStringLiteral("Tanggal"));
    days->setTitleFont(fontPt(QStringLiteral("Verdana"), 10));
    days->setLabelsAngle(-90);
    // An axis and a series must both belong to the chart before they can be attached, so addSeries
    // and addAxis come ahead of attachAxis.
    c->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    auto* amounts = new QValueAxis;
    c->addAxis(amounts, Qt::AlignLeft);
    series->attachAxis(amounts);
    // Starting both at 0 keeps the zero line in the range: values from 5 to 20 give 0 to 20,
    // values from -5 to 20 give -5 to 20.
    double top = 0, bottom = 0;
    for (double v : values) {
        top = std::max(top, v);
        bottom = std::min(bottom, v);
    }
    // When all values are 0 the range would have no height, so it becomes 0 to 1. applyNiceNumbers
    // then rounds the ends to even tick values.
    amounts->setRange(bottom, top > bottom ? top : bottom + 1);
    amounts->applyNiceNumbers();
    c->setTitle(reports::chartTitle(figure, bulan, tahun));
    TxtHeader->setText(figure.title);
    // The titles differ in length, so the label is fitted to each new text.
    TxtHeader->adjustSize();
}

void EeLaporanGrafik::CmdKopi_Click() {
    // The copied chart leaves the window as an export does: under the right that opened it.
    if (!windowRightHeld(this))
        return;
    // Renders the view as displayed, so the copied picture has the chart's current size on screen.
    const QImage picture = Grafik1->grab().toImage();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!picture.isNull() && clipboard)
        clipboard->setImage(picture);
    // Told only when the picture is there to be pasted.
    if (clipboard && !picture.isNull() && !clipboard->image().isNull())
        Msg::info(this,
                  QStringLiteral("Grafik berhasil dicopy ke clipboard, silakan di Paste ke software desain grafis (Paint, "
                                 "Pothoshop dll)"),
                  QString(), Msg::Icon::Information);
    else
        Msg::error(this, QStringLiteral("Grafik tidak dapat dicopy ke clipboard"), QString());
}

void EeLaporanGrafik::CmdKeluar_Click() { exitToDesktop(); }

void EeLaporanGrafik::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    const int W = event->size().width() * kTwipsPerPixel;
    const int H = event->size().height() * kTwipsPerPixel;
    placeTwips(Picture1, 0, 0, W, H);
    // Both sizes must fit, or the chart keeps its old place and size while the rest still moves. A
    // window of 12000 by 8000 twips gives 11500 by 5300, the size set in the constructor.
    if (H - 2700 >= 0 && W - 500 >= 0)
        placeTwips(Grafik1, 240, 1440, W - 500, H - 2700);
    // height() is in pixels and placeTwips expects twips, so the factor keeps the line's thickness
    // while its width follows the window.
    placeTwips(Line1, 0, 1320, W, Line1->height() * kTwipsPerPixel);
    placeTwips(Line2, 0, 600, W, Line2->height() * kTwipsPerPixel);
    // Tied to the lower right corner: at 12000 by 8000 this is 10400, 7000, the button's place in
    // the constructor.
    placeTwips(CmdKeluar, W - 1600, H - 1000, 1095, 375);
}

}  // namespace tk
