#pragma once
// The cash book list (`FrmKas`).
#include "finance/forms/cashlistform.h"

namespace tk {

class FrmKas : public CashListForm {
    Q_OBJECT

public:
    FrmKas();

protected:
    void tambah() override;
    void rubah(const QString& key) override;
    int hapusData(Db& db, const QString& key) override;
    void rowRemoved(int row) override;
};

}  // namespace tk
