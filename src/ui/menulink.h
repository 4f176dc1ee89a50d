#pragma once
// The entries of the menu windows (reports, back office): blue labels with a pointing hand in panels
// under a header band, which turn red under the pointer or with the keyboard's focus and act on a
// click, Enter or Space. Tab reaches them like any other control.
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace tk {

// Sets the text colour of a label while it is enabled (active and inactive window); a disabled one keeps
// the style's paler text.
void setEnabledTextColour(QWidget* widget, const QColor& colour);

// The panel header band: white over its left half, then fading to #D1DBF8 at the right edge.
QPixmap menuHeaderPicture();

// A menu window's title at 120, 0 twips: Arial Black 26.25 pt of black weight, dark blue, sized to
// its text.
QLabel* menuTitle(QWidget* window, const QString& text);

// A menu panel without border, placed in twips, and what lies at its top.
struct MenuPanel {
    QString frame, header, titleLabel, title;  // object names and the title's text
    double left = 0, top = 0, width = 0, height = 0;
    double bandWidth = 0, bandHeight = 0;  // the header band, stretched, at 0, 0
    double titleLeft = 120;                // the title stands at titleLeft, 120 on the band
};
// Makes the panel with its band and its title (Verdana 12 pt bold, dark blue); `title` receives the
// title's label when given.
QFrame* menuPanel(QWidget* parent, const MenuPanel& panel, QLabel** title = nullptr);

class MenuLink : public QLabel {
    Q_OBJECT

public:
    MenuLink(const QString& name, const QString& caption, QWidget* parent);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

signals:
    // The pointer moved over the entry, or the entry took the focus.
    void hovered();
    // A left click released over the entry, or Enter or Space with the focus on it.
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor colour_;
};

// An entry that its panel cuts off can be clicked where it shows, but Tab does not stop on it: the
// keyboard would rest on a caption that cannot be read, or that does not show at all. Call it once
// the entry stands at its place.
void passIfCutOff(MenuLink* entry);

// Where a menu window's keyboard comes back to: the control that opened a window from the menu.
// The workspace hides the maximised menu for a moment while the opened window takes its place, which
// moves the focus on to the next control; when the menu is active again, the focus goes back to the
// control that opened the window.
class MenuPlace {
public:
    void remember(QWidget* opener) { opener_ = opener; }
    // Called as the menu becomes active: after the workspace has shown it again, puts the focus back
    // on the remembered control if it is still enabled and shown, and forgets it.
    void restore(QWidget* menu);

private:
    QPointer<QWidget> opener_;
};

}  // namespace tk
