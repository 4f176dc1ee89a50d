/*
 * Lays one payment note out on a column printer from texts that are already finished; the amounts
 * are not calculated or formatted here. Bold is a state of the printer that holds until the next
 * switch, so a row moved to another place takes on the weight in force there.
 */
#include "finance/paymentnote.h"

#include "core/numbers.h"

namespace tk::finance {

bool printPaymentNote(ColumnPrinter& p, const PaymentNoteLines& n) {
    // The size is the number its text begins with: "9" gives 9, while "abc" reads as 0 and so
    // falls back to 7, as a negative number does.
    const double chosen = leadingNumber(n.fontSize);
    p.setFont(QStringLiteral("Arial"), chosen > 0 ? chosen : 7);
    p.setColour(Qt::black);
    p.setBold(false);
    const QString rule(75, u'-');
    // With the default colon column of 20 the value starts at column 22; the cash row passes 18,
    // so its value starts at 20.
    const auto labelled = [&p](const QString& label, const QString& value, int colon = 20) {
        p.print(1, label);
        p.print(colon, QStringLiteral(":"));
        p.print(colon + 2, value);
    };

    const QStringList header = n.header.headerLines(HeaderLines::Form::AsStored, 5);
    for (int i = 0; i < header.size(); ++i) {
        p.setBold(i < 3);
        p.print(1, header[i]);
        if (n.emptyTopLinesKeepTheirLine)
            p.endLine();
    }
    // A header of one to three lines leaves the loop with bold still on, so it is switched off
    // before the rule.
    p.setBold(false);
    p.print(1, rule);
    p.setBold(true);
    p.print(1, n.title);
    p.setBold(false);
    p.print(1, rule);
    p.print(1, QStringLiteral("Faktur Pembayaran:"));
    p.print(1, n.number);
    labelled(QStringLiteral("Tanggal Bayar"), n.tanggal);
    labelled(n.debtCaption, n.faktur);
    labelled(n.codeCaption, n.partyKode);
    labelled(n.nameCaption, n.partyNama);
    labelled(n.awalCaption, n.awal);
    labelled(QStringLiteral("Telah Dibayar"), n.dibayar);
    p.print(1, rule);
    p.setBold(true);
    labelled(QStringLiteral("Tunai"), n.tunai, 18);
    p.setBold(false);
    labelled(QStringLiteral("Terbilang"), n.terbilang);
    p.print(1, rule);
    labelled(n.sisaCaption, n.sisa);
    labelled(QStringLiteral("Operator"), n.operatorName);
    p.print(1, rule);
    p.print(1, QStringLiteral("Terima Kasih Atas Pembayaran Anda !"));
    for (int i = 0; i < 5; ++i)
        p.print(1, QStringLiteral(" "));
    return p.endDoc();
}

}  // namespace tk::finance
