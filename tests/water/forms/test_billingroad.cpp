// A new operator's first month, through the windows only: a tariff class and a customer typed into
// their dialogs, a reading typed and saved with its bill printed to a real PDF, the bill paid and its
// note printed, and the paid bill found in the paid-bill list.
#include "billingformsfixture.h"

#include "ui/formregistry.h"
#include "ui/listview.h"
#include "water/forms/billlistforms.h"
#include "water/forms/ccmeterinput.h"
#include "water/forms/cctagihanbayar.h"
#include "water/forms/customerforms.h"
#include "water/forms/tariffforms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

using namespace tk;
using tk::test::BillingFormsTest;

namespace {

// Runs pdftotext on the file and returns its standard output ("-" sends the text there), so the
// printed page can be searched for words. A missing tool is recorded with ADD_FAILURE, since the
// fatal ASSERT_ macros need a void function; the caller then goes on with an empty string.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing (poppler-utils)";
        return QString();
    }
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Waits for the tool to end, at most 30 seconds, because the output is read in one go right
    // after.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class BillingRoad : public BillingFormsTest {
protected:
    // Returns a window that is already loaded, cast to its class; unlike open() it does not open
    // one, so the click that brings the dialog up must come first. A null result means it is not
    // loaded or is of another class.
    template <class T>
    T* dialog(const char* name) {
        return dynamic_cast<T*>(FormRegistry::instance().loaded(QString::fromLatin1(name)));
    }
};

TEST_P(BillingRoad, ClassCustomerReadingPdfPaymentPaidList) {
    registerTariffForms();
    registerCustomerForms();

    // A tariff class.
    auto* classes = open<AaGolongan>("AaGolongan");
    ASSERT_NE(classes, nullptr);
    classes->CmdTambah->click();
    settle();
    auto* classInput = dialog<AaGolonganInput>("AaGolonganInput");
    ASSERT_NE(classInput, nullptr);
    // The limits and prices typed here decide the total checked after the reading: 10 units at
    // 1000, the next 10 at 1500, the rest at 2000, plus 5000 and 2000.
    type(classInput->TxtKode, "A1");
    type(classInput->TxtNama, "Rumah");
    type(classInput->TxtMeter1, "10");
    type(classInput->TxtHarga1, "1000");
    type(classInput->TxtMeter2, "20");
    type(classInput->TxtHarga2, "1500");
    type(classInput->TxtHarga3, "2000");
    type(classInput->TxtBeban, "5000");
    type(classInput->TxtSumbangan, "2000");
    classInput->CmdSimpan->click();
    settle();
    ASSERT_TRUE(texts(Msg::Kind::Error).isEmpty()) << texts(Msg::Kind::Error).join('\n').toStdString();
    classes->exitToDesktop();
    settle();

    // A customer of that class.
    auto* customers = open<AaPelanggan>("AaPelanggan");
    ASSERT_NE(customers, nullptr);
    customers->CmdTambah->click();
    settle();
    auto* customerInput = dialog<AaPelangganInput>("AaPelangganInput");
    ASSERT_NE(customerInput, nullptr);
    type(customerInput->TxtKode, "0012");
    type(customerInput->TxtNama, "Budi");
    customerInput->TxtAlamat->setPlainText("Jl. Mawar 1");
    type(customerInput->TxtTelpon, "0811");
    customerInput->TxtGolongan->setEditText("A1");
    // This becomes the old reading of the first bill, so the 127 typed later means 27 units.
    type(customerInput->TxtMeter, "100");
    customerInput->CmdSimpan->click();
    settle();
    ASSERT_TRUE(texts(Msg::Kind::Error).isEmpty()) << texts(Msg::Kind::Error).join('\n').toStdString();
    ASSERT_EQ(meterOf("0012"), "100");
    customers->exitToDesktop();
    settle();

    // The month's reading, its bill printed to a PDF file.
    script->clear();
    auto* meter = open<CcMeterInput>("CcMeterInput");
    ASSERT_NE(meter, nullptr);
    meter->OpsiCetak->click();
    type(meter->TxtPelangganKode, "0012");
    EXPECT_EQ(meter->TxtPelangganGolonganNama->text(), "Rumah");
    enter(meter->TxtPelangganKode);
    ASSERT_EQ(meter->focusWidget(), meter->TxtMeterBaru);
    QTest::keyClicks(meter->TxtMeterBaru, "127");
    enter(meter->TxtMeterBaru);
    ASSERT_EQ(meter->focusWidget(), meter->CmdSimpan);
    // 27 units: 10 x 1000 + 10 x 1500 + 7 x 2000 = 39000, and the two charges of 5000 and 2000
    // bring it to 46000.
    EXPECT_EQ(meter->TxtTotal->text(), "46000");
    // The path is set just for this save. Left set, it would send the payment note to a file as
    // well, and the check on printouts further down would find nothing recorded.
    pdfPath = dir.filePath("tagihan.pdf");
    QTest::keyClick(meter->CmdSimpan, Qt::Key_Space);
    pdfPath.clear();
    ASSERT_TRUE(texts(Msg::Kind::Error).isEmpty()) << texts(Msg::Kind::Error).join('\n').toStdString();
    EXPECT_EQ(script->last().text, "Data berhasil disimpan, silakan lanjutkan");
    EXPECT_TRUE(texts(Msg::Kind::Info).join('\n').contains(dir.filePath("tagihan.pdf")));  // told where it went
    ASSERT_TRUE(QFileInfo::exists(dir.filePath("tagihan.pdf")));
    const QString pdf = pdfText(dir.filePath("tagihan.pdf"));
    EXPECT_TRUE(pdf.contains("TAGIHAN REKENING AIR")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("Budi"));
    EXPECT_TRUE(pdf.contains("46.000,-"));
    EXPECT_TRUE(pdf.contains("Empat Puluh Enam Ribu"));
    // A bill's key is the billing month followed by the customer code, so in March 2024 it would
    // be "2024030012". The month comes from today's date, as the reading is entered for the
    // current month.
    const QString key = QDate::currentDate().toString("yyyyMM") + "0012";
    ASSERT_EQ(meter->LV1->count(), 1);
    EXPECT_EQ(meter->LV1->text(0, 1), key);
    EXPECT_EQ(meterOf("0012"), "127");

    // The payment, and its note.
    script->clear();
    auto* payment = open<CcTagihanBayar>("CcTagihanBayar");
    ASSERT_NE(payment, nullptr);
    type(payment->TxtPelangganKode, "0012");
    enter(payment->TxtPelangganKode);
    // Enter on the customer code has picked the customer's open bill, which the operator then
    // confirms with a second Enter.
    EXPECT_EQ(payment->TxtTagihanKode->currentText(), key);
    enter(payment->TxtTagihanKode);
    QTest::keyClicks(payment->TxtPembayaran, "50000");
    enter(payment->TxtPembayaran);
    ASSERT_EQ(payment->focusWidget(), payment->CmdSimpan);
    // 50000 paid for a bill of 46000 leaves 4000 to give back.
    EXPECT_EQ(payment->TxtKembali->text(), "4000");
    payment->CmdSimpan->click();
    ASSERT_TRUE(payment->paid()) << script->last().text.toStdString();
    payment->CmdCetak->click();
    // One recorded printout, the note: the bill went to the PDF file.
    ASSERT_EQ(printouts.size(), 1u);
    EXPECT_TRUE(printouts[0]->allLines().contains("Bayar        :  50000"));
    payment->CmdClose->click();
    settle();

    // The paid-bill list of the last 30 days shows it.
    auto* paid = open<CcPembayaran>("CcPembayaran");
    ASSERT_NE(paid, nullptr);
    ASSERT_EQ(paid->LV1->count(), 1);
    EXPECT_EQ(paid->LV1->text(0, 1), key);
    EXPECT_EQ(paid->LV1->text(0, 5), QDate::currentDate().toString("dd-MM-yyyy"));
    EXPECT_EQ(paid->LV1->text(0, 6), "Lunas: Pembayaran=50000, Kembali=4000");
    EXPECT_EQ(paid->TxtTotal->text(), "Total: 46,000");
    EXPECT_TRUE(texts(Msg::Kind::Error).isEmpty());
}

TK_BOTH_ENGINES(BillingRoad);

}  // namespace
