/*
 * Lays out a return's receipt on a column printer: header lines, title and party first, then a row
 * for each returned line, then the totals and how the return was settled. The amounts arrive as
 * the texts of the window and are only regrouped for print, so no sum is worked out again here.
 * The size box's text becomes a point size in one function, and the caller hands that size to the
 * other.
 */
#include "trade/returnreceipt.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "print/pagedrows.h"

namespace tk {

namespace {
constexpr int kRowsPerPass = 400;

}  // namespace

double receiptPointSize(const QString& text, double sedang) {
    if (text.compare(QLatin1String("BESAR"), Qt::CaseInsensitive) == 0)
        return 12;
    if (text.compare(QLatin1String("SEDANG"), Qt::CaseInsensitive) == 0)
        return sedang;
    return 6;
}

bool printReturnReceipt(ColumnPrinter& p, const ReturnReceipt& r, double pointSize) {
    const QString rule(45, u'_');
    p.setFont(QStringLiteral("Verdana"), pointSize);
    p.setColour(Qt::black);
    p.setBold(true);
    if (r.header)
        for (const QString& line : *r.header)
            p.print(1, line);
    p.print(1, QStringLiteral("  "));
    p.endLine();
    p.print(1, r.title);
    p.endLine();
    p.setBold(false);
    p.print(1, r.partyLabel);
    p.print(1, r.partyKode);
    p.print(1, r.partyNama);
    p.print(1, r.partyAlamat);

    PagedRows pages;
    // The row callback indexes r.lines with the number it is given, so the count must stay the
    // size of that list.
    pages.count = int(r.lines.size());
    pages.perPage = pages.breakAt = kRowsPerPass;
    // Columns 1, 30, 38 and 48 are used again by the row callback; move both together or the heads
    // no longer stand over their figures.
    pages.heading = [&] {
        p.print(1, rule);
        p.print(1, QStringLiteral("Nama"));
        p.print(30, QStringLiteral("qty"));
        p.print(38, QStringLiteral("Harga"));
        p.print(48, QStringLiteral("Total"));
        p.print(1, rule);
    };
    pages.row = [&](int i) {
        const ReturnReceipt::Line& l = r.lines[i];
        p.print(1, l.nama);
        p.print(30, l.jumlah);
        p.print(38, groupedTotalOf(l.hargaBersih));
        p.print(48, groupedTotalOf(l.total));
    };
    printPagedRows(p, pages);
    p.print(1, rule + u' ');
    p.endLine();
    // Counts rows, not pieces: two lines of 5 pieces each give 2.
    p.print(1, QStringLiteral("Total---") + ColumnPrinter::printedNumber(r.lines.size()) + QStringLiteral("---item(s)."));
    p.print(35, QStringLiteral("Rp."));
    p.print(40, groupedTotalOf(r.subTotal) + QStringLiteral(",-"));
    // A payment line needs both an amount above 0 and a visible box, so an amount left in a hidden
    // box stays off the paper.
    if (leadingNumber(r.tunai) > 0 && r.tunaiVisible) {
        p.print(1, QStringLiteral("Bayar Tunai"));
        p.print(35, QStringLiteral("Rp."));
        p.print(40, groupedTotalOf(r.tunai) + QStringLiteral(",-"));
    }
    if (leadingNumber(r.debtReduction) > 0 && r.debtReductionVisible) {
        p.print(1, r.reductionLabel);
        p.print(35, QStringLiteral("Rp."));
        p.print(40, groupedTotalOf(r.debtReduction) + QStringLiteral(",-"));
    }
    p.print(1, rule);
    return p.endDoc();
}

}  // namespace tk
