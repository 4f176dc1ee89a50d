#include "support/books.h"

#include <gtest/gtest.h>

namespace tk::test {

namespace {

// Each master row's balance against its opening figure and the sum of its ledger rows' changes.
void expectBalancesMatch(Db& db, const QString& masters, const QString& ledger, const Openings& opening, const char* what) {
    QHash<QString, double> moved;
    for (const Row& r : db.query(ledger))
        moved[r.text(0)] += r.number(1) - r.number(2);
    for (const Row& r : db.query(masters)) {
        const QString kode = r.text(0);
        const double want = opening.value(kode) + moved.take(kode);
        EXPECT_DOUBLE_EQ(r.number(1), want) << what << " of \"" << kode.toStdString() << "\"";
    }
    for (auto it = moved.cbegin(); it != moved.cend(); ++it)
        ADD_FAILURE() << what << " moved by " << it.value() << " under \"" << it.key().toStdString()
                      << "\", which no row holds";
}

}  // namespace

void expectStockMatchesMovements(Db& db, const Openings& openingStock) {
    expectBalancesMatch(db, QStringLiteral("SELECT \"Kode\", \"Jumlah\" FROM \"MASTERBARANG\""),
                        QStringLiteral("SELECT \"Kode\", \"Masuk\", \"Keluar\" FROM \"KeluarMasuk\""), openingStock, "stock");
}

void expectPointsMatchMovements(Db& db, const Openings& openingPoints) {
    expectBalancesMatch(db, QStringLiteral("SELECT \"Kode\", \"SaldoPoin\" FROM \"MASTERPELANGGAN\""),
                        QStringLiteral("SELECT \"PelangganKode\", \"PoinKonversi\", 0 FROM \"PoinTransaksi\""), openingPoints,
                        "points");
}

}  // namespace tk::test
