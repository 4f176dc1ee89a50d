/*
 * Builds a ribbon of tabs, categories and buttons, paints its frame in the colours of a theme and
 * turns clicks and keys into signals. It is filled from the top down, because a category needs its
 * tab and a button its category to exist already. The records sit in flat lists and name their
 * children by key, so a lookup is a scan of a list. The selected tab's key decides which page
 * shows, where the frame is open and which buttons the arrows reach. Captions are fitted only on a
 * resize and in Refresh(), so buttons added later need one of the two.
 */
#include "ui/ribbon.h"

#include "ui/theme.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tk {

namespace {

// The colours of one theme. `back` is the BackColor that the forms take over; the body of the
// ribbon is a gradient from `bodyTop` to `bodyBottom` framed by `border`.
struct Skin {
    QColor back;
    QColor bodyTop;
    QColor bodyBottom;
    QColor border;
    // Used for the tabs that are not selected; the selected one takes `text`, as the buttons do.
    QColor tabText;
    QColor text;
    // Colours the category captions and the launcher arrow alike.
    QColor catText;
    QColor separator;
};

// The colours are given by position, in the order of Skin's fields, so a field added in the middle
// needs a value at the same place in all three lists. A number other than 1 or 2 gives the black
// theme.
Skin skinOf(int theme) {
    switch (theme) {
    case 1:  // blue
        return {QColor(142, 176, 218), QColor(228, 239, 253), QColor(196, 216, 242), QColor(111, 145, 190),
                QColor(21, 66, 139),   QColor(21, 66, 139),   QColor(62, 106, 170),  QColor(154, 183, 222)};
    case 2:  // silver
        return {QColor(208, 212, 221), QColor(250, 250, 252), QColor(224, 227, 234), QColor(158, 164, 178),
                QColor(40, 44, 54),    QColor(30, 30, 36),    QColor(92, 96, 110),   QColor(186, 190, 202)};
    default:  // black
        return {QColor(70, 70, 70),    QColor(118, 118, 118), QColor(84, 84, 84),   QColor(36, 36, 36),
                QColor(255, 255, 255), QColor(255, 255, 255), QColor(214, 214, 214), QColor(56, 56, 56)};
    }
}

int normalisedTheme(int theme) { return Theme::normalise(theme); }

// The colour as a stylesheet writes it: QColor(21, 66, 139) becomes "rgb(21,66,139)". The alpha
// value is dropped.
QString rgb(const QColor& c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// A caption as a button shows it: an ampersand is shown, not taken as a shortcut mark.
QString shown(const QString& caption) {
    QString text = caption;
    // "Cetak & Tutup" becomes "Cetak && Tutup", which Qt draws with one ampersand. Only the widget
    // gets this form; the records and signals keep the caption as it was passed.
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

// Names of dynamic properties. The stylesheet in applyTheme() selects widgets by "ribbonRole",
// spelled out there again, so both must change together. "ribbonKey" is set on category groups
// only and tells eventFilter() which category was clicked.
const char* const kRole = "ribbonRole";
const char* const kKey = "ribbonKey";

}  // namespace

Ribbon::Ribbon(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 3);
    root->setSpacing(0);

    tabRow_ = new QHBoxLayout;
    tabRow_->setContentsMargins(6, 0, 6, 0);
    tabRow_->setSpacing(2);
    // This stretch stays the last item and keeps the tabs at the left; AddTab() inserts in front
    // of it.
    tabRow_->addStretch(1);
    root->addLayout(tabRow_);

    body_ = new QWidget(this);
    pages_ = new QStackedLayout(body_);
    pages_->setContentsMargins(0, 0, 0, 0);
    root->addWidget(body_);

    tabGroup_ = new QButtonGroup(this);
    // Checking one tab unchecks the one before, so selectTab() has to set only the new one, and a
    // click on the selected tab cannot uncheck it.
    tabGroup_->setExclusive(true);

    // The stylesheet is in place before the first tab exists; widgets added later match its rules
    // through their role property.
    applyTheme();
}

Ribbon::~Ribbon() = default;

// False, with nothing created, when the key is taken. The first tab added becomes the selected
// one; later tabs leave the selection as it is.
bool Ribbon::AddTab(const QString& key, const QString& caption) {
    if (findTab(key))
        return false;
    Tab tab;
    tab.key = key;
    tab.caption = caption;
    // CR LF stands first in the pattern so that the pair is replaced as one: "Data\r\nMaster"
    // becomes "Data Master" with a single blank. tabCaptions() returns this one-line form.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    tab.caption.replace(lineBreak, QStringLiteral(" "));

    tab.widget = new QToolButton(this);
    tab.widget->setObjectName(QStringLiteral("tab_") + key);
    tab.widget->setProperty(kRole, QStringLiteral("tab"));
    tab.widget->setText(shown(tab.caption));
    tab.widget->setCheckable(true);
    // Tab reaches the tabs and the selected tab's buttons; Enter or Space presses them. A mouse click
    // leaves the focus where it was.
    tab.widget->setFocusPolicy(Qt::TabFocus);
    tab.widget->installEventFilter(this);
    tab.widget->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tabGroup_->addButton(tab.widget);
    // The index of the trailing stretch is count() - 1. With two tabs in the row count() is 3, so
    // the third goes in at 2 and pushes the stretch to 3.
    tabRow_->insertWidget(tabRow_->count() - 1, tab.widget);
    // The selection changes before the signal goes out, so a receiver that asks for selectedTab()
    // gets the new tab.
    connect(tab.widget, &QToolButton::clicked, this, [this, key] {
        selectTab(key);
        emit TabClick(key);
    });

    tab.page = new QWidget(body_);
    tab.page->setObjectName(QStringLiteral("page_") + key);
    tab.cats = new QHBoxLayout(tab.page);
    tab.cats->setContentsMargins(4, 3, 4, 1);
    tab.cats->setSpacing(0);
    // An item of no width at index 0 of the page's layout. setButtonCenter() widens it to push the
    // categories to the middle, which is why the tab's record keeps a pointer to it.
    tab.lead = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    tab.cats->addItem(tab.lead);
    tab.cats->addStretch(1);
    pages_->addWidget(tab.page);

    // The record must be in the list before the selection below, since selectTab() looks the key
    // up there.
    tabs_.append(tab);
    if (tabs_.size() == 1)
        selectTab(key);
    else
        pages_->setCurrentWidget(findTab(selected_)->page);
    return true;
}

// False, with nothing created, when the key is taken or the tab is unknown. Category keys are
// unique over the whole ribbon, not just within their tab.
bool Ribbon::AddCat(const QString& key, const QString& tabKey, const QString& caption, bool dialogLauncher) {
    if (findCat(key))
        return false;
    // Searched here instead of through findTab(), whose result is const, because the tab's list of
    // category keys is extended at the end.
    auto tab = std::find_if(tabs_.begin(), tabs_.end(), [&](const Tab& t) { return t.key == tabKey; });
    if (tab == tabs_.end())
        return false;

    Category cat;
    cat.key = key;
    cat.tabKey = tabKey;
    cat.caption = caption;
    cat.launcher = dialogLauncher;

    cat.group = new QWidget(tab->page);
    cat.group->setObjectName(QStringLiteral("cat_") + key);
    // A click on the category outside its buttons (its caption included, whose clicks reach the
    // group) is the category's.
    cat.group->setProperty(kKey, key);
    cat.group->installEventFilter(this);
    auto* column = new QVBoxLayout(cat.group);
    column->setContentsMargins(3, 0, 3, 0);
    column->setSpacing(1);

    cat.buttons = new QHBoxLayout;
    cat.buttons->setSpacing(1);
    cat.buttons->setContentsMargins(0, 0, 0, 0);
    column->addLayout(cat.buttons, 1);

    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->setSpacing(0);
    cat.label = new QLabel(cat.group);
    cat.label->setObjectName(QStringLiteral("catcaption_") + key);
    cat.label->setProperty(kRole, QStringLiteral("cat"));
    cat.label->setTextFormat(Qt::PlainText);
    cat.label->setAlignment(Qt::AlignCenter);
    cat.label->setText(caption);
    // The height follows the caption's font, and the launcher is a square of the same size: a font
    // 14 pixels high gives 16 by 16.
    cat.label->setFixedHeight(cat.label->fontMetrics().height() + 2);
    captionRow->addWidget(cat.label, 1);
    if (dialogLauncher) {
        cat.launcherButton = new QToolButton(cat.group);
        cat.launcherButton->setObjectName(QStringLiteral("launcher_") + key);
        cat.launcherButton->setProperty(kRole, QStringLiteral("launcher"));
        cat.launcherButton->setFocusPolicy(Qt::NoFocus);
        cat.launcherButton->setText(QString(QChar(0x2198)));
        cat.launcherButton->setFixedSize(cat.label->height(), cat.label->height());
        // The launcher raises the same signal as a click on the category itself, so a receiver
        // cannot tell the two apart.
        connect(cat.launcherButton, &QToolButton::clicked, this, [this, key] { emit CatClick(key); });
        captionRow->addWidget(cat.launcherButton);
    }
    column->addLayout(captionRow);

    // Each category is followed by a thin separator; both go before the trailing stretch.
    auto* separator = new QWidget(tab->page);
    separator->setObjectName(QStringLiteral("sep_") + key);
    separator->setProperty(kRole, QStringLiteral("sep"));
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedWidth(1);
    // A new page holds the lead spacer and the stretch, so count() is 2 and the first category
    // goes to index 1, its separator to 2 and the stretch to 3. The next category then starts at
    // 3.
    const int at = tab->cats->count() - 1;
    tab->cats->insertWidget(at, cat.group);
    tab->cats->insertWidget(at + 1, separator);

    // The tab's key list gives the order of the categories; the record in cats_ is what findCat()
    // finds. Both entries are needed.
    tab->catKeys.append(key);
    cats_.append(cat);
    return true;
}

// Returns nullptr, with nothing created, when the key is taken or the category is unknown. The new
// widget is a child of the category's group, which deletes it; the caller must not.
QToolButton* Ribbon::AddButton(const QString& key, const QString& catKey, const QString& caption, int picture,
                               bool extra, const QString& toolTip) {
    if (findButton(key))
        return nullptr;
    auto cat = std::find_if(cats_.begin(), cats_.end(), [&](const Category& c) { return c.key == catKey; });
    if (cat == cats_.end())
        return nullptr;

    Button b;
    b.key = key;
    b.catKey = catKey;
    b.caption = caption;
    b.picture = picture;
    b.extra = extra;
    b.widget = new QToolButton(cat->group);
    b.widget->setObjectName(key);
    b.widget->setProperty(kRole, QStringLiteral("button"));
    b.widget->setText(shown(caption));
    b.widget->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b.widget->setIconSize(QSize(32, 32));
    b.widget->setFocusPolicy(Qt::TabFocus);
    b.widget->installEventFilter(this);
    b.widget->setMinimumWidth(52);
    // Expanding in height makes the buttons of a category equally tall, whatever the number of
    // lines in their captions.
    b.widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    if (!toolTip.isEmpty())
        b.widget->setToolTip(toolTip);
    cat->buttons->addWidget(b.widget);
    // The signal carries the caption passed in here, so a text set on the widget later does not
    // change what receivers get.
    connect(b.widget, &QToolButton::clicked, this, [this, key, caption] { emit ButtonClick(key, caption); });

    cat->buttonKeys.append(key);
    buttons_.append(b);
    // A number that has no icon yet leaves the button without a picture until setImageList()
    // brings one.
    applyPicture(buttons_.last());
    return b.widget;
}

void Ribbon::setTheme(int theme) {
    theme_ = normalisedTheme(theme);
    applyTheme();
}

QColor Ribbon::BackColor() const { return themeBackColor(theme_); }

QPixmap Ribbon::LoadBackground() const { return themeBackground(theme_); }

// The colours and background picture of a theme are the theme service's, one source for every form.
QColor Ribbon::themeBackColor(int theme) { return Theme::backColor(theme); }

QPixmap Ribbon::themeBackground(int theme) { return Theme::background(theme); }

// Replaces the whole set: a button whose number is absent from the new images loses its picture.
void Ribbon::setImageList(const QHash<int, QIcon>& images) {
    images_ = images;
    for (const Button& b : buttons_)
        applyPicture(b);
}

// With centring on, the lead spacer expands with stretch 1, equal to the trailing stretch, so 200
// spare pixels are split 100 and 100. With it off the spacer is fixed at no width and the
// categories start at the left. The layout must be invalidated, as changeSize() alone does not
// make it measure the spacer again.
void Ribbon::setButtonCenter(bool center) {
    buttonCenter_ = center;
    for (const Tab& t : tabs_) {
        t.lead->changeSize(0, 0, center ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Minimum);
        t.cats->setStretch(0, center ? 1 : 0);
        t.cats->invalidate();
    }
}

// A tab whose buttons, captions whole, are wider together than the ribbon gives them a smaller size
// of the ribbon's face, down to 6 points, so that no caption is cut short on a small screen.
void Ribbon::fitCaptions() {
    const int room = width() - 2 - 2;  // the ribbon's own margins
    for (const Tab& t : tabs_) {
        QList<QToolButton*> row;
        int fixed = 4 + 4;  // the tab page's margins
        for (const QString& catKey : t.catKeys) {
            const Category* c = findCat(catKey);
            if (!c)
                continue;
            fixed += 3 + 3 + 1;  // the category's margins and its separator
            for (const QString& key : c->buttonKeys)
                if (const Button* b = findButton(key))
                    row << b->widget;
            fixed += std::max(0, int(c->buttonKeys.size()) - 1);  // the spacing between buttons
        }
        if (row.isEmpty())
            continue;
        // The width the whole row would take in a given font. A button counts as the widest of its
        // minimum width, its icon and its longest caption line, plus 8: a caption of 40 pixels
        // gives 52 + 8 = 60, one of 70 gives 78.
        const auto needed = [&](const QFont& f) {
            const QFontMetrics fm(f);
            int sum = fixed;
            for (QToolButton* b : row) {
                int caption = 0;
                for (const QString& line : b->text().split(QLatin1Char('\n')))
                    caption = std::max(caption, fm.horizontalAdvance(line));
                sum += std::max({b->minimumWidth(), b->iconSize().width(), caption}) + 8;  // padding and border
            }
            return sum;
        };
        // Each fitting starts from the ribbon's own font, not from the reduced one a button may
        // have, so the captions grow back when the ribbon gets wider.
        QFont f = font();
        // Goes down by half a point, 9, 8.5, 8 and so on, and stops at the first size that fits or
        // at 6, even if the row is still too wide. A ribbon with no room yet is left at full size,
        // and so is a font set in pixels, whose point size is -1.
        while (room > 0 && needed(f) > room && f.pointSizeF() > 6)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        // An unchanged font is not set again, since setFont() can cause a new layout and with it
        // another resize.
        for (QToolButton* b : row)
            if (b->font() != f)
                b->setFont(f);
    }
}

void Ribbon::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitCaptions();
}

// Brings the ribbon up to date after it was filled or changed. Pictures and fonts come first
// because they alter the size hints; the layouts are then activated at once instead of at the next
// pass of the event loop, and the parent is told of the new size.
void Ribbon::Refresh() {
    for (const Button& b : buttons_)
        applyPicture(b);
    fitCaptions();
    // Applies the stored setting again so that tabs added after setButtonCenter(), which start
    // uncentred, follow it too.
    setButtonCenter(buttonCenter_);
    if (const Tab* t = findTab(selected_))
        pages_->setCurrentWidget(t->page);
    layout()->invalidate();
    layout()->activate();
    for (const Tab& t : tabs_)
        t.cats->activate();
    updateGeometry();
    update();
}

QToolButton* Ribbon::button(const QString& key) const {
    const Button* b = findButton(key);
    return b ? b->widget : nullptr;
}

// The button keys in the order of tabs, categories and adding; an empty `tabKey` takes in every
// tab.
QStringList Ribbon::buttonKeys(const QString& tabKey) const {
    QStringList keys;
    for (const Tab& t : tabs_) {
        if (!tabKey.isEmpty() && t.key != tabKey)
            continue;
        // AddCat() enters the key here and the category in cats_ together, so findCat() has a
        // record for each of these keys.
        for (const QString& catKey : t.catKeys)
            keys += findCat(catKey)->buttonKeys;
    }
    return keys;
}

QStringList Ribbon::tabKeys() const {
    QStringList keys;
    for (const Tab& t : tabs_)
        keys.append(t.key);
    return keys;
}

QStringList Ribbon::tabCaptions() const {
    QStringList captions;
    for (const Tab& t : tabs_)
        captions.append(t.caption);
    return captions;
}

QStringList Ribbon::catKeys(const QString& tabKey) const {
    const Tab* t = findTab(tabKey);
    return t ? t->catKeys : QStringList();
}

QString Ribbon::catCaption(const QString& catKey) const {
    const Category* c = findCat(catKey);
    return c ? c->caption : QString();
}

QString Ribbon::catTab(const QString& catKey) const {
    const Category* c = findCat(catKey);
    return c ? c->tabKey : QString();
}

QString Ribbon::selectedTab() const { return selected_; }

// An unknown key changes nothing. setChecked() does not emit clicked, so a selection made by code
// raises no TabClick.
void Ribbon::selectTab(const QString& key) {
    const Tab* t = findTab(key);
    if (!t)
        return;
    selected_ = key;
    t->widget->setChecked(true);
    pages_->setCurrentWidget(t->page);
    // The open place in the frame is painted by the ribbon, not by the tab, and has to move along.
    update();
}

QToolButton* Ribbon::tabButton(const QString& key) const {
    const Tab* t = findTab(key);
    return t ? t->widget : nullptr;
}

QLabel* Ribbon::catLabel(const QString& catKey) const {
    const Category* c = findCat(catKey);
    return c ? c->label : nullptr;
}

QToolButton* Ribbon::catLauncher(const QString& catKey) const {
    const Category* c = findCat(catKey);
    return c ? c->launcherButton : nullptr;
}

// Paints back to front: the background, the panel with its border, then the opening under the
// selected tab. The panel is drawn in by half a pixel so that its one-pixel border is centred on
// whole pixels.
void Ribbon::paintEvent(QPaintEvent*) {
    const Skin skin = skinOf(theme_);
    QPainter p(this);
    p.fillRect(rect(), skin.back);

    // The body: a rounded panel under the tab row, open where the selected tab joins it.
    const QRectF panel = QRectF(body_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(panel.topLeft(), panel.bottomLeft());
    gradient.setColorAt(0, skin.bodyTop);
    gradient.setColorAt(1, skin.bodyBottom);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(skin.border);
    p.setBrush(gradient);
    p.drawRoundedRect(panel, 3, 3);

    if (const Tab* t = findTab(selected_); t && t->widget->isVisible()) {
        const QRect tab = t->widget->geometry();
        // Smoothing is off so that the line covers exactly one row of pixels, the panel's top
        // border. A tab from x 10 to 89 is opened from 11 to 88, which leaves its side borders
        // joined to the frame.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(skin.bodyTop);
        p.drawLine(tab.left() + 1, body_->geometry().top(), tab.right() - 1, body_->geometry().top());
    }
}

void Ribbon::focusSelectedTab() {
    if (const Tab* t = findTab(selected_); t && t->widget->isVisible())
        t->widget->setFocus(Qt::ShortcutFocusReason);
}

// True when the key is used up here, false when it should go on to the widget.
bool Ribbon::arrowKey(QObject* watched, int key) {
    // The arrows walk the ribbon: left and right along the tabs (selecting each) or along the selected
    // tab's buttons, down from a tab to its first button, up from a button to its tab.
    QList<QToolButton*> row;
    int at = -1;
    bool onTab = false;
    for (const Tab& t : tabs_)
        if (t.widget == watched)
            onTab = true;
    if (onTab) {
        for (const Tab& t : tabs_)
            if (t.widget->isVisible())
                row.append(t.widget);
    } else {
        for (const QString& key : buttonKeys(selected_))
            if (QToolButton* b = button(key); b->isVisible() && b->isEnabled())
                row.append(b);
    }
    at = row.indexOf(static_cast<QToolButton*>(watched));
    // Category groups are watched as well but stand in neither row, so a key that reaches one is
    // passed on.
    if (at < 0)
        return false;
    QToolButton* target = nullptr;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // value() gives a null pointer outside the list, so the walk stops at both ends: from the
        // last of five, index 4, Right asks for 5 and finds nothing.
        target = row.value(at + (key == Qt::Key_Right ? 1 : -1));
        // click() runs the same handler as the mouse, so the tab is selected and TabClick goes
        // out. A button in the row only gets the focus; moving over it must not run it.
        if (target && onTab)
            target->click();
    } else if (key == Qt::Key_Down && onTab) {
        for (const QString& k : buttonKeys(selected_))
            if (QToolButton* b = button(k); b->isVisible() && b->isEnabled()) {
                target = b;
                break;
            }
    } else if (key == Qt::Key_Up && !onTab) {
        if (const Tab* t = findTab(selected_))
            target = t->widget;
    }
    if (target)
        target->setFocus(Qt::TabFocusReason);
    // An arrow is used up even when it found no target, so that Qt's own arrow handling does not
    // move the focus elsewhere.
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys can carry the keypad modifier, from the number pad or on macOS, so it is
        // ignored. With Shift, Ctrl or Alt held the key is not the ribbon's.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && arrowKey(watched, key->key()))
            return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        const QString key = watched->property(kKey).toString();
        // Tabs and buttons are watched too but have no "ribbonKey", so they give an empty key and
        // raise nothing here. A release outside the group, after dragging off it, is not a click.
        // The event is still passed on afterwards.
        if (widget && !key.isEmpty() && mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            emit CatClick(key);
    }
    return QWidget::eventFilter(watched, event);
}

// The pointer leads into the list itself and may dangle once another tab is added, so it is for
// immediate use and not to be kept. The same holds for findCat() and findButton().
const Ribbon::Tab* Ribbon::findTab(const QString& key) const {
    for (const Tab& t : tabs_)
        if (t.key == key)
            return &t;
    return nullptr;
}

const Ribbon::Category* Ribbon::findCat(const QString& key) const {
    for (const Category& c : cats_)
        if (c.key == key)
            return &c;
    return nullptr;
}

const Ribbon::Button* Ribbon::findButton(const QString& key) const {
    for (const Button& b : buttons_)
        if (b.key == key)
            return &b;
    return nullptr;
}

// A number without an image gives a null icon, which clears the picture the button had.
void Ribbon::applyPicture(const Button& b) { b.widget->setIcon(images_.value(b.picture)); }

void Ribbon::applyTheme() {
    const Skin s = skinOf(theme_);
    // The hover and pressed colours are the same light ones in all themes, which is why those
    // states also set black text: the white of the black theme would be hard to read on them.
    const QString hoverTop = QStringLiteral("rgb(255,246,214)");
    const QString hoverBottom = QStringLiteral("rgb(255,217,124)");
    const QString hoverBorder = QStringLiteral("rgb(219,174,88)");
    const QString downTop = QStringLiteral("rgb(250,192,110)");
    const QString downBottom = QStringLiteral("rgb(255,226,150)");
    const QString downBorder = QStringLiteral("rgb(190,132,60)");

    // The first arg() call fills the nine lowest markers, %1 to %9, and the second the remaining
    // %10 to %14. The arguments must stay in the order of the numbers; a marker used twice, such
    // as %7, is filled in both places.
    setStyleSheet(QStringLiteral(
        "QToolButton[ribbonRole=\"tab\"] { color: %1; background: transparent; border: 1px solid transparent;"
        "  border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
        "  padding: 3px 10px 3px 10px; margin-top: 2px; }"
        "QToolButton[ribbonRole=\"tab\"]:hover, QToolButton[ribbonRole=\"tab\"]:focus { border-color: %2; background: %3; }"
        "QToolButton[ribbonRole=\"tab\"]:checked { color: %4; background: %5; border-color: %6; }"
        "QToolButton[ribbonRole=\"tab\"]:focus { text-decoration: underline; }"
        "QToolButton[ribbonRole=\"button\"] { color: %4; background: transparent; border: 1px solid transparent;"
        "  border-radius: 3px; padding: 2px 1px 2px 1px; }"
        "QToolButton[ribbonRole=\"button\"]:hover, QToolButton[ribbonRole=\"button\"]:focus { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        "  stop:0 %7, stop:1 %8); border-color: %9; color: black; }"
        "QToolButton[ribbonRole=\"button\"]:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        "  stop:0 %10, stop:1 %11); border-color: %12; color: black; }"
        "QToolButton[ribbonRole=\"launcher\"] { color: %13; background: transparent; border: none; padding: 0; }"
        "QToolButton[ribbonRole=\"launcher\"]:hover { background: %7; border: 1px solid %9; }"
        "QLabel[ribbonRole=\"cat\"] { color: %13; background: transparent; }"
        "QWidget[ribbonRole=\"sep\"] { background: %14; margin-top: 3px; margin-bottom: 3px; }")
                      .arg(rgb(s.tabText), rgb(s.border), rgb(s.back.lighter(112)), rgb(s.text), rgb(s.bodyTop),
                           rgb(s.border), hoverTop, hoverBottom, hoverBorder)
                      .arg(downTop, downBottom, downBorder, rgb(s.catText), rgb(s.separator)));
    // The stylesheet does not cover the background and the frame, which paintEvent() draws from
    // the same skin.
    update();
}

}  // namespace tk
