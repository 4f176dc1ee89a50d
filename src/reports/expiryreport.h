#pragma once
// The expiry report: the goods whose expiry date falls within a period, narrowed by category and
// supplier, with the sum of their stock; and its printout, a copy of what the window shows.
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// One listed good: Kode, Nama, Kategori, SuplierKode, SuplierNama, Expired ("18-Jul-2014"), Jumlah,
// Satuan; the texts as stored.
struct ExpiryRow {
    QStringList values;
    QStringList cells(int number) const { return QStringList{QString::number(number)} + values; }
};

struct ExpiryReport {
    QVector<ExpiryRow> rows;
    double jumlah = 0;  // the sum of the stock texts' numbers
    QString totalText() const;  // whole and grouped with ","; "0" for an empty list
};

// The goods whose `Expired` lies from midnight of `from` to midnight of `to` (a time of day later on
// the last day falls outside; goods without an expiry date never match), of the category and the
// supplier the box names (CodeBox) unless a box says "SEMUA"; in the database's order. Throws DbError.
ExpiryReport expiryReport(Db& db, const QDate& from, const QDate& to, const QString& kategori,
                          const QString& suplierKode);

struct ExpirySnapshot {
    HeaderLines header;
    QString title, tgl1, tgl2, total;
    QVector<QStringList> rows;  // the list's cells 1 to 8
    QString operatorName;
    std::function<QDateTime()> clock;  // the stamp's time, taken for every page; empty: the system clock
};

// Pages of at most 60 rows, each under the header lines, the title and the column heads and closed by
// the period, the total of the whole list and the "Cetak: … Oleh: …" line; a new page after a page of
// 50 rows or more. An empty list prints nothing. Ends the document; true when it was sent (or when
// there was nothing to send).
bool printExpiryReport(ColumnPrinter& printer, const ExpirySnapshot& snapshot);

}  // namespace tk::reports
