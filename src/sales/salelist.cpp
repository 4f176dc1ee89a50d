/*
 * Reads the stored sales for the sales list, the detail window with its printout and spreadsheet,
 * and the invoice picker. The range list and the keyword search differ in their SQL but share
 * listOf(), which builds the rows and the total in one pass; the two picker reads share
 * invoicesOf() in the same way. In both cases the order of a column list ties the SELECT to the
 * code that reads its rows. The detail functions pass the sales names of tables and columns to the
 * shared document code. saleListFilter() turns the boxes of a list form into the filter that
 * saleListConditions() reads.
 */
#include "sales/salelist.h"

#include "core/numbers.h"
#include "core/terms.h"
#include "db/listquery.h"
#include "trade/detaillines.h"

namespace tk::sales {

namespace {

const QString kSales = QStringLiteral("PenjualanGlobal");
const QString kLines = QStringLiteral("PenjualanDetail");

// listOf() reads these by their place in the list, c[0] for Faktur up to c[15] for Keterangan. A
// column put in between shifts the ones after it, so a new one belongs at the end, or the indexes
// there must move along.
const QStringList kListColumns = {
    QStringLiteral("Faktur"),        QStringLiteral("Tanggal"),         QStringLiteral("TunaiKredit"),
    QStringLiteral("nHari"),         QStringLiteral("JatuhTempo"),      QStringLiteral("GrandTotal"),
    QStringLiteral("ReturRp"),       QStringLiteral("Operator"),        QStringLiteral("SalesKode"),
    QStringLiteral("SalesNama"),     QStringLiteral("SalesTelpon"),     QStringLiteral("PelangganKode"),
    QStringLiteral("PelangganNama"), QStringLiteral("PelangganAlamat"), QStringLiteral("PelangganTelpon"),
    QStringLiteral("Keterangan")};

// The sales the read gives, made as the read walks them: the read itself is not kept.
SaleList listOf(Db& db, const QString& sql, const QVariantList& params, bool withNote) {
    SaleList list;
    // Translates places in kListColumns into positions in the row that was read: c[5] is wherever
    // GrandTotal stands.
    ColumnPositions at(kListColumns);
    db.forEachRow(sql, params, [&](const Row& r) {
        const QVector<int>& c = at.of(r);
        SaleListRow s;
        s.faktur = r.text(c[0]);
        s.tanggal = r.date(c[1]);
        s.tunaiKredit = r.text(c[2]);
        s.nHari = r.text(c[3]);
        s.jatuhTempo = r.date(c[4]);
        s.grandTotal = r.text(c[5]);
        // NULL is tested first because a number read alone could not tell "no return yet" from
        // returns worth 0. cells() leaves the first blank and shows a figure for the second.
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
        // The column is selected in either case, but the range list leaves the cell empty.
        if (withNote)
            s.keterangan = r.text(c[15]);
        // The grand total stays a text so that the list can show it as stored, and its number is
        // taken here for the sum. This has to precede the append, which moves the row's texts
        // away.
        list.total += leadingNumber(s.grandTotal);
        list.rows.append(std::move(s));
    });
    return list;
}

// column = the box's text as typed, unless the box holds "SEMUA".
void boxFilter(ListQuery& q, const QString& column, const QString& box) {
    // The column name goes into the SQL as a quoted identifier because a placeholder can stand
    // only for a value; the box's text is bound.
    if (!isAllFilter(box))
        q.where(quoteIdentifier(column) + QStringLiteral(" = ?"), {box});
}

}  // namespace

// The order here is the order of the list's columns, 18 cells with the number. The fixed "  =>"
// cell separates the figures of the sale from the sales person and the customer, and it takes up a
// column although no field stands behind it.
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
    q.days(QStringLiteral("Tanggal"), f.from, f.to);
    const QString terms = f.tunaiKredit.trimmed();
    // Three cases: cash asks for equality, "semua" adds no condition, and any other text, such as
    // "KREDIT", asks for whatever is not "tunai". A row whose TunaiKredit is NULL passes neither
    // comparison, so it shows up only without this filter.
    if (isCash(terms))
        q.where(QStringLiteral("\"TunaiKredit\" = ?"), {f.tunaiKredit});
    else if (terms.compare(QLatin1String("semua"), Qt::CaseInsensitive) != 0)
        q.where(QStringLiteral("\"TunaiKredit\" <> ?"), {QStringLiteral("tunai")});
    boxFilter(q, QStringLiteral("Operator"), f.operatorName);
    boxFilter(q, QStringLiteral("SalesKode"), f.salesKode);
    boxFilter(q, QStringLiteral("PelangganKode"), f.pelangganKode);
    boxFilter(q, QStringLiteral("DokterKode"), f.dokterKode);
    return q;
}

SaleList saleList(Db& db, const SaleListFilter& f) {
    const ListQuery q = saleListConditions(f);
    // The clause and the parameters must come from the same ListQuery, since the placeholders are
    // filled by position.
    return listOf(db, selectColumns(kListColumns, kSales) + q.whereClause() + QStringLiteral(" ORDER BY \"Faktur\""),
                  q.params(), false);
}

SaleList searchSales(Db& db, const QString& keyword) {
    // searchCondition() makes one condition out of the four columns, hence the single pattern
    // bound below. There is no ORDER BY, so unlike saleList() the rows come in the database's
    // order.
    const QString sql = selectColumns(kListColumns, kSales) + QStringLiteral(" WHERE ") +
                        searchCondition({QStringLiteral("Faktur"), QStringLiteral("TunaiKredit"),
                                         QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama")});
    return listOf(db, sql, {likePattern(keyword)}, true);
}

// ---------------------------------------------------------------------------------------------

QVector<DocumentDetailLine> saleDetailLines(Db& db, const QString& faktur) {
    return detailLines(db, kLines, QStringLiteral("HargaJual"), faktur);
}

// Works from the snapshot alone and takes no database, so the paper shows what the snapshot holds
// even if the stored sale has changed since.
bool printSaleDetail(ColumnPrinter& p, const DocumentDetailSnapshot& s) {
    return printDetailLines(p, s, QStringLiteral("DETAIL PENJUALAN"), QStringLiteral("HargaJual"), QStringLiteral("Disc"));
}

Sheet saleDetailSheet(Db& db, const QString& faktur) {
    // The columns that may become number cells. A column left out goes into the sheet as text even
    // when it holds only digits, so a goods code such as 00123 keeps its zeros. A new numeric
    // column of the table has to be added here to be summed in the spreadsheet.
    static const QStringList figures = {
        QStringLiteral("Jumlah"),    QStringLiteral("JumlahRetur"), QStringLiteral("HargaBeli"),
        QStringLiteral("HargaJual"), QStringLiteral("Diskon"),      QStringLiteral("HargaBersih"),
        QStringLiteral("Total"),     QStringLiteral("Laba"),        QStringLiteral("LabaPerUnit"),
        QStringLiteral("PoinNominal")};
    return detailSheet(db, kLines, faktur, figures);
}

QString exportSaleDetail(Db& db, const QString& faktur, const QDateTime& moment) {
    // The sheet is read completely before the file is begun, so a failing read leaves no file
    // behind.
    return saveSpreadsheet(QStringLiteral("Penjualan"), saleDetailSheet(db, faktur), moment);
}

QString saleDetailExportMessage(const QString& path) {
    return QStringLiteral("Detail penjualan telah diekspor ke ") + path;
}

// ---------------------------------------------------------------------------------------------

namespace {
// invoicesOf() reads these by bare position, 0 to 4, so the order must change in both places
// together.
const QStringList kPickerColumns = {QStringLiteral("Faktur"), QStringLiteral("Tanggal"), QStringLiteral("PelangganKode"),
                                    QStringLiteral("PelangganNama"), QStringLiteral("TunaiKredit")};

// The values fill the members of TradedInvoice in order. The date is read with its time here,
// whereas the sales list takes the day alone.
QVector<TradedInvoice> invoicesOf(const Rows& rows) {
    QVector<TradedInvoice> out;
    out.reserve(rows.size());
    for (const Row& r : rows)
        out.append({r.text(0), r.dateTime(1), r.text(2), r.text(3), r.text(4)});
    return out;
}
}  // namespace

QVector<TradedInvoice> soldInvoices(Db& db) { return invoicesOf(db.query(selectColumns(kPickerColumns, kSales))); }

QVector<TradedInvoice> searchSoldInvoices(Db& db, const QString& keyword) {
    const QString sql = selectColumns(kPickerColumns, kSales) + QStringLiteral(" WHERE ") +
                        searchCondition({QStringLiteral("Faktur"), QStringLiteral("PelangganKode"),
                                         QStringLiteral("PelangganNama"), QStringLiteral("TunaiKredit")});
    return invoicesOf(db.query(sql, {likePattern(keyword)}));
}

}  // namespace tk::sales

namespace tk {

// Copies the boxes as typed: trimming and the test for "SEMUA" are left to saleListConditions().
// The filter's own "SEMUA" defaults are overwritten by whatever box() gives for each name, so the
// names must match those of the form's boxes.
sales::SaleListFilter saleListFilter(const ListFilter& f) {
    sales::SaleListFilter filter;
    filter.from = f.from;
    filter.to = f.to;
    filter.tunaiKredit = f.box(QStringLiteral("TxtTunaiKredit"));
    filter.operatorName = f.box(QStringLiteral("TxtOperator"));
    filter.salesKode = f.box(QStringLiteral("TxtSalesKode"));
    filter.pelangganKode = f.box(QStringLiteral("TxtPelangganKode"));
    filter.dokterKode = f.box(QStringLiteral("TxtDokterKode"));
    return filter;
}

}  // namespace tk
