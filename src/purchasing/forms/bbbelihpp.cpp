/*
 * Shows what a purchase line does to the cost price and margin of its goods, and lets the user set
 * the new selling price. `setLine` has to run first: it looks the goods up, works out `figures_`
 * and fills the boxes. Each edit of the selling price then recalculates the margins, and
 * confirming builds the line from the stored members and passes it to the purchase form. On
 * closing, the keyboard goes back to where it was on that form.
 */
#include "purchasing/forms/bbbelihpp.h"

#include "core/fonts.h"
#include "core/numbers.h"
#include "purchasing/forms/bbbeli.h"
#include "purchasing/forms/purchaseparts.h"
#include "ui/formbuilder.h"
#include "ui/twips.h"
#include "ui/withdb.h"

#include <QLineEdit>
#include <QPushButton>

namespace tk {

using namespace purchasing;
using namespace purchaseparts;

// ---------------------------------------------------------------------------------------------
// BbBeliHPP, the cost-price and selling-price dialog

BbBeliHPP::BbBeliHPP(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("BbBeliHPP"));
    setWindowTitle(QStringLiteral("Atur Harga"));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    // Puts a caption with its box directly below, in twips: a `top` of 960 gives the caption 960
    // to 1260 and the box 1260 to 1620. `member` is a reference to the pointer, so the call also
    // sets the field.
    const auto box = [&](QLineEdit*& member, const char* name, const char* caption, double left, double top) {
        f.label(QString(), QString::fromUtf8(caption), {left, top, 2000, 300});
        member = f.textBox(QString::fromUtf8(name), {left, top + 300, 2000, 360});
    };
    box(TxtKode, "TxtKode", "Kode", 120, 120);
    box(TxtNama, "TxtNama", "Nama", 2280, 120);
    box(TxtSatuan, "TxtSatuan", "Satuan", 4440, 120);
    box(TxtStokLama, "TxtStokLama", "Stok Lama", 120, 960);
    box(TxtHargaBeliLama, "TxtHargaBeliLama", "Harga Pokok Lama", 2280, 960);
    box(TxtJumlah, "TxtJumlah", "Jumlah Beli", 120, 1680);
    box(TxtHargaBeli, "TxtHargaBeli", "Harga Beli Saat Ini", 2280, 1680);
    box(TxtTotalHargaBeli, "TxtTotalHargaBeli", "Total Harga Beli", 4440, 1680);
    box(TxtStokBaru, "TxtStokBaru", "Stok Baru", 120, 2400);
    box(TxtHargaBeliBaru, "TxtHargaBeliBaru", "Harga Pokok Baru", 2280, 2400);
    box(TxtHargaJualLama1, "TxtHargaJualLama1", "Harga Jual Lama", 120, 3240);
    box(TxtHargaJualBaru1, "TxtHargaJualBaru1", "Harga Jual Baru", 2280, 3240);
    box(TxtLabaLama1, "TxtLabaLama1", "Laba Lama                %", 4440, 3240);
    box(TxtLabaBaru1, "TxtLabaBaru1", " Baru               %", 6600, 3240);
    // `TxtHargaJualBaru1` is the one box left out, as the new selling price is the only value
    // entered here.
    readOnly({TxtKode, TxtNama, TxtSatuan, TxtStokLama, TxtJumlah, TxtStokBaru, TxtHargaBeliLama, TxtHargaBeli, TxtHargaBeliBaru,
              TxtTotalHargaBeli, TxtHargaJualLama1, TxtLabaLama1, TxtLabaBaru1});
    CmdLanjut = f.button(QStringLiteral("CmdLanjut"), QStringLiteral("Lanjutkan"), {2280, 4200, 1800, 420});
    CmdBatal = f.button(QStringLiteral("CmdBatal"), QStringLiteral("Batal"), {4200, 4200, 1800, 420});
    setTabOrder(TxtHargaJualBaru1, CmdLanjut);
    setTabOrder(CmdLanjut, CmdBatal);
    setFixedSize(twips(8760), twips(4800));
    connect(TxtHargaJualBaru1, &QLineEdit::textChanged, this, [this] { margins(); });
    connect(CmdLanjut, &QPushButton::clicked, this, [this] { IsiKolomBelanja(); });
    connect(CmdBatal, &QPushButton::clicked, this, [this] { close(); });
}

// `form` must not be null, since its focus and its lines are read here.
void BbBeliHPP::setLine(BbBeli* form, const QString& kode, double jumlah, double hargaBeli) {
    form_ = form;
    // The purchase form comes back with the keyboard where it was when the dialog opened (the price
    // box, whose Enter opens it), not with no box at all.
    returnTo_ = form->focusWidget();
    jumlah_ = jumlah;
    hargaBeli_ = hargaBeli;
    // Cleared first, so a lookup that fails or finds nothing cannot leave the goods of an earlier
    // line in place.
    goods_.reset();
    withDb(this, [&](Db& db) { goods_ = findGoodsItem(db, kode); });
    const std::optional<GoodsItem>& g = goods_;
    // The line carries the found goods' code as stored, however it was typed.
    kode_ = g ? g->kode : kode.trimmed();
    // The earlier lines of these goods count as bought already.
    const GoodsState state = stateBefore(g ? g->state : GoodsState{}, form->lines(), kode_);
    // Must be set before the selling price box is filled, because that box's `textChanged` runs
    // `margins()`, which reads `figures_`.
    figures_ = costFigures(state, jumlah, hargaBeli);
    TxtKode->setText(kode_);
    TxtNama->setText(g ? g->nama : QString());
    TxtSatuan->setText(g ? g->satuan : QString());
    // For unknown goods the old figures stay blank instead of showing values from an empty
    // `GoodsState`; the new cost and the total are still shown.
    TxtStokLama->setText(g ? plainNumber(figures_.stokLama) : QString());
    TxtStokBaru->setText(g ? plainNumber(figures_.stokBaru) : QString());
    TxtHargaBeliLama->setText(g ? plainNumber(figures_.hargaBeliLama) : QString());
    TxtHargaJualLama1->setText(g ? plainNumber(figures_.hargaJualLama) : QString());
    TxtJumlah->setText(plainNumber(jumlah));
    TxtHargaBeli->setText(plainNumber(hargaBeli));
    TxtHargaBeliBaru->setText(plainNumber(figures_.hargaBeliBaru));
    TxtTotalHargaBeli->setText(plainNumber(figures_.totalHargaBeli));
    TxtHargaJualBaru1->setText(plainNumber(figures_.hargaJualBaru));
    // Called explicitly because `setText` emits `textChanged` only when the text differs: a second
    // line proposing the same selling price as the first would otherwise keep the first line's
    // margins.
    margins();
    TxtHargaJualBaru1->setFocus();
    // With the proposed price selected, typing replaces it at once.
    TxtHargaJualBaru1->selectAll();
}

void BbBeliHPP::onClosed() {
    // There may have been no focused widget when the dialog opened, and a box disabled since then
    // cannot take the keyboard.
    if (!returnTo_ || !returnTo_->isEnabled())
        return;
    // The window is activated first, since a widget receives keyboard focus only while its window
    // is active.
    returnTo_->window()->activateWindow();
    returnTo_->setFocus();
}

void BbBeliHPP::margins() {
    const auto show = [this](QLineEdit* box, const Margin& m) {
        box->setText(m.percent ? plainNumber(*m.percent) : QString());
        // Starts from the palette of `TxtKode`, which is never coloured here, so red or blue from
        // an earlier call disappears once the margin is neither a loss nor high.
        QPalette p = TxtKode->palette();
        if (m.loss)
            p.setColor(QPalette::Base, QColor(255, 0, 0));
        else if (m.high)
            p.setColor(QPalette::Base, QColor(0, 0, 255));
        box->setPalette(p);
    };
    show(TxtLabaLama1, margin(figures_.hargaBeliLama, figures_.hargaJualLama));
    // Uses the price as typed, not the proposed one in `figures_`, so the margin follows each
    // keystroke.
    show(TxtLabaBaru1, margin(figures_.hargaBeliBaru, leadingNumber(TxtHargaJualBaru1->text())));
}

void BbBeliHPP::IsiKolomBelanja() {
    // Goods that were not found still give a line, with the typed code and an empty name and unit.
    // The selling price is read from the box at this moment, so an edited price replaces the
    // proposal.
    if (form_)
        form_->appendLine(makeLine(kode_, goods_ ? goods_->nama : QString(), goods_ ? goods_->satuan : QString(), jumlah_,
                                   hargaBeli_, figures_, leadingNumber(TxtHargaJualBaru1->text())));
    close();
}

}  // namespace tk
