/*
 * Describes the report menu as two static tables, the panels with their grid places and the
 * entries that sit on them. An entry refers to its panel by position in the panel table, so the
 * order of that table is part of the data. Two helpers build the entries: preset() for windows
 * opened afresh with a text in their filter box, opens() for windows that take no preset. Entries
 * are looked up by number through reportEntry(), not by their position in the table.
 */
#include "reports/reportmenu.h"

namespace tk::reports {

namespace {

// These windows are named here because several entries open each of them with different presets; a
// window that a single entry opens has its name directly in the table.
const QString kKas = QStringLiteral("EeLaporanKas");
const QString kBeli = QStringLiteral("EeLaporanBeli");
const QString kJual = QStringLiteral("EeLaporanJual");
const QString kHutang = QStringLiteral("EeLaporanHutang");
const QString kPiutang = QStringLiteral("EeLaporanPiutang");
const QString kKeluarMasuk = QStringLiteral("EeLaporanKeluarMasuk");
const QString kGrafik = QStringLiteral("EeLaporanGrafik");

// Builds an entry whose window is opened afresh with `text` placed in the filter box named `box`.
// The refill kind also affects whether that box stays enabled, so the chart entries have to pass
// Refill::Chart explicitly.
ReportEntry preset(int number, const char* caption, int panel, int slot, const QString& form, const char* box,
                   const char* text, Refill refill = Refill::List) {
    ReportEntry e;
    e.number = number;
    // The texts are read as Latin-1, so captions and presets should stay within ASCII; a
    // multi-byte UTF-8 character would come out as several wrong ones.
    e.caption = QString::fromLatin1(caption);
    e.panel = panel;
    e.slot = slot;
    e.form = form;
    e.way = OpenWay::FreshWithPreset;
    e.box = QString::fromLatin1(box);
    e.preset = QString::fromLatin1(text);
    e.refill = refill;
    // A narrowing preset locks the box, while "SEMUA" and the chart's kinds leave it open. Entry 4
    // ("SEMUA") stays enabled, entry 5 ("TUNAI") is disabled, and entry 22 stays enabled although
    // its preset is "OMZET PENJUALAN", because it refills the chart.
    e.boxEnabled = refill == Refill::Chart || e.preset == QLatin1String("SEMUA");
    return e;
}

// Builds an entry without a preset: the box name and preset text stay empty, and the refill kind
// and enabled flag keep their defaults.
ReportEntry opens(int number, const char* caption, int panel, int slot, const char* form, OpenWay way, bool visible = true) {
    ReportEntry e;
    e.number = number;
    e.caption = QString::fromLatin1(caption);
    e.panel = panel;
    e.slot = slot;
    e.form = QString::fromLatin1(form);
    // An empty form name overrides `way`, so an entry without a window can never ask for one to be
    // opened. The first character is read directly, so `form` must not be null.
    e.way = form[0] ? way : OpenWay::None;
    e.visible = visible;
    return e;
}

}  // namespace

// Row and column follow from the position, four panels to a row: index 7 is row 1, column 3, and
// index 13 is row 3, column 1. The number in a frame's name is not its index: "Frame4" stands at
// index 7, which is what the cash entries 1 to 3 refer to. Add a panel at the end; inserting one
// earlier would shift existing entries onto the wrong panels.
const QVector<ReportPanel>& reportPanels() {
    static const QVector<ReportPanel> panels = {
        {"Frame3", "Header(1)", "Label3", "Laporan Pembelian", 0, 0},
        {"Frame2", "Header(0)", "Label2", "Laporan Penjualan", 0, 1},
        {"Frame5", "Header(4)", "Label5", "Grafik", 0, 2},
        {"Frame10", "Header(9)", "Label9", "Laporan Data Master", 0, 3},
        {"Frame7", "Header(6)", "Label8", "Laporan Hutang", 1, 0},
        {"Frame8", "Header(7)", "Label15", "Laporan Piutang", 1, 1},
        {"Frame9", "Header(8)", "Label16", "Laporan Bayar", 1, 2},
        {"Frame4", "Header(3)", "Label4", "Laporan KAS", 1, 3},
        {"Frame6", "Header(5)", "Label6", "Laporan In Out", 2, 0},
        {"Frame1", "Header(2)", "Label1", "Laporan Lainya", 2, 1},
        {"Frame11", "Header(10)", "Label11", "Laporan Lainya", 2, 2},
        // The windows that no entry of the old menu opened.
        {"Frame12", "Header(11)", "Label12", "Laporan Penjualan Lain", 2, 3},
        {"Frame13", "Header(12)", "Label13", "Laporan Lainya", 3, 0},
        {"Frame14", "Header(13)", "Label14", "Laporan Pembelian Lain", 3, 1},
    };
    return panels;
}

const QVector<ReportEntry>& reportEntries() {
    using W = OpenWay;
    // The third and fourth arguments are panel and slot, and each pair is used once, since two
    // entries with the same pair would cover each other. Entry 29 sits in slot 1 of panel 3, right
    // below entry 25, although their numbers lie apart. The number also forms the names from
    // right() and name(), so renumbering entry 5 would change both "Laporan5" and "A5".
    static const QVector<ReportEntry> entries = {
        preset(1, "Laporan Kas (Cash Flow)", 7, 0, kKas, "TxtPemasukanPengeluaran", "SEMUA"),
        preset(2, "Laporan Kas Masuk", 7, 1, kKas, "TxtPemasukanPengeluaran", "PEMASUKAN"),
        preset(3, "Laporan Kas Keluar", 7, 2, kKas, "TxtPemasukanPengeluaran", "PENGELUARAN"),
        preset(4, "Laporan Pembelian", 0, 0, kBeli, "TxtTunaiKredit", "SEMUA"),
        preset(5, "Laporan Pembelian TUNAI", 0, 1, kBeli, "TxtTunaiKredit", "TUNAI"),
        preset(6, "Laporan Pembelian KREDIT", 0, 2, kBeli, "TxtTunaiKredit", "KREDIT"),
        preset(7, "Laporan Penjualan", 1, 0, kJual, "TxtTunaiKredit", "SEMUA"),
        preset(8, "Laporan Penjualan TUNAI", 1, 1, kJual, "TxtTunaiKredit", "TUNAI"),
        preset(9, "Laporan Penjualan KREDIT", 1, 2, kJual, "TxtTunaiKredit", "KREDIT"),
        opens(10, "Laporan Bayar Hutang", 6, 0, "EeLaporanBayarHutang", W::BringForward),
        opens(11, "Laporan Bayar Piutang", 6, 1, "EeLaporanBayarPiutang", W::BringForward),
        preset(13, "Laporan Hutang", 4, 0, kHutang, "TxtLunasBelumLunas", "SEMUA"),
        preset(14, "Laporan Hutang LUNAS", 4, 1, kHutang, "TxtLunasBelumLunas", "LUNAS"),
        preset(15, "Laporan Hutang BELUM LUNAS", 4, 2, kHutang, "TxtLunasBelumLunas", "BELUM LUNAS"),
        preset(16, "Laporan Piutang", 5, 0, kPiutang, "TxtLunasBelumLunas", "SEMUA"),
        preset(17, "Laporan Piutang LUNAS", 5, 1, kPiutang, "TxtLunasBelumLunas", "LUNAS"),
        preset(18, "Laporan Piutang BELUM LUNAS", 5, 2, kPiutang, "TxtLunasBelumLunas", "BELUM LUNAS"),
        preset(19, "Laporan Barang Keluar - Masuk", 8, 0, kKeluarMasuk, "TxtKeluarMasuk", "SEMUA"),
        preset(20, "Laporan Barang Masuk", 8, 1, kKeluarMasuk, "TxtKeluarMasuk", "MASUK"),
        preset(21, "Laporan Barang Keluar", 8, 2, kKeluarMasuk, "TxtKeluarMasuk", "KELUAR"),
        preset(22, "Grafik Omzet Penjualan", 2, 0, kGrafik, "TxtJenis", "OMZET PENJUALAN", Refill::Chart),
        preset(23, "Grafik Laba Penjualan", 2, 1, kGrafik, "TxtJenis", "LABA PENJUALAN", Refill::Chart),
        // The chart window's type box spells the word without its R.
        preset(24, "Grafik Jumlah Transaksi Penjualan", 2, 2, kGrafik, "TxtJenis", "JUMLAH TANSAKSI PENJUALAN", Refill::Chart),
        opens(25, "Laporan Data BARANG", 3, 0, "EeLaporanBarang", W::BringForward),
        opens(26, "Laporan Rating Barang", 9, 0, "EeLaporanRatingBarang", W::Fresh),
        opens(27, "Laporan Penjualan Per-Pelanggan", 9, 1, "EeLaporanJualPelanggan", W::Fresh),
        opens(28, "Laporan Laba Rugi", 9, 2, "EeLaporanLabaRugi", W::BringForward),
        opens(29, "Laporan Barang Ekspired", 3, 1, "EeLaporanBarangExpired", W::BringForward),
        opens(30, "Laporan Barang Stok Limit", 3, 2, "EeLaporanBarangStokLimit", W::BringForward),
        opens(31, "Laporan Perubahan Harga", 10, 0, "EeLaporanPerubahanHarga", W::BringForward),
        opens(32, "Laporan Penjualan Detail", 10, 1, "EeLaporanJualDetail", W::BringForward),
        opens(33, "Lap", 10, 2, "", W::None, false),
        opens(40, "Laporan Jumlah Terjual", 11, 0, "EeLaporanJualJumlahTerjual", W::BringForward),
        opens(41, "Laporan Penjualan Per-Barang", 11, 1, "EeLaporanJualPerBarang", W::BringForward),
        opens(42, "Laporan Komisi", 11, 2, "EeLaporanKomisi", W::BringForward),
        opens(43, "Laporan Penjualan Per-Pelanggan 2", 12, 0, "EeLaporanJualPerPelanggan", W::BringForward),
        opens(44, "Laporan Stok Per-Suplier", 12, 1, "EeLaporanStokPerSuplier", W::BringForward),
        opens(45, "Laporan Laba Kotor", 12, 2, "EeLaporanLabaKotor", W::BringForward),
        opens(46, "Laporan Pembelian Per-Suplier", 13, 0, "EeLaporanBeliPerSuplier", W::BringForward),
        opens(47, "Laporan Jumlah Dibeli", 13, 1, "EeLaporanBeliJumlahDibeli", W::BringForward),
        opens(48, "Laporan Pembelian Per-Barang", 13, 2, "EeLaporanBeliPerBarang", W::BringForward),
    };
    return entries;
}

// Gives nullptr for a number that has no entry, such as 12 or 34, so the result needs a test
// before use. The invisible entry 33 is found like the others, with OpenWay::None.
const ReportEntry* reportEntry(int number) {
    for (const ReportEntry& e : reportEntries())
        if (e.number == number)
            return &e;
    return nullptr;
}

}  // namespace tk::reports
