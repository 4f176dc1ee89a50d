#pragma once
// A row of the return window's invoice picker: a sold invoice, or a bought one with the supplier in
// the customer's fields.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tk {

struct TradedInvoice {
    QString faktur;
    QDateTime tanggal;
    QString pelangganKode, pelangganNama, tunaiKredit;
    QStringList cells(int number) const;  // running number, Faktur, Tanggal, PelangganKode, PelangganNama, T/K
};

}  // namespace tk
