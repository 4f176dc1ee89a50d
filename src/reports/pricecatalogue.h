#pragma once
// The goods price catalogue: a keyword (or a scanned code) anywhere in a goods row's code, name and
// description lists the row as five lines: the code, the name, the price of one unit, the description
// and an empty line; and the printout of the listed lines.
#include "db/db.h"
#include "print/columnprinter.h"

#include <QString>
#include <QVector>

namespace tk::reports {

struct CatalogueLine {
    int number = 0;     // the goods row's place in the result, from 1, the same on its five lines
    QString kode;       // the goods code, on all five lines
    QString text;       // what the line shows
    bool name = false;  // the name line, shown red and bold
};

// "Harga 1 PCS =  Rp. 12,500": the unit trimmed, the price's leading number whole and grouped with ",".
QString cataloguePriceLine(const QString& satuan, const QString& hargaJual);

// The lines of every goods row whose joined code, name and description contain the keyword exactly as
// typed ("%" and "_" are wildcards; letter case is ignored; an empty keyword lists every row), in the
// order the database gives them. Throws DbError.
QVector<CatalogueLine> catalogueLines(Db& db, const QString& keyword);

// One printed line per listed line: a blank and the line's first 190 characters, in Arial 10, with no
// heading or foot; the printer goes on to a new page when one is full. An empty list prints nothing.
// Ends the document; true when sent.
bool printCatalogue(ColumnPrinter& printer, const QStringList& lines);

}  // namespace tk::reports
