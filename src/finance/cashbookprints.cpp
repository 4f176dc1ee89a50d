/*
 * Lays out cash-book data at fixed character columns on a ColumnPrinter, as a paged landscape list
 * or as a single receipt. For the list, printCashBook picks the columns for the requested kind,
 * packs heading, row and closing into callbacks and lets printPagedRows call them.
 * printCashReceipt uses no paging and prints straight down. Amounts and texts come ready from the
 * snapshot, so nothing is added up here. Both close the document with endDoc and pass its result
 * on, except for an empty list.
 */
#include "finance/cashbookprints.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "print/pagedrows.h"
#include "print/tabularreport.h"

namespace tk::finance {

namespace {

// The old printer's line end: one blank where the position stands, then a new line.
void lineEnd(ColumnPrinter& p) {
    p.printHere(QStringLiteral(" "));
    p.endLine();
}

}  // namespace

bool printCashBook(ColumnPrinter& p, const CashBookSnapshot& s, CashPrint kind) {
    // With no rows nothing is printed, not even a heading; the document is still closed, and the
    // call returns true whatever endDoc answers.
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    // On A4 on its side: the operator column at 148 lies beyond an upright sheet.
    p.requestA4Paper(PaperOrientation::Landscape);
    p.setFontName(QStringLiteral("Arial"));
    p.setColour(Qt::black);
    p.setFontSize(8);
    p.setBold(false);
    const QString rule(210, u'-');
    // Columns of the list cells: FAKTUR 0, TANGGAL 1, PEMASUKAN 4, PENGELUARAN 5, KETERANGAN 6, OPERATOR 7.
    struct Cell {
        int column;
        QString head;
        int cell;
        int cut;  // 0: whole
    };
    // Faktur and Tanggal stand in every kind. Each entry ties a print column to an index in the
    // row's cells, so a kind leaves a column out simply by not listing it.
    QVector<Cell> cells = {{10, QStringLiteral("Faktur"), 0, 0}, {55, QStringLiteral("Tanggal"), 1, 0}};
    switch (kind) {
    case CashPrint::Full:
        // The two amount columns push the note to 100 here; with one amount it starts at 85. A
        // note of 60 characters prints 40 of them here and for income, but 55 for expense.
        cells << Cell{70, QStringLiteral("Pemasukan"), 4, 0} << Cell{85, QStringLiteral("Pengeluaran"), 5, 0}
              << Cell{100, QStringLiteral("Keterangan"), 6, 40};
        break;
    case CashPrint::Income:
        cells << Cell{70, QStringLiteral("Pemasukan"), 4, 0} << Cell{85, QStringLiteral("Keterangan"), 6, 40};
        break;
    case CashPrint::Expense:
        cells << Cell{70, QStringLiteral("Pengeluaran"), 5, 0} << Cell{85, QStringLiteral("Keterangan"), 6, 55};
        break;
    }
    cells << Cell{148, QStringLiteral("Operator"), 7, 0};

    // The three callbacks capture p, s, cells and rule by reference, so they may only run while
    // this function does; printPagedRows uses them before it returns.
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.perPage = 50;
    pages.heading = [&] {
        lineEnd(p);
        for (const QString& h : s.header.headerLines(HeaderLines::Form::Trimmed, 3))
            tabPrint(p, 3, h);
        lineEnd(p);
        tabPrint(p, 3, s.title.toUpper());
        p.print(3, QStringLiteral("Periode"));
        p.print(24, QStringLiteral(":"));
        p.print(26, s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        p.print(3, QStringLiteral("Operator"));
        p.print(24, QStringLiteral(":"));
        tabPrint(p, 26, s.operatorFilter);
        p.print(3, rule);
        p.print(3, QStringLiteral("No."));
        for (const Cell& c : cells)
            p.print(c.column, c.head);
        p.print(3, rule);
    };
    pages.row = [&](int i) {
        // i also indexes s.rows, so the numbering runs through the whole list and does not restart
        // on a page: i = 50 prints 51.
        p.printNumber(3, double(i + 1));
        for (const Cell& c : cells) {
            // value() gives an empty text for a row with fewer cells, where operator[] would be
            // out of range.
            const QString text = s.rows[i].value(c.cell);
            // A cut of 0 must be tested apart, since left(0) would print nothing instead of the
            // whole text.
            tabPrint(p, c.column, c.cut ? text.left(c.cut) : text);
        }
        lineEnd(p);
    };
    // The argument is ignored because the totals are those of the whole list, the same on each
    // page. All three are printed for an income or expense list too.
    pages.closing = [&](int) {
        p.print(3, rule);
        const auto total = [&p](const QString& caption, const QString& value) {
            p.print(3, caption);
            p.print(23, QStringLiteral(":"));
            tabPrint(p, 25, value);
        };
        total(QStringLiteral("Pemasukan"), s.pemasukan);
        total(QStringLiteral("Pengeluaran"), s.pengeluaran);
        total(QStringLiteral("Saldo"), s.saldo);
        p.print(3, rule);
        p.print(3, printedByLine(s.printedAt, s.operatorName));
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

bool printCashReceipt(ColumnPrinter& p, const CashReceiptSnapshot& r) {
    const double size = leadingNumber(r.fontSize);
    // A size text that yields zero or a negative number falls back to 8.
    p.setFont(QStringLiteral("Arial"), size > 0 ? size : 8);
    p.setColour(Qt::black);
    p.setBold(false);
    const QString rule(70, u'-');
    if (r.header.present()) {
        p.setBold(true);
        for (int i = 1; i <= 3; ++i)
            p.print(0, r.header.header(i));
        p.setBold(false);
        for (int i = 4; i <= 5; ++i)
            if (!HeaderLines::isBlank(r.header.header(i)))
                p.print(0, r.header.header(i));
    }
    p.print(0, rule);
    p.setBold(true);
    p.print(0, r.title);
    p.setBold(false);
    p.print(0, rule);
    const auto line = [&p](const QString& caption, const QString& value) {
        p.print(0, caption);
        p.print(14, QStringLiteral(":"));
        tabPrint(p, 16, value);
    };
    line(QStringLiteral("Tanggal"), englishDate(r.tanggal, QStringLiteral("dd-MMM-yyyy")));
    line(r.fakturCaption, r.faktur);
    line(QStringLiteral("Jenis"), r.jenis);
    line(QStringLiteral("Kategori"), r.kategori);
    p.print(0, QStringLiteral("Keterangan"));
    p.print(14, QStringLiteral(":"));
    // The note is cut into pieces of 30 characters without regard to words, and anything past 330
    // is not printed. A note of 65 characters gives pieces of 30, 30 and 5, then eight empty ones.
    for (int piece = 0; piece < 11; ++piece) {
        const QString text = r.keterangan.mid(piece * 30, 30);
        if (!text.isEmpty() || r.emptyNotePiecesMove)
            tabPrint(p, 16, text);
    }
    p.print(0, rule);
    p.setBold(true);
    // A box without a positive amount gives no line. The caption is the same for both boxes, so
    // two positive amounts print two Total lines, income first.
    for (const QString& box : {r.pemasukan, r.pengeluaran}) {
        const double amount = leadingNumber(box);
        if (amount > 0) {
            p.print(0, QStringLiteral("Total"));
            p.print(13, QStringLiteral("Rp."));
            p.print(18, moneyText(amount));
        }
    }
    p.setBold(false);
    p.print(0, rule);
    line(QStringLiteral("Cetak pada"), englishDate(r.printedAt, QStringLiteral("dd-MMM-yyyy  HH:mm:ss")));
    line(QStringLiteral("Cetak oleh"), r.operatorName);
    p.print(0, rule);
    return p.endDoc();
}

}  // namespace tk::finance
