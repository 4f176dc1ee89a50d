// The supplier, sales-person, doctor and dosage-label windows on real widgets over a database on both
// engines: each kind's texts and rights, the saves and their refusals, and the deletes.
#include "masters/forms/partydialog.h"
#include "masters/forms/partyforms.h"
#include "masters/forms/partylist.h"
#include "mastersformsfixture.h"
#include "support/blankcodedmasters.h"
#include "support/fixtures.h"
#include "ui/deletedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tk;
using tk::test::seedRow;

namespace {

// Drives four kinds of master data (supplier, sales, doctor, label) through their real list and
// input windows, checking both the message texts and the rows in the database. The first two tests
// walk one table of expectations, so every kind goes through the same steps and differs only in
// names, texts, rights and widths. A list is opened by its form name, its buttons or shortcuts
// open an input or delete dialog, and that dialog is then looked up by name; a null lookup is how
// a test sees that it has closed. `script` supplies the answers to questions and records each
// message, so it is cleared before a check that counts messages.
class PartyForms : public tk::test::MastersFormsTest {
protected:
    void registerForms() override { registerPartyForms(); }
    // Null when the name yields a form of another type, because the cast is dynamic; callers
    // assert the result before relying on it.
    PartyList* openList(const char* name) {
        auto* list = dynamic_cast<PartyList*>(forms.focus(QString::fromLatin1(name)));
        settle();
        return list;
    }
    // Looks the dialog up without asking for it to be opened, so null means that none is loaded
    // under that name.
    PartyDialog* dialog(const char* name) { return dynamic_cast<PartyDialog*>(forms.loaded(QString::fromLatin1(name))); }
    // Reads one column of the row whose code is exactly `kode`. The code is bound as a parameter,
    // while table and column go into the text as quoted identifiers.
    QString stored(const QString& table, const QString& kode, const QString& column) {
        return db->scalar("SELECT " + quoteIdentifier(column) + " FROM " + quotedTable(table) + " WHERE \"Kode\" = ?", {kode})
            .toString();
    }
    // Label dialogs have a multi-line TxtEtiket for the name; for the other kinds that pointer is
    // null and the single-line TxtNama is used.
    static void typeName(PartyDialog* d, const QString& text) {
        if (d->TxtEtiket)
            d->TxtEtiket->setPlainText(text);
        else
            d->TxtNama->setText(text);
    }
};
TK_BOTH_ENGINES(PartyForms);

// What the four kinds differ in.
const struct Member {
    // Also the stem of the delete dialog's form name: "AaSuplier" gives "AaSuplierHapus".
    const char* list;
    const char* title;
    const char* table;
    // Picked by position: index 1 is the edit right, so reordering the entries would make the
    // rights test grant something else.
    const char* rights[3];
    const char* dialog;
    const char* caption;
    const char* nameLabel;
    const char* noun;
    // Expected width, in twips, of list column 1, the code column; column 0 holds the row number.
    int kodeWidth;
    int columns;
} kMembers[] = {
    {"AaSuplier", "SUPLIER", "MASTERSUPLIER", {"SuplierA", "SuplierB", "SuplierC"}, "AaSuplierInput", "Input Data Suplier",
     "Nama suplier *", "Suplier", 1800, 9},
    {"AaSales", "SALES", "MASTERSALES", {"SalesA", "SalesB", "SalesC"}, "AaSalesInput", "Input Data Sales", "Nama sales*",
     "Sales", 1800, 9},
    {"AaDokter", "DOKTER", "MASTERDOKTER", {"DokterA", "DokterB", "DokterC"}, "AaDokterInput", "Input Data Dokter", "Nama *",
     "Dokter", 2000, 9},
    {"AaEtiket", "ETIKET", "MASTERETIKET", {"EtiketA", "EtiketB", "EtiketC"}, "AaEtiketInput", "Input Data Etiket",
     "Etiket *", "Etiket", 2000, 3},
};

}  // namespace

TEST_P(PartyForms, EachKindAddsEditsAndRefusesWithItsOwnTexts) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.list);
        const QString noun = QString::fromLatin1(m.noun);
        auto* list = openList(m.list);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->Label7->text(), m.title);
        ASSERT_EQ(list->LV1->columnCount(), m.columns);
        EXPECT_EQ(list->LV1->listModel()->columns()[1].widthTwips, m.kodeWidth);

        list->CmdTambah->click();
        settle();
        auto* d = dialog(m.dialog);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), m.caption);
        EXPECT_EQ(d->findChild<QLabel*>("Label8")->text(), m.nameLabel);
        // Drops earlier messages so that the size check below proves one failed save gives one
        // message, even with two fields empty.
        script->clear();
        QTest::keyClick(d->TxtKode, Qt::Key_S, Qt::ControlModifier);  // both empty: the code first
        ASSERT_EQ(script->shown().size(), 1);
        EXPECT_EQ(script->last().text, "isi kode " + noun + " ");
        d->TxtKode->setText("  ");  // blanks alone are no code
        QTest::keyClick(d->TxtKode, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(script->last().text, "isi kode " + noun + " ");
        // The code now passes although blanks surround it, so the complaint moves on to the
        // missing name.
        d->TxtKode->setText(" K1 ");
        QTest::keyClick(d->TxtKode, Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(script->last().text, "isi nama " + noun + " ");
        typeName(d, "Pertama");
        QTest::keyClick(d->TxtKode, Qt::Key_S, Qt::ControlModifier);
        settle();
        EXPECT_EQ(script->last().text, "Data " + noun + " berhasil disimpan  ");
        EXPECT_EQ(script->last().icon, Msg::Icon::Information);
        EXPECT_EQ(dialog(m.dialog), nullptr);
        ASSERT_EQ(list->LV1->count(), 1);
        EXPECT_EQ(list->LV1->text(0, 1), "K1");  // stored without the blanks typed around it

        // The same code again: refused, the dialog stays.
        list->CmdTambah->click();
        settle();
        d = dialog(m.dialog);
        d->TxtKode->setText("K1");
        typeName(d, "Kedua");
        d->CmdSimpan->click();
        EXPECT_EQ(script->last().text, noun + " dengan kode yang sama sudah ada dalam daftar   ");
        EXPECT_EQ(dialog(m.dialog), d);
        // The refused dialog still holds the name "Kedua", so changing the code alone is enough to
        // save. K0 then sorts ahead of K1, which moves K1 to row 1.
        d->TxtKode->setText("K0");
        d->CmdSimpan->click();
        settle();
        ASSERT_EQ(list->LV1->count(), 2);
        EXPECT_EQ(list->LV1->text(0, 1), "K0");

        // Rename through edit; the row deleted meanwhile is reported.
        list->LV1->setCurrentRow(1);
        list->CmdRubah->click();
        settle();
        d = dialog(m.dialog);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->mode(), RecordDialog::Mode::Edit);
        EXPECT_EQ(d->TxtKode->text(), "K1");
        // K9 still sorts after K0, so the renamed record stays at row 1. Its name, not retyped,
        // must remain "Pertama".
        d->TxtKode->setText("K9");
        d->CmdSimpanEdit->click();
        settle();
        EXPECT_EQ(stored(m.table, "K9", "Nama"), "Pertama");
        EXPECT_EQ(list->LV1->text(1, 1), "K9");
        list->LV1->setCurrentRow(1);
        list->CmdRubah->click();
        settle();
        d = dialog(m.dialog);
        // Removes the row behind the open edit dialog. The save must report this and not insert
        // the record again: only K0 is left, hence the count of 1.
        db->exec("DELETE FROM " + quotedTable(m.table) + " WHERE \"Kode\" = 'K9'");
        d->CmdSimpanEdit->click();
        EXPECT_EQ(script->last().text, noun + " yang diedit sudah tidak ada dalam daftar   ");
        EXPECT_EQ(tk::test::rowCount(*db, m.table), 1);
        // The refused save leaves this dialog to be closed by hand before the list is left and the
        // next kind begins.
        d->close();
        list->CmdKeluar_Click();
        settle();
    }
}

TEST_P(PartyForms, ButtonsFollowTheKindsRights) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.list);
        // Clears the operators of the previous round, so that rights granted for one kind cannot
        // carry over to the next.
        db->exec("DELETE FROM \"MASTERUSER\"");
        operatorWith({m.rights[1]});  // edit only
        seedRow(*db, m.table, {{"Kode", "K1"}, {"Nama", "Satu"}});
        auto* list = openList(m.list);
        EXPECT_FALSE(list->CmdTambah->isVisible());
        EXPECT_TRUE(list->CmdRubah->isVisible());
        EXPECT_FALSE(list->CmdHapus->isVisible());
        // Hiding a button must disable its shortcut as well: Ctrl+T may open no input dialog and
        // Alt+H may remove no row.
        QTest::keyClick(list->LV1, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(list->LV1, Qt::Key_H, Qt::AltModifier);
        settle();
        EXPECT_EQ(dialog(m.dialog), nullptr);
        EXPECT_EQ(tk::test::rowCount(*db, m.table), 1);
        // The delete dialog's HAPUS checks the right too.
        auto* confirm = dynamic_cast<DeleteDialog*>(forms.focus(QString::fromLatin1(m.list) + "Hapus"));
        // Opened by name, the dialog bypasses the list's hidden delete button, so the refusal has
        // to come from its own right check.
        ASSERT_TRUE(confirm);
        confirm->CmdHapus->click();
        settle();
        EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
        EXPECT_EQ(tk::test::rowCount(*db, m.table), 1);
        list->CmdKeluar_Click();
        settle();
    }
}

TEST_P(PartyForms, DeletesAskWithTheRowsValuesAndTheDialogDeletesAtOnce) {
    seedRow(*db, "MASTERSUPLIER",
            {{"Kode", "S1"}, {"Nama", "Sinar"}, {"Alamat", "Jl. Mawar"}, {"Rekening", "BCA 1"}, {"Keterangan", "grosir"}});
    seedRow(*db, "MASTERSUPLIER", {{"Kode", "S2"}, {"Nama", "Abadi"}});
    seedRow(*db, "MASTERSUPLIER", {{"Kode", "S3"}, {"Nama", "Cahaya"}});
    auto* list = openList("AaSuplier");
    // Two yes answers are queued because deleting from the list asks twice; with the closing
    // report that makes three messages.
    script->answerQuestion(true);
    script->answerQuestion(true);
    list->CmdHapus->click();
    const auto shown = script->shown();
    ASSERT_EQ(shown.size(), 3);
    // The empty lines between address and account are fields the seeded row leaves unset: they
    // keep their line in the question.
    EXPECT_EQ(shown[0].text, "Apakah anda yakin akan menghapus data berikut:\n\nS1\nSinar\nJl. Mawar\n\n\n\nBCA 1\ngrosir\n\n\nJika "
                             "yakin HAPUS silakan klik YES\n\n");
    EXPECT_EQ(shown[0].title, "Hapus");
    EXPECT_EQ(shown[2].text, "S1 Sinar Jl. Mawar \n\nTelah berhasil dihapus");
    ASSERT_EQ(list->LV1->count(), 2);
    // The list drops the deleted row without renumbering: S2 is now first but still shows number
    // 2. After the dialog's refill further down it shows 1.
    EXPECT_EQ(list->LV1->text(0, 0), "2");

    // The confirmation dialog deletes the selected row without a question and refills the list.
    list->LV1->setCurrentRow(1);
    auto* confirm = dynamic_cast<DeleteDialog*>(forms.focus("AaSuplierHapus"));
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->windowTitle(), "Konfirmasi");
    script->clear();
    confirm->CmdHapus->click();
    settle();
    // One message in total, the report, proves that no question came before it.
    ASSERT_EQ(script->shown().size(), 1);
    EXPECT_EQ(script->last().text, "Suplier berhasil dihapus ");
    ASSERT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->LV1->text(0, 0), "1");
    EXPECT_EQ(list->LV1->text(0, 1), "S2");

    // A label's question holds its code and its text.
    seedRow(*db, "MASTERETIKET", {{"Kode", "E1"}, {"Nama", "3 x sehari\nsesudah makan"}});
    auto* labels = openList("AaEtiket");
    script->clear();
    script->answerQuestion(false);
    labels->CmdHapus->click();
    // Still the last message after a no, so neither a second question nor a report followed. The
    // line break inside the label's text is kept.
    EXPECT_EQ(script->last().text, "Apakah anda yakin akan menghapus data berikut:\n\nE1\n3 x sehari\nsesudah makan\n\n\nJika yakin "
                                   "HAPUS silakan klik YES\n\n");
    EXPECT_EQ(labels->LV1->count(), 1);
}

// Suppliers a file of an earlier version holds as "0031 " and " 0032": the dialog refuses a new
// "0031" and "0032", naming the stored codes, and adds "0033"; the supplier with its payable keeps its
// balance, on both engines.
TEST_P(PartyForms, ANewSupplierCodeThatFindsOneStoredWithBlanksIsRefusedNamingIt) {
    tk::test::seedBlankCodedMasters(*db);
    auto* list = openList("AaSuplier");
    ASSERT_TRUE(list);
    const QString refusal = "Suplier dengan kode yang sama sudah ada dalam daftar   \nKode yang sudah ada: ";
    const struct {
        // Typed and stored codes match once outer blanks are ignored, but the message quotes the
        // stored spelling: typing " 0032 " is answered with " 0032".
        QString typed, told;  // told: empty when saved
    } adds[] = {{"0031", refusal + "0031 "}, {" 0032 ", refusal + " 0032"}, {"0033", ""}};
    for (const auto& a : adds) {
        list->CmdTambah->click();
        settle();
        PartyDialog* d = dialog("AaSuplierInput");
        ASSERT_TRUE(d);
        d->TxtKode->setText(a.typed);
        d->TxtNama->setText("Baru");
        script->clear();
        d->CmdSimpan->click();
        settle();
        if (a.told.isEmpty()) {
            EXPECT_EQ(script->last().text, "Data Suplier berhasil disimpan  ");
            EXPECT_EQ(dialog("AaSuplierInput"), nullptr);
            continue;
        }
        EXPECT_EQ(script->last().text, a.told);
        // The same dialog must survive the refusal; it is then closed so that the next round
        // starts with a fresh one.
        ASSERT_EQ(dialog("AaSuplierInput"), d);
        d->close();
        settle();
    }
    EXPECT_EQ(stored("MASTERSUPLIER", "0033", "Nama"), "Baru");
    // The two seeded suppliers plus 0033; a refused add that was stored anyway would raise this
    // count.
    EXPECT_EQ(list->LV1->count(), 3);
    tk::test::expectBlankCodedMastersKept(*db);
}
