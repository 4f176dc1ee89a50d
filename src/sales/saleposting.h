#pragma once
// Posting a sale and holding one: each is one transaction. A posting draws the day's invoice number,
// lowers the stock of every line with its movement row, raises a credit customer's balance, counts
// the sale in the customer's rating, writes the header and the lines, books the cash or the
// receivable and adds a goods-rating row per line. A hold stores the unsaved sale under a held code;
// the held-sales dialogs list, read back and delete held sales.
#include "db/db.h"
#include "sales/sale.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tk::sales {

// Which screen posts: screen B adds the reward points of the sale.
enum class SaleScreen { A, B };

// The points the lines of a sale earn for a registered customer: `nominal` is the sum of the line
// totals of goods whose `PoinYaTidak` earns points, `points` one per whole multiple of the
// 'PoinKonversi' amount (Nilai01) in it; none when that setting is missing, empty or 0.
// `poinYaTidak` holds, line by line, the goods' `PoinYaTidak` as read (empty without a goods row);
// the posting writes it into the line rows, so that a return knows which goods earned.
struct SalePoints {
    double nominal = 0;
    double points = 0;
    QStringList poinYaTidak;
};
SalePoints earnedPoints(Db& db, const QVector<SaleLine>& lines);
// The 'PoinKonversi' amount (Nilai01) that earns one point; 0 when the setting is missing or empty.
double pointsConversion(Db& db);

struct PostedSale {
    QString faktur;     // the invoice number drawn
    QDateTime waktu;    // the moment written into the header's Waktu
};

// Posts the sale in one transaction at the moment `now` for the operator. Throws DbError with the
// operator's message ("Transaksi gagal disimpan", the database's reason) when anything fails; then
// nothing is written and no invoice number is used up; so does a sale that saleFigureProblem() refuses,
// with its text as the reason. The sale's own faktur is ignored.
// Screen B also books the points: a customer whose code is in the customers gets the points the
// lines earn (earnedPoints, read inside the transaction) added to `SaldoPoin` (also 0, so an empty
// balance becomes 0), with a `PoinTransaksi` row when they are not 0; the header's PoinKonversiTotal
// and PoinNominalTotal hold the points and the amount that earned them, SaldoPoinAwal and
// SaldoPoinAkhir the balance before and after. A sale without such a customer earns no points.
// Screen A writes 0 into the four columns.
PostedSale postSale(Db& db, const Sale& sale, const QString& operatorName, const QDateTime& now,
                    SaleScreen screen = SaleScreen::A);

// Holds the sale in one transaction; gives the held code: yyyyMMddhhmmss-PENDING-OPERATOR, with
// "-2", "-3", ... behind it when the code is taken (drawHeldSaleCode): a code is never given twice,
// so a held-sales list that still shows a recalled sale never picks another one under its code.
QString holdSale(Db& db, const Sale& sale, const QString& operatorName, const QDateTime& now);

// The held sales' headers (Faktur, Tanggal, Waktu, the customer and the sales person), in the
// database's order: the operator's own, every operator's, and those of every operator whose held
// code, customer and sales person joined contain the keyword (its ' [ ] \ ; , . / removed first).
Rows heldSales(Db& db, const QString& operatorName);
Rows allHeldSales(Db& db);
Rows searchHeldSales(Db& db, const QString& keyword);
// The cells of a held sale's row in the dialog: held code, "dd-MMM-yyyy    hh:mm:ss", customer and
// sales person (code, name, address, telephone joined by two blanks).
QStringList heldSaleCells(const Row& row);
// The search keyword as the lookups use it: every ' [ ] \ ; , . / removed.
QString strippedKeyword(const QString& keyword);

// The held sale as it was held (lines in their order, each with the code, as stored, of the goods row
// its code finds: storedCodeFor(); the sales person's and the doctor's codes likewise), none when no
// header and no line has the code.
std::optional<Sale> readHeldSale(Db& db, const QString& heldCode);
// A posted sale as it is shown again: the stored lines in the database's order and the stored header
// (invoice number, dates, terms, days, customer code and name, doctor, sales person, amounts, rounding,
// cash, change, returned value, the posting moment), with the customer's address, telephone and two
// rate labels as the customer file holds them now (empty when no customer has the code). None when
// neither a header nor a line has the number. Throws DbError.
std::optional<Sale> readPostedSale(Db& db, const QString& faktur);
// Deletes the held header and all its lines in one transaction; the rows deleted.
int deleteHeldSale(Db& db, const QString& heldCode);

// "Transaksi pending ini sudah diambil …": another workstation recalled or deleted the held sale first.
QString heldSaleTakenText(const QString& heldCode);
// Recalls a held sale: reads it and deletes its header and lines in one transaction, so that of two
// workstations picking the same held sale only one gets it. None when it is no longer held (another
// workstation took it); nothing is changed then. Throws DbError.
std::optional<Sale> takeHeldSale(Db& db, const QString& heldCode);

}  // namespace tk::sales
