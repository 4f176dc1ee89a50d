#include "finance/payablepayment.h"

#include "core/numbers.h"

namespace tk::finance {

namespace {

const RecordMap<DebtPaymentEntry> kPaymentRecord(QStringLiteral("BayarHutang"), {
    textField(QStringLiteral("Faktur"), &DebtPaymentEntry::faktur),
    dateTimeField(QStringLiteral("Tanggal"), &DebtPaymentEntry::tanggal),
    textField(QStringLiteral("FakturHutang"), &DebtPaymentEntry::fakturHutang),
    textField(QStringLiteral("SuplierKode"), &DebtPaymentEntry::suplierKode),
    textField(QStringLiteral("SuplierNama"), &DebtPaymentEntry::suplierNama),
    numberField(QStringLiteral("Tunai"), &DebtPaymentEntry::tunai),
    textField(QStringLiteral("Operator"), &DebtPaymentEntry::operatorName),
    postingKeyField<DebtPaymentEntry>(),
});

const QString kCategory = QStringLiteral("Bayar Hutang");
const QString kExpense = QStringLiteral("Pengeluaran");

// Whether a payment row or a cash-book row already carries the number (read as it stands now).
bool numberTaken(Db& db, const QString& number) {
    for (const char* table : {"BayarHutang", "Kas"}) {
        if (db.first(QStringLiteral("SELECT \"Faktur\" FROM ") + quotedTable(QString::fromLatin1(table)) +
                         QStringLiteral(" WHERE \"Faktur\" = ?") + forUpdate(db),
                     {number}))
            return true;
    }
    return false;
}

// The shown number, or the first of "-2", "-3", … behind it that no row carries yet.
QString freeNumber(Db& db, const QString& shown) {
    QString number = shown;
    for (int n = 2; numberTaken(db, number); ++n)
        number = shown + u'-' + QString::number(n);
    return number;
}

}  // namespace

const RecordMap<DebtPaymentEntry>& debtPaymentRecord() { return kPaymentRecord; }

QString debtPaymentNumber(const QString& fakturHutang, const QDateTime& opened) {
    return QStringLiteral("BH-") + fakturHutang + u'-' + opened.toString(QStringLiteral("ddMMyy")) + u'-' +
           opened.toString(QStringLiteral("HHmm"));
}

QString payableChangedText(double sisaNow) {
    return QStringLiteral("Sisa hutang telah berubah (dibayar atau diretur dari komputer lain). Sisa hutang sekarang = ") +
           plainNumber(sisaNow) + QStringLiteral(". Pembayaran tidak disimpan     ");
}

std::optional<DebtEntry> findPayable(Db& db, const QString& faktur, const std::optional<QString>& suplierKode) {
    return findDebt(db, DebtKind::Payable, faktur, suplierKode);
}

PostedPayablePayment payPayable(Db& db, const PayablePayment& p) {
    PostedPayablePayment posted;
    if (!(p.tunai > 0)) {
        posted.refusal = Refusal{QString::fromLatin1(kCashRequired)};
        return posted;
    }
    if (const QString problem = figureProblem({{QStringLiteral("Tunai"), p.tunai}}); !problem.isEmpty()) {
        posted.refusal = Refusal{problem};
        return posted;
    }
    posted.refusal = runPosting(db, QStringLiteral("Pembayaran hutang gagal disimpan"), QStringLiteral("BayarHutang"), [&]() -> PostingOutcome {
        DebtChange change;
        change.lowerRemaining = p.tunai;
        change.raisePaid = p.tunai;
        change.settledStatus = QStringLiteral("Lunas");
        change.balanceChange = -p.tunai;
        change.partyKode = p.suplierKode.trimmed();
        change.rowParty = change.partyKode;
        change.expectedRemaining = p.sisaShown;
        // The payable row is read and locked first: a second payment of it waits here and then reads
        // the amounts this one stored.
        const DebtResult debt = changeDebt(db, DebtKind::Payable, p.fakturHutang.trimmed(), change);
        if (!debt.rowFound)
            return Refusal{QString::fromLatin1(kPayableGone)};
        if (debt.remainingChanged) {
            posted.remainingChanged = true;
            posted.awal = debt.awal;
            posted.dibayar = debt.dibayar;
            posted.sisa = debt.sisa;
            return Refusal{payableChangedText(debt.sisa)};
        }
        posted.number = freeNumber(db, p.number);
        posted.awal = debt.awal;
        posted.dibayar = debt.dibayar;
        posted.sisa = debt.sisa;
        posted.dibayarBefore = debt.dibayar - p.tunai;
        posted.sisaBefore = debt.sisa + p.tunai;
        posted.settled = debt.sisa <= 0;
        posted.supplierFound = debt.balance.partyFound;

        const QDateTime day(p.tanggal, QTime(0, 0));
        CashEntry cash;
        cash.faktur = posted.number;
        cash.tanggal = day;
        cash.kategori = kCategory;
        cash.pemasukan = 0;
        cash.pengeluaran = p.tunai;
        cash.keterangan = QStringLiteral("Bayar Hutang: ") + posted.number + QStringLiteral(" - ") + p.suplierKode + u'-' +
                          p.suplierNama;
        cash.operatorName = p.operatorName;
        cash.status = kExpense;
        cash.pemasukanPengeluaran = kExpense;
        addCashEntry(db, cash);

        const DebtPaymentEntry entry{posted.number, day, p.fakturHutang, p.suplierKode, p.suplierNama, p.tunai,
                                     p.operatorName};
        const ColumnValues values = kPaymentRecord.values(entry);
        db.exec(insertSql(kPaymentRecord.table(), values), bindValues(values));
        return std::nullopt;
    });
    return posted;
}

}  // namespace tk::finance
