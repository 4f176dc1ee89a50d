/*
 * Builds the small red-tinted dialog that asks before a cash entry is deleted. It does no database
 * work of its own: the three value labels start as "-" and are public so that other code can fill
 * them, and HAPUS passes the deletion to the cash list found under its registry name.
 */
#include "finance/forms/frmkashapus.h"

#include "finance/forms/cashbookparts.h"
#include "finance/forms/frmkas.h"
#include "ui/formregistry.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace tk {

using namespace cashbookparts;

// ---------------------------------------------------------------------------------------------
// FrmKasHapus

FrmKasHapus::FrmKasHapus() {
    setObjectName(kDelete);
    setWindowTitle(QStringLiteral("Konfirmasi"));
    Theme::setBackgroundColor(this, QColor(255, 192, 192));
    setFixedSize(twips(5400), twips(2800));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75).withColour(kBlue));
    f.label(QString(), QStringLiteral("Barcode"), {120, 240, 1200, 300});
    TxtKode = f.label(QStringLiteral("TxtKode"), QStringLiteral("-"), {1440, 240, 3800, 360}, Look::font(kSansSerif, 12).withColour(kBlue));
    f.label(QString(), QStringLiteral("Nama"), {120, 720, 1200, 300});
    TxtNama = f.label(QStringLiteral("TxtNama"), QStringLiteral("-"), {1440, 720, 3800, 300}, Look::font(kSansSerif, 9.75, true).withColour(kBlue));
    f.label(QString(), QStringLiteral("Kategori"), {120, 1140, 1200, 300});
    TxtKategori = f.label(QStringLiteral("TxtKategori"), QStringLiteral("-"), {1440, 1140, 3800, 300}, Look::font(kSansSerif, 9.75, true).withColour(kBlue));
    CmdHapus = f.button(QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"), {1200, 1800, 1200, 420});
    CmdBatal = f.button(QStringLiteral("CmdBatal"), QStringLiteral("BATAL"), {2760, 1800, 1200, 420});
    // The list is looked up at the click and no pointer to it is kept. If the registry gives null
    // or a window of another class, the cast gives null and nothing is deleted, but the dialog
    // closes all the same.
    connect(CmdHapus, &QPushButton::clicked, this, [this] {
        if (auto* list = dynamic_cast<FrmKas*>(FormRegistry::instance().loaded(kList)))
            list->HAPUSDELETETERPILIH();
        close();
    });
    connect(CmdBatal, &QPushButton::clicked, this, [this] { close(); });
}

}  // namespace tk
