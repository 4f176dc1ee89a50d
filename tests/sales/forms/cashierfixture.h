#pragma once
// The cashier screens on real widgets: the windows of both screens registered, the settings store in
// a temporary folder, receipts and notes recorded, and the keys and boxes a cashier uses.
#include "io/settingsstore.h"
#include "masters/forms/mastersformsfixture.h"
#include "print/forms/printtarget.h"
#include "sales/forms/ccjual.h"
#include "sales/forms/ccjualback.h"
#include "support/fixtures.h"
#include "support/recordedprinter.h"
#include "support/recordedprints.h"
#include "ui/listview.h"

#include <QLineEdit>
#include <QTemporaryDir>

namespace tk::test {

class CashierFormsTest : public MastersFormsTest {
protected:
    QTemporaryDir dir;
    tk::test::RecordedPrints prints{66};
    const std::vector<std::unique_ptr<RecordingSurface>>& printouts = prints.all();  // every printout, oldest first

    void SetUp() override {
        MastersFormsTest::SetUp();
        if (HasFatalFailure() || !db)
            return;
        SettingsStore::setRoot(dir.filePath("config"));
    }
    // A goods row with its description "Deskripsi " + name, and the further columns given.
    void goods(const QString& kode, const QString& nama, const QString& satuan, const QString& stok, const QString& beli,
               const QString& jual, ColumnValues more = {}) {
        ColumnValues v{{"Kode", kode}, {"Nama", nama}, {"Satuan", satuan}, {"Jumlah", stok}, {"HargaBeli", beli},
                       {"HargaJual", jual}, {"Deskripsi", "Deskripsi " + nama}};
        v += more;
        seedRow(*db, "MASTERBARANG", v);
    }
    CcJual* openA() {
        showCashierScreenA();
        settle();
        return forms.get<CcJual>("CcJual");
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    // A key on the focused control of the screen, as the cashier presses it.
    static void key(QWidget* s, Qt::Key k) {
        QWidget* target = s->focusWidget() ? s->focusWidget() : s;
        QTest::keyClick(target, k);
    }
    // Screen A: types an entry and confirms it with Enter.
    static void scan(CcJual* s, const QString& entry) {
        s->TxtKode->clear();
        type(s->TxtKode, entry);
        QTest::keyClick(s->TxtKode, Qt::Key_Return);
    }
    // The cells of a line of the line list, columns 1 to 13.
    static QStringList row(CashierScreenBase* s, int r) {
        QStringList cells;
        for (int c = 1; c <= 13; ++c)
            cells << s->LV1->text(r, c);
        return cells;
    }
};

}  // namespace tk::test
