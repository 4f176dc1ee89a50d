/*
 * Lists a period's invoices for two customer kinds, sums each kind's profit, splits the sums into
 * percentage shares and prints the result. commissionReport fills the rows and sums; amounts and
 * labelTexts derive the figures from them through the table in commissionAmounts. The two print
 * functions work from a CommissionSnapshot alone and do not query the database. The order of the
 * table ties these steps together, because the split printout picks its amounts by index.
 */
#include "reports/commissionreport.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "print/pagedrows.h"
#include "reports/salesreport.h"

namespace tk::reports {

// Positions matter: printCommissionSplit reads entries 0 and 7 as the two profit sums and the
// others as shares, so a row inserted or moved here changes what its lines print. A percent of 0
// marks the sum itself.
const QVector<CommissionAmount>& commissionAmounts() {
    static const QVector<CommissionAmount> amounts = {
        {QStringLiteral("TxtTotalLabaUMUM"), QStringLiteral("Laba dari Pelanggan UMUM (16%)"), false, 0},
        {QStringLiteral("TxtKomisiDokter"), QStringLiteral("Dokter (3.5%)"), false, 3.5},
        {QStringLiteral("TxtKomisiRS"), QStringLiteral("RS (2%)"), false, 2},
        {QStringLiteral("TxtKomisiRuangan"), QStringLiteral("Ruangan (3.5%)"), false, 3.5},
        {QStringLiteral("TxtKomisiKaryawanNonMedis"), QStringLiteral("Kywn Non-Medis (1%)"), false, 1},
        {QStringLiteral("TxtKomisiKaryawanInstalasiFarmasi"), QStringLiteral("Kywn Farmasi (3.29%)  "), false, 3.29},
        {QStringLiteral("TxtKomisiDirekturRS"), QStringLiteral("Direktur RS (0.5%)"), false, 0.5},
        {QStringLiteral("TxtTotalLabaRS"), QStringLiteral("Laba dari Karyawan RS (5%)"), true, 0},
        {QStringLiteral("TxtKomisiRS2"), QStringLiteral("RS (2.5%)"), true, 2.5},
        {QStringLiteral("TxtKomisiKaryawanInstalasiFarmasi2"), QStringLiteral("Kywn Farmasi (2.5%)"), true, 2.5},
    };
    return amounts;
}

QVector<double> CommissionReport::amounts() const {
    // Every figure passes through its label's text (15 significant digits) before it is used.
    const double umum = storedValue(labaUmum);
    const double staff = storedValue(labaRs);
    QVector<double> out;
    for (const CommissionAmount& a : commissionAmounts()) {
        const double sum = a.staff ? staff : umum;
        // A share is its percent out of the kind's whole percent: a general sum of 160000 gives
        // 3.5 / 16 × 160000 = 35000 for a 3.5% row, and a staff sum of 1000 gives 2.5 / 5 × 1000 =
        // 500.
        out << (a.percent == 0 ? sum : storedValue(a.percent / (a.staff ? 5.0 : 16.0) * sum));
    }
    return out;
}

// Each amount is rounded by itself, so the share texts need not add up to the text of their sum: a
// staff sum of 1001 gives two shares of 500.5, and both become "500" because a half goes to the
// even neighbour.
QStringList CommissionReport::labelTexts() const {
    QStringList out;
    for (double v : amounts())
        out << plainNumber(roundHalfEven(v));
    return out;
}

CommissionReport commissionReport(Db& db, const QDate& from, const QDate& to) {
    static const QStringList columns = {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("HPP"),
                                        QStringLiteral("Laba"), QStringLiteral("PelangganJenis")};
    // Runs once per kind: it returns the rows and adds their profits to the caller's sum, which
    // has to start at 0 as the report's fields do.
    auto kind = [&](const QString& jenis, double& sum) {
        ListQuery q;
        q.days(QStringLiteral("Tanggal"), from, to);
        q.where(QStringLiteral("\"PelangganJenis\" = ?"), {jenis});
        QVector<CommissionRow> rows;
        for (const Row& r : db.query(selectColumns(columns, QStringLiteral("PenjualanGlobal")) + q.whereClause() +
                                         QStringLiteral(" ORDER BY \"Faktur\""),
                                     q.params())) {
            // A null cost leaves its cell empty, which keeps it apart from a stored cost of 0.
            const bool hasHpp = !r.value(2).isNull();
            rows.append({r.text(0), dayCell(r.value(1)), hasHpp ? plainNumber(leadingNumber(r.text(2))) : QString(),
                         r.text(3), r.text(4)});
            // The sum takes the number at the start of the profit's text, while the row keeps that
            // text as stored.
            sum += leadingNumber(r.text(3));
        }
        return rows;
    };
    CommissionReport report;
    report.umum = kind(QStringLiteral("UMUM"), report.labaUmum);
    report.rs = kind(QStringLiteral("RS"), report.labaRs);
    return report;
}

// ---------------------------------------------------------------------------------------------

namespace {

const QString kRule(119, u'_');

}  // namespace

bool printCommissionSplit(ColumnPrinter& p, const CommissionSnapshot& s) {
    // An empty list still ends the document and counts as success, whatever endDoc returns.
    if (s.rows.isEmpty()) {  // not even the head
        p.endDoc();
        return true;
    }
    const QStringList& a = s.amounts;
    auto rupiah = [&a](int i) { return QStringLiteral("Rp. ") + groupedTotalOf(a.value(i)); };
    // Two amounts and their sum: "1,250+500 = Rp. 1,750".
    auto pair = [&a](int first, int second) {
        // Adds the rounded label texts, not the exact shares, so the printed sum agrees with the
        // two figures beside it: "500" and "500" give 1,000 even where each exact share was 500.5.
        return groupedTotalOf(a.value(first)) + u'+' + groupedTotalOf(a.value(second)) + QStringLiteral(" = Rp. ") +
               groupedTotal(leadingNumber(a.value(first)) + leadingNumber(a.value(second)));
    };
    auto line = [&p](const char* label, const QString& value) {
        p.print(3, QString::fromLatin1(label));
        p.print(47, QStringLiteral(":"));
        p.print(50, value);
        p.endLine();
    };
    beginReportPrint(p, 6);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    int i = 0;
    for (;;) {
        blankLine(p);
        blankLine(p);
        // Set again for each block, because the head's last line switches to size 6 and regular
        // weight for the rows.
        p.setFontSize(10);
        p.setBold(true);
        for (const QString& h : header) {
            p.print(3, h);
            p.endLine();
        }
        blankLine(p);
        p.print(3, s.title.toUpper());
        p.endLine();
        line("Periode", s.tgl1 + QStringLiteral(" - ") + s.tgl2);
        line("Total Laba dari Pelanggan UMUM (16%)", rupiah(0));
        line("Total Laba dari Krywn RS (5%)", rupiah(7));
        blankLine(p);
        line("KomisiRS (2%Umum + 2.5%RS)", pair(2, 8));
        line("Kywn Farmasi (3.29%Umum + 2.5%RS)", pair(5, 9));
        line("KomisiDokter (3.5%Umum)", rupiah(1));
        line("KomisiRuangan (3.5%Umum)", rupiah(3));
        line("KomisiKaryawanNonMedis (1%Umum)", rupiah(4));
        p.print(3, QStringLiteral("KomisiDirekturRS (0.5%Umum)"));
        p.print(47, QStringLiteral(":"));
        p.print(50, rupiah(6));
        p.setFontSize(6);  // back to the list's font before the line ends
        p.setBold(false);
        p.endLine();
        blankLine(p);
        p.print(5, kRule);
        static const QPair<int, const char*> heads[] = {{5, "No."}, {15, "Faktur"}, {40, "Tanggal"},
                                                        {60, "HPP"}, {80, "Laba"},   {100, "Jenis Pel"}};
        for (const auto& h : heads)
            p.print(h.first, QString::fromLatin1(h.second));
        p.print(5, kRule);
        // A block holds up to a million rows, so every real list is one head and all its rows; the
        // rows that do not fit run on over the following pages.
        int r = 0;
        while (r <= 1000089 && i < s.rows.size()) {
            const QStringList& cells = s.rows[i];
            ++i;
            ++r;
            p.printNumber(5, double(i));
            // heads[0] belongs to the running number, so cell c stands under heads[c + 1]; a
            // missing cell prints as empty text.
            for (int c = 0; c < 5; ++c)
                p.print(heads[c + 1].first, cells.value(c));
            p.endLine();
        }
        p.print(5, kRule);
        p.endLine();
        // A block below the limit has run out of rows. A full one holds 1000090 rows, and the loop
        // goes on with a new page and head only when rows remain.
        if (r < 1000080 || i >= s.rows.size())
            break;
        p.newPage();
    }
    return p.endDoc();
}

bool printCommissionSummary(ColumnPrinter& p, const CommissionSnapshot& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    static const QPair<int, const char*> heads[] = {{5, "No."},          {15, "Faktur"},     {35, "Tanggal"},
                                                    {55, "Tunai/Kredit"}, {75, "Jth. Tempo"}, {95, "Modal"},
                                                    {110, "GrandTotal"},  {130, "Laba"},      {145, "Operator"}};
    auto atFive = [&p](const QString& text) {
        p.print(5, text);
        p.endLine();
    };
    p.requestA4Paper();
    beginReportPrint(p, 7);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    // The callbacks below refer to locals of this function, so pages must not be kept beyond it.
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.heading = [&] { printSummaryHead(p, header, s.title, kRule, heads); };
    pages.row = [&](int i) {
        // The list has five columns after its number: the heads past "Tanggal" stand over the
        // cost, the profit and the kind, and nothing stands under the last three.
        const QStringList& cells = s.rows[i];
        p.printNumber(5, double(i + 1));
        // The limit of 8 keeps heads[c + 1] within the nine heads, however many cells a row
        // brings.
        for (int c = 0; c < cells.size() && c < 8; ++c)
            p.print(heads[c + 1].first, cells[c]);
        p.endLine();
    };
    pages.closing = [&](int) {
        atFive(kRule);
        p.print(5, QStringLiteral("MULAI TANGGAL"));
        p.print(30, s.tgl1);
        p.print(100, QStringLiteral("Total Modal"));
        p.endLine();
        p.print(5, QStringLiteral("S/D TANGGAL"));
        p.print(30, s.tgl2);
        p.print(100, QStringLiteral("Total GrandTotal"));
        p.endLine();
        p.print(5, QStringLiteral("Operator"));
        p.print(100, QStringLiteral("Total Laba"));
        p.print(120, s.totalHpp);
        p.endLine();
        atFive(kRule);
        atFive(printStamp(s.clock, s.operatorName));
        blankLine(p);
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::reports
