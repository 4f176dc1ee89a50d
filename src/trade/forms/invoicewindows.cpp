/*
 * Runs two dialogs whose data and actions come from the functions of a design. The detail dialog
 * asks the design for the list's current row on activation, reads that invoice's lines and keeps
 * them, so that printing works from what is shown while export reads the database again. The
 * cancel dialog lists an invoice's lines as its number is typed, then takes a cancellation through
 * right, question, database call and messages, and ends by refilling the invoice list.
 */
#include "trade/forms/invoicewindows.h"

#include "io/userfiles.h"
#include "print/forms/printtarget.h"
#include "ui/listform.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/forms/operatorforms.h"
#include "users/rights.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tk {

// ---------------------------------------------------------------------------------------------
// InvoiceDetailWindow

InvoiceDetailWindow::InvoiceDetailWindow(InvoiceDetailDesign design) : design_(std::move(design)) {
    setObjectName(design_.objectName);
    setWindowTitle(QStringLiteral("Daftar Detail "));
    if (!design_.windowModal)
        setWindowModality(Qt::NonModal);
    setFixedSize(twips(14295), twips(3345));
    setStayLoaded(true);
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    LV1 = f.list(QStringLiteral("LV1"), {0, 0, 14295, 2535});
    LV1->setColumns(design_.columns);
    // The array holds the addresses of the members so that the loop can set them. The labels stand
    // in two columns of three: i = 4 gives left 2040 and top 2640 + 240 * 1 = 2880.
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (int i = 0; i < 6; ++i)
        *labels[i] = f.label(QStringLiteral("Label%1").arg(i + 1), QStringLiteral("--"),
                             {i < 3 ? 120.0 : 2040.0, 2640.0 + 240 * (i % 3), 0, 0});
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    CmdOk = f.button(QStringLiteral("CmdOk"), QStringLiteral("OK"), {6360, 2640, 1815, 495}, tahoma);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {12000, 2880, 975, 255}, design_.commandLook);
    CmdEksport = f.button(QStringLiteral("CmdEksport"), QStringLiteral("Eksport"), {13080, 2880, 975, 255}, design_.commandLook);
    // OK hides the window instead of closing it; the next activation fills it again through
    // IsiLV1.
    connect(CmdOk, &QPushButton::clicked, this, &QWidget::hide);
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakStruk(); });
    connect(CmdEksport, &QPushButton::clicked, this, [this] { Eksport(); });
}

void InvoiceDetailWindow::onActivate() {
    move(0, 0);
    IsiLV1();
}

void InvoiceDetailWindow::IsiLV1() {
    const QStringList texts = design_.currentRow();
    // The list and lines_ are emptied together before anything is read, so without a current row,
    // or after a failed read, no lines of an earlier invoice are left to print.
    LV1->clear();
    lines_.clear();
    if (texts.isEmpty())
        return;
    const QString faktur = texts.value(0);
    if (withDb(this, [&](Db& db) { lines_ = design_.lines(db, faktur); })) {
        QVector<QStringList> cells;
        // lines_ keeps the whole records for printing, while the list gets only their cells,
        // without the first one.
        for (const DocumentDetailLine& l : lines_)
            cells.append(l.cells(0).mid(1));
        LV1->setRows(cells);
    }
    QLabel* labels[] = {Label1, Label2, Label3, Label4, Label5, Label6};
    for (int i = 0; i < 6; ++i) {
        // value(i) gives an empty text where the row has fewer than six, so a short row blanks the
        // label instead of reading out of range.
        labels[i]->setText(texts.value(i));
        // The label keeps its old size when its text changes, so a longer text would be cut off
        // without this.
        labels[i]->adjustSize();
    }
}

// Prints from the labels and lines_ as IsiLV1 last left them, with no new read, so the paper
// matches the window. An empty right skips the question.
void InvoiceDetailWindow::CetakStruk() {
    if (!design_.right.isEmpty() && !rightHeld(this, design_.right))
        return;
    DocumentDetailSnapshot s;
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6})
        s.labels << l->text();
    s.lines = lines_;
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, design_.printTitle);
    const bool sent = design_.print(*printer, s);
    tellPrintResult(this, sent, *printer);
}

// Takes the invoice from the list's row at the moment of the click and lets the design read its
// lines again; lines_ is not used here.
void InvoiceDetailWindow::Eksport() {
    const QStringList texts = design_.currentRow();
    if (texts.isEmpty() || (!design_.right.isEmpty() && !rightHeld(this, design_.right)))
        return;
    const QString faktur = texts.value(0);
    // The wait cursor covers only the database and file work. It is restored before the result is
    // looked at, so neither a failed export nor the messages below keep it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString path;
    const bool ok = withDb(this, [&](Db& db) { path = design_.exportLines(db, faktur); });
    QGuiApplication::restoreOverrideCursor();
    if (!ok)
        return;
    Msg::info(this, design_.exportMessage(path), QString(), Msg::Icon::Information);
    // By now the spreadsheet is written and its path told, so a program that does not open it
    // gives only a second message.
    if (!openWithDefaultProgram(path))
        Msg::info(this, cannotOpenMessage(path), QString(), Msg::Icon::Information);
}

// ---------------------------------------------------------------------------------------------
// InvoiceCancelWindow

InvoiceCancelWindow::InvoiceCancelWindow(InvoiceCancelDesign design) : design_(std::move(design)) {
    setObjectName(design_.objectName);
    setWindowTitle(QStringLiteral("HAPUS SATU TRANSAKSI"));
    setWindowModality(Qt::NonModal);
    setFixedSize(twips(7860), twips(design_.heightTwips));
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    // The box and both buttons share this top, and the list follows 600 twips lower: a top of 1200
    // puts the list at 1800.
    const double top = design_.rowTopTwips;
    Text1 = f.memo(QStringLiteral("Text1"), {120, 120, 7335, double(design_.explanationHeightTwips)});
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setPlainText(design_.explanation);
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(142, 176, 218));
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    Text1->setPalette(p);
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {120, top, 4335, 375}, Look::font(kSansSerif, 12));
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    CmdHapus = f.button(QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"), {4560, top, 1095, 375}, tahoma);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {6360, top, 1215, 375}, tahoma);
    LV1 = f.list(QStringLiteral("LV1"), {120, top + 600, 7575, 2295});
    LV1->setColumns(design_.columns);
    // Each change of the text reads the lines again, including the clear() after a cancellation.
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { LIHAT(); });
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapus_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &QWidget::close);
}

// Empties the list first, so an empty box or a failed read shows no lines. The || stops at an
// empty box, before the database is opened.
void InvoiceCancelWindow::LIHAT() {
    QVector<QStringList> rows;
    LV1->clear();
    if (TxtFaktur->text().isEmpty() || !withDb(this, [&](Db& db) { rows = design_.rows(db, TxtFaktur->text()); }))
        return;
    LV1->setRows(rows);
}

void InvoiceCancelWindow::CmdHapus_Click() {
    if (TxtFaktur->text().trimmed().isEmpty())
        return;
    if (!rightHeld(this, design_.right))
        return;
    // Reads the lines once more, so that the list behind the question shows what the database
    // holds now.
    LIHAT();
    if (!Msg::question(this, design_.question, QStringLiteral("Konfirmasi"), Msg::Icon::Question, Msg::Button::No))
        return;
    const QString faktur = TxtFaktur->text();
    InvoiceCancelDesign::Outcome outcome;
    // There are three ways on from here: a failed call ends silently in this method, a refusal
    // shows its text and leaves the number in the box, and success goes on to the messages.
    if (!withDb(this, [&](Db& db) { outcome = design_.cancel(db, faktur, OperatorAktif, QDateTime::currentDateTime()); }))
        return;
    if (!outcome.refusal.isEmpty()) {
        Msg::info(this, outcome.refusal, QString(), Msg::Icon::Warning);
        return;
    }
    // The fixed messages of the design come first, then the notes of this one cancellation, each
    // in its own box.
    for (const QString& m : design_.messages + outcome.notes)
        Msg::info(this, m, QString(), Msg::Icon::Information);
    TxtFaktur->clear();
    LIHAT();
    ListForm::refillLoaded(design_.listForm);
}

}  // namespace tk
