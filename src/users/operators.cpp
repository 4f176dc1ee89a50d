/*
 * Maps MASTERUSER rows to OperatorInput and back, and adds, edits and deletes operators under
 * rules that keep the table usable. The flag list drives the record map, which in turn builds the
 * column values that saveOperator writes. Saving and deleting lock the table before they read, so
 * their checks and the write see the same rows. Refusals come back as enum values, while database
 * errors leave as exceptions.
 */
#include "users/operators.h"
#include "users/rights.h"

#include "users/passwords.h"

#include "db/posting.h"

namespace tk {

// One entry is column, check box and caption. An entry with an empty box name is still written on
// each save, as "False". The list is a local static because makeOperatorRecord needs it while this
// file's globals are being initialised; a plain global further down would still be empty then.
const QVector<RightFlag>& rightFlags() {
    static const QVector<RightFlag> flags = {
        {"Golongan", "Golongan", "Jendela Golongan"},
        {"GolonganA", "GolonganA", "Tambah"},
        {"GolonganB", "GolonganB", "Edit"},
        {"GolonganC", "GolonganC", "Hapus"},
        {"suplier", "Suplier", "Jendela Suplier"},
        {"suplierA", "SuplierA", "Tambah"},
        {"suplierB", "SuplierB", "Edit"},
        {"suplierC", "SuplierC", "Hapus"},
        {"pelanggan", "Pelanggan", "Jendela Pelanggan"},
        {"pelangganA", "PelangganA", "Tambah"},
        {"pelangganB", "PelangganB", "Edit"},
        {"pelangganC", "PelangganC", "Hapus"},
        {"dokter", "Dokter", "Jendela Dokter"},
        {"dokterA", "DokterA", "Tambah"},
        {"dokterB", "DokterB", "Edit"},
        {"dokterC", "DokterC", "Hapus"},
        {"etiket", "Etiket", "Jendela Etiket"},
        {"etiketA", "EtiketA", "Tambah"},
        {"etiketB", "EtiketB", "Edit"},
        {"etiketC", "EtiketC", "Hapus"},
        {"sales", "Sales", "Jendela Sales"},
        {"salesA", "SalesA", "Tambah"},
        {"salesB", "SalesB", "Edit"},
        {"salesC", "SalesC", "Hapus"},
        {"pembelian", "Pembelian", "Jendela Pembelian"},
        {"pembelianA", "PembelianA", "Transaksi Pembelian"},
        {"pembelianB", "PembelianB", "Tabel Pembelian"},
        {"pembelianC", "PembelianC", "Transaksi Retur Pembelian"},
        {"pembelianD", "PembelianD", "Tabel Retur Pembelian"},
        {"pembelianE", "", ""},
        {"penjualan", "Penjualan", "Jendela Penjualan"},
        {"penjualanA", "PenjualanA", "Transaksi Penjualan"},
        {"penjualanB", "PenjualanB", "Tabel Penjualan"},
        {"penjualanB1", "PenjualanB1", "Lihat Ulang Di kasir"},
        {"penjualanB2", "PenjualanB2", "Lihat Detail"},
        {"penjualanB3", "PenjualanB3", "Hapus"},
        {"penjualanC", "PenjualanC", "Transaksi Retur Penjualan"},
        {"penjualanD", "PenjualanD", "Tabel Retur Penjualan"},
        {"penjualanE", "", ""},
        {"hutang", "Hutang", "Hutang"},
        {"hutangA", "", ""},
        {"hutangB", "", ""},
        {"hutangC", "", ""},
        {"piutang", "Piutang", "Piutang"},
        {"piutangA", "", ""},
        {"piutangB", "", ""},
        {"piutangC", "", ""},
        {"kas", "Kas", "Jendela KAS"},
        {"kasA", "KasA", "Tambah"},
        {"kasB", "KasB", "Edit"},
        {"kasC", "KasC", "Hapus"},
        {"Biaya", "Biaya", "Jendela Biaya"},
        {"BiayaA", "BiayaA", "Tambah"},
        {"BiayaB", "BiayaB", "Edit"},
        {"BiayaC", "BiayaC", "Hapus"},
        {"StokOpname", "StokOpname", "Jendela Stok Opname"},
        {"StokOpnameA", "StokOpnameA", "Tambah"},
        {"StokOpnameB", "StokOpnameB", "Edit"},
        {"StokOpnameC", "StokOpnameC", "Hapus"},
        {"laporan", "Laporan", "Laporan"},
        {"laporan1", "Laporan1", "Laporan Kas (Cash Flow)"},
        {"laporan2", "Laporan2", "Laporan Kas Masuk"},
        {"laporan3", "Laporan3", "Laporan Kas Keluar"},
        {"laporan4", "Laporan4", "Laporan Pembelian"},
        {"laporan5", "Laporan5", "Laporan Pembelian TUNAI"},
        {"laporan6", "Laporan6", "Laporan Pembelian KREDIT"},
        {"laporan7", "Laporan7", "Laporan Penjualan"},
        {"laporan8", "Laporan8", "Laporan Penjualan TUNAI"},
        {"laporan9", "Laporan9", "Laporan Penjualan KREDIT"},
        {"laporan10", "Laporan10", "Laporan Bayar Hutang"},
        {"laporan11", "Laporan11", "Laporan Bayar Piutang"},
        {"laporan12", "Laporan12", ""},
        {"laporan13", "Laporan13", "Laporan Hutang"},
        {"laporan14", "Laporan14", "Laporan Hutang LUNAS"},
        {"laporan15", "Laporan15", "Lap Hutang BELUM LUNAS"},
        {"laporan16", "Laporan16", "Laporan Piutang"},
        {"laporan17", "Laporan17", "Laporan Piutang LUNAS"},
        {"laporan18", "Laporan18", "Piutang BELUM LUNAS"},
        {"laporan19", "Laporan19", "Lap Barang Keluar - Masuk"},
        {"laporan20", "Laporan20", "Laporan Barang Masuk"},
        {"laporan21", "Laporan21", "Laporan Barang Keluar"},
        {"laporan22", "Laporan22", "Grafik Omzet Penjualan"},
        {"laporan23", "Laporan23", "Grafik Laba Penjualan"},
        {"laporan24", "Laporan24", "Grafik Jumlah Transaksi Jual"},
        {"laporan25", "Laporan25", "Laporan Data BARANG"},
        {"laporan26", "Laporan26", "Laporan Rating Barang"},
        {"laporan27", "Laporan27", "Penjualan Per-Pelanggan"},
        {"laporan28", "Laporan28", "Laporan Laba Rugi"},
        {"laporan29", "Laporan29", "Laporan Barang Ekspired"},
        {"laporan30", "Laporan30", "Laporan Barang Stok Limit"},
        {"laporan31", "Laporan31", "Laporan Perubahan Harga"},
        {"laporan32", "Laporan32", "Laporan Penjualan Detail"},
        {"laporan33", "Laporan33", ""},
        {"laporan34", "Laporan34", ""},
        {"laporan35", "Laporan35", ""},
        {"laporan36", "Laporan36", ""},
        {"laporan37", "Laporan37", ""},
        {"laporan38", "Laporan38", ""},
        {"laporan39", "Laporan39", ""},
        {"Tagihan", "Tagihan", "Tagihan"},
        {"Pembayaran", "Pembayaran", "Pembayaran"},
        {"daftarpembayaran", "DaftarPembayaran", "Daftar Pembayaran"},
        {"LainLain", "LainLain", "Jendela Lain-lain"},
        {"inputmeter", "inputmeter", "Input Meter"},
        {"backoffice", "BackOffice", "BackOffice"},
        {"kalkulator", "Kalkulator", "Kalkulator"},
        {"psw", "Password", "Rubah Password"},
        {"pengaturan", "Pengaturan", "Jendela Pengaturan"},
        // The rights that the goods, gift, point and bill windows read.
        {"TagihanC", "TagihanC", "Hapus Tagihan"},
        {"barang", "Barang", "Jendela Barang"},
        {"BarangA", "BarangA", "Tambah"},
        {"BarangB", "BarangB", "Edit"},
        {"BarangC", "BarangC", "Hapus"},
        {"PoinTransaksi", "PoinTransaksi", "Transaksi Poin"},
        {"PoinHadiah", "PoinHadiah", "Hadiah Poin"},
        {"PoinHadiahA", "PoinHadiahA", "Tambah"},
        {"PoinHadiahB", "PoinHadiahB", "Edit"},
        {"PoinHadiahC", "PoinHadiahC", "Hapus"},
        {"PoinKonversi", "PoinKonversi", "Set Poin"},
        {"Katalog", "Katalog", "Katalog"},
        {"Laporan40", "Laporan40", "Laporan Jumlah Terjual"},
        {"Laporan41", "Laporan41", "Laporan Penjualan Per-Barang"},
        {"Laporan42", "Laporan42", "Laporan Komisi"},
        {"Laporan43", "Laporan43", "Laporan Penjualan Per-Pelanggan 2"},
        {"Laporan44", "Laporan44", "Laporan Stok Per-Suplier"},
        {"Laporan45", "Laporan45", "Laporan Laba Kotor"},
        {"Laporan46", "Laporan46", "Laporan Pembelian Per-Suplier"},
        {"Laporan47", "Laporan47", "Laporan Jumlah Dibeli"},
        {"Laporan48", "Laporan48", "Laporan Pembelian Per-Barang"},
    };
    return flags;
}

// Selects all columns because callers read flags, name and password from the same row. The
// database compares the name, so the stored spelling may differ from `name`; use the row's own
// "Nama" for later statements.
std::optional<Row> operatorRow(Db& db, const QString& name) {
    return db.first(QStringLiteral("SELECT * FROM \"MASTERUSER\" WHERE \"Nama\" = ?"), {name});
}

int operatorCount(Db& db) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"MASTERUSER\"")).toInt(); }

namespace {

// These two must stay above kOperatorRecord: globals in one file are initialised from top to
// bottom, and building the record uses both names.
const QString kNama = QStringLiteral("Nama");
const QString kPassword = QStringLiteral("Password");

// Name, password and every flag: "True" for the granted ones, "False" for all others (also for the
// flags that no check box stands for). The stored password is never read back into a record.
RecordMap<OperatorInput> makeOperatorRecord() {
    QVector<Field<OperatorInput>> fields{
        textField(kNama, &OperatorInput::nama),
        {kPassword, ColumnType::Text, [](OperatorInput&, const Row&) {},
         [](const OperatorInput& in) { return QVariant(hashPassword(in.password.value_or(QString()))); }},
    };
    for (const RightFlag& f : rightFlags()) {
        // The two functions below capture this copy by value, since they live on in the record
        // long after the loop has ended.
        const QString column = QString::fromLatin1(f.column);
        // A flag without a box, such as hutangA, is read as granted when the row says so but is
        // written as "False", so saving an edit clears it.
        const bool hasBox = f.box[0] != '\0';
        // Both directions use the lower-case column name as the key: "GolonganA" is looked up as
        // "golongana". A set filled with the table's spelling would save that right as "False".
        fields.append({column, ColumnType::Text,
                       [column](OperatorInput& in, const Row& row) {
                           if (rightTextGrants(row.text(column)))
                               in.granted.insert(column.toLower());
                       },
                       [column, hasBox](const OperatorInput& in) {
                           return QVariant(hasBox && in.granted.contains(column.toLower()) ? QStringLiteral("True")
                                                                                           : QStringLiteral("False"));
                       }});
    }
    return RecordMap<OperatorInput>(QStringLiteral("MASTERUSER"), std::move(fields));
}

const RecordMap<OperatorInput> kOperatorRecord = makeOperatorRecord();

}  // namespace

const RecordMap<OperatorInput>& operatorRecord() { return kOperatorRecord; }

// The switch has no default, so that a compiler can warn when a new OperatorSave value gets no
// text; the empty string after it is reached only by a value outside the enum.
QString operatorSaveMessage(OperatorSave result) {
    switch (result) {
    case OperatorSave::Saved:
        return QStringLiteral("     Data operator berhasil disimpan        ");
    case OperatorSave::NameTaken:
        return QStringLiteral("Nama operator yang sama sudah ada dalam daftar, coba dengan nama yang lain     ");
    case OperatorSave::FirstNeedsSettings:
        return QStringLiteral("Anda harus mencentang Pengaturan untuk membuat usernama baru. Username "
                              "yang anda buat pertama kali adalah username utama yang berwenang penuh "
                              "terhadap akses program ini.");
    case OperatorSave::RowGone:
        return QStringLiteral("Data operator yang diedit sudah tidak ada dalam daftar     ");
    case OperatorSave::LastAdministrator:
        return QStringLiteral("Operator ini satu-satunya yang memegang hak Pengaturan. Hak Pengaturan "
                              "tidak bisa dicabut sebelum operator lain memegangnya.     ");
    }
    return QString();
}

// Runs its checks and the write inside one posting. The posting's body can only return a refusal
// or nothing, so the exact reason travels out through the captured `result`, which stays Saved
// unless refuse changes it. The order of the checks decides which reason is told when several
// apply: a missing row or a first operator without settings, then the last administrator, then the
// name.
OperatorSave saveOperator(Db& db, const std::optional<QString>& originalName, const OperatorInput& input) {
    const bool adding = !originalName;
    OperatorSave result = OperatorSave::Saved;
    // Sets the enum for the caller and hands the posting the matching text in one step, so the two
    // cannot disagree.
    const auto refuse = [&](OperatorSave why) -> PostingOutcome {
        result = why;
        return Refusal{operatorSaveMessage(why)};
    };
    runPosting(db, QStringLiteral("Data operator gagal disimpan"), [&]() -> PostingOutcome {
        // Must come before the first read. Otherwise two saves at once could both count two
        // holders of `pengaturan` and each take the right from a different one, leaving none.
        db.lockForTransaction(QStringLiteral("MASTERUSER"));
        std::optional<Row> original;
        if (!adding) {
            original = operatorRow(db, *originalName);
            if (!original)
                return refuse(OperatorSave::RowGone);
        } else if (operatorCount(db) == 0 && !input.granted.contains(QStringLiteral("pengaturan"))) {
            // While the table is empty every right counts as held (see Rights), and that ends with
            // the first row. If this row lacked `pengaturan`, nobody could grant it afterwards.
            return refuse(OperatorSave::FirstNeedsSettings);
        }
        // `!adding` has to stand first: `original` is empty when adding, and the short circuit
        // keeps it from being read. The count below is needed only when the edit really takes the
        // right away; an operator who never held it passes straight through.
        if (!adding && rightTextGrants(original->text(QStringLiteral("pengaturan"))) &&
            !input.granted.contains(QStringLiteral("pengaturan"))) {
            // The edited row has not been changed yet, so it is among the holders. A count of 1
            // means this operator alone and is refused; with 2, one holder remains after the edit.
            int holders = 0;
            for (const Row& r : db.query(QStringLiteral("SELECT \"pengaturan\" FROM \"MASTERUSER\"")))
                holders += rightTextGrants(r.text(0)) ? 1 : 0;
            if (holders <= 1)
                return refuse(OperatorSave::LastAdministrator);
        }
        // The key compares names the database's way (without regard to letter case); refuse before writing.
        if (const auto holder = operatorRow(db, input.nama)) {
            // The row found may be the edited one itself. Changing "budi" to "Budi" can find the
            // stored "budi", which equals the original's name and is let through; a row with
            // another stored name is a clash. When adding, any row found is one.
            const QString holderName = holder->text(kNama);
            if (adding || holderName != original->text(kNama))
                return refuse(OperatorSave::NameTaken);
        }
        // A new operator without a password gets the hash of the empty text; an edit without one keeps it.
        const ColumnValues values = kOperatorRecord.values(input, input.password || adding ? QStringList() : QStringList{kPassword});
        if (adding) {
            db.exec(insertSql(kOperatorRecord.table(), values), bindValues(values));
        } else {
            QVariantList params = bindValues(values);
            // The placeholder of the WHERE clause comes after those of the columns, so its value
            // is appended last. It is the name as stored before the edit, because input.nama may
            // already be the new one.
            params << original->text(kNama);
            db.exec(updateSql(kOperatorRecord.table(), values) + QStringLiteral(" WHERE \"Nama\" = ?"), params);
        }
        // Nothing returned means no refusal, and `result` still holds Saved.
        return std::nullopt;
    });
    return result;
}

// Each refusal returns before the commit and before any row is deleted. The checks run on the
// locked table, so two deletions at once cannot both see two operators and together remove the
// last ones.
OperatorDelete deleteOperator(Db& db, const QString& name, const QString& loggedIn) {
    Db::Transaction t(db);
    db.lockForTransaction(QStringLiteral("MASTERUSER"));
    const auto row = operatorRow(db, name);
    if (!row)
        return OperatorDelete::NotFound;
    const QString stored = row->text(QStringLiteral("Nama"));
    // An empty `loggedIn` means nobody is logged in and skips this check. Letter case is ignored,
    // so a logged-in name spelled differently from the stored one is still recognised.
    if (!loggedIn.isEmpty() && stored.compare(loggedIn, Qt::CaseInsensitive) == 0)
        return OperatorDelete::LoggedIn;
    if (operatorCount(db) <= 1)
        return OperatorDelete::LastOperator;
    // Deletes by the stored spelling, not the one passed in. Fewer than one row affected means
    // nothing was removed, which is reported like a name that was not found.
    if (db.exec(QStringLiteral("DELETE FROM \"MASTERUSER\" WHERE \"Nama\" = ?"), {stored}) < 1)
        return OperatorDelete::NotFound;
    t.commit();
    return OperatorDelete::Deleted;
}

// The checks go from the row to the old password to the new texts, so differing new texts are
// reported only to someone who gave the right old password. Nothing is written until all of them
// pass.
PasswordChange changePassword(Db& db, const QString& name, const QString& oldPassword, const QString& new1,
                              const QString& new2) {
    Db::Transaction t(db);
    const auto row = operatorRow(db, name);
    if (!row || row->value(QStringLiteral("Password")).isNull())
        return PasswordChange::NotFound;
    const QString stored = row->text(QStringLiteral("Nama"));
    // The lookup may find "Budi" for "budi", but here the letter case must match too, unlike at
    // login. A name that differs only in case is therefore answered with WrongOld, not NotFound.
    if (stored != name || !passwordMatches(row->text(QStringLiteral("Password")), oldPassword))
        return PasswordChange::WrongOld;
    if (new1 != new2)
        return PasswordChange::NewDiffers;
    // The old password may have matched in the scrambled form; this write then also moves the row
    // to a hash.
    db.exec(QStringLiteral("UPDATE \"MASTERUSER\" SET \"Password\" = ? WHERE \"Nama\" = ?"), {hashPassword(new1), stored});
    t.commit();
    return PasswordChange::Changed;
}

}  // namespace tk
