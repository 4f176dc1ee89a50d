#pragma once
// A stored line of a sale or a purchase as the detail window lists and prints it.
#include <QString>
#include <QStringList>
#include <QVector>

namespace tk {

// A stored line as the detail window lists it: the stored texts, unchanged.
struct DocumentDetailLine {
    QString faktur, kode, nama, jumlah, satuan, harga, diskon, total;  // harga: the sale's `HargaJual`, the purchase's `HargaBeli`
    QStringList cells(int number) const;  // running number, then columns 1 to 8
};

// What the detail printout shows: the six texts of the list's row and the listed lines.
struct DocumentDetailSnapshot {
    QStringList labels;  // Faktur, Tanggal, TunaiKredit, nHari, JatuhTempo, GrandTotal as the list shows them
    QVector<DocumentDetailLine> lines;
};

}  // namespace tk
