#pragma once
// The period windows of stock movements and profit: the stock in/out report `EeLaporanKeluarMasuk`
// with its three printouts, the profit and loss statement `EeLaporanLabaRugi` and the gross profit per
// sale `EeLaporanLabaKotor`. Each lists its period afresh on every activation and every change of a
// date or a filter box.
#include "reports/profitreports.h"
#include "reports/stockmovements.h"
#include "reports/forms/periodreportform.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tk {

class EeLaporanKeluarMasuk : public PeriodReportForm {
    Q_OBJECT

public:
    EeLaporanKeluarMasuk();

    QLabel* LblKeluarMasuk;
    QComboBox* TxtKeluarMasuk;
    QLabel* LblOperator;
    QComboBox* TxtOperator;
    QLabel* LblBarangKode;
    QComboBox* TxtBarangKode;
    QLabel* TxtBarangKode2;
    QLabel* TxtBarangNama;
    QLabel* TxtBarangKategori;
    QLabel* Label4;
    QLabel* TxtMasuk;
    QLabel* Label5;
    QLabel* TxtKeluar;
    QPushButton* CmdCetakMasuk;
    QPushButton* CmdCetakKeluar;

    void IsiLV1() override;
    void CetakLAPORAN() override;
    void CmdCetakMasuk_Click();
    void CmdCetakKeluar_Click();
    void TampilkanDataPelangganTerpilih();  // the goods of the goods box in the three goods labels
    void TampilkanUserName();
    void TampilkanKodeBarang();

protected:
    QList<ListColumn> columns() const override;
    void loadFilters() override;
    void layoutForm(int widthTwips, int heightTwips) override;

private:
    void print(reports::StockPrint which);
    reports::StockMovements report_;
};

class EeLaporanLabaRugi : public PeriodReportForm {
    Q_OBJECT

public:
    EeLaporanLabaRugi();

    void IsiLV1() override;
    void CetakLAPORAN() override;

protected:
    QList<ListColumn> columns() const override;
    void layoutForm(int widthTwips, int heightTwips) override;
};

class EeLaporanLabaKotor : public PeriodReportForm {
    Q_OBJECT

public:
    EeLaporanLabaKotor();

    QLabel* Label15;
    QLabel* TxtTotalHPP;
    QLabel* Label11;
    QLabel* TxtTotalLaba;

    void IsiLV1() override;
    void CetakLAPORAN() override { CetakLaporanDetail(); }
    void CetakLaporanDetail();

protected:
    QList<ListColumn> columns() const override;

private:
    reports::GrossProfit report_;
};

// Registers the stock in/out, profit and loss, gross profit and chart windows and the price catalogue.
void registerStockProfitReportForms();

}  // namespace tk
