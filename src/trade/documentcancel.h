#pragma once
// Cancelling a posted sale or purchase, in one transaction: every line's quantity still on the
// document goes back to (for a purchase: leaves) the stock with a balancing movement row, the
// document's cash-book row and its receivable (payable) keep their rows with zero amounts and a note,
// the party's balance falls by what is zeroed, and the header and every line are deleted. The
// cash-book row of a document with returns keeps what the returns moved in cash, so that the document
// and its returns add up to 0. A document whose receivable (payable) has received payments is not
// cancelled: its goods go back by a return. The rows the cancellation keeps under the number (the
// cash-book row, the receivable or payable, the returns) are marked kept, so that a document entered
// again under the number has its own rows only.
#include "db/db.h"
#include "finance/financeledger.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace tk {

struct DocumentCancellation {
    int lines = 0;               // line rows given back and deleted
    bool cashRowFound = false;   // the document's own `Kas` row was found
    bool debtFound = false;      // the document's receivable (payable) row was found
    double debtZeroed = 0;       // what that debt still held, taken off the party's balance
    int headersDeleted = 0;
    QString refusal;             // why the sale was not cancelled; nothing was changed then
    double pointsTakenBack = 0;  // the reward points taken back from the customer
    double pointsBalance = 0;    // the customer's points balance after that
    double incomeKept = 0;       // what the document's cash-book row keeps: the cash its returns moved
                                 // (paid out for a sale: income; brought back for a purchase: expense)
    QString partyKode, partyNama;  // the header's customer (supplier), when it had one
    QString number;              // the number the cancellation acted on: the document's as stored
};

// What a cancellation of a sale or of a purchase takes from its document.
struct CancelledDocument {
    QString headerTable, linesTable;  // `PenjualanGlobal` / `PenjualanDetail`, `PembelianGlobal` / `PembelianDetail`
    bool goodsCameIn = false;         // a purchase: the quantities leave the stock again ("Keluar")
    QString movementNote;             // the movement rows' `Keterangan`
    finance::DebtKind debt = finance::DebtKind::Receivable;
    bool movementWithoutGoods = true; // a line whose code no goods row has still logs its movement
    QString party;                    // "Pelanggan" / "Suplier": the header's party columns (…Kode, …Nama)
    QString cashColumn;               // the document's own amount in `Kas`: `Pemasukan` / `Pengeluaran`
    QString cashCategory;             // the `Kategori` of the document's own `Kas` row: "Penjualan" / "Pembelian"
    QString returnsTable;             // `ReturJualGlobal` / `ReturBeliGlobal`
    QString returnsLock;              // what the document's returns lock with its number: "ReturJual", "ReturBeli"
    QString paymentsTable, paymentsInvoiceColumn;  // `BayarPiutang`.`FakturPiutang` / `BayarHutang`.`FakturHutang`
    // The refusal of a document whose debt has received payments: the payment rows (Faktur, Tanggal,
    // Tunai) and what the debt records as paid.
    std::function<QString(const Rows& payments, double paid)> paidRefusal;
    // The refusal of a number that several stored documents share (their headers: party code and
    // name); none: not checked.
    std::function<QString(const QString& number, const Rows& headers)> sharedRefusal;
};
// The cancellation of either document, as above: the debt is the sale's receivable or the
// purchase's payable. The number is resolved once (findDocumentNumber(), db/storednumbers.h) to one
// stored document, and only that document's own rows are taken: those stored under its number as
// stored (the rule's compare, outer blanks counted), its cash-book row the one of its own kind. A number
// that finds no document changes nothing (no refusal); one that several stored documents could be is
// refused with invoiceNotFoundText() (trade/returnrules.h), as the return windows refuse it. A refusal
// (`refusal`) changes nothing. Throws DbError with "Transaksi gagal dibatalkan" and the database's
// reason; nothing is changed then.
DocumentCancellation cancelDocument(Db& db, const CancelledDocument& doc, const QString& faktur,
                                    const QString& operatorName, const QDateTime& now);

// The refusal of a document whose debt has received payments: `because` says so ("piutangnya sudah
// menerima pembayaran"), then each payment (number, date, amount), the total paid, and the advice to
// `instead` ("lakukan retur penjualan").
QString paidDocumentRefusal(const QString& because, const QString& instead, const Rows& payments, double paid);

// The question asked before a cancellation.
QString cancelQuestion();

}  // namespace tk
