#pragma once
// What the cash book windows share: their registry names (their captions' font and colour are the
// look's, ui/theme.h).
#include "ui/theme.h"

#include <QString>

namespace tk::cashbookparts {

inline const QString kList = QStringLiteral("FrmKas");
inline const QString kReport = QStringLiteral("EeLaporanKas");
inline const QString kInput = QStringLiteral("FrmKasInput");
inline const QString kCategories = QStringLiteral("FrmKasInputKategori");
inline const QString kDelete = QStringLiteral("FrmKasHapus");

}  // namespace tk::cashbookparts
