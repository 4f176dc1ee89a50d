#pragma once
// Clearing whole tables of the shared database, one table per entry of the database window.
#include "db/db.h"

#include <QString>
#include <QVector>

namespace tk::backoffice {

// One entry of the database window: the table it empties and its texts.
struct ClearEntry {
    QString name;          // "A1" … "A12"
    QString caption;       // "Hapus Data Golongan" …
    QString table;         // canonical table name
    QString confirmation;  // the whole question
    QString success;       // the message after the table was emptied
    QString successTitle;  // "Berhasil", or "BERHASIL"
};

// The twelve entries, A1 to A12 in order: tariff classes, customers, water bills, purchase headers
// and lines, sale headers and lines, cash book, payables, receivables, stock movements, stock taking.
const QVector<ClearEntry>& clearEntries();
const ClearEntry* clearEntry(const QString& name);

// Deletes every row of the entry's table with one statement in one transaction, and no row of any
// other table. Gives the number of rows deleted. On a failure nothing is deleted and DbError is thrown
// with clearFailedMessage() and the database's reason.
int clearTable(Db& db, const ClearEntry& entry);

// What the operator is told when the table could not be emptied.
QString clearFailedMessage(const ClearEntry& entry);

}  // namespace tk::backoffice
