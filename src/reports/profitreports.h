#pragma once
// The profit reports of a period: the profit and loss statement (sales, cost of sales, expenses and
// the cash book's other incomes, with gross, operating and net profit) and the gross profit per sale
// as stored with each sale; and their printouts, copies of what the windows show.
#include "db/db.h"
#include "print/columnprinter.h"
#include "reports/periodreport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::reports {

// The four sums of a period: the sales' grand totals and their cost of goods (every sale, cash or
// credit), the expenses, and the cash book's incomes other than cash sales.
struct ProfitAndLoss {
    double penjualan = 0, hpp = 0, biaya = 0, pemasukan = 0;
    double labaKotor() const { return penjualan - hpp; }
    double labaUsaha() const { return penjualan - hpp - biaya; }
    double labaBersih() const { return penjualan - hpp - biaya + pemasukan; }
    // The thirteen rows of the statement, each its cells 1 to 6 (Keterangan, Rp, Nominal, Sp, Nominal,
    // Sp): the amounts rounded half to even from the unrounded sums, as plain digits.
    QVector<QStringList> rows() const;
};

// Throws DbError.
ProfitAndLoss profitAndLoss(Db& db, const QDate& from, const QDate& to);

// One sale of the gross profit report: Faktur, Tanggal, HPP (its number), Laba (as stored), PelangganJenis.
using GrossProfitRow = ReportRow;

struct GrossProfit {
    QVector<GrossProfitRow> rows;
    double hpp = 0, laba = 0;  // the sums of the listed cells
    // The two totals as shown: whole numbers, half to even, plain digits ("0" for an empty list).
    QString hppText() const;
    QString labaText() const;
};

// The sales of the period in the order of their numbers. Throws DbError.
GrossProfit grossProfit(Db& db, const QDate& from, const QDate& to);

// ---------------------------------------------------------------------------------------------
// Printouts

struct ProfitAndLossSnapshot : PeriodStamp {
    QVector<QStringList> rows;  // the list's cells 1 to 6
};
// One page: the header lines run on, the title, the period, two rules, the statement, a rule and the
// print stamp. Ends the document; true when sent.
bool printProfitAndLoss(ColumnPrinter& printer, const ProfitAndLossSnapshot& snapshot);

struct GrossProfitSnapshot : PeriodStamp {
    QVector<QStringList> rows;    // the list's cells 1 to 5: Faktur … JenisPelanggan
    QString totalHpp, totalLaba;  // as the labels show them
};
// Pages of 60 sales; every page ends with the totals of the whole list and its page number. An empty
// list prints nothing. Ends the document; true when sent.
bool printGrossProfit(ColumnPrinter& printer, const GrossProfitSnapshot& snapshot);

}  // namespace tk::reports
