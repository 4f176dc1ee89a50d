#pragma once
// The price catalogue `FrmKatalog`: a full-screen window of its own in which a keyword, or a scanned
// goods code and its Enter, lists the goods with their unit prices, five lines a goods row.
#include "ui/hoverlabel.h"

#include <QLabel>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tk {

class FrmKatalog : public QWidget {
    Q_OBJECT

public:
    FrmKatalog();

    QLabel* Label7;
    QLabel* TxtHeader01;
    QLabel* TxtHeader02;
    QLabel* TxtHeader03;
    QLabel* Label1;
    QLineEdit* TxtCari;
    QPushButton* CmdCari;
    QPushButton* CmdSemua;
    QPushButton* CmdCetak;
    QTableWidget* LV1;
    QLabel* Ket1;
    HoverLabel* TxtFullScreen;

    void LakukanPencarian();
    void MenampilkanHeaderFooter();
    void Header();
    void BiruSemuaTombol();
    void IsiLV1() {}  // the list is filled by the search only

    void CmdCari_Click();
    void CmdSemua_Click();
    void CmdCetak_Click();

    // The visible text of every list line, in list order.
    QStringList lines() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated();
    QLabel* background_ = nullptr;  // the theme's picture behind every control
    bool loaded_ = false;
};

}  // namespace tk
