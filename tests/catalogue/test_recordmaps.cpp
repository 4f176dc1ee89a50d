// Every record map of the program against the catalogue: a misspelt column would otherwise read as
// empty text and write nowhere.
#include "db/records.h"
#include "finance/financeledger.h"
#include "stock/stockledger.h"
#include "users/operators.h"
#include "water/billing/billposting.h"
#include "water/tariffs/tariffclasses.h"

#include <QSet>

#include <gtest/gtest.h>

#include <iostream>

using namespace tk;

TEST(RecordMaps, EveryMapMatchesTheCatalogue) {
    // Naming each map's home links it in; every map registers itself.
    const QVector<const RecordMapBase*> named{&customerRecord(),
                                              &tariffClassRecord(),
                                              &billing::billRecord(),
                                              &operatorRecord(),
                                              &stock::movementRecord(),
                                              &stock::goodsRatingRecord(),
                                              &stock::pointsMovementRecord(),
                                              &finance::cashEntryRecord(),
                                              &finance::debtRecord(finance::DebtKind::Receivable),
                                              &finance::debtRecord(finance::DebtKind::Payable)};
    for (const RecordMapBase* m : named)
        EXPECT_TRUE(recordMaps().contains(m)) << m->table().toStdString();
    // The maps the logic libraries hold, by their tables (two on PembelianGlobal): a build line that
    // leaves an object out checks fewer and fails here. A new map adds its table to this list.
    const QStringList held{"BayarHutang",     "Biaya",           "FakturPembelian",        "Hutang",
                           "Kas",             "KeluarMasuk",     "MASTERBARANG",           "MASTERDOKTER",
                           "MASTERETIKET",    "MASTERGOLONGAN",  "MASTERPELANGGAN",        "MASTERSALES",
                           "MASTERSUPLIER",   "MASTERTAGIHAN",   "MASTERUSER",             "PembelianDetail",
                           "PembelianGlobal", "PembelianGlobal", "PendingPenjualanDetail", "PendingPenjualanGlobal",
                           "PenjualanDetail", "PenjualanGlobal", "PerubahanHarga",         "Piutang",
                           "PoinTransaksi",   "RatingBarang",    "RatingBeliBarang",       "ReturBeliGlobal",
                           "ReturJualDetail", "ReturJualGlobal", "StokOpname"};
    QStringList seen;
    for (const RecordMapBase* m : recordMaps())
        seen << m->table();
    for (const QString& table : QSet<QString>(held.begin(), held.end()))
        EXPECT_GE(seen.count(table), held.count(table)) << "no record map of " << table.toStdString() << " linked";
    EXPECT_GE(recordMaps().size(), held.size());
    QStringList checked;
    for (const RecordMapBase* m : recordMaps()) {
        EXPECT_TRUE(m->catalogueProblems().isEmpty()) << m->catalogueProblems().join("; ").toStdString();
        checked << m->table();
    }
    std::cout << recordMaps().size() << " record maps checked: " << checked.join(", ").toStdString() << std::endl;
}
