/*
 * Gives cashier screen A its single entry box, whose text is split into quantity and code on each
 * read. Enter runs the lookup, stops at a refused quantity, then either checks the stock or opens
 * the goods lookup.
 */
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

EntrySplit CcJual::readEntry() const { return splitEntry(TxtKode->text()); }

QLineEdit* CcJual::quantityBox() const { return TxtKode; }

// The quantity box follows the entry as it is typed.
void CcJual::entryLookedUp(const EntrySplit& entry, bool) { TxtJumlah->setText(text(entry.jumlah)); }

void CcJual::stockDeclined() { TxtKode->setFocus(); }

// Back to 1, the quantity that a code typed alone stands for.
void CcJual::lineAdded() { TxtJumlah->setText(text(1)); }

void CcJual::TampilkanDataBarangENTER() {
    const EntrySplit entry = readEntry();
    TampilkanDataBarang(entry);
    if (quantityRefused(entry))
        return;
    if (entry_)
        CekBarangCukup(entry);
    else
        BukaPencarianBarang(entry);
}

void CcJual::goodsPicked(const QString& kode) {
    const double jumlah = readEntry().jumlah;
    // The quantity was read above because clearing the box loses it: with 3*ABC typed and XYZ
    // picked, the box becomes 3*XYZ. An empty kode leaves it empty.
    TxtKode->clear();
    if (!kode.isEmpty())
        TxtKode->setText(plainNumber(jumlah) + u'*' + kode);
    TampilkanDataBarang();
}

}  // namespace tk
