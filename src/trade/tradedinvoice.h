#pragma once
// A row of the return window's invoice picker: a sold invoice with its customer, or a bought one
// with its supplier.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tk {

struct TradedInvoice {
    QString faktur;
    QDateTime tanggal;
    QString partyKode, partyNama;  // the customer's (PelangganKode, PelangganNama) or the supplier's
    QString tunaiKredit;
    QStringList cells(int number) const;  // running number, Faktur, Tanggal, party code, party name, T/K
};

}  // namespace tk
