/*
 * Stores master rows whose codes carry a blank before or after the digits, with documents that
 * point at them, and later checks that the database still holds them unchanged. Both halves read
 * the same list, seededRows: one writes it, the other compares every column with it. The debts and
 * the stock movement are written apart from that list, so their amounts have to agree with the
 * balances in it. The check needs a database seeded here first, and since it uses expectations
 * that do not stop the test, one run can report several differences.
 */
#include "support/blankcodedmasters.h"

#include "core/numbers.h"
#include "db/keyedrecords.h"
#include "support/books.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace tk::test {

namespace {

// Each seeded row's columns, the code first.
struct SeededRow {
    QString table;
    ColumnValues columns;
};

const QVector<SeededRow>& seededRows() {
    static const QVector<SeededRow> rows = {
        {"MASTERPELANGGAN", {{"Kode", "0031 "}, {"Nama", "Ani"}, {"SaldoPiutang", "250"}, {"SaldoPoin", "7"}, {"RatingTransaksi", "2"}}},
        {"MASTERPELANGGAN", {{"Kode", " 0032"}, {"Nama", "Budi"}, {"SaldoPiutang", "400"}, {"SaldoPoin", "3"}, {"RatingTransaksi", "1"}}},
        {"MASTERSUPLIER", {{"Kode", "0031 "}, {"Nama", "Toko Ani"}, {"SaldoHutang", "500"}}},
        {"MASTERSUPLIER", {{"Kode", " 0032"}, {"Nama", "Toko Budi"}, {"SaldoHutang", "0"}}},
        {"MASTERBARANG", {{"Kode", "0031 "}, {"Nama", "Sabun"}, {"Satuan", "pcs"}, {"HargaJual", "1500"}, {"Jumlah", "12"}}},
        {"MASTERBARANG", {{"Kode", " 0032"}, {"Nama", "Gula"}, {"Satuan", "kg"}, {"HargaJual", "9000"}, {"Jumlah", "5"}}},
    };
    return rows;
}

const QString kDay = QStringLiteral("2014-07-18 00:00:00");

}  // namespace

const QStringList& blankCodedTables() {
    static const QStringList tables = {"MASTERPELANGGAN", "MASTERSUPLIER", "MASTERBARANG"};
    return tables;
}

void seedBlankCodedMasters(Db& db) {
    for (const SeededRow& r : seededRows())
        seedRow(db, r.table, r.columns);
    // The 250 and 400 owed here are the SaldoPiutang of the two customers in seededRows; change
    // one side and the balance check fails.
    seedRow(db, "Piutang", {{"Faktur", "F31"}, {"Tanggal", kDay}, {"PelangganKode", "0031 "}, {"PiutangAwal", "250"},
                            {"Piutang", "250"}, {"Status", "Belum Lunas"}});
    seedRow(db, "Piutang", {{"Faktur", "F32"}, {"Tanggal", kDay}, {"PelangganKode", " 0032"}, {"PiutangAwal", "400"},
                            {"Piutang", "400"}, {"Status", "Belum Lunas"}});
    // Supplier " 0032" gets no debt row, which is why its SaldoHutang is 0.
    seedRow(db, "Hutang", {{"Faktur", "H31"}, {"Tanggal", kDay}, {"SuplierKode", "0031 "}, {"HutangAwal", "500"}, {"Hutang", "500"},
                           {"Status", "Belum Lunas"}});
    // Stock 10 moved by 2 - 0 gives the 12 that Jumlah holds for "0031 ".
    seedRow(db, "KeluarMasuk", {{"Faktur", "B31"}, {"Tanggal", kDay}, {"Kode", "0031 "}, {"Masuk", "2"}, {"Keluar", "0"},
                                {"StokLama", "10"}, {"StokBaru", "12"}});
    for (const char* kode : {"0031", "0032"})
        seedRow(db, "MASTERTAGIHAN", {{"Kode", QString("T") + kode}, {"BulanTagihan", kDay}, {"PelangganKode", kode},
                                      {"Total", "35000"}, {"Status", "Belum Lunas"}});
}

void expectBlankCodedMastersKept(Db& db) {
    for (const SeededRow& seeded : seededRows()) {
        // The code has to stay the first column of each seeded row, as it is taken by position and
        // then picks the row in the queries below.
        const QString kode = seeded.columns.first().second.toString();
        SCOPED_TRACE(seeded.table.toStdString() + " [" + kode.toStdString() + "]");
        // Alone under its code: no row stands under the code without its blanks, in any spelling.
        int sharing = 0;
        // The codes are fetched and compared here, not in a WHERE, so the database's own rules on
        // blanks do not decide what counts as the same code.
        for (const Row& r : db.query("SELECT \"Kode\" FROM " + quotedTable(seeded.table)))
            if (equalCodes(r.text(0).trimmed(), kode.trimmed()))
                ++sharing;
        // The seeded row counts itself: 2 means that a twin such as "0031" stands beside "0031 ",
        // 0 that the row is gone or has another code.
        EXPECT_EQ(sharing, 1);
        for (const auto& [column, value] : seeded.columns)
            EXPECT_EQ(db.scalar("SELECT " + quoteIdentifier(column) + " FROM " + quotedTable(seeded.table) + " WHERE \"Kode\" = ?",
                                {kode})
                          .toString(),
                      value.toString())
                << column.toStdString();
    }
    // The bills stored under the code without its blanks are the customer's.
    EXPECT_EQ(documentCodes(db, "MASTERPELANGGAN", "0031 "), (QStringList{"0031 ", "0031"}));
    EXPECT_EQ(documentCodes(db, "MASTERPELANGGAN", " 0032"), (QStringList{" 0032", "0032"}));
    EXPECT_EQ(rowCount(db, "MASTERTAGIHAN"), 2);
    // These are opening figures, not current ones: 10 for "0031 ", whose movement adds 2, and the
    // full 5 for " 0032", which has none.
    expectStockMatchesMovements(db, {{"0031 ", 10}, {" 0032", 5}});
    expectPointsMatchMovements(db, {{"0031 ", 7}, {" 0032", 3}});
    expectBalancesMatchOpenDebts(db);
}

}  // namespace tk::test
