#include "purchasing/forms/bbbeliback.h"

#include "core/numbers.h"
#include "db/connection.h"
#include "db/keyedrecords.h"
#include "db/pengaturan.h"
#include "db/posting.h"
#include "io/cashdrawer.h"
#include "io/settingsstore.h"
#include "print/forms/printtarget.h"
#include "purchasing/forms/bbbeli.h"
#include "purchasing/forms/purchaseparts.h"
#include "purchasing/purchasenote.h"
#include "purchasing/purchaseposting.h"
#include "trade/forms/entryhelpers.h"
#include "ui/childform.h"
#include "ui/filteredlistform.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/lookupdialog.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>

namespace tk {

using namespace purchaseparts;

BbBeliBack::BbBeliBack()
    : CashierBackdrop({QStringLiteral("BbBeliBack"), QStringLiteral("BbBeli"), QStringLiteral("Label7"),
                       QStringLiteral("INPUT PEMBELIAN DARI SUPLIER"), {120, 0, 5295, 375},
                       Look::font(QStringLiteral("Arial Black"), 9.75, true).withColour(QColor(0, 0, 0xC0)), true}) {
    Label7 = TxtHeader1;
}

}  // namespace tk
