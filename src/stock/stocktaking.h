#pragma once
// Stock taking: a count of one goods item sets its stock to the counted quantity, logs the change as
// a stock movement and keeps the count with its difference, its value at cost price and its reason.
// The counts of a period are listed narrowed by reason and operator, found by a keyword, and printed.
#include "db/db.h"
#include "db/pengaturan.h"
#include "db/posting.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace tk::stock {

// What the entry form holds when the count is saved.
struct StockCount {
    QString kode, nama, satuan;  // as the boxes hold them; trimmed when stored
    double hargaBeli = 0;
    double stokKomputer = 0;  // the stock the form showed; the posting takes the stock it reads instead
    double stokNyata = 0;     // the counted stock, not rounded
    QString alasan;
    QDate tanggal;            // the day of the count
    QString operatorName;
    QDateTime moment;         // the moment of saving
};

// The two checks before a count is posted: an empty code box ("    Isikan barcode / kode barang   ") and
// no goods shown ("    data belum terplih    ").
std::optional<Refusal> checkStockCount(const QString& kode, const QString& nama);
// The counted stock and the cost price as exact figures (figureProblem()): the form checks them before
// posting, and so does the posting, with the difference and its value too.
std::optional<Refusal> checkCountFigures(const StockCount& count, double difference = 0);

struct PostedCount {
    QString id;               // the stored `StokOpname.Id`
    double oldStock = 0;      // `Jumlah` just before the count
    double newStock = 0;      // the counted stock, whole
};

// The text of a refused count by an operator without the right to add one.
QString countRightRefusedText();
// "Data stok (jumlah) barang di set menjadi = 7.5 pcs".
QString stockSetMessage(const StockCount& count);
// "Data StokOpname berhasil disimpan  ".
QString countSavedMessage();
// "Tidak bisa menyimpan data stok opname   ": the failure message of a count.
QString countFailedMessage();

// Posts the count in one transaction: the goods' `Jumlah` becomes the count rounded to a whole
// number (half to even), one `KeluarMasuk` row logs it, one `StokOpname` row keeps it. The difference
// (`Masuk` / `Keluar`, `StokKomputer`, `Selisih`, `TotalSelisih`) is counted from the stock read and
// locked inside the transaction, whatever the form showed. The `Id` is the
// moment as "ddMMyyyyhhmmss" and the code; a count of the same code in the same second gets "-2",
// "-3", … behind it, so no count is ever turned away for its key. `mayCount` reads the operator's
// right inside the transaction (false: refused with countRightRefusedText()). Gives the refusal or the
// posted count; throws DbError(countFailedMessage(), reason) with nothing written.
struct CountOutcome {
    std::optional<Refusal> refusal;
    PostedCount posted;
};
CountOutcome postStockCount(Db& db, const StockCount& count, const std::function<bool(Db&)>& mayCount);

// One listed count: the stored texts.
struct StockCountRow {
    QString id, kode, nama, satuan, hargaBeli, stokKomputer, stokNyata, selisih, totalSelisih, alasan;
    QDateTime tanggal;
    QString operatorName;
    // The list's cells: the running number, then the twelve columns.
    QStringList cells(int number) const;
};

struct StockCountList {
    QVector<StockCountRow> rows;
    double total = 0;  // the sum of the values of the differences
    // The total as the window shows it: whole, grouped with ",", a half away from zero; "0" when empty.
    QString totalText() const;
};

// The counts of the days `from` to `to` (a count stored later than midnight of `to` is not listed)
// narrowed by the reason and the operator ("SEMUA" in any case, outer blanks ignored: no filter; any
// other text trimmed). Throws DbError.
StockCountList stockCountList(Db& db, const QDate& from, const QDate& to, const QString& alasan, const QString& operatorName);
// The counts of every date whose reason, code and name joined contain the keyword as typed. Throws DbError.
StockCountList searchStockCounts(Db& db, const QString& keyword);

// The goods as the picker lists them.
struct CountGoods {
    QString kode, nama, kategori, satuan, jumlah, hargaBeli;
};
// Every goods row, or those whose code, name and category joined contain the keyword (empty: all),
// in the database's order. Throws DbError.
Rows countGoods(Db& db, const QString& keyword = QString());
// The picker's cells of a row of countGoods() after the running number: the trimmed code, name
// and category, the cost price whole and grouped with "," (a half away from zero), the stock whole
// (a half to even).
QStringList countGoodsCells(const Row& row);
// The goods row of the code (outer blanks ignored), or none.
std::optional<CountGoods> countGoodsByCode(Db& db, const QString& kode);

// What the printout of the list shows, read from the window.
struct StockCountSnapshot {
    HeaderLines header;
    QVector<QStringList> rows;  // the list's cells 3 to 11: Kode … Alasan
    QString tgl1, tgl2, total, alasan, operatorFilter, operatorName;
    std::function<QDateTime()> clock;  // the print time, taken for every page; empty: the system clock
};
// Pages of at most 60 rows with the header lines, the title, the heads and a footer of period, total
// and filters on every page. An empty list prints nothing. Ends the document; true when sent.
bool printStockCounts(ColumnPrinter& printer, const StockCountSnapshot& snapshot);

}  // namespace tk::stock
