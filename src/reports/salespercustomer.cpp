/*
 * Reads the sale headers of a period into text rows with seven running sums, and prints such a
 * list from a snapshot of window texts. salesPerCustomer does the reading: a query built by
 * customerSalesConditions, a second check of the customer code, then cells and sums in step. The
 * two print functions differ in their amount columns and totals block, and hand both to
 * printPages, which does the shared page work and ends the document. The position in SalesAmount
 * ties the parts together: it indexes the sums, the total texts and the amount cells of a row.
 */
#include "reports/salespercustomer.h"

#include "core/formats.h"
#include "print/pagedrows.h"
#include "reports/columnpages.h"
#include "reports/reportframe.h"
#include "reports/salesreport.h"

namespace tk::reports {

// An empty list gives empty texts, not zeros. There are seven entries in both cases, so a total
// can still be picked by its SalesAmount index.
QStringList SalesPerCustomer::totalTexts() const {
    QStringList texts;
    for (double s : sums)
        texts << (rows.isEmpty() ? QString() : groupedTotal(s));
    return texts;
}

QString salesPerCustomerTitle(const QString& tunaiKredit) {
    return salesReportTitle(tunaiKredit, QStringLiteral(" PER-PELANGGAN"));
}

SalesPerCustomer salesPerCustomer(Db& db, const QDate& from, const QDate& to, const QString& tunaiKredit,
                                  const QString& pelangganKode) {
    // Every column, so that a sale header that carries PPN and the discounts shows them.
    const CodeBox pelanggan(db, QStringLiteral("MASTERPELANGGAN"), pelangganKode);
    const ListQuery q = customerSalesConditions(from, to, tunaiKredit, pelanggan);
    const Rows rows = db.query(QStringLiteral("SELECT * FROM ") + quotedTable(QStringLiteral("PenjualanGlobal")) +
                                   q.whereClause(),
                               q.params());
    // Column names in SalesAmount order, since the same index picks the name here, the sum below
    // and the total later. Reordering one side alone would put sums under the wrong label.
    static const char* const amounts[kSalesAmounts] = {"HPP",          "PPN",        "Laba",      "DiskonItem",
                                                       "DiskonFaktur", "BiayaResep", "GrandTotal"};
    SalesPerCustomer report;
    report.rows.reserve(rows.size());
    for (const Row& r : rows) {
        // The query conditions are not the last word on the customer: the box decides again on the
        // code of the row read. A sale skipped here is left out of the sums too.
        if (!pelanggan.keeps(r.text(QStringLiteral("PelangganKode"))))
            continue;
        QStringList v;
        v.reserve(12);
        v << r.text(QStringLiteral("Faktur")) << shortDateTime(r.dateTime(QStringLiteral("Tanggal")))
          << r.text(QStringLiteral("TunaiKredit")) << shortDateTime(r.dateTime(QStringLiteral("JatuhTempo")));
        for (int a = 0; a < kSalesAmounts; ++a) {
            // The cell keeps the stored text while its number goes into the sum; printedAmount
            // reads the number out of the text again for the printout.
            const QString cell = r.text(QString::fromLatin1(amounts[a]));
            report.sums[a] += reportNumber(cell);
            v << cell;
        }
        v << r.text(QStringLiteral("Operator"));
        report.rows.append({v});
    }
    return report;
}

// ---------------------------------------------------------------------------------------------

namespace {

struct AmountColumn {
    int column;
    const char* head;
    SalesAmount amount;
};

// The single-amount printouts: title suffix, head at 90, the column printed and its total.
struct AmountPrint {
    SalesAmount amount;
    const char* suffix;
    const char* head;
};
// GrandTotal has no entry, which is what sends printSalesPerCustomerAmount to the full printout
// for it.
const AmountPrint kAmountPrints[] = {
    {SalesAmount::Hpp, "- TOTAL HPP", "HPP"},
    {SalesAmount::Ppn, "- TOTAL PPN", "PPN"},
    {SalesAmount::Laba, "- TOTAL LABA", "Laba"},
    {SalesAmount::DiskonItem, "- TOTAL DISKON ITEM", "Disk Item"},
    {SalesAmount::DiskonFaktur, "- TOTAL DISKON FAKTUR", "DiskonFaktur"},
    {SalesAmount::BiayaResep, "- TOTAL BIAYA RESEP", "Biaya Resep"},
};

const QString kRule(119, u'_');

QString dashes(int n) { return QString(n, u'-'); }

// Within this unnamed namespace the name hides the blankLine of salesreport.h, so printPages gets
// this one. An unqualified call from the functions further down, outside the namespace, would find
// both and not compile.
void blankLine(ColumnPrinter& p) {
    p.printHere(QStringLiteral(" "));
    p.endLine();
}

// An amount cell of the list as the printout shows it: its number grouped whole.
QString printedAmount(const QString& cell) { return groupedTotal(reportNumber(cell)); }

// Pages of at most 60 rows under the heading block, each closed by a rule and a blank line; then
// `totals` once (alone on a fresh page after a page of 50 rows or more).
bool printPages(ColumnPrinter& p, const SalesPerCustomerSnapshot& s, const QString& title,
                const QVector<AmountColumn>& amounts, const std::function<void()>& totals) {
    p.requestA4Paper();  // the print quality stays as the printer has it
    p.setFont(QStringLiteral("Verdana"), 7);
    p.setColour(Qt::black);
    p.setBold(false);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    auto field = [&p](const char* label, const QString& value) { printLabelledLine(p, QString::fromLatin1(label), value); };
    PagedRows pages;
    pages.count = int(s.rows.size());
    // The callbacks hold references to locals of this function and to `amounts`, which works
    // because printPagedRows runs them before printPages returns.
    pages.heading = [&] {
        for (int i = 0; i < 3; ++i)
            blankLine(p);
        for (const QString& h : header) {
            p.print(5, h);
            p.endLine();
        }
        blankLine(p);
        p.print(5, title);
        p.endLine();
        field("Periode", s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        field("TunaiKredit", s.tunaiKredit);
        field("Kode Pelanggan", s.pelangganKode);
        field("Nama Pelanggan", s.nama);
        field("Alamat Pelanggan", s.alamat);
        field("Telp. Pelanggan", s.telpon);
        p.print(5, kRule);
        p.print(5, QStringLiteral("No."));
        p.print(13, QStringLiteral("Faktur"));
        p.print(37, QStringLiteral("Tanggal"));
        p.print(53, QStringLiteral("Tunai/Kredit"));
        p.print(70, QStringLiteral("JatuhTempo"));
        for (const AmountColumn& a : amounts)
            p.print(a.column, QString::fromLatin1(a.head));
        p.print(5, kRule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        // i indexes the whole list, so the numbering runs on across pages.
        p.printNumber(5, double(i + 1));
        p.print(13, cells.value(0));
        p.print(37, cells.value(1));
        p.print(53, cells.value(2));
        p.print(70, cells.value(3));
        // The snapshot's rows lack the running number that the list shows in front, hence the
        // minus 1: GrandTotal is 5 - 1 + 6 = index 10, the last of the eleven cells.
        for (const AmountColumn& a : amounts)
            p.print(a.column, printedAmount(cells.value(kFirstAmountCell - 1 + int(a.amount))));
        blankLine(p);
    };
    pages.closing = [&](int) {
        p.print(5, kRule);
        p.endLine();
        blankLine(p);
    };
    printPagedRows(p, pages);
    // The totals have to come before endDoc, whose result is what the print functions return.
    totals();
    return p.endDoc();
}

QString total(const SalesPerCustomerSnapshot& s, SalesAmount a) { return s.totals.value(int(a)); }

}  // namespace

bool printSalesPerCustomer(ColumnPrinter& p, const SalesPerCustomerSnapshot& s) {
    const QVector<AmountColumn> amounts = {
        {90, "HPP", SalesAmount::Hpp},           {100, "PPN", SalesAmount::Ppn},
        {110, "Laba", SalesAmount::Laba},        {120, "DiskItem", SalesAmount::DiskonItem},
        {130, "DiskF", SalesAmount::DiskonFaktur}, {140, "BiayaRsp", SalesAmount::BiayaResep},
        {150, "GrandT", SalesAmount::GrandTotal},
    };
    const QString count = QString::number(s.rows.size());
    return printPages(p, s, s.title.toUpper(), amounts, [&] {
        // Every total stands at column 90, under the HPP column.
        const QPair<QString, SalesAmount> lines[] = {
            {QStringLiteral("Total HPP") + dashes(34) + count + QStringLiteral(" record") + dashes(33), SalesAmount::Hpp},
            {QStringLiteral("Total PPN") + dashes(77), SalesAmount::Ppn},
            {QStringLiteral("Total Laba") + dashes(76), SalesAmount::Laba},
            {QStringLiteral("Total Disk Item") + dashes(71), SalesAmount::DiskonItem},
            {QStringLiteral("Total Disk Faktur") + dashes(69), SalesAmount::DiskonFaktur},
            {QStringLiteral("Total Biaya Resep") + dashes(68), SalesAmount::BiayaResep},
            {QStringLiteral("Total GrandTotal") + dashes(69), SalesAmount::GrandTotal},
        };
        // The hyphen counts make up for captions of different length: "Total PPN" has 9 + 77 = 86
        // characters, "Total Laba" 10 + 76 = 86. The first line also grows with the digits of the
        // count; with 25 records it is 9 + 34 + 2 + 7 + 33 = 85.
        for (const auto& [text, amount] : lines) {
            p.print(5, text);
            p.print(90, total(s, amount));
        }
        p.print(5, kRule);
    });
}

bool printSalesPerCustomerAmount(ColumnPrinter& p, const SalesPerCustomerSnapshot& s, SalesAmount amount) {
    const AmountPrint* print = nullptr;
    for (const AmountPrint& a : kAmountPrints)
        if (a.amount == amount)
            print = &a;
    if (!print)
        return printSalesPerCustomer(p, s);
    const QString count = QString::number(s.rows.size());
    // The suffix goes straight behind the title and brings its own hyphen. The list with the
    // single column is a temporary that lives until printPages has returned, so the callbacks
    // there can refer to it.
    return printPages(p, s, s.title.toUpper() + QString::fromLatin1(print->suffix), {{90, print->head, amount}}, [&] {
        p.print(5, QStringLiteral("Total") + dashes(34) + count + QStringLiteral(" record") + dashes(34));
        p.print(90, total(s, amount));
        p.print(5, kRule);
    });
}

}  // namespace tk::reports
