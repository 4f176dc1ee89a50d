// The schema passes on both engines: a new database, a second start, a database that lacks columns.
#include "db/catalogue.h"
#include "db/schema.h"
#include "support/testdb.h"

#include <QSet>

using namespace tk;
using tk::test::EngineTest;

namespace {

// Columns of a table in their stored order.
QStringList storedColumns(Db& db, const QString& table) {
    QStringList names;
    const Rows rows = db.isMySql()
        ? db.query(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                  "AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
                   {table})
        : db.query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    for (const Row& r : rows)
        names << r.text(0);
    return names;
}

QString storedType(Db& db, const QString& table, const QString& column) {
    const Rows rows = db.isMySql()
        ? db.query(QStringLiteral("SELECT DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                  "AND TABLE_NAME = ? AND COLUMN_NAME = ?"),
                   {table, column})
        : db.query(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ?"), {table, column});
    return rows.isEmpty() ? QString() : rows.first().text(0).toLower();
}

QStringList storedTables(Db& db) {
    QStringList names;
    const Rows rows = db.isMySql()
        ? db.query(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"))
        : db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    for (const Row& r : rows)
        names << r.text(0);
    names.sort();
    return names;
}

}  // namespace

TEST(Catalogue, TablesAndTheirColumnCounts) {
    EXPECT_EQ(catalogue().size(), 48);
    const QList<QPair<QString, int>> counts = {
        {"MASTERUSER", 133},       {"MASTERTAGIHAN", 32},         {"PenjualanGlobal", 48}, {"Pengaturan", 21},
        {"PenjualanDetail", 35},   {"PendingPenjualanGlobal", 42}, {"PendingPenjualanDetail", 21},
        {"ReturJualGlobal", 10},   {"ReturJualDetail", 6},        {"MASTERPELANGGAN", 16}, {"MASTERGOLONGAN", 11},
        {"MASTERSUPLIER", 9},      {"MASTERDOKTER", 9},           {"MASTERSALES", 9},      {"ReturBeliDetail", 1},
    };
    for (const auto& [table, n] : counts) {
        const TableDef* def = findTable(table);
        ASSERT_NE(def, nullptr) << table.toStdString();
        // The table's own columns; a posting's attempt key and a cancellation's mark are the program's
        // columns beside them.
        int own = def->columns.size();
        for (const char* program : {"PostingKey", "CancelledAt"})
            own -= def->column(program) ? 1 : 0;
        EXPECT_EQ(own, n) << table.toStdString();
    }
    // Names resolve without regard to case, to one canonical spelling.
    EXPECT_EQ(canonicalTable("bayarhutang"), "BayarHutang");
    EXPECT_EQ(canonicalTable("MASTEREtiket"), "MASTERETIKET");
    EXPECT_EQ(canonicalTable("NoSuchTable"), "");
    EXPECT_EQ(findTable("MASTERUSER")->keyColumn(), "Nama");
    EXPECT_EQ(findTable("StokOpname")->keyColumn(), "Id");
    EXPECT_EQ(findTable("KasKategori1")->keyColumn(), "Nilai");
    EXPECT_EQ(findTable("PenjualanGlobal")->keyColumn(), "");
    // The first columns of the bill table as stored bills carry them.
    const QStringList bill = findTable("MASTERTAGIHAN")->columnNames();
    EXPECT_EQ(bill.mid(0, 3), (QStringList{"Kode", "TanggalMeter", "BulanTagihan"}));
    EXPECT_EQ(bill.mid(26, 6), (QStringList{"Total", "Pembayaran", "Kembali", "Keterangan", "Status", "TanggalPembayaran"}));
}

class Schema : public EngineTest {};
TK_BOTH_ENGINES(Schema);

TEST_P(Schema, NewDatabaseGetsEveryTableWithExactlyItsColumns) {
    const SchemaReport first = ensureSchema(*db);
    EXPECT_EQ(first.tablesCreated, 48);
    EXPECT_TRUE(first.warnings.isEmpty()) << first.warnings.join("\n").toStdString();

    QStringList expected;
    for (const TableDef& t : catalogue())
        expected << t.name;
    // A server also keeps the rows that postings lock to draw their numbers one at a time.
    if (db->isMySql())
        expected << kPostingLockTable;
    expected.sort();
    EXPECT_EQ(storedTables(*db), expected);  // canonical spelling, on MySQL too
    for (const TableDef& t : catalogue())
        EXPECT_EQ(storedColumns(*db, t.name), t.columnNames()) << t.name.toStdString();

    // A second start changes nothing.
    const SchemaReport second = ensureSchema(*db);
    EXPECT_EQ(second.tablesCreated, 0);
    EXPECT_EQ(second.columnsAdded, 0);
    EXPECT_EQ(second.indexesCreated, 0);
    for (const TableDef& t : catalogue())
        EXPECT_EQ(storedColumns(*db, t.name), t.columnNames()) << t.name.toStdString();
}

TEST_P(Schema, OlderTableGainsMissingColumnsInOrderAndKeepsRowsAndTypes) {
    // A bill table made before the payment columns, ending at Total, with one bill, and a class table whose Meter1 is numeric.
    const QStringList old = findTable("MASTERTAGIHAN")->columnNames().mid(0, 27);
    QStringList defs;
    for (const QString& c : old)
        defs << quoteIdentifier(c) + (c == "Kode" ? " VARCHAR(250) NOT NULL PRIMARY KEY" : " VARCHAR(250)");
    db->exec("CREATE TABLE \"MASTERTAGIHAN\" (" + defs.join(", ") + ")");
    db->exec("INSERT INTO \"MASTERTAGIHAN\" (\"Kode\", \"Total\") VALUES ('201401A1', '46000')");
    db->exec("CREATE TABLE \"MASTERGOLONGAN\" (\"Kode\" VARCHAR(250) NOT NULL PRIMARY KEY, \"Meter1\" INTEGER)");
    db->exec("INSERT INTO \"MASTERGOLONGAN\" (\"Kode\", \"Meter1\") VALUES ('R1', 10)");

    const SchemaReport report = ensureSchema(*db);
    EXPECT_EQ(report.tablesCreated, 46);

    EXPECT_EQ(storedColumns(*db, "MASTERTAGIHAN"), findTable("MASTERTAGIHAN")->columnNames());
    const Row bill = *db->first("SELECT * FROM \"MASTERTAGIHAN\"");
    EXPECT_EQ(bill.text("Kode"), "201401A1");
    EXPECT_EQ(bill.text("Total"), "46000");
    EXPECT_EQ(bill.text("Status"), "");

    // Meter1 keeps its type; the missing class columns come after it in catalogue order.
    const QStringList cls = storedColumns(*db, "MASTERGOLONGAN");
    EXPECT_EQ(cls.mid(0, 3), (QStringList{"Kode", "Meter1", "Nama"}));
    EXPECT_EQ(cls.size(), 11);
    EXPECT_TRUE(storedType(*db, "MASTERGOLONGAN", "Meter1").startsWith("int")) << storedType(*db, "MASTERGOLONGAN", "Meter1").toStdString();
    EXPECT_EQ(db->first("SELECT * FROM \"MASTERGOLONGAN\"")->number("Meter1"), 10);
}

TEST_P(Schema, KeysAndTextCompareWithoutCaseAndMemoStaysText) {
    ensureSchema(*db);
    db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\", \"Nama\", \"Keterangan\", \"Meter\") VALUES (?, ?, ?, ?)",
             {"ABC", "Budi", "007", "007"});
    EXPECT_THROW(db->exec("INSERT INTO \"MASTERPELANGGAN\" (\"Kode\") VALUES (?)", {"abc"}), DbError);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"MASTERPELANGGAN\"").toInt(), 1);

    const Row r = *db->first("SELECT * FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ?", {"abc"});
    EXPECT_EQ(r.text("Keterangan"), "007");
    EXPECT_EQ(r.text("Meter"), "007");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"MASTERPELANGGAN\" WHERE \"Nama\" = ?", {"BUDI"}).toInt(), 1);

    // Tables without a key take repeated values.
    db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('Pipa')");
    db->exec("INSERT INTO \"Kategori\" (\"Kategori\") VALUES ('Pipa')");
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Kategori\"").toInt(), 2);
}

TEST(MySqlSchema, TablesAreInnoDbWithCaseInsensitiveUtf8mb4AndRealKeys) {
    test::TestDatabase database(Engine::MySql);
    auto db = database.connect();
    ensureSchema(*db);
    const Rows rows = db->query("SELECT TABLE_NAME, ENGINE, TABLE_COLLATION FROM information_schema.TABLES "
                                "WHERE TABLE_SCHEMA = DATABASE()");
    ASSERT_EQ(rows.size(), 49);  // the catalogue's tables and the posting locks
    for (const Row& r : rows) {
        EXPECT_EQ(r.text("ENGINE"), "InnoDB") << r.text(0).toStdString();
        EXPECT_EQ(r.text("TABLE_COLLATION"), "utf8mb4_general_ci") << r.text(0).toStdString();
    }
    // Every table has its real key, MASTERUSER on Nama.
    const auto key = db->first("SELECT COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = DATABASE() "
                               "AND TABLE_NAME = 'MASTERUSER' AND CONSTRAINT_NAME = 'PRIMARY'");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->text(0), "Nama");
    // Text of any language and its full length are kept.
    const QString name = QString("Ibu Siti Nurhaliza – kantor ") + QString(200, QChar(u'é'));
    db->exec("INSERT INTO \"MASTERUSER\" (\"Nama\", \"pengaturan\") VALUES (?, 'True')", {name.left(250)});
    EXPECT_EQ(db->first("SELECT \"Nama\" FROM \"MASTERUSER\"")->text("Nama"), name.left(250));
}
