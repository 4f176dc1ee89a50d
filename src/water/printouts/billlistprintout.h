#pragma once
// The printed bill list and paid-bill list: what the list shows, with its filters, 60 rows a page, the
// header block and the closing lines on every page. Layouts from a snapshot to column-printer statements.
#include "db/pengaturan.h"
#include "print/columnprinter.h"

#include <QDateTime>
#include <QStringList>
#include <QVector>

#include <functional>

namespace tk::printouts {

// One row of the list as shown: its columns 2 to 6.
struct BillListRow {
    QString kode;       // bill key
    QString bulan;      // month
    QString pelanggan;  // customer
    QString total;      // total as the list shows it
    QString last;       // the bill list: status; the paid-bill list: payment date
    // From the list's cells in order, the list's own running number first (further cells are not printed).
    static BillListRow fromCells(const QStringList& cells);
};

// What a printed list shows: the form's rows and filter texts as they stand.
struct BillListSnapshot {
    HeaderLines header;           // the 'Header' settings row (lines 1-3 are printed)
    QString tgl1, tgl2;           // TxtTgl1, TxtTgl2: the date range as text
    QString pelangganKode;        // TxtPelangganKode: "SEMUA" or an account number
    QString pelangganNama, pelangganAlamat, pelangganTelpon;  // the three customer labels
    QString status;               // the bill list: TxtStatus
    QString totalCaption;         // the paid-bill list: the caption of TxtTotal
    QString operatorName;         // OperatorAktif
    QVector<BillListRow> rows;
    std::function<QDateTime()> clock;  // the print time, taken for every page; empty: the system clock
};

constexpr int kListRowsPerPage = 60;

// Both end the document and give true when it was sent. An empty list prints nothing (no page is
// begun, no file is made) and gives true: there was nothing to send.
// "DAFTAR TAGIHAN (<status in capitals>)" with the head "Status".
bool printBillList(ColumnPrinter& printer, const BillListSnapshot& snapshot);
// "DAFTAR PEMBAYARAN LUNAS" with the head "Tgl. Bayar" and the total caption above the closing line.
bool printPaidBillList(ColumnPrinter& printer, const BillListSnapshot& snapshot);

}  // namespace tk::printouts
