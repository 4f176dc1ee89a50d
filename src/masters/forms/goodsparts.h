#pragma once
// What the goods windows share: their names in the form registry and the goods list and goods
// dialog while they are loaded (each defined with its window).
#include <QString>

namespace tk {

class AaBarang;
class AaBarangInput;

namespace goodsparts {

inline const QString kList = QStringLiteral("AaBarang");
inline const QString kDialog = QStringLiteral("AaBarangInput");
inline const QString kUnits = QStringLiteral("AaBarangSatuan");
inline const QString kCategories = QStringLiteral("AaBarangKategori");

AaBarang* loadedList();
AaBarangInput* loadedDialog();

}  // namespace goodsparts

}  // namespace tk
