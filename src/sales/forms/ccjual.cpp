#include "sales/forms/ccjual.h"

#include "core/numbers.h"
#include "sales/salelookups.h"

#include <QLineEdit>

namespace tk {

using namespace sales;

namespace {

const QString kScreen = QStringLiteral("CcJual");
const QString kBackdrop = QStringLiteral("CcJualBack");

// Numbers on the screen are plain decimal text.
QString text(double value) { return plainNumber(value); }

CashierScreenNames screenANames() {
    return {SaleScreen::A,
            kScreen,
            kBackdrop,
            QStringLiteral("CcJualBarang"),
            QStringLiteral("CcJualPending"),
            QStringLiteral("CcJualPelanggan"),
            QStringLiteral("CcJualPelangganUmumInput")};
}
}  // namespace

CcJual::CcJual(QWidget* owner) : CashierScreenBase(screenANames(), owner) {}

QString CcJual::entryCode() const { return splitEntry(TxtKode->text()).kode; }

double CcJual::entryQuantity() const { return splitEntry(TxtKode->text()).jumlah; }

double CcJual::typedQuantity() const { return splitEntry(TxtKode->text()).typed; }

QLineEdit* CcJual::quantityBox() const { return TxtKode; }

// The quantity box follows the entry as it is typed.
void CcJual::entryLookedUp(bool) { TxtJumlah->setText(text(entryQuantity())); }

void CcJual::stockDeclined() { TxtKode->setFocus(); }

void CcJual::lineAdded() { TxtJumlah->setText(text(1)); }

void CcJual::TampilkanDataBarangENTER() {
    TampilkanDataBarang();
    if (quantityRefused())
        return;
    if (entry_)
        CekBarangCukup();
    else
        BukaPencarianBarang();
}

void CcJual::goodsPicked(const QString& kode) {
    const double jumlah = entryQuantity();
    TxtKode->clear();
    if (!kode.isEmpty())
        TxtKode->setText(plainNumber(jumlah) + u'*' + kode);
    TampilkanDataBarang();
}

}  // namespace tk
