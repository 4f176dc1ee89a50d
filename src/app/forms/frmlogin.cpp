#include "app/forms/frmlogin.h"

#include "app/forms/regional.h"
#include "app/startup.h"
#include "db/connection.h"
#include "db/schema.h"
#include "ui/formregistry.h"
#include "ui/messages.h"
#include "ui/passwordmask.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include "app/forms/shellparts.h"

namespace tk {

using namespace shell;

namespace {

// A panel of the login window: the theme's colour, and the theme's picture drawn at its own size
// from the top-left corner when it has one.
class ThemePanel : public QWidget {
public:
    ThemePanel(QWidget* parent, bool withPicture) : QWidget(parent), withPicture_(withPicture) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Theme::instance().ribbonBackColor());
        if (withPicture_)
            p.drawPixmap(0, 0, Theme::instance().ribbonBackground());
    }

private:
    bool withPicture_;
};

// The narrow orange band around the login window's outer panel (drawn, not styled, so that the
// boxes inside keep their own style).
class OrangeBand : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(255, 128, 0), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

}  // namespace

frmLogin::frmLogin() {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login User"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(twips(5400), twips(2400));
    // The look of the ribbon's theme: the window and the inner panel show its colour and picture,
    // the outer panel and the button faces its colour; a narrow orange band surrounds the outer panel.
    const QColor back = Theme::instance().ribbonBackColor();
    auto* window = new ThemePanel(this, true);
    window->setGeometry(rect());
    auto* band = new OrangeBand(this);  // Frame1
    band->setObjectName(QStringLiteral("Frame1"));
    placeTwips(band, 90, 90, 5220, 2220);
    auto* outer = new ThemePanel(band, false);  // Picture1
    outer->setObjectName(QStringLiteral("Picture1"));
    outer->setGeometry(band->rect().adjusted(3, 3, -3, -3));
    auto* inner = new ThemePanel(outer, true);  // Picture2
    inner->setObjectName(QStringLiteral("Picture2"));
    placeTwips(inner, 90, 90, 4950, 1080);
    // Controls are placed in window twips; the panels only hold them.
    const QPoint innerOrigin = inner->mapTo(this, QPoint(0, 0));
    const QPoint outerOrigin = outer->mapTo(this, QPoint(0, 0));
    auto inInner = [&](QWidget* w) { w->move(w->pos() - innerOrigin); };
    auto inOuter = [&](QWidget* w) { w->move(w->pos() - outerOrigin); };
    auto* userLabel = label(inner, QStringLiteral("User Name"), 0, 0);
    auto* passLabel = label(inner, QStringLiteral("Password"), 0, 0);
    userLabel->move(twips(360) - innerOrigin.x(), twips(480) - innerOrigin.y());
    passLabel->move(twips(360) - innerOrigin.x(), twips(960) - innerOrigin.y());
    for (QLabel* l : {userLabel, passLabel})
        l->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    TxtNama = new QComboBox(inner);
    TxtNama->setEditable(true);
    TxtNama->setInsertPolicy(QComboBox::NoInsert);
    placeTwips(TxtNama, 1680, 420, 3240, 375);
    inInner(TxtNama);
    TxtPassword = new QLineEdit(inner);
    maskPassword(TxtPassword);
    placeTwips(TxtPassword, 1680, 900, 3240, 375);
    inInner(TxtPassword);
    CmdLogin = colourButton(outer, QStringLiteral("Login"), 1680, 1560, 1500, 450);
    CmdBatal = colourButton(outer, QStringLiteral("Batal"), 3420, 1560, 1500, 450);
    for (QPushButton* b : {CmdLogin, CmdBatal}) {
        inOuter(b);
        QPalette face = b->palette();
        face.setColor(QPalette::Button, back);
        b->setPalette(face);
    }
    connect(CmdLogin, &QPushButton::clicked, this, &frmLogin::CekNamaDanPassword);
    connect(CmdBatal, &QPushButton::clicked, this, [] { endProgram(); });
    connect(TxtPassword, &QLineEdit::returnPressed, CmdLogin, &QPushButton::click);
    connect(TxtNama, qOverload<int>(&QComboBox::activated), this, [this] { TxtPassword->setFocus(); });
    centreOnScreen(this);
}

bool frmLogin::load() {
    CekRegionalSetting(this);
    QStringList names;
    try {
        BukaKoneksi();
        ensureSchema(Db::main());
        names = operatorNames(Db::main());
    } catch (const DbError& e) {
        // The window still shows; every check then fails.
        Msg::error(this, e.text(), QStringLiteral("Database"), Msg::Icon::Critical);
        return true;
    }
    if (names.isEmpty()) {
        OperatorAktif.clear();
        reg().focus(QStringLiteral("FrmUtama"));
        return false;
    }
    TxtNama->addItems(names);
    TxtNama->setCurrentIndex(names.size() - 1);
    return true;
}

void frmLogin::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    TxtPassword->setFocus();
}

void frmLogin::CekNamaDanPassword() {
    if (TxtNama->currentText().trimmed().isEmpty()) {
        Msg::info(this, QStringLiteral("        Isikan Username Anda         "), QString());
        return;
    }
    LoginThrottle& throttle = LoginThrottle::forName(TxtNama->currentText());
    if (const qint64 wait = throttle.waitMs(); wait > 0) {
        // Repeated failures: no attempt is taken until the wait is over, and the operator is told
        // how long it still lasts.
        Msg::info(this, LoginThrottle::waitText(wait), QString());
        TxtPassword->setFocus();
        return;
    }
    LoginCheck check;
    try {
        check = tk::CekNamaDanPassword(Db::main(), TxtNama->currentText(), TxtPassword->text());
    } catch (const DbError&) {
        check.ok = false;
    }
    if (!check.ok) {
        throttle.recordFailure();
        Msg::info(this, QStringLiteral("         Kombinasi Nama dan Password Salah        "), QString());
        TxtPassword->setFocus();
        return;
    }
    throttle.recordSuccess();
    OperatorAktif = check.storedName;
    reg().focus(QStringLiteral("FrmUtama"));
    reg().unload(QStringLiteral("frmLogin"));
}

}  // namespace tk
