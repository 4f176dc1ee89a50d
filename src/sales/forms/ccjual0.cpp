/*
 * Builds the sales hub, whose buttons lead to the cashier screens, the sales list and the returns.
 * Button visibility is worked out on load and again at each activation, from the operator's rights
 * and the registered forms. A click remembers its button, checks the right and the form again, and
 * only then opens the window. The cashier screens also hide the main window, while the other
 * windows open with it still in place.
 */
#include "sales/forms/ccjual0.h"

#include "trade/forms/backdrop.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tk {

namespace {

FormRegistry& reg() { return FormRegistry::instance(); }

const QString kHub = QStringLiteral("CcJual0");
const QString kScreen = QStringLiteral("CcJual");
const QString kBackdrop = QStringLiteral("CcJualBack");
// The same right is spelled out as a literal in AturKetersediaanTombol. The two must agree, or a
// button would show under one right and open under another.
const QString kRight = QStringLiteral("PenjualanA");

}  // namespace

// --- hub ----------------------------------------------------------------------------------------

CcJual0::CcJual0(QWidget* parent) : ChildForm(parent) {
    setObjectName(kHub);
    setWindowTitle(QStringLiteral("PENJUALAN"));
    setOpenMaximized(true);
    setFrameless(true);
    resize(twips(15150), twips(8685));
    FormBuilder f(this, Look::font(QStringLiteral("Tahoma"), 9));
    Label7 = f.label(QStringLiteral("Label7"), QStringLiteral("PENJUALAN"), {360, 240, 0, 0},
                     Look::font(QStringLiteral("Arial Black"), 20));
    QGroupBox* jcFrames1 = f.frame(QStringLiteral("jcFrames1"), QStringLiteral("PENJUALAN"), {360, 1080, 9360, 1455});
    FormBuilder in1 = f.in(jcFrames1);
    CmdTransaksi = in1.button(QStringLiteral("CmdTransaksi"), QStringLiteral("PENJUALAN (A)"), {240, 360, 2880, 855});
    CmdTransaksi2 = in1.button(QStringLiteral("CmdTransaksi2"), QStringLiteral("PENJUALAN (B)"), {3240, 360, 2880, 855});
    CmdTabel = in1.button(QStringLiteral("CmdTabel"), QStringLiteral("Tabel Penjualan"), {6240, 360, 2880, 855});
    QGroupBox* jcFrames2 = f.frame(QStringLiteral("jcFrames2"), QString(), {360, 2760, 6360, 1455});
    FormBuilder in2 = f.in(jcFrames2);
    CmdRetur = in2.button(QStringLiteral("CmdRetur"), QStringLiteral("RETUR PENJUALAN"), {240, 360, 2880, 855});
    CmdReturTabel = in2.button(QStringLiteral("CmdReturTabel"), QStringLiteral("Tabel Retur Jual"), {3240, 360, 2880, 855});
    f.label(QStringLiteral("Label1"),
            QStringLiteral("PENJUALAN (A) --> Kotak isian kode barang dan jumlah beli digabung, untuk barang yang "
                           "belinya hanya 1 langsung scan saja"),
            {360, 4440, 0, 0});
    f.label(QStringLiteral("Label2"),
            QStringLiteral("PENJUALAN (B) --> Kotak isian kode barang dan jumlah beli dipisah, jumlah harus diisikan "
                           "manual lalu tekan enter"),
            {360, 4800, 0, 0});
    // The position 0, 0 is only a start; resizeEvent places the button through placeKeluar.
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {0, 0, 1215, 495});

    // Pairs each opening button with its handler, so all of them share one connect. The buttons
    // must have been created by this point, since the table copies their pointers.
    const std::pair<QPushButton*, void (CcJual0::*)()> actions[] = {
        {CmdTransaksi, &CcJual0::CmdTransaksi_Click}, {CmdTransaksi2, &CcJual0::CmdTransaksi2_Click},
        {CmdTabel, &CcJual0::CmdTabel_Click},         {CmdRetur, &CcJual0::CmdRetur_Click},
        {CmdReturTabel, &CcJual0::CmdReturTabel_Click}};
    // The lambda copies the button and the handler out of the pair, because the table is local to
    // the constructor and is gone by the time of a click.
    for (const auto& pair : actions)
        connect(pair.first, &QPushButton::clicked, this, [this, button = pair.first, action = pair.second] {
            // Brought back, the hub has the keyboard on the button that opened the window.
            pressed_.remember(button);
            (this->*action)();
        });
    // Connected apart from the table, so leaving does not change which button is remembered.
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { exitToDesktop(); });
}

void CcJual0::onLoad() {
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    AturKetersediaanTombol();
}

void CcJual0::onActivate() {
    // Visibility is settled before the focus goes back, since a right may have changed while the
    // hub was in the background and the remembered button may now be hidden.
    AturKetersediaanTombol();
    pressed_.restore(this);
}

void CcJual0::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    placeKeluar(this, CmdKeluar);
}

void CcJual0::AturKetersediaanTombol() {
    // A button shows while its right is held and the window it opens exists.
    showByRights(this, [this](const Rights& rights) {
        // Takes the rights by reference, which holds because it is used only inside this callback.
        auto show = [&rights](QPushButton* b, const char* right, const char* form) {
            b->setVisible(rights.granted(QString::fromLatin1(right)) && reg().isRegistered(QString::fromLatin1(form)));
        };
        show(CmdTransaksi, "PenjualanA", "CcJualBack");
        // Both cashier screens hang on the same right, so only the registration of their backdrops
        // can make one button show without the other.
        show(CmdTransaksi2, "PenjualanA", "CbJualBack");
        show(CmdTabel, "PenjualanB", "CcJualTabel");
        show(CmdRetur, "PenjualanC", "CcReturJual");
        show(CmdReturTabel, "PenjualanD", "CcReturJualTabel");
    });
}

namespace {
// Opens a cashier screen's backdrop and hides the main window (the hub with it).
void openCashier(QWidget* parent, const QString& backdrop) {
    // Checked again at the click, because the button's visibility dates from the last load or
    // activation. A refusal returns before anything is hidden, so the operator keeps the main
    // window.
    if (!rightHeld(parent, kRight) || !reg().isRegistered(backdrop))
        return;
    // The screen follows from the backdrop: CcJualBack gives CcJual, and any other name gives
    // CbJual. A further cashier screen would need its own case here.
    showCashierScreen(backdrop, backdrop == kBackdrop ? kScreen : QStringLiteral("CbJual"));
    if (QWidget* main = reg().mainWindow())
        main->hide();
}
// Does nothing for a form that is not registered, and then does not ask for the right either.
void openIf(QWidget* parent, const char* right, const char* form) {
    const QString name = QString::fromLatin1(form);
    if (reg().isRegistered(name) && rightHeld(parent, QString::fromLatin1(right)))
        reg().focus(name);
}
}  // namespace

void CcJual0::CmdTransaksi_Click() { openCashier(this, kBackdrop); }
void CcJual0::CmdTransaksi2_Click() { openCashier(this, QStringLiteral("CbJualBack")); }
void CcJual0::CmdTabel_Click() { openIf(this, "PenjualanB", "CcJualTabel"); }
void CcJual0::CmdRetur_Click() { openIf(this, "PenjualanC", "CcReturJual"); }
void CcJual0::CmdReturTabel_Click() { openIf(this, "PenjualanD", "CcReturJualTabel"); }

}  // namespace tk
