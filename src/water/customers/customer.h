#pragma once
// The customer record of the water operator (MASTERPELANGGAN), keyed by the account number `Kode`.
#include "db/records.h"

#include <QString>

namespace tk {

// A customer as stored; the dialog, the bill postings and the billing forms share it.
struct Customer {
    QString kode;          // the account number; a new or changed one is stored without outer blanks
    QString nama;
    QString alamat;
    QString telpon;
    QString keterangan;
    QString golongan;      // stored without outer blanks, in upper case
    QString golonganNama;  // the class name as the dialog showed it
    double meter = 0;      // stored as plain number text
};

// The customer's columns: the row reader and the values every save writes.
const RecordMap<Customer>& customerRecord();

}  // namespace tk
