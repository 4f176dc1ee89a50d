#pragma once
// What the sales and the purchase lists share: the detail window of the list's current invoice
// (`InvoiceDetailWindow`: its lines, the six texts of the list's row, print and export) and the
// cancellation window of an invoice (`InvoiceCancelWindow`: the explanation, the invoice box, its
// lines and "HAPUS"). Each is set up by a small design of names, captions, rights and the functions
// that read, print, export and cancel; the windows of each side give only their design.
#include "print/columnprinter.h"
#include "core/detailline.h"
#include "db/db.h"
#include "ui/childform.h"
#include "ui/formbuilder.h"
#include "ui/listview.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVector>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tk {

struct InvoiceDetailDesign {
    QString objectName;
    bool windowModal = true;       // false: the list stays usable while it is open
    QList<ListColumn> columns;
    Look commandLook;              // the look of "Cetak" and "Eksport"
    QString right;                 // the right print and export ask for; none when empty
    QString printTitle;            // the title of the print job
    // The texts of columns 1 to 6 of the list's current row (the invoice number first); empty when
    // the list is not loaded or is empty.
    std::function<QStringList()> currentRow;
    // The invoice's lines. Throws DbError.
    std::function<QVector<DocumentDetailLine>(Db&, const QString&)> lines;
    std::function<bool(ColumnPrinter&, const DocumentDetailSnapshot&)> print;
    // Writes the invoice's lines into a new spreadsheet and gives its path. Throws DbError or UserFileError.
    std::function<QString(Db&, const QString&)> exportLines;
    std::function<QString(const QString&)> exportMessage;
};

class InvoiceDetailWindow : public OwnedDialog {
    Q_OBJECT

public:
    ListView* LV1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* CmdOk;
    QPushButton* CmdCetak;
    QPushButton* CmdEksport;

    void IsiLV1();      // the lines of the list's current invoice
    void CetakStruk();  // prints the lines shown
    void Eksport();     // the invoice's line rows into a new spreadsheet

protected:
    explicit InvoiceDetailWindow(InvoiceDetailDesign design);
    void onActivate() override;

private:
    InvoiceDetailDesign design_;
    QVector<DocumentDetailLine> lines_;
};

struct InvoiceCancelDesign {
    QString objectName;
    int heightTwips = 0;
    int explanationHeightTwips = 0;  // the height of the explanation above the invoice box
    int rowTopTwips = 0;             // the top of the invoice box and the buttons; the lines stand 600 below
    QString explanation;
    QList<ListColumn> columns;
    QString right;                   // the right "HAPUS" asks for
    QString question;                // asked before the cancellation
    QStringList messages;            // shown after it
    QString listForm;                // the list refilled after it
    // The rows of the invoice's lines as the window lists them; none for an unknown invoice. Throws DbError.
    std::function<QVector<QStringList>(Db&, const QString&)> rows;
    // Cancels the invoice for the operator at the moment given: gives the refusal's text (nothing was
    // changed, no message of the cancellation follows), or empty, with what is told after the messages.
    // Throws DbError.
    struct Outcome {
        QString refusal;
        QStringList notes;
    };
    std::function<Outcome(Db&, const QString&, const QString&, const QDateTime&)> cancel;
};

class InvoiceCancelWindow : public OwnedDialog {
    Q_OBJECT

public:
    QPlainTextEdit* Text1;
    QLineEdit* TxtFaktur;
    QPushButton* CmdHapus;
    QPushButton* CmdKeluar;
    ListView* LV1;

    void LIHAT();           // the lines of the invoice in the box
    void CmdHapus_Click();  // the cancellation

protected:
    explicit InvoiceCancelWindow(InvoiceCancelDesign design);
    void onActivate() override { LIHAT(); }

private:
    InvoiceCancelDesign design_;
};

}  // namespace tk
