#pragma once
// What the cashier screens look up while a sale is entered: the goods of an entry by its exact code
// and the goods lookup's search, the customer with the captions of its discounts, the sales persons
// and doctors, the shop's sales permissions, its rounding unit and its header line.
#include "db/db.h"
#include "sales/sale.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tk::sales {

// The entry of the code box split into its quantity and its goods code: without a star the
// quantity is 1 and the code the whole text (outer blanks removed); with one, the quantity is the
// number before the first star (nothing gives 0, "2,5" gives 2, one of 10^15 or more 0) and the code at most 30 characters
// after it, outer blanks removed; a further star stays in the code. `typed` is the number before the
// star as it was read, before a figure no line can hold was taken as none.
struct EntrySplit {
    double jumlah = 1;
    QString kode;
    double typed = 1;
};
EntrySplit splitEntry(const QString& entry);

// The goods row of an entry: what the line takes, and the stock on hand with its unit.
struct EntryGoods {
    LineGoods goods;  // name and unit without outer blanks, description as stored
    double stok = 0;
};
// The goods whose code equals `kode` exactly (a bound value), or none.
std::optional<EntryGoods> entryGoods(Db& db, const QString& kode);

// The goods whose code, name, description and category joined contain the keyword after its
// ' [ ] \ ; , . / are removed ("%" and "_" stay wildcards), in the database's order; an empty keyword
// gives every row.
Rows searchSaleGoods(Db& db, const QString& keyword);
// The lookup's cells from column 1: code, name, description, category (without outer blanks), the
// stock as a whole number (half to even), the unit, and the sale price whole with thousands grouped
// by ",".
QStringList saleGoodsCells(const Row& row);

// A customer as the screen shows it: its party fields and the two discount captions, "5 % (Diskon
// Perunit)" and "10 % (Diskon Perfaktur)" (a field without any value leaves its caption empty).
struct SaleCustomer {
    SaleParty party;
    QString diskonPerUnit, diskonPerFaktur;
};
// The customer whose code equals `kode` without outer blanks, or none.
// `candidates`, when given, receives the stored codes a look-up list offers when the code stands for
// several (lookUpCode()).
std::optional<SaleCustomer> saleCustomer(Db& db, const QString& kode, QStringList* candidates = nullptr);

// The sales persons' or the doctors' codes in code order.
enum class SalePartyKind { Sales, Dokter };
QStringList salePartyCodes(Db& db, SalePartyKind kind);
// The sales person or doctor that the code look-up finds for `kode` (findByCode(): as typed, then
// without outer blanks, then among the codes stored with blanks), its code as stored; or none.
std::optional<SaleParty> saleParty(Db& db, SalePartyKind kind, const QString& kode);

// The sales permissions of the 'RubahTanggalHarga' row: change the sale date, change the sell
// price, give an invoice discount. All off when the row is missing.
struct SalePermissions {
    bool tanggal = false, harga = false, diskonFaktur = false;
};
SalePermissions salePermissions(Db& db);

// The rounding unit of the sales ('PembulatanPenjualan' Nilai01); 0 when missing or not a number.
double salesRoundingUnit(Db& db);

}  // namespace tk::sales
