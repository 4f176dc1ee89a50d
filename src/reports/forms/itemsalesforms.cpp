/*
 * Implements the item tallies as one class, ItemTallyForm, whose kind selects the columns,
 * question, titles and query; the three subclasses add little more than an object name. CmdProses
 * asks for confirmation and calls IsiLV1, which runs the tally, keeps it in tally_ and lists
 * tally_.listed. Printing reads the cells back from the list, while export writes tally_.stored
 * without another query. The registration at the end also covers the two windows of one item's
 * lines.
 */
#include "reports/forms/itemsalesforms.h"

#include "reports/forms/eelaporanbeliperbarang.h"
#include "reports/forms/eelaporanjualperbarang.h"
#include "reports/forms/itemreportparts.h"

#include "reports/forms/periodreportform.h"
#include "reports/forms/reportparts.h"

#include "db/listquery.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/rights.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace tk {

using namespace itemreports;

namespace {

const QString kRanking = QStringLiteral("EeLaporanRatingBarang");
const QString kQuantity = QStringLiteral("EeLaporanJualJumlahTerjual");
const QString kBought = QStringLiteral("EeLaporanBeliJumlahDibeli");
// The caption of CmdProses at rest, used when it is built and again after each run.
const QString kIdle = QStringLiteral("PROSES LIHAT");

}  // namespace

// ---------------------------------------------------------------------------------------------
// The tally windows

ItemTallyForm::ItemTallyForm(reports::TallyKind kind, const QString& firstTitle)
    : FilteredListForm(firstTitle, 30), kind_(kind) {
    // No list source is installed in this class: IsiLV1 replaces the base fill and runs the tally
    // itself. The object name is left to the subclasses.
    TxtHeader = titleLabel(Label7, firstTitle);
    placeReportPeriod(this);
    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    LblKeluarMasuk = f.label(QStringLiteral("LblKeluarMasuk"), QStringLiteral("KATEGORI"), {4920, 1200, 1695, 255}, caption);
    TxtKategori = addFilterBox(QStringLiteral("TxtKategori"), {4920, 1440, 2055, 360}, {});
    LblOperator = f.label(QStringLiteral("LblOperator"), QStringLiteral("SUPLIER"), {7080, 1200, 1695, 255}, caption);
    TxtSuplier = addFilterBox(QStringLiteral("TxtSuplier"), {7080, 1440, 2055, 360}, {});
    // Reacts to a choice by the user only; activated is not emitted when code changes the box.
    for (QComboBox* box : {TxtKategori, TxtSuplier})
        connect(box, &QComboBox::activated, this, [this] { CmdKeluar->setFocus(); });
    const Look button = Look::font(QStringLiteral("Tahoma"), 9);
    CmdProses = f.button(QStringLiteral("CmdProses"), kIdle, {9240, 1200, 3255, 615}, button);
    connect(CmdProses, &QPushButton::clicked, this, [this] { CmdProses_Click(); });
    CmdCetak->setText(QStringLiteral("Cetak rating barang"));
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    CmdEksport = f.button(QStringLiteral("CmdEksport"), QStringLiteral("Eksport ke Excel"), {2280, 2400, 2055, 375}, button);
    connect(CmdEksport, &QPushButton::clicked, this, [this] { CmdEksport_Click(); });
    setFillOnRequest(true);
    setOpenMaximized(true);
}

// The columns depend on the kind: the ranking has six, the two quantity tallies nine, with the
// supplier before the counts and the final stock at the end. The texts from TallyRow::cells for
// the same kind must come in this order, since the list matches them by position.
QList<ListColumn> ItemTallyForm::columns() const {
    QList<ListColumn> c = {{QStringLiteral("No"), 600}, {QStringLiteral("Kode"), 1500}, {QStringLiteral("Nama"), 2500},
                           {QStringLiteral("Kategori"), 2200}};
    const bool quantity = kind_ != reports::TallyKind::Ranking;
    if (quantity)
        c << ListColumn{QStringLiteral("SuplierKode"), 2200} << ListColumn{QStringLiteral("SuplierNama"), 2200};
    c << ListColumn{QStringLiteral("Jumlah Transaksi"), 2200};
    // The two sales tallies share one caption here; only purchases have their own, wider column.
    if (kind_ == reports::TallyKind::QuantityBought)
        c << ListColumn{QStringLiteral("Jumlah Item Dibeli (total isi)"), 3200};
    else
        c << ListColumn{QStringLiteral("Jumlah Item Terjual"), 2200};
    if (quantity)
        c << ListColumn{QStringLiteral("Stok Akhir"), 2200};
    return c;
}

void ItemTallyForm::loadFilters() {
    TampilkanSuplier();
    TampilkanKATEGORI();
}

void ItemTallyForm::TampilkanKATEGORI() {
    QStringList values;
    // After a failed read values is empty, and the box is filled without any category.
    withDb(this, [&](Db& db) { values = columnValues(db, QStringLiteral("Kategori"), QStringLiteral("Kategori")); });
    setFilterItems(TxtKategori, values);
}

void ItemTallyForm::TampilkanSuplier() {
    QStringList values;
    withDb(this, [&](Db& db) { values = columnValues(db, QStringLiteral("MASTERSUPLIER"), QStringLiteral("Kode")); });
    setFilterItems(TxtSuplier, values);
}

// Both questions warn that the run may take long. The ranking passes No as the button and the
// quantity tallies pass Yes. Declining leaves the window untouched.
void ItemTallyForm::CmdProses_Click() {
    const bool ranking = kind_ == reports::TallyKind::Ranking;
    const bool go = ranking
        ? Msg::question(this,
                        QStringLiteral("Jika data barang lumayan banyak, proses ini akan memakan waktu yang cukup lama. "
                                       "Selama proses anda tidak boleh melakukan klik pada program, karena bisa membuat "
                                       "Not Responding. Apakah anda ingin melanjutkan ?"),
                        QStringLiteral("Konfirmasi"), Msg::Icon::Question, Msg::Button::No)
        : Msg::question(this,
                        QStringLiteral("Jika jumlah data cukup banyak, proses ini akan memerlukan waktu yang agak panjang. "
                                       "Apakah anda ingin melanjutkan?        "),
                        QString(), Msg::Icon::Question, Msg::Button::Yes);
    if (!go)
        return;
    CmdProses->setText(QStringLiteral("Proses, silakan tunggu..."));
    // Disabled for the length of the run so that it cannot be started twice. IsiLV1 also returns
    // here after a failed read, so the caption and the button are restored in that case too.
    CmdProses->setEnabled(false);
    IsiLV1();
    CmdProses->setText(kIdle);
    CmdProses->setEnabled(true);
}

// The result is first read into a local and moved to tally_ only on success. A failed run thus
// leaves the list, the heading and the data for export as the previous run left them, all still in
// agreement.
void ItemTallyForm::IsiLV1() {
    reports::ItemTally t;
    // The dates and boxes are read once, before the query starts, so the whole tally works from
    // one set of values.
    const QDate from = TxtTanggal1->date(), to = TxtTanggal2->date();
    const QString kategori = TxtKategori->currentText(), suplier = TxtSuplier->currentText();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = read([&](Db& db) { t = reports::runItemTally(db, kind_, from, to, kategori, suplier); });
    // Override cursors stack in Qt, so each one set needs one restore. It stands before the
    // failure check so that the early return cannot leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    if (!done)
        return;
    tally_ = std::move(t);
    QVector<QStringList> rows;
    rows.reserve(tally_.listed.size());
    // Only tally_.listed goes to the list; tally_.stored is kept for the export.
    for (const reports::TallyRow& r : tally_.listed)
        rows.append(r.cells(kind_));
    LV1->setRows(std::move(rows));
    // These headings are not all those of the constructors: the sold tally opens as LAPORAN JUMLAH
    // TERJUAL and becomes LAPORAN JUMLAH OBAT TERJUAL after its first fill.
    TxtHeader->setText(kind_ == reports::TallyKind::Ranking         ? QStringLiteral("LAPORAN RATING BARANG")
                       : kind_ == reports::TallyKind::QuantityBought ? QStringLiteral("LAPORAN JUMLAH OBAT DIBELI")
                                                                     : QStringLiteral("LAPORAN JUMLAH OBAT TERJUAL"));
    TxtHeader->adjustSize();
}

void ItemTallyForm::CetakLAPORAN() {
    reports::TallySnapshot s;
    s.kind = kind_;
    // A failed header read stops the printout before the list is touched.
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    QList<int> cells;
    // Leaves out the row number: cells 1 to 5 for the ranking, 1 to 8 for the quantity tallies.
    // Taking the bound from columns() keeps it right for each kind.
    for (int c = 1; c < columns().size(); ++c)
        cells << c;
    s.rows = LV1->texts(cells);
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.operatorName = OperatorAktif;
    printOn(this, TxtHeader->text(), [&s](ColumnPrinter& p) { return reports::printItemTally(p, s); });
}

void ItemTallyForm::CmdEksport_Click() {
    // Exports the last successful run, so boxes or dates changed since then have no effect until
    // CmdProses is run again. The Db argument goes unused.
    const QVector<reports::TallyRow> rows = tally_.stored;
    exportSheet(this, kind_ == reports::TallyKind::QuantityBought ? QStringLiteral("RatingBeliBarang") : QStringLiteral("RatingBarang"),
                [&rows](Db&) { return reports::tallySheet(rows); });
}

void ItemTallyForm::layoutForm(int W, int H) {
    // The base layout moves the list, so its earlier size has to be saved first for placeList.
    const QRect before = LV1->geometry();
    FilteredListForm::layoutForm(W, H);
    placeList(this, before, W, H);
    // Both buttons go on the row of CmdKeluar, at H - 1000. The print button ends at 2175 and the
    // export button starts at 2280, leaving a gap of 105 twips.
    placeTwips(CmdCetak, 120, H - 1000, 2055, 375);
    placeTwips(CmdEksport, 2280, H - 1000, 2055, 375);
}

EeLaporanRatingBarang::EeLaporanRatingBarang()
    : ItemTallyForm(reports::TallyKind::Ranking, QStringLiteral("LAPORAN RATING BARANG")) {
    setObjectName(kRanking);
    // The ranking never narrows by supplier: its box stays at "SEMUA", out of sight.
    LblOperator->hide();
    // A hidden box keeps its text, and IsiLV1 still passes that text to runItemTally.
    TxtSuplier->hide();
}

EeLaporanJualJumlahTerjual::EeLaporanJualJumlahTerjual()
    : ItemTallyForm(reports::TallyKind::QuantitySold, QStringLiteral("LAPORAN JUMLAH TERJUAL")) {
    setObjectName(kQuantity);
}

EeLaporanBeliJumlahDibeli::EeLaporanBeliJumlahDibeli()
    : ItemTallyForm(reports::TallyKind::QuantityBought, QStringLiteral("LAPORAN JUMLAH DIBELI")) {
    setObjectName(kBought);
}

// ---------------------------------------------------------------------------------------------

void registerItemSalesReportForms() {
    // kPerItem and kPurchasesPerItem are globals defined in another source file, so call this once
    // the program is running and not from a static initialiser, where they might not be
    // constructed yet.
    auto& reg = FormRegistry::instance();
    reg.registerForm(kRanking, FormKind::Child, [] { return new EeLaporanRatingBarang; });
    reg.registerForm(kQuantity, FormKind::Child, [] { return new EeLaporanJualJumlahTerjual; });
    reg.registerForm(kPerItem, FormKind::Child, [] { return new EeLaporanJualPerBarang; });
    reg.registerForm(kBought, FormKind::Child, [] { return new EeLaporanBeliJumlahDibeli; });
    reg.registerForm(kPurchasesPerItem, FormKind::Child, [] { return new EeLaporanBeliPerBarang; });
}

}  // namespace tk
