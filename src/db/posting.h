#pragma once
// Postings: database work that changes several rows as one. A posting runs in one transaction; it
// either commits whole, refuses with a text for the operator (nothing written), or fails with the
// operator's message and the database's reason (nothing written). A posting run inside another one
// joins its transaction; when the inner one refuses or fails, the outer one can no longer commit, so a
// composed posting never keeps half of its rows.
#include "db/db.h"
#include "db/records.h"

#include <QString>

#include <functional>
#include <optional>

namespace tk {

// A posting that was turned down: its text is shown to the operator exactly as it stands.
struct Refusal {
    QString text;
};

// What a posting's body gives back: nothing when it may commit, or the refusal.
using PostingOutcome = std::optional<Refusal>;

// Runs `body` as one posting. Gives the refusal, or nothing when committed. Any DbError (thrown by
// the body or by the commit) rolls the posting back and is thrown again as DbError(`failureMessage`,
// the database's reason). Inside another transaction the body joins it and nothing is committed
// here; a refusal or failure then marks that transaction rollback-only.
//
// On MySQL a deadlock (the server rolled the transaction back) runs the posting again, up to three
// times, and a lock-wait timeout rolls back and runs it once more, before the failure is thrown.
//
// Every posting carries an attempt key, a text unique to this run of it (postingKey(), shared by the
// postings it composes), which the posting stores in the `PostingKey` column of its header row in
// `headerTable`. When the connection is lost while the COMMIT runs, the key is looked up on a new
// session once the cut session is over on the server: a posting that landed counts as committed; one
// that did not fails with a reason that says so; one that cannot be looked up within the settle limit
// is told in doubt (kInDoubtHeadline). A lock wait that outlasts both tries fails with a text that
// tells the clerk that another workstation uses the same rows and nothing was stored.
PostingOutcome runPosting(Db& db, const QString& failureMessage, const QString& headerTable,
                          const std::function<PostingOutcome()>& body);
// A posting without a header row of its own (a deletion, a counter draw).
PostingOutcome runPosting(Db& db, const QString& failureMessage, const std::function<PostingOutcome()>& body);

// What the clerk is told of a failed save as its reason, in the clerk's words where the database's code
// says what happened: the database file held by another workstation, its disk full (also where SQLite
// says only "disk I/O error" and the file system refuses a write into the file's folder, its reason told), a server table that cannot grow (its
// text after it), rows another workstation holds past the waits (a deadlock or lock wait); else the
// database's own reason. runPosting() tells its failures so; a save outside it tells its own by this.
QString postingReason(const Db& db, const DbError& e);

// The headline of a save that may or may not have been stored (it never says that the save failed).
inline const QString kInDoubtHeadline = QStringLiteral("Penyimpanan belum dapat dipastikan");
// What a save cut by a lost connection is told when it is not known stored: `lookedUp` true when it
// was looked up after the cut session was over and is not stored, false when that could not be known.
DbError cutSaveFailure(const QString& failureMessage, const CommitCut& cut, bool lookedUp);

// Whether `cut`, a session of this connection that a lost connection left behind, is over on the
// server (Db::endSession): false when it is still there after the settle limit or the server cannot
// be reached.
bool cutSessionOver(Db& db, const SessionOnServer& cut);

// A screen's document whose save was cut by a lost connection (or told in doubt): saving it again
// carries the first attempt's key, so that it is never stored twice. A screen keeps one per document
// and calls newDocument() when it starts another one.
class SaveAttempt {
public:
    void newDocument() { *this = SaveAttempt(); }
    // Whether a save of this document was cut and its key is carried by the next save.
    bool carried() const { return !key_.isEmpty(); }

private:
    friend class CarriedAttempt;
    friend PostingOutcome runPosting(Db&, const QString&, const QString&, const std::function<PostingOutcome()>&);
    QString key_;
    QString content_;      // what the screen saved with it
    SessionOnServer cut_;    // the cut session, while not known to be over
};

// For as long as it lives, the next posting with a header row carries `attempt`: after a cut save it
// first makes sure that the cut session is over, then reads the key, locked, before it writes; a key
// already stored refuses the save with AlreadyStored. `content` describes what the screen saves now
// (any text that changes when the document does), so that a changed screen is told its changes were
// not stored.
class CarriedAttempt {
public:
    CarriedAttempt(SaveAttempt& attempt, const QString& content);
    ~CarriedAttempt();
    CarriedAttempt(const CarriedAttempt&) = delete;
    CarriedAttempt& operator=(const CarriedAttempt&) = delete;
};

// A save again of a document whose first save is stored (its message says so, with the stored number).
class AlreadyStored : public DbError {
public:
    AlreadyStored(const QString& message, const QString& number) : DbError(message), number_(number) {}
    QString number() const { return number_; }

private:
    QString number_;
};

// The column of a header row that holds the attempt key of the posting that wrote it.
inline const QString kPostingKeyColumn = QStringLiteral("PostingKey");
// The attempt key of the posting that runs now; empty outside one.
QString postingKey();
// The field of a header row's record map that writes postingKey() (NULL outside a posting).
template <class R>
Field<R> postingKeyField() {
    return {kPostingKeyColumn, ColumnType::Text, [](R&, const Row&) {}, [](const R&) {
                const QString key = postingKey();
                return key.isEmpty() ? QVariant() : QVariant(key);
            }};
}

// For the writers that a posting composes: throws DbError unless a transaction is open, so that a
// writer never changes a balance outside one. `what` names the writer in the reason.
void requireTransaction(const Db& db, const QString& what);

// " FOR UPDATE" on MySQL (the row stays locked until the transaction ends), empty on SQLite, where
// BEGIN IMMEDIATE already keeps other writers out.
QString forUpdate(const Db& db);

// The condition that picks the first row of `table` matching `where` (which holds the "?" marks), in
// the order the rows were written: " WHERE …" for an UPDATE or a SELECT.
QString firstRowOf(const Db& db, const QString& table, const QString& where);

// A number kept in a text column of a keyed row (a stock, a balance), changed inside the transaction.
struct StoredNumberChange {
    bool found = false;  // false: no row has the code; nothing was stored and `before` counts as 0
    double before = 0, after = 0;
};

// Which master row a posting's code reaches.
enum class CodeRow {
    // The row whose code is the code by equalCodes(), blanks included: the row the screen found.
    Exact,
    // For a document already stored (a payment, a return, a cancellation): the exact row, or else the one
    // row the database's key holds equal to the code, or to the code without its outer blanks. A document
    // stored before codes were exact may hold a spelling the server took for its party's code ("CAFE" for
    // "CAFÉ", "SUP01 " for "SUP01"), and its posting changed that row.
    OfDocument,
};

// The code, as stored, of the row of `table` that `kode` reaches (locked until the transaction ends);
// none when no row answers. Writes by that code reach that row alone: the key holds no two codes equal.
std::optional<QString> storedCodeRow(Db& db, const QString& table, const QString& kode, CodeRow which = CodeRow::Exact);
// The same row with the given columns read in the same statement: its code as stored in column 0, then
// the columns by name.
std::optional<Row> storedCodeRow(Db& db, const QString& table, const QString& kode, const QStringList& columns,
                                 CodeRow which = CodeRow::Exact);

// Reads the column of the row that `kode` reaches (storedCodeRow(), locked until the transaction ends),
// computes the new value from it with `next` and stores it as plain number text. Throws DbError outside a
// transaction and for a new value that is not an exact figure (figureProblem()).
StoredNumberChange changeStoredNumber(Db& db, const QString& table, const QString& column, const QString& kode,
                                      const std::function<double(double)>& next, CodeRow which = CodeRow::Exact);

}  // namespace tk
