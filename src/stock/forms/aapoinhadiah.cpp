/*
 * Keeps the gifts that reward points can be exchanged for: a list with search and delete, and a
 * dialog that adds or edits one gift. Gifts read through the stock functions become rows keyed by
 * column name, and the dialog binds its boxes to the same names, so these strings must agree.
 * Adding and editing end in one save method, which checks the operator's right, then lets the
 * stock code take the typed texts or refuse them with a message and the field concerned.
 */
#include "stock/forms/aapoinhadiah.h"

#include "stock/forms/pointsparts.h"
#include "stock/points.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace tk {

using namespace pointsparts;

namespace {

Row giftRow(const stock::Gift& g) {
    return Row::fromValues({{QStringLiteral("Kode"), g.kode}, {QStringLiteral("Nama"), g.nama},
                            {QStringLiteral("PoinKonversi"), g.poinKonversi}});
}

Rows giftRows(const QVector<stock::Gift>& gifts) {
    Rows rows;
    for (const stock::Gift& g : gifts)
        rows.append(giftRow(g));
    return rows;
}

// Undoes giftRow, so that cells() can hand a list row back to the gift's own formatting. A key
// spelt differently here than in giftRow would not find its value.
stock::Gift giftOf(const Row& r) {
    return {r.text(QStringLiteral("Kode")), r.text(QStringLiteral("Nama")), r.text(QStringLiteral("PoinKonversi"))};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// AaPoinHadiah

AaPoinHadiah::AaPoinHadiah() : ListForm(QStringLiteral("HADIAH POIN")) {
    setObjectName(kGiftList);
    setRights(QStringLiteral("PoinHadiahA"), QStringLiteral("PoinHadiahB"), QStringLiteral("PoinHadiahC"));
    setFillOnLoad(false);
    setRefillOnActivate(true);
    setDeleteColumns(3, 3);
    placeTwips(Label7, 120, 0, 3930, 750);
}

QList<ListColumn> AaPoinHadiah::columns() const {
    return {{QStringLiteral("NO"), 800}, {QStringLiteral("Kode"), 1800}, {QStringLiteral("Nama"), 4500},
            {QStringLiteral("PoinKonversi"), 2000}};
}

Rows AaPoinHadiah::fetchAll(Db& db) { return giftRows(stock::gifts(db)); }
Rows AaPoinHadiah::fetchSearch(Db& db, const QString& keyword) { return giftRows(stock::searchGifts(db, keyword)); }
// The texts come from the gift itself, and mid(1) leaves out the leading cell, so the result
// starts with the second one.
QStringList AaPoinHadiah::cells(const Row& row) const { return giftOf(row).cells(0).mid(1); }

void AaPoinHadiah::tambah() { openAddDialog<AaPoinHadiahInput>(kGiftInput); }

void AaPoinHadiah::rubah(const QString& key) {
    // The dialog's row is read from the database by the code, not copied from the list, which may
    // be older. A gift that is no longer found gives no row.
    openEditDialog<AaPoinHadiahInput>(kGiftInput, key, [](Db& db, const QString& kode) -> std::optional<Row> {
        const std::optional<stock::Gift> g = stock::findGift(db, kode);
        if (!g)
            return std::nullopt;
        return giftRow(*g);
    });
}

int AaPoinHadiah::hapusData(Db& db, const QString& key) { return stock::deleteGift(db, key); }

QStringList AaPoinHadiah::deletedMessages(int row) const {
    // Column 0 is the number, so the message takes columns 1 to 3: a row with K01, Payung and 50
    // reads "K01 Payung", then "50", an empty line and the closing words. The list must still hold
    // the row when this runs.
    return {LV1->text(row, 1) + QLatin1Char(' ') + LV1->text(row, 2) + QLatin1Char('\n') + LV1->text(row, 3) +
            QStringLiteral("\n\nTelah berhasil dihapus")};
}

// ---------------------------------------------------------------------------------------------
// AaPoinHadiahInput

AaPoinHadiahInput::AaPoinHadiahInput() {
    setObjectName(kGiftInput);
    setWindowTitle(QStringLiteral("Input Data"));
    setFixedSize(twips(6840), twips(2730));
    Theme::instance().applyBackground(this, Theme::Input);
    const FormBuilder form(this, Look::font(kSansSerif, 9.75));
    form.label(QStringLiteral("Label1"), QStringLiteral("Kode"), {240, 120, 1455, 255});
    TxtKode = form.textBox(QStringLiteral("TxtKode"), {1680, 120, 2055, 360});
    form.label(QStringLiteral("Label8"), QStringLiteral("Nama"), {240, 600, 1935, 255});
    TxtNama = form.textBox(QStringLiteral("TxtNama"), {1680, 600, 4695, 360});
    // The blanks in the caption leave room for the box of the next line: the label runs from 240
    // to 2820 twips and the box covers 1680 to 2295 of it, so the last word stands to its right.
    form.label(QStringLiteral("Label6"), QStringLiteral("Konversi poin =                  Poin"), {240, 1080, 2580, 240});
    TxtPoinKonversi = form.textBox(QStringLiteral("TxtPoinKonversi"), {1680, 1080, 615, 360}, Look::font(kSansSerif, 9.75, true));
    // Both save buttons take the same rectangle, so a change of place or size must be made to the
    // two together.
    placeTwips(CmdSimpan, 1680, 1920, 1215, 375);
    placeTwips(CmdSimpanEdit, 1680, 1920, 1215, 375);
    placeTwips(CmdKeluar, 4680, 1920, 1215, 375);
    for (QPushButton* b : {CmdSimpan, CmdSimpanEdit, CmdKeluar})
        b->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    setRecordTable(QStringLiteral("MASTERPoinHadiah"));
    fields.bind(QStringLiteral("Kode"), TxtKode);
    fields.bind(QStringLiteral("Nama"), TxtNama);
    fields.bind(QStringLiteral("PoinKonversi"), TxtPoinKonversi);
    setTabOrderOf({TxtKode, TxtNama, TxtPoinKonversi});
}

void AaPoinHadiahInput::save() {
    const bool adding = mode() == Mode::Add;
    if (!rightHeld(this, adding ? QStringLiteral("PoinHadiahA") : QStringLiteral("PoinHadiahB")))
        return;
    std::optional<stock::GiftRefusal> refusal;
    const stock::GiftInput in{TxtKode->text(), TxtNama->text(), TxtPoinKonversi->text()};
    if (!withDb(this, [&](Db& db) {
            // A new gift passes no key. An edit passes the code the record was opened under, since
            // the code box may by now hold a different one.
            refusal = stock::saveGift(db, in, adding ? std::nullopt : std::optional<QString>(editKey()));
        }))
        return;
    if (!refusal) {
        saved(QString::fromLatin1(stock::kGiftSaved));
        return;
    }
    // Any refusal that names neither the name nor the points puts the cursor in the code box.
    QWidget* focus = refusal->field == stock::GiftField::Nama           ? static_cast<QWidget*>(TxtNama)
                     : refusal->field == stock::GiftField::PoinKonversi ? static_cast<QWidget*>(TxtPoinKonversi)
                                                                        : static_cast<QWidget*>(TxtKode);
    refused(refusal->text, focus);
}

}  // namespace tk
