#pragma once
// The back-office windows: the menu `FrmBackOffice` (imports, exports, label windows, automatic codes,
// wallpaper, backup), the automatic-code window `FrmKodeOtomatis`, and the database window
// `FrmPengaturanDBHapus` that the settings open (clearing tables, backup, restore).
#include "ui/childform.h"
#include "ui/menulink.h"

#include <QHash>

class QFrame;
class QLineEdit;
class QPushButton;

namespace tk {

// Registers the back-office windows with the form registry.
void registerBackOfficeForms();

class FrmBackOffice : public ChildForm {
    Q_OBJECT

public:
    FrmBackOffice();

    QLabel* Label7;
    QFrame* Frame1;  // imports
    QFrame* Frame2;  // exports
    QLabel* Label2;
    QLabel* Label16;
    QPushButton* CmdBarcode;
    QPushButton* CmdBarcode2;
    QPushButton* CmdKodeOtomatis;
    QPushButton* CmdWallpaper;
    QPushButton* CmdBackUpDatabase;
    QPushButton* CmdStokOpname;
    QPushButton* CmdKeluar;

    // The entry A1 … A6, A11 … A20, or nullptr.
    MenuLink* entry(const QString& name) const { return entries_.value(name); }
    QList<MenuLink*> entries() const { return entries_.values(); }

    void BiruSemuaTombol();
    // Enables each import entry whose window is built; the others stay disabled.
    void AturKetersediaanTombol();
    void bukaImport(const QString& entryName);
    void eksport(const QString& entryName);
    void CmdBarcode_Click();
    void CmdBarcode2_Click();
    void CmdKodeOtomatis_Click();
    void FungsiRubahWallpaper();
    void FungsiBackUpDatabase();
    void CmdStokOpname_Click();
    void CmdKeluar_Click();

protected:
    void onLoad() override;
    void onActivate() override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Opens the registered window after checking the right; nothing for an unregistered one.
    void open(const QString& form);
    QHash<QString, MenuLink*> entries_;
    // The entry or button that opened a window: the keyboard is back on it when the menu comes to
    // the front again.
    MenuPlace opened_;
};

class FrmKodeOtomatis : public ChildForm {
    Q_OBJECT

public:
    FrmKodeOtomatis();

    QLabel* Label1;
    QLineEdit* TxtFront;
    QLabel* Label2;
    QLineEdit* TxtBanyak;
    QLineEdit* TxtKode;
    QPushButton* CmdEksport;
    QPushButton* CmdKeluar;

    // One run: the list made anew in `KodeOtomatis`, then exported.
    void CmdEksport_Click();

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* event) override;
};

class FrmPengaturanDBHapus : public OwnedDialog {
    Q_OBJECT

public:
    explicit FrmPengaturanDBHapus(QWidget* owner = nullptr);

    QLabel* Label1;
    QPushButton* CmdBackup;
    QPushButton* Command2;
    QFrame* Frame1;
    QLabel* Label5;
    QPushButton* CmdClose;

    // The entry A1 … A12, or nullptr.
    MenuLink* entry(const QString& name) const { return entries_.value(name); }

    // The clear action of the entry.
    void hapus(const QString& entryName);
    void FungsiBackUpDatabase();
    void FungsiRestoreDatabase();

private:
    QHash<QString, MenuLink*> entries_;
};

}  // namespace tk
