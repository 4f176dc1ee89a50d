/*
 * Describes the detail and cancellation windows of a purchase as design records and registers both
 * windows. The shared window classes take from a design the columns, texts and right, and
 * callbacks that fetch lines, print, export or cancel. The detail window learns its purchase from
 * the list's current row, while the callbacks receive the invoice number as an argument.
 */
#include "purchasing/forms/purchaselistforms.h"

#include "core/numbers.h"
#include "purchasing/forms/bbbelitabel.h"
#include "purchasing/purchasedetail.h"
#include "purchasing/purchasecancel.h"
#include "ui/formregistry.h"
#include "ui/listview.h"

namespace tk {

using namespace purchasing;

namespace {

const QString kList = QStringLiteral("BbBeliTabel");
const QString kDetail = QStringLiteral("BbBeliTabelDetail");
const QString kCancel = QStringLiteral("BbBeliHapus");

// Looked up afresh on every call, so no pointer to a closed list is kept. The result is null when
// the list is not loaded.
BbBeliTabel* loadedList() { return dynamic_cast<BbBeliTabel*>(FormRegistry::instance().loaded(kList)); }

InvoiceDetailDesign detailDesign() {
    InvoiceDetailDesign d;
    d.objectName = kDetail;
    d.windowModal = false;
    d.columns = {{QStringLiteral("No"), 800},     {QStringLiteral("Faktur"), 2400}, {QStringLiteral("Kode"), 2000},
                 {QStringLiteral("Nama"), 3000},  {QStringLiteral("Jumlah"), 1000}, {QStringLiteral("Satuan"), 1000},
                 {QStringLiteral("Harga"), 1200}, {QString(), 0},                   {QStringLiteral("Total"), 1200}};
    d.commandLook = Look::font(QStringLiteral("Tahoma"), 9).withColour(QColor(0, 0, 128));
    d.right = QStringLiteral("PembelianB");
    d.printTitle = QStringLiteral("Detail Pembelian");
    // An empty string list stands for no current purchase, whether the list is closed or has no
    // rows.
    d.currentRow = [] {
        BbBeliTabel* list = loadedList();
        return list && !list->LV1->isEmpty() ? list->currentLabels() : QStringList();
    };
    d.lines = [](Db& db, const QString& faktur) { return purchaseDetailLines(db, faktur); };
    d.print = printPurchaseDetail;
    d.exportLines = [](Db& db, const QString& faktur) { return exportPurchaseDetail(db, faktur); };
    d.exportMessage = purchaseDetailExportMessage;
    return d;
}

InvoiceCancelDesign cancelDesign() {
    InvoiceCancelDesign d;
    d.objectName = kCancel;
    d.heightTwips = 6045;
    d.explanationHeightTwips = 2655;
    d.rowTopTwips = 3000;
    d.explanation = purchaseCancelExplanation();
    // The zero-width columns keep their positions, because the cells built in d.rows are matched
    // to columns by order.
    d.columns = {{QStringLiteral("NO"), 0},        {QStringLiteral("Kode"), 2000},  {QStringLiteral("Nama"), 3000},
                 {QStringLiteral("Jumlah"), 1400}, {QStringLiteral("Satuan"), 1400}, {QString(), 0},
                 {QStringLiteral("Harga"), 1500},  {QString(), 0},                   {QString(), 0},
                 {QStringLiteral("Total"), 1500},  {QString(), 0}};
    d.right = QStringLiteral("PembelianB");
    d.question = cancelQuestion();
    d.messages = purchaseCancelMessages();
    d.listForm = kList;
    d.rows = [](Db& db, const QString& faktur) {
        QVector<QStringList> rows;
        // The ten cells line up with columns 1 to 10, leaving out NO. The price is given twice,
        // for hidden column 5 and for Harga in column 6; the discount falls in hidden column 7 and
        // the total in column 9.
        for (const PurchaseDetailLine& l : purchaseDetailLines(db, faktur)) {
            const QString harga = plainNumber(leadingNumber(l.harga));
            rows.append({l.kode.trimmed(), l.nama.trimmed(), plainNumber(leadingNumber(l.jumlah)), l.satuan.trimmed(), harga,
                         harga, plainNumber(leadingNumber(l.diskon)), QString(), plainNumber(leadingNumber(l.total)), QString()});
        }
        return rows;
    };
    d.cancel = [](Db& db, const QString& faktur, const QString& operatorName, const QDateTime& now) {
        // Only the refusal of the cancellation is handed on; the second part of the outcome stays
        // empty.
        return InvoiceCancelDesign::Outcome{cancelPurchase(db, faktur, operatorName, now).refusal, {}};
    };
    return d;
}

}  // namespace

BbBeliTabelDetail::BbBeliTabelDetail() : InvoiceDetailWindow(detailDesign()) {}

BbBeliHapus::BbBeliHapus() : InvoiceCancelWindow(cancelDesign()) {}

// ---------------------------------------------------------------------------------------------

void registerPurchaseListForms() {
    // BbBeliTabel asks whether these two names are registered before it opens them, so without
    // these entries its detail and cancel buttons do nothing.
    auto& forms = FormRegistry::instance();
    forms.registerForm(kDetail, FormKind::OwnedWindow, [] { return new BbBeliTabelDetail; });
    forms.registerForm(kCancel, FormKind::OwnedWindow, [] { return new BbBeliHapus; });
}

}  // namespace tk
