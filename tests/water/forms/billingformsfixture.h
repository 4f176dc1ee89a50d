#pragma once
// The billing windows against a test database on either engine: the connection globals and the main
// connection point at it, the registry opens the windows in an MDI area, messages are scripted, and
// printouts go to recording surfaces that the test keeps.
#include "db/db.h"
#include "print/columnprinter.h"
#include "support/maindb.h"
#include "ui/messages.h"

#include <QDate>
#include <QMainWindow>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QLineEdit;
class QMdiArea;

namespace tk::test {

class BillingFormsTest : public MainDbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a registered window in the MDI area and gives it back as its class.
    template <class T>
    T* open(const char* name) {
        return dynamic_cast<T*>(openForm(name));
    }
    QWidget* openForm(const char* name);
    // Lets deferred deletions and queued events run.
    static void settle();

    // Typing into a box, as the operator does, and Enter.
    static void type(QLineEdit* box, const QString& text);
    static void enter(QWidget* box);

    // Rows written straight into the tables.
    // The class of the worked example: limits 10 and 20, prices 1000, 1500, 2000, charges 5000 and 2000.
    void addClassA1() { addClass("A1", "Rumah", 10, 20, 1000, 1500, 2000, 5000, 2000); }
    void addClass(const QString& kode, const QString& nama, double m1, double m2, double h1, double h2, double h3,
                  double beban, double sumbangan);
    void addCustomer(const QString& kode, const QString& nama, const QString& alamat, const QString& golongan,
                     const QString& golonganNama, double meter, const QString& telpon = QString());
    // A bill of the customer for the billing date's month ("Belum Lunas"), keyed as the program keys it;
    // a paid one with its payment.
    void addBill(const QDate& bulanTagihan, const QString& pelangganKode, const QString& pelangganNama,
                 double meterLama, double meterBaru, double total);
    void addPaidBill(const QDate& bulanTagihan, const QString& pelangganKode, const QString& pelangganNama,
                     double meterLama, double meterBaru, double total, const QDate& tanggalPembayaran,
                     double pembayaran, double kembali);
    // Makes every INSERT, UPDATE or DELETE ("INSERT", ...) on the table fail in the database.
    void failWrites(const QString& table, const QString& operation);
    QString meterOf(const QString& customer);
    int billCount();

    // The messages shown; the texts of those of one kind.
    QStringList texts(Msg::Kind kind) const;

    // Every printout since the test began, in order; each records its pages.
    std::vector<std::unique_ptr<RecordingSurface>> printouts;
    // Printouts go to a real PDF file at this path instead (empty: recording).
    QString pdfPath;
    // Whether the recording printer can be used.
    bool printerUsable = true;

    QTemporaryDir dir;
    std::unique_ptr<Msg::Script> script;
    std::unique_ptr<QMainWindow> main;
    QMdiArea* mdi = nullptr;
};

}  // namespace tk::test
