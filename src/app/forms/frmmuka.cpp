/*
 * Shows the desktop page: the theme's picture, an optional wallpaper over it, a title and a line
 * with the current date. The constructor creates the labels and starts the timer, then reads the
 * title and the wallpaper. Places that depend on the window's size are left to resizeEvent, which
 * also shows the title and the box beside it. AturBackground and resizeEvent share wallpaper_,
 * where a null pixmap means that Image1 stays hidden.
 */
#include "app/forms/frmmuka.h"

#include "app/startup.h"
#include "core/words.h"
#include "db/pengaturan.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QDateTime>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include "app/forms/shellparts.h"

namespace tk {

using namespace shell;

FrmMuka::FrmMuka() {
    setObjectName(QStringLiteral("FrmMuka"));
    // The desktop behind every child window: maximised, without title bar, frame or close box.
    setOpenMaximized(true);
    setFrameless(true);
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    imgKotak = new QLabel(this);
    imgKotak->setFixedSize(twips(2535), twips(2415));
    imgKotak->setStyleSheet(QStringLiteral("background: rgba(255,255,255,60); border: 2px solid white; border-radius: 12px;"));
    imgKotak->hide();
    TxtJudul = new QLabel(QStringLiteral("SOFTWARE"), this);
    TxtJudul->setTextFormat(Qt::PlainText);
    TxtJudul->setFont(fontPt(QStringLiteral("Arial"), 14.25, true));
    TxtJudul->setStyleSheet(QStringLiteral("color: white;"));
    TxtJudul->hide();
    LblLihatSekarang = new QLabel(this);
    LblLihatSekarang->setTextFormat(Qt::PlainText);
    LblLihatSekarang->setFont(fontPt(kSansSerif, 13.5));
    LblLihatSekarang->setStyleSheet(QStringLiteral("color: white;"));
    LblLihatSekarang->setFixedSize(twips(3615), twips(375));
    LblLihatSekarang->hide();
    TimerJam = new QTimer(this);
    TimerJam->setInterval(500);
    connect(TimerJam, &QTimer::timeout, this, &FrmMuka::AturPenampilanJam);
    TimerJam->start();
    MenampilkanTitleBar();
    AturBackground();
}

void FrmMuka::MenampilkanTitleBar() {
    if (TxtJudul->text().size() < 2)
        TxtJudul->setText(JudulSoftware);
    // A failed read is dropped on purpose: the title keeps the text it has, so the desktop opens
    // without a database too.
    try {
        if (const auto title = titleBarText(Db::main(), JudulSoftware))
            TxtJudul->setText(*title);
    } catch (const DbError&) {
    }
    // resizeEvent centres the title by the label's own size, so the size must follow each new
    // text.
    TxtJudul->adjustSize();
}

void FrmMuka::AturBackground() {
    QPixmap picture(programFolder() + QStringLiteral("/wallpaper.jpg"));  // read by content, any format
    // An absent or unreadable picture leaves the wallpaper as it was.
    if (picture.isNull())
        return;
    wallpaper_ = picture;
    Image1->setPixmap(wallpaper_);
    // A picture chosen while the desktop is open shows at once, over the whole desktop, under the
    // title and the clock.
    Image1->setGeometry(rect());
    Image1->setVisible(true);
    Image1->lower();
}

void FrmMuka::AturPenampilanJam() {
    LblLihatSekarang->setText(FormatHariTanggal(QDateTime::currentDateTime()));
    LblLihatSekarang->show();
    // Image1 can cover the whole desktop, so the clock is lifted above it at each tick.
    LblLihatSekarang->raise();
}

void FrmMuka::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawPixmap(0, 0, Theme::instance().background(Theme::instance().ribbonTheme()));
}

void FrmMuka::resizeEvent(QResizeEvent*) {
    const double W = width(), H = height();
    LblLihatSekarang->move(int(W - LblLihatSekarang->width()), twips(240));
    Image1->setGeometry(0, 0, int(W), int(H));
    Image1->setVisible(!wallpaper_.isNull());
    // The title stands left of the middle by a twelfth of the width. With W = 1200 and a title 200
    // wide, left is (1200 - 400) / 2 = 400, where plain centring gives 500.
    const double left = (W - (W / 6 + TxtJudul->width())) / 2;
    TxtJudul->move(int(left), int((H - TxtJudul->height()) / 2));
    // The box is centred on the title's left edge, so half of it lies under the text; raising the
    // title below keeps the text readable.
    imgKotak->move(int(left - imgKotak->width() / 2.0), int((H - imgKotak->height()) / 2));
    imgKotak->show();
    TxtJudul->show();
    TxtJudul->raise();
    LblLihatSekarang->raise();
}

}  // namespace tk
