/*
 * Gives tests the path of a fixture workbook, and keeps the cells of import.xls in memory so that
 * one sheet can be written out as a fresh .xlsx. importSheet() finds a sheet by name in the table
 * that importSheets() builds, and xlsxOf() splits its cells into headings and rows for the writer.
 * The table and the workbook are separate copies that this header doesn't compare, so a cell
 * changed in one must be changed in the other too.
 */
#pragma once
// The worksheets the import tests read: tests/fixtures/import.xls holds them as an .xls workbook
// (made once by tests/fixtures/make_import_fixtures.py), and xlsxOf() writes one of them as an .xlsx.
#include "io/spreadsheetreader.h"
#include "io/spreadsheetwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QVector>

namespace tk::test {

struct NamedSheet {
    QString name;
    SheetCells cells;
};

// A file of tests/fixtures (the .xls files besides import.xls are made by make_xls.py there).
inline QString fixtureFile(const QString& name) {
    // The path starts from this header's own place in the source tree, so the sources must still
    // be there when the tests run. cleanPath() folds the ".." away.
    return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../fixtures/") + name));
}

inline QString importFixture() { return fixtureFile(QStringLiteral("import.xls")); }

// The sheets of the fixture, cell by cell.
inline const QVector<NamedSheet>& importSheets() {
    // Built on the first call and kept until the program ends, so the references handed out by
    // importSheet() stay valid.
    static const QVector<NamedSheet> sheets = [] {
        // An invalid QVariant stands for an empty cell, which is not the same as a cell holding an
        // empty text.
        const QVariant N;
        auto t = [](const char* s) { return QVariant(QString::fromUtf8(s)); };
        auto n = [](double d) { return QVariant(d); };
        // Text and number cells are mixed on purpose: the text "15.000" is stored as the price 15,
        // while n(10000) is a real number. Of the six goods rows three are stored; the name of 251
        // letters is one over the limit. Rows may be shorter than their headings.
        return QVector<NamedSheet>{
            {"Barang",
             {{t("Jumlah"), t("KODE"), t("Nama"), t("satuan"), t("HargaBeli"), t("HargaJual"), t("Kategori"), t("Lain")},
              {n(12), t(" B01 "), t("Beras"), t("kg"), n(10000), t("Rp 15000"), t("Sembako"), t("x")},
              {t("2.5"), t("B02"), t("Gula"), t("kg"), t("15.000"), t("1 500"), t("Sembako")},
              {n(1), t("b01"), t("Beras lagi"), t("kg"), n(9000), n(9500), t("Sembako")},
              {n(5), N, t("Tanpa kode"), t("pcs"), n(100), n(200), t("Lain")},
              {n(3), t("B03"), QVariant(QString(251, u'N')), t("pcs"), n(100), n(200), t("Lain")},
              {n(7), n(1001), t("Sabun"), t("pcs"), n(2500.5), n(3000), t("Mandi")}}},
            {"Lain", {{t("Kode"), t("Nama")}}},
            {"Suplier",
             {{t("KODE"), t("nama"), t("Alamat"), t("Email"), t("Kontak"), t("Rekening"), t("KETERANGAN"), t("SaldoHutang")},
              {t("S1"), t(" Toko Maju "), t("Jl. Merdeka 1"), t("maju@contoh.id"), t("Budi"), t("123-456"), t("langganan"),
               t("5000")},
              {t("S1"), t("Toko Kembar"), t("Jl. Lain")},
              {t("S2"), t("Sumber Air"), t("Jl. Sungai 2"), N, t("Sari"), N, t("baru")},
              {N, t("Tanpa kode")}}},
            {"Pelanggan",
             {{t("KODE"), t("NAMA"), t("alamat"), t("TELPON"), t("diskonperunit"), t("DiskonPerFaktur"), t("Keterangan"),
               t("RatingTransaksi"), t("RATINGAKUMULASI")},
              {t(" P001"), t("Ani"), t("Jl. Mawar 3"), t("0812"), t("1000"), t("5%"), t("baru"), n(3), n(150000)},
              {t("P002"), N, t("Jl. Melati 4"), N, N, N, N, N, t("1.500.000")},
              {t("P003"), t("Budi"), N, N, N, N, N, t("2 0"), t("Rp 100")},
              {t("P002"), t("Kembar"), N, N, N, N, N, n(1), n(1)}}},
            {"Etiket",
             {{t("Kode"), t("Nama")},
              {t(" E1 "), t("3 x sehari 1 tablet")},
              {t("E2"), t("Sesudah makan")},
              {t(" E1 "), t("Kembar")}}},
        };
    }();
    return sheets;
}

inline const SheetCells& importSheet(const QString& name) {
    for (const NamedSheet& s : importSheets())
        if (s.name == name)
            return s.cells;
    // An unknown name gives an empty sheet instead of an error, so a misspelt one shows only in
    // what the test then finds.
    static const SheetCells none;
    return none;
}

// Writes the sheet's cells as the new .xlsx file `path` (its one sheet is "Sheet1").
inline QString xlsxOf(const SheetCells& cells, const QString& path) {
    Sheet sheet;
    // value(0) yields an empty row when there are no cells, where cells[0] would be out of range.
    for (const QVariant& heading : cells.value(0))
        sheet.header.append(heading.toString());
    for (int r = 1; r < cells.size(); ++r)
        sheet.rows.append(cells[r]);
    writeSpreadsheet(path, sheet);
    return path;
}

}  // namespace tk::test
