/*
 * Reads goods narrowed by a category and a supplier box, turns them into display rows, and
 * describes the printed sheets made from such rows. Both lists go through forEachGoodsOfBoxes,
 * which builds the query and calls back for each row that passes; the lists differ in what their
 * callbacks keep and compute. The print functions use no database: they fill a ColumnPages
 * description and pass it on with the snapshot's rows. Columns are addressed by position
 * throughout, so column lists, enums and cell order must change together.
 */
#include "reports/goodsreport.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/listquery.h"
#include "reports/chosenparty.h"
#include "reports/columnpages.h"
#include "reports/reportframe.h"

namespace tk::reports {

namespace {

const QString kGoods = QStringLiteral("MASTERBARANG");

// Visits the goods of the two boxes as they are read, in the database's order, each read with
// `columns` (the supplier box: CodeBox on the supplier code, read after them when the box narrows).
void forEachGoodsOfBoxes(Db& db, const QStringList& columns, const QString& kategoriBox, const QString& suplierBox,
                         const std::function<void(const Row&)>& visit) {
    ListQuery q;
    filterByBox(q, QStringLiteral("Kategori"), kategoriBox);
    const CodeBox supplier(db, QStringLiteral("MASTERSUPLIER"), suplierBox);
    // With no supplier to narrow by, the caller's columns are enough and rows go to `visit`
    // directly, without a further test.
    if (!supplier.narrows()) {
        db.forEachRow(selectColumns(columns, kGoods) + q.whereClause(), q.params(), visit);
        return;
    }
    supplier.narrow(q, QStringLiteral("SuplierKode"));
    // The supplier code is appended behind the caller's columns, so their indexes stay valid. Both
    // callers pass seven columns, which puts it at index 7; stockLimitList thus reads it twice, at
    // 3 and at 7.
    const int kode = int(columns.size());
    db.forEachRow(selectColumns(columns + QStringList{QStringLiteral("SuplierKode")}, kGoods) + q.whereClause(), q.params(),
                  [&](const Row& r) {
                      // The query's condition is not the last word: the stored code is tested
                      // again here, and a row that fails is not seen by the caller, so it is not
                      // counted either.
                      if (supplier.keeps(r.text(kode)))
                          visit(r);
                  });
}

}  // namespace

GoodsList goodsList(Db& db, const QString& kategoriBox, const QString& suplierBox) {
    // Follows the order of the column list passed below.
    enum { Kode, Nama, Kategori, Jumlah, Satuan, HargaBeli, HargaJual };
    GoodsList list;
    double nilaiBeli = 0, nilaiJual = 0;
    // The rows are made as they are read: the read itself is not kept.
    forEachGoodsOfBoxes(db,
                        {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Kategori"), QStringLiteral("Jumlah"),
                         QStringLiteral("Satuan"), QStringLiteral("HargaBeli"), QStringLiteral("HargaJual")},
                        kategoriBox, suplierBox, [&](const Row& r) {
        auto trimmed = [&r](int c) { return r.text(c).trimmed(); };
        // A missing value leaves its cell empty, and so does a product one of whose factors is missing.
        auto number = [&r](int c) -> std::optional<double> {
            // Null is kept apart from a stored 0: null gives a blank cell, while 0 is a real
            // number and takes part in the products.
            if (r.value(c).isNull())
                return std::nullopt;
            return reportNumber(r.text(c));
        };
        auto cell = [](const std::optional<double>& v) { return v ? plainNumber(*v) : QString(); };
        const auto jumlah = number(Jumlah), beli = number(HargaBeli), jual = number(HargaJual);
        std::optional<double> totalBeli, totalJual;
        // 12 pieces with a HargaBeli of 2500 give 30000. If HargaJual is missing, `totalJual`
        // stays unset and its cell blank, while the purchase side is still computed.
        if (jumlah && beli)
            totalBeli = *jumlah * *beli;
        if (jumlah && jual)
            totalJual = *jumlah * *jual;
        // The products are turned into text before they are summed, so the totals follow the
        // displayed figures even where the text is shorter than the exact product.
        const QString totalBeliCell = cell(totalBeli), totalJualCell = cell(totalJual);
        // The totals add the cells as the list shows them.
        nilaiBeli += reportNumber(totalBeliCell);
        nilaiJual += reportNumber(totalJualCell);
        // The first seven cells have the order the printed sheets expect; the two products come
        // last, so they do not disturb it.
        list.rows.append({{trimmed(Kode), trimmed(Nama), trimmed(Kategori), cell(jumlah), trimmed(Satuan), cell(beli),
                           cell(jual), totalBeliCell, totalJualCell}});
    });
    // Without rows both label texts stay empty, so no total of 0 is announced.
    if (!list.rows.isEmpty()) {
        list.totalNilaiBeli = QStringLiteral("Total Nilai Beli : ") + groupedTotal(nilaiBeli);
        list.totalNilaiJual = QStringLiteral("Total Nilai Jual : ") + groupedTotal(nilaiJual);
    }
    return list;
}

QVector<StockLimitRow> stockLimitList(Db& db, const QString& kategoriBox, const QString& suplierBox) {
    const QStringList columns = {QStringLiteral("Kode"),        QStringLiteral("Nama"),        QStringLiteral("Kategori"),
                                 QStringLiteral("SuplierKode"), QStringLiteral("SuplierNama"), QStringLiteral("StokMin"),
                                 QStringLiteral("Jumlah")};
    // Positions in `columns` above; moving a name there means changing these numbers.
    enum { StokMin = 5, Jumlah = 6 };
    QVector<StockLimitRow> list;
    int number = 0;
    forEachGoodsOfBoxes(db, columns, kategoriBox, suplierBox, [&](const Row& r) {
        // Counted before the test, so the numbers may have gaps: if the first and third of three
        // rows are below their minimum, they are numbered 1 and 3.
        ++number;
        // A row whose minimum or stock is missing cannot be tested: it is listed.
        const bool untestable = r.value(StokMin).isNull() || r.value(Jumlah).isNull();
        // The comparison is strict: a minimum of 5 with 5 in stock is skipped, with 4 in stock it
        // is listed.
        if (!untestable && !(reportNumber(r.text(StokMin)) > reportNumber(r.text(Jumlah))))
            return;
        // Unlike in goodsList, the seven texts are neither trimmed nor reformatted.
        StockLimitRow row{number, {}};
        for (int c = 0; c < columns.size(); ++c)
            row.values << r.text(c);
        list.append(row);
    });
    return list;
}

// ---------------------------------------------------------------------------------------------
// Printouts

namespace {

// Positions in a snapshot row, where the list's number cell has been left out and Kode is
// therefore 0.
enum Cell { Kode, Nama, Kategori, Jumlah, Satuan, HargaBeli, HargaJual };

// Describes a sheet without printing anything. Fields a case does not set keep the defaults of
// ColumnPages.
ColumnPages goodsSheet(GoodsSheet sheet, const QString& title) {
    ColumnPages d;
    d.fontFamily = QStringLiteral("Arial");
    d.blankLinesAfterHeader = 2;  // the first closes the third header line
    switch (sheet) {
    case GoodsSheet::GoodsList:
        d.fontSize = 5;
        d.left = 5;
        d.blankLinesAtTop = 2;
        // The goods list is the one sheet that uses the window's title; the others have fixed
        // titles and ignore the argument.
        d.title = title.toUpper();
        d.rule = QString(330, u'-');
        d.numberColumn = 5;
        d.heads = {{5, QStringLiteral("No.")},      {15, QStringLiteral("Kode")},        {35, QStringLiteral("Nama")},
                   {75, QStringLiteral("Kategori")}, {95, QStringLiteral("Jumlah")},     {104, QStringLiteral("Satuan")},
                   {115, QStringLiteral("HargaBeli")}, {130, QStringLiteral("Harga JUAL")}};
        // Heads and cells have separate positions, so moving a column means changing both lists.
        // They need not be equal: on the stock-taking sheets Stok Komputer stands at 65 and its
        // quantities at 70.
        d.cells = {{15, Kode}, {35, Nama}, {75, Kategori}, {95, Jumlah}, {103, Satuan}, {115, HargaBeli}, {130, HargaJual}};
        d.rowsPerPage = 80;
        d.newPageAfter = 50;
        break;
    case GoodsSheet::StockTaking:
    case GoodsSheet::RuledStockTaking:
        d.fontSize = 10;
        d.left = 1;
        d.title = QStringLiteral("STOK OPNAME");
        d.rule = QString(110, u'_');
        d.numberColumn = 1;
        d.heads = {{1, QStringLiteral("No.")},           {10, QStringLiteral("Kode")},       {30, QStringLiteral("Nama")},
                   {65, QStringLiteral("Stok Komputer")}, {85, QStringLiteral("Stok Nyata")}, {100, QStringLiteral("Selisih")},
                   {115, QStringLiteral("Satuan")}};
        // An index of -1 comes with a fixed text instead of a row cell: empty brackets under Stok
        // Nyata and Selisih, with room to write in.
        d.cells = {{10, Kode},
                   {30, Nama},
                   {70, Jumlah},
                   {85, -1, 0, QStringLiteral("(") + QString(13, u' ') + QStringLiteral(")")},
                   {100, -1, 0, QStringLiteral("(") + QString(8, u' ') + QStringLiteral(")")},
                   {115, Satuan}};
        // The two stock-taking sheets share everything above. The ruled one adds a row end and
        // takes 25 rows to a page instead of 50.
        if (sheet == GoodsSheet::StockTaking) {
            d.rowsPerPage = 50;
            d.newPageAfter = 30;
        } else {
            d.rowsPerPage = 25;
            d.newPageAfter = 20;
            d.rowEnd = QString(200, u'-');
        }
        break;
    case GoodsSheet::PriceCatalogue:
        d.fontSize = 6;
        d.left = 5;
        d.blankLinesAtTop = 2;
        d.title = QStringLiteral("KATALOG HARGA");
        d.rule = QString(290, u'-');
        d.numberColumn = 5;
        d.heads = {{5, QStringLiteral("No.")}, {15, QStringLiteral("Kode")}, {35, QStringLiteral("Nama")},
                   {75, QStringLiteral("Kategori")}, {100, QStringLiteral("Hrga Jual")}};
        // Of the seven cells, the catalogue uses four; stock, unit and HargaBeli stay off this
        // sheet.
        d.cells = {{15, Kode}, {35, Nama}, {75, Kategori}, {100, HargaJual}};
        d.rowsPerPage = 80;
        d.newPageAfter = 50;
        break;
    }
    return d;
}

}  // namespace

bool printGoodsSheet(ColumnPrinter& printer, GoodsSheet sheet, const GoodsSheetSnapshot& s) {
    return printColumnPages(printer, goodsSheet(sheet, s.title), s.header, s.rows, s.operatorName, s.clock);
}

bool printStockLimit(ColumnPrinter& printer, const StockLimitSnapshot& s) {
    // These rows are ordered differently from the goods sheets: index 3 is the supplier code here
    // and Jumlah there, so the enum `Cell` must not be used.
    enum { LKode, LNama, LKategori, LSuplierKode, LSuplierNama, LStokMin, LJumlah };
    ColumnPages d;
    d.fontFamily = QStringLiteral("Verdana");
    d.fontSize = 6;
    d.a4 = true;
    d.left = 5;
    d.blankLinesAtTop = 3;
    d.headerLinesOwnLines = true;
    d.blankLinesAfterHeader = 1;
    d.title = s.title.toUpper();
    d.rule = QString(139, u'_');
    d.numberColumn = 5;
    d.heads = {{5, QStringLiteral("No.")},          {15, QStringLiteral("Kode")},          {40, QStringLiteral("Nama")},
               {80, QStringLiteral("Kategori")},    {100, QStringLiteral("Kode Suplier")}, {120, QStringLiteral("Nama Suplier")},
               {160, QStringLiteral("Jumlah")}};
    // LStokMin has no place on the paper, but it must stay in the enum so that LJumlah remains 6.
    // Where a third number is given, it is smaller than the distance to the next column, such as
    // 35 of 40 for the name; keep that when moving columns.
    d.cells = {{15, LKode},          {40, LNama, 35},         {80, LKategori, 15},
               {100, LSuplierKode, 15}, {120, LSuplierNama, 15}, {160, LJumlah}};
    d.rowsPerPage = 80;
    d.newPageAfter = 50;
    d.blankLineAfterStamp = true;
    return printColumnPages(printer, d, s.header, s.rows, s.operatorName, s.clock);
}

}  // namespace tk::reports
