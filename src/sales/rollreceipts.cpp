// The roll receipts: "KECIL", "MICRO" and "SEDANG" (one layout at 8, 6 and 10 points), "KECIL2BR"
// (each item on two lines, with its unit) and "KECIL+D" (list price and discount per unit).
#include "core/numbers.h"
#include "print/pagedrows.h"
#include "sales/receiptlayouts.h"

namespace tk::sales::receiptparts {

namespace {

// Serves as both perPage and breakAt in printRollReceipt, so the two limits stay equal.
constexpr int kItemsPerPage = 400;
const QString kRule(70, QLatin1Char('-'));

// A stop that puts a figure's right edge near `edge`, reckoned from the plain text of the figure
// (so each group separator printed moves the edge one column to the right).
int rightStop(int edge, const QString& plain) { return edge - int(plain.size()); }

double fontSize(ReceiptLayout layout) {
    switch (layout) {
    case ReceiptLayout::Micro:
        return 6;
    case ReceiptLayout::Sedang:
        return 10;
    default:
        return 8;
    }
}

// An empty label still gets its colon; the customer's name, address and telephone use this to line
// up under the code.
void blockLine(ColumnPrinter& p, const QString& label, const QString& value) {
    p.print(0, label);
    p.print(16, QStringLiteral(":"));
    p.print(18, value);
}

void moneyLine(ColumnPrinter& p, const QString& label, const QString& value) {
    p.print(0, label);
    p.print(30, QStringLiteral("Rp."));
    p.print(35, value);
}

// The column titles belong to the stops in item(): a column moved in one place must be moved in
// the other, for the same layout.
void itemHead(ColumnPrinter& p, ReceiptLayout layout) {
    p.print(0, kRule);
    p.print(0, QStringLiteral("Nama"));
    switch (layout) {
    case ReceiptLayout::Kecil2br:
        p.print(14, QStringLiteral("Qty"));
        p.print(23, QStringLiteral("Satuan"));
        p.print(34, QStringLiteral("Harga"));
        break;
    case ReceiptLayout::KecilDiskon:
        p.print(23, QStringLiteral("Qty"));
        p.print(28, QStringLiteral("Harga"));
        p.print(37, QStringLiteral("Disk"));
        break;
    default:
        p.print(28, QStringLiteral("Qty"));
        p.print(34, QStringLiteral("Harga"));
    }
    p.print(44, QStringLiteral("Total"));
    p.print(0, kRule);
}

void item(ColumnPrinter& p, ReceiptLayout layout, const SaleLine& line) {
    switch (layout) {
    case ReceiptLayout::Kecil2br: {
        // The name stands on a line of its own; an empty name leaves that line empty.
        const QString name = line.nama.left(50).toUpper();
        if (name.isEmpty())
            p.endLine();
        p.print(0, name);
        p.endLine();
        p.print(15, stored(line.jumlah));
        p.print(23, line.satuan);
        // For 15000 the plain text has 5 characters, so the figure starts at 38 - 5 = 33; the
        // printed "15,000" is one character longer.
        p.print(rightStop(38, stored(line.hargaBersih)), groupedTotal(line.hargaBersih));
        p.print(rightStop(48, stored(line.total)), groupedTotal(line.total));
        break;
    }
    case ReceiptLayout::KecilDiskon: {
        // Here the edges are reckoned from the whole figure (59.97 counts as 60).
        const auto width = [](double v) { return stored(roundHalfEven(v, 0)); };
        p.print(0, line.nama.left(19));
        p.print(24, stored(line.jumlah));
        p.print(rightStop(32, width(line.hargaJual)), groupedTotal(line.hargaJual));
        // The discount can carry decimals. 59.97 counts as "60", two characters, and starts at 40
        // - 2 = 38; reckoned from "59.97" it would start at 35, three columns too far left.
        p.print(rightStop(40, width(line.diskon)), groupedTotal(line.diskon));
        // The total already has the discount taken off: lineFigures multiplies the quantity by the
        // net price, not by the list price printed on this line.
        p.print(rightStop(48, width(line.total)), groupedTotal(line.total));
        break;
    }
    default:
        p.print(0, line.nama.left(22));
        p.print(29, stored(line.jumlah));
        // Here the price is the net one, after the line's discount, and no discount is shown.
        p.print(rightStop(38, stored(line.hargaBersih)), dotGroupedTotal(line.hargaBersih));
        p.print(rightStop(48, stored(line.total)), dotGroupedTotal(line.total));
    }
    // Applies to all roll layouts: a description gets a line under its item, and a blank one is
    // passed over.
    if (!HeaderLines::isBlank(line.deskripsi))
        p.print(0, line.deskripsi);
}

}  // namespace

bool printRollReceipt(ColumnPrinter& p, const ReceiptSnapshot& s, ReceiptLayout layout) {
    const SaleHeader& h = s.sale.header;
    const SaleTotals& t = h.totals;
    p.setFontSize(fontSize(layout));
    p.setFontName(QStringLiteral("Arial"));
    p.setColour(Qt::black);
    p.setBold(false);
    p.setItalic(false);

    p.setBold(true);
    for (int n = 1; n <= 3; ++n)
        p.print(0, headerLine(s.header, n, HeaderLines::Form::AsStored));
    p.setBold(false);
    for (int n = 4; n <= 5; ++n)
        if (!HeaderLines::isBlank(s.header.header(n)))
            p.print(0, s.header.header(n));

    // A trimmed name of one character, such as "-", counts as no customer, and the whole block is
    // left out together with its rule.
    if (h.pelanggan.nama.trimmed().size() > 1) {
        p.print(0, kRule);
        blockLine(p, QStringLiteral("Pelanggan"), h.pelanggan.kode);
        blockLine(p, QString(), h.pelanggan.nama);
        blockLine(p, QString(), h.pelanggan.alamat);
        blockLine(p, QString(), h.pelanggan.telpon);
    }
    p.print(0, kRule);
    blockLine(p, QStringLiteral("No. Transaksi"), h.faktur);
    blockLine(p, QStringLiteral("Kasir"), s.operatorName);
    blockLine(p, QStringLiteral("Tanggal"), s.waktu.toString(QStringLiteral("dd-MM-yyyy  HH:mm:ss")));

    const QVector<SaleLine>& lines = s.sale.lines;
    PagedRows pages;
    pages.count = int(lines.size());
    pages.perPage = pages.breakAt = kItemsPerPage;
    // The two callbacks hold references to the printer, the layout and the lines of this call, so
    // they must not be kept after this function returns. They print only when printPagedRows runs
    // them.
    pages.heading = [&] { itemHead(p, layout); };
    pages.row = [&](int row) { item(p, layout, lines[row]); };
    printPagedRows(p, pages);

    p.print(0, kRule);
    p.printHere(QStringLiteral(" "));
    p.endLine();
    // Counts the lines of the sale, not the pieces: two lines of 5 pieces each give 2 items.
    moneyLine(p, QStringLiteral("Total---") + ColumnPrinter::printedNumber(lines.size()) + QStringLiteral("---item(s)."),
              moneyText(t.subTotal));
    if (t.pembulatan > 0)
        moneyLine(p, QStringLiteral("Pembulatan"), moneyText(t.pembulatan));
    if (t.diskonRp > 0)
        moneyLine(p, QStringLiteral("Diskon"), QLatin1Char('(') + dotGroupedTotal(t.diskonRp) + QStringLiteral(",-)"));
    // Shown only when a discount or rounding line stands above it. For example, a sub total of
    // 19750 with 250 rounding needs the line to show 20000; with neither, the sub total is already
    // the amount to pay.
    if (t.diskonRp > 0 || t.pembulatan > 0)
        moneyLine(p, QStringLiteral("GrandTotal"), moneyText(t.grandTotal));
    if (h.tunai > 0)
        moneyLine(p, QStringLiteral("Tunai"), moneyText(h.tunai));
    // Exact payment prints a change of 0. A negative change is left out; checkSale refuses it for
    // cash, so by way of receiptCommand it comes from credit sales.
    if (t.kembali >= 0)
        moneyLine(p, QStringLiteral("Kembali"), moneyText(t.kembali));

    p.print(0, kRule);
    for (int n = 1; n <= 3; ++n)
        p.print(0, footerLine(s.header, n));
    for (int n = 4; n <= 5; ++n)
        if (!HeaderLines::isBlank(s.header.footer(n)))
            p.print(0, s.header.footer(n));
    return p.endDoc();
}

}  // namespace tk::sales::receiptparts
