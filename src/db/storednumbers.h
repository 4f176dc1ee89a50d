#pragma once
// A document's number as the rows of its tables store it. A number typed or listed is resolved once
// to the stored document (the number as given, then without its outer blanks, then every stored
// number compared without its outer blanks), and the rows of that document are found by the number as
// stored: compared as equalCodes() compares (letters A to Z without regard to case, every other
// character exactly), so that both engines give the same rows.
#include "db/db.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace tk {

// A condition that compares `column` with one "?" byte for byte, blanks and letter case included, on
// both engines.
QString exactTextCondition(const Db& db, const QString& column);

// The condition that holds for the rows whose `column` is one of `spellings` exactly; its parameters
// are appended to `params`. No spelling: a condition that holds for no row.
QString spellingsCondition(const Db& db, const QString& column, const QStringList& spellings, QVariantList& params);

// The distinct texts of `column` in `table` that stand for `number`: equal to it by equalCodes() once
// both are without their outer blanks. `alsoWhere` (with no parameters) narrows the rows read. A blank
// number stands for none. Throws DbError.
QStringList numberSpellings(Db& db, const QString& table, const QString& column, const QString& number,
                            const QString& alsoWhere = QString());

// The condition that holds for the rows of `table` whose `column` is `number` by equalCodes(), outer
// blanks counted: the rows stored under exactly that number, and none stored under another spelling
// that the engine's own "=" would also take (a trailing blank on the server, say). Its parameters are
// appended to `params`. Throws DbError.
QString storedNumberCondition(Db& db, const QString& table, const QString& column, const QString& number,
                              QVariantList& params);

// The stored number of the document of `headerTable` (column `Faktur`) that a number typed or listed
// finds: the number as given, then without its outer blanks, each the first stored number that is
// that number by equalCodes(); then the one stored number that is it once both are without their outer
// blanks. Several such numbers are the candidates, and none is found. Throws DbError.
struct DocumentNumber {
    std::optional<QString> stored;
    QStringList candidates;
};
DocumentNumber findDocumentNumber(Db& db, const QString& headerTable, const QString& number);

}  // namespace tk
