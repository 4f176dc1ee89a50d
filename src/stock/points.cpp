/*
 * Reads and changes the reward point data: the gifts with their price in points, the customers'
 * balances and the movements of those balances. The list functions send their rows through small
 * converters that return cells ready for display. `saveGift` and `postExchange` do their work
 * inside `runPosting`, where a returned `Refusal` carries the text for the user and an empty
 * result means success. Balances change through `changePoints`, which gets the signed amount
 * together with the movement that explains it. `takeBackPoints` opens no transaction of its own
 * and depends on its caller's.
 */
#include "stock/points.h"

#include "core/days.h"
#include "core/docnumbers.h"
#include "core/formats.h"
#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/keyedrecords.h"
#include "db/listquery.h"
#include "db/posting.h"
#include "db/storednumbers.h"
#include "print/pagedrows.h"
#include "stock/stockledger.h"

namespace tk::stock {

namespace {

const QString kGifts = QStringLiteral("MASTERPoinHadiah");
const QString kCustomers = QStringLiteral("MASTERPELANGGAN");
const QString kMovements = QStringLiteral("PoinTransaksi");

// `giftsOf` and `giftPickerRows` read these columns by position, so the order here must stay.
QString selectGifts() { return QStringLiteral("SELECT \"Kode\", \"Nama\", \"PoinKonversi\" FROM ") + quotedTable(kGifts); }

// The one place where a gift row becomes a `Gift`; list, search and single look-up all pass
// through it.
QVector<Gift> giftsOf(const Rows& rows) {
    QVector<Gift> out;
    out.reserve(rows.size());
    for (const Row& r : rows)
        out.append({r.text(0), r.text(1), r.text(2)});
    return out;
}

// Two columns are searched, yet the callers bind a single pattern; a change to `searchCondition`
// or to the column list has to keep that in step.
QString giftSearch() { return QStringLiteral(" WHERE ") + searchCondition({QStringLiteral("Kode"), QStringLiteral("Nama")}); }

// A number cell: empty for a missing value, else as `format` writes the value.
template <typename F>
QString cellOf(const QVariant& v, F format) {
    return v.isNull() ? QString() : format(v);
}

// Reduces a stored value to its leading number, so text behind the figure doesn't reach the cell.
QString leadingPlain(const QVariant& v) { return plainNumber(leadingNumber(v.toString())); }

// The rows are numbered from 1 in the order of the query. `storedBalance` shows the balance as the
// database holds it, as the search does; the full list passes false and gets the plain number. The
// columns are read by name, so a query used here must deliver all three.
QVector<QStringList> customersOf(const Rows& rows, bool storedBalance) {
    QVector<QStringList> out;
    int n = 0;
    for (const Row& r : rows)
        out.append({QString::number(++n), r.text(QStringLiteral("Kode")), r.text(QStringLiteral("Nama")),
                    cellOf(r.value(QStringLiteral("SaldoPoin")),
                           [&](const QVariant& v) { return storedBalance ? v.toString() : leadingPlain(v); })});
    return out;
}

// `movementsOf` reads these eight columns by position; a new one belongs at the end.
const QString kSelectMovements =
    QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"PelangganKode\", \"PelangganNama\", \"SaldoPoinAwal\", \"PoinKonversi\", "
                   "\"SaldoPoinAkhir\", \"Keterangan\" FROM \"PoinTransaksi\"");

QVector<QStringList> movementsOf(const Rows& rows) {
    QVector<QStringList> out;
    int n = 0;
    for (const Row& r : rows) {
        const QDateTime tanggal = r.dateTime(1);
        // Code and name share one cell, which with the running number in front makes eight cells
        // out of eight columns.
        out.append({QString::number(++n), r.text(0), dayText(tanggal),
                    r.text(2) + QLatin1Char(' ') + r.text(3), r.text(4), pointsChangeCell(r.value(5)), r.text(6), r.text(7)});
    }
    return out;
}

}  // namespace

QString pointsText(double points) { return plainNumber(points) + QStringLiteral(" poin"); }

// The price stays the text that was read and is turned into a number on each call, so a `Gift` can
// be shown or edited without loss.
double Gift::points() const { return leadingNumber(poinKonversi); }

QStringList Gift::cells(int number) const { return {QString::number(number), kode, nama, pointsText(points())}; }

QVector<Gift> gifts(Db& db) { return giftsOf(db.query(selectGifts() + QStringLiteral(" ORDER BY \"Kode\""))); }

QVector<Gift> searchGifts(Db& db, const QString& keyword) {
    return giftsOf(db.query(selectGifts() + giftSearch(), {likePattern(keyword)}));
}

std::optional<Gift> findGift(Db& db, const QString& kode) {
    const std::optional<Row> found = findByCode(db, selectGifts() + QStringLiteral(" WHERE \"Kode\" = ?"), kode);
    if (!found)
        return std::nullopt;
    // Goes through `giftsOf` with a list of one row, so the column positions are known in one
    // place only; the list can't be empty here.
    return giftsOf({*found}).first();
}

// Reports only the first thing missing, in the order of code, name and price, and names the field
// for the screen. A code of nothing but blanks counts as empty, and a price whose leading number
// is zero counts as not filled in.
std::optional<GiftRefusal> checkGift(const GiftInput& in) {
    if (in.kode.trimmed().isEmpty())
        return GiftRefusal{QStringLiteral("Isi kode PoinHadiah "), GiftField::Kode};
    if (in.nama.isEmpty())
        return GiftRefusal{QStringLiteral("Isi nama PoinHadiah "), GiftField::Nama};
    if (leadingNumber(in.poinKonversi) == 0)
        return GiftRefusal{QStringLiteral("Isi konversi  "), GiftField::PoinKonversi};
    return std::nullopt;
}

// Without `editingKode` a new gift is inserted. With it, the gift that had this code when it was
// opened is updated, so the code itself may be changed in `in.kode`.
std::optional<GiftRefusal> saveGift(Db& db, const GiftInput& in, const std::optional<QString>& editingKode) {
    if (auto refused = checkGift(in))
        return refused;
    // Only the number is stored: a price typed as "50 poin" is written as 50.
    const QString price = plainNumber(leadingNumber(in.poinKonversi));
    const QString table = quotedTable(kGifts);
    const PostingOutcome outcome = runPosting(db, QStringLiteral("Data PoinHadiah gagal disimpan"), [&]() -> PostingOutcome {
        // The edited gift is the one of exactly its code, not one the server's key holds equal to it.
        const std::optional<QString> edited = editingKode ? storedCodeRow(db, kGifts, *editingKode) : std::nullopt;
        // The gift was deleted or got another code after it was opened; inserting it instead would
        // bring it back unasked.
        if (editingKode && !edited)
            return Refusal{QString::fromLatin1(kGiftGone)};
        const QString kode = codeToWrite(in.kode, edited);
        // Another gift with the code, as the code look-up finds it (the edited gift itself does not count).
        if (const QString taken = keyHolderCode(db, kGifts, kode, edited.value_or(QString())); !taken.isEmpty())
            return Refusal{duplicateCodeText(QString::fromLatin1(kGiftCodeTaken), in.kode, taken)};
        if (!editingKode) {
            db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (\"Kode\", \"Nama\", \"PoinKonversi\") VALUES (?, ?, ?)"),
                    {kode, in.nama, price});
            return std::nullopt;
        }
        // The row is sought by its old code, because the first value of the same statement may
        // already be a new one. If no row is hit, the gift is taken to be gone.
        if (db.exec(QStringLiteral("UPDATE ") + table +
                        QStringLiteral(" SET \"Kode\" = ?, \"Nama\" = ?, \"PoinKonversi\" = ? WHERE \"Kode\" = ?"),
                    {kode, in.nama, price, *edited}) == 0)
            return Refusal{QString::fromLatin1(kGiftGone)};
        return std::nullopt;
    });
    // The posting doesn't name a field, so its refusals are laid on the code; the refusals from
    // `checkGift` above keep their own field.
    if (outcome)
        return GiftRefusal{outcome->text, GiftField::Kode};
    return std::nullopt;
}

int deleteGift(Db& db, const QString& kode) {
    return deleteKeyedRecord(db, kGifts, kode);
}

// ---------------------------------------------------------------------------------------------

QVector<QStringList> pointsCustomers(Db& db) {
    return customersOf(db.query(QStringLiteral("SELECT \"Kode\", \"Nama\", \"SaldoPoin\" FROM ") + quotedTable(kCustomers) +
                                QStringLiteral(" ORDER BY \"Kode\"")),
                       false);
}

QVector<QStringList> searchPointsCustomers(Db& db, const QString& keyword) {
    // Wider than the picker's search, which knows code and name only: address, telephone and note
    // are looked through as well.
    return customersOf(db.query(QStringLiteral("SELECT \"Kode\", \"Nama\", \"SaldoPoin\" FROM ") + quotedTable(kCustomers) +
                                    QStringLiteral(" WHERE ") +
                                    searchCondition({QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                                                     QStringLiteral("Telpon"), QStringLiteral("Keterangan")}),
                                {likePattern(keyword)}),
                       true);
}

// The sign decides the word: -50 becomes "-50  (berkurang)" and 50 becomes "50  [bertambah]". Zero
// falls on the second side, and a missing value leaves the cell empty.
QString pointsChangeCell(const QVariant& poinKonversi) {
    return cellOf(poinKonversi, [](const QVariant& v) {
        const double points = leadingNumber(v.toString());
        return plainNumber(points) + (points < 0 ? QStringLiteral("  (berkurang)") : QStringLiteral("  [bertambah]"));
    });
}

QVector<QStringList> customerMovements(Db& db, const QString& pelangganKode) {
    // Sorted by the moment and not by `Tanggal`, which for an exchange holds midnight of its day
    // and could not order two movements of one day.
    return movementsOf(db.query(kSelectMovements + QStringLiteral(" WHERE \"PelangganKode\" = ? ORDER BY \"Waktu\""), {pelangganKode}));
}

QVector<QStringList> allMovements(Db& db) { return movementsOf(db.query(kSelectMovements + QStringLiteral(" ORDER BY \"Waktu\""))); }

QVector<QStringList> searchMovements(Db& db, const QString& keyword) {
    return movementsOf(db.query(kSelectMovements + QStringLiteral(" WHERE ") +
                                    searchCondition({QStringLiteral("Faktur"), QStringLiteral("PelangganKode"),
                                                     QStringLiteral("PelangganNama"), QStringLiteral("Keterangan")}),
                                {likePattern(keyword)}));
}

// ---------------------------------------------------------------------------------------------

std::optional<PointsCustomer> findPointsCustomer(Db& db, const QString& kode) {
    // The result is filled by position from this column list. The balance comes as a number,
    // unlike in the lists, where it is text.
    const std::optional<Row> r =
        findByCode(db, QStringLiteral("SELECT \"Kode\", \"Nama\", \"Alamat\", \"Telpon\", \"SaldoPoin\" FROM ") + quotedTable(kCustomers) +
                           QStringLiteral(" WHERE \"Kode\" = ?"),
                   kode);
    if (!r)
        return std::nullopt;
    return PointsCustomer{r->text(0), r->text(1), r->text(2), r->text(3), r->number(4)};
}

double exchangeTotal(const QVector<ExchangeLine>& lines) {
    double total = 0;
    for (const ExchangeLine& l : lines)
        total += l.points;
    return total;
}

QString exchangeNumber(const QDateTime& moment, const QString& pelangganKode) {
    return pointExchangeNumber(moment, pelangganKode);
}

QString exchangeNote(const QVector<ExchangeLine>& lines) {
    // Gifts of 50 and 25 points give "... 75 poin. Payung (50 poin), Gelas (25 poin), ", with the
    // comma after the last gift too. Name and points are cut to 40 characters per gift.
    QString note = QStringLiteral("Tukar poin dengan hadiah. Total poin yang ditukar ") + pointsText(exchangeTotal(lines)) +
                   QStringLiteral(". ");
    for (const ExchangeLine& l : lines)
        note += l.nama.left(40) + QStringLiteral(" (") + pointsText(l.points).left(40) + QStringLiteral("), ");
    return note;
}

// Swaps points for gifts as one negative movement over the total of the lines. A text in the
// result is the reason for refusal and means that nothing was exchanged; otherwise `ExchangeDone`
// brings the final number and the balances.
std::variant<QString, ExchangeDone> postExchange(Db& db, const Exchange& x) {
    if (x.lines.isEmpty())
        return QString::fromLatin1(kExchangeEmpty);
    const double total = exchangeTotal(x.lines);
    ExchangeDone done;
    // Built from the moment and the customer, so two exchanges of the same customer within one
    // second start from the same number; the loop below sets them apart.
    const QString number = exchangeNumber(x.moment, x.pelangganKode);
    // The typed customer code is stored as it stands, and within the exchange's number.
    if (!fitsColumn(kMovements, QStringLiteral("PelangganKode"), x.pelangganKode) ||
        !fitsColumn(kMovements, QStringLiteral("Faktur"), number))
        return tooLongText(QStringLiteral("Kode"));
    const PostingOutcome outcome = runPosting(db, QStringLiteral("Transaksi poin gagal disimpan"), kMovements, [&]() -> PostingOutcome {
        // Only the customer the screen found, by its stored code.
        const std::optional<QString> kode = storedCodeRow(db, kCustomers, x.pelangganKode);
        if (!kode)
            return Refusal{QString::fromLatin1(kExchangeNoCustomer)};
        const std::optional<Row> stored = db.first(
            QStringLiteral("SELECT \"SaldoPoin\" FROM ") + quotedTable(kCustomers) + QStringLiteral(" WHERE \"Kode\" = ?"), {*kode});
        if (!stored)
            return Refusal{QString::fromLatin1(kExchangeNoCustomer)};
        // Judged by the balance in the database, not by the one on the screen. A balance may be
        // used up entirely: with 100 points stored, 100 pass and 101 are refused.
        if (stored->number(0) - total < 0)
            return Refusal{QString::fromLatin1(kPointsShort)};
        // A number another exchange of the same second holds gets "-2", "-3", ... behind it; the
        // exchanges draw their numbers one at a time.
        db.lockForTransaction(QStringLiteral("PoinTransaksi.Tukar"));
        done.faktur = number;
        // Each try is built from `number` and not from the last try, so the endings don't pile up:
        // with X and X-2 taken, the result is X-3. The counter starts at 2 because the plain
        // number is the first.
        for (int n = 2; db.first(QStringLiteral("SELECT 1 FROM ") + quotedTable(kMovements) +
                                     QStringLiteral(" WHERE \"Faktur\" = ? LIMIT 1") + forUpdate(db),
                                 {done.faktur});
             ++n)
            done.faktur = number + u'-' + QString::number(n);
        // The ending can push a number that fitted before over the width of the column, so the
        // final one is measured again.
        if (!fitsColumn(kMovements, QStringLiteral("Faktur"), done.faktur))
            return Refusal{tooLongText(QStringLiteral("Kode"))};
        PointsMovement m;
        m.faktur = done.faktur;
        m.tanggal = midnight(x.moment.date());
        m.waktu = x.moment;
        // The movement keeps the code as the exchange brought it, while the balance below is
        // changed under the stored code `kode`.
        m.pelangganKode = x.pelangganKode;
        m.pelangganNama = x.pelangganNama;
        m.keterangan = exchangeNote(x.lines);
        m.operatorName = x.operatorName;
        const PointsResult r = changePoints(db, {*kode, -total, m});
        // Both balances come from the change itself, so they fit the movement even if the screen
        // showed an older balance.
        done.before = r.before;
        done.after = r.after;
        return std::nullopt;
    });
    // `done` may be partly filled when the posting is refused, so it is handed out only after this
    // test.
    if (outcome)
        return outcome->text;
    return done;
}

// ---------------------------------------------------------------------------------------------

DocumentPoints documentPoints(Db& db, const QString& faktur) {
    DocumentPoints p;
    QVariantList params;
    // The call returns the condition and fills `params` to match, so the two must go into the same
    // query.
    const QString own = storedNumberCondition(db, kMovements, QStringLiteral("Faktur"), faktur, params);
    for (const Row& r : db.query(QStringLiteral("SELECT \"PoinKonversi\" FROM ") + quotedTable(kMovements) +
                                     QStringLiteral(" WHERE ") + own,
                                 params)) {
        const double points = r.number(0);
        // Sums both directions apart, each as a figure of zero or more: movements of 30, 20 and
        // -10 give 50 earned and 10 taken back.
        if (points > 0)
            p.earned += points;
        else
            p.takenBack -= points;
    }
    return p;
}

std::optional<PointsResult> takeBackPoints(Db& db, double points, const PointsMovement& movement) {
    // The balance must stand or fall together with the document the caller is changing, so a call
    // outside a transaction is not accepted.
    requireTransaction(db, QStringLiteral("saldo poin"));
    // Nothing to take back leaves no movement behind. The empty result here and for a customer not
    // found tells the caller that no balance was touched.
    if (points == 0)
        return std::nullopt;
    // The customer whose balance the document's own posting raised.
    const std::optional<QString> kode = storedCodeRow(db, kCustomers, movement.pelangganKode, CodeRow::OfDocument);
    if (!kode)
        return std::nullopt;
    // `points` is given as a positive amount and negated here, so 30 lowers the balance by 30.
    return changePoints(db, {*kode, -points, movement});
}

// ---------------------------------------------------------------------------------------------

bool printExchangeReceipt(ColumnPrinter& p, const ExchangeReceipt& r) {
    p.setFont(QStringLiteral("Arial"), 8);
    p.setColour(Qt::black);
    const QString rule(70, u'-');
    if (r.header.present()) {
        p.setBold(true);
        for (int i = 1; i <= 3; ++i)
            p.print(0, r.header.header(i));
        p.setBold(false);
        for (int i = 4; i <= 5; ++i)
            if (!HeaderLines::isBlank(r.header.header(i)))
                p.print(0, r.header.header(i));
    }
    p.setBold(false);
    // A name of one character or none counts as no customer; the receipt then leaves out the
    // customer block and both balance lines.
    const bool customer = r.pelangganNama.trimmed().size() > 1;
    // An empty caption prints only the colon and the value, so name, address and telephone carry
    // on the customer field without repeating its caption.
    const auto field = [&p](const QString& caption, const QString& value) {
        if (!caption.isEmpty())
            p.print(0, caption);
        p.print(16, QStringLiteral(":"));
        p.print(18, value);
    };
    if (customer) {
        p.print(0, rule);
        p.print(0, QStringLiteral("TUKAR POIN DENGAN HADIAH"));
        p.print(0, rule);
        field(QStringLiteral("Pelanggan"), r.pelangganKode);
        field(QString(), r.pelangganNama);
        field(QString(), r.alamat);
        field(QString(), r.telpon);
    }
    p.print(0, rule);
    field(QStringLiteral("No. Transaksi"), r.faktur);
    field(QStringLiteral("Kasir"), r.operatorName);
    field(QStringLiteral("Tanggal"), r.printedAt.toString(QStringLiteral("dd-MM-yyyy  HH:mm:ss")));
    PagedRows pages;
    pages.count = int(r.lines.size());
    pages.perPage = pages.breakAt = 400;
    pages.heading = [&] {
        p.print(0, rule);
        p.print(0, QStringLiteral("Nama"));
        p.print(44, QStringLiteral("Konversi"));
        p.print(0, rule);
    };
    pages.row = [&](int i) {
        // The cuts keep the columns apart: 40 characters leave a gap of four before column 44, and
        // 22 more end at 66, within the rule of 70.
        p.print(0, r.lines[i].first.left(40));
        p.print(44, r.lines[i].second.left(22));
    };
    printPagedRows(p, pages);
    // The total arrives as text, so its leading number decides. The points exchanged are printed
    // for any exchange, the balances before and after only if there is a customer as well.
    const bool exchanged = leadingNumber(r.total) > 0;
    if (exchanged && customer) {
        p.print(0, rule);
        p.print(0, QStringLiteral("Saldo poin awal anda"));
        p.print(30, QStringLiteral(":"));
        p.print(35, r.saldoAwal);
    }
    if (exchanged) {
        p.print(0, QStringLiteral("Poin yang ditukar"));
        p.print(30, QStringLiteral(":"));
        p.print(35, r.total);
    }
    if (exchanged && customer) {
        p.print(0, QStringLiteral("Saldo poin anda saat ini"));
        p.print(30, QStringLiteral(":"));
        p.print(35, r.saldoAkhir);
    }
    p.print(0, rule);
    return p.endDoc();
}

// ---------------------------------------------------------------------------------------------

QVector<QStringList> customerPickerRows(Db& db, const QString& keyword) {
    QString sql = QStringLiteral("SELECT \"Kode\", \"Nama\", \"Alamat\", \"SaldoPoin\" FROM ") + quotedTable(kCustomers);
    QVariantList params;
    // Null means no search and lists everybody. An empty keyword that is not null still goes
    // through the search condition.
    if (!keyword.isNull()) {
        sql += QStringLiteral(" WHERE ") + searchCondition({QStringLiteral("Kode"), QStringLiteral("Nama")});
        params << likePattern(keyword);
    }
    QVector<QStringList> out;
    int n = 0;
    for (const Row& r : db.query(sql, params))
        out.append({QString::number(++n), r.text(0), r.text(1), r.text(2), cellOf(r.value(3), leadingPlain)});
    return out;
}

QVector<QStringList> giftPickerRows(Db& db, const QString& keyword) {
    QString sql = selectGifts();
    QVariantList params;
    if (!keyword.isNull()) {
        // Works on a copy and strips quotes, brackets, slashes and other marks from the keyword:
        // "A.10/B" is searched as "A10B".
        QString k = keyword;
        for (QChar c : QStringLiteral("'[]\\;,./"))
            k.remove(c);
        sql += giftSearch();
        params << likePattern(k);
    }
    QVector<QStringList> out;
    int n = 0;
    for (const Row& r : db.query(sql, params)) {
        const QVariant price = r.value(2);
        // The picker shows whole points, with halves going to the even neighbour: 2.5 becomes 2
        // and 3.5 becomes 4. A missing price stays empty and doesn't turn into 0.
        out.append({QString::number(++n), r.text(0).trimmed(), r.text(1).trimmed(),
                    cellOf(price, [](const QVariant& v) { return plainNumber(roundHalfEven(leadingNumber(v.toString()))); })});
    }
    return out;
}

}  // namespace tk::stock
