#pragma once
// The main window with its ribbon.
#include <QMainWindow>

class QMdiArea;

namespace tk {
class Rights;
class Ribbon;
}

namespace tk {

class FrmUtama : public QMainWindow {
    Q_OBJECT
public:
    FrmUtama();
    Ribbon* ACPRibbon1;
    QMdiArea* mdi;
    void MenampilkanTitleBar();
    void ACPRibbon1_ButtonClick(const QString& key);
    // Builds the ribbon afresh from the rights of the operator now logged in.
    void rebuildRibbon();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void makeRibbon();
    void placeRibbon(const Rights* rights);  // nullptr: the ribbon without buttons
    void buildRibbon(const Rights* rights);
};

}  // namespace tk
