/*
 * Turns the sold lines of a period into report rows and prints a copy of such rows. The reading
 * half takes its conditions from the sales list's filter and returns each line as a flat list of
 * texts. The printing half never touches the database: it works from a snapshot of texts, hands
 * heading, row and closing callbacks to printPagedRows, and then ends the document. Both halves
 * depend on the same cell order, because the printed columns are picked by position.
 */
#include "reports/detailreport.h"

#include "db/listquery.h"
#include "print/pagedrows.h"

namespace tk::reports {

QString detailSalesReportTitle(const QString& tunaiKredit) {
    // The sales report's title with "DETAIL" after "LAPORAN PENJUALAN".
    static const QString base = QStringLiteral("LAPORAN PENJUALAN");
    // The suffix is whatever follows the base text: "LAPORAN PENJUALAN TUNAI" loses its first 17
    // characters and becomes "LAPORAN PENJUALAN DETAIL TUNAI". This holds only while
    // salesReportTitle begins its titles with exactly the text in base.
    const QString title = salesReportTitle(tunaiKredit);
    if (title.isEmpty())
        return title;
    return base + QStringLiteral(" DETAIL") + title.mid(base.size());
}

QVector<SalesReportRow> detailSalesReport(Db& db, const sales::SaleListFilter& filter) {
    // The order is fixed by the index loops below: 1 is the date, 2 to 7 the goods and amounts, 8
    // to 14 the parties.
    static const QStringList columns = {
        QStringLiteral("Faktur"),        QStringLiteral("Tanggal"),         QStringLiteral("Kode"),
        QStringLiteral("Nama"),          QStringLiteral("Jumlah"),          QStringLiteral("Satuan"),
        QStringLiteral("HargaBersih"),   QStringLiteral("Total"),           QStringLiteral("SalesKode"),
        QStringLiteral("SalesNama"),     QStringLiteral("SalesTelpon"),     QStringLiteral("PelangganKode"),
        QStringLiteral("PelangganNama"), QStringLiteral("PelangganAlamat"), QStringLiteral("PelangganTelpon")};
    // The lines carry their sale's date, terms, operator and parties, so the sales list's conditions
    // apply to them as they stand.
    const ListQuery q = sales::saleListConditions(filter);
    // Lines are sorted by invoice number only, so the order of lines within one invoice is left to
    // the database.
    const Rows rows = db.query(selectColumns(columns, QStringLiteral("PenjualanDetail")) + q.whereClause() +
                                   QStringLiteral(" ORDER BY \"Faktur\""),
                               q.params());
    QVector<SalesReportRow> out;
    out.reserve(rows.size());
    for (const Row& r : rows) {
        QStringList v;
        v.reserve(16);
        v << r.text(0) << dayCell(r.value(1));
        for (int c = 2; c < 8; ++c)
            v << r.text(c);
        // The arrow becomes cell 8 and shifts the party columns by one: SalesKode is query column
        // 8 but cell 9.
        v << QStringLiteral("  =>");
        for (int c = 8; c < columns.size(); ++c)
            v << r.text(c);
        out.append({v});
    }
    return out;
}

bool printDetailSalesReport(ColumnPrinter& p, const DetailSalesSnapshot& s) {
    // Returns true whatever endDoc gives, since an empty list counts as done.
    if (s.rows.isEmpty()) {  // nothing to print, no page
        p.endDoc();
        return true;
    }
    // Entry 0 is the running number, so cell c prints at entry c + 1: cell 0 (Faktur) at column
    // 15, cell 7 (Total) at 155.
    static const QPair<int, const char*> heads[] = {{5, "No."},     {15, "Faktur"},  {37, "Tanggal"},
                                                    {55, "Kode"},   {75, "Nama"},    {120, "Jumlah"},
                                                    {130, "Satuan"}, {140, "HargaBersih"}, {155, "Total"}};
    const QString rule(185, u'-');
    auto filterLine = [&p](const char* label, const QString& value) {
        p.print(5, QString::fromLatin1(label));
        p.print(30, value);
    };
    beginReportPrint(p, 6);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    // The callbacks hold references to locals of this function, so they may run only until it
    // returns.
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] {
        blankLine(p);
        blankLine(p);
        // Each header line at column 5 without ending its line: a line that follows a printed one
        // begins a new line, an empty one takes no line of its own; a blank ends the last one.
        for (const QString& h : header)
            p.print(5, h);
        blankLine(p);
        p.print(5, s.title.toUpper());
        p.endLine();
        p.print(5, rule);
        for (const auto& h : heads)
            p.print(h.first, QString::fromLatin1(h.second));
        p.print(5, rule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(5, double(i + 1));
        // value(c) gives an empty text for a missing cell, so a short row prints blanks instead of
        // failing.
        for (int c = 0; c < 8; ++c)
            p.print(heads[c + 1].first, cells.value(c));
        p.endLine();
    };
    pages.closing = [&](int) {
        p.print(5, rule);
        filterLine("MULAI TANGGAL", s.tgl1);
        filterLine("S/D TANGGAL", s.tgl2);
        filterLine("Operator", s.operatorFilter);
        filterLine("Sales", s.sales.text());
        filterLine("Pelanggan", s.pelanggan.text());
        filterLine("Dokter", s.dokter.text());
        p.print(5, rule);
        p.print(5, printStamp(s.clock, s.operatorName));
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::reports
