#include "reports/forms/reportparts.h"

namespace tk::reportparts {

const QString kJual = QStringLiteral("EeLaporanJual");
const QString kJualPelanggan = QStringLiteral("EeLaporanJualPelanggan");
const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QColor kBlue(0, 0, 255);

}  // namespace tk::reportparts
