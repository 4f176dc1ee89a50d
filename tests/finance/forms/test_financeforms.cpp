// The receivables and cash book windows on both engines: the open receivables with their red rows and
// customer box, a payment taken through the payment form with its note; the cash book list's rights,
// a cash entry added and the selected row of a shared number edited and deleted; the report windows as
// the report menu opens them; the payment note as a real PDF.
#include "finance/receivableprints.h"
#include "finance/forms/cashbookforms.h"
#include "finance/forms/eelaporankas.h"
#include "finance/forms/frmkas.h"
#include "finance/forms/frmkasinput.h"
#include "finance/forms/frmkasinputkategori.h"
#include "finance/forms/ddpiutang.h"
#include "finance/forms/ddpiutangbayar.h"
#include "finance/forms/eelaporanbayarhutang.h"
#include "finance/forms/eelaporanbayarpiutang.h"
#include "finance/forms/eelaporanpiutang.h"
#include "finance/forms/payablesforms.h"
#include "finance/forms/receivablesforms.h"
#include "io/settingsstore.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "support/pdftext.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace tk;

namespace {

// Each test starts from the same two open receivables, F1 of 500,000 and F2 of 200,000, so totals
// such as "700,000" and row counts such as 2 come straight from the seed below. Changing a seeded
// amount or due date means changing those expectations too.
class FinanceForms : public tk::test::MastersFormsTest {
protected:
    // The payables windows are not registered here. The test that opens the payables history
    // registers them itself before it asks for that window.
    void registerForms() override {
        registerReceivablesForms();
        registerCashBookForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        // A fatal assertion inside the base SetUp only leaves that function, so the failure has to
        // be looked for here. Without this check, or with a null db, the seeding below would
        // dereference a database that was never opened.
        if (HasFatalFailure() || !db)
            return;
        // Settings go to a temporary directory that belongs to this fixture, so no test reads what
        // another one, or the developer's own program, has stored.
        SettingsStore::setRoot(settingsDir.path());
        // The zeros in the pattern are no format letters, so they are copied as they stand and the
        // text is today at midnight.
        const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
        test::seedRow(*db, "MASTERPELANGGAN", {{"Kode", "PLG1"}, {"Nama", "Budi"}, {"Alamat", "Jl. Mawar"},
                                               {"Telpon", "0812"}, {"SaldoPiutang", "700000"}});
        // F1 falls due today and F2 tomorrow, one on each side of the limit that turns a row red.
        // The colour check in the first test rests on these two dates.
        test::seedRow(*db, "Piutang", {{"Faktur", "F1"}, {"Tanggal", today}, {"JatuhTempo", today}, {"PelangganKode", "PLG1"},
                                       {"PelangganNama", "Budi"}, {"PiutangAwal", "500000"}, {"Piutang", "500000"},
                                       {"Status", "Belum lunas"}});
        test::seedRow(*db, "Piutang", {{"Faktur", "F2"}, {"Tanggal", today},
                                       {"JatuhTempo", QDate::currentDate().addDays(1).toString("yyyy-MM-dd 00:00:00")},
                                       {"PelangganKode", "PLG2"}, {"PelangganNama", "Sari"}, {"PiutangAwal", "200000"},
                                       {"Piutang", "200000"}, {"Status", "Belum lunas"}});
    }
    // The cash book opened as its ribbon button opens it, and its "Tambah" pressed: the new entry.
    FrmKasInput* openCashEntry() {
        // The cast gives null when another window comes back. The check is an EXPECT with a return
        // of its own because an ASSERT cannot stand in a function that returns a value, so callers
        // must assert the pointer they get.
        auto* kas = dynamic_cast<FrmKas*>(forms.focus("FrmKas"));
        EXPECT_TRUE(kas);
        if (!kas)
            return nullptr;
        settle();
        kas->CmdTambah_Click();
        settle();
        return forms.get<FrmKasInput>("FrmKasInput");
    }
    QTemporaryDir settingsDir;
    tk::test::RecordedPrints prints{200};
    // This is a reference to the recorder's own pointer, so setting it to nullptr clears the
    // record itself. Tests do that before a print to be sure an earlier printout cannot satisfy
    // them. It must be declared after prints, which it binds to.
    RecordingSurface*& printed = prints.last;  // the latest printout
};
TK_BOTH_ENGINES(FinanceForms);

// What keeps a clerk from reading or reaching a control of `form`: a control standing out of the
// window, one lying over another, a caption or button too narrow for its text. The controls are the
// shown children of the window and of its frames; `beneath` are those that lie under another on purpose.
QStringList layoutFaults(QWidget* form, const QList<QWidget*>& beneath) {
    QList<QWidget*> controls;
    // Only direct children are taken. The inner parts of a combo box or a list lie over their
    // owner by nature and would each be reported as a fault.
    for (QWidget* w : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Visibility is asked relative to the form, so a control hidden on purpose is left out,
        // whether or not the form itself is on the screen.
        if (!w->isVisibleTo(form))
            continue;
        controls << w;
        // The class is compared exactly because labels and list views also derive from QFrame, and
        // a cast would open them up as well. Only plain frames are searched, one level deep, and
        // beneath is consulted only for what lies inside them.
        if (w->metaObject() == &QFrame::staticMetaObject)
            for (QWidget* inner : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (inner->isVisibleTo(form) && !beneath.contains(inner))
                    controls << inner;
    }
    // Controls other than labels and buttons give an empty text, which exempts them from the width
    // check below.
    auto text = [](const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        return QString();
    };
    // A control without an object name is reported by its quoted caption, so that the failure
    // message still tells which one it is.
    auto name = [&](const QWidget* w) { return w->objectName().isEmpty() ? '"' + text(w) + '"' : w->objectName(); };
    // A control inside a frame has its position relative to that frame. Mapping both corners of
    // the comparison into the form's coordinates lets framed and unframed controls be compared
    // with each other.
    auto place = [form](const QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
    QStringList faults;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* w = controls[i];
        // A control that just touches the window's edge still counts as inside. One pixel beyond
        // it is a fault.
        if (!form->rect().contains(place(w)))
            faults << name(w) + " stands out of the window";
        // The text is measured in the control's own font against the space within its margins. A
        // caption 60 pixels wide passes in a space of 60 and is reported in one of 59.
        if (!text(w).isEmpty() && w->contentsRect().width() < w->fontMetrics().horizontalAdvance(text(w)))
            faults << name(w) + " cuts its text";
        // Starting at i + 1 reports each pair once. A frame always precedes its children in the
        // list, so asking in one direction whether it is an ancestor is enough to excuse a frame
        // for lying under its own content. Neighbours that merely touch do not intersect.
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (!w->isAncestorOf(controls[j]) && place(w).intersects(place(controls[j])))
                faults << name(w) + " and " + name(controls[j]) + " lie over each other";
    }
    return faults;
}

}  // namespace

TEST_P(FinanceForms, OpenReceivablesArePaidThroughThePaymentForm) {
    auto* list = dynamic_cast<DdPiutang*>(forms.focus("DdPiutang"));
    ASSERT_TRUE(list);
    settle();
    // The list is checked before any filter: both customers' receivables stand in it, F1 first,
    // and the total is 500,000 + 200,000.
    ASSERT_EQ(list->LV1->count(), 2);
    EXPECT_EQ(list->rowColour(0), QColor(255, 0, 0));  // due today
    EXPECT_EQ(list->rowColour(1), QColor(Qt::black));
    EXPECT_EQ(list->TxtTotalPiutang->text(), "700,000");
    pick(list->TxtPelangganKode, "PLG1");
    EXPECT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->TxtPelangganNama->text(), "Budi");
    EXPECT_EQ(list->TxtTotalPiutang->text(), "500,000");

    // No row is selected by hand here. The filter has left one receivable, and the number
    // beginning with "BP-F1-" shows that the form was opened on it.
    list->CmdBayar_Click();
    settle();
    auto* pay = forms.get<DdPiutangBayar>("DdPiutangBayar");
    ASSERT_TRUE(pay);
    EXPECT_TRUE(pay->TxtFakturCicilan->text().startsWith("BP-F1-"));
    EXPECT_EQ(pay->TxtPiutangDibayar->text(), "");
    EXPECT_FALSE(pay->CmdCetak->isEnabled());
    EXPECT_EQ(pay->focusWidget(), pay->TxtTunai);  // the clerk types the cash at once
    // Zero is refused as if no cash had been typed. The form stays open for another try, which the
    // next lines use.
    pay->TxtTunai->setText("0");
    pay->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, finance::kCashRequired);
    // Setting the text is enough to work out the rest: the label shows the cash with its
    // separators, and the new debt becomes 500000 - 500000 = 0 before anything is saved.
    pay->TxtTunai->setText("500000");
    EXPECT_EQ(pay->LblTunai->text(), "500,000");
    EXPECT_EQ(pay->TxtPiutangBaru->text(), "0");
    pay->CmdSimpan_Click();
    // After a save the form locks its button and its cash box, so the same payment cannot be
    // posted a second time from it.
    EXPECT_FALSE(pay->CmdSimpan->isEnabled());
    EXPECT_FALSE(pay->TxtTunai->isEnabled());
    EXPECT_EQ(pay->CmdKeluar->text(), "Selesai");
    // The payment form is still open at this point, so the list has been refilled by the save and
    // not by the closing.
    EXPECT_EQ(list->LV1->count(), 0);  // paid off: no longer open
    EXPECT_EQ(db->scalar("SELECT \"Status\" FROM \"Piutang\" WHERE \"Faktur\" = 'F1'").toString(), "Lunas");

    pay->CetakNota();
    ASSERT_TRUE(printed);
    const QStringList note = printed->lines(0);
    EXPECT_TRUE(note.contains("NOTA BAYAR PIUTANG"));
    EXPECT_TRUE(note.contains(test::at({{1, "Sisa Piutang"}, {20, ":"}, {22, "0"}})));

    // An empty list answers the pay button with its message.
    pay->close();
    settle();
    // The customer is picked again so that the list is certain to be filtered to PLG1, who owes
    // nothing now. The expected message is compared whole, with its trailing blanks.
    pick(list->TxtPelangganKode, "PLG1");
    list->CmdBayar_Click();
    EXPECT_EQ(script->last().text, "Daftar Piutang Kosong !     ");
}

TEST_P(FinanceForms, CashEntriesAreAddedEditedAndDeletedOnTheSelectedRow) {
    // The rights decide which buttons show: KasA adds, KasB edits and KasC deletes. Leaving out
    // KasC is what hides the delete button checked below.
    operatorWith({"KasA", "KasB"});
    auto* kas = dynamic_cast<FrmKas*>(forms.focus("FrmKas"));
    ASSERT_TRUE(kas);
    settle();
    EXPECT_TRUE(kas->CmdTambah->isVisibleTo(kas));
    EXPECT_TRUE(kas->CmdRubah->isVisibleTo(kas));
    EXPECT_FALSE(kas->CmdHapus->isVisibleTo(kas));  // no KasC
    EXPECT_EQ(kas->TxtHeader->text(), "CASH FLOW");
    EXPECT_TRUE(kas->CmdCetak->isVisibleTo(kas));

    kas->CmdTambah_Click();
    settle();
    auto* input = forms.get<FrmKasInput>("FrmKasInput");
    ASSERT_TRUE(input);
    // No kind is chosen yet, so the income box is closed. The kind decides which of the two amount
    // boxes can be typed in.
    EXPECT_FALSE(input->TxtPemasukan->isEnabled());
    // With everything empty, the missing number is the first thing the save complains about.
    input->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, "    Isikan faktur    ");
    input->CmdKodeAuto_Click();
    EXPECT_TRUE(input->TxtFaktur->text().startsWith("KAS-"));
    pick(input->TxtPemasukanPengeluaran, "PENGELUARAN");
    EXPECT_TRUE(input->TxtPengeluaran->isEnabled());
    EXPECT_FALSE(input->TxtPemasukan->isEnabled());
    // The word is typed in small letters and not chosen from the list, yet it opens the income
    // box. The kind is recognised from the text alone, without regard to case.
    input->TxtPemasukanPengeluaran->setEditText("pemasukan");
    EXPECT_TRUE(input->TxtPemasukan->isEnabled());
    input->TxtFaktur->setText("KAS-1");
    input->TxtKategori->setEditText("Modal");
    input->TxtKeterangan->setPlainText("setoran");
    // Text that is no number is treated as a missing amount, so nothing is stored and the entry
    // stays editable for the next attempt.
    input->TxtPemasukan->setText("abc");
    input->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, "    Isikan jumlah nominal    ");
    input->TxtPemasukan->setText("250");
    input->CmdSimpan_Click();
    EXPECT_EQ(script->last().text, finance::kCashSaved);
    EXPECT_EQ(input->CmdKeluar->text(), "Selesai");
    EXPECT_FALSE(input->TxtFaktur->isEnabled());
    input->close();
    settle();
    ASSERT_EQ(kas->LV1->count(), 1);
    EXPECT_EQ(kas->TxtPemasukan->text(), "250");

    // A second row of the same number; the edit reaches the selected one only.
    test::seedRow(*db, "Kas", {{"Faktur", "KAS-1"}, {"Tanggal", QDate::currentDate().toString("yyyy-MM-dd 00:00:00")},
                               {"Kategori", "Lain"}, {"Pemasukan", "9"}, {"Pengeluaran", "0"}, {"Keterangan", "kedua"},
                               {"Operator", "Ops"}, {"PemasukanPengeluaran", "PEMASUKAN"}});
    // The second row was written straight to the database, which the open window does not notice,
    // so the list is refilled by hand.
    kas->IsiLV1();
    ASSERT_EQ(kas->LV1->count(), 2);
    // Both rows share their number and their date, so their order is not taken for granted. The
    // note tells them apart, and the index found in rows() is used as the row of the list, which
    // must therefore run in the same order.
    const int second = kas->rows()[0].row.keterangan == "kedua" ? 0 : 1;
    kas->LV1->setCurrentRow(second);
    kas->CmdRubah_Click();
    settle();
    input = forms.get<FrmKasInput>("FrmKasInput");
    EXPECT_EQ(input->TxtKeterangan->toPlainText(), "kedua");
    // In an edit the ordinary save button is hidden and CmdSimpanEdit does the saving, so an edit
    // cannot add a second entry by mistake.
    EXPECT_FALSE(input->CmdSimpan->isVisibleTo(input));
    input->TxtPemasukan->setText("19");
    input->CmdSimpanEdit_Click();
    EXPECT_EQ(script->last().text, finance::kCashSaved);
    input->close();
    settle();
    // The two rows are read back by their notes because the number would match both. The changed
    // row holds 19 and the other one still 250, which an update by number alone would have
    // overwritten.
    EXPECT_EQ(db->scalar("SELECT \"Pemasukan\" FROM \"Kas\" WHERE \"Keterangan\" = 'kedua'").toString(), "19");
    EXPECT_EQ(db->scalar("SELECT \"Pemasukan\" FROM \"Kas\" WHERE \"Keterangan\" = 'setoran'").toString(), "250");

    // Delete, with the right: No to the second question keeps the row; Yes twice deletes the selected one.
    db->exec("UPDATE \"MASTERUSER\" SET \"KasC\" = 'True'");
    // The right was just granted in the database while the window stood open. This call makes the
    // window read its rights again.
    kas->AturKetersediaanTombol();
    // The edit has refilled the list since the row was last looked up, so its place is determined
    // afresh.
    const int kedua = kas->rows()[0].row.keterangan == "kedua" ? 0 : 1;
    kas->LV1->setCurrentRow(kedua);
    // Answers are used up in the order in which the questions are asked: Yes to the first, No to
    // the second.
    script->answerQuestion(true);
    script->answerQuestion(false);
    kas->CmdHapus_Click();
    EXPECT_EQ(test::rowCount(*db, "Kas"), 2);
    kas->LV1->setCurrentRow(kedua);
    script->answerQuestion(true);
    script->answerQuestion(true);
    kas->CmdHapus_Click();
    EXPECT_EQ(test::rowCount(*db, "Kas"), 1);
    // One row is left, so the query needs no condition. The survivor being "setoran" shows that
    // the selected row was deleted and not its twin of the same number.
    EXPECT_EQ(db->scalar("SELECT \"Keterangan\" FROM \"Kas\"").toString(), "setoran");
    EXPECT_EQ(kas->LV1->count(), 1);
}

// The entry's receipt reads again the right of the command that opened the entry, add or edit, each
// time it prints.
TEST_P(FinanceForms, TheCashBookSearchListsEveryDateAsStoredKeepsTheTotalsAndDeletesTheFoundRow) {
    operatorWith({"KasA", "KasB", "KasC"});
    // A row from 100 days back lies outside the dates the list opens with, which is why the first
    // count is 1 although two rows are stored.
    const auto day = [](int back) { return QDate::currentDate().addDays(-back).toString("yyyy-MM-dd 00:00:00"); };
    // The kind is stored in small letters on purpose. The dated list shows it in capitals while
    // the search shows it as stored, and the test tells the two apart by that.
    test::seedRow(*db, "Kas", {{"Faktur", "K-BARU"}, {"Tanggal", day(0)}, {"Kategori", "Modal"}, {"Pemasukan", "250"},
                               {"Pengeluaran", "0"}, {"Keterangan", "setoran"}, {"Operator", "Ops"},
                               {"PemasukanPengeluaran", "pemasukan"}});
    test::seedRow(*db, "Kas", {{"Faktur", "K-LAMA"}, {"Tanggal", day(100)}, {"Kategori", "Modal"}, {"Pemasukan", "40"},
                               {"Pengeluaran", "0"}, {"Keterangan", "lama"}, {"Operator", "Ops"},
                               {"PemasukanPengeluaran", "pemasukan"}});
    auto* kas = dynamic_cast<FrmKas*>(forms.focus("FrmKas"));
    ASSERT_TRUE(kas);
    settle();
    ASSERT_EQ(kas->LV1->count(), 1);
    EXPECT_EQ(kas->LV1->text(0, 3), "PEMASUKAN");
    EXPECT_EQ(kas->TxtPemasukan->text(), "250");

    kas->TxtCari->setText("lama");
    kas->LakukanPencarian();
    ASSERT_EQ(kas->LV1->count(), 1);
    EXPECT_EQ(kas->LV1->text(0, 1), "K-LAMA");
    EXPECT_EQ(kas->LV1->text(0, 3), "pemasukan");
    // The row found carries 40, but the total keeps the 250 of the dated list that stood there
    // before the search.
    EXPECT_EQ(kas->TxtPemasukan->text(), "250");

    // Row 0 is now K-LAMA, whereas it was K-BARU before the search. The delete must follow the
    // rows on show, or it would remove the wrong entry. Afterwards the dated list is back with
    // K-BARU.
    kas->LV1->setCurrentRow(0);
    script->answerQuestion(true);
    script->answerQuestion(true);
    kas->CmdHapus_Click();
    EXPECT_EQ(test::rowCount(*db, "Kas"), 1);
    EXPECT_EQ(db->scalar("SELECT \"Faktur\" FROM \"Kas\"").toString(), "K-BARU");
    EXPECT_EQ(kas->LV1->count(), 1);
    EXPECT_EQ(kas->LV1->text(0, 1), "K-BARU");
}

TEST_P(FinanceForms, TheEntryReceiptReadsTheRightThatOpenedTheEntryAgainWhenItPrints) {
    operatorWith({"KasA", "KasB"});
    test::seedRow(*db, "Kas", {{"Faktur", "KAS-1"}, {"Tanggal", QDate::currentDate().toString("yyyy-MM-dd 00:00:00")},
                               {"Kategori", "Modal"}, {"Pemasukan", "9"}, {"Pengeluaran", "0"}, {"Keterangan", "setoran"},
                               {"Operator", "Ops"}, {"PemasukanPengeluaran", "PEMASUKAN"}});
    auto* kas = dynamic_cast<FrmKas*>(forms.focus("FrmKas"));
    ASSERT_TRUE(kas);
    settle();
    ASSERT_EQ(kas->LV1->count(), 1);
    // This count runs through both passes. A refused print must leave it alone and an allowed one
    // raises it by one, so it goes from 0 to 1 for the add and to 2 for the edit.
    size_t printedSoFar = 0;
    for (const auto& [edit, right] : {std::pair{false, "KasA"}, std::pair{true, "KasB"}}) {
        SCOPED_TRACE(right);
        // The edit needs a selected row. The add does not, and selecting one for it does no harm.
        kas->LV1->setCurrentRow(0);
        edit ? kas->CmdRubah_Click() : kas->CmdTambah_Click();
        settle();
        auto* input = forms.get<FrmKasInput>("FrmKasInput");
        ASSERT_TRUE(input);
        // The right is taken away while the entry stands open.
        db->exec(QStringLiteral("UPDATE \"MASTERUSER\" SET \"%1\" = 'False'").arg(QLatin1String(right)));
        // Clearing the script first makes sure that the refusal read next comes from this click.
        script->clear();
        input->CmdCetak->click();
        EXPECT_EQ(script->last().text, QString::fromLatin1(kRightRefused));
        EXPECT_EQ(prints.all().size(), printedSoFar);
        // The right is given back while the same entry is still open, and the next click prints.
        // So the answer is taken at each print and is not remembered from the opening or from the
        // refusal.
        db->exec(QStringLiteral("UPDATE \"MASTERUSER\" SET \"%1\" = 'True'").arg(QLatin1String(right)));
        input->CmdCetak->click();
        EXPECT_EQ(prints.all().size(), ++printedSoFar);
        input->close();
        settle();
    }
}

// A stored amount longer than the box's ten typed characters stands whole in the edit and is stored
// again as it was when only the note is changed; what the clerk types stays within ten characters.
TEST_P(FinanceForms, AStoredAmountLongerThanItsBoxIsEditedWholeAndKept) {
    operatorWith({"KasB"});
    const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
    struct Case {
        const char* faktur;
        const char* jenis;
        const char* pemasukan;
        const char* pengeluaran;
    };
    // Both amounts are eleven characters long, one more than the box takes from the keyboard. One
    // is a whole number and the other has a decimal part, and each belongs to a different box.
    const Case cases[] = {{"KAS-1", "PEMASUKAN", "12345678901", "0"}, {"KAS-2", "PENGELUARAN", "0", "1203702.825"}};
    for (const Case& c : cases)
        test::seedRow(*db, "Kas", {{"Faktur", c.faktur}, {"Tanggal", today}, {"Kategori", "Lain"}, {"Pemasukan", c.pemasukan},
                                   {"Pengeluaran", c.pengeluaran}, {"Keterangan", "awal"}, {"Operator", "Ops"},
                                   {"PemasukanPengeluaran", c.jenis}});
    auto* kas = dynamic_cast<FrmKas*>(forms.focus("FrmKas"));
    ASSERT_TRUE(kas);
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faktur);
        const int row = rowWith(kas->LV1, 1, c.faktur);
        ASSERT_GE(row, 0);
        kas->LV1->setCurrentRow(row);
        kas->CmdRubah_Click();
        settle();
        auto* input = forms.get<FrmKasInput>("FrmKasInput");
        ASSERT_TRUE(input);
        // The kind decides which of the two boxes holds the amount. The other one holds "0".
        QLineEdit* amount = QString(c.jenis) == "PEMASUKAN" ? input->TxtPemasukan : input->TxtPengeluaran;
        const QString stored = QString(c.jenis) == "PEMASUKAN" ? c.pemasukan : c.pengeluaran;
        EXPECT_EQ(amount->text(), stored);
        // A digit more is not taken; the figure is the clerk's to shorten.
        amount->setFocus();
        // The cursor goes to the end with nothing selected. With the text selected, the next digit
        // would replace the whole amount instead of trying to add to it.
        amount->end(false);
        // Traced for 1203702.825: the extra 5 is refused, Backspace leaves 1203702.82, and typing
        // the last 5 restores the eleven characters. So for a stored amount the box's limit is the
        // length of that amount.
        QTest::keyClick(amount, Qt::Key_5);
        EXPECT_EQ(amount->text(), stored);
        QTest::keyClick(amount, Qt::Key_Backspace);
        EXPECT_EQ(amount->text(), stored.chopped(1));
        QTest::keyClick(amount, stored.back().toLatin1());
        EXPECT_EQ(amount->text(), stored);
        input->TxtKeterangan->setPlainText("catatan baru");
        input->CmdSimpanEdit_Click();
        EXPECT_EQ(script->last().text, finance::kCashSaved);
        input->close();
        settle();
        // The row is read by its number and both amounts are compared as text, so a rounding or a
        // change of notation on the way through the box would show.
        const auto r = db->first("SELECT \"Pemasukan\", \"Pengeluaran\", \"Keterangan\" FROM \"Kas\" WHERE \"Faktur\" = ?",
                                 {QString(c.faktur)});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->text("Pemasukan") + "|" + r->text("Pengeluaran") + "|" + r->text("Keterangan"),
                  QString("%1|%2|catatan baru").arg(c.pemasukan, c.pengeluaran));
    }
    // A new entry's box takes no more than ten typed characters.
    db->exec("UPDATE \"MASTERUSER\" SET \"KasA\" = 'True'");
    // The operator began with KasB alone, so KasA had to be granted before this button could open
    // a new entry.
    kas->CmdTambah_Click();
    settle();
    auto* input = forms.get<FrmKasInput>("FrmKasInput");
    ASSERT_TRUE(input);
    pick(input->TxtPemasukanPengeluaran, "PEMASUKAN");
    // Eleven digits are typed and the last one is dropped, because a new entry has no stored
    // amount to widen the box.
    QTest::keyClicks(input->TxtPemasukan, "12345678901");
    EXPECT_EQ(input->TxtPemasukan->text(), "1234567890");
}

TEST_P(FinanceForms, AfterTheCategoryDialogTheCategoryBoxListsTheEntrysOwnKind) {
    // Each kind has its own table of categories: KasKategori1 for income and KasKategori2 for
    // expenses. With one different name in each, a list filled from the wrong table cannot pass.
    test::seedRow(*db, "KasKategori1", {{"Nilai", "Modal"}});
    test::seedRow(*db, "KasKategori2", {{"Nilai", "Listrik"}});
    operatorWith({"KasA", "KasB"});
    auto* input = openCashEntry();
    ASSERT_TRUE(input);
    auto listed = [&] {
        QStringList names;
        for (int i = 0; i < input->TxtKategori->count(); ++i)
            names << input->TxtKategori->itemText(i);
        return names;
    };
    // Both kinds are tried because a box refilled from one fixed table after the dialog would
    // still look right for one of them.
    for (const auto& [kind, names] : {std::pair<QString, QStringList>{"PEMASUKAN", {"Modal"}},
                                      std::pair<QString, QStringList>{"PENGELUARAN", {"Listrik"}}}) {
        SCOPED_TRACE(kind.toStdString());
        pick(input->TxtPemasukanPengeluaran, kind);
        EXPECT_EQ(listed(), names);
        input->CmdKategori->click();
        settle();
        QWidget* categories = forms.loaded("FrmKasInputKategori");
        ASSERT_TRUE(categories);
        categories->close();
        settle();
        EXPECT_EQ(listed(), names);
    }
}

TEST_P(FinanceForms, ACategoryNameLongerThanItsColumnIsSaidSoAndKept) {
    auto* d = forms.get<FrmKasInputKategori>("FrmKasInputKategori");
    ASSERT_TRUE(d);
    forms.focus("FrmKasInputKategori");
    settle();
    // At 300 letters the name is over the limit of 250 that the message states. It is refused
    // before anything is stored and stays in the box, so the clerk can shorten it.
    const QString name(300, 'k');
    d->TxtKategori1->setText(name);
    script->clear();
    d->CmdTambah1->click();
    EXPECT_EQ(script->last().text, "Kategori paling panjang 250 huruf ");
    EXPECT_EQ(d->TxtKategori1->text(), name);
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM \"KasKategori1\"").toInt(), 0);
}

TEST_P(FinanceForms, AKindTypedLetterByLetterIsKeptAsTypedAndTheCategoryGetsItsOwnText) {
    // The kind box takes the whole word before the focus moves on: no letter is completed for the clerk,
    // so the rest of the word never lands in the category box.
    operatorWith({"KasA", "KasB"});
    auto* input = openCashEntry();
    ASSERT_TRUE(input);
    // Each letter goes to whatever has the focus at that moment, as on a real keyboard. If the
    // focus moved too early, the remaining letters would land in the next box and the checks would
    // show it. The assertion inside leaves only this lambda.
    auto type = [&](const QString& text) {
        for (const QChar c : text) {
            QWidget* at = input->focusWidget();
            ASSERT_TRUE(at);
            QTest::keyClicks(at, QString(c));
        }
    };
    input->TxtPemasukanPengeluaran->setFocus();
    type("PENGELUARAN");
    EXPECT_EQ(input->TxtPemasukanPengeluaran->currentText(), "PENGELUARAN");
    EXPECT_TRUE(input->TxtPengeluaran->isEnabled());
    EXPECT_FALSE(input->TxtPemasukan->isEnabled());
    // No Tab is sent between the two words. The finished kind has itself moved the focus on to the
    // category.
    type("Listrik");
    EXPECT_EQ(input->TxtKategori->currentText(), "Listrik");
}

TEST_P(FinanceForms, ReportMenuOpeningsFixTheirFilters) {
    test::seedRow(*db, "Kas", {{"Faktur", "K1"}, {"Tanggal", QDate::currentDate().toString("yyyy-MM-dd 00:00:00")},
                               {"Pemasukan", "0"}, {"Pengeluaran", "40"}, {"PemasukanPengeluaran", "pengeluaran"},
                               {"Operator", "Ops"}});
    // The report is opened with its kind fixed, so the filter box is disabled, the header names
    // the kind and the print button for expenses replaces the general one.
    EeLaporanKas* cash = openCashReport("PENGELUARAN");
    ASSERT_TRUE(cash);
    settle();
    EXPECT_FALSE(cash->TxtPemasukanPengeluaran->isEnabled());
    EXPECT_EQ(cash->TxtHeader->text(), "KAS KELUAR");
    EXPECT_TRUE(cash->CmdCetakPengeluaran->isVisibleTo(cash));
    EXPECT_FALSE(cash->CmdCetak->isVisibleTo(cash));
    ASSERT_EQ(cash->LV1->count(), 1);
    // The kind was stored in small letters and is listed in capitals, so the fixed filter finds it
    // regardless of case.
    EXPECT_EQ(cash->LV1->text(0, 3), "PENGELUARAN");
    cash->print(finance::CashPrint::Expense);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(printed->lines(0).contains(test::at({{3, "KAS KELUAR"}})));

    EeLaporanPiutang* report = openReceivableReport("BELUM LUNAS");
    ASSERT_TRUE(report);
    settle();
    EXPECT_FALSE(report->TxtLunasBelumLunas->isEnabled());
    EXPECT_EQ(report->TxtHeader->text(), "LAPORAN PIUTANG BELUM LUNAS");
    EXPECT_EQ(report->LV1->count(), 2);
    EXPECT_EQ(report->TxtPiutangAwal->text(), "700,000");

    auto* history = dynamic_cast<EeLaporanBayarPiutang*>(forms.focus("EeLaporanBayarPiutang"));
    ASSERT_TRUE(history);
    settle();
    // The payment history opens without a customer and shows no total at all, not even a zero,
    // until one is chosen. "SEMUA" counts as a choice.
    EXPECT_EQ(history->TxtPelangganKode->currentText(), "");
    EXPECT_EQ(history->TxtTotalTunai->text(), "");
    pick(history->TxtPelangganKode, "SEMUA");
    EXPECT_EQ(history->TxtPelangganKode2->text(), "SEMUA");
}

// Both payment histories, a party chosen and a payment listed, maximised in what a 1366 x 768 and a
// 1024 x 768 screen leave under the title bar and the ribbon: every control inside the window, none
// over another, each caption whole; the list from 1920 twips down to 1180 above the window's foot
// and the buttons on one row 1000 above it.
TEST_P(FinanceForms, BothPaymentHistoriesShowEveryControlApartAndWholeOnSmallScreens) {
    substituteNarrowFaces();  // as the program does at start-up
    // This has to come before the payables history is asked for, since the fixture registers only
    // the receivables and cash book windows.
    registerPayablesForms();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
    test::seedRow(*db, "MASTERSUPLIER", {{"Kode", "SUP01"}, {"Nama", "Sumber Makmur"}, {"Alamat", "Jl. Melati 12"}, {"Telpon", "0813"}});
    test::seedRow(*db, "BayarHutang", {{"Faktur", "BH-1"}, {"Tanggal", today}, {"FakturHutang", "H1"}, {"SuplierKode", "SUP01"},
                                       {"SuplierNama", "Sumber Makmur"}, {"Tunai", "1250000"}, {"Operator", "ADM"}});
    test::seedRow(*db, "BayarPiutang", {{"Faktur", "BP-1"}, {"Tanggal", today}, {"FakturPiutang", "F1"}, {"PelangganKode", "PLG1"},
                                        {"PelangganNama", "Budi"}, {"Tunai", "250000"}, {"Operator", "ADM"}});
    auto* payable = dynamic_cast<EeLaporanBayarHutang*>(forms.focus("EeLaporanBayarHutang"));
    ASSERT_TRUE(payable);
    settle();
    // A party is picked in each window so that its name and other details fill the captions. Empty
    // captions would pass the width check without proving anything.
    pick(payable->TxtSuplierKode, "SUP01");
    auto* receivable = dynamic_cast<EeLaporanBayarPiutang*>(forms.focus("EeLaporanBayarPiutang"));
    ASSERT_TRUE(receivable);
    settle();
    pick(receivable->TxtPelangganKode, "PLG1");
    ASSERT_EQ(payable->LV1->count(), 1);
    ASSERT_EQ(receivable->LV1->count(), 1);
    // The narrower screen comes second, so the same open windows must also lay themselves out
    // again when they shrink.
    for (const int screenWidth : {1366, 1024}) {
        main->resize(screenWidth, 640);
        // The two windows are of different types, and a braced list needs a single one, hence the
        // casts to their common base.
        for (FilteredListForm* w : {static_cast<FilteredListForm*>(payable), static_cast<FilteredListForm*>(receivable)}) {
            SCOPED_TRACE(w->objectName().toStdString() + " " + std::to_string(screenWidth));
            forms.focus(w->objectName());
            settle();
            ASSERT_LE(w->width(), screenWidth);
            // The two date boxes are passed as lying under other controls on purpose, so they are
            // left out of the comparison.
            EXPECT_EQ(layoutFaults(w, {w->TxtTgl1, w->TxtTgl2}), QStringList());
            const int W = w->width() * kTwipsPerPixel, H = w->height() * kTwipsPerPixel;
            // The height of H - 3100 from a top of 1920 puts the list's foot 1180 above the
            // window's. With H at 9000 the list is 5900 high and ends at 7820, which is 9000 -
            // 1180.
            EXPECT_EQ(w->LV1->geometry(), twipsRect(120, 1920, W - 500, H - 3100));
            EXPECT_EQ(w->CmdCetak->y(), twips(H - 1000));
            // Only the corner of this rectangle is used, so its zero width and height have no
            // effect.
            EXPECT_EQ(w->CmdKeluar->pos(), twipsRect(W - 1600, H - 1000, 0, 0).topLeft());
        }
    }
}

// The note is printed twice from the same data, once into a recorder and once into a PDF file, and
// the text read back from the file is compared with the recorded lines. It needs no window and no
// database, so it stands outside the fixture.
TEST(FinancePdf, ThePaymentNoteReadsBackFromARealPdf) {
    finance::ReceivablePaymentNote n;
    n.header = tk::test::header({"TOKO MAJU", "Jl. Mawar 1", "Telp 0812"});
    n.nomor = "BP-F1-2261";
    n.tanggal = QDate(2024, 3, 20);
    n.faktur = "F1";
    n.pelangganKode = "PLG1";
    n.pelangganNama = "Budi";
    // The amounts agree with each other: 500000 - 100000 already paid - 1500 in cash leaves
    // 398500.
    n.piutangAwal = "500000";
    n.piutangDibayar = "100000";
    n.tunai = "1500";
    n.piutangBaru = "398500";
    n.operatorName = "ADM";
    tk::test::RecordedPrinter recorded;
    finance::printReceivablePaymentNote(*recorded.printer, n);
    QTemporaryDir dir;
    const QString path = dir.filePath("nota.pdf");
    auto pdf = PrintTarget::open(PrintTarget::PdfFile, "Bayar Piutang", path);
    ASSERT_TRUE(finance::printReceivablePaymentNote(*pdf, n));
    const QStringList pages = tk::test::pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(tk::test::simplifiedLines(tk::test::pdfLines(pages[0])), tk::test::simplifiedLines(recorded.lines()));
}

TEST_P(FinanceForms, AReceivablePaidElsewhereWhileThePaymentFormIsOpenIsShownAgainAndNotPaidTwice) {
    auto* list = dynamic_cast<DdPiutang*>(forms.focus("DdPiutang"));
    ASSERT_TRUE(list);
    settle();
    pick(list->TxtPelangganKode, "PLG1");
    list->CmdBayar_Click();
    settle();
    auto* pay = forms.get<DdPiutangBayar>("DdPiutangBayar");
    ASSERT_TRUE(pay);
    ASSERT_EQ(pay->TxtPiutang->text(), "500000");
    // Another workstation takes 200,000 of it meanwhile.
    ASSERT_FALSE(finance::payDebt(*db, finance::DebtKind::Receivable,
                                  {.number = "BP-F1-LAIN", .tanggal = QDate::currentDate(), .faktur = "F1", .partyKode = "PLG1",
                                   .partyNama = "Budi", .tunai = "200000", .operatorName = "lain"})
                     .refusal);
    // The form still shows the 500000 it was opened with, while the database holds 300000 by now.
    // The save has to notice the difference and refuse.
    pay->TxtTunai->setText("500000");
    pay->CmdSimpan_Click();
    EXPECT_TRUE(pay->CmdSimpan->isEnabled());
    EXPECT_EQ(script->last().text, finance::receivableChangedText(300000));
    // The refusal brings the form up to date and keeps the cash typed: 300000 is owed, 200000 has
    // been paid, and 300000 - 500000 gives a new debt of -200000.
    EXPECT_EQ(pay->TxtPiutang->text(), "300000");
    EXPECT_EQ(pay->TxtPiutangDibayar->text(), "200000");
    EXPECT_EQ(pay->TxtPiutangBaru->text(), "-200000");
    EXPECT_EQ(db->scalar("SELECT \"Piutang\" FROM \"Piutang\" WHERE \"Faktur\" = 'F1'").toString(), "300000");
    // The one payment stored is the other workstation's. The refused save has left no row behind.
    EXPECT_EQ(test::rowCount(*db, "BayarPiutang"), 1);
    // Saved again on the amount shown now, the overpayment the clerk typed is posted.
    pay->CmdSimpan_Click();
    EXPECT_FALSE(pay->CmdSimpan->isEnabled());
    // An overpayment is accepted once the clerk has seen the current debt, and the receivable is
    // stored with a negative amount.
    EXPECT_EQ(db->scalar("SELECT \"Piutang\" FROM \"Piutang\" WHERE \"Faktur\" = 'F1'").toString(), "-200000");
    EXPECT_EQ(test::rowCount(*db, "BayarPiutang"), 2);
}

TEST_P(FinanceForms, AmountsNoFigureCanHoldAreRefusedByThePaymentAndCashForms) {
    operatorWith({"KasA", "KasB", "piutang"});
    auto* list = dynamic_cast<DdPiutang*>(forms.focus("DdPiutang"));
    ASSERT_TRUE(list);
    settle();
    list->CmdBayar_Click();
    settle();
    auto* pay = forms.get<DdPiutangBayar>("DdPiutangBayar");
    ASSERT_TRUE(pay);
    auto* input = openCashEntry();
    ASSERT_TRUE(input);
    input->TxtFaktur->setText("KAS-1");
    input->TxtPemasukanPengeluaran->setEditText("pemasukan");
    input->TxtKategori->setEditText("Modal");
    input->TxtKeterangan->setPlainText("setoran");
    // Each case carries its own way of saving, so one loop can drive two different forms. "1e15"
    // is only four characters long, so a limit on the length of the text would not stop it, and
    // "9e307abc" shows that trailing letters do not hide the size of the number.
    const struct {
        const char* form;
        QLineEdit* box;
        const char* typed;
        const char* figure;
        std::function<void()> save;
    } cases[] = {
        {"payment", pay->TxtTunai, "1e306", "Tunai", [&] { pay->CmdSimpan_Click(); }},
        {"payment", pay->TxtTunai, "1000000000000000", "Tunai", [&] { pay->CmdSimpan_Click(); }},
        {"cash book", input->TxtPemasukan, "1e15", "Pemasukan", [&] { input->CmdSimpan_Click(); }},
        {"cash book", input->TxtPemasukan, "9e307abc", "Pemasukan", [&] { input->CmdSimpan_Click(); }},
    };
    for (const auto& c : cases) {
        c.box->setText(c.typed);
        c.save();
        // The same message is expected whatever was typed. It depends on the name of the figure,
        // "Tunai" or "Pemasukan", and on its being too large.
        EXPECT_EQ(script->last().text, figureProblem({{c.figure, 1e306}})) << c.form << " " << c.typed;
    }
    EXPECT_EQ(test::rowCount(*db, "BayarPiutang"), 0);
    EXPECT_EQ(test::rowCount(*db, "Kas"), 0);
    EXPECT_EQ(db->scalar("SELECT \"Piutang\" FROM \"Piutang\" WHERE \"Faktur\" = 'F1'").toString(), "500000");
}

// The keyboard clerk closes the entry with Escape (no key reaches "Keluar"): the list, its totals and
// its printout show the saved entry as they do after "Keluar" or the close box.
TEST_P(FinanceForms, EveryWayOfClosingTheCashEntryRefillsTheCashBook) {
    operatorWith({"KasA", "kas"});
    // Escape is sent to the control that has the focus, as a real key press would be, or to the
    // form when none has it.
    const std::vector<std::pair<const char*, std::function<void(FrmKasInput*)>>> closings = {
        {"Escape", [](FrmKasInput* in) { QTest::keyClick(in->focusWidget() ? in->focusWidget() : in, Qt::Key_Escape); }},
        {"Keluar", [](FrmKasInput* in) { in->CmdKeluar->click(); }},
        {"close box", [](FrmKasInput* in) { in->close(); }}};
    int n = 0;
    for (const auto& [how, closeIt] : closings) {
        SCOPED_TRACE(how);
        // Closing may delete the window. The guarded pointer then becomes null, so the check after
        // the closing can look at it without touching a destroyed object.
        QPointer<FrmKasInput> input = openCashEntry();
        ASSERT_TRUE(input);
        input->TxtFaktur->setText(QString("KAS-%1").arg(++n));
        input->TxtPemasukanPengeluaran->setEditText("PEMASUKAN");
        input->TxtKategori->setEditText("Modal");
        input->TxtKeterangan->setPlainText("setoran");
        input->TxtPemasukan->setText("1000");
        input->CmdSimpan_Click();
        ASSERT_EQ(script->last().text, finance::kCashSaved);
        closeIt(input);
        settle();
        EXPECT_TRUE(!input || !input->isVisible());
        auto* kas = forms.get<FrmKas>("FrmKas");
        EXPECT_EQ(kas->LV1->count(), n);
        // Every pass saves another 1000, so after the third one the list holds three rows and the
        // total is "3,000".
        EXPECT_EQ(kas->TxtPemasukan->text(), (QStringList{"1,000", "2,000", "3,000"}[n - 1]));
        // The printout of the pass before is forgotten here. Otherwise a print that never happened
        // would go unnoticed.
        printed = nullptr;
        script->answerQuestion(true);
        kas->CmdCetak->click();
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->allLines().join('\n').count("setoran"), n);
    }
}

// The payment form refills the list when it closes by Escape too: a receivable paid at another
// workstation while the form stood open leaves the list once the form is gone.
TEST_P(FinanceForms, EscapeFromThePaymentFormRefillsTheReceivables) {
    auto* list = dynamic_cast<DdPiutang*>(forms.focus("DdPiutang"));
    ASSERT_TRUE(list);
    settle();
    // Row 0 is F1, the receivable due today. The payment form is opened on it, while the one
    // settled behind its back is F2.
    list->LV1->setCurrentRow(0);
    list->CmdBayar_Click();
    settle();
    QPointer<DdPiutangBayar> pay = forms.get<DdPiutangBayar>("DdPiutangBayar");
    ASSERT_TRUE(pay && pay->isVisible());
    // The change goes straight to the database, so neither window knows of it. Only a refill at
    // closing can take F2 off the list and bring the total from 700,000 down to 500,000.
    db->exec("UPDATE \"Piutang\" SET \"Piutang\" = '0', \"Status\" = 'Lunas' WHERE \"Faktur\" = 'F2'");
    QTest::keyClick(pay->TxtTunai, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(!pay || !pay->isVisible());
    EXPECT_EQ(list->LV1->count(), 1);
    EXPECT_EQ(list->TxtTotalPiutang->text(), "500,000");
}

// A Tab after the category reaches the note, and the blanks typed there stay in it: the category
// button comes last on the Tab road, after "Keluar" and the font size.
TEST_P(FinanceForms, TheCategoryButtonComesLastOnTheCashEntrysTabRoad) {
    FrmKasInput* input = openCashEntry();
    ASSERT_TRUE(input);
    pick(input->TxtPemasukanPengeluaran, "PEMASUKAN");
    EXPECT_EQ(tabRoad(input->TxtKategori, 1), QList<QWidget*>{input->TxtKeterangan});
    // The keys go to wherever the Tab has led. Had it led to the category button, the first blank
    // would have pressed it and opened the category window, which the check below rules out.
    QTest::keyClicks(QApplication::focusWidget(), "setoran modal awal");
    settle();
    EXPECT_EQ(input->TxtKeterangan->toPlainText(), "setoran modal awal");
    EXPECT_FALSE(forms.isLoaded("FrmKasInputKategori"));
    // The third Tab arrives at the date, so the road begins again after the category button.
    EXPECT_EQ(tabRoad(input->CmdKeluar, 3), (QList<QWidget*>{input->TxtUkuranFont, input->CmdKategori, input->TxtTanggal}));
}

// A box that opens empty gives its first entry to the first Down: the kind "PEMASUKAN", which opens the
// income amount, then the first category of that kind; the payment history's customer box gives "SEMUA".
TEST_P(FinanceForms, DownInAnEmptyBoxOfTheCashEntryAndThePaymentHistoryChoosesItsFirstEntry) {
    test::seedRow(*db, "KasKategori1", {{"Nilai", "Modal"}});
    test::seedRow(*db, "KasKategori1", {{"Nilai", "Titipan"}});
    operatorWith({"KasA", "KasB"});
    auto* input = openCashEntry();
    ASSERT_TRUE(input);
    ASSERT_EQ(input->TxtPemasukanPengeluaran->currentText(), "");
    // The choice made with the key has the same effect as one made with the mouse: it opens the
    // income box and fills the categories of that kind, which the next Down relies on.
    EXPECT_EQ(afterDown(input->TxtPemasukanPengeluaran), "PEMASUKAN");
    EXPECT_TRUE(input->TxtPemasukan->isEnabled());
    EXPECT_FALSE(input->TxtPengeluaran->isEnabled());
    ASSERT_EQ(input->TxtKategori->currentText(), "");
    EXPECT_EQ(afterDown(input->TxtKategori), "Modal");

    auto* history = dynamic_cast<EeLaporanBayarPiutang*>(forms.focus("EeLaporanBayarPiutang"));
    ASSERT_TRUE(history);
    settle();
    ASSERT_EQ(history->TxtPelangganKode->currentText(), "");
    EXPECT_EQ(afterDown(history->TxtPelangganKode), "SEMUA");
    // The second box is filled as well, so the key has really chosen the customer filter and not
    // merely put a word into the box.
    EXPECT_EQ(history->TxtPelangganKode2->text(), "SEMUA");
}
