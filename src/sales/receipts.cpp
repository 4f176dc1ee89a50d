/*
 * Takes a sale from the screen to a printed receipt. A receipt-size word, kept in the settings
 * store between sales, names the layout; receiptCommand either refuses the sale or turns the word
 * into that layout. receiptSnapshot then gathers what the layouts read, and printReceipt passes
 * the snapshot to one layout function. The 'Header' row is read while the snapshot is built, so
 * printing works from the snapshot alone. The receiptparts functions at the end give the layouts
 * one way to fetch shop lines and write figures.
 */
#include "sales/receipts.h"

#include "core/formats.h"
#include "core/numbers.h"
#include "core/words.h"
#include "io/settingsstore.h"
#include "sales/receiptlayouts.h"

#include <limits>

namespace tk::sales {

namespace {

// The words in the order the print command tests them, with their layouts.
const struct {
    const char* word;
    ReceiptLayout layout;
} kDispatch[] = {
    {"KECIL", ReceiptLayout::Kecil},        {"KECIL2BR", ReceiptLayout::Kecil2br},
    {"MICRO", ReceiptLayout::Micro},        {"SEDANG", ReceiptLayout::Sedang},
    {"BESAR", ReceiptLayout::Besar},        {"SURATJALAN", ReceiptLayout::SuratJalan},
    {"KECIL+D", ReceiptLayout::KecilDiskon}, {"FAKTUR", ReceiptLayout::Faktur},
    {"FAKTUR KSG", ReceiptLayout::FakturKsg},
};

const QString kApp = QStringLiteral("Struk");
const QString kSection = QStringLiteral("Ukuran");
const QString kKey = QStringLiteral("Jual");
const QString kDefaultWord = QStringLiteral("KECIL");

}  // namespace

QStringList receiptWords() {
    return {QStringLiteral("KECIL"),  QStringLiteral("KECIL2BR"), QStringLiteral("KECIL+D"),
            QStringLiteral("MICRO"),  QStringLiteral("SEDANG"),   QStringLiteral("BESAR"),
            QStringLiteral("FAKTUR"), QStringLiteral("FAKTUR KSG"), QStringLiteral("SURATJALAN")};
}

ReceiptLayout receiptLayout(const QString& word) {
    // The whole word must match, so "KECIL" does not catch "KECIL+D" and the order of the table
    // does not affect the result.
    for (const auto& entry : kDispatch)
        if (word.compare(QLatin1String(entry.word), Qt::CaseInsensitive) == 0)
            return entry.layout;
    return ReceiptLayout::Kecil;
}

QString newSaleReceiptWord(SaleScreen screen) {
    const QString word = SettingsStore::GetSetting(kApp, kSection, kKey, kDefaultWord);
    return screen == SaleScreen::B ? word.trimmed() : word;
}

void storeReceiptWord(const QString& chosen) {
    // receiptLayout ignores case but not blanks, so the trimming is what keeps a stored word
    // matching its layout on screen A, which uses it as it stands.
    SettingsStore::SaveSetting(kApp, kSection, kKey, chosen.trimmed().toUpper());
}

ReceiptCommand receiptCommand(const Sale& sale, const QString& entryName, bool posted, const QString& word) {
    ReceiptCommand command;
    // The sale's own faults come before the missing save: an unsaved sale with an empty list is
    // told about the list. On a refusal the layout keeps its default, so callers must test the
    // refusal first.
    command.refusal = checkSale(sale, entryName);
    if (!command.refusal && !posted)
        command.refusal = SaleRefusal{QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    "), QString(),
                                      SaleField::Simpan};
    if (command.refusal)
        command.focus = command.refusal->focus;
    else
        command.layout = receiptLayout(word);
    return command;
}

QString dueDateText(const QDate& tanggal, const QString& nHari) {
    return englishDate(dueDate(tanggal, nHari), QStringLiteral("dd-MMMM-yyyy"));
}

ReceiptSnapshot receiptSnapshot(Db& db, const Sale& sale, const QDateTime& waktu, const QString& operatorName,
                                const QDateTime& printedAt) {
    ReceiptSnapshot s;
    s.sale = sale;
    s.waktu = waktu;
    // The credit days run from the date in the sale's header, not from waktu or the moment of
    // printing.
    s.jatuhTempo = dueDateText(sale.header.tanggal, sale.header.nHari);
    s.operatorName = operatorName;
    s.printedAt = printedAt;
    s.header = HeaderLines::read(db);
    return s;
}

QString grandTotalWords(double grandTotal) {
    // Written as a negated test so that NaN also gives an empty text; zero still goes on to
    // Terbilang.
    if (!(grandTotal >= 0))
        return QString();
    return Terbilang(grandTotal).trimmed();
}

bool printReceipt(ColumnPrinter& printer, const ReceiptSnapshot& snapshot, ReceiptLayout layout) {
    using namespace receiptparts;
    switch (layout) {
    case ReceiptLayout::Besar:
        return printLargeReceipt(printer, snapshot);
    case ReceiptLayout::SuratJalan:
        return printDeliveryNote(printer, snapshot);
    case ReceiptLayout::Faktur:
        return printInvoice(printer, snapshot, true);
    case ReceiptLayout::FakturKsg:
        return printInvoice(printer, snapshot, false);
    // The five roll layouts share this branch. A new ReceiptLayout value lands here too until it
    // gets a case of its own.
    default:
        return printRollReceipt(printer, snapshot, layout);
    }
}

// ---------------------------------------------------------------------------------------------
// Pieces the layouts share

namespace receiptparts {

Text headerLine(const HeaderLines& header, int n, HeaderLines::Form form) {
    // No row gives nullopt, while an empty line in an existing row gives a Text holding an empty
    // string; ColumnPrinter is handed two different things.
    if (!header.present())
        return std::nullopt;
    return form == HeaderLines::Form::Trimmed ? header.header(n).trimmed() : header.header(n);
}

Text footerLine(const HeaderLines& header, int n) {
    return header.present() ? Text(header.footer(n)) : std::nullopt;
}

QString stored(double value) { return plainNumber(value); }
QString groupedMoney(double value) { return groupedTotal(value) + QStringLiteral(",-"); }

}  // namespace receiptparts

}  // namespace tk::sales
