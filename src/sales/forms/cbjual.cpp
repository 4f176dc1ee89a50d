/*
 * Gives cashier screen B its own line entry, on top of the shared cashier screen. The code and the
 * quantity are read from two boxes into one split, which the lookup then works on. Enter in the
 * code box only moves on to the quantity box or opens the goods lookup, and a picked code goes
 * back through the same lookup. The goods and held-sale dialogs are the shared ones under screen
 * B's names, and the registration at the end ties backdrop, screen and dialogs together by those
 * names.
 */
#include "sales/forms/cbjual.h"

#include "core/numbers.h"
#include "sales/forms/cbjualback.h"
#include "sales/forms/customerdialogs.h"
#include "sales/saleposting.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/withdb.h"

#include <QLabel>
#include <QLineEdit>

namespace tk {

using namespace sales;

namespace {

const QString kScreen = QStringLiteral("CbJual");
const QString kBackdrop = QStringLiteral("CbJualBack");
const QString kGoods = QStringLiteral("CbJualBarang");
const QString kHeld = QStringLiteral("CbJualPending");
const QString kCustomer = QStringLiteral("CbJualPelanggan");
const QString kCustomerEntry = QStringLiteral("CbJualPelangganUmumInput");

// The same constants name the forms in registerCashierFormsB, so a window is looked up under the
// name it was registered with.
CashierScreenNames screenBNames() { return {SaleScreen::B, kScreen, kBackdrop, kGoods, kHeld, kCustomer, kCustomerEntry}; }

}  // namespace

CbJual::CbJual(QWidget* owner) : CashierScreenBase(screenBNames(), owner) {
    Label6->setText(QStringLiteral("Kode Barang (F1)"));
    Label5 = findChild<QLabel*>(QStringLiteral("Label5"));
    // findChild gives null when no child label has that name; the member is then null and no
    // caption is set.
    if (Label5) {
        Label5->setText(QStringLiteral("Jumlah (F2)"));
        Label5->adjustSize();  // the caption is longer than screen A's: shown whole
    }
    // The quantity is typed here.
    TxtJumlah->setReadOnly(false);
    TxtJumlah->setFocusPolicy(Qt::StrongFocus);
}

// The code box holds the code alone; the quantity box the quantity, typed as the line takes it.
EntrySplit CbJual::readEntry() const {
    // The typed number fills the first and the last field of the split: 3 in the quantity box and
    // ABC in the code box give {3, "ABC", 3}.
    const double jumlah = leadingNumber(TxtJumlah->text());
    return {jumlah, TxtKode->text().trimmed(), jumlah};
}

QLineEdit* CbJual::quantityBox() const { return TxtJumlah; }

// A code that names no goods empties the quantity with the rest of the row.
void CbJual::entryLookedUp(const EntrySplit&, bool found) {
    if (!found)
        TxtJumlah->clear();
}

// The code stays in its box, so another quantity can be typed for the same goods at once.
void CbJual::stockDeclined() {
    TxtJumlah->clear();
    TxtJumlah->setFocus();
}

void CbJual::TampilkanDataBarangENTER() {
    const EntrySplit entry = readEntry();
    TampilkanDataBarang(entry);
    // entry_ is tested only after the lookup has run, because it tells whether that lookup found
    // goods. No line is added here, unlike on screen A.
    if (entry_)
        TxtJumlah->setFocus();
    else
        BukaPencarianBarang(entry);
}

void CbJual::goodsPicked(const QString& kode) {
    // An empty kode, which the goods lookup passes when no row is current, leaves the box empty,
    // and the lookup then runs on that.
    TxtKode->clear();
    TxtKode->setText(kode);
    TampilkanDataBarang();
}

void CbJual::pickFocus() { TxtJumlah->setFocus(); }

// The customer name is tested first, so the points are worked out from the database only for a
// sale without one.
bool CbJual::confirmSave(const Sale& sale) {
    if (!TxtPelangganNama->text().trimmed().isEmpty())
        return true;
    SalePoints points;
    withDb(this, [&](Db& db) { points = earnedPoints(db, sale.lines); });
    // Written as a negation so that zero, a negative figure and a NaN all count as no points and
    // raise no question.
    if (!(points.points > 0))
        return true;
    if (Msg::question(this,
                      QStringLiteral("Pembeli mendapatkan poin namun data pelanggan belum anda isikan. Jika tidak diisikan "
                                     "data pelanggan, poin akan hangus. Klik YES untuk melanjutkan simpan tanpa mengisikan "
                                     "data pelanggan. Klik No untuk mengisikan data pelanggan dulu."),
                      QStringLiteral("Isi Data Pelanggan"), Msg::Icon::Question))
        return true;
    // The answer was No: the customer entry is opened and false is returned, so the cashier can
    // fill it in and save again.
    TxtPelangganKode->setFocus();
    CmdPelanggan_Click();
    return false;
}

// Passing screen B's name makes the shared dialog fall back on CbJual, not CcJual, when its parent
// is not a cashier screen.
CbJualBarang::CbJualBarang(QWidget* owner) : CcJualBarang(kGoods, kScreen, owner) {}

CbJualPending::CbJualPending(QWidget* owner) : CcJualPending(kHeld, kScreen, owner) {}

void registerCashierFormsB() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kBackdrop, FormKind::Separate, [] { return new CbJualBack; });
    // The screen stands above its backdrop; its dialogs stand above the screen and block it.
    forms.registerForm(kScreen, FormKind::OwnedDialog, [] { return new CbJual; });
    // The factories pass no owner to the constructors; who stands above whom is declared by name
    // here instead.
    forms.setOwnerForm(kScreen, kBackdrop);
    forms.registerForm(kGoods, FormKind::OwnedDialog, [] { return new CbJualBarang; });
    forms.setOwnerForm(kGoods, kScreen);
    forms.registerForm(kHeld, FormKind::OwnedDialog, [] { return new CbJualPending; });
    forms.setOwnerForm(kHeld, kScreen);
    registerCustomerDialogs(kCustomer, kCustomerEntry, kScreen);
}

}  // namespace tk
