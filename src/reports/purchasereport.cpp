/*
 * Selects the purchases of a period by cash / credit, operator and supplier, totals the ones kept,
 * and prints them in two layouts. Selection has two stages, the SQL conditions and then keeps() on
 * each returned row, and only rows passing both are listed and summed. Both printouts start from
 * purchasePrint(), which sets the stamp, layout, heads and cells; they then add their own closing
 * lines, and the supplier one its head lines too, before calling printPeriodReport().
 */
#include "reports/purchasereport.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "reports/chosenparty.h"

namespace tk::reports {

namespace {

const QString kPurchases = QStringLiteral("PembelianGlobal");

}  // namespace

// An empty list has an empty total text rather than a zero.
QString PurchaseReport::totalText() const { return rows.isEmpty() ? QString() : groupedTotal(grandTotal); }

PurchaseReport purchaseReport(Db& db, const PurchaseReportFilter& f) {
    static const QStringList columns = {QStringLiteral("Faktur"),      QStringLiteral("Tanggal"),
                                        QStringLiteral("TunaiKredit"), QStringLiteral("JatuhTempo"),
                                        QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"),
                                        QStringLiteral("GrandTotal"),  QStringLiteral("Operator")};
    ListQuery q;
    q.days(QStringLiteral("Tanggal"), f.from, f.to);
    cashCreditCondition(q, f.tunaiKredit);
    if (!isAllFilter(f.operatorName))
        q.where(QStringLiteral("\"Operator\" = ?"), {f.operatorName.trimmed()});
    // The empty code stands for the purchases saved without a supplier, whether their code is empty or missing.
    CodeBox supplier;
    // Three cases: no code or "SEMUA" leaves `supplier` as constructed, an empty code adds its own
    // condition, and any other text goes to a CodeBox on MASTERSUPLIER. narrow() and keeps() run
    // in all three, so the code relies on a default CodeBox letting every row through.
    if (f.suplierKode && !isAllFilter(*f.suplierKode)) {
        if (f.suplierKode->trimmed().isEmpty())
            q.where(QStringLiteral("(\"SuplierKode\" = '' OR \"SuplierKode\" IS NULL)"));
        else
            supplier = CodeBox(db, QStringLiteral("MASTERSUPLIER"), *f.suplierKode);
    }
    // Must come before whereClause() and params() are read below, or its condition would miss the
    // query.
    supplier.narrow(q, QStringLiteral("SuplierKode"));
    PurchaseReport report;
    for (const Row& r : db.query(selectColumns(columns, kPurchases) + q.whereClause(), q.params())) {
        if (!supplier.keeps(r.text(4)))
            continue;
        const QString grand = r.text(6);
        // The sum takes the number the text begins with; the row keeps the stored text unchanged.
        report.grandTotal += leadingNumber(grand);
        report.rows.append({{r.text(0), dayCell(r.value(1)), r.text(2), dayCell(r.value(3)), r.text(4), r.text(5), grand,
                             r.text(7)}});
    }
    return report;
}

QString purchaseReportTitle(const QString& tunaiKredit) { return cashCreditTitle(QStringLiteral("LAPORAN PEMBELIAN"), tunaiKredit); }

QString supplierPurchaseReportTitle(const QString& tunaiKredit) {
    return cashCreditTitle(QStringLiteral("LAPORAN PEMBELIAN PERSUPLIER"), tunaiKredit);
}

SupplierDetails supplierDetails(Db& db, const QString& boxText) {
    const ChosenParty p = chosenParty(db, QStringLiteral("MASTERSUPLIER"), boxText);
    return {p.kode, p.nama, p.alamat, p.telpon};
}

// ---------------------------------------------------------------------------------------------

namespace {

// Shared by both printouts and built on the first call. After "No." come seven heads, in the order
// in which purchaseCells() gives its seven cells.
const QVector<ReportColumn>& purchaseHeads() {
    static const QVector<ReportColumn> heads = {
        {5, QStringLiteral("No.")},           {15, QStringLiteral("Faktur")},      {35, QStringLiteral("Tanggal")},
        {55, QStringLiteral("Tunai/Kredit")}, {75, QStringLiteral("Jth. Tempo")},  {95, QStringLiteral("Suplier")},
        {125, QStringLiteral("GrandTotal")},  {145, QStringLiteral("Operator")}};
    return heads;
}

// The printed cells of a listed purchase: the supplier as its code, "/" and the first four letters of its name.
QVector<QStringList> purchaseCells(const QVector<QStringList>& rows) {
    QVector<QStringList> out;
    out.reserve(rows.size());
    // Eight cells become seven: code "S01" and name "ABCDEF" print as "S01/ABCD", and a purchase
    // with neither prints "/" alone.
    for (const QStringList& c : rows)
        out.append({c.value(0), c.value(1), c.value(2), c.value(3), c.value(4) + u'/' + c.value(5).left(4), c.value(6),
                    c.value(7)});
    return out;
}

PeriodPrint purchasePrint(const PurchaseReportSnapshot& s, const PeriodPrintLayout& layout) {
    PeriodPrint p;
    static_cast<PeriodStamp&>(p) = s;
    p.layout = layout;
    p.heads = purchaseHeads();
    p.rows = purchaseCells(s.rows);
    return p;
}

}  // namespace

bool printPurchaseReport(ColumnPrinter& printer, const PurchaseReportSnapshot& s) {
    PeriodPrint p = purchasePrint(s, {7, false, QString(119, u'_'), 60, 3, HeaderStyle::OwnLines, 2});
    const QString rule = p.layout.rule;
    p.closing = [&s, rule](ColumnPrinter& c, int) {
        c.print(5, rule);
        labelLine(c, QStringLiteral("MULAI TANGGAL"), 30, s.tgl1);
        labelLine(c, QStringLiteral("S/D TANGGAL"), 30, s.tgl2);
        // labelLine() leaves its line open, so the total continues on the "S/D TANGGAL" line.
        // Printing it after the "Operator" label instead would move it to that line.
        c.print(95, QStringLiteral("Total GrandTotal"));
        c.print(120, s.total);
        labelLine(c, QStringLiteral("Operator"), 30, s.operatorFilter);
        c.print(5, rule);
    };
    return printPeriodReport(printer, p);
}

bool printSupplierPurchaseReport(ColumnPrinter& printer, const PurchaseReportSnapshot& s) {
    PeriodPrint p = purchasePrint(s, {7, true, QString(119, u'_'), 60, 2, HeaderStyle::OwnLines, 2});
    const QString rule = p.layout.rule;
    p.headLines = [&s](ColumnPrinter& c) {
        const QPair<QString, QString> lines[] = {
            {QStringLiteral("Periode"), s.tgl1 + QStringLiteral(" - ") + s.tgl2},
            {QStringLiteral("Kode Suplier"), s.supplier.kode},
            {QStringLiteral("Nama Suplier"), s.supplier.nama},
            {QStringLiteral("Alamat Suplier"), s.supplier.alamat},
            {QStringLiteral("Telp. Suplier"), s.supplier.telpon}};
        for (const auto& [caption, value] : lines) {
            c.print(5, caption);
            c.print(24, QStringLiteral(":"));
            c.print(26, value);
        }
    };
    // The closing text is 101 characters plus the count's digits: 25 records make 103, from column
    // 5 to 107 at one character per column, short of the total at 125.
    const QString hyphens(39, u'-');
    const QString count = QString::number(s.rows.size());
    p.closing = [&s, rule, hyphens, count](ColumnPrinter& c, int) {
        c.print(5, rule);
        c.print(5, QStringLiteral("Total GrandTotal") + hyphens + count + QStringLiteral(" record") + hyphens);
        c.print(125, s.total);
        c.print(5, rule);
    };
    return printPeriodReport(printer, p);
}

}  // namespace tk::reports
