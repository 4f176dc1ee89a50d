/*
 * Turns a payable payment into the general payment note and prints it through printPaymentNote(),
 * whose result is returned. The captions set here make it a payable note, and date and amounts are
 * made into text before the call.
 */
#include "finance/payablesprint.h"

#include "core/formats.h"
#include "core/words.h"
#include "finance/paymentnote.h"

namespace tk::finance {

bool printPayablePaymentNote(ColumnPrinter& p, const PayablePaymentNote& n) {
    PaymentNoteLines note;
    note.header = n.header;
    note.fontSize = n.fontSize;
    note.title = QStringLiteral("NOTA BAYAR HUTANG");
    note.number = n.number;
    note.tanggal = englishDate(n.tanggal, QStringLiteral("dd-MMMM-yyyy"));
    note.debtCaption = QStringLiteral("Faktur Hutang");
    note.codeCaption = QStringLiteral("Kode Suplier");
    note.nameCaption = QStringLiteral("Nama Suplier");
    note.awalCaption = QStringLiteral("Hutang Awal");
    note.sisaCaption = QStringLiteral("Sisa Hutang");
    note.faktur = n.fakturHutang;
    note.partyKode = n.suplierKode;
    note.partyNama = n.suplierNama;
    note.awal = groupedTotal(n.awal);
    // Holds what was paid before this payment; the present cash stands apart in tunai.
    note.dibayar = groupedTotal(n.dibayarBefore);
    note.tunai = groupedTotal(n.tunai);
    // Uses the same amount as the figures above, so the two must change together.
    note.terbilang = Terbilang(n.tunai);
    // Printed as given and not worked out from the other amounts, so the caller must pass a
    // remainder that fits them.
    note.sisa = groupedTotal(n.sisa);
    note.operatorName = n.operatorName;
    return printPaymentNote(p, note);
}

}  // namespace tk::finance
