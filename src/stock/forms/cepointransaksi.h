/*
 * Declares the window that pairs the customer list with the movement list. The widgets and fill
 * methods are public because the exchange window sets the customer search and refreshes both lists
 * after a save.
 */
#pragma once
// The points window (`CePoinTransaksi`): the customers with their balances and their movements.
#include "ui/childform.h"

#include <QStringList>
#include <QVector>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tk {

class Db;
class ListView;

class CePoinTransaksi : public ChildForm {
    Q_OBJECT

public:
    CePoinTransaksi();

    QPushButton* CmdTukarPoin;
    QGroupBox* FramePelanggan;      // "PELANGGAN": the customers
    QGroupBox* FramePoinTransaksi;  // "TRANSAKSI POIN": the movements
    QPushButton* CmdPelangganRefresh;
    ListView* LVPelanggan;
    QLineEdit* TxtCariPelanggan;
    QPushButton* CmdShowTransaksi;
    QPushButton* CmdShowTransaksiAll;
    ListView* LVPoinTransaksi;
    QLineEdit* TxtCariPoinTransaksi;
    QPushButton* CmdKeluar;

    void IsiLVPelanggan();
    void LakukanPencarianPelanggan();
    void IsiLVPoinTransaksi();
    void IsiLVPoinTransaksiAll();
    void LakukanPencarianPoinTransaksi();

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Both helpers take the query as a function and run it inside withDb, so a new kind of search
    // needs only another read function that returns rows in the list's column order, without the
    // number.
    void fillCustomers(const std::function<QVector<QStringList>(Db&)>& read);
    void fillMovements(const std::function<QVector<QStringList>(Db&)>& read);
};

}  // namespace tk
