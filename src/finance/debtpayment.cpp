#include "finance/debtpayment.h"

#include "core/days.h"
#include "core/numbers.h"

namespace tk::finance {

namespace {

// The payment row of each kind. A payable's payment stores the amount as plain number text, a
// receivable's the cash as typed.
const RecordMap<DebtPaymentEntry> kPayableRecord(QStringLiteral("BayarHutang"), {
    textField(QStringLiteral("Faktur"), &DebtPaymentEntry::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &DebtPaymentEntry::tanggal),
    textField(QStringLiteral("FakturHutang"), &DebtPaymentEntry::fakturDebt),
    textField(QStringLiteral("SuplierKode"), &DebtPaymentEntry::partyKode),
    textField(QStringLiteral("SuplierNama"), &DebtPaymentEntry::partyNama),
    numberField(QStringLiteral("Tunai"), &DebtPaymentEntry::tunai),
    textField(QStringLiteral("Operator"), &DebtPaymentEntry::operatorName),
    postingKeyField<DebtPaymentEntry>(),
});

const RecordMap<DebtPaymentEntry> kReceivableRecord(QStringLiteral("BayarPiutang"), {
    textField(QStringLiteral("Faktur"), &DebtPaymentEntry::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &DebtPaymentEntry::tanggal),
    textField(QStringLiteral("FakturPiutang"), &DebtPaymentEntry::fakturDebt),
    textField(QStringLiteral("PelangganKode"), &DebtPaymentEntry::partyKode),
    textField(QStringLiteral("PelangganNama"), &DebtPaymentEntry::partyNama),
    textField(QStringLiteral("Tunai"), &DebtPaymentEntry::tunaiTyped),
    textField(QStringLiteral("Operator"), &DebtPaymentEntry::operatorName),
    postingKeyField<DebtPaymentEntry>(),
});

// What the two kinds of payment write and find differently.
struct PaymentBook {
    const RecordMap<DebtPaymentEntry>& record;
    QString failure;               // the title of a failed posting
    QString category;              // the cash-book row's `Kategori`, also the head of its note
    bool income;                   // the cash comes in (`Pemasukan`) or goes out (`Pengeluaran`)
    QString status, inOut;         // the cash-book row's `Status` and `PemasukanPengeluaran`
    bool rowOfParty;               // the debt's row, paid and opened, is the one of the party shown (a
                                   // number may stand on two suppliers' payables); the party's code is
                                   // read without outer blanks then
    QString (*missing)(const QString& faktur);
    QString (*changed)(double sisaNow);
};

const PaymentBook& bookOf(DebtKind kind) {
    static const PaymentBook payable{.record = kPayableRecord,
                                     .failure = QStringLiteral("Pembayaran hutang gagal disimpan"),
                                     .category = QStringLiteral("Bayar Hutang"),
                                     .income = false,
                                     .status = QStringLiteral("Pengeluaran"),
                                     .inOut = QStringLiteral("Pengeluaran"),
                                     .rowOfParty = true,
                                     .missing = [](const QString&) { return QString::fromLatin1(kPayableGone); },
                                     .changed = payableChangedText};
    static const PaymentBook receivable{.record = kReceivableRecord,
                                        .failure = QStringLiteral("Pembayaran piutang gagal disimpan"),
                                        .category = QStringLiteral("Bayar Piutang"),
                                        .income = true,
                                        .status = QStringLiteral("Pemasukan"),
                                        .inOut = QStringLiteral("pemasukan"),
                                        .rowOfParty = false,
                                        .missing = receivableMissingText,
                                        .changed = receivableChangedText};
    return kind == DebtKind::Payable ? payable : receivable;
}

// Whether a payment row or a cash-book row already carries the number, read and locked as it stands
// now on a server.
bool numberTaken(Db& db, const QString& paymentTable, const QString& number) {
    for (const QString& table : {paymentTable, QStringLiteral("Kas")}) {
        try {
            if (db.first(QStringLiteral("SELECT \"Faktur\" FROM ") + quotedTable(table) +
                             QStringLiteral(" WHERE \"Faktur\" = ?") + forUpdate(db),
                         {number}))
                return true;
        } catch (const DbError& e) {
            // Another workstation holds the number in a posting not yet ended: the numbering is busy.
            rethrowAsNumberingBusy(e);
        }
    }
    return false;
}

// The shown number, or the first of "-2", "-3", … behind it that no row carries yet.
QString freeNumber(Db& db, const QString& paymentTable, const QString& shown) {
    QString number = shown;
    for (int n = 2; numberTaken(db, paymentTable, number); ++n)
        number = shown + u'-' + QString::number(n);
    return number;
}

}  // namespace

const RecordMap<DebtPaymentEntry>& debtPaymentRecord(DebtKind kind) { return bookOf(kind).record; }

DebtEntry shownDebt(const DebtRow& line) {
    DebtEntry e;
    e.faktur = line.faktur;
    e.tanggal = line.tanggal;
    e.tempo = line.tempo;
    e.jatuhTempo = line.jatuhTempo;
    e.partyKode = line.partyKode;
    e.partyNama = line.partyNama;
    e.awal = line.awal.value_or(0);
    e.dibayar = line.dibayar;
    e.sisa = line.sisa.value_or(0);
    e.keterangan = line.keterangan;
    e.operatorName = line.operatorName;
    e.status = line.status;
    return e;
}

std::optional<DebtRow> findShownDebt(Db& db, const DebtRow& line) {
    const std::optional<QString> party = bookOf(line.kind).rowOfParty ? std::optional<QString>(line.partyKode) : std::nullopt;
    const QVector<DebtRow> rows = storedDebts(db, line.kind, line.faktur, party);
    if (rows.size() == 1)
        return rows.first();
    const DebtEntry shown = shownDebt(line);
    for (const DebtRow& r : rows)
        if (sameDebt(shownDebt(r), shown))
            return r;
    return std::nullopt;
}

QString receivableMissingText(const QString& faktur) {
    return QStringLiteral("Piutang dengan faktur ") + faktur + QStringLiteral(" tidak ditemukan     ");
}

QString payableChangedText(double sisaNow) {
    return QStringLiteral("Sisa hutang telah berubah (dibayar atau diretur dari komputer lain). Sisa hutang sekarang = ") +
           plainNumber(sisaNow) + QStringLiteral(". Pembayaran tidak disimpan     ");
}

QString receivableChangedText(double sisaNow) {
    return QStringLiteral("Sisa piutang telah berubah (dibayar atau diretur dari komputer lain). Sisa piutang sekarang = ") +
           plainNumber(sisaNow) + QStringLiteral(". Pembayaran tidak disimpan     ");
}

PostedDebtPayment payDebt(Db& db, DebtKind kind, const DebtPayment& p) {
    const PaymentBook& book = bookOf(kind);
    PostedDebtPayment posted;
    posted.tunai = leadingNumber(p.tunai);
    const double tunai = posted.tunai;
    if (!(tunai > 0)) {
        posted.refusal = Refusal{QString::fromLatin1(kCashRequired)};
        return posted;
    }
    if (const QString problem = figureProblem({{QStringLiteral("Tunai"), tunai}}); !problem.isEmpty()) {
        posted.refusal = Refusal{problem};
        return posted;
    }
    posted.refusal = runPosting(db, book.failure, book.record.table(), [&]() -> PostingOutcome {
        // The number as the line holds it, blanks included; a number given with blanks that no debt
        // holds is the number without them.
        QString faktur = p.faktur;
        if (faktur != faktur.trimmed() && liveDebtRows(db, kind, faktur) == 0)
            faktur = faktur.trimmed();
        DebtChange change;
        change.lowerRemaining = tunai;
        change.raisePaid = tunai;
        change.settledStatus = QStringLiteral("Lunas");
        change.balanceChange = -tunai;
        change.partyKode = book.rowOfParty ? p.partyKode.trimmed() : p.partyKode;
        if (book.rowOfParty)
            change.rowParty = change.partyKode;
        change.expectedRemaining = p.sisaShown;
        change.shownRow = p.shownRow;
        // The debt's row is read and locked first: a second payment of it waits here and then reads the
        // amounts this one stored, and draws its number after this one's is stored.
        const DebtResult debt = changeDebt(db, kind, faktur, change);
        if (debt.rowsShared)
            return Refusal{sharedDebtText(kind, faktur, debt.sharedRows, QStringLiteral("pembayaran ini tidak disimpan"))};
        if (!debt.rowFound)
            return Refusal{book.missing(faktur)};
        posted.awal = debt.awal;
        posted.dibayar = debt.dibayar;
        posted.sisa = debt.sisa;
        if (debt.remainingChanged) {
            posted.remainingChanged = true;
            return Refusal{book.changed(debt.sisa)};
        }
        posted.number = freeNumber(db, book.record.table(), p.number);
        posted.dibayarBefore = debt.dibayar - tunai;
        posted.sisaBefore = debt.sisa + tunai;
        posted.settled = debt.sisa <= 0;
        posted.partyFound = debt.balance.partyFound;

        const QDateTime day = midnight(p.tanggal);
        CashEntry cash;
        cash.faktur = posted.number;
        cash.tanggal = day;
        cash.kategori = book.category;
        cash.pemasukan = book.income ? tunai : 0;
        cash.pengeluaran = book.income ? 0 : tunai;
        cash.keterangan = book.category + QStringLiteral(": ") + posted.number + QStringLiteral(" - ") + p.partyKode + u'-' +
                          p.partyNama;
        cash.operatorName = p.operatorName;
        cash.status = book.status;
        cash.pemasukanPengeluaran = book.inOut;
        addCashEntry(db, cash);

        const DebtPaymentEntry entry{.faktur = posted.number,
                                     .tanggal = day,
                                     .fakturDebt = p.faktur,
                                     .partyKode = p.partyKode,
                                     .partyNama = p.partyNama,
                                     .tunai = tunai,
                                     .tunaiTyped = p.tunai,
                                     .operatorName = p.operatorName};
        const ColumnValues values = book.record.values(entry);
        db.exec(insertSql(book.record.table(), values), bindValues(values));
        return std::nullopt;
    });
    return posted;
}

}  // namespace tk::finance
