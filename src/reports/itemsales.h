#pragma once
// The item sales reports: the per-item tally behind the goods ranking and the quantity-sold report
// (how many sale lines and how many units of every goods item a period holds), the sales lines of
// one item or of every item, and their printouts and spreadsheets.
#include "db/db.h"
#include "db/pengaturan.h"
#include "io/spreadsheetwriter.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// The windows that tally: the goods ranking and the quantity sold count the sales counters
// (`RatingBarang` into `RatingBarang_Temp`), the quantity bought the purchase counters
// (`RatingBeliBarang` into `RatingBeliBarang_Temp`).
enum class TallyKind { Ranking, QuantitySold, QuantityBought };

// One row of the scratch table `RatingBarang_Temp` as a tally writes it: texts as stored.
struct TallyRow {
    QString kode, nama, kategori, suplierKode, suplierNama;
    QString rating1;   // sale lines of the period, a whole number
    QString rating2;   // units sold, plain number text
    QString stokAkhir; // the stock at tally time (quantity sold); empty for the ranking

    // The list cells after the running number: the ranking shows Kode, Nama, Kategori and the two
    // counts as they are; the quantity lists (sold, bought) add the supplier columns and the stock,
    // every count rounded to a whole number (a half to the even neighbour).
    QStringList cells(TallyKind kind) const;
};

struct ItemTally {
    QVector<TallyRow> stored;  // every scratch row in the order written: one per goods row
    QVector<TallyRow> listed;  // the rows that pass the boxes, most units first, ties by code
};

// Rebuilds `RatingBarang_Temp` for the days `from` to `to` (both midnight, both included) in one
// transaction: empties it, writes one row per goods row in the order the goods are read (the number
// of the item's `RatingBarang` rows of the period and the sum of their quantities' leading numbers;
// the quantity-sold tally also the stock), and reads back the rows that pass the category and the
// supplier box ("SEMUA" in any case, outer blanks ignored: no condition; otherwise the category's
// trimmed text, compared as the database compares text, and the goods of the supplier the box names,
// CodeBox). Two tallies at once never mix their rows: each gives the
// rows it wrote. Throws DbError (nothing kept) when the scratch table cannot be emptied or the tally
// fails.
ItemTally runItemTally(Db& db, TallyKind kind, const QDate& from, const QDate& to, const QString& kategori,
                       const QString& suplierKode);

// The scratch rows as a sheet: every column in table order (Kode … StokAkhir), no head row, the
// counts as number cells.
Sheet tallySheet(const QVector<TallyRow>& rows);

// ---------------------------------------------------------------------------------------------
// Sales of one item

// The item box: "SEMUA" in any case with blanks around lists every item; anything else the lines of
// the goods it names (CodeBox).
struct ItemSalesFilter {
    QDate from, to;
    QString kode;
};

struct ItemSalesRow {
    // Faktur, Tanggal, Kode, Nama, Jumlah, Satuan, T.HPP (the line's cost), T.PPN (empty), T.Margin
    // (the line's profit), T.Diskon, an empty cell, Total: stored texts, the date in the short form.
    QStringList values;
    QStringList cells(int number) const { return QStringList{QString::number(number)} + values; }
};

struct ItemSalesReport {
    QVector<ItemSalesRow> rows;
    // The sums of the cells' leading numbers: Jumlah, T.HPP, T.PPN, T.Margin, T.Diskon, Total.
    double totals[6] = {0, 0, 0, 0, 0, 0};
    // The six label texts, whole numbers grouped with ","; all empty when no line is listed.
    QStringList totalTexts() const;
};

// The sales lines of the period for the item box, in the order the database gives them. Throws DbError.
ItemSalesReport itemSalesReport(Db& db, const ItemSalesFilter& filter);

// The goods row that the code look-up finds (chosenGoods()): Kode, Nama and Kategori trimmed; three
// empty texts when none. Throws DbError.
QStringList itemDetails(Db& db, const QString& kode);

// Every column of the chosen sales lines, in table order, no head row; figures as number cells.
// Throws DbError.
Sheet itemSalesSheet(Db& db, const ItemSalesFilter& filter);

// ---------------------------------------------------------------------------------------------
// Purchases of one item (the item box and the period as for the sales of one item)

struct ItemPurchaseReport {
    // Faktur, Tanggal (the short form), Kode, Nama, Jumlah as stored, TotalIsi (empty: purchase lines
    // keep no such column).
    QVector<ItemSalesRow> rows;
    // The sums of the leading numbers of Jumlah and TotalIsi.
    double totals[2] = {0, 0};
    // The two label texts, whole numbers grouped with ","; both empty when no line is listed.
    QStringList totalTexts() const;
};

// The purchase lines of the period for the item box, in the order the database gives them. Throws DbError.
ItemPurchaseReport itemPurchaseReport(Db& db, const ItemSalesFilter& filter);
// Every column of the chosen purchase lines, in table order, no head row. Throws DbError.
Sheet itemPurchaseSheet(Db& db, const ItemSalesFilter& filter);

// ---------------------------------------------------------------------------------------------
// Printouts, copies of what the windows show

struct TallySnapshot {
    TallyKind kind = TallyKind::Ranking;
    HeaderLines header;
    QString title, tgl1, tgl2;
    QVector<QStringList> rows;  // the list's cells after "No"
    QString operatorName;
    std::function<QDateTime()> clock;  // taken for every page; empty: the system clock
};
// Pages of 60 (ranking) or 80 (quantity sold or bought) rows, each with the header lines, title, heads and the
// "Cetak: … Oleh: …" foot; an empty list prints nothing. Ends the document; true when sent or empty.
bool printItemTally(ColumnPrinter& printer, const TallySnapshot& snapshot);

struct ItemSalesSnapshot {
    HeaderLines header;
    QString title, tgl1, tgl2, kode, nama, kategori;
    QVector<QStringList> rows;  // the list's cells from 1
    QStringList totals;         // the total labels
};
// Pages of at most 60 rows, each closing with the six totals and "Halaman--" and its number; a page
// of 50 rows or more is followed by a new page. An empty list prints nothing. Ends the document.
bool printItemSales(ColumnPrinter& printer, const ItemSalesSnapshot& snapshot);

// The purchases of one item on the same pages: its two totals and the row count under the lines.
bool printItemPurchases(ColumnPrinter& printer, const ItemSalesSnapshot& snapshot);

}  // namespace tk::reports
