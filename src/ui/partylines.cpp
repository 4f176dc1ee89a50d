/*
 * Reads one party's lines through withDb into a local and then overwrites all three labels from
 * it, so no label mixes two parties.
 */
#include "ui/partylines.h"

#include "db/listquery.h"
#include "ui/withdb.h"

#include <QLabel>

namespace tk {

void showPartyLines(QWidget* parent, const QString& table, const QString& kode, QLabel* nama, QLabel* alamat,
                    QLabel* telpon) {
    PartyLines p;
    withDb(parent, [&](Db& db) { p = partyLines(db, table, kode); });
    nama->setText(p.nama);
    alamat->setText(p.alamat);
    telpon->setText(p.telpon);
}

}  // namespace tk
