#pragma once
// The return receipt of a sale or a purchase: one layout in three type sizes ("KECIL" 6, "SEDANG" 8
// for a sale and 10 for a purchase, "BESAR" 12 point, Verdana), printed from what the return window
// shows.
#include "print/columnprinter.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tk {

struct ReturnReceipt {
    // The words of the document: a sales return's, or a purchase return's ("RETUR PEMBELIAN ",
    // "Suplier:", "Mengurangi Hutang").
    QString title = QStringLiteral("RETUR PENJUALAN ");
    QString partyLabel = QStringLiteral("Pelanggan:");
    QString reductionLabel = QStringLiteral("Mengurangi Piutang");
    std::optional<QStringList> header;  // Nilai01 to Nilai03 of the 'Header' row; none without the row
    QString partyKode, partyNama, partyAlamat;  // the customer's or the supplier's
    struct Line {
        QString nama, jumlah, hargaBersih, total;  // the list's texts
    };
    QVector<Line> lines;
    QString subTotal;                 // the return's value as the window shows it
    QString tunai;                    // the cash box's text
    QString debtReduction;            // the box of what the return takes off the receivable or payable
    bool tunaiVisible = true, debtReductionVisible = true;
};

// The type size the size box's text selects: "BESAR" 12, "SEDANG" `sedang` (any letter case, no
// blanks around), everything else 6.
double receiptPointSize(const QString& sizeBoxText, double sedang = 8);

// Prints the receipt at the size and ends the document; true when it was sent.
bool printReturnReceipt(ColumnPrinter& printer, const ReturnReceipt& receipt, double pointSize);

}  // namespace tk
