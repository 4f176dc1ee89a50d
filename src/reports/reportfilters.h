#pragma once
// What the goods and sales-per-customer reports share in reading their boxes: a code box narrows
// its column to the box's text unless it says "SEMUA", and the labels beside a code box show the
// customer or supplier it names.
#include "db/db.h"
#include "db/listquery.h"

#include <QString>

namespace tk::reports {

// `column` = the box's text without its outer blanks, a bound value; nothing for "SEMUA" in any case.
// An empty box is a value: it asks for the empty text (a NULL never matches).
void equalUnlessAll(ListQuery& query, const QString& column, const QString& boxText);

// The four labels of a chosen customer or supplier.
struct ChosenParty {
    QString kode, nama, alamat, telpon;
};
// The first row of `table` (`MASTERPELANGGAN`, `MASTERSUPLIER`) whose `Kode` equals the box's text
// without its outer blanks: its code, name, address and telephone, each trimmed. No such row: the
// box's text exactly as typed as the code, and three empty texts. Throws DbError.
ChosenParty chosenParty(Db& db, const QString& table, const QString& boxText);

// A report total: the sum rounded to a whole number, grouped with ",": 1,234,568 and -1,500.
QString reportTotalText(double sum);

}  // namespace tk::reports
