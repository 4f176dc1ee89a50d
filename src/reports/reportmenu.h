#pragma once
// The entries of the report menu: for each its number (its identity: the right `LaporanN` and the
// action go by it), caption, panel and place, the report window it opens and how.
#include <QString>
#include <QVector>

namespace tk::reports {

enum class OpenWay {
    None,               // the entry opens nothing
    FreshWithPreset,    // close the window, open it, preset its filter box, refill, activate
    Fresh,              // close the window, then activate it: it opens with its own defaults
    BringForward,       // activate the window only: an open one keeps its period and filters
};

enum class Refill { List, Chart };  // `IsiLV1`, or `GambarGrafik` of the chart window

struct ReportEntry {
    int number = 0;        // 1 to 11, 13 to 33, 40 to 48
    QString caption;
    int panel = 0;         // index into reportPanels()
    int slot = 0;          // 0, 1, 2: top 600, 960, 1320 in its panel
    QString form;          // the report window's form name; empty for none
    OpenWay way = OpenWay::None;
    QString box;           // the filter box that the preset goes into
    QString preset;
    bool boxEnabled = true;  // the box afterwards
    Refill refill = Refill::List;
    bool visible = true;

    QString right() const { return QStringLiteral("Laporan") + QString::number(number); }
    QString name() const { return QStringLiteral("A") + QString::number(number); }
};

struct ReportPanel {
    QString frame, header, titleLabel, title;
    int row = 0, column = 0;  // 0-based in the grid of four columns
};

const QVector<ReportPanel>& reportPanels();
// Every entry, in ascending order of its number.
const QVector<ReportEntry>& reportEntries();
const ReportEntry* reportEntry(int number);

}  // namespace tk::reports
