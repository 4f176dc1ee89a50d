#pragma once
// What the report menu and its first report windows share: the names of the two sales report
// windows, the font and the blue of their labels.
#include <QColor>
#include <QString>

namespace tk::reportparts {

extern const QString kJual;
extern const QString kJualPelanggan;
extern const QString kSansSerif;
extern const QColor kBlue;

}  // namespace tk::reportparts
