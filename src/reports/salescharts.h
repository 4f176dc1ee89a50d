#pragma once
// The sales charts: one daily figure of a calendar month, day 1 to 31 (sales turnover, sales profit,
// number of sales, purchase value), with the chart's title and colour.
#include "db/db.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::reports {

enum class ChartKind { Omzet, Laba, JumlahTransaksi, TotalPembelian };

struct ChartFigure {
    ChartKind kind;
    QString text;     // what the kind box holds
    QString title;    // "GRAFIK OMZET PENJUALAN"
    QString ending;   // after the month and year: " (dalam ribuan)", or one blank for the count
    QColor colour;    // the bars' fill
};

// The four figures in the order of the kind box.
const QVector<ChartFigure>& chartFigures();
// The figure a kind box's text names (outer blanks and letter case ignored); the turnover for any
// other text, an empty one included.
const ChartFigure& chartFigureFor(const QString& jenis);

// The month names of the month box, "January" to "December".
QStringList chartMonthNames();
// The month of a month box's text: an English month name, or its first three letters, in any case;
// nothing for any other text.
std::optional<int> chartMonth(const QString& bulan);
// The year of a year box's text: its digits (two digits or fewer count from 1930 to 2029); nothing
// for any other text.
std::optional<int> chartYear(const QString& tahun);

// The 31 values of the month: for each day number 1 to 31 the figure of the sales (or purchases)
// dated that day: the sum of grand totals or profits in thousands, unrounded, or the number of sales.
// A day the month does not have, and every day of a month or year text that names none, is 0.
// Throws DbError.
QVector<double> chartValues(Db& db, ChartKind kind, const QString& bulan, const QString& tahun);

// "Tgl 1" … "Tgl 31".
QStringList chartLabels();
// The chart's title: the figure's title, the month and year texts as the boxes hold them, its ending.
QString chartTitle(const ChartFigure& figure, const QString& bulan, const QString& tahun);

}  // namespace tk::reports
