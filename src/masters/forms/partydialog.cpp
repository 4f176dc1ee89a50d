/*
 * Builds the add and edit dialog for one kind of party and saves what it holds. Captions, rights
 * and message nouns come from partyDesign(), so the kinds share this code; the label kind gets
 * only a code and a multi-line name, the others the full set of address fields. The constructor
 * binds each box to a column name, and save() collects the values by those names into a Party that
 * it adds or updates. save() tells the two layouts apart by whether TxtEtiket is set.
 */
#include "masters/forms/partydialog.h"

#include "ui/formbuilder.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

// ---------------------------------------------------------------------------------------------
// PartyDialog

PartyDialog::PartyDialog(PartyKind kind, QWidget* owner) : RecordDialog(owner), design_(partyDesign(kind)) {
    setObjectName(latin(design_.dialog));
    setWindowTitle(latin(design_.caption));
    const bool label = kind == PartyKind::Etiket;
    setFixedSize(twips(6840), twips(label ? 2775 : 5745));
    Theme::instance().applyBackground(this, Theme::Input);

    const FormBuilder form(this, Look::font(kSansSerif, 9.75));
    auto caption = [&](const char* name, const QString& text, double top, double width = 1455) {
        form.label(latin(name), text, {240, top, width, 255});
    };
    caption("Label1", QStringLiteral("Kode *"), 120);
    TxtKode = form.textBox(QStringLiteral("TxtKode"), {1680, 120, 2055, 360});
    caption("Label8", latin(design_.nameLabel), 600, 1935);
    setRecordTable(partyTable(kind));
    fields.bind(QStringLiteral("Kode"), TxtKode);
    double buttonsTop = 4920;
    if (label) {
        // The memo carries the object name TxtNama and the column Nama, as the one-line box of the
        // other layout does, so a search by name finds the name box in both.
        TxtEtiket = form.memo(QStringLiteral("TxtNama"), {1680, 600, 4695, 1080});
        fields.bind(QStringLiteral("Nama"), TxtEtiket, FieldFormat::Text, latin(design_.nameLabel));
        buttonsTop = 2040;
        form.separator(240, 1920, 6120, QColor(255, 0, 0));
        form.separator(240, 2520, 6120, QColor(255, 0, 0));
        setTabOrderOf({TxtKode, TxtEtiket});
    } else {
        TxtNama = form.textBox(QStringLiteral("TxtNama"), {1680, 600, 4695, 360});
        caption("Label7", QStringLiteral("Alamat"), 1080);
        TxtAlamat = form.memo(QStringLiteral("TxtAlamat"), {1680, 1080, 4695, 600});
        caption("Label6", QStringLiteral("Telpon"), 1800);
        TxtTelpon = form.textBox(QStringLiteral("TxtTelpon"), {1680, 1800, 4695, 360});
        caption("Label5", QStringLiteral("Email"), 2280);
        TxtEmail = form.textBox(QStringLiteral("TxtEmail"), {1680, 2280, 4695, 360});
        caption("Label4", QStringLiteral("Kontak Person"), 2760);
        TxtKontak = form.textBox(QStringLiteral("TxtKontak"), {1680, 2760, 4695, 360});
        caption("Label9", QStringLiteral("Rekening"), 3240);
        TxtRekening = form.textBox(QStringLiteral("TxtRekening"), {1680, 3240, 4695, 360});
        caption("Label2", QStringLiteral("Keterangan"), 3720);
        TxtKeterangan = form.memo(QStringLiteral("TxtKeterangan"), {1680, 3720, 4695, 840});
        // The balance is never shown nor typed: the box only carries it.
        TxtSaldoHutang = form.textBox(QStringLiteral("TxtSaldoHutang"), {8400, 3600, 1815, 360});
        TxtSaldoHutang->hide();
        TxtSaldoHutang->setEnabled(false);
        fields.bind(QStringLiteral("Nama"), TxtNama, FieldFormat::Text, latin(design_.nameLabel));
        fields.bind(QStringLiteral("Alamat"), TxtAlamat);
        fields.bind(QStringLiteral("Telpon"), TxtTelpon);
        fields.bind(QStringLiteral("Email"), TxtEmail);
        fields.bind(QStringLiteral("Kontak"), TxtKontak, FieldFormat::Text, QStringLiteral("Kontak Person"));
        fields.bind(QStringLiteral("Rekening"), TxtRekening);
        // Bound like the visible boxes, so that the balance is among the values save() turns into
        // a Party.
        fields.bind(QStringLiteral("SaldoHutang"), TxtSaldoHutang);
        fields.bind(QStringLiteral("Keterangan"), TxtKeterangan);
        form.separator(240, 4800, 6120, QColor(255, 0, 0));
        form.separator(240, 5400, 6120, QColor(255, 0, 0));
        // The order follows the boxes from top to bottom; the hidden balance box is left out.
        setTabOrderOf({TxtKode, TxtNama, TxtAlamat, TxtTelpon, TxtEmail, TxtKontak, TxtRekening, TxtKeterangan});
    }
    // Both save buttons take the same place. The row lies between the two red lines: 4920 to 5295
    // between 4800 and 5400 in the full layout, 2040 to 2415 between 1920 and 2520 for labels.
    // buttonsTop and the separators must therefore move together.
    placeTwips(CmdSimpan, 1680, buttonsTop, 1215, 375);
    placeTwips(CmdSimpanEdit, 1680, buttonsTop, 1215, 375);
    placeTwips(CmdKeluar, 4680, buttonsTop, 1215, 375);
}

void PartyDialog::save() {
    const bool adding = mode() == Mode::Add;
    // rights holds the add right at index 0 and the edit right at index 1. The check comes first,
    // so without the right no box is examined and the database is not touched.
    if (!rightHeld(this, latin(design_.rights[adding ? 0 : 1])))
        return;
    const QString noun = latin(design_.noun);
    if (!requireCode(TxtKode, QStringLiteral("isi kode ") + noun + QLatin1Char(' ')))
        return;
    const bool empty = TxtEtiket ? TxtEtiket->toPlainText().isEmpty() : TxtNama->text().isEmpty();
    if (empty) {
        // The cast gives both branches a common type: a QPlainTextEdit pointer and a QLineEdit
        // pointer do not convert to each other, so the conditional would not compile without it.
        refused(QStringLiteral("isi nama ") + noun + QLatin1Char(' '), TxtEtiket ? static_cast<QWidget*>(TxtEtiket) : TxtNama);
        return;
    }
    const Party party = partyFromColumns(design_.kind, fields.values());
    // Only a starting value: when withDb() fails, the method returns before the switch, so no
    // success is reported for a save that did not run.
    SaveResult result = SaveResult::Saved;
    if (!withDb(this, [&](Db& db) {
            // The edited row is named by editKey() and not by the code in party, because party
            // takes its code from TxtKode, where the operator may have typed another one.
            result = adding ? addParty(db, design_.kind, party) : updateParty(db, design_.kind, editKey(), party);
        }))
        return;
    switch (result) {
    case SaveResult::Saved:
        saved(QStringLiteral("Data ") + noun + QStringLiteral(" berhasil disimpan  "));
        break;
    // The database functions report a duplicate code or a vanished row as a result, not as a
    // failure of withDb(), so each gets its own message here, and both point to the code box.
    case SaveResult::Duplicate:
        refusedDuplicate(noun + QStringLiteral(" dengan kode yang sama sudah ada dalam daftar   "), TxtKode);
        break;
    case SaveResult::Missing:
        refused(noun + QStringLiteral(" yang diedit sudah tidak ada dalam daftar   "), TxtKode);
        break;
    }
}

}  // namespace tk
