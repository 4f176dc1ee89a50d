#pragma once
// The one flow of the two return windows: finding the invoice, listing an entry as one row per
// document line it draws on, the entry row's value, the question before a row is removed, the save
// and the print. `Side` gives the types and functions of one kind of return:
//
//   using Invoice, Line, Posted;           the document read, a returned row, what a posting gives
//   static std::optional<Invoice> load(Db&, const QString& faktur);
//   static std::variant<ReturnRefusal, std::optional<Invoice>> find(Db&, const QString& faktur);
//                                          the invoice a return may be taken from, or why none may be
//   static QStringList party(const Invoice&);            code, name, address, telephone
//   static double remaining(const Invoice&, const QVector<Line>& listed, const QString& kode);
//   static void split(const Invoice&, QVector<Line>&);   one row per document line drawn
//   static void value(const Invoice&, QVector<Line>&);   the rows at what the document took in
//   static double total(const QVector<Line>&);
//   static double& owed(Invoice&);                       what the invoice's debt still holds
//   static QString right();                              the right a save asks for
//   static QString deleteTitle();                        the title of the question before a removal
#include "trade/forms/entryhelpers.h"
#include "trade/forms/returnwindow.h"
#include "ui/listform.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <variant>

namespace tk {

template <class Side>
class ReturnFlow : public ReturnWindow {
public:
    using Invoice = typename Side::Invoice;
    using Line = typename Side::Line;
    using Posted = typename Side::Posted;

    const std::optional<Invoice>& invoice() const { return invoice_; }
    const QVector<Line>& lines() const { return lines_; }

    void CekBarangCukup() override { listEntry(); }
    void mnuHapus_Click() override { removeSelected(); }
    void CmdSimpan_Click() override { save(); }
    void CmdCetak_Click() override { print(); }

protected:
    // The receipt asks for the right of the save, read again when it prints.
    explicit ReturnFlow(ReturnWindowDesign design) : ReturnWindow(std::move(design)) { setWindowRight(this, Side::right()); }

    // The row the entry boxes make of the typed quantity, before it is split over the lines.
    virtual Line entryLine(double jumlah) const = 0;
    // The window's recalculation: the entry row's value and the totals.
    virtual void recalculate() = 0;
    // Posts what the window shows; gives the refusal or what was posted.
    virtual std::variant<ReturnRefusal, Posted> post(Db& db) = 0;
    virtual void postedAs(const Posted&) {}
    // The invoice's remaining debt changed (a refused save read it anew).
    virtual void owedChanged() {}
    // Prints the receipt of the rows shown.
    virtual void printShown() = 0;

    // The invoice of the box: its party, its kind and its lines; the returned rows belong to the
    // invoice shown, so another invoice (or none) drops them. The debt box shows for a credit
    // document only. A number no return may be taken from is told at once and shows nothing.
    void findInvoice() {
        std::optional<Invoice> inv;
        std::optional<ReturnRefusal> refused;
        const QString text = TxtFaktur->text();
        if (!text.trimmed().isEmpty())
            withDb(this, [&](Db& db) {
                auto found = Side::find(db, text);
                if (auto* r = std::get_if<ReturnRefusal>(&found))
                    refused = *r;
                else
                    inv = std::get<std::optional<Invoice>>(std::move(found));
            });
        if ((inv ? inv->faktur : QString()) != (invoice_ ? invoice_->faktur : QString())) {
            lines_.clear();
            showLines();
        }
        invoice_ = inv;
        invoiceRefused_ = refused;
        const QStringList party = inv ? Side::party(*inv) : QStringList();
        for (int i = 0; i < 4; ++i)
            party_[i]->setText(party.value(i));
        TxtFaktur2->setText(inv ? inv->faktur : QString());
        TxtTanggalFaktur->setText(inv ? inv->tanggalText() : QString());
        TxtTunaiKredit->setText(inv ? inv->kindText() : QString());
        const bool cash = inv && inv->cash();
        owed_->setVisible(!cash);
        owedLabel_->setVisible(!cash);
        showInvoiceLines(invoice_);
        recalculate();
        if (refused) {
            Msg::info(this, refused->message);
            focusOn(refused->focus);
        }
        if (inv)
            TxtKode->setFocus();
    }

    // The rows the entry would be listed as, each at the value it is stored at: one row per line of
    // the code it draws on, valued together with the rows listed before (the last return of a
    // document takes all that is left of it). None when the check refuses the entry. `all` gets
    // every row the list would then hold.
    QVector<Line> entryRows(QVector<Line>* all = nullptr) const {
        const double jumlah = leadingNumber(TxtJumlah->text());
        if (!invoice_ || !(jumlah > 0) || !invoice_->line(TxtKode->text()) ||
            Side::remaining(*invoice_, lines_, TxtKode->text()) < jumlah)
            return {};
        QVector<Line> rows = lines_;
        rows.append(entryLine(jumlah));
        Side::split(*invoice_, rows);
        Side::value(*invoice_, rows);
        if (all)
            *all = rows;
        return rows.mid(lines_.size());
    }

    // The entry row's value box: what the entry would be listed at; empty while no line is looked
    // up (the price box empties too) or the check would refuse the entry.
    void previewEntry() {
        if (TxtNama->text().isEmpty()) {
            TxtHargaBersih->clear();
            TxtTotal->clear();
            return;
        }
        const QVector<Line> rows = entryRows();
        TxtTotal->setText(rows.isEmpty() ? QString() : plainNumber(Side::total(rows)));
    }

    // Enter in the quantity box: a quantity above 0 within what the lines of the code still hold is
    // listed, one row per line drawn; past it, "Jumlah melebihi …" and the quantity box empties.
    void listEntry() {
        const double jumlah = leadingNumber(TxtJumlah->text());
        if (!(jumlah > 0) || !invoice_)
            return;
        QVector<Line> all;
        if (entryRows(&all).isEmpty()) {
            const auto* line = invoice_->line(TxtKode->text());
            Msg::info(this, exceedsMessage(Side::remaining(*invoice_, lines_, TxtKode->text()), line ? line->satuan : QString()),
                      QString(), Msg::Icon::Information);
            TxtJumlah->clear();
            TxtJumlah->setFocus();
            return;
        }
        lines_ = all;
        showLines();
        TxtKode->clear();
        for (QLineEdit* b : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaBersih, TxtTotal})
            b->clear();
        TxtKode->setFocus();
        recalculate();
    }

    // Removes the selected row after asking with its name; the rows left are drawn and valued again.
    // With no row selected nothing is asked.
    void removeSelected() {
        const QModelIndexList picked = LV1->selectionModel()->selectedRows();
        const int row = picked.isEmpty() ? -1 : picked.first().row();
        if (row >= 0 && row < lines_.size() && confirmLineDelete(this, LV1->text(row, 2), Side::deleteTitle())) {
            lines_.remove(row);
            if (invoice_) {
                Side::split(*invoice_, lines_);
                Side::value(*invoice_, lines_);
            }
            showLines();
            recalculate();
        }
        TxtKode->setFocus();
    }

    void showLines() {
        QVector<QStringList> rows;
        for (const Line& l : lines_)
            rows.append(l.cells());
        LV1->setRows(rows);
    }

    // The window's checks; a number the window refused when it was typed (two stored purchases share
    // it) is refused again for that reason, not as a number without lines.
    std::optional<ReturnRefusal> formRefusal() const {
        auto r = checkReturnForm(number_->text(), TxtFaktur->text(), !LVa->isEmpty(), !lines_.isEmpty());
        if (r && r->focus == ReturnField::Faktur && !invoice_ && invoiceRefused_ && !TxtFaktur->text().trimmed().isEmpty())
            return invoiceRefused_;
        return r;
    }

    // The save: the window's checks, the right, the posting. A refusal names the box to fix; one that
    // read the invoice's debt anew leaves that figure in the window.
    void save() {
        if (!CmdSimpan->isEnabled())
            return;
        if (auto r = formRefusal()) {
            Msg::info(this, r->message);
            focusOn(r->focus);
            return;
        }
        // A return that cannot reach the database is told under its posting's own title.
        const QString failed = QStringLiteral("Transaksi retur gagal disimpan");
        if (!rightHeld(this, Side::right(), failed))
            return;
        std::variant<ReturnRefusal, Posted> result;
        if (!withSave(this, failed, [&](Db& db) { result = post(db); }))
            return;
        if (const auto* refused = std::get_if<ReturnRefusal>(&result)) {
            if (refused->owedNow && invoice_) {
                Side::owed(*invoice_) = *refused->owedNow;
                owedChanged();
            }
            Msg::info(this, refused->message);
            focusOn(refused->focus);
            return;
        }
        postedAs(std::get<Posted>(result));
        DisableIsian();
        CmdSimpan->setEnabled(false);
        refillInvoiceLines(invoice_, &Side::load);
        Msg::info(this, returnSavedMessage(), QStringLiteral("RETUR"), Msg::Icon::Information);
        CmdCetak->setFocus();
    }

    void print() {
        if (auto r = formRefusal()) {
            Msg::info(this, r->message);
            focusOn(r->focus);
            return;
        }
        printShown();
    }

    std::optional<Invoice> invoice_;
    std::optional<ReturnRefusal> invoiceRefused_;  // why the number of the box gives no invoice
    QVector<Line> lines_;
};

}  // namespace tk
