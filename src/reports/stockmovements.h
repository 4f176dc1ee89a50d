#pragma once
// The stock in/out report: the stock movement log of a period narrowed by direction, operator and
// goods, its totals in and out, the goods chosen in the goods box, and the three printouts (every
// movement, movements in, movements out), copies of what the window shows.
#include "db/db.h"
#include "print/columnprinter.h"
#include "reports/periodreport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

struct StockMovementFilter {
    QDate from, to;
    QString keluarMasuk = QStringLiteral("SEMUA");   // direction: "SEMUA", "MASUK", "KELUAR" or any text
    QString operatorName = QStringLiteral("SEMUA");
    QString barangKode = QStringLiteral("SEMUA");
};

// One listed movement: Faktur, Tanggal, Kode, Nama, Stok Lama, Masuk, Keluar, Stok Baru, Operator, Status, Keterangan.
using StockMovementRow = ReportRow;

struct StockMovements {
    QVector<StockMovementRow> rows;
    double masuk = 0, keluar = 0;  // the sums of the listed quantities
    // TOTAL MASUK and TOTAL KELUAR as shown: grouped with ","; both empty when nothing is listed.
    QString masukText() const;
    QString keluarText() const;
};

// The movements of the period that pass the three boxes ("SEMUA" in any case: no filter; the direction
// and operator boxes: their text, trimmed, compared as the database compares text; the goods box: the
// movements of the goods it names, CodeBox). No order is asked for. Throws DbError.
StockMovements stockMovements(Db& db, const StockMovementFilter& filter);

// The goods of the goods box (chosenGoods()): code, name and category, trimmed; all empty when the code
// look-up finds none.
struct GoodsLabels {
    QString kode, nama, kategori;
};
// Throws DbError.
GoodsLabels goodsLabels(Db& db, const QString& barangKode);

// Which of the three printouts the direction box offers, and the window's title for it.
enum class StockPrint { All, In, Out, Other };
StockPrint stockPrintFor(const QString& keluarMasuk);
// "LAPORAN BARANG KELUAR-MASUK", "LAPORAN BARANG MASUK", "LAPORAN BARANG KELUAR"; empty for any other text.
QString stockMovementTitle(const QString& keluarMasuk);

// What a printout copies from the window besides its stamp.
struct StockMovementSnapshot : PeriodStamp {
    QString barangKode, barangNama, barangKategori, operatorFilter;
    QVector<QStringList> rows;        // the list's cells 1 to 11: Faktur … Keterangan
    QString totalMasuk, totalKeluar;  // as the two labels show them
};

// Prints the list in the layout of `which` (All: every column and both totals; In / Out: the quantity
// in or out and its total). An empty list prints nothing. Ends the document; true when sent.
bool printStockMovements(ColumnPrinter& printer, const StockMovementSnapshot& snapshot, StockPrint which);

}  // namespace tk::reports
