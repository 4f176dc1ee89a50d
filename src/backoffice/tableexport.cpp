/*
 * Turns database tables into spreadsheet files in two ways: a goods sheet with chosen columns
 * under a header, and a bare copy of a whole table. An entry of the fixed list goes to
 * exportEntryFile(), which picks the way by the entry's kind. The sheet is built in full from a
 * query before saveSpreadsheet() gets it, so a database failure surfaces before any file is begun.
 */
#include "backoffice/tableexport.h"

#include "db/catalogue.h"
#include "masters/goodsexport.h"

namespace tk::backoffice {

namespace {

const QStringList kGoodsColumns = {QStringLiteral("Kode"),      QStringLiteral("Nama"),      QStringLiteral("Kategori"),
                                   QStringLiteral("Satuan"),    QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"),
                                   QStringLiteral("Jumlah"),    QStringLiteral("PoinYaTidak")};

const QString kCannotRead = QStringLiteral("Data tidak dapat dibaca untuk dieksport");

const TableDef& tableOf(const QString& table) {
    // Only a table the catalogue knows gets past this point, and the SQL is built from the
    // definition's name, not from the caller's text.
    const TableDef* def = findTable(table);
    if (!def)
        throw DbError(kCannotRead, QStringLiteral("tabel %1 tidak dikenal").arg(table));
    return *def;
}

}  // namespace

const QVector<ExportEntry>& exportEntries() {
    // Entries that name no kind take ExportEntry's default, WholeTable. The list is built once and
    // lives until the program ends, so the pointers exportEntry() hands out stay valid.
    static const QVector<ExportEntry> entries = {
        {QStringLiteral("A11"), QStringLiteral("Eksport Data BARANG"), QStringLiteral("MASTERBARANG"), ExportKind::Goods},
        {QStringLiteral("A12"), QStringLiteral("Eksport Data SUPLIER"), QStringLiteral("MASTERSUPLIER")},
        {QStringLiteral("A13"), QStringLiteral("Eksport Data PELANGGAN"), QStringLiteral("MASTERPELANGGAN")},
        {QStringLiteral("A16"), QStringLiteral("Eksport Data Pembelian Global"), QStringLiteral("PembelianGlobal")},
        {QStringLiteral("A17"), QStringLiteral("Eksport Data Pembelian Detail"), QStringLiteral("PembelianDetail")},
        {QStringLiteral("A18"), QStringLiteral("Eksport Data Penjualan Global"), QStringLiteral("PenjualanGlobal")},
        {QStringLiteral("A19"), QStringLiteral("Eksport Data Penjualan Detail"), QStringLiteral("PenjualanDetail")},
        {QStringLiteral("A15"), QStringLiteral("Eksport Data Kas"), QStringLiteral("Kas")},
        {QStringLiteral("A14"), QStringLiteral("Eksport Data Hutang"), QStringLiteral("Hutang")},
        {QStringLiteral("A20"), QStringLiteral("Eksport Data Piutang"), QStringLiteral("Piutang")},
    };
    return entries;
}

const ExportEntry* exportEntry(const QString& name) {
    for (const ExportEntry& e : exportEntries())
        if (e.name == name)
            return &e;
    return nullptr;
}

Sheet goodsTableSheet(Db& db) {
    Sheet sheet = columnSheet(db.query(QStringLiteral("SELECT * FROM ") + quotedTable(QStringLiteral("MASTERBARANG"))),
                              kGoodsColumns, goodsFigures());
    sheet.skipUnwritableCells = true;  // written cell by cell: a cell that cannot be written stays empty
    return sheet;
}

Sheet wholeTableSheet(Db& db, const QString& table) {
    const TableDef& def = tableOf(table);
    const QString from = QStringLiteral(" FROM ") + quotedTable(def.name);
    // The count comes first so that an oversized table is never loaded. No header takes up a row,
    // so a table of exactly maxSheetRows() rows still fits.
    const qint64 count = db.scalar(QStringLiteral("SELECT COUNT(*)") + from).toLongLong();
    if (count > maxSheetRows())
        throw UserFileError(QStringLiteral("File Excel tidak dapat disimpan"),
                            QStringLiteral("tabel %1 berisi %2 baris, satu sheet memuat paling banyak %3")
                                .arg(def.name)
                                .arg(count)
                                .arg(maxSheetRows()));
    // The sheet holds the table's own columns by position, without a header row; the program's
    // bookkeeping columns stay out.
    QStringList columns = def.columnNames();
    // A bookkeeping column that this table lacks is simply not found, and removeAll() then changes
    // nothing.
    for (const QString& c : programColumns())
        columns.removeAll(c);
    Sheet sheet = columnSheet(db.query(QStringLiteral("SELECT *") + from), columns, {});
    sheet.header.clear();
    sheet.headerRow = false;
    return sheet;
}

QString exportEntryFile(Db& db, const ExportEntry& entry, const QDateTime& moment) {
    // The goods sheet reads MASTERBARANG whatever the entry's table says; here entry.table only
    // names the file.
    if (entry.kind == ExportKind::Goods)
        return saveSpreadsheet(entry.table, goodsTableSheet(db), moment);
    return exportWholeTable(db, entry.table, moment);
}

QString exportWholeTable(Db& db, const QString& table, const QDateTime& moment) {
    // The file takes the catalogue's spelling of the table name, and an unknown table throws here
    // whichever argument is evaluated first.
    return saveSpreadsheet(tableOf(table).name, wholeTableSheet(db, table), moment);
}

QString exportMessage(const QString& path) { return QStringLiteral("Data telah dieksport ke ") + path; }

}  // namespace tk::backoffice
