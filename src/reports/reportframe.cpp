/*
 * Holds the settings of the report windows as one table, built on first use, with the helpers that
 * fill a filter box and read it back. reportFrameCase() finds a window's row by name; the
 * procedure names in that row's load and activation lists match its own fillers, which
 * filterFiller() looks up. Box texts pass through boxFilterValue(), which decides between no
 * condition and a bound value.
 */
#include "reports/reportframe.h"

#include "core/numbers.h"
#include "db/history.h"

#include <QLocale>

namespace tk::reports {

namespace {
// Serves both as the first item of a filled box and as the text some boxes show afterwards; a box
// holding it adds no condition.
const QString kAll = QStringLiteral("SEMUA");

const QString kKategoriTable = QStringLiteral("Kategori");
const QString kSuplierTable = QStringLiteral("MASTERSUPLIER");
const QString kPelangganTable = QStringLiteral("MASTERPELANGGAN");

FilterFiller filler(const char* procedure, const char* box, const QString& table, const char* column, const QString& after) {
    return {QString::fromLatin1(procedure), QString::fromLatin1(box), table, QString::fromLatin1(column), after};
}
ActivationAction fill() { return {ActivationStep::Fill, {}}; }
ActivationAction history() { return {ActivationStep::History, {}}; }
ActivationAction run(const char* procedure) { return {ActivationStep::Filler, QString::fromLatin1(procedure)}; }
}  // namespace

double reportNumber(const QString& text) {
    // Text without blanks, tabs or line feeds is read directly, which spares the copy made below.
    if (!text.contains(u' ') && !text.contains(u'\t') && !text.contains(u'\n'))
        return leadingNumber(text);
    // remove() changes the string in place, so a copy is packed: "2 0 pcs" becomes "20pcs" and
    // reads as 20.
    QString packed = text;
    packed.remove(u' ').remove(u'\t').remove(u'\n');
    return leadingNumber(packed);
}

std::optional<QString> boxFilterValue(const QString& boxText) {
    if (isAllFilter(boxText))
        return std::nullopt;
    return boxText.trimmed();
}

void filterByBox(ListQuery& query, const QString& column, const QString& boxText) {
    // This tests whether a value is present, not whether it has text, so an empty box still adds a
    // condition.
    if (const auto value = boxFilterValue(boxText))
        query.where(quoteIdentifier(column) + QStringLiteral(" = ?"), {*value});
}

const QVector<ReportFrameCase>& reportFrameCases() {
    // The lambda runs once, on the first call; the static table then stays in place, so pointers
    // from reportFrameCase() remain valid.
    static const QVector<ReportFrameCase> cases = [] {
        const QString empty;
        const FilterFiller kategori = filler("TampilkanKATEGORI", "TxtKategori", kKategoriTable, "Kategori", kAll);
        const FilterFiller suplier = filler("TampilkanSuplier", "TxtSuplier", kSuplierTable, "Kode", kAll);
        QVector<ReportFrameCase> c;

        ReportFrameCase barang;
        barang.window = QStringLiteral("EeLaporanBarang");
        barang.bottomRow = {{QStringLiteral("CmdCetak"), QStringLiteral("Cetak Data barang"), 120, 2055},
                            {QStringLiteral("CmdCetakKatalog"), QStringLiteral("Cetak Katalog Harga"), 2280, 2055},
                            {QStringLiteral("CmdCetakStok"), QStringLiteral("Cetak Kartu Stok"), 4440, 2055},
                            {QStringLiteral("CmdCetakStok2"), QStringLiteral("Cetak Kartu Stok (2br)"), 6600, 2055}};
        barang.fillers = {kategori, suplier};
        // The load order is independent of the order in `fillers`: here the supplier box comes
        // first, then the category box.
        barang.fillersAtLoad = {suplier.procedure, kategori.procedure};
        barang.activation = {fill()};
        c.append(barang);

        ReportFrameCase limit;
        limit.window = QStringLiteral("EeLaporanBarangStokLimit");
        limit.firstColour = QColor(160, 190, 230);
        limit.bottomRow = {{QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), 4800, 1215}};
        limit.fillers = {kategori, suplier};
        limit.fillersAtLoad = {suplier.procedure, kategori.procedure};
        limit.activation = {fill(), history()};
        c.append(limit);

        ReportFrameCase perSuplier;
        perSuplier.window = QStringLiteral("EeLaporanStokPerSuplier");
        perSuplier.bottomRow = {{QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), 1680, 1215}};
        // The box ends up empty, not on "SEMUA"; boxFilterValue() reads that as a value, not as
        // the absence of a filter.
        perSuplier.fillers = {filler("TampilkanSuplier", "TxtSuplierKode", kSuplierTable, "Kode", empty)};
        perSuplier.fillersAtLoad = {QStringLiteral("TampilkanSuplier")};
        perSuplier.activation = {fill()};
        c.append(perSuplier);

        ReportFrameCase perPelanggan;
        perPelanggan.window = QStringLiteral("EeLaporanJualPerPelanggan");
        // Zero differs from unset: this window has a period, and it starts today.
        perPelanggan.periodDaysBack = 0;
        perPelanggan.bottomRow = {{QStringLiteral("FrameCetak"), empty, 0, 0}};
        perPelanggan.fillers = {filler("TampilkanUserName", "TxtPelangganKode", kPelangganTable, "Kode", empty)};
        perPelanggan.fillersAtLoad = {QStringLiteral("TampilkanUserName")};
        perPelanggan.activation = {fill()};
        c.append(perPelanggan);

        ReportFrameCase expired;
        expired.window = QStringLiteral("EeLaporanBarangExpired");
        expired.periodDaysBack = 1095;
        expired.listTop = 1560;
        expired.listHeightMargin = 2700;
        expired.bottomRow = {{QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), 4920, 1095}};
        // The same procedure name fills the customer box in the row above and the supplier box
        // here, so a name has meaning only together with its row.
        expired.fillers = {filler("TampilkanUserName", "TxtSuplierKode", kSuplierTable, "Kode", kAll),
                           filler("IsiKategori", "TxtKategori", kKategoriTable, "Kategori", kAll)};
        // Nothing is filled at load in this window: both boxes are filled on activation, before
        // the list step.
        expired.activation = {run("TampilkanUserName"), run("IsiKategori"), fill()};
        c.append(expired);
        return c;
    }();
    return cases;
}

const ReportFrameCase* reportFrameCase(const QString& window) {
    for (const ReportFrameCase& c : reportFrameCases())
        if (c.window == window)
            return &c;
    return nullptr;
}

// The result points into `frame` and is valid only as long as that object lives.
const FilterFiller* filterFiller(const ReportFrameCase& frame, const QString& procedure) {
    for (const FilterFiller& f : frame.fillers)
        if (f.procedure == procedure)
            return &f;
    return nullptr;
}

QStringList filterBoxItems(Db& db, const QString& table, const QString& column) {
    QStringList items{kAll};
    for (const Row& r : db.query(selectColumns({column}, table))) {
        const QVariant v = r.value(0);
        // Only NULL is skipped; a stored empty text becomes an item of its own.
        if (!v.isNull())
            items << r.text(0);
    }
    return items;
}

void recordStockLimitOpening(Db& db, const QDateTime& now, const QString& operatorName) {
    // Date and time both come from the one `now`, so they cannot fall on different days around
    // midnight.
    CatatHistory(db, now.date(), now, operatorName, QStringLiteral("Buka"),
                 QStringLiteral("Membuka jendela laporan stok limit"));
}

}  // namespace tk::reports
