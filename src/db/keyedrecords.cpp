#include "db/keyedrecords.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/posting.h"
#include "db/schema.h"

#include <QRegularExpression>
#include <QStringList>

namespace tk {

namespace {

const QString kKode = QStringLiteral("Kode");

// The stored codes of the rows of `table` keyed by its code whose code without its outer blanks is
// `code` (without blanks) by equalCodes(), read through the table's index of such codes
// (blankedCodesSql()), in code order; none for a table not keyed by its code.
QStringList blankedCodes(Db& db, const QString& table, const QString& code) {
    QStringList codes;
    const TableDef* def = findTable(table);
    if (!def || !def->keyedByCode())
        return codes;
    for (const Row& r : db.query(blankedCodesSql(db.engine(), def->name), {code}))
        if (const QString stored = r.text(0); equalCodes(stored.trimmed(), code))
            codes.append(stored);
    codes.sort();
    return codes;
}

// The codes as stored of the rows of `table` that a row written with the code `kode` (without outer
// blanks) would share its code with, other than the row of code `except` (when given). By the code
// look-up's rule (`byRule`): the row whose code is `kode` by equalCodes(), or else the rows stored with
// outer blanks that are `kode` without them, all of them when there are several. Else, and without
// the rule, the first row the key holds equal to it (on the server more codes than the rule takes as
// one: accents, characters beyond U+FFFF, trailing blanks). The rows the key holds equal are locked on
// MySQL for the rest of the transaction.
QStringList holders(Db& db, const QString& table, const QString& kode, const QString* except, bool byRule) {
    QString sql = QStringLiteral("SELECT \"Kode\" FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ?");
    QVariantList params{kode};
    if (except) {
        sql += QStringLiteral(" AND NOT (\"Kode\" = ?)");
        params.append(*except);
    }
    // The key holds at most one row equal to the code, as its own comparison takes codes.
    const std::optional<QString> keyEqual = db.firstText(sql + forUpdate(db), params);
    if (keyEqual && (!byRule || equalCodes(*keyEqual, kode)))
        return {*keyEqual};
    if (byRule) {
        QStringList blanked = blankedCodes(db, table, kode);
        if (except)
            blanked.removeIf([&](const QString& c) { return equalCodes(c, *except); });
        if (!blanked.isEmpty())
            return blanked;
    }
    return keyEqual ? QStringList{*keyEqual} : QStringList{};
}

// The codes a save is refused for, as the refusal names them.
QString namedCodes(const QStringList& codes) { return codes.join(QStringLiteral(", ")); }

// The text a bound value is stored as, to compare with the stored row's text.
QString storedText(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime:
        return Db::isoText(v.toDateTime());
    case QMetaType::QDate:
        return Db::isoText(v.toDate());
    default:
        return v.toString();
    }
}

// After a COMMIT cut by a lost connection, once the cut session is over: whether the row of code
// `kode` holds what the save wrote. Throws the in-doubt failure when that cannot be known, and the
// not-stored one when the row does not hold it.
bool cutSaveLanded(Db& db, const QString& table, const QString& kode, const ColumnValues& values, const CommitCut& cut) {
    if (!cutSessionOver(db, cut.session()))
        throw cutSaveFailure(QStringLiteral("Data gagal disimpan"), cut, false);
    std::optional<Row> row;
    try {
        row = findKeyedRecord(db, table, kode);
    } catch (const DbError&) {
        throw cutSaveFailure(QStringLiteral("Data gagal disimpan"), cut, false);
    }
    if (!row)
        return false;
    for (const auto& [column, value] : values)
        if (row->text(column) != storedText(value))
            return false;
    return true;
}

// `values` with its code written as `kode`.
ColumnValues withCode(const ColumnValues& values, const QString& kode) {
    ColumnValues written = values;
    for (auto& [column, value] : written)
        if (column.compare(kKode, Qt::CaseInsensitive) == 0)
            value = kode;
    return written;
}

}  // namespace

QString codeToWrite(const QString& typed, const std::optional<QString>& stored) {
    const QString code = typed.trimmed();
    if (stored && stored->trimmed() == code)
        return *stored;
    return code;
}

SaveResult insertKeyedRecord(Db& db, const QString& table, const ColumnValues& typedValues, QString* holderCode) {
    const QString kode = codeToWrite(valueOf(typedValues, kKode));
    const ColumnValues values = withCode(typedValues, kode);
    const auto duplicate = [&](const QStringList& taken) {
        if (holderCode)
            *holderCode = taken.isEmpty() ? keyHolderCode(db, table, kode) : namedCodes(taken);
        return SaveResult::Duplicate;
    };
    try {
        Db::Transaction tr(db);
        if (const QStringList taken = holders(db, table, kode, nullptr, true); !taken.isEmpty())
            return duplicate(taken);
        db.exec(insertSql(table, values), bindValues(values));
        tr.commit();
        return SaveResult::Saved;
    } catch (const CommitCut& cut) {
        // The clerk's own row, stored by the cut commit, is not another's code.
        if (cutSaveLanded(db, table, kode, values, cut))
            return SaveResult::Saved;
        if (findKeyedRecord(db, table, kode))
            return duplicate({});  // stored since by another workstation
        throw cutSaveFailure(QStringLiteral("Data gagal disimpan"), cut, true);
    } catch (const DbError& e) {
        // Another workstation may have added the code between the check and the insert.
        QStringList taken;
        try {
            taken = holders(db, table, kode, nullptr, true);
        } catch (const DbError&) {
        }
        if (!taken.isEmpty())
            return duplicate(taken);
        throw DbError(e.message(), postingReason(db, e), e.code());
    }
}

SaveResult updateKeyedRecord(Db& db, const QString& table, const QString& oldKode, const ColumnValues& typedValues) {
    const QString sql = updateSql(table, typedValues) + QStringLiteral(" WHERE \"Kode\" = ?");
    QString kode = codeToWrite(valueOf(typedValues, kKode));
    ColumnValues values = withCode(typedValues, kode);
    try {
        Db::Transaction tr(db);
        // Only the row of exactly that code, not one the server's key holds equal to it.
        const std::optional<QString> stored = storedCodeRow(db, table, oldKode);
        if (!stored)
            return SaveResult::Missing;
        kode = codeToWrite(kode, stored);
        values = withCode(typedValues, kode);
        // A changed code is refused where the code look-up finds another row for it; a code kept (by the
        // code rule) is not looked up again, so that a row sharing its code with another by that rule,
        // as files of earlier versions hold them, stays editable.
        if (!holders(db, table, kode, &*stored, !equalCodes(kode, *stored)).isEmpty())
            return SaveResult::Duplicate;
        QVariantList params = bindValues(values);
        params.append(*stored);
        if (db.exec(sql, params) == 0)
            return SaveResult::Missing;
        tr.commit();
        return SaveResult::Saved;
    } catch (const CommitCut& cut) {
        if (cutSaveLanded(db, table, kode, values, cut))
            return SaveResult::Saved;
        throw cutSaveFailure(QStringLiteral("Data gagal disimpan"), cut, true);
    } catch (const DbError& e) {
        // In the clerk's words, as a posting tells it: a full disk, a file or rows held elsewhere.
        throw DbError(e.message(), postingReason(db, e), e.code());
    }
}

int deleteKeyedRecord(Db& db, const QString& table, const QString& kode) {
    Db::Transaction tr(db);
    const std::optional<QString> stored = storedCodeRow(db, table, kode);
    const int n = stored ? db.exec(QStringLiteral("DELETE FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ?"),
                                   {*stored})
                         : 0;
    tr.commit();
    return n;
}

std::optional<Row> findKeyedRecord(Db& db, const QString& table, const QString& kode) {
    return db.first(QStringLiteral("SELECT * FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ?"), {kode});
}

bool longerKeyBeginsWith(Db& db, const QString& table, const QString& kode) {
    if (kode.isEmpty())
        return false;
    // The code stands for itself in the pattern: its wildcards and the escape mark are escaped.
    QString prefix;
    prefix.reserve(kode.size() + 4);
    for (const QChar c : kode) {
        if (c == u'!' || c == u'%' || c == u'_')
            prefix.append(u'!');
        prefix.append(c);
    }
    prefix.append(u'%');
    return db
        .first(QStringLiteral("SELECT 1 FROM ") + quotedTable(table) +
                   QStringLiteral(" WHERE \"Kode\" LIKE ? ESCAPE '!' AND \"Kode\" <> ? LIMIT 1"),
               {prefix, kode})
        .has_value();
}

namespace {

// The first row `select` gives for `kode` whose code is that code by equalCodes().
std::optional<Row> exactRow(Db& db, const QString& select, const QString& kode) {
    for (const Row& r : db.query(select, {kode}))
        if (equalCodes(r.text(kKode), kode))
            return r;
    return std::nullopt;
}

// The table a look-up's statement reads ("... FROM \"MASTERBARANG\" ..."); empty when it names none so.
QString tableOf(const QString& select) {
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+\"([^\"]+)\""), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = from.match(select);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

CodeLookup lookUpCode(Db& db, const QString& select, const QString& kode) {
    CodeLookup found;
    const QString code = kode.trimmed();
    if (code.isEmpty())
        return found;
    // The key's index first: the code as typed (a code picked from a list comes with its blanks), then
    // without its outer blanks.
    found.row = exactRow(db, select, kode);
    if (!found.row && code != kode)
        found.row = exactRow(db, select, code);
    if (found.row)
        return found;
    // A code stored with blanks around it ("P01 ", " P02", as a sheet's import leaves it): the table's
    // index of the codes that have such blanks gives those that are the code without them. A table
    // without such codes reads nothing more.
    found.candidates = blankedCodes(db, tableOf(select), code);
    if (found.candidates.size() == 1)
        found.row = exactRow(db, select, found.candidates.first());
    return found;
}

std::optional<Row> findByCode(Db& db, const QString& select, const QString& kode) {
    return lookUpCode(db, select, kode).row;
}

QString storedCodeFor(Db& db, const QString& table, const QString& typed) {
    const std::optional<Row> row =
        findByCode(db, QStringLiteral("SELECT \"Kode\" FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ?"), typed);
    return row ? row->text(0) : typed.trimmed();
}

QStringList documentCodes(Db& db, const QString& table, const QString& storedCode) {
    const QString bare = storedCode.trimmed();
    if (bare == storedCode || bare.isEmpty())
        return {storedCode};
    // A row of the code without blanks keeps its own documents (the server's key may take the stored
    // code for it too).
    for (const Row& r : db.query(QStringLiteral("SELECT \"Kode\" FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Kode\" = ?"), {bare}))
        if (equalCodes(r.text(0), bare))
            return {storedCode};
    return {storedCode, bare};
}

QString codesCondition(const QString& column, qsizetype codes) {
    if (codes == 1)
        return quoteIdentifier(column) + QStringLiteral(" = ?");
    QStringList marks;
    for (qsizetype i = 0; i < codes; ++i)
        marks << QStringLiteral("?");
    return quoteIdentifier(column) + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + u')';
}

QString keyHolderCode(Db& db, const QString& table, const QString& kode, const QString& except) {
    if (except.isNull())
        return namedCodes(holders(db, table, codeToWrite(kode), nullptr, true));
    const QString written = codeToWrite(kode, except);
    return namedCodes(holders(db, table, written, &except, !equalCodes(written, except)));
}

QString duplicateCodeText(const QString& message, const QString& typed, const QString& stored) {
    // The typed code is written without its outer blanks.
    if (stored.isEmpty() || equalCodes(stored, typed.trimmed()))
        return message;
    return message + QStringLiteral("\nKode yang sudah ada: ") + stored;
}

}  // namespace tk
