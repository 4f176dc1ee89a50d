#pragma once
// What the payables and the receivables windows share: the texts of a list's rows, the report lists
// without refresh and search, the payment histories' party lines and layout, the lists' columns, the
// header lines and the party of a printout, the payment dialogs' buttons before and after the save, and
// their save's guard, drawer kick and note.
#include "db/pengaturan.h"
#include "finance/debtlists.h"
#include "finance/debtsheets.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/printnotice.h"
#include "users/forms/operatorforms.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QWidget;

namespace tk {

class FilteredListForm;


// The texts of the list's rows in the given columns, as the list shows them.
QVector<QStringList> listTexts(const ListView* list, const QList<int>& columns);
// The same from column 1 to the last.
QVector<QStringList> listTextsFrom1(const ListView* list);

void hideSearch(FilteredListForm* form);

// The party lines of a payment history: on rows 360 twips apart from 120, each caption at 8715 beside
// its value label at 10800 (2535 wide, named, showing "--" until filled). Gives the value labels in order.
QVector<QLabel*> placeHistoryLines(const FormBuilder& form, const QStringList& captions, const QStringList& names,
                                   const Look& caption, const Look& value);
// The payment history's layout for a window of W by H twips, after the filtered list's own: the list at
// 120, 1920, as wide as the window less 500 and as tall as it less 3100, and Cetak on the button row
// 1000 above the window's foot, at its own left.
void placePaymentHistory(FilteredListForm* form, int widthTwips, int heightTwips);

// The columns of the lists of debts: `debt` is "Hutang" or "Piutang", `party` "Suplier" or "Pelanggan".
// The open debts, with the party and the three amounts.
QList<ListColumn> openDebtColumns(const QString& debt, const QString& party);
// The report of the debts.
QList<ListColumn> debtReportColumns(const QString& debt);
// The history of the payments.
QList<ListColumn> debtPaymentColumns(const QString& debt, const QString& party);

// A debt as the report lists it.
struct DebtReportLine {
    finance::DebtRow row;
    QStringList cells(int number) const { return row.reportCells(number); }
};
// The report's lines of the rows.
QVector<DebtReportLine> debtReportLines(const QVector<finance::DebtRow>& rows);

// The payment dialog's connections: a change of the cash recomputes, "Simpan" saves, "Cetak" (locked
// until the payment is saved) prints the note, the exit button closes.
template <class Dialog, class Recompute>
void wirePaymentDialog(Dialog* d, Recompute recompute) {
    d->CmdCetak->setEnabled(false);
    QObject::connect(d->TxtTunai, &QLineEdit::textChanged, d, recompute);
    QObject::connect(d->CmdSimpan, &QPushButton::clicked, d, [d] { d->CmdSimpan_Click(); });
    QObject::connect(d->CmdCetak, &QPushButton::clicked, d, [d] { d->CetakNota(); });
    QObject::connect(d->CmdKeluar, &QPushButton::clicked, d, [d] { d->close(); });
}

// The 'Header' settings row for a printout of `parent`'s window; none when it cannot be read (the
// reason is told).
std::optional<HeaderLines> readHeaderLines(QWidget* parent);

// The party of a sheet: the party box's text and the labels of its name, address and telephone.
finance::DebtParty shownParty(const QComboBox* kode, const QLabel* nama, const QLabel* alamat, const QLabel* telpon);

// Whether the payment on the dialog may be saved now: not saved yet, "Simpan" open, and the kind's
// right held (read again; a refusal is told).
template <class Dialog>
bool maySavePayment(Dialog* d, const QString& right) {
    return !d->saved() && d->CmdSimpan->isEnabled() && rightHeld(d, right);
}

// After a saved payment: saving, the cash and the date locked, the note's print open and the exit
// button "Selesai".
template <class Dialog>
void lockSavedPayment(Dialog* d) {
    d->CmdSimpan->setEnabled(false);
    d->TxtTunai->setEnabled(false);
    d->TxtTanggal->setEnabled(false);
    d->CmdCetak->setEnabled(true);
    d->CmdKeluar->setText(QStringLiteral("Selesai"));
}

// The drawer kick after a saved payment (BukaCashDrawer): pending window events run before and after
// the configured drawer opens; its failure is ignored.
void kickDrawerAfterPayment();

// The note of the saved payment, printed under `title`: nothing before the payment is saved, or when
// the header lines cannot be read. `fill` gives the note the dialog's boxes.
template <class Note, class Dialog, class Fill>
void printPaymentNote(Dialog* d, const QString& title, Fill fill, bool (*print)(ColumnPrinter&, const Note&)) {
    if (!d->saved())
        return;
    const std::optional<HeaderLines> header = readHeaderLines(d);
    if (!header)
        return;
    Note note;
    note.header = *header;
    fill(note);
    printOut(d, title, note, print);
}

}  // namespace tk
