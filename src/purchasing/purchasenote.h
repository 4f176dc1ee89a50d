#pragma once
// The purchase note on A4, in two layouts ("Model 1": Verdana 10, a 120-hyphen rule; "Model 2":
// Verdana 7, a 170-hyphen rule and the selling price): the shop's three header lines, the supplier,
// the lines forty to a page block, the totals with the due date, and the invoice number with the print
// time and the operator. A layout is a pure function of the snapshot.
#include "db/pengaturan.h"
#include "print/columnprinter.h"
#include "purchasing/purchase.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk::purchasing {

struct PurchaseNoteSnapshot {
    HeaderLines header;  // the 'Header' settings row; none: no header lines
    QString suplierKode, suplierNama, suplierAlamat, suplierTelpon;
    // Each line's texts as the purchase list holds them: Kode, Nama, Jumlah, Satuan, HargaBeli, HPP Baru,
    // Total, Harga Jual.
    QVector<QStringList> lines;
    double subTotal = 0, diskonRp = 0, grandTotal = 0, tunai = 0, kembali = 0;
    QString jatuhTempo;  // the due-date text the form shows
    QString faktur;      // the invoice number as typed
    QString operatorName;
    QDateTime printedAt;
};

// The list texts of a purchase line, as the purchase list holds them.
QStringList lineTexts(const PurchaseLine& line);

enum class NoteModel { Model1, Model2 };
// "Model 2" in any case is the second layout; every other text the first.
NoteModel noteModel(const QString& text);

// Prints the note and ends the document; gives what endDoc() gives.
bool printPurchaseNote(ColumnPrinter& printer, const PurchaseNoteSnapshot& note, NoteModel model);

}  // namespace tk::purchasing
