#pragma once
// The customer registration note of the quick customer entry ("NOTA PENDAFTARAN PELANGGAN"): a layout
// from a snapshot of the new customer, the shop's header lines, the day and the operator to
// column-printer statements. It reads nothing itself.
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "sales/customers.h"

#include <QDate>
#include <QString>

namespace tk::printouts {

struct RegistrationNote {
    HeaderLines header;    // the 'Header' row; default: no row, so no header lines
    QuickCustomer customer;
    QDate today;
    QString operatorName;  // the operator logged in
};

// Arial 7: header lines 1 to 3 in bold (an empty one takes no line), the title between rules, the
// date, the customer's code, name, address, telephone and the first 200 characters of the note in
// four pieces of 50, the operator, "Selamat bergabung!" and two blank lines; then the end of the
// document. Line breaks inside a value start new lines. Returns what endDoc() gives.
bool printRegistrationNote(ColumnPrinter& printer, const RegistrationNote& note);

}  // namespace tk::printouts
