/*
 * Prints a bill receipt or a payment note from a snapshot that readBillSnapshot() fills
 * beforehand. Both printouts send their shared lines through printBillBody(), add their own
 * closing lines and finish with endDoc(), whose result they return. The amounts are taken from the
 * bill and not calculated here. A snapshot without a bill runs through the same statements, with
 * absent values in place of the bill's data.
 */
#include "water/printouts/billprintout.h"

#include "core/numbers.h"
#include "core/words.h"

namespace tk::printouts {

namespace {

// These three columns apply to every line made by labelLine(). The TOTAL line does not use them
// for its colon and value, which stand at 13 and 15.
constexpr int kLabel = 1;
constexpr int kColon = 14;
constexpr int kValue = 16;
const QString kSevenBlanks = QStringLiteral("       ");

using Field = std::optional<QString>;

QString number(double value) { return ColumnPrinter::numberText(value); }

// A label line: label, colon and (when the bill was read) its value.
void labelLine(ColumnPrinter& p, const QString& label, const Field& value) {
    p.print(kLabel, label);
    p.print(kColon, QStringLiteral(":"));
    p.print(kValue, value);
}

// A value of the bill, absent when no bill was read.
template <class F>
Field field(const BillSnapshot& s, F value) {
    // `value` is called only when a bill is present, so the lambdas passed in can use the bill
    // without a test of their own.
    return s.bill ? Field(value(*s.bill)) : std::nullopt;
}

// Writes one block as meter x price = total. The total is passed in, not multiplied out here, so
// the line shows the bill's own figure even where the product would differ.
QString level(double meter, double harga, double total) {
    return number(meter) + QStringLiteral(" x ") + number(harga) + QStringLiteral(" = ") + ColumnPrinter::printedNumber(total);
}

// The lines both printouts share, from the header lines down to the rule under the total in words.
void printBillBody(ColumnPrinter& p, const BillSnapshot& s, const QString& title, int ruleWidth) {
    // The caller sets the width: 55 dashes for the receipt, 130 for the payment note.
    const QString rule(ruleWidth, QLatin1Char('-'));
    // Font, colour and weight are set afresh, so the layout does not depend on the state in which
    // an earlier printout left the printer.
    p.setFontSize(10);
    p.setFontName(QStringLiteral("Arial"));
    p.setColour(Qt::black);
    p.setBold(false);

    for (const QString& line : s.header.headerLines(HeaderLines::Form::AsStored, 5))
        p.print(kLabel, line);
    p.print(kLabel, kSevenBlanks);
    p.print(kLabel, title);
    p.print(kLabel, kSevenBlanks);

    // An invalid billing month is treated like a missing bill: monthTitle() is not called, and the
    // label stands with an absent value.
    labelLine(p, QStringLiteral("Bulan"),
              s.bill && s.bill->bulanTagihan.isValid() ? Field(billing::monthTitle(s.bill->bulanTagihan.date()))
                                                         : std::nullopt);
    p.print(kLabel, rule);
    labelLine(p, QStringLiteral("No. Rek"), field(s, [](const billing::Bill& b) { return b.pelangganKode.trimmed(); }));
    labelLine(p, QStringLiteral("Nama"), field(s, [](const billing::Bill& b) { return b.pelangganNama.trimmed(); }));
    labelLine(p, QStringLiteral("Alamat"), field(s, [](const billing::Bill& b) { return b.pelangganAlamat.trimmed(); }));
    labelLine(p, QStringLiteral("Golongan"), field(s, [](const billing::Bill& b) {
                  return b.golongan.trimmed() + QStringLiteral(" (") + b.golonganNama.trimmed() + QLatin1Char(')');
              }));
    p.print(kLabel, rule);
    labelLine(p, QStringLiteral("Meter"), field(s, [](const billing::Bill& b) {
                  return number(b.meterLama) + QStringLiteral(" - ") + number(b.meterBaru) + QStringLiteral("  (Volume: ") +
                         number(b.figures.volume) + QLatin1Char(')');
              }));
    labelLine(p, QStringLiteral("Level 1"),
              field(s, [](const billing::Bill& b) { return level(b.figures.meter1, b.harga1, b.figures.total1); }));
    labelLine(p, QStringLiteral("Level 2"),
              field(s, [](const billing::Bill& b) { return level(b.figures.meter2, b.harga2, b.figures.total2); }));
    labelLine(p, QStringLiteral("Level 3"),
              field(s, [](const billing::Bill& b) { return level(b.figures.meter3, b.harga3, b.figures.total3); }));
    labelLine(p, QStringLiteral("Beban"),
              field(s, [](const billing::Bill& b) { return ColumnPrinter::printedNumber(b.figures.beban); }));
    labelLine(p, QStringLiteral("Sumbangan"),
              field(s, [](const billing::Bill& b) { return ColumnPrinter::printedNumber(b.figures.sumbangan); }));
    p.print(kLabel, rule);

    // Bold is meant for the TOTAL line alone. Without the reset after it, the amount in words and
    // the lines that follow would be bold too.
    p.setBold(true);
    p.print(kLabel, QStringLiteral("TOTAL"));
    p.print(13, QStringLiteral(":"));
    p.print(15, field(s, [](const billing::Bill& b) { return moneyText(b.figures.total); }));
    p.setBold(false);
    // The words are made from the same `figures.total` as the amount above; a change to one source
    // must be made to both.
    p.print(kLabel, field(s, [](const billing::Bill& b) { return Terbilang(b.figures.total).trimmed(); }));
    p.print(kLabel, rule);
}

}  // namespace

// A key without a bill is no error: `bill` stays empty and the header lines are still there to
// print.
BillSnapshot readBillSnapshot(Db& db, const QString& key) {
    BillSnapshot s;
    s.header = HeaderLines::read(db);
    s.bill = billing::findBill(db, key.trimmed());
    return s;
}

// The body already ends with a rule, so the footer lines follow it directly.
bool printBillReceipt(ColumnPrinter& p, const BillSnapshot& s) {
    printBillBody(p, s, QStringLiteral("         TAGIHAN REKENING AIR"), 55);
    for (const QString& line : s.header.footerLines(3, 5))
        p.print(kLabel, line);
    return p.endDoc();
}

bool printPaymentNote(ColumnPrinter& p, const BillSnapshot& s) {
    printBillBody(p, s, QStringLiteral("NOTA PEMBAYARAN TAGIHAN"), 130);
    // A bill without a valid payment date keeps this label but gets an absent value. The day and
    // month are padded to two digits.
    labelLine(p, QStringLiteral("Tgl. Bayar"),
              s.bill && s.bill->tanggalPembayaran.isValid()
                  ? Field(s.bill->tanggalPembayaran.toString(QStringLiteral("dd-MM-yyyy")))
                  : std::nullopt);
    labelLine(p, QStringLiteral("Bayar"), field(s, [](const billing::Bill& b) { return ColumnPrinter::printedNumber(b.pembayaran); }));
    labelLine(p, QStringLiteral("Kembali"), field(s, [](const billing::Bill& b) { return ColumnPrinter::printedNumber(b.kembali); }));
    // The status is printed as the bill holds it, whereas the name and address in the body lose
    // their outer blanks.
    labelLine(p, QStringLiteral("Status"), field(s, [](const billing::Bill& b) { return b.status; }));
    // The footer rule stands when footer line 1 holds text, and also without a 'Header' row at all.
    if (!s.header.present() || !HeaderLines::isBlank(s.header.footer(1)))
        p.print(kLabel, QString(130, QLatin1Char('-')));
    for (const QString& line : s.header.footerLines(0, 8))
        p.print(kLabel, line);
    return p.endDoc();
}

}  // namespace tk::printouts
