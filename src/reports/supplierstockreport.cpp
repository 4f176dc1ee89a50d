#include "reports/supplierstockreport.h"

#include "core/numbers.h"
#include "db/listquery.h"
#include "print/pagedrows.h"
#include "print/tabularreport.h"
#include "reports/reportfilters.h"

namespace tk::reports {

QString SupplierStock::totalText() const { return rows.isEmpty() ? QString() : reportTotalText(jumlah); }

SupplierStock supplierStock(Db& db, const QString& suplierKode) {
    static const QStringList columns = {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"),
                                        QStringLiteral("Jumlah"), QStringLiteral("Satuan")};
    ListQuery q;
    equalUnlessAll(q, QStringLiteral("SuplierKode"), suplierKode);
    const Rows rows = db.query(selectColumns(columns, QStringLiteral("MASTERBARANG")) + q.whereClause(), q.params());
    SupplierStock report;
    report.rows.reserve(rows.size());
    for (const Row& r : rows) {
        const QString jumlah = r.text(3);
        report.jumlah += leadingNumber(jumlah);
        report.rows.append({{r.text(0), r.text(1), r.text(2), jumlah, r.text(4)}});
    }
    return report;
}

bool printSupplierStock(ColumnPrinter& p, const SupplierStockSnapshot& s) {
    if (s.rows.isEmpty()) {
        p.endDoc();
        return true;
    }
    const QString rule(107, u'_');
    auto blankLine = [&p] {
        p.printHere(QStringLiteral(" "));
        p.endLine();
    };
    auto field = [&p](const char* label, const QString& value) {
        p.print(5, QString::fromLatin1(label));
        p.print(24, QStringLiteral(":"));
        p.print(26, value);
    };
    p.setPageSize(QPageSize::A4);  // the print quality stays as the printer has it
    p.setFont(QStringLiteral("Verdana"), 8);
    p.setBold(false);
    p.setColour(Qt::black);
    const QStringList header = s.header.headerLines(HeaderLines::Form::Trimmed);
    PagedRows pages;
    pages.count = int(s.rows.size());
    pages.perPage = 80;
    pages.heading = [&] {
        blankLine();
        blankLine();
        for (const QString& h : header) {  // an empty value still takes its line
            p.print(5, h);
            p.endLine();
        }
        blankLine();
        p.print(5, s.title.toUpper());
        p.endLine();
        field("Kode Suplier", s.suplierKode);
        field("Nama Suplier", s.nama);
        field("Alamat Suplier", s.alamat);
        field("Telp. Suplier", s.telpon);
        p.print(5, rule);
        p.print(5, QStringLiteral("No."));
        p.print(15, QStringLiteral("Kode"));
        p.print(40, QStringLiteral("Nama"));
        p.print(80, QStringLiteral("Kategori"));
        p.print(110, QStringLiteral("Stok"));
        p.print(125, QStringLiteral("Satuan"));
        p.print(5, rule);
    };
    pages.row = [&](int i) {
        const QStringList& cells = s.rows[i];
        p.printNumber(5, double(i + 1));
        p.print(15, cells.value(0));
        p.print(40, cells.value(1).left(36));
        p.print(80, cells.value(2).left(20));
        p.print(110, cells.value(3));
        p.print(125, cells.value(4).left(10));
        blankLine();
    };
    pages.closing = [&](int) {
        p.print(5, rule);
        p.print(5, printedByLine(s.clock ? s.clock() : QDateTime::currentDateTime(), s.operatorName));
        blankLine();
        blankLine();
    };
    printPagedRows(p, pages);
    return p.endDoc();
}

}  // namespace tk::reports
