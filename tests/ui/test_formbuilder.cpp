// The form builder names and places controls in twips, and a field binding fills a dialog's boxes
// from a record's columns and reads them back keyed by column.
#include "ui/formbuilder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace tk;

// Positions are given as left, top, width and height in twips, 15 to a pixel, relative to the
// control's own parent.
TEST(FormBuilder, NamesPlacesAndStylesEveryControlInItsParent) {
    QWidget form;
    const FormBuilder f(&form, Look::font(QStringLiteral("Tahoma"), 9));
    QGroupBox* frame = f.frame(QStringLiteral("Frame1"), QStringLiteral("Data"), {120, 60, 5340, 1560});
    // in() gives a builder for the frame, while f itself goes on placing controls in the form, as
    // the button below needs.
    QLineEdit* box = f.in(frame).textBox(QStringLiteral("TxtNama"), {1440, 270, 3720, 375},
                                         Look::font(QStringLiteral("Arial"), 12, true));
    QPushButton* ok = f.button(QStringLiteral("CmdOk"), QStringLiteral("OK"), {240, 5160, 1215, 375});
    QLabel* fig = f.figure(QStringLiteral("TxtTotal"), QStringLiteral("0"), {4560, 2700, 1440, 420});

    // findChild() searches all levels, so it finds the box inside the frame; the parent is checked
    // separately.
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("TxtNama")), box);
    EXPECT_EQ(box->parentWidget(), frame);
    // 1440/15 = 96, 270/15 = 18, 3720/15 = 248 and 375/15 = 25. The frame's own offset of 120, 60
    // is not added.
    EXPECT_EQ(box->geometry(), QRect(96, 18, 248, 25));
    // family() returns the name asked for, not the face found, so this holds on a machine without
    // the font.
    EXPECT_EQ(box->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(box->font().bold());
    EXPECT_EQ(ok->font().family(), QStringLiteral("Tahoma"));  // the builder's default font
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_EQ(fig->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(fig->frameShape(), QFrame::Panel);
}

// Seven boxes of different kinds are bound, filled from one record, edited and read back. The
// format given to bind() shapes what is shown; without one the value goes in as it is.
TEST(FieldBinding, FillsFromColumnsAndGivesThemBack) {
    QWidget form;
    const FormBuilder f(&form);
    FieldBinding fields;
    QLineEdit* kode = f.textBox(QStringLiteral("TxtKode"), {0, 0, 900, 300});
    QPlainTextEdit* alamat = f.memo(QStringLiteral("TxtAlamat"), {0, 300, 900, 600});
    QComboBox* golongan = f.combo(QStringLiteral("TxtGolongan"), {0, 900, 900, 300});
    // Starts with a text so that the test can tell an emptied label from one that was never
    // touched.
    QLabel* nama = f.label(QStringLiteral("TxtGolonganNama"), QStringLiteral("old"), {0, 1200, 900, 300});
    QLineEdit* meter = f.textBox(QStringLiteral("TxtMeter"), {0, 1500, 900, 300});
    QCheckBox* flag = f.checkBox(QStringLiteral("Chk"), QStringLiteral("x"), {0, 1800, 900, 300});
    QDateEdit* date = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {0, 2100, 900, 300});
    fields.bind(QStringLiteral("Kode"), kode);
    fields.bind(QStringLiteral("Alamat"), alamat);
    fields.bind(QStringLiteral("Golongan"), golongan, FieldFormat::UpperText);
    fields.bind(QStringLiteral("GolonganNama"), nama);
    fields.bind(QStringLiteral("Meter"), meter, FieldFormat::Number);
    fields.bind(QStringLiteral("Aktif"), flag);
    fields.bind(QStringLiteral("Tanggal"), date);

    fields.fill(QVariantMap{{QStringLiteral("Kode"), QStringLiteral(" A-01 ")},
                            {QStringLiteral("Alamat"), QStringLiteral("Jl. Satu\nRT 2")},
                            {QStringLiteral("Golongan"), QStringLiteral("r1")},
                            {QStringLiteral("Meter"), QStringLiteral("0120.50abc")},
                            {QStringLiteral("Aktif"), QStringLiteral("true")},
                            {QStringLiteral("Tanggal"), QDate(2024, 3, 5)}});
    EXPECT_EQ(kode->text(), QStringLiteral(" A-01 "));  // blanks kept
    EXPECT_EQ(alamat->toPlainText(), QStringLiteral("Jl. Satu\nRT 2"));
    // UpperText turns the record's "r1" into "R1" when filling.
    EXPECT_EQ(golongan->currentText(), QStringLiteral("R1"));
    EXPECT_EQ(nama->text(), QString());  // a column the record lacks empties its box
    // Number keeps the leading number and writes it in its shortest form: "0120.50abc" loses the
    // letters, the leading zero and the trailing zero.
    EXPECT_EQ(meter->text(), QStringLiteral("120.5"));
    EXPECT_TRUE(flag->isChecked());

    golongan->setEditText(QStringLiteral("r2 "));
    meter->setText(QStringLiteral("77 m3"));
    const QVariantMap v = fields.values();
    // Every bound column comes back, even GolonganNama, which the record did not have and which is
    // bound to a label.
    EXPECT_EQ(v.keys().size(), 7);
    EXPECT_EQ(v.value(QStringLiteral("Golongan")).toString(), QStringLiteral("r2 "));  // as typed
    // The unit typed after the number is dropped on reading as well: "77 m3" gives 77.
    EXPECT_DOUBLE_EQ(v.value(QStringLiteral("Meter")).toDouble(), 77);
    // A check box gives back the text "True", whatever the case of the text it was filled with.
    EXPECT_EQ(v.value(QStringLiteral("Aktif")).toString(), QStringLiteral("True"));
    EXPECT_EQ(v.value(QStringLiteral("Tanggal")).toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(fields.box(QStringLiteral("Alamat")), alamat);

    // A date stored as text with its time.
    fields.fill(QVariantMap{{QStringLiteral("Tanggal"), QStringLiteral("2024-07-09 00:00:00")}});
    EXPECT_EQ(date->date(), QDate(2024, 7, 9));
}

TEST(FormBuilder, ACaptionTooWideForItsPlaceIsDrawnNarrowerAndWhole) {
    // The payables window's totals captions: designed for a narrow Windows face.
    QWidget form;
    const FormBuilder f(&form, Look::font(QStringLiteral("MS Sans Serif"), 9.75));
    // 1035 twips are 69 pixels, too few for this caption at 9.75 points; the same caption below
    // has about 266 and serves as the yardstick.
    QLabel* tight = f.label(QString(), QStringLiteral("Telah dibayar"), {7080, 600, 1035, 255});
    QLabel* roomy = f.label(QString(), QStringLiteral("Telah dibayar"), {7080, 840, 4000, 255});
    EXPECT_LT(tight->font().stretch(), 100);
    // Measured with the label's final font, so the narrowing must be enough for the whole caption
    // and not merely present.
    EXPECT_LE(QFontMetricsF(tight->font()).horizontalAdvance(tight->text()), tight->width());
    EXPECT_EQ(tight->text(), QStringLiteral("Telah dibayar"));
    // Only the width of the letters may change; the point size stays that of the roomy label.
    EXPECT_EQ(tight->font().pointSizeF(), roomy->font().pointSizeF());
    // A font that was never stretched reports 0 (any stretch) or 100 (unstretched), so both count
    // as untouched.
    EXPECT_TRUE(roomy->font().stretch() == 0 || roomy->font().stretch() == 100);
}

// A plain QDateEdit uses Tab to step from day to month to year; here one Tab must leave the whole
// box, and Backtab must come back to it.
TEST(FormBuilder, TabLeavesADatePickerForTheNextBox) {
    QWidget form;
    const FormBuilder f(&form);
    QDateEdit* date = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd-MM-yyyy"), {120, 240, 2175, 375});
    QLineEdit* faktur = f.textBox(QStringLiteral("TxtFaktur"), {120, 720, 4455, 375});
    form.show();
    QApplication::setActiveWindow(&form);
    // Focus moves reliably only in an active window, so the key presses must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(form.focusWidget(), faktur);
    QTest::keyClick(faktur, Qt::Key_Backtab);
    EXPECT_EQ(form.focusWidget(), date);
}
