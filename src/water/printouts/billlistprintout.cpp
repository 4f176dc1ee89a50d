/*
 * Turns a snapshot of a bill list into a TabularReport and hands it to printTabularReport(). Both
 * lists share one builder and differ in the title, the head of the last column and the totals
 * line, which only the paid-bill list sets. Amounts and dates pass through as the texts the
 * snapshot holds.
 */
#include "water/printouts/billlistprintout.h"

#include "print/tabularreport.h"

namespace tk::printouts {

BillListRow BillListRow::fromCells(const QStringList& cells) {
    // Cell 0 is skipped. value() gives an empty string for an index past the end, so a short row
    // yields empty fields instead of failing.
    return {cells.value(1), cells.value(2), cells.value(3), cells.value(4), cells.value(5)};
}

namespace {

// Both lists: the filters, the five columns after the running number, the last one named by the list.
TabularReport listReport(const BillListSnapshot& s, const QString& title, const QString& lastHead) {
    TabularReport r;
    r.header = s.header.headerLines(HeaderLines::Form::Trimmed, 3);
    r.title = title;
    // Empty customer parts keep their separators: "SEMUA" with three empty labels becomes "SEMUA -
    // -  - ".
    r.filters = {{QStringLiteral("MULAI TANGGAL"), s.tgl1},
                 {QStringLiteral("S/D TANGGAL"), s.tgl2},
                 {QStringLiteral("Pelanggan"), QStringList{s.pelangganKode, s.pelangganNama, s.pelangganAlamat, s.pelangganTelpon}
                                                   .join(QStringLiteral(" - "))}};
    r.columns = {{2, QStringLiteral("No.")},   {8, QStringLiteral("Kode tagihan")}, {25, QStringLiteral("Bulan")},
                 {45, QStringLiteral("Pelanggan")}, {130, QStringLiteral("Total")}, {145, lastHead}};
    // Five cells go in for six column heads, as "No." gets no cell from here. Their order must
    // match the heads after it.
    for (const BillListRow& row : s.rows)
        r.rows.append({row.kode, row.bulan, row.pelanggan, row.total, row.last});
    r.rowsPerPage = kListRowsPerPage;
    r.operatorName = s.operatorName;
    r.clock = s.clock;
    return r;
}

}  // namespace

bool printBillList(ColumnPrinter& p, const BillListSnapshot& s) {
    return printTabularReport(
        p, listReport(s, QStringLiteral("DAFTAR TAGIHAN (") + s.status.toUpper() + QLatin1Char(')'), QStringLiteral("Status")));
}

bool printPaidBillList(ColumnPrinter& p, const BillListSnapshot& s) {
    TabularReport r = listReport(s, QStringLiteral("DAFTAR PEMBAYARAN LUNAS"), QStringLiteral("Tgl. Bayar"));
    r.totals = {s.totalCaption};
    return printTabularReport(p, r);
}

}  // namespace tk::printouts
