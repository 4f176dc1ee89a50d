#pragma once
// The windows the purchase list opens for its current purchase: the detail "Daftar Detail "
// (`BbBeliTabelDetail`) with print and export, and the cancellation "HAPUS SATU TRANSAKSI"
// (`BbBeliHapus`).
#include "trade/forms/invoicewindows.h"

namespace tk {

class BbBeliTabelDetail : public InvoiceDetailWindow {
    Q_OBJECT

public:
    BbBeliTabelDetail();
};

class BbBeliHapus : public InvoiceCancelWindow {
    Q_OBJECT

public:
    BbBeliHapus();
};

void registerPurchaseListForms();

}  // namespace tk
