#include "purchasing/forms/purchaselistforms.h"

#include "core/numbers.h"
#include "io/userfiles.h"
#include "print/forms/printtarget.h"
#include "purchasing/forms/purchaseforms.h"
#include "purchasing/purchasecancel.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/listview.h"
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

using namespace purchasing;

namespace {

const QString kList = QStringLiteral("BbBeliTabel");
const QString kDetail = QStringLiteral("BbBeliTabelDetail");
const QString kCancel = QStringLiteral("BbBeliHapus");

BbBeliTabel* loadedList() { return dynamic_cast<BbBeliTabel*>(FormRegistry::instance().loaded(kList)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// BbBeliTabelDetail

BbBeliTabelDetail::BbBeliTabelDetail() {
    setObjectName(kDetail);
    setWindowTitle(QStringLiteral("Daftar Detail "));
    setWindowModality(Qt::NonModal);
    setFixedSize(twips(14295), twips(3345));
    setStayLoaded(true);
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    LV1 = f.list(QStringLiteral("LV1"), {0, 0, 14295, 2535});
    LV1->setColumns({{QStringLiteral("No"), 800},
                     {QStringLiteral("Faktur"), 2400},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 3000},
                     {QStringLiteral("Jumlah"), 1000},
                     {QStringLiteral("Satuan"), 1000},
                     {QStringLiteral("Harga"), 1200},
                     {QString(), 0},
                     {QStringLiteral("Total"), 1200}});
    QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (int i = 0; i < 6; ++i)
        *labels[i] = f.label(QStringLiteral("Label%1").arg(i + 1), QStringLiteral("--"),
                             {i < 3 ? 120.0 : 2040.0, 2640.0 + 240 * (i % 3), 0, 0});
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    const Look blue = tahoma.withColour(QColor(0, 0, 128));
    CmdOk = f.button(QStringLiteral("CmdOk"), QStringLiteral("OK"), {6360, 2640, 1815, 495}, tahoma);
    CmdCetak = f.button(QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), {12000, 2880, 975, 255}, blue);
    CmdEksport = f.button(QStringLiteral("CmdEksport"), QStringLiteral("Eksport"), {13080, 2880, 975, 255}, blue);
    connect(CmdOk, &QPushButton::clicked, this, &QWidget::hide);
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakStruk(); });
    connect(CmdEksport, &QPushButton::clicked, this, [this] { Eksport(); });
}

void BbBeliTabelDetail::onActivate() {
    move(0, 0);
    IsiLV1();
}

void BbBeliTabelDetail::IsiLV1() {
    BbBeliTabel* list = loadedList();
    LV1->clear();
    lines_.clear();
    if (!list || list->LV1->isEmpty())
        return;
    const QString faktur = list->currentFaktur();
    if (withDb(this, [&](Db& db) { lines_ = purchaseDetailLines(db, faktur); })) {
        QVector<QStringList> cells;
        for (const PurchaseDetailLine& l : lines_)
            cells.append(l.cells(0).mid(1));
        LV1->setRows(cells);
    }
    const QStringList texts = list->currentLabels();
    QLabel* labels[] = {Label1, Label2, Label3, Label4, Label5, Label6};
    for (int i = 0; i < 6; ++i) {
        labels[i]->setText(texts.value(i));
        labels[i]->adjustSize();
    }
}

void BbBeliTabelDetail::CetakStruk() {
    if (!rightHeld(this, QStringLiteral("PembelianB")))
        return;
    PurchaseDetailSnapshot s;
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6})
        s.labels << l->text();
    s.lines = lines_;
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, QStringLiteral("Detail Pembelian"));
    const bool sent = printPurchaseDetail(*printer, s);
    tellPrintResult(this, sent, printer->destination());
}

void BbBeliTabelDetail::Eksport() {
    BbBeliTabel* list = loadedList();
    if (!list || list->LV1->isEmpty() || !rightHeld(this, QStringLiteral("PembelianB")))
        return;
    const QString faktur = list->currentFaktur();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString path;
    const bool ok = withDb(this, [&](Db& db) { path = exportPurchaseDetail(db, faktur); });
    QGuiApplication::restoreOverrideCursor();
    if (!ok)
        return;
    Msg::info(this, purchaseDetailExportMessage(path), QString(), Msg::Icon::Information);
    if (!openWithDefaultProgram(path))
        Msg::info(this, cannotOpenMessage(path), QString(), Msg::Icon::Information);
}

// ---------------------------------------------------------------------------------------------
// BbBeliHapus

BbBeliHapus::BbBeliHapus() {
    setObjectName(kCancel);
    setWindowTitle(QStringLiteral("HAPUS SATU TRANSAKSI"));
    setWindowModality(Qt::NonModal);
    setFixedSize(twips(7860), twips(6045));
    Theme::instance().applyBackground(this, Theme::Input);
    FormBuilder f(this);
    Text1 = f.memo(QStringLiteral("Text1"), {120, 120, 7335, 2655});
    Text1->setReadOnly(true);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setPlainText(purchaseCancelExplanation());
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, QColor(142, 176, 218));
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    Text1->setPalette(p);
    TxtFaktur = f.textBox(QStringLiteral("TxtFaktur"), {120, 3000, 4335, 375}, Look::font(QStringLiteral("MS Sans Serif"), 12));
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    CmdHapus = f.button(QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"), {4560, 3000, 1095, 375}, tahoma);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), {6360, 3000, 1215, 375}, tahoma);
    LV1 = f.list(QStringLiteral("LV1"), {120, 3600, 7575, 2295});
    LV1->setColumns({{QStringLiteral("NO"), 0},
                     {QStringLiteral("Kode"), 2000},
                     {QStringLiteral("Nama"), 3000},
                     {QStringLiteral("Jumlah"), 1400},
                     {QStringLiteral("Satuan"), 1400},
                     {QString(), 0},
                     {QStringLiteral("Harga"), 1500},
                     {QString(), 0},
                     {QString(), 0},
                     {QStringLiteral("Total"), 1500},
                     {QString(), 0}});
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { LIHAT(); });
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapus_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void BbBeliHapus::LIHAT() {
    QVector<PurchaseDetailLine> lines;
    LV1->clear();
    if (TxtFaktur->text().isEmpty() || !withDb(this, [&](Db& db) { lines = purchaseDetailLines(db, TxtFaktur->text()); }))
        return;
    QVector<QStringList> rows;
    for (const PurchaseDetailLine& l : lines) {
        const QString harga = plainNumber(leadingNumber(l.hargaJual));
        rows.append({l.kode.trimmed(), l.nama.trimmed(), plainNumber(leadingNumber(l.jumlah)), l.satuan.trimmed(), harga, harga,
                     plainNumber(leadingNumber(l.diskon)), QString(), plainNumber(leadingNumber(l.total)), QString()});
    }
    LV1->setRows(rows);
}

void BbBeliHapus::CmdHapus_Click() {
    if (TxtFaktur->text().trimmed().isEmpty())
        return;
    if (!rightHeld(this, QStringLiteral("PembelianB")))
        return;
    LIHAT();
    if (!Msg::question(this, cancelQuestion(), QStringLiteral("Konfirmasi"), Msg::Icon::Question, Msg::Button::No))
        return;
    const QString faktur = TxtFaktur->text();
    if (!withDb(this, [&](Db& db) { cancelPurchase(db, faktur, OperatorAktif, QDateTime::currentDateTime()); }))
        return;
    for (const QString& m : purchaseCancelMessages())
        Msg::info(this, m, QString(), Msg::Icon::Information);
    TxtFaktur->clear();
    LIHAT();
    ListForm::refillLoaded(kList);
}

// ---------------------------------------------------------------------------------------------

void registerPurchaseListForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kDetail, FormKind::OwnedWindow, [] { return new BbBeliTabelDetail; });
    forms.registerForm(kCancel, FormKind::OwnedWindow, [] { return new BbBeliHapus; });
}

}  // namespace tk
