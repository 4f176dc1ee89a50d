/*
 * Reaches the sqlite3 handle beneath a Qt connection and registers on it two SQL functions that
 * write figures through plainNumber. The registration uses the same handle lookup, so a closed
 * connection or another driver's is turned away before SQLite is called. SQLite keeps such
 * functions per connection, so each new connection needs its own registration.
 */
#include "db/sqlitenative.h"

#include "core/numbers.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace tk {

sqlite3* sqliteOf(Db& db) { return db.isOpen() ? sqliteOf(db.handle()) : nullptr; }

sqlite3* sqliteOf(const QSqlDatabase& connection) {
    if (!connection.isOpen())
        return nullptr;
    const QVariant v = connection.driver()->handle();
    // The cast below is valid only for a variant that holds a sqlite3 pointer.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

namespace {

void resultText(sqlite3_context* context, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed on return.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void plainNumberOf(sqlite3_context* context, int, sqlite3_value** argv) {
    resultText(context, plainNumber(sqlite3_value_type(argv[0]) == SQLITE_NULL ? 0.0 : sqlite3_value_double(argv[0])));
}

void plainLeadingNumberOf(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // Asked after sqlite3_value_text, so that the length is that of the UTF-8 text.
    const int bytes = sqlite3_value_bytes(argv[0]);
    resultText(context, plainNumber(leadingNumber(text ? QString::fromUtf8(text, bytes) : QString())));
}

}  // namespace

bool installNumberFunctions(Db& db) {
    sqlite3* handle = sqliteOf(db);
    if (!handle)
        return false;
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_function_v2(handle, "tk_plain_number", 1, flags, nullptr, &plainNumberOf, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(handle, "tk_plain_leading_number", 1, flags, nullptr, &plainLeadingNumberOf,
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace tk
