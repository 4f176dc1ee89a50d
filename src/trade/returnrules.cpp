/*
 * Works out what a return may take back from an invoice, what that is worth, and how it is written
 * to the invoice's lines. Its core is drawFromLines, which spreads a quantity over the invoice
 * lines of the same code in their order; splitting rows, valuing them and updating the table all
 * go through it and so agree on which line gives what. Values are scaled to what was really paid
 * and then fitted to what is left of it. The check functions give the first refusal they meet,
 * with the field to correct, or nothing when the input is acceptable.
 */
#include "trade/returnrules.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/db.h"
#include "db/posting.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tk {

namespace {
// Slack for comparing money: sums that differ by no more than half a hundredth count as equal.
constexpr double kCent = 0.005;
// A quantity this small is none (what is left of sums of fractions).
constexpr double kNoQuantity = 1e-9;
// A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
double whole(double value) { return roundHalfEven(value, 0); }
}  // namespace

bool sameCode(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// Scales an amount at line prices by the share of the subtotal that was paid: 50,000 of a subtotal
// of 100,000 with a grand total of 90,000 gives 45,000. A subtotal of 0 or less gives 0, which
// also keeps the division defined.
double paidValue(const PaidBasis& basis, double amount) {
    if (basis.subTotal <= 0)
        return 0;
    return whole(amount * basis.grandTotal / basis.subTotal);
}

// Changes the values in place so that their sum stays within what is left of the paid total after
// earlier returns. When the return leaves nothing on the invoice, the sum is made to meet that
// rest exactly, so rounding leaves no remainder behind.
void fitToPaid(const PaidBasis& basis, QVector<double>& values, bool leavesNothing) {
    if (values.isEmpty())
        return;
    double sum = 0;
    for (double v : values)
        sum = storedValue(sum + v);
    const double left = std::max(0.0, storedValue(basis.grandTotal - basis.returned));
    double difference = storedValue((leavesNothing ? left : std::min(sum, left)) - sum);
    // Reached only when nothing is left on the invoice, since otherwise the target is never above
    // the sum. Values 33, 33 and 33 with 100 left become 33, 33 and 34.
    if (difference > 0) {
        values.last() = storedValue(values.last() + difference);
        return;
    }
    // An excess is taken from the last value backwards, none going below 0. Values 60 and 5 with
    // 58 left are 7 too high: the last gives its 5 and becomes 0, the first gives 2 and becomes
    // 58.
    for (int i = values.size() - 1; i >= 0 && difference < 0; --i) {
        const double taken = std::clamp(-difference, 0.0, std::max(values[i], 0.0));
        values[i] = storedValue(values[i] - taken);
        difference = storedValue(difference + taken);
    }
}

double heldOf(const QVector<HeldLine>& doc, const QString& kode) {
    double held = 0;
    for (const HeldLine& l : doc)
        if (sameCode(l.kode, kode))
            held = storedValue(held + l.jumlah);
    return held;
}

// Gives the invoice lines, by index, from which the quantity comes. `listed` holds the rows that
// draw before this one, so it must not contain the row itself. With lines of 5 and 3 of one code,
// 4 listed before and 3 wanted, the first line gives 1 and the second gives 2. When the lines hold
// too little, the draws add up to less than the quantity asked; callers have to compare.
QVector<LineDraw> drawFromLines(const QVector<HeldLine>& doc, const QVector<ReturnedQuantity>& listed, const QString& kode,
                                double jumlah) {
    double drawnBefore = 0;
    for (const ReturnedQuantity& l : listed)
        if (sameCode(l.first, kode))
            drawnBefore = storedValue(drawnBefore + l.second);
    QVector<LineDraw> draws;
    for (int i = 0; i < doc.size() && jumlah > kNoQuantity; ++i) {
        if (!sameCode(doc[i].kode, kode))
            continue;
        // A negative quantity on a line counts as 0, so it can't add to what the other lines have
        // to give.
        double held = std::max(doc[i].jumlah, 0.0);
        // Earlier rows use up the lines in the same order; what this line can't cover is carried
        // on to the next line of the code.
        const double before = std::min(held, drawnBefore);
        drawnBefore = storedValue(drawnBefore - before);
        held = storedValue(held - before);
        if (held <= kNoQuantity)
            continue;
        const double part = std::min(held, jumlah);
        draws.append({i, part});
        jumlah = storedValue(jumlah - part);
    }
    return draws;
}

namespace {
int firstLineOf(const QVector<HeldLine>& doc, const QString& kode) {
    for (int i = 0; i < doc.size(); ++i)
        if (sameCode(doc[i].kode, kode))
            return i;
    return -1;
}
}  // namespace

// Asks for all the code holds, so the first draw is the first line with something left: with lines
// of 5 and 3 and 5 already listed, it is the second. When all is drawn it falls back to the code's
// first line, and to -1 when the invoice doesn't have the code.
int firstDrawnLine(const QVector<HeldLine>& doc, const QVector<ReturnedQuantity>& listed, const QString& kode) {
    const QVector<LineDraw> draws = drawFromLines(doc, listed, kode, heldOf(doc, kode));
    return draws.isEmpty() ? firstLineOf(doc, kode) : draws.first().line;
}

QVector<DrawnRow> splitByLines(const QVector<HeldLine>& doc, const QVector<ReturnedQuantity>& listed) {
    QVector<DrawnRow> rows;
    for (int i = 0; i < listed.size(); ++i) {
        // Only the rows above this one count as drawn before, so a code listed twice goes on where
        // its earlier row stopped.
        const QVector<LineDraw> draws = drawFromLines(doc, listed.mid(0, i), listed[i].first, listed[i].second);
        double drawn = 0;
        for (const LineDraw& d : draws)
            drawn = storedValue(drawn + d.jumlah);
        // A row the lines can't fully cover stays in one piece with its whole quantity, so nothing
        // listed gets lost. Its line may be -1, which users of the result must test before
        // indexing.
        if (draws.isEmpty() || listed[i].second - drawn > kNoQuantity) {
            rows.append({i, draws.isEmpty() ? firstLineOf(doc, listed[i].first) : draws.first().line, listed[i].second});
            continue;
        }
        for (const LineDraw& d : draws)
            rows.append({i, d.line, d.jumlah});
    }
    return rows;
}

// Values each listed row at the prices of the lines it draws from, scaled to what was paid. Three
// pieces on three lines at 100, with a subtotal of 300 and 100 paid, give 33 each; returned
// together, the last becomes 34.
QVector<double> drawnValues(const PaidBasis& basis, const QVector<HeldLine>& doc, const QVector<ReturnedQuantity>& listed,
                            const QVector<double>& fallback) {
    QVector<double> values;
    double drawnInAll = 0;
    for (int i = 0; i < listed.size(); ++i) {
        const QVector<LineDraw> draws = drawFromLines(doc, listed.mid(0, i), listed[i].first, listed[i].second);
        if (draws.isEmpty()) {
            // A row that draws nothing takes its fallback value, or 0 when the fallback list is
            // shorter. It still takes part in the fitting below.
            values.append(fallback.value(i));
            continue;
        }
        double amount = 0;
        for (const LineDraw& d : draws) {
            amount += d.jumlah * doc[d.line].price;
            drawnInAll = storedValue(drawnInAll + d.jumlah);
        }
        values.append(paidValue(basis, amount));
    }
    double heldInAll = 0;
    for (const HeldLine& l : doc)
        heldInAll = storedValue(heldInAll + std::max(l.jumlah, 0.0));
    // The return leaves nothing when the draws equal all the lines held; an empty invoice doesn't
    // count as such, or the whole rest would go to the last value.
    fitToPaid(basis, values, !doc.isEmpty() && heldInAll - drawnInAll <= kNoQuantity);
    return values;
}

// These columns together tell one stored line from another. The texts in `stored` must follow this
// order, as they are bound to the placeholders by position.
const QStringList& lineKeyColumns() {
    static const QStringList columns = {QStringLiteral("Kode"), QStringLiteral("Jumlah"), QStringLiteral("JumlahRetur"),
                                        QStringLiteral("HargaBersih"), QStringLiteral("Total")};
    return columns;
}

// Moves the returned quantities from Jumlah to JumlahRetur on the invoice's stored lines. It opens
// no transaction itself: after a throw, lines already updated are undone only if the caller rolls
// back.
void takeReturnsOffLines(Db& db, const QString& table, const QString& faktur, const QVector<HeldLine>& doc,
                         const QVector<double>& returned, const QVector<QStringList>& stored,
                         const QVector<ReturnedQuantity>& rows, const QString& what) {
    std::map<int, std::pair<double, double>> changed;  // line → JumlahRetur, Jumlah
    for (int i = 0; i < rows.size(); ++i)
        for (const LineDraw& d : drawFromLines(doc, rows.mid(0, i), rows[i].first, rows[i].second)) {
            // Draws on the same line are gathered first, starting from its stored figures, so each
            // line is updated once. A second update would miss its row, because the condition
            // compares the old quantities that the first had replaced.
            auto& [back, held] = changed.try_emplace(d.line, returned[d.line], doc[d.line].jumlah).first->second;
            back = whole(back + d.jumlah);
            held = storedValue(held - d.jumlah);
        }
    QString where = QStringLiteral("\"Faktur\" = ?");
    // COALESCE on both sides lets a NULL column match an empty text; a plain comparison with NULL
    // would find no row.
    for (const QString& c : lineKeyColumns())
        where += QStringLiteral(" AND COALESCE(") + quoteIdentifier(c) + QStringLiteral(", '') = COALESCE(?, '')");
    const QString row = firstRowOf(db, table, where);
    for (const auto& [line, quantities] : changed) {
        // Binding order: the two new figures of SET, then the invoice number, then the key texts
        // of the condition.
        QVariantList params = {plainNumber(quantities.first), plainNumber(quantities.second), faktur};
        for (const QString& text : stored[line])
            params << text;
        // The condition holds the figures as they were read, so a line changed since then matches
        // nothing and the save stops instead of overwriting the newer quantities.
        if (db.exec(QStringLiteral("UPDATE ") + quotedTable(table) + QStringLiteral(" SET \"JumlahRetur\" = ?, \"Jumlah\" = ?") +
                        row,
                    params) != 1)
            throw DbError(QStringLiteral("Transaksi retur gagal disimpan"),
                          QStringLiteral("baris ") + what + u' ' + doc[line].kode.trimmed() +
                              QStringLiteral(" berubah selama retur disimpan"));
    }
}

double returnLineValue(double jumlah, double hargaBersih) { return whole(jumlah * hargaBersih); }

QString exceedsMessage(double remaining, const QString& satuan) {
    return QStringLiteral("Jumlah melebihi") + QString(10, u' ') + QStringLiteral("\r\njumlah = ") + plainNumber(remaining) +
           u' ' + satuan;
}

QString invoiceNotFoundText() {
    return QStringLiteral("   daftar transaksi tidak ditemukan untuk nomor faktur yang anda isikan    ");
}

// The checks run from the return number over the invoice to the goods, so the focus goes to the
// earliest box that needs correcting. Texts of blanks alone count as empty.
std::optional<ReturnRefusal> checkReturnForm(const QString& noRetur, const QString& faktur, bool invoiceHasLines,
                                             bool hasLines) {
    if (noRetur.trimmed().isEmpty())
        return ReturnRefusal{QStringLiteral("   Isikan nomor faktur retur     "), ReturnField::NoRetur};
    // Both return tables keep the number in a text column.
    if (!fitsColumn(QStringLiteral("ReturJualGlobal"), QStringLiteral("NoRetur"), noRetur.trimmed()))
        return ReturnRefusal{tooLongText(QStringLiteral("NO. RETUR")), ReturnField::NoRetur};
    if (faktur.trimmed().isEmpty())
        return ReturnRefusal{QStringLiteral("   Isikan nomor faktur yang akan diretur     "), ReturnField::Faktur};
    if (!invoiceHasLines)
        return ReturnRefusal{invoiceNotFoundText(), ReturnField::Faktur};
    if (!hasLines)
        return ReturnRefusal{QStringLiteral("   daftar barang yang akan diretur silakan diisi     "), ReturnField::Kode};
    return std::nullopt;
}

// `onDocument` has to give the code's quantity over all its invoice lines, because every earlier
// row of that code is taken off it here. With 5 held and two rows of 3, the first passes and the
// second is refused with 2 remaining.
std::optional<ReturnRefusal> checkReturnQuantities(
    const QVector<QPair<QString, double>>& lines, const std::function<std::optional<DocumentLine>(const QString&)>& onDocument) {
    for (int i = 0; i < lines.size(); ++i) {
        const QString& kode = lines[i].first;
        if (const QString problem = figureProblem({{QStringLiteral("Jumlah"), lines[i].second}}); !problem.isEmpty())
            return ReturnRefusal{problem, ReturnField::Kode};
        const std::optional<DocumentLine> held = onDocument(kode);
        if (!held)
            return ReturnRefusal{QStringLiteral("   Barang ") + kode.trimmed() +
                                     QStringLiteral(" tidak ada dalam faktur yang diretur     "),
                                 ReturnField::Kode};
        if (lines[i].second <= 0)
            return ReturnRefusal{QStringLiteral("   Jumlah retur barang ") + kode.trimmed() +
                                     QStringLiteral(" harus lebih dari 0     "),
                                 ReturnField::Kode};
        double remaining = held->jumlah;
        for (int j = 0; j < i; ++j)
            if (sameCode(lines[j].first, kode))
                remaining -= lines[j].second;
        // The slack absorbs binary fractions: with 0.3 held and 0.1 listed before, the rest comes
        // out just under 0.2, and a row of 0.2 would otherwise be refused.
        if (lines[i].second > remaining + 1e-9)
            return ReturnRefusal{exceedsMessage(remaining, held->satuan), ReturnField::Kode};
    }
    return std::nullopt;
}

std::optional<ReturnRefusal> checkReturnSplit(double value, double tunai, double reduction, bool cash, double owed,
                                              const QString& debtWord) {
    if (const QString problem = figureProblem({{QStringLiteral("Tunai"), tunai},
                                               {QStringLiteral("Mengurangi ") + debtWord, reduction},
                                               {QStringLiteral("Total"), value}});
        !problem.isEmpty())
        return ReturnRefusal{problem, ReturnField::Tunai};
    // Must come before the sum check, which -10 in cash and 110 off the debt would pass for a
    // return of 100.
    if (tunai < 0 || reduction < 0)
        return ReturnRefusal{QStringLiteral("   Total uang dibayarkan dan total mengurangi ") + debtWord +
                                 QStringLiteral(" tidak boleh kurang dari 0     "),
                             ReturnField::Tunai};
    // A cash invoice has no debt to reduce; with the reduction at 0, the next check makes the cash
    // equal the return's value.
    if (cash && std::abs(reduction) > kCent)
        return ReturnRefusal{QStringLiteral("   Total uang dibayarkan harus sama dengan total nilai retur (") +
                                 plainNumber(value) + QStringLiteral(")     "),
                             ReturnField::Tunai};
    if (std::abs(tunai + reduction - value) > kCent)
        return ReturnRefusal{QStringLiteral("   Total uang dibayarkan ditambah total mengurangi ") + debtWord +
                                 QStringLiteral(" harus sama dengan total nilai retur (") + plainNumber(value) +
                                 QStringLiteral(")     "),
                             ReturnField::Tunai};
    // The refusal carries the debt still owed along with the field. A return of 100 split into 40
    // cash and 60 off a debt of 50 ends here, with 50 handed back.
    if (reduction > owed + kCent)
        return ReturnRefusal{QStringLiteral("   Total mengurangi ") + debtWord + QStringLiteral(" melebihi sisa ") + debtWord +
                                 QStringLiteral(" faktur ini (") + plainNumber(owed) + QStringLiteral(")     "),
                             ReturnField::Piutang, owed};
    return std::nullopt;
}

QString returnSavedMessage() { return QStringLiteral("Transaksi retur berhasil disimpan  "); }

}  // namespace tk
