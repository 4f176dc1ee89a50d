#pragma once
// The labels beside a report's code box: the customer or supplier that the box names.
#include "db/db.h"

#include <QString>

namespace tk::reports {

// The four labels of a chosen customer or supplier.
struct ChosenParty {
    QString kode, nama, alamat, telpon;
};
// The first row of `table` (`MASTERPELANGGAN`, `MASTERSUPLIER`) whose `Kode` equals the box's text
// without its outer blanks: its code, name, address and telephone, each trimmed. No such row: the
// box's text exactly as typed as the code, and three empty texts. Throws DbError.
ChosenParty chosenParty(Db& db, const QString& table, const QString& boxText);

}  // namespace tk::reports
