#include "support/books.h"

#include <gtest/gtest.h>

namespace tk::test {

namespace {

// Whether ledger rows may stand under a code that no master row holds (a debt of a party since
// deleted), or such a row is a fault (a movement of goods that no row holds).
enum class Strays { Fault, Allowed };

// Each master row's balance against its opening figure and the sum of its ledger rows' changes.
void expectBalancesMatch(Db& db, const QString& masters, const QString& ledger, const Openings& opening, const char* what,
                         Strays strays = Strays::Fault) {
    QHash<QString, double> moved;
    for (const Row& r : db.query(ledger))
        moved[r.text(0)] += r.number(1) - r.number(2);
    for (const Row& r : db.query(masters)) {
        const QString kode = r.text(0);
        const double want = opening.value(kode) + moved.take(kode);
        EXPECT_DOUBLE_EQ(r.number(1), want) << what << " of \"" << kode.toStdString() << "\"";
    }
    for (auto it = moved.cbegin(); it != moved.cend() && strays == Strays::Fault; ++it)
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

void expectBalancesMatchOpenDebts(Db& db) {
    expectBalancesMatch(db, QStringLiteral("SELECT \"Kode\", \"SaldoHutang\" FROM \"MASTERSUPLIER\""),
                        QStringLiteral("SELECT \"SuplierKode\", \"Hutang\", 0 FROM \"Hutang\" WHERE \"CancelledAt\" IS NULL"), {},
                        "payables", Strays::Allowed);
    expectBalancesMatch(db, QStringLiteral("SELECT \"Kode\", \"SaldoPiutang\" FROM \"MASTERPELANGGAN\""),
                        QStringLiteral("SELECT \"PelangganKode\", \"Piutang\", 0 FROM \"Piutang\" WHERE \"CancelledAt\" IS NULL"),
                        {}, "receivables", Strays::Allowed);
}

double movedStock(Db& db, const QString& kode) {
    double moved = 0;
    for (const Row& m : db.query(QStringLiteral("SELECT \"Kode\", \"Masuk\", \"Keluar\" FROM \"KeluarMasuk\"")))
        if (m.text(0) == kode)
            moved += m.number(1) - m.number(2);
    return moved;
}

double cashBookTotal(Db& db) {
    double total = 0;
    for (const Row& k : db.query(QStringLiteral("SELECT \"Pemasukan\", \"Pengeluaran\" FROM \"Kas\"")))
        total += k.number(0) - k.number(1);
    return total;
}

}  // namespace tk::test
