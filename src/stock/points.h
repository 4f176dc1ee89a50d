#pragma once
// The reward points: the gift list `MASTERPoinHadiah` (`AaPoinHadiah`, `AaPoinHadiahInput`), the
// points window's customers and movements (`CePoinTransaksi`), the point exchange
// (`CePoinTransaksiInput`) with its receipt, and the two pickers' lists. A points text is a plain
// number followed by " poin".
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "stock/stockledger.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <variant>

namespace tk::stock {

// "150 poin", "2.5 poin", "-25 poin".
QString pointsText(double points);

// ---------------------------------------------------------------------------------------------
// Gifts

struct Gift {
    QString kode, nama, poinKonversi;  // as stored
    double points() const;             // the leading number of the stored price
    // NO, Kode, Nama, PoinKonversi (a points text).
    QStringList cells(int number) const;
};

// Every gift by code. Throws DbError.
QVector<Gift> gifts(Db& db);
// The gifts whose code and name joined contain the keyword, in the database's order. Throws DbError.
QVector<Gift> searchGifts(Db& db, const QString& keyword);
// The gift that the code look-up (findByCode()) finds for `kode`, its code as stored. Throws DbError.
std::optional<Gift> findGift(Db& db, const QString& kode);

// The record dialog's boxes.
struct GiftInput {
    QString kode, nama, poinKonversi;
};
enum class GiftField { Kode, Nama, PoinKonversi };
struct GiftRefusal {
    QString text;
    GiftField field;
};
inline constexpr const char kGiftSaved[] = "Data PoinHadiah berhasil disimpan  ";
inline constexpr const char kGiftCodeTaken[] = "PoinHadiah dengan kode yang sama sudah ada dalam daftar   ";
inline constexpr const char kGiftGone[] = "Data PoinHadiah yang diedit tidak ditemukan lagi   ";

// The three checks; none when the gift may be saved.
std::optional<GiftRefusal> checkGift(const GiftInput& input);
// Saves the gift as a new row, or over the gift of `editingKode` (its code may change). Code and name
// are stored as typed, the price as the plain text of its leading number. Refuses what the checks
// refuse, a code another gift has (keyHolderCode(): kGiftCodeTaken, naming the stored code when it is
// not the typed one, duplicateCodeText()), and an edited gift that went. One transaction. Throws
// DbError.
std::optional<GiftRefusal> saveGift(Db& db, const GiftInput& input, const std::optional<QString>& editingKode = {});
// Deletes the gift of the code; gives the rows deleted. Throws DbError.
int deleteGift(Db& db, const QString& kode);

// ---------------------------------------------------------------------------------------------
// The points window

// No, Kode, Nama, SaldoPoin: in the full list the balance's leading number as a plain number, in a
// search the stored text; a missing balance is empty in both.
QVector<QStringList> pointsCustomers(Db& db);
QVector<QStringList> searchPointsCustomers(Db& db, const QString& keyword);

// "-25  (berkurang)", "15  [bertambah]"; empty for a missing value.
QString pointsChangeCell(const QVariant& poinKonversi);

// No, Faktur, Tanggal, Pelanggan, SaldoPoinAwal, PoinKonversiTotal, SaldoPoinAkhir, Keterangan.
// The customer's movements by time; every movement by time; the movements whose number, customer
// code, name and note joined contain the keyword. Throw DbError.
QVector<QStringList> customerMovements(Db& db, const QString& pelangganKode);
QVector<QStringList> allMovements(Db& db);
QVector<QStringList> searchMovements(Db& db, const QString& keyword);

// ---------------------------------------------------------------------------------------------
// The point exchange

struct PointsCustomer {
    QString kode, nama, alamat, telpon;
    double saldoPoin = 0;
};
// The customer of the code without outer blanks. Throws DbError.
std::optional<PointsCustomer> findPointsCustomer(Db& db, const QString& kode);

struct ExchangeLine {
    QString kode, nama;  // trimmed
    double points = 0;
};

struct Exchange {
    QString pelangganKode;  // as typed
    QString pelangganNama;  // as shown
    QVector<ExchangeLine> lines;
    QString operatorName;
    QDateTime moment;       // the time of the save
};

double exchangeTotal(const QVector<ExchangeLine>& lines);
// "TPH" + yyyyMMddhhmmss + the customer code as typed.
QString exchangeNumber(const QDateTime& moment, const QString& pelangganKode);
// "Tukar poin dengan hadiah. Total poin yang ditukar 150 poin. Tas (100 poin), Payung (50 poin), ".
QString exchangeNote(const QVector<ExchangeLine>& lines);

inline constexpr const char kExchangeEmpty[] = "Daftar tukar masih kosong, silakan diisi !   ";
inline constexpr const char kPointsShort[] = "Saldo poin tidak cukup !   ";
inline constexpr const char kExchangeSaved[] = "Transaksi berhasil disimpan !  ";
inline constexpr const char kExchangeNoCustomer[] = "Pelanggan tidak ditemukan lagi   ";

struct ExchangeDone {
    QString faktur;
    double before = 0, after = 0;  // the stored balance, read inside the posting
};

// Lowers the customer's stored balance by the list's points and appends the redemption row with that
// balance before and after, in one transaction. Its number is exchangeNumber(), with "-2", "-3", ...
// behind it when a movement holds that number already (a second exchange within one second). Refuses an empty list, a customer that went, and a
// stored balance short of the points. Throws DbError.
std::variant<QString, ExchangeDone> postExchange(Db& db, const Exchange& exchange);

// ---------------------------------------------------------------------------------------------
// The points of one sale

// What the point movements of a document (`Faktur`, as the rule compares numbers, outer blanks counted)
// add up to: the points it gave and the points its returns and its cancellation took back since.
// Throws DbError.
struct DocumentPoints {
    double earned = 0;     // the sum of its positive movements
    double takenBack = 0;  // the sum of its negative movements, as a positive number
    double held() const { return earned - takenBack; }
};
DocumentPoints documentPoints(Db& db, const QString& faktur);

// Takes `points` back from the customer of the movement (`pelangganKode`, found without outer
// blanks): lowers `SaldoPoin` by them, also below 0, and appends the movement row with
// `PoinKonversi` = −points. Nothing is written for 0 points or for a customer no longer in the
// customers. Runs inside the posting's transaction. Throws DbError.
std::optional<PointsResult> takeBackPoints(Db& db, double points, const PointsMovement& movement);

// ---------------------------------------------------------------------------------------------
// The exchange receipt "TUKAR POIN DENGAN HADIAH"

struct ExchangeReceipt {
    HeaderLines header;
    QString pelangganKode, pelangganNama, alamat, telpon;  // as the window shows them
    QString faktur, operatorName;
    QVector<QPair<QString, QString>> lines;  // the list's "Nama" and "PoinKonversi" cells
    QString saldoAwal, total, saldoAkhir;     // the three points texts
    QDateTime printedAt;
};
// Arial 8; a new page after every 400 gift lines, the gift heading repeated.
bool printExchangeReceipt(ColumnPrinter& printer, const ExchangeReceipt& receipt);

// ---------------------------------------------------------------------------------------------
// The pickers

// No, Kode, Nama, Alamat, Saldo Poin (a plain number) for the customer picker, cells as stored; No,
// Kode, Nama (trimmed), PoinKonversi (whole, a half to even) for the gift picker. Every row in the
// database's order, or the rows whose code and name joined contain the keyword (the gift picker's
// keyword without ' [ ] \ ; , . /). Throw DbError.
QVector<QStringList> customerPickerRows(Db& db, const QString& keyword = {});
QVector<QStringList> giftPickerRows(Db& db, const QString& keyword = {});

}  // namespace tk::stock
