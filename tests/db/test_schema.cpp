// The schema passes on both engines: a new database, a second start, a database that lacks columns.
#include "db/catalogue.h"
#include "db/schema.h"
#include "support/books.h"
#include "support/fixtures.h"
#include "support/olderfile.h"
#include "support/testdb.h"
#include "support/workstation.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

using namespace tk;
using tk::test::EngineTest;

namespace {

// Columns of a table in their stored order; on a server the columns it stores (not those it derives
// from them).
QStringList storedColumns(Db& db, const QString& table) {
    QStringList names;
    const Rows rows = db.isMySql()
        ? db.query(QStringLiteral("SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                  "AND TABLE_NAME = ? AND IS_GENERATED = 'NEVER' ORDER BY ORDINAL_POSITION"),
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

TEST(Catalogue, TheOuterBlanksOfACodeAreWhatTrimmingTakesOff) {
    // The index of the codes stored with outer blanks finds a code as the look-up trims it.
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        const QString character = QStringView(QChar::fromUcs4(c)).toString();
        const QString padded = character + QStringLiteral("K1") + character;
        EXPECT_EQ(c <= 0xFFFF && outerBlanks().contains(character), padded.trimmed() == QLatin1String("K1")) << int(c);
    }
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

// A start marks the rows that an older version's cancellations kept (the note, nothing left in the
// amounts) and the returns of the documents they belonged to when those are gone; rows a clerk wrote
// with the note and an amount, other notes, and rows already marked stay as they are.
TEST_P(Schema, RowsThatCancellationsKeptAreMarkedAtEveryStart) {
    ensureSchema(*db);
    const QString note = "Transaksi dibatalkan (dihapus)";
    const QString earlier = "2014-07-01 08:00:00";
    struct Kept {
        const char* table;
        const char* faktur;
        ColumnValues values;
        bool marked;
    } rows[] = {
        {"Kas", "K1", {{"Pemasukan", "0"}, {"Pengeluaran", "0"}, {"Keterangan", note}}, true},
        {"Kas", "K2", {{"Pemasukan", ""}, {"Keterangan", note}}, true},                    // empty reads as 0
        {"Kas", "K3", {{"Pemasukan", "1000"}, {"Pengeluaran", "0"}, {"Keterangan", note}}, false},  // a clerk's edit
        {"Kas", "K4", {{"Pemasukan", "0"}, {"Pengeluaran", "0"}, {"Keterangan", note.toLower()}}, false},
        {"Kas", "K5", {{"Pemasukan", "0"}, {"Pengeluaran", "0"}, {"Keterangan", note + " "}}, false},
        {"Kas", "K6", {{"Pemasukan", "0"}, {"Pengeluaran", "0"}, {"Keterangan", "Penjualan"}}, false},
        {"Kas", "", {{"Pemasukan", "0"}, {"Pengeluaran", "0"}, {"Keterangan", note}}, true},  // no number: no returns go
        {"Hutang", "H1", {{"HutangAwal", "3000"}, {"HutangDibayar", "1000"}, {"Hutang", "0"}, {"Status", "Lunas"}, {"Keterangan", note}}, true},
        {"Hutang", "H2", {{"HutangAwal", "3000"}, {"Hutang", "500"}, {"Keterangan", note}}, false},
        {"Hutang", "H3", {{"HutangAwal", "3000"}, {"Hutang", "0"}, {"Keterangan", ""}}, false},  // paid in full
        {"Hutang", "H9", {{"HutangAwal", "3000"}, {"Hutang", "0"}, {"Keterangan", note}}, true},
        {"Piutang", "P1", {{"PiutangAwal", "2000"}, {"Piutang", "0.00"}, {"Status", "Lunas"}, {"Keterangan", note}}, true},
        // Returns: of gone documents whose kept rows are marked now, of one that stands again, of one
        // whose kept row a clerk changed.
        {"ReturBeliGlobal", "H1", {{"NoRetur", "RB1"}}, true},
        {"ReturBeliGlobal", "H9", {{"NoRetur", "RB2"}}, false},
        {"ReturJualGlobal", "P1 ", {{"NoRetur", "RJ1"}}, true},
        {"ReturJualGlobal", "K1", {{"NoRetur", "RJ2"}}, true},
        {"ReturJualGlobal", "K3", {{"NoRetur", "RJ3"}}, false},
        {"ReturJualGlobal", "", {{"NoRetur", "RJ4"}}, false},
    };
    for (const Kept& r : rows) {
        ColumnValues values = r.values;
        values.append(qMakePair(QString("Faktur"), QVariant(r.faktur)));
        test::seedRow(*db, r.table, values);
    }
    test::seedRow(*db, "PembelianGlobal", {{"Faktur", "H9"}, {"SuplierKode", "S01"}});
    // Marked by a cancellation of this version: its moment stays.
    test::seedRow(*db, "Kas", {{"Faktur", "K7"}, {"Pemasukan", "0"}, {"Pengeluaran", "0"}, {"Keterangan", note}, {"CancelledAt", earlier}});

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const SchemaReport report = ensureSchema(*db);
    EXPECT_EQ(report.rowsMarked, 9);
    EXPECT_TRUE(report.warnings.isEmpty()) << report.warnings.join("\n").toStdString();
    for (const Kept& r : rows) {
        const QString key = QString(r.table).startsWith("Retur") ? "NoRetur" : "Faktur";
        const QString value = QString(r.table).startsWith("Retur") ? r.values.first().second.toString() : QString(r.faktur);
        const auto row = db->first("SELECT \"CancelledAt\" FROM " + quoteIdentifier(r.table) + " WHERE " + quoteIdentifier(key) + " = ?",
                                   {value});
        ASSERT_TRUE(row) << value.toStdString();
        const QDateTime at = row->dateTime(0);
        EXPECT_EQ(at.isValid(), r.marked) << r.table << " " << value.toStdString();
        if (r.marked) {
            EXPECT_GE(at, before.addMSecs(-before.time().msec())) << value.toStdString();
        }
    }
    EXPECT_EQ(db->first("SELECT \"CancelledAt\" FROM \"Kas\" WHERE \"Faktur\" = 'K7'")->text(0), earlier);

    // Once nothing is left to mark, a start changes nothing.
    const SchemaReport again = ensureSchema(*db);
    EXPECT_EQ(again.rowsMarked, 0);
    EXPECT_EQ(again.indexesCreated, 0);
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

namespace {

const QString kKeptNote = QStringLiteral("Transaksi dibatalkan (dihapus)");

QStringList codeTables() {
    QStringList names;
    for (const TableDef& t : catalogue())
        if (t.keyedByCode())
            names << t.name;
    return names;
}

// A server database as the version before the column of codes without their blanks left it: no such
// column and index, no cancellation mark, and rows its cancellations kept (a sale's cash-book row, a
// purchase's payable and that purchase's return) beside a live sale, payable and goods row.
void makePreviousVersion(Db& db) {
    for (const QString& table : codeTables()) {
        db.exec("DROP INDEX IF EXISTS " + quoteIdentifier("ix_" + table.toLower() + "_trimmedcode") + " ON " + quoteIdentifier(table));
        db.exec("ALTER TABLE " + quoteIdentifier(table) + " DROP COLUMN IF EXISTS \"TrimmedCode\"");
    }
    test::makeOlderFile(db, test::OlderFile::WithoutMarkColumn);
}

void seedPreviousVersionRows(Db& db) {
    test::seedRow(db, "MASTERBARANG", {{"Kode", " G1"}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"Jumlah", "10"}});
    test::seedRow(db, "MASTERSUPLIER", {{"Kode", "S1"}, {"Nama", "Sumber"}, {"SaldoHutang", "500"}});
    test::seedRow(db, "Kas", {{"Faktur", "J-1"}, {"Kategori", "Penjualan"}, {"Pemasukan", "0"}, {"Pengeluaran", "0"}, {"Keterangan", kKeptNote}});
    test::seedRow(db, "Kas", {{"Faktur", "J-2"}, {"Kategori", "Penjualan"}, {"Pemasukan", "1500"}, {"Pengeluaran", "0"}, {"Keterangan", "Penjualan"}});
    test::seedRow(db, "Hutang", {{"Faktur", "B-1"}, {"SuplierKode", "S1"}, {"HutangAwal", "3000"}, {"Hutang", "0"},
                                 {"Status", "Lunas"}, {"Keterangan", kKeptNote}});
    test::seedRow(db, "Hutang", {{"Faktur", "B-2"}, {"SuplierKode", "S1"}, {"HutangAwal", "500"}, {"Hutang", "500"}, {"Status", "Belum lunas"}});
    test::seedRow(db, "ReturBeliGlobal", {{"NoRetur", "RB-1"}, {"Faktur", "B-1"}});
}

// Where the server stands: for each table keyed by its code the column of codes without blanks and the
// indexes over it, and the rows the cancellation mark holds.
struct ServerSchema {
    int trimmedColumns = 0, trimmedIndexes = 0, keptIndexes = 0, marked = 0;
};

ServerSchema serverSchema(Db& db) {
    ServerSchema s;
    s.trimmedColumns = db.scalar("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND COLUMN_NAME = 'TrimmedCode'").toInt();
    s.trimmedIndexes = db.scalar("SELECT COUNT(DISTINCT TABLE_NAME, INDEX_NAME) FROM information_schema.STATISTICS "
                                 "WHERE TABLE_SCHEMA = DATABASE() AND COLUMN_NAME = 'TrimmedCode'").toInt();
    s.keptIndexes = db.scalar("SELECT COUNT(DISTINCT TABLE_NAME, INDEX_NAME) FROM information_schema.STATISTICS "
                              "WHERE TABLE_SCHEMA = DATABASE() AND COLUMN_NAME = 'CancelledAt'").toInt();
    for (const char* table : {"Kas", "Hutang", "ReturBeliGlobal"})
        if (db.first("SELECT 1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
                     "AND COLUMN_NAME = 'CancelledAt'", {table}))
            s.marked += db.scalar(QString("SELECT COUNT(*) FROM ") + quoteIdentifier(table) + " WHERE \"CancelledAt\" IS NOT NULL").toInt();
    return s;
}

}  // namespace

// One workstation's start on the server: its schema pass at the moment the test gives, and what the
// pass did, written to the file the test names.
TEST(SchemaStartWorkstation, Process) {
    const std::unique_ptr<Db> db = test::openWorkstationDb(QStringLiteral("schema-start"));
    if (!db)
        GTEST_SKIP() << "runs only as a workstation process of the tests below";
    const qint64 at = qEnvironmentVariable("TK_SCHEMA_START_AT").toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < at)
        QThread::msleep(1);
    QFile out(qEnvironmentVariable("TK_SCHEMA_REPORT"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    try {
        const SchemaReport r = ensureSchema(*db);
        out.write(QString("%1 %2 %3").arg(r.columnsAdded).arg(r.indexesCreated).arg(r.rowsMarked).toUtf8());
    } catch (const DbError& e) {
        FAIL() << e.what();
    }
}

// Workstations switched on together after an update each complete the server's schema: every column,
// index and mark is made once, whichever gets there first, and the books stay as they were.
TEST(ServerSchemaStarts, WorkstationsStartingAtOnceOnAPreviousVersionsDatabaseEachOpenAndMakeEveryDefinitionOnce) {
    test::TestDatabase database(Engine::MySql);
    auto db = database.connect();
    ensureSchema(*db);
    seedPreviousVersionRows(*db);
    const double cash = test::cashBookTotal(*db);
    const int tables = int(codeTables().size());
    QTemporaryDir reports;

    // Four at the same moment, then two 0.3 s apart.
    for (const std::vector<int>& delays : {std::vector<int>{0, 0, 0, 0}, std::vector<int>{0, 300}}) {
        SCOPED_TRACE(delays.size());
        makePreviousVersion(*db);
        ASSERT_EQ(serverSchema(*db).trimmedColumns, 0);

        const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
        std::vector<std::unique_ptr<QProcess>> workstations;
        for (size_t n = 0; n < delays.size(); ++n) {
            workstations.push_back(std::make_unique<QProcess>());
            test::startWorkstation(*workstations.back(), "SchemaStartWorkstation.Process", database.target(),
                                   {{"TK_SCHEMA_START_AT", QString::number(start + delays[n])},
                                    {"TK_SCHEMA_REPORT", reports.filePath(QString::number(n))}});
        }
        int columns = 0, indexes = 0, marked = 0;
        for (size_t n = 0; n < workstations.size(); ++n) {
            ASSERT_TRUE(test::workstationFinished(*workstations[n], 120000)) << "workstation " << n;
            QFile f(reports.filePath(QString::number(n)));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QStringList done = QString::fromUtf8(f.readAll()).split(' ');
            ASSERT_EQ(done.size(), 3) << "workstation " << n;
            columns += done[0].toInt();
            indexes += done[1].toInt();
            marked += done[2].toInt();
        }
        // The column of codes without blanks on every code table and the mark's column on five tables,
        // each with its index; the three kept rows marked.
        EXPECT_EQ(columns, tables + 5);
        EXPECT_EQ(indexes, tables + 3);
        EXPECT_EQ(marked, 3);
        const ServerSchema s = serverSchema(*db);
        EXPECT_EQ(s.trimmedColumns, tables);
        EXPECT_EQ(s.trimmedIndexes, tables);
        EXPECT_EQ(s.keptIndexes, 3);
        EXPECT_EQ(s.marked, 3);
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"Hutang\" WHERE \"CancelledAt\" IS NULL AND \"Faktur\" = 'B-2'").toInt(), 1);
        // The goods code with a blank is found by the code without it.
        EXPECT_EQ(db->query(blankedCodesSql(Engine::MySql, "MASTERBARANG"), {"G1"}).size(), 1);
        test::expectBalancesMatchOpenDebts(*db);
        test::expectStockMatchesMovements(*db, {{" G1", 10}});
        EXPECT_EQ(test::cashBookTotal(*db), cash);
    }
}

// A pass that waited for another workstation's pass longer than it may is told in the clerk's words,
// and the schema is left for the next start; once the other is done, the pass completes.
TEST(ServerSchemaStarts, APassThatCannotWaitForAnothersIsToldAndTheNextStartCompletes) {
    test::TestDatabase database(Engine::MySql);
    auto db = database.connect();
    ensureSchema(*db);
    makePreviousVersion(*db);
    auto other = database.connect();
    ASSERT_EQ(other->scalar("SELECT GET_LOCK(CONCAT('tks-schema-', MD5(DATABASE())), 0)").toInt(), 1);
    const int wait = schemaPassWaitSeconds();
    setSchemaPassWaitSeconds(1);
    try {
        ensureSchema(*db);
        ADD_FAILURE() << "the pass ran beside another";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), "Struktur database tidak bisa dilengkapi");
        EXPECT_EQ(e.reason(), "Workstation lain sedang melengkapi struktur database dan belum selesai. "
                              "Tunggu sebentar, lalu jalankan program lagi.");
    }
    EXPECT_EQ(serverSchema(*db).trimmedColumns, 0);
    // The other workstation drops out of its pass: the server gives up its lock with its session.
    other.reset();
    setSchemaPassWaitSeconds(wait);
    const SchemaReport r = ensureSchema(*db);
    EXPECT_EQ(r.columnsAdded, int(codeTables().size()) + 5);
    EXPECT_EQ(serverSchema(*db).trimmedColumns, int(codeTables().size()));
}
