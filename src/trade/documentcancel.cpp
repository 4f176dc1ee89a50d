#include "trade/documentcancel.h"

#include "core/days.h"
#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/posting.h"
#include "db/storednumbers.h"
#include "stock/stockledger.h"
#include "trade/returnrules.h"

#include <QStringList>

#include <algorithm>

namespace tk {

namespace {

// The spellings of the document's number in `column` of `table` (rows typed under it, blanks around
// it left aside; `alsoWhere` narrows the rows read) that find this document: a row typed under the
// number of another stored document, or under one that several documents could be, is not its own.
QStringList ownSpellings(Db& db, const CancelledDocument& doc, const QString& table, const QString& column,
                         const QString& number, const QString& alsoWhere = QString()) {
    QStringList own;
    for (const QString& typed : numberSpellings(db, table, column, number, alsoWhere))
        if (const std::optional<QString> found = findDocumentNumber(db, doc.headerTable, typed).stored;
            found && equalCodes(*found, number))
            own << typed;
    return own;
}

}  // namespace

DocumentCancellation cancelDocument(Db& db, const CancelledDocument& doc, const QString& faktur,
                                    const QString& operatorName, const QDateTime& now) {
    DocumentCancellation result;
    runPosting(db, QStringLiteral("Transaksi gagal dibatalkan"), [&]() -> PostingOutcome {
        result = {};
        // The document's returns go one at a time with its cancellation, so that the cash each takes
        // is read after the other's: the lock comes before the first read, by the number as the returns
        // take it.
        db.lockForTransaction(doc.returnsLock + u' ' + faktur.trimmed().left(40));
        // The one document the number finds, once. A number that several stored documents could be is
        // taken for none of them, as the return windows take it; one that finds none cancels nothing.
        const DocumentNumber found = findDocumentNumber(db, doc.headerTable, faktur);
        if (!found.candidates.isEmpty()) {
            result.refusal = invoiceNotFoundText();
            return Refusal{result.refusal};
        }
        if (!found.stored)
            return std::nullopt;
        // Every row from here on is the document's own: stored under its number as stored (as the rule
        // compares numbers, outer blanks counted), never under another spelling the server's "=" takes.
        const QString number = *found.stored;
        result.number = number;
        const auto own = [&](const QString& table, QVariantList& params) {
            return QStringLiteral(" WHERE ") + storedNumberCondition(db, table, QStringLiteral("Faktur"), number, params);
        };
        QVariantList ofHeader, ofLines;
        const QString headerRows = own(doc.headerTable, ofHeader), lineRows = own(doc.linesTable, ofLines);
        const Rows headers = db.query(QStringLiteral("SELECT ") + quoteIdentifier(doc.party + QStringLiteral("Kode")) +
                                          QStringLiteral(", ") + quoteIdentifier(doc.party + QStringLiteral("Nama")) +
                                          QStringLiteral(" FROM ") + quotedTable(doc.headerTable) + headerRows + forUpdate(db),
                                      ofHeader);
        if (doc.sharedRefusal && headers.size() > 1) {
            result.refusal = doc.sharedRefusal(number, headers);
            return Refusal{result.refusal};
        }
        // The document's own receivable (payable): the one of its party, when its header names one.
        std::optional<QString> party;
        if (headers.size() == 1) {
            result.partyKode = headers[0].text(0);
            result.partyNama = headers[0].text(1);
            party = result.partyKode.trimmed();
        }

        // A receivable (payable) that has received payments stays: those payments are in the cash book.
        // What it still holds is read first (the row stays locked), so that the party's balance falls
        // by exactly what the cancellation zeroes.
        finance::DebtChange read;
        read.rowParty = party;
        const finance::DebtResult before = finance::changeDebt(db, doc.debt, number, read);
        if (before.rowsShared) {
            result = {};
            result.refusal = finance::sharedDebtText(doc.debt, number, before.sharedRows,
                                                     QStringLiteral("transaksi ini tidak dapat dibatalkan"));
            return Refusal{result.refusal};
        }
        // The document's payments: of the number, blanks around a stored number left aside, compared
        // alike on both engines, but for those another stored document's number finds.
        QVariantList paid;
        const QString paidRows = spellingsCondition(
            db, doc.paymentsInvoiceColumn, ownSpellings(db, doc, doc.paymentsTable, doc.paymentsInvoiceColumn, number), paid);
        const Rows payments = db.query(QStringLiteral("SELECT \"Faktur\", \"Tanggal\", \"Tunai\" FROM ") +
                                           quotedTable(doc.paymentsTable) + QStringLiteral(" WHERE ") + paidRows +
                                           QStringLiteral(" ORDER BY \"Tanggal\""),
                                       paid);
        if (before.dibayar > 0 || !payments.isEmpty()) {
            const QString refusal = doc.paidRefusal(payments, before.dibayar);
            result = {};
            result.refusal = refusal;
            return Refusal{refusal};
        }

        const Rows lines = db.query(QStringLiteral("SELECT \"Kode\", \"Nama\", \"Jumlah\" FROM ") + quotedTable(doc.linesTable) +
                                        lineRows + forUpdate(db),
                                    ofLines);
        for (const Row& l : lines) {
            // The goods the document's own posting moved, by the line's code as stored.
            if (!doc.movementWithoutGoods && !storedCodeRow(db, QStringLiteral("MASTERBARANG"), l.text(0), CodeRow::OfDocument))
                continue;  // no stock to take back, so no movement either
            const double q = l.number(2);
            stock::Movement m;
            m.faktur = number;
            m.tanggal = midnight(now.date());
            m.waktu = now;
            m.nama = l.text(1).trimmed();
            m.masuk = doc.goodsCameIn ? 0 : q;
            m.keluar = doc.goodsCameIn ? q : 0;
            m.operatorName = operatorName;
            m.status = doc.goodsCameIn ? QStringLiteral("Keluar") : QStringLiteral("Masuk");
            m.keterangan = doc.movementNote;
            stock::changeStock(db, {l.text(0), stock::StockOperation::Add, doc.goodsCameIn ? -q : q, true, m}, CodeRow::OfDocument);
        }
        result.lines = lines.size();

        // The cash the document's returns moved stays in the book; the document's row keeps it as its
        // own amount, never more than that amount, so that the two add up to 0.
        const QString kept = quoteIdentifier(finance::kCancelledColumn);
        // The document's returns, by their number as typed when they were posted (blanks around it left
        // aside), compared alike on both engines, but for those another stored document's number finds.
        const QString unmarked = kept + QStringLiteral(" IS NULL");
        QVariantList returned;
        const QString returnRows = spellingsCondition(
            db, QStringLiteral("Faktur"), ownSpellings(db, doc, doc.returnsTable, QStringLiteral("Faktur"), number, unmarked),
            returned);
        if (const std::optional<finance::CashEntry> cash = finance::findCashEntry(db, number, doc.cashCategory)) {
            double moved = 0;
            for (const Row& r : db.query(QStringLiteral("SELECT \"TotalDibayar\" FROM ") + quotedTable(doc.returnsTable) +
                                             QStringLiteral(" WHERE ") + returnRows + QStringLiteral(" AND ") + unmarked,
                                         returned))
                moved += r.number(0);
            const double ownAmount = doc.cashColumn == QLatin1String("Pemasukan") ? cash->pemasukan : cash->pengeluaran;
            result.incomeKept = std::clamp(storedValue(moved), 0.0, std::max(ownAmount, 0.0));
            finance::CashEntry kas;
            kas.pemasukan = 0;
            kas.pengeluaran = 0;
            (doc.cashColumn == QLatin1String("Pemasukan") ? kas.pemasukan : kas.pengeluaran) = result.incomeKept;
            kas.keterangan = cancelledRowNote();
            result.cashRowFound = finance::changeCashEntry(
                db, number, doc.cashCategory, kas,
                {QStringLiteral("Pemasukan"), QStringLiteral("Pengeluaran"), QStringLiteral("Keterangan")}, now);
        }

        if (before.rowFound) {
            finance::DebtChange zero;
            zero.rowParty = party;
            zero.setRemaining = 0;
            zero.replaceNote = cancelledRowNote();
            zero.balanceChange = -before.sisa;
            zero.cancelledAt = now;
            finance::changeDebt(db, doc.debt, number, zero);
            result.debtFound = true;
            result.debtZeroed = before.sisa;
        }
        db.exec(QStringLiteral("UPDATE ") + quotedTable(doc.returnsTable) + QStringLiteral(" SET ") + kept +
                    QStringLiteral(" = ? WHERE ") + returnRows + QStringLiteral(" AND ") + unmarked,
                QVariantList{Db::isoText(now)} + returned);

        result.headersDeleted = db.exec(QStringLiteral("DELETE FROM ") + quotedTable(doc.headerTable) + headerRows, ofHeader);
        db.exec(QStringLiteral("DELETE FROM ") + quotedTable(doc.linesTable) + lineRows, ofLines);
        return std::nullopt;
    });
    return result;
}

QString paidDocumentRefusal(const QString& because, const QString& instead, const Rows& payments, double paid) {
    QStringList named;
    double sum = 0;
    for (const Row& p : payments) {
        named << p.text(0).trimmed() + QStringLiteral(" tanggal ") + p.date(1).toString(QStringLiteral("dd-MM-yyyy")) +
                     QStringLiteral(" sebesar ") + plainNumber(p.number(2));
        sum += p.number(2);
    }
    QString text = QStringLiteral("Transaksi tidak dapat dibatalkan, karena ") + because;
    if (!named.isEmpty())
        text += QStringLiteral(": ") + named.join(QStringLiteral(", "));
    text += QStringLiteral(" (total dibayar ") + plainNumber(paid > 0 ? paid : sum) +
            QStringLiteral(").\r\nUntuk barang yang dikembalikan, ") + instead + QStringLiteral(".   ");
    return text;
}

QString cancelQuestion() { return QStringLiteral("Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?"); }

}  // namespace tk
