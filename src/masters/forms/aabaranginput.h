#pragma once
// The goods dialog.
#include "ui/recorddialog.h"

#include <QColor>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

// The goods dialog: one goods row in add or edit mode, with the automatic code, the echo of the
// cost price and the live margin.
class AaBarangInput : public RecordDialog {
    Q_OBJECT

public:
    explicit AaBarangInput(QWidget* owner = nullptr);

    QLineEdit* TxtKode;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtDeskripsi;
    QComboBox* TxtKategori;  // editable, the categories in its list
    QComboBox* TxtSatuan;    // editable, the units in its list
    QLineEdit* TxtHargaBeli;
    QLabel* LblHargaBeli;  // the cost price with digit grouping
    QLineEdit* TxtHargaJual;
    QLineEdit* TxtJumlah;
    QCheckBox* ChkPoinYaTidak;  // the goods earn reward points on cashier screen B
    QLabel* LblLaba;
    QLineEdit* TxtLaba;  // the margin in percent, read-only
    QPushButton* CmdKategori;
    QPushButton* CmdSatuan;
    QPushButton* CmdKodeAuto;

    // Refill the category (unit) list from its table, keeping the text the box shows.
    void IsiKategori();
    void IsiSatuan();

    void CmdKodeAuto_Click();
    void CmdKategori_Click();
    void CmdSatuan_Click();

    // Edit mode: the boxes from the stored row, texts without outer blanks, figures as plain numbers.
    void fillFrom(const Row& row);
    // What an edit save hands the list: the cells of the edited line, columns 1 to 8, as typed, but
    // the code as the save wrote it (codeToWrite()).
    void setOnEdited(std::function<void(const QStringList&)> onEdited) { onEdited_ = std::move(onEdited); }

    // The margin's back colour while the margin is normal (the dialog's own).
    QColor normalMarginColour() const;

protected:
    void simpanBaru() override { save(); }
    void simpanEdit() override { save(); }
    void onLoad() override;
    bool event(QEvent* event) override;

private:
    void save();
    void showCostEcho();
    void showMargin();

    std::function<void(const QStringList&)> onEdited_;
};

}  // namespace tk
