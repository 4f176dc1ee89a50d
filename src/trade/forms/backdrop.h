#pragma once
// The full-screen backdrop behind an entry screen (the cashier screens, the purchase form).
#include "ui/childform.h"
#include "ui/formbuilder.h"

#include <QString>

class QLabel;

namespace tk {

// The borderless, maximised window behind an entry screen (a cashier screen, the purchase form),
// with a line across its top: the shop's header line, or a caption of its own. Showing it shows the
// screen above it.
struct BackdropDesign {
    QString name, screen;        // the backdrop's own form name and that of the screen it stands behind
    QString label, caption;      // the top line's name, and its fixed text (none: the shop's header line)
    Place place{0, 0, 0, 0};
    Look look;
    bool ownWindow = false;      // a tool window of its own instead of a window of the MDI area
};

class CashierBackdrop : public ChildForm {
    Q_OBJECT

public:
    CashierBackdrop(const QString& name, const QString& screen, QWidget* parent = nullptr);
    explicit CashierBackdrop(BackdropDesign design, QWidget* parent = nullptr);

    QLabel* TxtHeader1;

    void MenampilkanHeaderFooter();
    // Closes the backdrop a moment after the screen closed.
    void Keluar();

protected:
    void onLoad() override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    BackdropDesign design_;
};

// Shows an entry screen's backdrop and the screen above it, at the front.
void showCashierScreen(const QString& backdrop, const QString& screen);

}  // namespace tk
