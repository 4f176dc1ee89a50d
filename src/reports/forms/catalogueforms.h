#pragma once
// The price catalogue `FrmKatalog`: a full-screen window of its own in which a keyword, or a scanned
// goods code and its Enter, lists the goods with their unit prices, five lines a goods row.
#include "reports/pricecatalogue.h"
#include "ui/menulink.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QLabel>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableView;

namespace tk {

// The catalogue's lines as the list shows them: "No", "Kode" and the visible text, the name lines red
// and bold in their last two columns.
class CatalogueModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;
    void setLines(QVector<reports::CatalogueLine> lines);
    const QVector<reports::CatalogueLine>& lines() const { return lines_; }
    void setBoldFont(const QFont& font) { bold_ = font; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<reports::CatalogueLine> lines_;
    QFont bold_;
};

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
    QTableView* LV1;
    QLabel* Ket1;
    MenuLink* TxtFullScreen;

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
    CatalogueModel* model() const { return model_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activated();
    CatalogueModel* model_;
    QLabel* background_ = nullptr;  // the theme's picture behind every control
    bool loaded_ = false;
};

}  // namespace tk
