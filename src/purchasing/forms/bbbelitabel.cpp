/*
 * Shows stored purchases in a filtered list and starts the work on the current one: opening it in
 * the purchase form, its detail window or its cancellation window. The constructor gives the base
 * list form a query that yields rows with their total, then adds an operator filter and buttons.
 * Other windows are reached by name through the form registry, and each route first requires a
 * non-empty list and the right PembelianB.
 */
#include "purchasing/forms/bbbeli.h"
#include "purchasing/forms/bbbelitabel.h"

#include "purchasing/forms/purchaseparts.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/forms/operatorforms.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace purchasing;
using namespace purchaseparts;

// ---------------------------------------------------------------------------------------------
// BbBeliTabel, the purchase list

BbBeliTabel::BbBeliTabel() : FilteredListForm(QStringLiteral("TABEL PEMBELIAN"), 0) {
    setObjectName(QStringLiteral("BbBeliTabel"));
    // A search takes the place of the filters: the dates and the operator are not passed to
    // searchPurchases. The total is summed from the rows just fetched, so it agrees with what is
    // listed.
    rows_ = setSource(std::make_unique<TypedListSource<PurchaseListRow>>(
        [](Db& db, const ListFilter& f) {
            const QVector<PurchaseListRow> rows =
                f.searched ? searchPurchases(db, f.search) : purchaseList(db, f.from, f.to, f.box(QStringLiteral("TxtOperator")));
            return ListPage<PurchaseListRow>{rows, purchaseListTotal(rows)};
        },
        QStringLiteral("0")));
    const FormBuilder f = builder();
    f.label(QStringLiteral("Label3"), QStringLiteral("OPERATOR"), {5280, 480, 1575, 255});
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {5280, 720, 1815, 360}, {});
    Label4 = f.label(QStringLiteral("Label4"), QStringLiteral("TOTAL GRANDTOTAL"), {7320, 480, 2400, 255});
    QLabel* total = f.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("0"), {7320, 720, 2400, 360},
                            Look::font(QStringLiteral("Verdana"), 12, true).withColour(QColor(0, 0, 255)));
    total->setAutoFillBackground(true);
    Theme::setBackgroundColor(total, Qt::white);
    setTotalLabel(total);
    CmdLihat = f.button(QStringLiteral("CmdLihat"), QStringLiteral("Tampilkan di Kasir"), {120, 0, 1800, 375});
    CmdDetail = f.button(QStringLiteral("CmdDetail"), QStringLiteral("Lihat Detail"), {2040, 0, 1500, 375});
    connect(CmdLihat, &QPushButton::clicked, this, [this] { LIHAT(); });
    connect(LV1, &ListView::rowDoubleClicked, this, [this](int) { LIHAT(); });
    connect(CmdDetail, &QPushButton::clicked, this, [this] {
        if (!LV1->isEmpty() && rightHeld(this, QStringLiteral("PembelianB")) && reg().isRegistered(QStringLiteral("BbBeliTabelDetail")))
            reg().focus(QStringLiteral("BbBeliTabelDetail"));
    });
    CmdCetak->hide();
    // "Hapus" opens the cancellation window for the current purchase.
    CmdHapus->setText(QStringLiteral("Hapus"));
    setRights(QString(), QString(), QStringLiteral("PembelianB"));
    setButtons(false, false, true);
    // Drops every connection of the button's click, so it has to stand before the connect below;
    // after it, the new handler would go too.
    disconnect(CmdHapus, &QPushButton::clicked, nullptr, nullptr);
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapus_Click(); });
    setOpenMaximized(true);
    ukuranDanTataLetak();
}

QString BbBeliTabel::currentFaktur() const { return LV1->selectedText(1); }

QStringList BbBeliTabel::currentLabels() const {
    QStringList labels;
    // Column 0 holds "No", so 1 to 6 run from Faktur to SuplierKode.
    for (int c = 1; c <= 6; ++c)
        labels << LV1->selectedText(c);
    return labels;
}

void BbBeliTabel::CmdHapus_Click() {
    if (LV1->isEmpty() || !rightHeld(this, QStringLiteral("PembelianB")) || !reg().isRegistered(QStringLiteral("BbBeliHapus")))
        return;
    // Read before the other window is focused, so it is the number that was current at the click.
    const QString faktur = currentFaktur();
    reg().focus(QStringLiteral("BbBeliHapus"));
    if (QWidget* w = reg().loaded(QStringLiteral("BbBeliHapus")))
        if (auto* box = w->findChild<QLineEdit*>(QStringLiteral("TxtFaktur")))
            box->setText(faktur);
}

QList<ListColumn> BbBeliTabel::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 800}};
    // currentFaktur and currentLabels read these columns by position; moving Faktur from column 1
    // breaks both.
    for (const char* t : {"Faktur", "Tanggal", "TunaiKredit", "nHari", "JatuhTempo", "SuplierKode", "SuplierNama", "GrandTotal",
                          "Operator"})
        c.append({QString::fromUtf8(t), 2000});
    return c;
}

void BbBeliTabel::loadFilters() {
    QStringList names;
    read([&](Db& db) { names = tk::operatorNames(db); });
    setFilterItems(TxtOperator, names);
}

void BbBeliTabel::layoutForm(int widthTwips, int heightTwips) {
    // The base layout goes first so that the positions set below are the final ones.
    FilteredListForm::layoutForm(widthTwips, heightTwips);
    CmdLihat->move(twips(120), twips(heightTwips - 1000));
    CmdDetail->move(twips(2040), twips(heightTwips - 1000));
    CmdHapus->move(twips(3660), twips(heightTwips - 1000));  // after "Lihat Detail", left to right
}

void BbBeliTabel::LIHAT() {
    const int row = LV1->currentRow();
    // The list row also indexes the typed rows, so it must lie within both; -1 means no current
    // row.
    if (LV1->isEmpty() || row < 0 || row >= rows().size() || !rightHeld(this, QStringLiteral("PembelianB")))
        return;
    StoredPurchase stored;
    // Reading comes before any window is opened, so a failed read leaves the operator on the list.
    if (!read([&](Db& db) { stored = readPurchase(db, rows()[row].faktur); }))
        return;
    // The backdrop is the registered owner of BbBeli and is brought up first; the form is then
    // filled before it gets the focus.
    reg().focus(QStringLiteral("BbBeliBack"));
    if (auto* form = reg().get<BbBeli>(QStringLiteral("BbBeli"))) {
        form->showStored(stored);
        reg().focus(QStringLiteral("BbBeli"));
    }
}

}  // namespace tk
