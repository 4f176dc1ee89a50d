/*
 * Turns what the payment form shows into the receivable's wording of the shared payment note.
 * Captions are fixed here, the date and amounts are made into text here, and the layout is left to
 * printPaymentNote(), whose result is handed back unchanged.
 */
#include "finance/receivableprints.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "core/words.h"
#include "finance/paymentnote.h"

namespace tk::finance {

bool printReceivablePaymentNote(ColumnPrinter& p, const ReceivablePaymentNote& n) {
    PaymentNoteLines note;
    note.header = n.header;
    note.fontSize = n.fontSize;
    note.title = QStringLiteral("NOTA BAYAR PIUTANG");
    note.number = n.nomor;
    note.tanggal = englishDate(n.tanggal, QStringLiteral("dd-MMMM-yyyy"));
    note.debtCaption = QStringLiteral("Faktur Piutang");
    note.codeCaption = QStringLiteral("Kode Pelanggan");
    note.nameCaption = QStringLiteral("Nama Pelanggan");
    note.awalCaption = QStringLiteral("Piutang Awal");
    note.sisaCaption = QStringLiteral("Sisa Piutang");
    note.faktur = n.faktur;
    note.partyKode = n.pelangganKode;
    note.partyNama = n.pelangganNama;
    note.awal = groupedTotalOf(n.piutangAwal);
    note.dibayar = groupedTotalOf(n.piutangDibayar);
    note.tunai = groupedTotalOf(n.tunai);
    // The words are made from the same cash text that is printed grouped just above, so figure and
    // words must go on sharing one source.
    note.terbilang = Terbilang(leadingNumber(n.tunai));
    note.sisa = groupedTotalOf(n.piutangBaru);
    note.operatorName = n.operatorName;
    note.emptyTopLinesKeepTheirLine = true;
    return printPaymentNote(p, note);
}

}  // namespace tk::finance
