/*
 * Shows customers with their point balances on the left and point movements on the right, and
 * opens the window for a new exchange. Each list has one fill helper that takes a read function,
 * so plain fills and searches share the same handling of a failed read. A click or a move in the
 * customer list loads that customer's movements, but filling the customer list does not, because
 * its signals are held back meanwhile. Code that refills the customers and wants matching
 * movements must therefore call IsiLVPoinTransaksi afterwards.
 */
#include "stock/forms/cepointransaksi.h"

#include "db/connection.h"
#include "stock/forms/pointsparts.h"
#include "stock/points.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/listview.h"
#include "ui/searchbox.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace tk {

using namespace pointsparts;

// ---------------------------------------------------------------------------------------------
// CePoinTransaksi

CePoinTransaksi::CePoinTransaksi() {
    setObjectName(kPoints);
    setOpenMaximized(true);
    setFrameless(true);  // no control box
    Theme::instance().applyBackground(this, Theme::Transaksi);
    const FormBuilder f(this, Look::font(kSansSerif, 8.25));
    f.label(QStringLiteral("Label7"), QStringLiteral("TRANSAKSI POIN"), {120, 0, 5055, 750},
            Look::font(QStringLiteral("Arial Black"), 26.25, true).withColour(QColor(0, 0, 192)));
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdTukarPoin = f.button(QStringLiteral("CmdTukarPoin"), QStringLiteral("TUKAR POIN DENGAN HADIAH"), {5760, 120, 3255, 495}, buttons);
    FramePelanggan = f.frame(QStringLiteral("FramePelanggan"), QStringLiteral("PELANGGAN"), {240, 720, 4215, 5415});
    const FormBuilder customers = f.in(FramePelanggan);
    CmdPelangganRefresh = customers.button(QStringLiteral("CmdPelangganRefresh"), QStringLiteral("Refresh"), {120, 90, 735, 255}, buttons);
    LVPelanggan = customers.list(QStringLiteral("LVPelanggan"), {120, 480, 3975, 4335});
    TxtCariPelanggan = customers.textBox(QStringLiteral("TxtCariPelanggan"), {120, 4920, 3975, 360});
    FramePoinTransaksi = f.frame(QStringLiteral("FramePoinTransaksi"), QStringLiteral("TRANSAKSI POIN"), {4560, 720, 10095, 5415});
    const FormBuilder movements = f.in(FramePoinTransaksi);
    CmdShowTransaksi = movements.button(QStringLiteral("CmdShowTransaksi"), QStringLiteral("Show"), {120, 90, 735, 255}, buttons);
    CmdShowTransaksiAll = movements.button(QStringLiteral("CmdShowTransaksiAll"), QStringLiteral("All"), {960, 90, 735, 255}, buttons);
    LVPoinTransaksi = movements.list(QStringLiteral("LVPoinTransaksi"), {120, 480, 8295, 4335});
    TxtCariPoinTransaksi = movements.textBox(QStringLiteral("TxtCariPoinTransaksi"), {120, 4920, 3735, 360});
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {12840, 6720, 1095, 375}, buttons);
    LVPelanggan->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Kode"), 1200}, {QStringLiteral("Nama"), 1500},
                             {QStringLiteral("SaldoPoin"), 900}});
    LVPoinTransaksi->setColumns({{QStringLiteral("No"), 0}, {QStringLiteral("Faktur"), 1200}, {QStringLiteral("Tanggal"), 1200},
                                 {QStringLiteral("Pelanggan"), 2200}, {QStringLiteral("SaldoPoinAwal"), 1500},
                                 {QStringLiteral("PoinKonversiTotal"), 1500}, {QStringLiteral("SaldoPoinAkhir"), 1500},
                                 {QStringLiteral("Keterangan"), 3000}});
    makeSearchBox(TxtCariPelanggan, [this] { LakukanPencarianPelanggan(); });
    makeSearchBox(TxtCariPoinTransaksi, [this] { LakukanPencarianPoinTransaksi(); });
    auto* keys = new KeyPreview(this);
    keys->bind(Qt::Key_K, [this] { exitToDesktop(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { exitToDesktop(); });
    // Refresh reads the full customer list whatever the search box holds, then puts the
    // placeholder text back so that the box no longer shows a keyword that was not applied.
    connect(CmdPelangganRefresh, &QPushButton::clicked, this, [this] {
        IsiLVPelanggan();
        TxtCariPelanggan->setText(QString::fromLatin1(kSearchPlaceholder));
    });
    // Shared by the mouse, the keyboard and the Show button. With no customers listed it leaves
    // the movements as they are, so a result from All or from a search stays visible.
    const auto showSelected = [this] {
        if (!LVPelanggan->isEmpty())
            IsiLVPoinTransaksi();
    };
    connect(LVPelanggan, &ListView::clicked, this, showSelected);
    // currentRowChanged covers moves by keyboard, while clicked above also covers a click on the
    // row that is already current, for which the selection model reports no change. That is how a
    // customer's movements come back after All.
    connect(LVPelanggan->selectionModel(), &QItemSelectionModel::currentRowChanged, this, showSelected);
    connect(CmdShowTransaksi, &QPushButton::clicked, this, showSelected);
    connect(CmdShowTransaksiAll, &QPushButton::clicked, this, [this] { IsiLVPoinTransaksiAll(); });
    connect(CmdTukarPoin, &QPushButton::clicked, this, [] {
        if (rightHeld(nullptr, kExchangeRight)) {
            // An exchange window that is still loaded is dropped first, so the operator does not
            // come back to an earlier customer and gift list. Swapping the two calls would unload
            // the window just asked for.
            FormRegistry::instance().unload(kExchange);
            FormRegistry::instance().focus(kExchange);
        }
    });
}

void CePoinTransaksi::onLoad() {
    // The connection is opened before the first read. Only the customers are filled here; the
    // movements stay empty until a customer is chosen or All is pressed.
    BukaKoneksi();
    IsiLVPelanggan();
}

// Runs the given read and shows its rows with the first customer selected. A failed read empties
// the list, so old balances are not mistaken for current ones.
void CePoinTransaksi::fillCustomers(const std::function<QVector<QStringList>(Db&)>& read) {
    QVector<QStringList> rows;
    const bool ok = withDb(this, [&](Db& db) { rows = read(db); });
    // Replacing the rows and selecting row 0 would otherwise emit currentRowChanged and start a
    // movement query for each fill. The blocker lasts to the end of the method, so it covers both
    // steps.
    const QSignalBlocker quiet(LVPelanggan->selectionModel());
    LVPelanggan->setRows(ok ? fromColumnOne(rows) : QVector<QStringList>());
    if (!LVPelanggan->isEmpty())
        LVPelanggan->setCurrentRow(0);
}

void CePoinTransaksi::fillMovements(const std::function<QVector<QStringList>(Db&)>& read) {
    QVector<QStringList> rows;
    const bool ok = withDb(this, [&](Db& db) { rows = read(db); });
    LVPoinTransaksi->setRows(ok ? fromColumnOne(rows) : QVector<QStringList>());
}

void CePoinTransaksi::IsiLVPelanggan() { fillCustomers([](Db& db) { return stock::pointsCustomers(db); }); }

void CePoinTransaksi::LakukanPencarianPelanggan() {
    const QString keyword = TxtCariPelanggan->text();
    // The keyword is captured by reference, which holds because the read runs inside
    // fillCustomers, before this method returns.
    fillCustomers([&](Db& db) { return stock::searchPointsCustomers(db, keyword); });
}

void CePoinTransaksi::IsiLVPoinTransaksi() {
    // Without customers there is no code to look up, so movements of an earlier customer are
    // cleared rather than left beside an empty list.
    if (LVPelanggan->isEmpty()) {
        LVPoinTransaksi->clear();
        return;
    }
    // Column 1 is the customer code; column 0 is the number column, which has no width.
    const QString kode = LVPelanggan->selectedText(1);
    fillMovements([&](Db& db) { return stock::customerMovements(db, kode); });
}

void CePoinTransaksi::IsiLVPoinTransaksiAll() { fillMovements([](Db& db) { return stock::allMovements(db); }); }

void CePoinTransaksi::LakukanPencarianPoinTransaksi() {
    const QString keyword = TxtCariPoinTransaksi->text();
    fillMovements([&](Db& db) { return stock::searchMovements(db, keyword); });
}

void CePoinTransaksi::resizeEvent(QResizeEvent* event) {
    ChildForm::resizeEvent(event);
    // A window of 1024 by 768 pixels gives 15360 by 11520 twips. The button then starts at 13760,
    // and the movement frame below ends at 4560 + 9000 = 13560, which keeps 200 twips between
    // them.
    const int w = width() * 15, h = height() * 15;  // twips at 96 dpi
    placeTwips(CmdKeluar, w - 1600, h - 1000, 1095, 375);
    // The frames grow with the window; the lists and search boxes follow their frames.
    const int frameHeight = h - 1000;
    const int movementWidth = w - 4560 - 1800;
    if (frameHeight >= 0) {
        placeTwips(FramePelanggan, 240, 720, 4215, frameHeight);
        placeTwips(FramePoinTransaksi, 4560, 720, movementWidth >= 0 ? movementWidth : 10095, frameHeight);
    }
    // The sizes are read back from the frames, not taken from the values above, so the contents
    // still fit when the window was too low and the frames were not moved.
    const int frameWidth = FramePoinTransaksi->width() * kTwipsPerPixel;
    const int frameTall = FramePelanggan->height() * kTwipsPerPixel;
    const int listHeight = frameTall - 1100;
    // A frame narrower than 500 twips falls back to the design width, so a negative width is never
    // passed on.
    const int listWidth = frameWidth - 500 >= 0 ? frameWidth - 500 : 8295;
    // The buttons stand inside their frames, under the captions, which read whole; the lists begin
    // under the buttons and keep their bottom edge.
    const int inside = std::max(90, FramePelanggan->contentsRect().top() * kTwipsPerPixel);
    placeTwips(CmdPelangganRefresh, 120, inside, 735, 255);
    placeTwips(CmdShowTransaksi, 120, inside, 735, 255);
    placeTwips(CmdShowTransaksiAll, 960, inside, 735, 255);
    // With inside at 90 the sum is 405 and the list stays at 480. With inside at 300 it starts at
    // 615, and its height below shrinks by the same 135, so the bottom edge stays 120 twips above
    // the search box.
    const int listTop = std::max(480, inside + 255 + 60);
    // When no height is left the lists keep their last place; only the search boxes still move.
    if (listHeight - (listTop - 480) >= 0) {
        placeTwips(LVPelanggan, 120, listTop, 3975, listHeight - (listTop - 480));
        placeTwips(LVPoinTransaksi, 120, listTop, listWidth, listHeight - (listTop - 480));
    }
    placeTwips(TxtCariPelanggan, 120, frameTall - 500, 3975, 360);
    placeTwips(TxtCariPoinTransaksi, 120, frameTall - 500, listWidth, 360);
}

}  // namespace tk
