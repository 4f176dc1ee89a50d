#pragma once
// What the goods and stock report windows and the sales-per-customer window share: how each one loads
// and activates, where its list and bottom row stand, the procedures that fill its filter boxes, and
// how a filter box's text reads ("SEMUA" in any case, outer blanks ignored: no filter).
//
// The windows are described by one table, reportFrameCases(); the window frame
// (reports/forms/reportwindow.h) follows the row of its window.
#include "db/db.h"
#include "db/listquery.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk::reports {

// The number a stored text holds, as these reports read stock, prices and amounts: blanks, tabs and
// line feeds anywhere are ignored, then the number at the start ("12 pcs" 12, "1 500" 1500, "1,500" 1,
// "abc" and the empty text 0).
double reportNumber(const QString& text);

// The value a filter box filters on: its text without outer blanks, or none when that reads "SEMUA"
// in any case. An empty text is a value (the rows whose column holds the empty text).
std::optional<QString> boxFilterValue(const QString& boxText);
// Adds "column = value" for the box's value to the query; nothing for "SEMUA".
void filterByBox(ListQuery& query, const QString& column, const QString& boxText);

// One filler procedure of a window: the box it fills, from which table and column, and the box's
// text afterwards.
struct FilterFiller {
    QString procedure;  // "TampilkanKATEGORI", "TampilkanSuplier", "IsiKategori", "TampilkanUserName"
    QString box;
    QString table;
    QString column;
    QString textAfter;  // "SEMUA" or the empty text
};

// What the window does when it becomes the active window, step by step.
enum class ActivationStep {
    Fill,         // its list (IsiLV1)
    History,      // one history row of the opening
    Filler,       // the filler procedure named in the step
};
struct ActivationAction {
    ActivationStep step;
    QString procedure;  // for Filler
};

// One button of the bottom row, or a widget that the window places there itself (no caption).
struct BottomItem {
    QString name;
    QString caption;     // empty: the window's own widget, only moved
    int left = 0;        // twips; kept when the window is resized
    int width = 0;
};

struct ReportFrameCase {
    QString window;
    std::optional<QColor> firstColour;   // none: the theme's colour of transaction windows
    std::optional<int> periodDaysBack;   // none: the window has no period; else the first day, days before today
    int listTop = 1920;                  // twips
    int listHeightMargin = 3100;         // the list is the window's height less this high
    QVector<BottomItem> bottomRow;       // moved to the window's height less 1000 on resizing
    QVector<FilterFiller> fillers;       // this window's filler procedures
    QStringList fillersAtLoad;           // procedures, in order
    QVector<ActivationAction> activation;
};

// The five windows.
const QVector<ReportFrameCase>& reportFrameCases();
// The row of a window, or nullptr.
const ReportFrameCase* reportFrameCase(const QString& window);
// The filler of a window's procedure, or nullptr.
const FilterFiller* filterFiller(const ReportFrameCase& frame, const QString& procedure);

// A filler's items: "SEMUA", then every value of the column as stored, in the order the database gives
// the rows (no order asked, duplicates kept); a NULL value gives no item. Throws DbError.
QStringList filterBoxItems(Db& db, const QString& table, const QString& column);

// The history row of an opening of the stock-limit window: today, now, the operator, "Buka",
// "Membuka jendela laporan stok limit". Throws DbError.
void recordStockLimitOpening(Db& db, const QDateTime& now, const QString& operatorName);

}  // namespace tk::reports
