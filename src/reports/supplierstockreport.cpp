/*
 * Builds the stock per supplier list from MASTERBARANG and lays the window's copy of it out for
 * print. supplierStock() lets the supplier box narrow the query, checks each row again and adds up
 * the stock of the rows it keeps. printSupplierStock() reads no database: it describes the page in
 * a ColumnPages and hands that over with the snapshot's own rows and texts.
 */
#include "reports/supplierstockreport.h"

#include "core/formats.h"
#include "db/listquery.h"
#include "reports/chosenparty.h"
#include "reports/columnpages.h"
#include "reports/reportframe.h"

namespace tk::reports {

QString SupplierStock::totalText() const { return rows.isEmpty() ? QString() : groupedTotal(jumlah); }

SupplierStock supplierStock(Db& db, const QString& suplierKode) {
    // The order fixes the indexes used in the loop: 0 to 4 become the listed values, 5 is the
    // supplier code, read for the check only.
    static const QStringList columns = {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"),
                                        QStringLiteral("Jumlah"), QStringLiteral("Satuan"), QStringLiteral("SuplierKode")};
    ListQuery q;
    const CodeBox supplier(db, QStringLiteral("MASTERSUPLIER"), suplierKode);
    supplier.narrow(q, QStringLiteral("SuplierKode"));
    const Rows rows = db.query(selectColumns(columns, QStringLiteral("MASTERBARANG")) + q.whereClause(), q.params());
    SupplierStock report;
    report.rows.reserve(rows.size());
    for (const Row& r : rows) {
        // Stands before the sum, so a row the box does not keep adds nothing to the total either.
        if (!supplier.keeps(r.text(5)))
            continue;
        const QString jumlah = r.text(3);
        report.jumlah += reportNumber(jumlah);
        report.rows.append({{r.text(0), r.text(1), r.text(2), jumlah, r.text(4)}});
    }
    return report;
}

bool printSupplierStock(ColumnPrinter& p, const SupplierStockSnapshot& s) {
    ColumnPages d;
    d.fontFamily = QStringLiteral("Verdana");
    d.fontSize = 8;
    d.a4 = true;  // the print quality stays as the printer has it
    d.left = 5;
    d.blankLinesAtTop = 2;
    d.headerLinesOwnLines = true;  // an empty header value still takes its line
    d.blankLinesAfterHeader = 1;
    d.title = s.title.toUpper();
    // Captures by reference; s and d outlive the call of printColumnPages() that is given the
    // layout.
    d.afterTitle = [&](ColumnPrinter& printer) {
        const QPair<QString, QString> block[] = {{QStringLiteral("Kode Suplier"), s.suplierKode},
                                                 {QStringLiteral("Nama Suplier"), s.nama},
                                                 {QStringLiteral("Alamat Suplier"), s.alamat},
                                                 {QStringLiteral("Telp. Suplier"), s.telpon}};
        for (const auto& [label, value] : block)
            printLabelledLine(printer, label, value);
    };
    d.rule = QString(107, u'_');
    d.numberColumn = 5;
    d.heads = {{5, QStringLiteral("No.")},       {15, QStringLiteral("Kode")}, {40, QStringLiteral("Nama")},
               {80, QStringLiteral("Kategori")}, {110, QStringLiteral("Stok")}, {125, QStringLiteral("Satuan")}};
    // The second figure is the index in a snapshot row, so 3, Jumlah, stands at 110 under the head
    // "Stok".
    d.cells = {{15, 0}, {40, 1, 36}, {80, 2, 20}, {110, 3}, {125, 4, 10}};
    d.rowsPerPage = 80;
    d.newPageAfter = 50;
    d.blankLineAfterStamp = true;
    return printColumnPages(p, d, s.header, s.rows, s.operatorName, s.clock);
}

}  // namespace tk::reports
