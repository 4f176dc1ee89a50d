#pragma once
// A code box as a filter of stored rows (sales, purchases, debts, payments, goods, stock movements) by
// a customer's, supplier's or goods code.
#include "db/db.h"
#include "db/listquery.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tk {

// "SEMUA" in any case, outer blanks ignored, narrows nothing. When the code look-up (findByCode())
// finds a row of the master table for the box's text, the rows listed are those stored under that
// row's code as the database compares it: on a MySQL server they include the rows an older version
// stored under a spelling the server takes for that code ("CAFE" for "CAFÉ"), since its postings acted
// on that row. A found code with outer blanks ("P01 ") also lists the rows stored under the code
// without them ("P01"), as the postings store it, unless another master row holds that code. When the
// look-up finds none, the rows listed are those stored under the box's text without outer blanks by the
// code rule (equalCodes()) alone, on both engines.
class CodeBox {
public:
    CodeBox() = default;  // narrows nothing
    // `masterTable`: `MASTERPELANGGAN`, `MASTERSUPLIER` or `MASTERBARANG`. Throws DbError.
    CodeBox(Db& db, const QString& masterTable, const QString& boxText);

    bool narrows() const { return !codes_.isEmpty(); }
    // The code the stored rows are asked for: the found row's code as stored, otherwise the box's
    // text trimmed.
    QString code() const { return codes_.value(0); }
    // Adds "column = code" (or "column IN (...)" for the found code and the code without its blanks) to
    // the query; nothing when the box narrows nothing.
    void narrow(ListQuery& query, const QString& column) const;
    // Whether a row that the condition gave, its code stored as `stored`, is listed.
    bool keeps(const QString& stored) const;

private:
    QStringList codes_;
    bool found_ = false;
};

}  // namespace tk
