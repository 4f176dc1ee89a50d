/*
 * Builds two sales lists from the PenjualanGlobal table and prints them, and holds the title and
 * condition helpers that the sales-per-customer list shares. Both readers turn a database row into
 * display text first and add up the numbers of that text, so the totals agree with the cells on
 * show. The printouts work on snapshots of the window's texts instead of the database: they fill a
 * PagedRows with heading, row and closing callbacks, let printPagedRows run it and finish with
 * endDoc. The sales report prints its totals once after the rows, the customer report in its page
 * closing.
 */
#include "reports/salesreport.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "print/pagedrows.h"
#include "reports/columnpages.h"
#include "print/tabularreport.h"
#include "reports/reportframe.h"

namespace tk::reports {

namespace {

const QString kSales = QStringLiteral("PenjualanGlobal");

}  // namespace

QString dayCell(const QVariant& stored) {
    return dayText(Row::dateOf(stored));
}

QString salesReportTitle(const QString& tunaiKredit) { return salesReportTitle(tunaiKredit, QString()); }

// Blanks around the word and its case do not matter: " Tunai " with the suffix " PER-PELANGGAN"
// gives "LAPORAN PENJUALAN TUNAI PER-PELANGGAN". An unknown word drops the suffix too, so the
// result is an empty title, not half of one.
QString salesReportTitle(const QString& tunaiKredit, const QString& suffix) {
    const QString t = tunaiKredit.trimmed().toLower();
    if (t == QLatin1String("semua"))
        return QStringLiteral("LAPORAN PENJUALAN") + suffix;
    if (t == QLatin1String("tunai"))
        return QStringLiteral("LAPORAN PENJUALAN TUNAI") + suffix;
    if (t == QLatin1String("kredit"))
        return QStringLiteral("LAPORAN PENJUALAN KREDIT") + suffix;
    return QString();
}

// TUNAI and KREDIT fall back on the titles of the plain sales report; the customers are named in
// the SEMUA title alone.
QString customerSalesReportTitle(const QString& tunaiKredit) {
    if (isAllFilter(tunaiKredit))
        return QStringLiteral("LAPORAN PENJUALAN PER PELANGGAN");
    return salesReportTitle(tunaiKredit);
}

// NULL and empty text both stay empty instead of becoming a number. With half-to-even rounding
// "2.5" gives "2" and "3.5" gives "4".
QString wholeCell(const QVariant& stored) {
    const QString text = stored.isNull() ? QString() : stored.toString();
    if (text.isEmpty())
        return QString();
    return wholeNumberText(text);
}

QStringList SalesReport::totalTexts() const {
    // Eight empty texts, not an empty list, so that the texts can still be read by position.
    if (rows.isEmpty())
        return QStringList(8, QString());
    // The two derived totals come last. printSalesReport picks these texts by number, for instance
    // 0 and 6 for the grand total before and after returns, so a change of order has to be made
    // there too.
    const SalesTotals& t = totals;
    return {groupedTotal(t.grandTotal), groupedTotal(t.laba),   groupedTotal(t.returRp),          groupedTotal(t.returLaba),
            groupedTotal(t.pembulatan), groupedTotal(t.diskon), groupedTotal(t.grandTotalAfter()), groupedTotal(t.labaAfter())};
}

SalesReport salesReport(Db& db, const sales::SaleListFilter& filter) {
    // The row callback reads by position in this list: 4 to 9 are the six amounts, 11 to 13 the
    // sales person, 14 to 17 the customer. A column put in between shifts those numbers.
    static const QStringList columns = {
        QStringLiteral("Faktur"),        QStringLiteral("Tanggal"),         QStringLiteral("TunaiKredit"),
        QStringLiteral("JatuhTempo"),    QStringLiteral("GrandTotal"),      QStringLiteral("Laba"),
        QStringLiteral("ReturRp"),       QStringLiteral("ReturLaba"),       QStringLiteral("Pembulatan"),
        QStringLiteral("DiskonRp"),      QStringLiteral("Operator"),        QStringLiteral("SalesKode"),
        QStringLiteral("SalesNama"),     QStringLiteral("SalesTelpon"),     QStringLiteral("PelangganKode"),
        QStringLiteral("PelangganNama"), QStringLiteral("PelangganAlamat"), QStringLiteral("PelangganTelpon"),
        QStringLiteral("Keterangan")};
    const ListQuery q = sales::saleListConditions(filter);
    SalesReport report;
    const QString two = QStringLiteral("  ");
    // The rows are made as they are read: the read itself is not kept.
    db.forEachRow(selectColumns(columns, kSales) + q.whereClause() + QStringLiteral(" ORDER BY \"Faktur\""), q.params(), [&](const Row& r) {
        QStringList v;
        v.reserve(15);
        v << r.text(0) << dayCell(r.value(1)) << r.text(2) << dayCell(r.value(3));
        // Same order as columns 4 to 9, so that c selects both the column and its sum.
        double* sums[] = {&report.totals.grandTotal, &report.totals.laba,       &report.totals.returRp,
                          &report.totals.returLaba,  &report.totals.pembulatan, &report.totals.diskon};
        for (int c = 0; c < 6; ++c) {
            // The sum takes the rounded cell, not the stored value: 10.5 and 12.5 are shown as 10
            // and 12 and total 22, not 23.
            const QString cell = wholeCell(r.value(4 + c));
            *sums[c] += leadingNumber(cell);
            v << cell;
        }
        // Five more cells bring the row to 15: the operator, a fixed arrow, the sales person's
        // three columns joined into one, the customer's four likewise, and Keterangan.
        v << r.text(10) << QStringLiteral("  =>") << (r.text(11) + two + r.text(12) + two + r.text(13))
          << (r.text(14) + two + r.text(15) + two + r.text(16) + two + r.text(17)) << r.text(18);
        report.rows.append({v});
    });
    return report;
}

QStringList CustomerSalesReport::totalTexts() const {
    if (rows.isEmpty())
        return {QString(), QString()};
    return {groupedTotal(grandTotal), groupedTotal(laba)};
}

// Shared by customerSalesReport and salesPerCustomer. The caller has to test the rows it gets with
// `keeps` of the same CodeBox, as both do.
ListQuery customerSalesConditions(const QDate& from, const QDate& to, const QString& tunaiKredit,
                                  const CodeBox& pelanggan) {
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), from, to);
    const QString t = tunaiKredit.trimmed();
    // The typed word may be in capitals or not, but the value bound is the capital form. KREDIT
    // means unlike TUNAI, so a sale with other terms, say "TRANSFER", counts as credit. A NULL in
    // TunaiKredit meets neither comparison in SQL.
    if (t.compare(QLatin1String("tunai"), Qt::CaseInsensitive) == 0)
        q.where(QStringLiteral("\"TunaiKredit\" = ?"), {QStringLiteral("TUNAI")});
    else if (t.compare(QLatin1String("kredit"), Qt::CaseInsensitive) == 0)
        q.where(QStringLiteral("\"TunaiKredit\" <> ?"), {QStringLiteral("TUNAI")});
    else
        filterByBox(q, QStringLiteral("TunaiKredit"), t);
    pelanggan.narrow(q, QStringLiteral("PelangganKode"));
    return q;
}

CustomerSalesReport customerSalesReport(Db& db, const QDate& from, const QDate& to, const QString& tunaiKredit,
                                        const QString& pelangganKode) {
    static const QStringList columns = {QStringLiteral("Faktur"),     QStringLiteral("Tanggal"),
                                        QStringLiteral("TunaiKredit"), QStringLiteral("JatuhTempo"),
                                        QStringLiteral("GrandTotal"), QStringLiteral("Laba"),
                                        QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama")};
    const CodeBox pelanggan(db, QStringLiteral("MASTERPELANGGAN"), pelangganKode);
    const ListQuery q = customerSalesConditions(from, to, tunaiKredit, pelanggan);
    CustomerSalesReport report;
    for (const Row& r : db.query(selectColumns(columns, kSales) + q.whereClause(), q.params())) {
        // Skipped before the totals are touched, so these cover the listed sales alone.
        if (!pelanggan.keeps(r.text(6)))
            continue;
        const QString grand = wholeCell(r.value(4));
        const QString laba = wholeCell(r.value(5));
        report.grandTotal += leadingNumber(grand);
        report.laba += leadingNumber(laba);
        report.rows.append({{r.text(0), dayCell(r.value(1)), r.text(2), dayCell(r.value(3)), grand, laba, r.text(6), r.text(7)}});
    }
    return report;
}

// ---------------------------------------------------------------------------------------------

QString PartyFilterLine::text() const {
    // Empty parts are not left out: a party with four empty texts still yields the three dashes.
    const QString dash = QStringLiteral(" - ");
    return kode + dash + nama + dash + alamat + dash + telpon;
}

void beginReportPrint(ColumnPrinter& p, double points) {
    p.setFont(QStringLiteral("Verdana"), points);
    p.setBold(false);
    p.setColour(Qt::black);
}

void blankLine(ColumnPrinter& p) {
    p.printHere(QStringLiteral(" "));
    p.endLine();
}

// An empty std::function counts as false, which picks the system clock. The time is taken at the
// call, so pages stamped one after another may carry different times.
QString printStamp(const std::function<QDateTime()>& clock, const QString& operatorName) {
    return printedByLine(clock ? clock() : QDateTime::currentDateTime(), operatorName);
}

void printSummaryHead(ColumnPrinter& p, const QStringList& header, const QString& title, const QString& rule,
                      std::span<const QPair<int, const char*>> heads) {
    auto line = [&p](const QString& text) {
        p.print(5, text);
        p.endLine();
    };
    blankLine(p);
    blankLine(p);
    blankLine(p);
    for (const QString& h : header)
        line(h);
    blankLine(p);
    line(title.toUpper());
    line(rule);
    // The heads share one line, hence a single endLine after the loop, whereas the header lines,
    // title and rules end their own through `line`.
    for (const auto& h : heads)
        p.print(h.first, QString::fromLatin1(h.second));
    p.endLine();
    line(rule);
}

bool printSalesReport(ColumnPrinter& p, const SalesReportSnapshot& s) {
    const QString rule(183, u'-');
    // Head and cell have separate columns because two of them differ: Tunai/Kredit stands at 48
    // over cells at 50, Jth.Tempo at 65 over cells at 63. `amount` marks the cells that are read
    // back as numbers and grouped for print.
    struct Column {
        int head, cell;
        const char* text;
        bool amount;
    };
    static const Column columns[] = {{10, 10, "Faktur", false},     {32, 32, "Tanggal", false},   {48, 50, "Tunai/Kredit", false},
                                     {65, 63, "Jth.Tempo", false},  {80, 80, "GrandTotal", true}, {95, 95, "Laba", true},
                                     {110, 110, "ReturRp.", true},  {125, 125, "ReturLaba", true}, {140, 140, "Pembulatan", true},
                                     {155, 155, "DiskonRp", true}};
    beginReportPrint(p, 7);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        p.setBold(true);
        p.print(55, QStringLiteral("LAPORAN PENJUALAN"));
        // The fixed indexes rely on a header that is either empty or has at least three lines.
        if (!header.isEmpty()) {
            p.print(1, header[0]);
            p.print(1, header[1]);
            p.print(1, header[2] + u' ');
        }
        p.setBold(false);
        p.print(1, QStringLiteral("MULAI TANGGAL"));
        p.print(25, s.tgl1);
        p.print(1, QStringLiteral("S/D TANGGAL"));
        p.print(25, s.tgl2);
        p.print(1, QStringLiteral("Operator"));
        p.print(25, s.operatorFilter);
        p.print(1, QStringLiteral("Sales"));
        p.print(25, s.sales.text());
        p.print(1, QStringLiteral("Pelanggan"));
        p.print(25, s.pelanggan.text());
        p.print(1, printStamp(s.clock, s.operatorName));
        p.print(1, rule);
        p.print(1, s.title.toUpper());
        p.print(1, rule);
        p.print(1, QStringLiteral("No."));
        for (const Column& c : columns)
            p.print(c.head, QString::fromLatin1(c.text));
        p.print(1, rule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(1, double(i + 1));
        // Ten cells match the ten entries of `columns`; value() gives empty text for a cell the
        // row lacks.
        for (int c = 0; c < 10; ++c)
            p.print(columns[c].cell, columns[c].amount ? dotGroupedTotal(leadingNumber(cells.value(c))) : cells.value(c));
        p.endLine();
    };
    pages.closing = [&](int) { p.print(1, rule); };
    printPagedRows(p, pages);
    // Four blocks stand side by side at columns 1, 35, 70 and 105: before returns, returns, after
    // returns, rounding with discount. That is why the totals are picked out of order: 0, 2, 6, 4
    // for the upper line and 1, 3, 7, 5 for the lower.
    const QStringList& t = s.totals;
    p.setBold(true);
    p.print(1, QStringLiteral("Sebelum Retur"));
    p.print(35, QStringLiteral("Retur"));
    p.print(70, QStringLiteral("Setelah Retur"));
    p.print(105, QStringLiteral("Pembulatan & Diskon"));
    p.setBold(false);
    p.print(1, rule);
    p.setBold(true);
    p.print(1, QStringLiteral("GrandTotal:  ") + t.value(0));
    p.print(35, QStringLiteral("Total Retur Rp:  ") + t.value(2));
    p.print(70, QStringLiteral("GrandTotal:  ") + t.value(6));
    p.print(105, QStringLiteral("Pembulatan:  ") + t.value(4));
    p.print(1, QStringLiteral("Laba:         ") + t.value(1));
    p.print(35, QStringLiteral("Laba Retur:    ") + t.value(3));
    p.print(70, QStringLiteral("Laba:        ") + t.value(7));
    p.print(105, QStringLiteral("DiskonRp:        ") + t.value(5));
    p.setBold(false);
    p.print(1, rule);
    return p.endDoc();
}

bool printCustomerSalesReport(ColumnPrinter& p, const CustomerSalesSnapshot& s) {
    const QString rule(137, u'_');
    static const QPair<int, const char*> heads[] = {{5, "No."},          {15, "Faktur"},     {35, "Tanggal"},
                                                    {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "GrandTotal"},
                                                    {110, "Laba"},       {130, "Kode Pel"},  {145, "Nama Pel"}};
    // An empty list still has its document ended and counts as success, whatever endDoc gives
    // back. printSalesReport has no such exit and prints its totals block even without rows.
    if (s.rows.isEmpty()) {  // nothing to print
        p.endDoc();
        return true;
    }
    beginReportPrint(p, 7);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] { printSummaryHead(p, header, s.title, rule, heads); };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(5, double(i + 1));
        // Entry 0 of `heads` is the running number, so cell c goes under heads[c + 1]: cell 0,
        // Faktur, at column 15 and cell 7, the customer name, at 145.
        for (int c = 0; c < 8; ++c)
            p.print(heads[c + 1].first, cells.value(c));
        blankLine(p);
    };
    // The figures come ready from the snapshot and do not depend on the rows of the page just
    // printed.
    pages.closing = [&](int) {
        p.print(5, rule);
        printPeriodLines(p, s.tgl1, s.tgl2, QStringLiteral("Total GrandTotal"), s.totalGrandTotal);
        p.print(5, QStringLiteral("PelangganKode"));
        p.print(30, s.pelangganKode);
        p.print(100, QStringLiteral("Total Laba"));
        p.print(120, s.totalLaba);
        p.print(5, rule);
        p.print(5, printStamp(s.clock, s.operatorName));
        blankLine(p);
        blankLine(p);
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::reports
