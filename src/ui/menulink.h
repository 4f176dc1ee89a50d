#pragma once
// The entries of the menu windows (reports, back office): blue labels with a pointing hand in panels
// under a header band, which turn red under the pointer and act on a click.
#include <QColor>
#include <QLabel>
#include <QPixmap>

namespace tk {

// Sets the text colour of a label in every state; a disabled one shows it paler.
void setTextColour(QWidget* widget, const QColor& colour);

// The panel header band: white over its left half, then fading to #D1DBF8 at the right edge.
QPixmap menuHeaderPicture();

class MenuLink : public QLabel {
    Q_OBJECT

public:
    MenuLink(const QString& name, const QString& caption, QWidget* parent);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

signals:
    // The pointer moved over the entry.
    void hovered();
    // A left click released over the entry.
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor colour_;
};

}  // namespace tk
