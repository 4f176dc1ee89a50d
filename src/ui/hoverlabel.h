#pragma once
// A label that answers the pointer: it reports the pointer moving over it and a left click released
// on it, and keeps the colour of its text (the report menu's entries, the catalogue's "CLOSE").
#include <QColor>
#include <QLabel>

namespace tk {

class HoverLabel : public QLabel {
    Q_OBJECT

public:
    explicit HoverLabel(const QString& text, QWidget* parent = nullptr);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

signals:
    void hovered();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor colour_;
};

}  // namespace tk
