// Every record map of the program against the catalogue: a misspelt column would otherwise read as
// empty text and write nowhere.
#include "db/records.h"
#include "finance/financeledger.h"
#include "stock/stockledger.h"
#include "users/operators.h"
#include "water/billing/billposting.h"
#include "water/tariffs/tariffclasses.h"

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
    EXPECT_GE(recordMaps().size(), named.size());
    QStringList checked;
    for (const RecordMapBase* m : recordMaps()) {
        EXPECT_TRUE(m->catalogueProblems().isEmpty()) << m->catalogueProblems().join("; ").toStdString();
        checked << m->table();
    }
    std::cout << recordMaps().size() << " record maps checked: " << checked.join(", ").toStdString() << std::endl;
}
