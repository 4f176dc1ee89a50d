#pragma once
// The goods list report `EeLaporanBarang` with its four printouts, and the stock-limit report
// `EeLaporanBarangStokLimit`, on the report window frame.
#include "reports/forms/reportwindow.h"
#include "reports/goodsreport.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tk {

// The goods of the category and supplier boxes with their stock, unit, prices and stock values, and
// the two value totals.
class EeLaporanBarang : public ReportWindow {
    Q_OBJECT

public:
    EeLaporanBarang();

    QLabel* LblKeluarMasuk;
    QComboBox* TxtKategori;
    QLabel* LblOperator;
    QComboBox* TxtSuplier;
    QLabel* TxtTotalNilaiBeli;
    QLabel* TxtTotalNilaiJual;
    QPushButton* CmdCetakKatalog;
    QPushButton* CmdCetakStok;
    QPushButton* CmdCetakStok2;

    void IsiLV1() override;
    void CetakLAPORAN() override;       // the goods list
    void CetakLAPORANStok();            // the stock-taking sheet
    void CetakLAPORANStok2();           // the ruled stock-taking sheet
    void CmdCetakKatalog_Click();       // the price catalogue

protected:
    QList<ListColumn> columns() const override;

private:
    void printSheet(reports::GoodsSheet sheet, const QString& documentTitle);

    QString totalBeli_, totalJual_;
};

// The goods of the two boxes below their minimum stock, numbered by their place among all the goods read.
class EeLaporanBarangStokLimit : public ReportWindow {
    Q_OBJECT

public:
    EeLaporanBarangStokLimit();

    QLabel* LblKeluarMasuk;
    QComboBox* TxtKategori;
    QLabel* LblOperator;
    QComboBox* TxtSuplier;

    void IsiLV1() override;
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;
};

void registerGoodsReportForms();

}  // namespace tk
