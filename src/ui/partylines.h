#pragma once
// The name, address and telephone of the party chosen in a filter box, shown in the labels above it.
#include <QString>

class QLabel;
class QWidget;

namespace tk {

// Shows the name, address and telephone of the party of `table` ("MASTERSALES", "MASTERPELANGGAN",
// "MASTERDOKTER") whose code is `kode` in the three labels, empty when none has it; a failed read is
// shown.
void showPartyLines(QWidget* parent, const QString& table, const QString& kode, QLabel* nama, QLabel* alamat,
                    QLabel* telpon);

}  // namespace tk
