#pragma once
// The terms of a sale or a purchase: cash or credit, the days of a listed term, and the due date.
#include <QDate>
#include <QString>

#include <optional>

namespace tk {

// "TUNAI" in any letter case is a cash sale; every other term is credit.
bool isCash(const QString& tunaiKredit);
// The days of a term from the list ("1 Minggu" 7, "1 Bulan" 30, "TUNAI" 0); none for "Custom" or a
// typed text, whose days the cashier types.
std::optional<int> termDays(const QString& tunaiKredit);
// The sale date plus the days of credit.
QDate dueDate(const QDate& tanggal, const QString& nHari);

}  // namespace tk
