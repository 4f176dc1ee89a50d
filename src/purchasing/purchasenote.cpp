/*
 * Lays the purchase note out on a column printer from a snapshot of texts and figures, without
 * touching the database. lineTexts() fixes the order of a line's texts, and the row printer picks
 * them by that index. The heading and row callbacks are handed to printPagedRows(), which drives
 * the line part between the shop header and the totals.
 */
#include "purchasing/purchasenote.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "print/pagedrows.h"

namespace tk::purchasing {

namespace {

constexpr int kLinesPerBlock = 40;

}  // namespace

QStringList lineTexts(const PurchaseLine& l) {
    // The selling price stands last on purpose: Model 1 prints the first seven texts and so leaves
    // it out.
    return {l.kode, l.nama, plainNumber(l.jumlah), l.satuan, plainNumber(l.hargaBeli), plainNumber(l.hppBaru),
            plainNumber(l.total), plainNumber(l.hargaJual)};
}

NoteModel noteModel(const QString& text) {
    // Case is ignored but blanks are not: "MODEL 2" gives the second layout, "Model 2 " with a
    // trailing blank the first.
    return text.compare(QLatin1String("Model 2"), Qt::CaseInsensitive) == 0 ? NoteModel::Model2 : NoteModel::Model1;
}

bool printPurchaseNote(ColumnPrinter& pr, const PurchaseNoteSnapshot& n, NoteModel model) {
    const bool second = model == NoteModel::Model2;
    pr.requestA4Paper();
    pr.setFont(QStringLiteral("Verdana"), second ? 7 : 10);
    pr.setColour(Qt::black);
    pr.setBold(false);
    const QString rule(second ? 170 : 120, u'-');

    pr.print(1, QStringLiteral(" "));
    pr.endLine();
    pr.setBold(true);
    for (const QString& line : n.header.headerLines(HeaderLines::Form::AsStored, 3)) {
        pr.print(1, line);
        pr.endLine();
    }
    pr.setBold(false);
    pr.print(1, QStringLiteral(" "));
    pr.endLine();
    for (const QString& s : {QStringLiteral("Suplier:"), n.suplierKode, n.suplierNama, n.suplierAlamat, n.suplierTelpon})
        pr.print(1, s);

    // The callbacks capture the printer, the snapshot and the rule by reference, so `pages` must
    // not outlive this call.
    PagedRows pages;
    pages.count = int(n.lines.size());
    pages.perPage = pages.breakAt = kLinesPerBlock;
    pages.heading = [&] {
        pr.print(1, rule);
        pr.print(1, QStringLiteral("NO"));
        pr.print(5, QStringLiteral("Kode"));
        pr.print(25, QStringLiteral("Nama"));
        pr.print(60, QStringLiteral("Jumlah"));
        pr.print(70, QStringLiteral("Satuan"));
        pr.print(80, second ? QStringLiteral("HargaBeli") : QStringLiteral("H.Beli"));
        pr.print(90, second ? QStringLiteral("HPP Baru") : QStringLiteral("HPP"));
        pr.print(100, QStringLiteral("Total"));
        if (second)
            pr.print(110, QStringLiteral("H.Jual1"));
        pr.print(1, rule);
    };
    pages.row = [&](int i) {
        const QStringList& c = n.lines[i];
        pr.printNumber(1, double(i + 1));
        static const int columns[] = {5, 25, 60, 70, 80, 90, 100, 110};
        // value() gives an empty text for a missing index, so a line with fewer texts prints
        // blanks in place of reading past its end.
        for (int k = 0; k < (second ? 8 : 7); ++k)
            pr.print(columns[k], c.value(k));
    };
    printPagedRows(pr, pages);

    pr.print(1, rule + u' ');
    pr.endLine();
    const auto amountLine = [&](const QString& word, double value, bool dash) {
        pr.print(1, word);
        pr.print(32, QStringLiteral("Rp."));
        pr.print(37, groupedTotalHalfAway(value) + (dash ? QStringLiteral(",-") : QString()));
    };
    pr.print(1, QStringLiteral("Total---") + ColumnPrinter::printedNumber(double(n.lines.size())) + QStringLiteral("---item(s)."));
    pr.print(32, QStringLiteral("Rp."));
    pr.print(37, groupedTotalHalfAway(n.subTotal) + QStringLiteral(",-"));
    // The grand total is printed together with a discount; without one the total line above stands
    // alone.
    if (n.diskonRp > 0) {
        amountLine(QStringLiteral("Diskon"), n.diskonRp, true);
        amountLine(QStringLiteral("GrandTotal"), n.grandTotal, false);
    }
    if (n.tunai > 0)
        amountLine(QStringLiteral("Tunai"), n.tunai, true);
    // Change of exactly 0 is still printed, unlike a discount or cash of 0; a negative figure
    // gives no line.
    if (n.kembali >= 0)
        amountLine(QStringLiteral("Kembali"), n.kembali, true);
    pr.print(75, QStringLiteral("Jatuh Tempo :"));
    pr.print(90, n.jatuhTempo);
    pr.print(1, rule);
    pr.print(1, n.faktur + u'-' + n.printedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral("  Opr: ") +
                    n.operatorName + u' ');
    return pr.endDoc();
}

}  // namespace tk::purchasing
