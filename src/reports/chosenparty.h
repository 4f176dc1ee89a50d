#pragma once
// The labels beside a report's code box (the customer, supplier or goods that the box names), and the
// box as a filter of the stored rows.
#include "db/codebox.h"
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

// A report's code box: the box as a filter of the stored rows (db/codebox.h).
using tk::CodeBox;

}  // namespace tk::reports
