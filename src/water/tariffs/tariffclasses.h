#pragma once
// Tariff classes (MASTERGOLONGAN): two block limits, three block prices, a fixed charge and a
// contribution. Figures are stored as plain number text; block 3's lower bound `Meter3` is always
// stored equal to `Meter2`.
#include "db/db.h"
#include "db/keyedrecords.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tk {

struct TariffClass {
    QString kode;
    QString nama;
    double meter1 = 10;
    double harga1 = 0;
    double meter2 = 20;
    double harga2 = 0;
    double meter3 = 20;  // as read; a save writes `Meter2` into `Meter3`
    double harga3 = 0;
    double beban = 0;
    double sumbangan = 0;
};

// The class's columns: the row reader and the values every save writes.
const RecordMap<TariffClass>& tariffClassRecord();

// Every class, ordered by code.
Rows listTariffClasses(Db& db);
// The classes whose code followed directly by the name contains the keyword (literally, any case).
Rows searchTariffClasses(Db& db, const QString& keyword);
std::optional<Row> findTariffClass(Db& db, const QString& kode);
// The codes of every class, in the database's order (the customer dialog's class list).
QStringList tariffClassCodes(Db& db);
// The name of the class whose code is `code` without outer blanks, itself without outer blanks;
// empty when no class has the code.
QString tariffClassName(Db& db, const QString& code);

// The class from the values of its columns, keyed by column name (a dialog's bound boxes); figures
// are numbers; they are read as the stored row is.
TariffClass tariffClassFromColumns(const QVariantMap& values);

// Saves in one transaction. Duplicate when another class holds the code (in any letter case);
// Missing when the class to rewrite is gone. Throws DbError when the database fails.
SaveResult addTariffClass(Db& db, const TariffClass& cls);
SaveResult updateTariffClass(Db& db, const QString& oldKode, const TariffClass& cls);
// The number of classes deleted (0 or 1). Customers and bills that carry the code stay as they are.
int deleteTariffClass(Db& db, const QString& kode);

// The list cells of a class, columns 1 to 7: code, name, "M <= 10     H: 1500", "M <= 20     H: ...",
// "M > 20     H: ...", fixed charge, contribution, each the stored text as it stands.
QStringList tariffClassCells(const Row& row);

}  // namespace tk
