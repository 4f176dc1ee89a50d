/*
 * Holds the fixed list of tables that can be emptied, with the texts shown around each deletion,
 * and empties one on request. A caller finds an entry by name and hands it to clearTable, which
 * deletes without asking, so the entry's question has to be put to the operator first.
 */
#include "backoffice/clearing.h"

#include "db/posting.h"

namespace tk::backoffice {

namespace {

// The entries copy this text when clearEntries first runs, so that first call must not come from
// another file's static initialiser, where this string may not exist yet.
const QString kQuestion = QStringLiteral("Apakah Anda yakin bahwa akan melakukan penghapusan (Delete) seluruh data:  ");

ClearEntry entry(const char* name, const char* caption, const char* table, const char* tail, const QString& success,
                 const char* title = "Berhasil") {
    return {QString::fromLatin1(name), QString::fromLatin1(caption),         QString::fromLatin1(table),
            kQuestion + QString::fromLatin1(tail), success, QString::fromLatin1(title)};
}

// "Golongan" gives "Proses hapus Data Golongan berhasil dilaksanakan" plus the trailing blanks.
QString done(const char* subject) {
    return QStringLiteral("Proses hapus Data ") + QString::fromLatin1(subject) + QStringLiteral(" berhasil dilaksanakan    ");
}

}  // namespace

// Heads and details are separate entries: A4 names PembelianGlobal, A5 PembelianDetail. A7 spells
// out its success text because its wording does not fit done().
const QVector<ClearEntry>& clearEntries() {
    static const QVector<ClearEntry> entries = {
        entry("A1", "Hapus Data Golongan", "MASTERGOLONGAN", "Golongan ?   ", done("Golongan")),
        entry("A2", "Hapus Data PELANGGAN", "MASTERPELANGGAN", "PELANGGAN ?   ", done("PELANGGAN")),
        entry("A3", "Hapus Data TAGIHAN AIR", "MASTERTAGIHAN", "TAGIHAN ?   ", done("TAGIHAN")),
        entry("A4", "Hapus Data PEMBELIAN", "PembelianGlobal", "PEMBELIAN ?   ", done("Pembelian")),
        entry("A5", "Hapus Data DETAIL PEMBELIAN", "PembelianDetail", "DETAIL PEMBELIAN ?   ", done("DETAIL PEMBELIAN")),
        entry("A6", "Hapus Data PENJUALAN", "PenjualanGlobal", "PENJUALAN ?   ", done("PENJUALAN")),
        entry("A7", "Hapus Data DETAIL PENJUALAN", "PenjualanDetail", "DETAIL PENJUALAN ?   ",
              QStringLiteral("Proses hapus seluruh Detail PENJUALAN berhasil dilaksanakan    "), "BERHASIL"),
        entry("A8", "Hapus Data KAS", "Kas", "KAS (Cash Flow) ?   ", done("KAS (Cash Flow)")),
        entry("A9", "Hapus Data HUTANG", "Hutang", "Hutang  ?   ", done("Hutang")),
        entry("A10", "Hapus Data PIUTANG", "Piutang", "Piutang  ?   ", done("Piutang")),
        entry("A11", "Hapus Data Keluar Masuk Barang", "KeluarMasuk", "KeluarMasuk  ?   ", done("KeluarMasuk")),
        entry("A12", "Hapus Data STOK OPNAME", "StokOpname", "StokOpname  ?   ", done("StokOpname")),
    };
    return entries;
}

// Names match exactly, so "a1" gives nullptr, which the caller must check for.
const ClearEntry* clearEntry(const QString& name) {
    for (const ClearEntry& e : clearEntries())
        if (e.name == name)
            return &e;
    return nullptr;
}

QString clearFailedMessage(const ClearEntry& entry) {
    return QStringLiteral("Proses hapus Data ") + entry.table + QStringLiteral(" gagal, tidak ada data yang dihapus");
}

int clearTable(Db& db, const ClearEntry& entry) {
    int deleted = 0;
    runPosting(db, clearFailedMessage(entry), [&]() -> PostingOutcome {
        // A table name cannot be a bound parameter, so it is quoted and joined into the SQL. The
        // result is kept outside the lambda, whose own return value is the posting's outcome.
        deleted = db.exec(QStringLiteral("DELETE FROM ") + quotedTable(entry.table));
        return std::nullopt;
    });
    return deleted;
}

}  // namespace tk::backoffice
