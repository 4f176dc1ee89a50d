#include "sales/salelist.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/listquery.h"

namespace tk::sales {

namespace {

const QString kSales = QStringLiteral("PenjualanGlobal");
const QString kLines = QStringLiteral("PenjualanDetail");

const QStringList kListColumns = {
    QStringLiteral("Faktur"),        QStringLiteral("Tanggal"),         QStringLiteral("TunaiKredit"),
    QStringLiteral("nHari"),         QStringLiteral("JatuhTempo"),      QStringLiteral("GrandTotal"),
    QStringLiteral("ReturRp"),       QStringLiteral("Operator"),        QStringLiteral("SalesKode"),
    QStringLiteral("SalesNama"),     QStringLiteral("SalesTelpon"),     QStringLiteral("PelangganKode"),
    QStringLiteral("PelangganNama"), QStringLiteral("PelangganAlamat"), QStringLiteral("PelangganTelpon"),
    QStringLiteral("Keterangan")};

SaleList listOf(const Rows& rows, bool withNote) {
    SaleList list;
    list.rows.reserve(rows.size());
    ColumnPositions at(kListColumns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        SaleListRow s;
        s.faktur = r.text(c[0]);
        s.tanggal = r.date(c[1]);
        s.tunaiKredit = r.text(c[2]);
        s.nHari = r.text(c[3]);
        s.jatuhTempo = r.date(c[4]);
        s.grandTotal = r.text(c[5]);
        if (!r.value(c[6]).isNull())
            s.returRp = r.number(c[6]);
        s.operatorName = r.text(c[7]);
        s.salesKode = r.text(c[8]);
        s.salesNama = r.text(c[9]);
        s.salesTelpon = r.text(c[10]);
        s.pelangganKode = r.text(c[11]);
        s.pelangganNama = r.text(c[12]);
        s.pelangganAlamat = r.text(c[13]);
        s.pelangganTelpon = r.text(c[14]);
        if (withNote)
            s.keterangan = r.text(c[15]);
        list.total += leadingNumber(s.grandTotal);
        list.rows.append(std::move(s));
    }
    return list;
}

// column = the box's text as typed, unless the box holds "SEMUA".
void boxFilter(ListQuery& q, const QString& column, const QString& box) {
    if (!isAllFilter(box))
        q.where(quoteIdentifier(column) + QStringLiteral(" = ?"), {box});
}

QVariant figureCell(const QVariant& stored) {
    const QString text = stored.toString();
    if (isPlainNumberText(text))
        return leadingNumber(text);
    return text;
}

}  // namespace

QStringList SaleListRow::cells(int number) const {
    return {QString::number(number),
            faktur,
            shortDate(tanggal),
            tunaiKredit,
            nHari,
            shortDate(jatuhTempo),
            grandTotal,
            returRp ? plainNumber(*returRp) : QString(),
            operatorName,
            QStringLiteral("  =>"),
            salesKode,
            salesNama,
            salesTelpon,
            pelangganKode,
            pelangganNama,
            pelangganAlamat,
            pelangganTelpon,
            keterangan};
}

ListQuery saleListConditions(const SaleListFilter& f) {
    ListQuery q;
    q.where(QStringLiteral("\"Tanggal\" >= ? AND \"Tanggal\" <= ?"),
            {Db::isoText(QDateTime(f.from, QTime(0, 0))), Db::isoText(QDateTime(f.to, QTime(0, 0)))});
    const QString terms = f.tunaiKredit.trimmed().toLower();
    if (terms == QLatin1String("tunai"))
        q.where(QStringLiteral("\"TunaiKredit\" = ?"), {f.tunaiKredit});
    else if (terms != QLatin1String("semua"))
        q.where(QStringLiteral("\"TunaiKredit\" <> ?"), {QStringLiteral("tunai")});
    boxFilter(q, QStringLiteral("Operator"), f.operatorName);
    boxFilter(q, QStringLiteral("SalesKode"), f.salesKode);
    boxFilter(q, QStringLiteral("PelangganKode"), f.pelangganKode);
    boxFilter(q, QStringLiteral("DokterKode"), f.dokterKode);
    return q;
}

SaleList saleList(Db& db, const SaleListFilter& f) {
    const ListQuery q = saleListConditions(f);
    return listOf(db.query(selectColumns(kListColumns, kSales) + q.whereClause() + QStringLiteral(" ORDER BY \"Faktur\""),
                           q.params()),
                  false);
}

SaleList searchSales(Db& db, const QString& keyword) {
    const QString sql = selectColumns(kListColumns, kSales) + QStringLiteral(" WHERE ") +
                        searchCondition({QStringLiteral("Faktur"), QStringLiteral("TunaiKredit"),
                                         QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama")});
    return listOf(db.query(sql, {likePattern(keyword)}), true);
}

PartyLines partyLines(Db& db, const QString& table, const QString& kode) {
    const auto r = db.first(QStringLiteral("SELECT \"Nama\", \"Alamat\", \"Telpon\" FROM ") + quotedTable(table) +
                                QStringLiteral(" WHERE \"Kode\" = ?"),
                            {kode.trimmed()});
    if (!r)
        return {};
    return {r->text(0), r->text(1), r->text(2)};
}

QStringList columnValues(Db& db, const QString& table, const QString& column) {
    QStringList out;
    for (const Row& r : db.query(selectColumns({column}, table)))
        out << r.text(0);
    return out;
}

// ---------------------------------------------------------------------------------------------

QStringList SaleDetailLine::cells(int number) const {
    return {QString::number(number), faktur, kode, nama, jumlah, satuan, hargaJual, diskon, total};
}

QVector<SaleDetailLine> saleDetailLines(Db& db, const QString& faktur) {
    return detailLines(db, kLines, QStringLiteral("HargaJual"), faktur);
}

QVector<SaleDetailLine> detailLines(Db& db, const QString& table, const QString& priceColumn, const QString& faktur) {
    const QStringList columns = {QStringLiteral("Faktur"), QStringLiteral("Kode"),   QStringLiteral("Nama"),
                                 QStringLiteral("Jumlah"), QStringLiteral("Satuan"), priceColumn,
                                 QStringLiteral("Diskon"), QStringLiteral("Total")};
    QVector<SaleDetailLine> lines;
    for (const Row& r : db.query(selectColumns(columns, table) + QStringLiteral(" WHERE \"Faktur\" = ?"), {faktur}))
        lines.append({r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6), r.text(7)});
    return lines;
}

bool printSaleDetail(ColumnPrinter& p, const SaleDetailSnapshot& s) {
    return printDetailLines(p, s, QStringLiteral("DETAIL PENJUALAN"), QStringLiteral("HargaJual"), QStringLiteral("Disc"));
}

bool printDetailLines(ColumnPrinter& p, const SaleDetailSnapshot& s, const QString& title, const QString& priceHead,
                      const QString& discountHead) {
    const QVector<QPair<int, QString>> heads = {
        {0, QStringLiteral("No")},    {10, QStringLiteral("No Faktur")}, {38, QStringLiteral("Kode")},
        {60, QStringLiteral("Nama")}, {110, QStringLiteral("Jumlah")},   {125, QStringLiteral("Satuan")},
        {140, priceHead},             {155, discountHead},               {170, QStringLiteral("Total")}};
    const QString rule(150, u'_');
    // On its side: the price, discount and total columns at 140 to 170 lie beyond an upright A4 sheet.
    p.requestLandscape();
    p.setFont(QStringLiteral("Arial"), 7);
    p.setColour(Qt::black);
    p.setBold(true);
    p.print(0, title);
    p.setBold(false);
    for (const QString& label : s.labels)
        p.print(0, label);
    int n = 0;
    while (n < s.lines.size()) {
        p.print(0, rule);
        for (const auto& h : heads)
            p.print(h.first, h.second);
        p.print(0, rule);
        int inBlock = 0;
        while (inBlock < 1000 && n < s.lines.size()) {
            const SaleDetailLine& l = s.lines[n];
            ++n;
            ++inBlock;
            p.printNumber(0, double(n));
            const QStringList cells = {l.faktur, l.kode, l.nama, l.jumlah, l.satuan, l.hargaJual, l.diskon, l.total};
            for (int i = 0; i < cells.size(); ++i)
                p.print(heads[i + 1].first, cells[i]);
        }
        if (inBlock == 1000)
            p.newPage();
    }
    p.print(0, rule);
    p.print(0, QStringLiteral(" "));
    return p.endDoc();
}

Sheet saleDetailSheet(Db& db, const QString& faktur) {
    static const QStringList figures = {
        QStringLiteral("Jumlah"),    QStringLiteral("JumlahRetur"), QStringLiteral("HargaBeli"),
        QStringLiteral("HargaJual"), QStringLiteral("Diskon"),      QStringLiteral("HargaBersih"),
        QStringLiteral("Total"),     QStringLiteral("Laba"),        QStringLiteral("LabaPerUnit"),
        QStringLiteral("PoinNominal")};
    return detailSheet(db, kLines, faktur, figures);
}

Sheet detailSheet(Db& db, const QString& table, const QString& faktur, const QStringList& figures) {
    Sheet sheet;
    sheet.headerRow = false;  // the first line in row 1, nothing formatted
    const Rows rows = db.query(QStringLiteral("SELECT * FROM ") + quotedTable(table) + QStringLiteral(" WHERE \"Faktur\" = ?"),
                               {faktur});
    const QStringList columns = findTable(table)->columnNames();
    ColumnPositions at(columns);
    for (const Row& r : rows) {
        const QVector<int>& c = at.of(r);
        SheetRow cells;
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = r.value(c[i]);
            if (v.isNull() || r.text(c[i]).isEmpty())
                cells.append(QVariant());
            else if (figures.contains(columns[i], Qt::CaseInsensitive))
                cells.append(figureCell(r.text(c[i])));
            else
                cells.append(r.text(c[i]));
        }
        sheet.rows.append(cells);
    }
    return sheet;
}

QString exportSaleDetail(Db& db, const QString& faktur, const QDateTime& moment) {
    return saveSpreadsheet(QStringLiteral("Penjualan"), saleDetailSheet(db, faktur), moment);
}

QString saleDetailExportMessage(const QString& path) {
    return QStringLiteral("Detail penjualan telah diekspor ke ") + path;
}

// ---------------------------------------------------------------------------------------------

QStringList SoldInvoice::cells(int number) const {
    return {QString::number(number), faktur, shortDateTime(tanggal), pelangganKode, pelangganNama, tunaiKredit};
}

namespace {
const QStringList kPickerColumns = {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("PelangganKode"),
                                    QStringLiteral("PelangganNama"), QStringLiteral("TunaiKredit")};

QVector<SoldInvoice> invoicesOf(const Rows& rows) {
    QVector<SoldInvoice> out;
    out.reserve(rows.size());
    for (const Row& r : rows)
        out.append({r.text(0), r.dateTime(1), r.text(2), r.text(3), r.text(4)});
    return out;
}
}  // namespace

QVector<SoldInvoice> soldInvoices(Db& db) { return invoicesOf(db.query(selectColumns(kPickerColumns, kSales))); }

QVector<SoldInvoice> searchSoldInvoices(Db& db, const QString& keyword) {
    const QString sql = selectColumns(kPickerColumns, kSales) + QStringLiteral(" WHERE ") +
                        searchCondition({QStringLiteral("Faktur"), QStringLiteral("PelangganKode"),
                                         QStringLiteral("PelangganNama"), QStringLiteral("TunaiKredit")});
    return invoicesOf(db.query(sql, {likePattern(keyword)}));
}

}  // namespace tk::sales
