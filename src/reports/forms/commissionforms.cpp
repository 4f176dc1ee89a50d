/*
 * Builds the commission window, refills its list and ten amount labels from one report read, and
 * prints what they show. The constructor creates the labels in commissionAmounts() order and keeps
 * them in amounts_; the layout table, the named label pointers, the texts set by IsiLV1() and the
 * amounts copied by snapshot() all depend on that one order. Both printouts go through snapshot(),
 * which copies texts from the widgets instead of reading the report again, so paper and screen
 * agree. Only the header lines are read from the database at print time.
 */
#include "reports/forms/commissionforms.h"

#include "reports/forms/reportparts.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listview.h"
#include "ui/printnotice.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "users/rights.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tk {

namespace {

// Serves both as the window's object name and as its key in the form registry.
const QString kForm = QStringLiteral("EeLaporanKomisi");
const QColor kGreen(0, 128, 0);

// Where each amount's title and value stand in their frame, in commissionAmounts() order.
struct AmountPlace {
    // Object name of the title label only; the value label takes its name from
    // CommissionAmount::label.
    const char* titleName;
    double titleLeft, titleTop, valueLeft, valueTop;
};
// The constructor indexes this table with the position in commissionAmounts(), so a new amount
// needs a row here at the same index. Places are relative to the frame that holds the amount,
// which lets rows for different frames use the same coordinates.
const AmountPlace kPlaces[] = {
    {"Label11", 120, 120, 3000, 120}, {"Label6", 120, 480, 1440, 480},   {"Label3", 120, 840, 1440, 840},
    {"Label5", 120, 1200, 1440, 1200}, {"Label9", 2640, 480, 4320, 480}, {"Label8", 2640, 840, 4320, 840},
    {"Label7", 2640, 1200, 4320, 1200}, {"Label10", 120, 120, 2520, 120}, {"Label16", 120, 600, 1800, 600},
    {"Label12", 120, 840, 1800, 840},
};

}  // namespace

EeLaporanKomisi::EeLaporanKomisi() : FilteredListForm(QStringLiteral("LAPORAN KOMISI-KOMISI"), 30) {
    setObjectName(kForm);
    TxtHeader = placeTitleAndPeriod(this);

    const FormBuilder f = builder();
    FrameUmum = f.panel(QStringLiteral("FrameUmum"), {4920, 240, 5775, 1575}, QFrame::StyledPanel);
    jcFrames1 = f.panel(QStringLiteral("jcFrames1"), {10800, 240, 3855, 1575}, QFrame::StyledPanel);
    const Look sumTitle = Look::font(QStringLiteral("Arial Narrow"), 9.75, true).withColour(kGreen);
    const Look sumValue = Look::font(kSansSerif, 12, true).withColour(kGreen);
    const Look shareTitle = Look().withColour(kBlue);
    const Look shareValue = Look::font(kSansSerif, 9.75, true).withColour(kBlue);
    const QVector<reports::CommissionAmount>& amounts = reports::commissionAmounts();
    for (int i = 0; i < amounts.size(); ++i) {
        const reports::CommissionAmount& a = amounts[i];
        const AmountPlace& at = kPlaces[i];
        const FormBuilder in = f.in(a.staff ? jcFrames1 : FrameUmum);
        // An amount with percent 0 is a sum and is drawn in green; any other is a share and is
        // drawn in blue.
        const bool sum = a.percent == 0;
        QLabel* title =
            in.label(QString::fromLatin1(at.titleName), a.title, {at.titleLeft, at.titleTop, 0, 0}, sum ? sumTitle : shareTitle);
        QLabel* value = in.label(a.label, QStringLiteral("--"), {at.valueLeft, at.valueTop, 0, 0}, sum ? sumValue : shareValue);
        // A substitute font wider than the designed one must not push the title under its value.
        if (title->geometry().right() + twips(60) > value->x())
            value->move(title->geometry().right() + twips(60), value->y());
        // Appending in loop order is what makes the fixed indexes below and the index loop in
        // IsiLV1() valid.
        amounts_ << value;
    }
    // Inserting an amount anywhere but at the end of commissionAmounts() shifts these indexes, and
    // the pointers would then name the wrong labels.
    TxtTotalLabaUMUM = amounts_[0];
    TxtKomisiDokter = amounts_[1];
    TxtKomisiRS = amounts_[2];
    TxtKomisiRuangan = amounts_[3];
    TxtKomisiKaryawanNonMedis = amounts_[4];
    TxtKomisiKaryawanInstalasiFarmasi = amounts_[5];
    TxtKomisiDirekturRS = amounts_[6];
    TxtTotalLabaRS = amounts_[7];
    TxtKomisiRS2 = amounts_[8];
    TxtKomisiKaryawanInstalasiFarmasi2 = amounts_[9];

    const QColor darkRed(192, 0, 0);
    QLabel* hpp = f.label(QStringLiteral("Label15"), QStringLiteral("TotalHPP"), {1080, 3840, 0, 0},
                          Look::font(kSansSerif, 9.75, true).withColour(darkRed));
    TxtTotalHPP = f.label(QStringLiteral("TxtTotalHPP"), QStringLiteral("--"), {2400, 3840, 0, 0},
                          Look::font(kSansSerif, 12, true).withColour(darkRed));
    QLabel* komisi = f.label(QStringLiteral("Label4"), QStringLiteral("Total Komisi"), {795, 4920, 0, 0},
                             Look::font(kSansSerif, 9.75, true).withColour(kBlue));
    TxtTotalKomisi = f.label(QStringLiteral("TxtTotalKomisi"), QStringLiteral("--"), {2400, 4920, 0, 0},
                             Look::font(kSansSerif, 12, true).withColour(kBlue));
    for (QLabel* l : {hpp, TxtTotalHPP, komisi, TxtTotalKomisi})
        l->hide();

    for (QPushButton* b : {CmdCetak, CmdKeluar})
        b->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    // "Cetak" prints the commission split, not the summary.
    disconnect(CmdCetak, &QPushButton::clicked, this, nullptr);
    // The disconnect above drops every connection from the button's click to this window, so a
    // click runs the split printout alone.
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakLaporanDetail(); });
    setRefillOnActivate(true);
    setOpenMaximized(true);
}

// Column 0 is the running number. snapshot() copies columns 1 to 5 by index, so a column added or
// moved here means changing its index list too.
QList<ListColumn> EeLaporanKomisi::columns() const {
    return {{QStringLiteral("No"), 600},      {QStringLiteral("Faktur"), 2200}, {QStringLiteral("Tanggal"), 2000},
            {QStringLiteral("HPP"), 2000},    {QStringLiteral("Laba"), 2000},   {QStringLiteral("JenisPelanggan"), 2000}};
}

// Fills the list directly, without the base IsiLV1(): general rows first, then staff rows, then
// the labels from the same report, so list and amounts describe the same period.
void EeLaporanKomisi::IsiLV1() {
    LV1->clear();
    reports::CommissionReport report;
    // A failed read is shown; the list stays empty and every amount shows 0.
    if (!read([&](Db& db) { report = reports::commissionReport(db, TxtTanggal1->date(), TxtTanggal2->date()); }))
        report = {};
    // Each kind is numbered from 1.
    for (const reports::CommissionRow& r : report.umum)
        LV1->addRow(r.cells(0).mid(1));
    // Has to stand between the two loops: with three general and two staff rows the numbers run 1,
    // 2, 3, 1, 2. Both loops drop the row's first cell with mid(1), since the list numbers the
    // rows itself.
    LV1->restartNumbers();
    for (const reports::CommissionRow& r : report.rs)
        LV1->addRow(r.cells(0).mid(1));
    const QStringList texts = report.labelTexts();
    for (int i = 0; i < amounts_.size(); ++i) {
        // value() yields an empty text for an index past the end, so a shorter list would blank a
        // label instead of failing.
        amounts_[i]->setText(texts.value(i));
        // The label takes the size of its new text and keeps the position the constructor gave it.
        amounts_[i]->adjustSize();
    }
}

void EeLaporanKomisi::layoutForm(int W, int H) {
    FilteredListForm::layoutForm(W, H);
    placeReportButtons(this, W, H);
    // Comes last so that this place for CmdCetak wins over any set by the two calls above. With H
    // at 9000 the button's top is at 8000.
    placeTwips(CmdCetak, 4920, H - 1000, 1215, 375);
}

// The header is read first, so a failed read returns before anything is copied from the window and
// neither printout starts.
bool EeLaporanKomisi::snapshot(reports::CommissionSnapshot& s) {
    if (!read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return false;
    s.title = TxtHeader->text();
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.rows = LV1->texts({1, 2, 3, 4, 5});
    for (QLabel* l : amounts_)
        s.amounts << l->text();
    s.totalHpp = TxtTotalHPP->text();
    s.operatorName = OperatorAktif;
    return true;
}

void EeLaporanKomisi::CetakLaporanDetail() {
    reports::CommissionSnapshot s;
    if (snapshot(s))
        printOut(this, QStringLiteral("Laporan Komisi"), s, reports::printCommissionSplit);
}

// Differs from CetakLaporanDetail() only in the print function; the snapshot and the job title are
// the same.
void EeLaporanKomisi::CetakLAPORAN() {
    reports::CommissionSnapshot s;
    if (snapshot(s))
        printOut(this, QStringLiteral("Laporan Komisi"), s, reports::printCommissionSummary);
}

void registerCommissionReportForms() {
    // Only a factory is stored here; each call of it builds a new window.
    FormRegistry::instance().registerForm(kForm, FormKind::Child, [] { return new EeLaporanKomisi; });
}

}  // namespace tk
