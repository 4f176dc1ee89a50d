#pragma once
// What the reward point windows share: their names in the form registry, the right that opens the
// exchange, their type face and the picker rows without their first column.
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk::pointsparts {

inline const QString kGiftList = QStringLiteral("AaPoinHadiah");
inline const QString kGiftInput = QStringLiteral("AaPoinHadiahInput");
inline const QString kPoints = QStringLiteral("CePoinTransaksi");
inline const QString kExchange = QStringLiteral("CePoinTransaksiInput");
inline const QString kCustomerPicker = QStringLiteral("CePoinTransaksiInputPelanggan");
inline const QString kGiftPicker = QStringLiteral("CePoinTransaksiInputBarang");
inline const QString kExchangeRight = QStringLiteral("PoinTransaksi");

inline QVector<QStringList> fromColumnOne(const QVector<QStringList>& rows) {
    QVector<QStringList> out;
    out.reserve(rows.size());
    for (const QStringList& r : rows)
        out.append(r.mid(1));
    return out;
}

}  // namespace tk::pointsparts
