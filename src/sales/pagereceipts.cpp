// The page layouts of a sale: the full-page receipt ("BESAR"), the delivery note ("SURATJALAN"), and
// the invoice with and without prices ("FAKTUR", "FAKTUR KSG").
#include "print/pagedrows.h"
#include "sales/receiptlayouts.h"

namespace tk::sales::receiptparts {

namespace {

const QString kReceiptFont = QStringLiteral("Microsoft Sans Serif");
const QString kLongRule(140, QLatin1Char('-'));
const QString kBlank = QStringLiteral(" ");

// Sets every property the layouts change later, so that each page starts from a known state
// whatever the printer was left with.
void setUp(ColumnPrinter& p, const QString& family, double size) {
    p.setFontSize(size);
    p.setFontName(family);
    p.setItalic(false);
    p.setColour(Qt::black);
    p.setBold(false);
}

// A text at the column, then the end of its line.
void lineEnd(ColumnPrinter& p, int column, const QString& text) {
    p.print(column, text);
    p.endLine();
}

// Where a totals row puts its label, "Rp." and its amount: the full-page receipt, the other pages.
struct Stops {
    // Columns of one totals row, kept together so that totalsRow() can serve both page designs.
    int label, rp, value;
};
constexpr Stops kLargeStops{3, 32, 37};
// The same columns as Harga, Disc and Total in goodsTable(), so each amount stands under the Total
// column at 95. Move them together.
constexpr Stops kPageStops{65, 80, 95};

// The amount ends on the paper: a total of a thousand million would lose its last digits at column 95.
void totalsRow(ColumnPrinter& p, const Stops& at, const QString& text, const QString& value) {
    p.print(at.label, text);
    p.print(at.rp, QStringLiteral("Rp."));
    p.printOnPaper(at.value, value);
}

// Callers pass the number of sale lines, not the quantity sold: one line of 12 pieces counts as 1.
QString itemCount(int count) {
    return QStringLiteral("Total---") + ColumnPrinter::printedNumber(count) + QStringLiteral("---item(s).");
}

// The goods table of the delivery note and the invoices: heads (again on each new page), then the
// numbered items, `perPage` to a page; without prices only the quantity and unit, at column 80.
void goodsTable(ColumnPrinter& p, const QVector<SaleLine>& lines, int perPage, bool withPrices) {
    const int qty = withPrices ? 50 : 80;
    PagedRows pages;
    pages.count = int(lines.size());
    pages.perPage = pages.breakAt = perPage;
    // The two functions capture local variables by reference. That holds because printPagedRows()
    // runs them before this function returns.
    pages.heading = [&] {
        p.print(0, kLongRule);
        p.print(0, QStringLiteral("No"));
        p.print(11, QStringLiteral("Nama"));
        p.print(qty, QStringLiteral("Qty"));
        if (withPrices) {
            p.print(65, QStringLiteral("Harga"));
            p.print(80, QStringLiteral("Disc"));
            p.print(95, QStringLiteral("Total"));
        }
        p.print(0, kLongRule);
    };
    pages.row = [&](int row) {
        const SaleLine& line = lines[row];
        // Rows are counted from 0 and printed from 1.
        p.printNumber(0, double(row + 1));
        // Thirty characters from column 11 end near column 41, clear of the quantity at 50. The
        // limit applies without prices too, although the quantity then stands at 80.
        p.print(11, line.nama.left(30));
        p.print(qty, stored(line.jumlah) + kBlank + line.satuan);
        if (withPrices) {
            p.print(65, groupedTotal(line.hargaJual));
            p.print(80, groupedTotal(line.diskon));
            p.printOnPaper(95, groupedTotal(line.total));
        }
        // The description goes under the name and has no number of its own. `count` covers sale
        // lines only, so descriptions are extra lines that the paging is not told of as rows.
        if (!HeaderLines::isBlank(line.deskripsi))
            p.print(11, line.deskripsi);
    };
    printPagedRows(p, pages);
}

}  // namespace

bool printLargeReceipt(ColumnPrinter& p, const ReceiptSnapshot& s) {
    const SaleHeader& h = s.sale.header;
    const SaleTotals& t = h.totals;
    const QString rule(120, QLatin1Char('_'));
    setUp(p, QStringLiteral("Verdana"), 9);

    for (int n = 1; n <= 3; ++n)
        p.print(3, headerLine(s.header, n, HeaderLines::Form::Trimmed));
    p.printHere(kBlank);
    p.endLine();
    p.print(3, QStringLiteral("Kepada:"));
    p.print(15, h.pelanggan.kode);
    p.print(15, h.pelanggan.nama);
    p.print(15, h.pelanggan.alamat);

    // This receipt has a table of its own instead of goodsTable(): the unit gets a separate
    // column, names are not shortened, and there is no discount column.
    const QVector<SaleLine>& lines = s.sale.lines;
    PagedRows pages;
    pages.count = int(lines.size());
    pages.perPage = pages.breakAt = 40;
    pages.heading = [&] {
        p.print(3, rule);
        p.print(3, QStringLiteral("No."));
        p.print(13, QStringLiteral("Nama"));
        p.print(65, QStringLiteral("Jumlah"));
        p.print(75, QStringLiteral("Satuan"));
        p.print(85, QStringLiteral("Harga"));
        p.print(95, QStringLiteral("Total"));
        p.print(3, rule);
    };
    pages.row = [&](int row) {
        const SaleLine& line = lines[row];
        p.printNumber(3, double(row + 1));
        p.print(13, line.nama);
        p.print(65, stored(line.jumlah));
        p.print(75, line.satuan);
        // The net price, since no column shows the discount. goodsTable() prints the selling price
        // with the discount beside it instead.
        p.print(85, stored(line.hargaBersih));
        p.print(95, stored(line.total));
        if (!HeaderLines::isBlank(line.deskripsi))
            p.print(13, line.deskripsi);
    };
    printPagedRows(p, pages);

    p.print(3, rule);
    p.printHere(kBlank);
    p.endLine();
    // The first amount is the subtotal, taken before the discount that may follow in the next row.
    totalsRow(p, kLargeStops, itemCount(lines.size()), groupedMoney(t.subTotal));
    if (t.diskonRp > 0)
        totalsRow(p, kLargeStops, QStringLiteral("Diskon"), groupedMoney(t.diskonRp));
    if (h.tunai > 0)
        totalsRow(p, kLargeStops, QStringLiteral("Tunai"), groupedMoney(h.tunai));
    // Zero counts here, unlike in the rows above: an exact payment still prints its change of 0,
    // and only a negative value leaves the row out.
    if (t.kembali >= 0)
        totalsRow(p, kLargeStops, QStringLiteral("Kembali"), groupedMoney(t.kembali));
    p.print(75, QStringLiteral("Jatuh Tempo :"));
    p.print(90, s.jatuhTempo);
    p.print(3, rule);
    // The time is the snapshot's `printedAt`, not the date of the sale.
    p.print(3, h.faktur + QLatin1Char('-') + s.printedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm")) +
                   QStringLiteral("  Opr: ") + s.operatorName);
    lineEnd(p, 3, QStringLiteral("  "));
    for (int n = 1; n <= 3; ++n) {
        // Without the 'Header' row the footer statements, their line ends included, print nothing.
        if (const Text footer = footerLine(s.header, n))
            lineEnd(p, 3, *footer);
    }
    p.printHere(kBlank);
    p.endLine();
    return p.endDoc();
}

bool printDeliveryNote(ColumnPrinter& p, const ReceiptSnapshot& s) {
    const SaleHeader& h = s.sale.header;
    const SaleTotals& t = h.totals;
    setUp(p, kReceiptFont, 12);

    p.setBold(true);
    p.setFontSize(14);
    p.print(0, headerLine(s.header, 1, HeaderLines::Form::Trimmed));
    p.setFontSize(12);
    p.setBold(false);
    // The shop's lines at column 0 and the sale's data at column 55 are printed in turn, because
    // the two halves share lines. Moving one call breaks the pairing of those after it.
    p.print(55, QStringLiteral("FAKTUR No:  ") + h.faktur);
    p.print(0, headerLine(s.header, 2, HeaderLines::Form::Trimmed));
    p.print(55, h.tanggal.toString(QStringLiteral("dd/MM/yyyy")));
    p.print(0, headerLine(s.header, 3, HeaderLines::Form::Trimmed));
    p.print(55, QStringLiteral("Kepada Yth :"));
    p.setBold(true);
    p.print(51, kBlank + h.pelanggan.nama);
    p.setBold(false);
    p.print(55, h.pelanggan.alamat);
    p.print(0, QStringLiteral("Opr: ") + s.operatorName);
    p.print(55, h.pelanggan.telpon);
    p.print(0, QStringLiteral("Jth Tempo: ") + s.jatuhTempo);
    p.print(55, QStringLiteral("Sales : ") + h.sales.nama + QStringLiteral(" (") + h.sales.telpon + QLatin1Char(')'));

    // Ten items to a page, so an eleventh starts a new page with the heads repeated.
    goodsTable(p, s.sale.lines, 10, true);

    p.print(0, kBlank);
    p.print(0, kBlank);
    p.print(0, kLongRule);
    p.setItalic(true);
    p.print(0, QLatin1Char('(') + grandTotalWords(t.grandTotal) + QLatin1Char(')'));
    p.setItalic(false);
    totalsRow(p, kPageStops, QStringLiteral("Total"), groupedMoney(t.subTotal));
    if (t.pembulatan > 0)
        totalsRow(p, kPageStops, QStringLiteral("Pembulatan"), groupedMoney(t.pembulatan));
    // Brackets mark the amount as a deduction; the other layouts print the discount plainly.
    if (t.diskonRp > 0)
        totalsRow(p, kPageStops, QStringLiteral("Diskon"), QLatin1Char('(') + groupedTotal(t.diskonRp) + QStringLiteral(",-)"));
    // Printed only when a discount or rounding row stands above it. A subtotal of 100000 with a
    // discount of 5000 gives Total, Diskon and GrandTotal; with both at 0, Total stands alone and
    // the payment rows follow.
    if (t.diskonRp > 0 || t.pembulatan > 0)
        totalsRow(p, kPageStops, QStringLiteral("GrandTotal"), groupedTotal(t.grandTotal));
    if (h.tunai > 0)
        totalsRow(p, kPageStops, QStringLiteral("Tunai"), groupedMoney(h.tunai));
    if (t.kembali >= 0)
        totalsRow(p, kPageStops, QStringLiteral("Kembali"), groupedMoney(t.kembali));
    for (int n = 1; n <= 3; ++n)
        p.print(0, footerLine(s.header, n));

    p.setFontSize(10);
    p.setItalic(true);
    p.print(50, QStringLiteral("Hormat kami,"));
    p.print(65, QStringLiteral("   Gudang,"));
    p.print(80, QStringLiteral("  Sopir,"));
    p.print(95, QStringLiteral("Penerima,"));
    p.setItalic(false);
    // The two empty lines leave room to sign between the captions and the rules.
    lineEnd(p, 5, kBlank);
    lineEnd(p, 5, kBlank);
    // The same four columns as the captions above, one rule under each; a caption that moves must
    // take its rule along.
    for (int column : {50, 65, 80, 95})
        p.print(column, QStringLiteral("__________"));
    return p.endDoc();
}

// `withPrices` governs the goods table and the totals alike, so the version without prices shows
// no amount anywhere. The rest of the page is common to both, apart from the type size at the
// foot.
bool printInvoice(ColumnPrinter& p, const ReceiptSnapshot& s, bool withPrices) {
    const SaleHeader& h = s.sale.header;
    const SaleTotals& t = h.totals;
    setUp(p, QStringLiteral("Arial"), 10);

    p.setBold(true);
    p.setFontSize(16);
    p.print(20, QStringLiteral("FAKTUR PENJUALAN"));
    p.setFontSize(10);
    p.setBold(false);
    p.print(0, kBlank);
    p.print(0, kBlank);
    p.print(38, QStringLiteral("No Faktur: ") + h.faktur);
    p.print(0, kBlank);
    p.print(0, kBlank);
    p.setFontSize(12);
    p.setBold(true);
    p.print(0, headerLine(s.header, 1, HeaderLines::Form::Trimmed));
    p.setBold(false);
    p.setFontSize(10);
    p.print(55, QStringLiteral("Kepada Yth: ") + h.pelanggan.nama);
    p.print(0, headerLine(s.header, 2, HeaderLines::Form::Trimmed));
    p.print(55, h.pelanggan.alamat);
    p.print(0, headerLine(s.header, 3, HeaderLines::Form::Trimmed));
    p.print(55, h.pelanggan.telpon);
    p.print(0, kLongRule);
    p.print(0, QStringLiteral("Tanggal: ") + h.tanggal.toString(QStringLiteral("dd/MM/yyyy")));
    p.print(40, QStringLiteral("Kredit: ") + h.tunaiKredit);
    p.print(70, QStringLiteral("Jth Tempo: ") + s.jatuhTempo);
    p.print(0, QStringLiteral("Operator: ") + s.operatorName);

    // With 1000 items to a page, the heads are in practice printed once; the delivery note breaks
    // after ten.
    goodsTable(p, s.sale.lines, 1000, withPrices);

    p.print(0, kBlank);
    p.print(0, kBlank);
    p.print(0, kLongRule);
    if (withPrices) {
        if (t.pembulatan > 0)
            totalsRow(p, kPageStops, QStringLiteral("Pembulatan"), groupedMoney(t.pembulatan));
        // Printed even when the discount is 0, unlike on the delivery note, while the rounding row
        // appears only above 0. Subtotal, cash and change have no row on this page.
        totalsRow(p, kPageStops, QStringLiteral("Diskon"), groupedMoney(t.diskonRp));
        totalsRow(p, kPageStops, QStringLiteral("GrandTotal"), groupedTotal(t.grandTotal));
        p.setItalic(true);
        p.print(0, QStringLiteral("Terbilang: ") + grandTotalWords(t.grandTotal) + QStringLiteral(" #"));
        p.setItalic(false);
        // Stays in force to the end of the page: the signature block is set in size 8 with prices
        // and keeps size 10 without them.
        p.setFontSize(8);
    }
    lineEnd(p, 5, kBlank);
    lineEnd(p, 5, kBlank);
    p.print(10, QStringLiteral("Penerima,"));
    p.print(50, QStringLiteral("Hormat Kami,"));
    // Four empty lines make the space for signature and stamp. The captions below start five
    // columns further left than the ones above, at 5 and 45 instead of 10 and 50, as they are
    // longer.
    for (int i = 0; i < 4; ++i)
        lineEnd(p, 5, kBlank);
    p.print(5, QStringLiteral("Tanda Tangan & Stempel"));
    p.print(45, QStringLiteral("Tanda Tangan & Stempel"));
    // The caller gets the result of closing the document; nothing printed before it is checked on
    // its own.
    return p.endDoc();
}

}  // namespace tk::sales::receiptparts
