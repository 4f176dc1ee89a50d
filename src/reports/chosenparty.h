#pragma once
// The labels beside a report's code box (the customer, supplier or goods that the box names), and the
// box as a filter of the stored rows.
#include "db/db.h"
#include "db/listquery.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tk::reports {

// The four labels of a chosen customer or supplier.
struct ChosenParty {
    QString kode, nama, alamat, telpon;
};
// The row of `table` (`MASTERPELANGGAN`, `MASTERSUPLIER`) that the code look-up (findByCode()) finds
// for the box's text: its code, name, address and telephone, each trimmed. No such row: the box's
// text exactly as typed as the code, and three empty texts. Throws DbError.
ChosenParty chosenParty(Db& db, const QString& table, const QString& boxText);

// The goods that the code look-up finds for `kode`: Kode, Nama and Kategori, each trimmed; three
// empty texts when it finds none. Throws DbError.
QStringList chosenGoods(Db& db, const QString& kode);

// A report's code box as a filter of stored rows (sales, purchases, goods, stock movements) by a
// customer's, supplier's or goods code. "SEMUA" in any case, outer blanks ignored, narrows nothing.
// When the code look-up finds a row of the master table for the box's text, the rows listed are those
// stored under that row's code as the database compares it: on a MySQL server they include the rows
// an older version stored under a spelling the server takes for that code ("CAFE" for "CAFÉ"), since
// its postings acted on that row. When it finds none, the rows listed are those stored under the box's
// text without outer blanks by the code rule (equalCodes()) alone, on both engines.
class CodeBox {
public:
    CodeBox() = default;  // narrows nothing
    // `masterTable`: `MASTERPELANGGAN`, `MASTERSUPLIER` or `MASTERBARANG`. Throws DbError.
    CodeBox(Db& db, const QString& masterTable, const QString& boxText);

    bool narrows() const { return code_.has_value(); }
    // The code the stored rows are asked for: the found row's code as stored, otherwise the box's
    // text trimmed.
    QString code() const { return code_.value_or(QString()); }
    // Adds "column = code" to the query; nothing when the box narrows nothing.
    void narrow(ListQuery& query, const QString& column) const;
    // Whether a row that the condition gave, its code stored as `stored`, is listed.
    bool keeps(const QString& stored) const;

private:
    std::optional<QString> code_;
    bool found_ = false;
};

}  // namespace tk::reports
