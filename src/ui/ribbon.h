#pragma once
// The ribbon menu across the top of the main window: a row of tabs, and under it the categories of
// the selected tab side by side, each a group of large buttons with the category caption beneath.
// Buttons take their pictures by number from the image list and report clicks by their key.
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QStackedLayout;
class QToolButton;

namespace tk {

class Ribbon : public QWidget {
    Q_OBJECT

public:
    explicit Ribbon(QWidget* parent = nullptr);
    ~Ribbon() override;

    // Appends a tab. The first tab added becomes the selected one. A line break in the caption
    // (CR, LF or CR LF) becomes one blank; every other character is shown as it stands.
    // Returns false, adding nothing, when the key is already a tab's.
    bool AddTab(const QString& key, const QString& caption);

    // Appends a category to the tab `tabKey`. With `dialogLauncher` the caption row carries a small
    // launcher button that raises CatClick. Returns false, adding nothing, when the tab is unknown
    // or the key is already a category's.
    bool AddCat(const QString& key, const QString& tabKey, const QString& caption, bool dialogLauncher = false);

    // Appends a large button to the category `catKey`, its caption shown exactly (blanks
    // included) under picture number `picture` of the image list; a number the list does not hold
    // gives a button without a picture. `extra` is accepted for callers of the menu interface and
    // changes nothing; `toolTip` is shown on hover when not empty. The button is a QToolButton
    // whose objectName is the key. Returns nullptr, adding nothing, when the category is unknown or
    // the key is already a button's.
    QToolButton* AddButton(const QString& key, const QString& catKey, const QString& caption, int picture,
                           bool extra = false, const QString& toolTip = QString());

    // 0 black, 1 blue, 2 silver; any other value is stored as 0. Setting it re-skins the ribbon
    // and sets BackColor.
    void setTheme(int theme);
    int Theme() const { return theme_; }

    // The theme's background colour, which the main window and the forms take over.
    QColor BackColor() const;
    // The theme's background picture (692 x 278 pixels, a vertical gradient).
    QPixmap LoadBackground() const;

    static QColor themeBackColor(int theme);
    static QPixmap themeBackground(int theme);

    void setImageList(const QHash<int, QIcon>& images);
    QHash<int, QIcon> ImageList() const { return images_; }

    // True centres the categories of a tab across the ribbon's width; false packs them at the left.
    void setButtonCenter(bool center);
    bool ButtonCenter() const { return buttonCenter_; }

    // Lays out the tabs, categories and buttons added so far: pictures from the image list, the
    // selected tab's categories shown, the ribbon's height fitted to its content.
    void Refresh();

    // The button added under `key`, or nullptr.
    QToolButton* button(const QString& key) const;
    // Button keys in layout order (tab by tab, category by category, buttons in the order added);
    // with a tab key only that tab's buttons, with an empty key all of them.
    QStringList buttonKeys(const QString& tabKey = QString()) const;
    QStringList tabKeys() const;
    // The captions as the tabs show them (line breaks already made blanks).
    QStringList tabCaptions() const;
    QStringList catKeys(const QString& tabKey) const;
    QString catCaption(const QString& catKey) const;
    // The tab key that owns the category `catKey`, or an empty text.
    QString catTab(const QString& catKey) const;

    QString selectedTab() const;
    // Shows the categories of the tab `key`; an unknown key changes nothing. Raises no signal.
    void selectTab(const QString& key);

    // Gives the keyboard to the ribbon: the selected tab takes the focus. From there the arrows and
    // Tab walk the tabs and buttons, and Enter or Space presses the one in focus.
    void focusSelectedTab();

    QToolButton* tabButton(const QString& key) const;
    QLabel* catLabel(const QString& catKey) const;
    QToolButton* catLauncher(const QString& catKey) const;

signals:
    void ButtonClick(const QString& key, const QString& caption);
    void TabClick(const QString& key);
    void CatClick(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tab {
        QString key;
        QString caption;
        QToolButton* widget = nullptr;
        QWidget* page = nullptr;
        QHBoxLayout* cats = nullptr;
        QSpacerItem* lead = nullptr;
        QStringList catKeys;
    };
    struct Category {
        QString key;
        QString tabKey;
        QString caption;
        bool launcher = false;
        QWidget* group = nullptr;
        QHBoxLayout* buttons = nullptr;
        QLabel* label = nullptr;
        QToolButton* launcherButton = nullptr;
        QStringList buttonKeys;
    };
    struct Button {
        QString key;
        QString catKey;
        QString caption;
        int picture = 0;
        bool extra = false;
        QToolButton* widget = nullptr;
    };

    bool arrowKey(QObject* watched, int key);
    const Tab* findTab(const QString& key) const;
    const Category* findCat(const QString& key) const;
    const Button* findButton(const QString& key) const;
    void applyPicture(const Button& b);
    void applyTheme();
    void fitCaptions();

    QList<Tab> tabs_;
    QList<Category> cats_;
    QList<Button> buttons_;
    QHash<int, QIcon> images_;
    int theme_ = 0;
    bool buttonCenter_ = false;
    QString selected_;

    QHBoxLayout* tabRow_ = nullptr;
    QWidget* body_ = nullptr;
    QStackedLayout* pages_ = nullptr;
    QButtonGroup* tabGroup_ = nullptr;
};

}  // namespace tk
