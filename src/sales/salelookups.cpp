/*
 * Answers the look-ups that a sale screen makes while a sale is entered: the typed entry is split
 * into quantity and code, and codes lead to goods, customers, sales persons or doctors. Codes are
 * handed on as stored, because a later posting changes the row with exactly that code, while the
 * goods' names and units are trimmed for display. A look-up that finds no row gives an empty
 * optional and leaves the reaction to the caller. The shop's settings for sales, its permissions
 * and rounding unit, are read here as well.
 */
#include "sales/salelookups.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "db/keyedrecords.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "masters/parties.h"
#include "sales/saleposting.h"

namespace tk::sales {

// Reads "3*ABC" as quantity 3 of code ABC, and a plain "ABC" as quantity 1. The first star
// divides, so "2*A*B" means 2 of the code "A*B".
EntrySplit splitEntry(const QString& entry) {
    const QString text = entry.trimmed();
    const qsizetype star = text.indexOf(u'*');
    if (star < 0)
        return {1, text};
    // A quantity no figure can hold ("1e306") reads as none, as an unreadable one does.
    const double jumlah = leadingNumber(text.left(star));
    // The last value keeps the number as it was read, so that a caller can tell "1e306", which
    // gives quantity 0 here, from an entry that really says 0. At most 30 characters after the
    // star are taken, counted before the trim; a code without a star is not cut.
    return {exactFigure(jumlah) ? jumlah : 0, text.mid(star + 1, 30).trimmed(), jumlah};
}

std::optional<EntryGoods> entryGoods(Db& db, const QString& kode) {
    // The columns the line takes, named: the connection keeps the look-up's statement prepared (a
    // whole-row read is prepared anew at every call, so that it shows a column added since).
    static const QString select = QStringLiteral("SELECT \"Kode\", \"Nama\", \"Satuan\", \"Deskripsi\", \"HargaBeli\", "
                                                 "\"HargaJual\", \"Jumlah\" FROM \"MASTERBARANG\" WHERE \"Kode\" = ?");
    const std::optional<Row> row = findByCode(db, select, kode);
    if (!row)
        return std::nullopt;
    EntryGoods e;
    e.goods.kode = row->text(QStringLiteral("Kode"));  // as stored: the sale moves the stock of that row
    e.goods.nama = row->text(QStringLiteral("Nama")).trimmed();
    e.goods.satuan = row->text(QStringLiteral("Satuan")).trimmed();
    e.goods.deskripsi = row->text(QStringLiteral("Deskripsi"));
    e.goods.hargaBeli = row->number(QStringLiteral("HargaBeli"));
    e.goods.hargaJual = row->number(QStringLiteral("HargaJual"));
    // Jumlah in the goods table is the stock on hand at this moment, not a quantity sold.
    e.stok = row->number(QStringLiteral("Jumlah"));
    return e;
}

// The result has to keep the column names that saleGoodsCells() asks for, since that function
// reads the row by name.
Rows searchSaleGoods(Db& db, const QString& keyword) {
    ListQuery q;
    q.search({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Deskripsi"), QStringLiteral("Kategori")},
             strippedKeyword(keyword));
    return db.query(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Deskripsi\", \"Kategori\", \"Jumlah\", \"Satuan\", "
                                   "\"HargaJual\" FROM \"MASTERBARANG\"") +
                        q.whereClause(),
                    q.params());
}

// The stock is rounded to a whole number for display only, halves to the even neighbour: 2.5 shows
// as 2 and 3.5 as 4.
QStringList saleGoodsCells(const Row& r) {
    auto t = [&r](const char* c) { return r.text(QString::fromLatin1(c)).trimmed(); };
    return {t("Kode"),
            t("Nama"),
            t("Deskripsi"),
            t("Kategori"),
            plainNumber(whole(r.number(QStringLiteral("Jumlah")))),
            t("Satuan"),
            groupedTotal(r.number(QStringLiteral("HargaJual")))};
}

std::optional<SaleCustomer> saleCustomer(Db& db, const QString& kode, QStringList* candidates) {
    CodeLookup found =
        lookUpCode(db, QStringLiteral("SELECT \"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"DiskonPerUnit\", \"DiskonPerFaktur\" "
                                      "FROM \"MASTERPELANGGAN\" WHERE \"Kode\" = ?"),
                   kode);
    // Cleared when a customer was found, so that suggestions from an earlier call do not linger in
    // the caller's list. A caller that does not want them passes null.
    if (candidates)
        *candidates = found.row ? QStringList() : found.candidates;
    const std::optional<Row>& row = found.row;
    if (!row)
        return std::nullopt;
    SaleCustomer c;
    c.party = {row->text(QStringLiteral("Kode")), row->text(QStringLiteral("Nama")), row->text(QStringLiteral("Alamat")),
               row->text(QStringLiteral("Telpon"))};
    // A discount that is NULL gives an empty label, while a stored 0 still gives "0 % (Diskon
    // Perunit)"; a stored 5 gives "5 % (Diskon Perunit)".
    auto caption = [&row](const QString& column, const char* words) {
        const QVariant v = row->value(column);
        return v.isNull() ? QString() : plainNumber(row->number(column)) + QString::fromLatin1(words);
    };
    c.diskonPerUnit = caption(QStringLiteral("DiskonPerUnit"), " % (Diskon Perunit)");
    c.diskonPerFaktur = caption(QStringLiteral("DiskonPerFaktur"), " % (Diskon Perfaktur)");
    return c;
}

namespace {
// Anything other than Sales becomes Dokter, so a further kind of party needs its own case here.
PartyKind partyKind(SalePartyKind kind) { return kind == SalePartyKind::Sales ? PartyKind::Sales : PartyKind::Dokter; }
}  // namespace

QStringList salePartyCodes(Db& db, SalePartyKind kind) {
    QStringList codes;
    for (const Row& r : listParties(db, partyKind(kind)))
        codes << r.text(QStringLiteral("Kode"));
    return codes;
}

std::optional<SaleParty> saleParty(Db& db, SalePartyKind kind, const QString& kode) {
    const std::optional<Row> row = findParty(db, partyKind(kind), kode);
    if (!row)
        return std::nullopt;
    // The texts fill SaleParty in its member order: code, name, address, telephone. They stay
    // untrimmed, so the code still matches its row.
    return SaleParty{row->text(QStringLiteral("Kode")), row->text(QStringLiteral("Nama")),
                     row->text(QStringLiteral("Alamat")), row->text(QStringLiteral("Telpon"))};
}

SalePermissions salePermissions(Db& db) {
    const RubahTanggalHarga p = RubahTanggalHarga::read(db);
    // The switches are picked by position and fill SalePermissions in the order of its members;
    // reordering either side would give one permission the value of another.
    return {p.on[3], p.on[4], p.on[5]};
}

double salesRoundingUnit(Db& db) {
    const std::optional<Row> row = readPengaturan(db, QStringLiteral("PembulatanPenjualan"));
    // Without the setting the unit is 0, for which roundingFor() adds nothing, so the sale is
    // simply not rounded.
    return row ? row->number(QStringLiteral("Nilai01")) : 0;
}

}  // namespace tk::sales
