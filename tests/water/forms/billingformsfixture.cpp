#include "billingformsfixture.h"

#include "core/numbers.h"
#include "print/forms/printtarget.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "io/settingsstore.h"
#include "ui/childform.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "users/rights.h"
#include "water/billing/billposting.h"
#include "water/forms/billingforms.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

namespace tk::test {

void BillingFormsTest::SetUp() {
    MainDbTest::SetUp();
    if (HasFatalFailure())
        return;
    SettingsStore::setRoot(dir.filePath(QStringLiteral("config")));
    OperatorAktif.clear();  // no operator yet: every right
    setRightCheck([](const QString& column) { return granted(column); });

    PrintTarget::setFactory([this](PrintTarget::Kind kind, const QString& title, const QString&) -> std::unique_ptr<PrintSurface> {
        if (!pdfPath.isEmpty())
            return makePrinterSurface(PrintTarget::PdfFile, title, pdfPath);
        printouts.push_back(std::make_unique<RecordingSurface>());
        printouts.back()->setUsable(printerUsable);
        return std::make_unique<KeptSurface>(printouts.back().get());
    });

    script = std::make_unique<Msg::Script>();
    main = std::make_unique<QMainWindow>();
    mdi = new QMdiArea(main.get());
    main->setCentralWidget(mdi);
    main->resize(1280, 900);
    auto& forms = FormRegistry::instance();
    forms.reset();
    forms.setMainWindow(main.get());
    forms.setMdiArea(mdi);
    forms.registerForm(QString::fromLatin1(kDesktopForm), FormKind::Child, [] { return new ChildForm; });
    registerBillingForms();
    main->show();
}

void BillingFormsTest::TearDown() {
    FormRegistry::instance().reset();
    settle();
    main.reset();
    settle();
    script.reset();
    PrintTarget::setFactory({});
    setRightCheck({});
    OperatorAktif.clear();
    MainDbTest::TearDown();
}

QWidget* BillingFormsTest::openForm(const char* name) {
    QWidget* w = FormRegistry::instance().focus(QString::fromLatin1(name));
    settle();
    return w;
}

void BillingFormsTest::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BillingFormsTest::type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
}

void BillingFormsTest::enter(QWidget* box) { QTest::keyClick(box, Qt::Key_Return); }

void BillingFormsTest::addClass(const QString& kode, const QString& nama, double m1, double m2, double h1, double h2,
                                double h3, double beban, double sumbangan) {
    Db::main().exec(QStringLiteral("INSERT INTO ") + quotedTable(QStringLiteral("MASTERGOLONGAN")) +
                        QStringLiteral(" (\"Kode\",\"Nama\",\"Meter1\",\"Meter2\",\"Meter3\",\"Harga1\",\"Harga2\",\"Harga3\","
                                       "\"Beban\",\"Sumbangan\") VALUES (?,?,?,?,?,?,?,?,?,?)"),
                    {kode, nama, plainNumber(m1), plainNumber(m2), plainNumber(m2), plainNumber(h1), plainNumber(h2),
                     plainNumber(h3), plainNumber(beban), plainNumber(sumbangan)});
}

void BillingFormsTest::addCustomer(const QString& kode, const QString& nama, const QString& alamat,
                                   const QString& golongan, const QString& golonganNama, double meter,
                                   const QString& telpon) {
    Db::main().exec(QStringLiteral("INSERT INTO ") + quotedTable(QStringLiteral("MASTERPELANGGAN")) +
                        QStringLiteral(" (\"Kode\",\"Nama\",\"Alamat\",\"Telpon\",\"Golongan\",\"GolonganNama\",\"Meter\")"
                                       " VALUES (?,?,?,?,?,?,?)"),
                    {kode, nama, alamat, telpon, golongan, golonganNama, plainNumber(meter)});
}

void BillingFormsTest::addBill(const QDate& bulanTagihan, const QString& pelangganKode, const QString& pelangganNama,
                               double meterLama, double meterBaru, double total) {
    addPaidBill(bulanTagihan, pelangganKode, pelangganNama, meterLama, meterBaru, total, QDate(), 0, 0);
}

void BillingFormsTest::addPaidBill(const QDate& bulanTagihan, const QString& pelangganKode, const QString& pelangganNama,
                                   double meterLama, double meterBaru, double total, const QDate& paidOn,
                                   double pembayaran, double kembali) {
    const QString month = bulanTagihan.toString(QStringLiteral("yyyyMM"));
    const bool paid = paidOn.isValid();
    Db::main().exec(
        QStringLiteral("INSERT INTO ") + quotedTable(QStringLiteral("MASTERTAGIHAN")) +
            QStringLiteral(" (\"Kode\",\"TanggalMeter\",\"BulanTagihan\",\"TahunBulan\",\"Bulan\",\"Tahun\",\"PelangganKode\","
                           "\"PelangganNama\",\"PelangganAlamat\",\"Golongan\",\"MeterLama\",\"MeterBaru\",\"Volume\",\"Total\","
                           "\"Status\",\"TanggalPembayaran\",\"Pembayaran\",\"Kembali\") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {month + pelangganKode, Db::isoText(bulanTagihan), Db::isoText(bulanTagihan), month,
         billing::monthName(bulanTagihan), QString::number(bulanTagihan.year()), pelangganKode,
         pelangganNama, QStringLiteral("Jl. Air"), QStringLiteral("A1"), plainNumber(meterLama),
         plainNumber(meterBaru), plainNumber(meterBaru - meterLama), plainNumber(total),
         paid ? billing::Lunas : billing::BelumLunas,
         paid ? QVariant(Db::isoText(paidOn)) : QVariant(), paid ? plainNumber(pembayaran) : QString(),
         paid ? plainNumber(kembali) : QString()});
}

void BillingFormsTest::failWrites(const QString& table, const QString& operation) {
    test::failWrites(Db::main(), table, operation);
}

QString BillingFormsTest::meterOf(const QString& customer) {
    return Db::main()
        .scalar(QStringLiteral("SELECT \"Meter\" FROM ") + quotedTable(QStringLiteral("MASTERPELANGGAN")) +
                    QStringLiteral(" WHERE \"Kode\" = ?"),
                {customer})
        .toString();
}

int BillingFormsTest::billCount() { return rowCount(Db::main(), QStringLiteral("MASTERTAGIHAN")); }

QStringList BillingFormsTest::texts(Msg::Kind kind) const {
    QStringList list;
    for (const Msg::Shown& s : script->shown())
        if (s.kind == kind)
            list << s.text;
    return list;
}

}  // namespace tk::test
