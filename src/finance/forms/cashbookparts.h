#pragma once
// What the cash book windows share: their registry names and their captions' font and colour.
#include <QColor>
#include <QString>

namespace tk::cashbookparts {

inline const QString kList = QStringLiteral("FrmKas");
inline const QString kReport = QStringLiteral("EeLaporanKas");
inline const QString kInput = QStringLiteral("FrmKasInput");
inline const QString kCategories = QStringLiteral("FrmKasInputKategori");
inline const QString kDelete = QStringLiteral("FrmKasHapus");
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");
inline const QColor kBlue(0, 0, 255);

}  // namespace tk::cashbookparts
