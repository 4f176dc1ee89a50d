#pragma once
// The printouts of the cash book: the cash-flow, income and expense printouts of the cash-book list
// and of the cash report (one family: Arial 8 on A4 on its side, fifty rows a page, the period,
// operator filter and the three totals on every page), and the receipt "BUKTI TRANSAKSI KAS" of a
// cash entry. Pure functions of a snapshot of the window, on the column printer.
#include "db/pengaturan.h"
#include "finance/cashbook.h"
#include "print/columnprinter.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk::finance {

struct CashBookSnapshot {
    HeaderLines header;
    QString title, tgl1, tgl2, operatorFilter;
    QVector<QStringList> rows;  // the list's cells from column 1 (FAKTUR … OPERATOR)
    QString pemasukan, pengeluaran, saldo;  // the three total labels
    QString operatorName;
    QDateTime printedAt;
};
bool printCashBook(ColumnPrinter& printer, const CashBookSnapshot& snapshot, CashPrint kind);

// The entry dialog's boxes as they stand.
struct CashReceiptSnapshot {
    HeaderLines header;
    QString fontSize = QStringLiteral("8");  // no positive number: 8
    QDate tanggal;
    QString faktur, jenis, kategori, keterangan, pemasukan, pengeluaran;
    QString operatorName;
    QDateTime printedAt;
    // The words of the receipt: the expense receipt has its own.
    QString title = QStringLiteral("BUKTI TRANSAKSI KAS");
    QString fakturCaption = QStringLiteral("Faktur Kas");
    // The cash receipt moves to column 16 for an empty piece of the note too (one empty line after a
    // note of up to 300 characters); the expense receipt prints only the pieces that hold text.
    bool emptyNotePiecesMove = true;
};
bool printCashReceipt(ColumnPrinter& printer, const CashReceiptSnapshot& receipt);

}  // namespace tk::finance
