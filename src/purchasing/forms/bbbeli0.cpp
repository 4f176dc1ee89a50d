/*
 * Builds the purchase hub, a frameless window that opens maximized and whose four menu buttons
 * each lead to one purchasing window through the form registry. Each of those buttons is tied to a
 * rights column, which decides whether it is shown when the hub loads or is activated and is asked
 * for again at the click. A click also records the button in `pressed_`, and the next activation
 * uses that to put the keyboard back on it.
 */
#include "purchasing/forms/bbbeli0.h"

#include "purchasing/forms/purchaseparts.h"
#include "ui/formbuilder.h"
#include "ui/theme.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tk {

using namespace purchaseparts;

// ---------------------------------------------------------------------------------------------
// BbBeli0, the purchase hub, and BbBeliBack, the backdrop

BbBeli0::BbBeli0() {
    setObjectName(QStringLiteral("BbBeli0"));
    setOpenMaximized(true);
    setFrameless(true);
    const FormBuilder f(this, Look::font(QStringLiteral("Tahoma"), 9));
    Label7 = f.label(QStringLiteral("Label7"), QStringLiteral("PEMBELIAN"), {240, 120, 4000, 600},
                     Look::font(QStringLiteral("Arial Black"), 20));
    jcFrames1 = f.frame(QStringLiteral("jcFrames1"), QStringLiteral("PEMBELIAN"), {240, 960, 3600, 1680});
    CmdTransaksi = f.in(jcFrames1).button(QStringLiteral("CmdTransaksi"), QStringLiteral("PEMBELIAN"), {240, 360, 3120, 480});
    CmdTabel = f.in(jcFrames1).button(QStringLiteral("CmdTabel"), QStringLiteral("Tabel Pembelian"), {240, 960, 3120, 480});
    jcFrames2 = f.frame(QStringLiteral("jcFrames2"), QString(), {4080, 960, 3600, 1680});
    CmdRetur = f.in(jcFrames2).button(QStringLiteral("CmdRetur"), QStringLiteral("RETUR PEMBELIAN"), {240, 360, 3120, 480});
    CmdReturTabel = f.in(jcFrames2).button(QStringLiteral("CmdReturTabel"), QStringLiteral("Tabel Retur Beli"), {240, 960, 3120, 480});
    // The origin is only a starting position; `resizeEvent` has `placeKeluar` put the button where
    // it belongs.
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {0, 0, 1215, 375});
    // `right` and `form` are captured as bare pointers and read at click time, so they must
    // outlive the connection, as the string literals below do.
    const auto open = [this](QPushButton* button, const char* right, const char* form) {
        connect(button, &QPushButton::clicked, this, [this, button, right, form] {
            // Brought back, the hub has the keyboard on the button that opened the window.
            pressed_.remember(button);
            // Visibility dates from the last load or activation, so the right is checked again
            // here before anything opens.
            if (!rightHeld(this, QString::fromUtf8(right)))
                return;
            // A name that is not registered makes the click do nothing.
            if (reg().isRegistered(QString::fromUtf8(form)))
                reg().focus(QString::fromUtf8(form));
        });
    };
    // The rights column given here must match the button's column in `AturKetersediaanTombol`, or
    // a button could be shown under one right and refused under another.
    open(CmdTransaksi, "PembelianA", "BbBeliBack");
    open(CmdTabel, "PembelianB", "BbBeliTabel");
    open(CmdRetur, "PembelianC", "BbReturBeli");
    open(CmdReturTabel, "PembelianD", "BbReturBeliTabel");
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { exitToDesktop(); });
}

void BbBeli0::onLoad() {
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    AturKetersediaanTombol();
}

void BbBeli0::onActivate() {
    // Visibility is settled before the focus is restored, so that `restore` meets the buttons as
    // the current rights leave them.
    AturKetersediaanTombol();
    pressed_.restore(this);
}

void BbBeli0::AturKetersediaanTombol() {
    showByRights(this, [this](const Rights& rights) {
        const struct {
            QPushButton* button;
            const char* column;
        } buttons[] = {{CmdTransaksi, "PembelianA"}, {CmdTabel, "PembelianB"}, {CmdRetur, "PembelianC"}, {CmdReturTabel, "PembelianD"}};
        for (const auto& b : buttons)
            b.button->setVisible(rights.granted(QString::fromUtf8(b.column)));
    });
}

void BbBeli0::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    placeKeluar(this, CmdKeluar);
}

}  // namespace tk
