/*
 * Fills the shop tab of the ribbon and opens the window behind a shop key, both from one constant
 * table. The form registry says whether a row's form is built, and a check passed in by the caller
 * says whether its right is held. Both are asked when the tab is filled and again at dispatch, so
 * a button already on the ribbon does not by itself open a window.
 */
#include "app/forms/shopmenu.h"

#include "ui/formregistry.h"
#include "ui/ribbon.h"

namespace tk {

const QVector<ShopButton>& shopButtons() {
    // Rows stand in tab order, not picture order: SET POIN with 57 comes before KATALOG with 54.
    static const QVector<ShopButton> rows = {
        {"barang", "BARANG", 40, "barang", "AaBarang"},
        {"suplier", "SUPLIER", 41, "suplier", "AaSuplier"},
        {"sales", "SALES", 42, "sales", "AaSales"},
        {"dokter", "DOKTER", 43, "dokter", "AaDokter"},
        {"etiket", "ETIKET", 44, "etiket", "AaEtiket"},
        {"penjualan", "PENJUALAN", 45, "penjualan", "CcJual0"},
        {"pembelian", "PEMBELIAN", 46, "pembelian", "BbBeli0"},
        {"hutang", "HUTANG", 47, "hutang", "DdHutang"},
        {"piutang", "PIUTANG", 48, "piutang", "DdPiutang"},
        {"kas", "KAS", 49, "kas", "FrmKas"},
        {"biaya", "BIAYA", 50, "Biaya", "CdBiaya"},
        {"stokopname", "STOK OPNAME", 51, "StokOpname", "DjStokOpname"},
        {"PoinTransaksi", "POIN", 52, "PoinTransaksi", "CePoinTransaksi"},
        {"poinhadiah", "HADIAH POIN", 53, "PoinHadiah", "AaPoinHadiah"},
        {"pengaturanpoin", "SET POIN", 57, "PoinKonversi", "FrmPengaturanPoin"},
        {"katalog", "KATALOG", 54, "Katalog", "FrmKatalog"},
        {"laporan", "LAPORAN", 55, "laporan", "EeLaporan"},
        {"backoffice", "BACK OFFICE", 56, "backoffice", "FrmBackOffice"},
    };
    return rows;
}

// The pointer leads into the static table, so it stays valid after the call. Case counts:
// "poinhadiah" finds its row, "PoinHadiah" gives nullptr.
const ShopButton* shopButton(const QString& key) {
    for (const ShopButton& b : shopButtons())
        if (key == QLatin1String(b.key))
            return &b;
    return nullptr;
}

QVector<ShopButton> shownShopButtons(const NameCheck& built, const NameCheck& granted) {
    QVector<ShopButton> shown;
    for (const ShopButton& b : shopButtons())
        if (built(QString::fromLatin1(b.form)) && granted(QString::fromLatin1(b.right)))
            shown.append(b);
    return shown;
}

void addShopTab(Ribbon* ribbon, const NameCheck& granted) {
    const auto& forms = FormRegistry::instance();
    const QVector<ShopButton> shown =
        shownShopButtons([&forms](const QString& form) { return forms.isRegistered(form); }, granted);
    // Leaving before AddTab keeps an empty tab off the ribbon.
    if (shown.isEmpty())
        return;
    const QString tab = QString::fromLatin1(kShopTab);
    ribbon->AddTab(tab, QStringLiteral("TOKO"));
    ribbon->AddCat(tab, tab, QString(), false);
    for (const ShopButton& b : shown)
        ribbon->AddButton(QString::fromLatin1(b.key), tab, QString::fromLatin1(b.caption), b.picture);
}

bool dispatchShopKey(const QString& key, const NameCheck& held) {
    const ShopButton* b = shopButton(key);
    // False is kept for keys outside the table; a shop key whose window may not open still gives
    // true.
    if (!b)
        return false;
    auto& forms = FormRegistry::instance();
    const QString form = QString::fromLatin1(b->form);
    if (forms.isRegistered(form) && held(QString::fromLatin1(b->right)))
        forms.focus(form);
    return true;
}

}  // namespace tk
