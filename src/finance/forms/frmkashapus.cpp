#include "finance/forms/frmkashapus.h"

#include "core/numbers.h"
#include "db/listquery.h"
#include "db/pengaturan.h"
#include "finance/cashbook.h"
#include "finance/cashbookprints.h"
#include "finance/forms/cashbookparts.h"
#include "finance/forms/cashentrydialog.h"
#include "finance/forms/frmkas.h"
#include "io/cashdrawer.h"
#include "print/forms/printtarget.h"
#include "ui/filteredlistform.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/searchbox.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/login.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
    connect(CmdHapus, &QPushButton::clicked, this, [this] {
        if (auto* list = dynamic_cast<FrmKas*>(FormRegistry::instance().loaded(kList)))
            list->HAPUSDELETETERPILIH();
        close();
    });
    connect(CmdBatal, &QPushButton::clicked, this, [this] { close(); });
}

}  // namespace tk
