#pragma once
// The commission report: the sales of a period to general customers (kind "UMUM") and to hospital
// staff (kind "RS") with their cost and profit, each kind's profit sum and the commission shares
// split from it; and its two printouts, the commission split and the summary, copies of what the
// window shows.
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// One of the ten amounts the window shows: a kind's profit sum (percent 0) or a share of it, the
// percent of the sale's profit out of the kind's percent (16 for "UMUM", 5 for "RS").
struct CommissionAmount {
    QString label;  // the value label: "TxtTotalLabaUMUM", "TxtKomisiDokter", …
    QString title;  // the title label beside it
    bool staff;     // a share of the hospital staff's profit
    double percent;
};
// In the order of the window's labels: the general sum and its six shares, then the staff sum and
// its two shares.
const QVector<CommissionAmount>& commissionAmounts();

// One listed invoice: Faktur as stored, Tanggal as "dd-MM-yyyy", HPP as a plain number, Laba as
// stored, PelangganJenis as stored; a field that holds nothing leaves its cell empty.
struct CommissionRow {
    QString faktur, tanggal, hpp, laba, jenis;
    QStringList cells(int number) const { return {QString::number(number), faktur, tanggal, hpp, laba, jenis}; }
};

struct CommissionReport {
    QVector<CommissionRow> umum, rs;  // each by invoice number
    double labaUmum = 0, labaRs = 0;  // the stored profits' numbers added up
    // The ten amounts in commissionAmounts() order, each share taken from its kind's sum as its
    // label holds it, every amount read back from its label's text.
    QVector<double> amounts() const;
    // The ten label texts: each amount rounded to a whole number, half to even.
    QStringList labelTexts() const;
};

// The invoices of the days `from` to `to` (each bound its midnight) whose customer kind is "UMUM",
// then those whose kind is "RS". Throws DbError.
CommissionReport commissionReport(Db& db, const QDate& from, const QDate& to);

// ---------------------------------------------------------------------------------------------
// Printouts

struct CommissionSnapshot {
    HeaderLines header;
    QString title, tgl1, tgl2;
    QVector<QStringList> rows;  // the list's cells 1 to 5: Faktur, Tanggal, HPP, Laba, JenisPelanggan
    QStringList amounts;        // the ten label texts in commissionAmounts() order
    QString totalHpp;           // the hidden total label's text
    QString operatorName;
    std::function<QDateTime()> clock;  // the summary's print time; empty: the system clock
};

// The commission split: one head with the header lines, the period, both profit sums and the eight
// shares, then every row under one set of column heads (rows that do not fit run on over the
// following pages), and a closing rule. An empty list prints nothing. Ends the document; true when sent.
bool printCommissionSplit(ColumnPrinter& printer, const CommissionSnapshot& snapshot);

// The summary: pages of at most 60 rows, each with the header lines, the title, the heads between two
// rules and a foot with the period and the print stamp; after a page of 50 rows or more the next
// begins on a new page. An empty list prints nothing. Ends the document; true when sent.
bool printCommissionSummary(ColumnPrinter& printer, const CommissionSnapshot& snapshot);

}  // namespace tk::reports
