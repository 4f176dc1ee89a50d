#pragma once
// The receipts of a posted sale, printed from either cashier screen: the nine layouts as pure
// functions from a snapshot of the sale to column-printer statements, the receipt-size word that
// chooses one, and the print command's checks.
//
//     auto command = receiptCommand(sale, TxtNama->text(), !CmdSimpan->isEnabled(), TxtStruk->currentText());
//     if (command.refusal) { show it; focus command.focus; return; }
//     printReceipt(printer, receiptSnapshot(db, sale, waktu, OperatorAktif, now), command.layout);
//     focus command.focus;   // the new-sale button
//
// Both screens print the same layouts; they differ only in the word their receipt-size box gets at a
// new sale (newSaleReceiptWord).
#include "db/db.h"
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "sales/sale.h"
#include "sales/saleposting.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace tk::sales {

enum class ReceiptLayout {
    Kecil,        // "KECIL": the roll receipt, Arial 8
    Kecil2br,     // "KECIL2BR": each item on two lines with its unit
    Micro,        // "MICRO": the roll receipt, Arial 6
    Sedang,       // "SEDANG": the roll receipt, Arial 10
    Besar,        // "BESAR": the full-page receipt, Verdana 9
    SuratJalan,   // "SURATJALAN": the delivery note
    KecilDiskon,  // "KECIL+D": the roll receipt with list prices and discounts per unit
    Faktur,       // "FAKTUR": the invoice
    FakturKsg,    // "FAKTUR KSG": the invoice without prices
};

// The receipt sizes in the order of the receipt-size box.
QStringList receiptWords();
// The layout a receipt-size word names: compared without regard to case but with its blanks, so
// " FAKTUR", "KECIL 2BR" and "" print "KECIL".
ReceiptLayout receiptLayout(const QString& word);

// The word the receipt-size box gets at a new sale: the stored choice (settings store "Struk",
// "Ukuran", "Jual"; "KECIL" when none), as stored on screen A and without outer blanks on screen B.
QString newSaleReceiptWord(SaleScreen screen);
// Stores the size the cashier chose in the box, upper-cased and without outer blanks.
void storeReceiptWord(const QString& chosen);

// What the print command does: the first refusal (message, title, focus) when the screen holds
// nothing printable or the sale is not posted yet (`posted`: the save button is disabled), else the
// layout of the word; after printing the focus goes to the new-sale button (SaleField::Baru).
// `entryName` is the goods name standing in the entry row.
struct ReceiptCommand {
    std::optional<SaleRefusal> refusal;
    ReceiptLayout layout = ReceiptLayout::Kecil;
    SaleField focus = SaleField::Baru;
};
ReceiptCommand receiptCommand(const Sale& sale, const QString& entryName, bool posted, const QString& word);

// Everything a receipt prints: the sale as the screen shows it and what the layouts read besides.
struct ReceiptSnapshot {
    Sale sale;
    QDateTime waktu;       // the sale's moment (the header's Waktu): the roll receipts print it
    QString jatuhTempo;    // the due-date label: "dd-MMMM-yyyy"
    QString operatorName;  // the operator logged in when the receipt is printed
    QDateTime printedAt;   // the moment of printing: the full-page receipt prints it
    HeaderLines header;    // the 'Header' row: header and footer lines; none without the row
};

// The due-date label of a sale: its date plus the days of credit, as "dd-MMMM-yyyy" with English
// month names ("18-July-2014").
QString dueDateText(const QDate& tanggal, const QString& nHari);

// The snapshot of a sale with the 'Header' row read from the database and the due date worked out
// from the sale date and the days of credit. Throws DbError when the settings cannot be read.
ReceiptSnapshot receiptSnapshot(Db& db, const Sale& sale, const QDateTime& waktu, const QString& operatorName,
                                const QDateTime& printedAt);

// Prints the receipt in the layout as one document and ends it; what endDoc() gives.
bool printReceipt(ColumnPrinter& printer, const ReceiptSnapshot& snapshot, ReceiptLayout layout);

// The grand total in words as the delivery note and the invoice print it: empty for a negative
// total or one beyond the words' range.
QString grandTotalWords(double grandTotal);

}  // namespace tk::sales
