// Printing and exporting read the right that opened the window again when they run: every report window
// opened from the report menu (its entry's `LaporanN`) and the payables, receivables, cash book and
// expense lists (their ribbon rights). With every right taken away while the windows stay open, each
// print and export button prints nothing, writes no file and says why, before any question.
#include "finance/forms/cashbookforms.h"
#include "finance/forms/expenseforms.h"
#include "finance/forms/payablesforms.h"
#include "finance/forms/receivablesforms.h"
#include "io/userfiles.h"
#include "masters/forms/mastersformsfixture.h"
#include "reports/forms/commissionforms.h"
#include "reports/forms/detailreportforms.h"
#include "reports/forms/expirysupplierforms.h"
#include "reports/forms/goodsreportforms.h"
#include "reports/forms/itemsalesforms.h"
#include "reports/forms/pricechangeforms.h"
#include "reports/forms/purchasereportforms.h"
#include "reports/forms/reportforms.h"
#include "reports/forms/salespercustomerforms.h"
#include "reports/forms/stockprofitforms.h"
#include "reports/reportmenu.h"
#include "support/recordedprints.h"

#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tk;

namespace {

class ReportRights : public tk::test::MastersFormsTest {
protected:
    void registerForms() override {
        registerReportForms();
        registerPurchaseReportForms();
        registerPriceChangeReportForms();
        registerStockProfitReportForms();
        registerGoodsReportForms();
        registerExpiryAndSupplierReportForms();
        registerSalesPerCustomerReportForms();
        registerItemSalesReportForms();
        registerCommissionReportForms();
        registerSalesDetailReportForms();
        registerPayablesForms();
        registerReceivablesForms();
        registerCashBookForms();
        registerExpenseForms();
    }
    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        prints = std::make_unique<test::RecordedPrints>();
        setDocumentsFolder(files.path());
        setFileOpener([this](const QString& path) {
            opened << path;
            return true;
        });
        const QString today = QDate::currentDate().toString("yyyy-MM-dd 00:00:00");
        test::seedRow(*db, "PenjualanGlobal", {{"Faktur", "F1"}, {"Tanggal", today}, {"TunaiKredit", "TUNAI"},
                                                {"Operator", "Ops"}, {"GrandTotal", "1000"}});
        test::seedRow(*db, "PenjualanDetail", {{"Faktur", "F1"}, {"Tanggal", today}, {"Kode", "A1"}, {"Nama", "Sabun"},
                                                {"Jumlah", "2"}, {"HargaBeli", "400"}, {"Total", "1000"}});
        test::seedRow(*db, "MASTERBARANG", {{"Kode", "A1"}, {"Nama", "Sabun"}, {"Jumlah", "5"}, {"HargaBeli", "400"},
                                             {"HargaJual", "500"}});
        // A row in each list, so that each window has something to print.
        test::seedRow(*db, "Kas", {{"Faktur", "K1"}, {"Tanggal", today}, {"Kategori", "Lain"}, {"Pemasukan", "9"},
                                   {"Pengeluaran", "0"}, {"Operator", "Ops"}, {"PemasukanPengeluaran", "PEMASUKAN"}});
        test::seedRow(*db, "Biaya", {{"Faktur", "B1"}, {"Tanggal", today}, {"Kategori", "Listrik"}, {"Pemasukan", "0"},
                                     {"Pengeluaran", "7"}, {"Operator", "Ops"}, {"PemasukanPengeluaran", "PENGELUARAN"}});
        test::seedRow(*db, "Hutang", {{"Faktur", "H1"}, {"Tanggal", today}, {"JatuhTempo", today}, {"SuplierKode", "S1"},
                                      {"HutangAwal", "500"}, {"Hutang", "500"}, {"Status", "Belum lunas"}});
        test::seedRow(*db, "Piutang", {{"Faktur", "P1"}, {"Tanggal", today}, {"JatuhTempo", today}, {"PelangganKode", "C1"},
                                       {"PiutangAwal", "500"}, {"Piutang", "500"}, {"Status", "Belum lunas"}});
        test::seedRow(*db, "BayarHutang", {{"Faktur", "BH1"}, {"Tanggal", today}, {"FakturHutang", "H1"},
                                           {"SuplierKode", "S1"}, {"Tunai", "100"}, {"Operator", "Ops"}});
        test::seedRow(*db, "BayarPiutang", {{"Faktur", "BP1"}, {"Tanggal", today}, {"FakturPiutang", "P1"},
                                            {"PelangganKode", "C1"}, {"Tunai", "100"}, {"Operator", "Ops"}});
    }
    void TearDown() override {
        prints.reset();
        setFileOpener({});
        setDocumentsFolder(QString());
        MastersFormsTest::TearDown();
    }
    std::unique_ptr<test::RecordedPrints> prints;
    QTemporaryDir files;
    QStringList opened;
};
TK_BOTH_ENGINES(ReportRights);

}  // namespace

TEST_P(ReportRights, EveryPrintAndExportOfAnOpenWindowReadsItsRightAgain) {
    QStringList rights = {"hutang", "piutang", "kas", "Biaya"};
    for (const reports::ReportEntry& e : reports::reportEntries())
        rights << e.right();
    operatorWith(rights);

    // Each window as its menu entry or its ribbon button opens it.
    QList<QPointer<QWidget>> windows;
    QStringList seen;
    for (const reports::ReportEntry& e : reports::reportEntries()) {
        if (e.form.isEmpty() || seen.contains(e.form) || !forms.isRegistered(e.form))
            continue;
        seen << e.form;
        windows << openReport(e);
        settle();
    }
    for (const char* list : {"DdHutang", "DdPiutang", "FrmKas", "CdBiaya"}) {
        windows << forms.focus(list);
        settle();
    }
    ASSERT_GE(windows.size(), 25);
    // The two payment histories list nothing until a party, or every one, is chosen.
    for (const char* box : {"TxtSuplierKode", "TxtPelangganKode"})
        for (const char* history : {"EeLaporanBayarHutang", "EeLaporanBayarPiutang"})
            if (auto* b = forms.loaded(history)->findChild<QComboBox*>(box))
                b->setEditText("SEMUA");
    settle();

    // Presses every print and export button of the open windows; tells for each whether it printed or
    // exported, and what it said last.
    struct Press {
        std::string where;
        bool output;
        QString said;
        bool asked;  // whether a question was put to the operator
    };
    static const QRegularExpression printOrExport(QStringLiteral("^(CmdCetak|CmdEksport|CandyButton1$|CmdKopi$)"));
    auto pressAll = [&] {
        QList<Press> presses;
        for (const QPointer<QWidget>& w : windows) {
            if (!w)
                continue;
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                if (!printOrExport.match(b->objectName()).hasMatch() || !b->isVisibleTo(w) || !b->isEnabled())
                    continue;
                RecordingSurface* before = prints->last;
                const qsizetype files = opened.size();
                script->clear();
                b->click();
                settle();
                bool asked = false;
                for (const Msg::Shown& shown : script->shown())
                    asked = asked || shown.kind == Msg::Kind::Question;
                presses << Press{(w->objectName() + "." + b->objectName()).toStdString(),
                                 prints->last != before || opened.size() != files, script->last().text, asked};
            }
        }
        return presses;
    };

    // Every right is taken away while the windows stay open.
    for (const QString& r : rights)
        db->exec("UPDATE \"MASTERUSER\" SET " + quoteIdentifier(r) + " = 'False'");
    const QList<Press> refused = pressAll();
    EXPECT_GE(refused.size(), 30);
    for (const Press& p : refused) {
        EXPECT_FALSE(p.output) << p.where << " printed or exported";
        EXPECT_EQ(p.said, QString::fromLatin1(kRightRefused)) << p.where;
        // Refused before the operator is asked whether to print.
        EXPECT_FALSE(p.asked) << p.where << " asked before refusing";
    }

    // Given back, the rights hold again at the next press.
    for (const QString& r : rights)
        db->exec("UPDATE \"MASTERUSER\" SET " + quoteIdentifier(r) + " = 'True'");
    int output = 0;
    for (const Press& p : pressAll()) {
        EXPECT_NE(p.said, QString::fromLatin1(kRightRefused)) << p.where;
        output += p.output;
    }
    EXPECT_GE(output, 25);
}
