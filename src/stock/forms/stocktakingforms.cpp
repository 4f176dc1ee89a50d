/*
 * Lists the stock counts of a period and takes in new ones. The list window reads its rows through
 * a typed source, either by search word or by period and filter boxes, and its add action opens a
 * fresh entry dialog. There the code box leads: a change of the code looks the goods up, fills the
 * locked boxes and works out the difference again. The picker writes into that same code box and
 * then runs the same look-up. Saving checks the entry, posts it, closes the dialog and has the
 * list refilled.
 */
#include "stock/forms/stocktakingforms.h"

#include "core/numbers.h"
#include "db/catalogue.h"
#include "db/keyedrecords.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/keypreview.h"
#include "ui/listview.h"
#include "ui/messages.h"
#include "ui/printnotice.h"
#include "ui/textcolour.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/login.h"
#include "users/rights.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace tk {

namespace {

// These names are both registry keys and object names; the constructors, `tambah`, the picker
// button and the registration below all rely on the same strings.
const QString kList = QStringLiteral("DjStokOpname");
const QString kInput = QStringLiteral("DjStokOpnameInput");
const QString kPicker = QStringLiteral("DjStokOpnameInputBarang");
const QString kTitle = QStringLiteral("STOK OPNAME / KOREKSI STOK");
const QColor kTitleBlue(0, 0, 0xC0);
// Offered by the list's filter and by the entry dialog. The dialog also takes a typed reason, so
// stored reasons can lie outside these three.
const QStringList kReasons = {QStringLiteral("Hilang"), QStringLiteral("Rusak"), QStringLiteral("Dipakai sendiri")};

FormRegistry& reg() { return FormRegistry::instance(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// DjStokOpname

DjStokOpname::DjStokOpname() : FilteredListForm(kTitle, 0) {
    setObjectName(kList);
    setWindowRight(this, QStringLiteral("StokOpname"));  // its printout needs the ribbon's right, read again each time
    // The form takes over the source; `rows_` is only a plain pointer to it, kept so that `rows()`
    // can hand out the typed rows.
    rows_ = setSource(std::make_unique<TypedListSource<stock::StockCountRow>>(
        [](Db& db, const ListFilter& f) {
            // A search sets the period, the reason and the operator aside; these three count only
            // while nothing is searched.
            const stock::StockCountList list =
                f.searched ? stock::searchStockCounts(db, f.search)
                           : stock::stockCountList(db, f.from, f.to, f.box(QStringLiteral("TxtAlasan")),
                                                   f.box(QStringLiteral("TxtOperator")));
            // The total travels with its rows, so the figure shown belongs to the same reading of
            // the database as the list.
            return ListPage<stock::StockCountRow>{list.rows, list.totalText()};
        },
        QStringLiteral("0")));
    TxtJudul = Label7;
    TxtJudul->setObjectName(QStringLiteral("TxtJudul"));
    TxtJudul->move(twips(4800), twips(120));
    setTextColour(TxtJudul, kTitleBlue);

    placePeriodFrame(120);
    CmdRefresh->hide();

    const FormBuilder f = builder();
    const Look caption = Look::font(kSansSerif, 9.75).withColour(kBlue);
    f.label(QStringLiteral("Label3"), QStringLiteral("ALASAN"), {4920, 840, 1695, 255}, caption);
    TxtAlasan = addFilterBox(QStringLiteral("TxtAlasan"), {4920, 1080, 1815, 360}, kReasons);
    f.label(QStringLiteral("Label5"), QStringLiteral("OPERATOR"), {6840, 840, 1695, 255}, caption);
    // Made without names; `TampilkanUserName` brings them from the database, as they can change
    // while the program runs.
    TxtOperator = addFilterBox(QStringLiteral("TxtOperator"), {6840, 1080, 1695, 360}, {});
    f.label(QStringLiteral("Label4"), QStringLiteral("TOTAL SELISIH"), {8760, 840, 2055, 255}, caption);
    TxtTotalGrandTotal = f.label(QStringLiteral("TxtTotalGrandTotal"), QStringLiteral("TOTAL SELISIH"), {8760, 1080, 2055, 270},
                                 Look::font(QStringLiteral("Verdana"), 12, true).withColour(kBlue));
    TxtTotalGrandTotal->setAutoFillBackground(true);
    Theme::setBackgroundColor(TxtTotalGrandTotal, Qt::white);
    setTotalLabel(TxtTotalGrandTotal);

    CmdTambah->setText(QStringLiteral("&Tambah"));
    CmdTambah->setFont(fontPt(QStringLiteral("Microsoft Sans Serif"), 8.25));
    CmdCetak->setFont(fontPt(QStringLiteral("Tahoma"), 9));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    // The same right is handed to the posting in `CmdSimpan_Click`, so both places must name it
    // alike.
    setRights(QStringLiteral("StokOpnameA"), QString(), QString());
    setButtons(true, false, false);
    // `onActivate` fills the list itself through `IsiLV1`; a refill by the base class as well
    // would read the same rows twice.
    setRefillOnActivate(false);
    setOpenMaximized(true);
    ukuranDanTataLetak();
}

QList<ListColumn> DjStokOpname::columns() const {
    // The order is a contract with `CetakLAPORAN`, which picks cells by position: counted from 0,
    // columns 2 to 10 run from the code to the reason. A column put in or moved here shifts the
    // printout. The Id column has width 0 and so stays out of sight.
    QList<ListColumn> c = {{QStringLiteral("No"), 800}, {QStringLiteral("Id "), 0}, {QStringLiteral("Kode "), 1800},
                           {QStringLiteral("Nama "), 3000}};
    for (const char* t : {"Satuan ", "HargaBeli ", "StokKomputer ", "StokNyata ", "Selisih ", "TotalSelisih ", "Alasan ",
                          "Tanggal ", "Operator "})
        c.append({QString::fromLatin1(t), 1500});
    return c;
}

void DjStokOpname::TampilkanUserName() {
    QStringList users;
    // If the read fails, `users` stays empty and the filter gets no operator names.
    read([&](Db& db) { users = operatorNames(db); });
    setFilterItems(TxtOperator, users);
}

void DjStokOpname::loadFilters() { TampilkanUserName(); }

// Activation: the rights, the operator filter back to "SEMUA", the period list, the search placeholder.
void DjStokOpname::onActivate() {
    AturKetersediaanTombol();
    // The operator box is reset before the list is filled, so the rows match the filter the user
    // then sees.
    TampilkanUserName();
    IsiLV1();
    FilteredListForm::onActivate();
}

void DjStokOpname::tambah() {
    auto* input = RecordDialog::openFresh<DjStokOpnameInput>(kInput);
    if (!input)
        return;
    // The window gets the focus before its code box, since an entry begins with the code.
    reg().focus(kInput);
    input->TxtKode->setFocus();
}

void DjStokOpname::layoutForm(int W, int H) {
    // The base class lays out its controls first; the placements below then overrule it. All
    // measures are twips.
    FilteredListForm::layoutForm(W, H);
    // In a very small window the list would get a negative size, so it keeps its former place.
    // Otherwise its lower edge lies at H - 1140, always 140 above the button row: with H = 9000 it
    // is 6300 high, ends at 7860, and the buttons start at 8000.
    if (H - 2700 >= 0 && W - 500 >= 0)
        placeTwips(LV1, 120, 1560, W - 500, H - 2700);
    placeTwips(CmdTambah, 240, H - 1000, 2415, 375);
    placeTwips(CmdCetak, 2760, H - 1000, 735, 375);
    placeTwips(CmdKeluar, W - 1600, H - 1000, 1095, 375);
    // The search box takes what the buttons on both sides leave and stands centred: W = 12000
    // gives a width of 3000 at 4500. Below W = 3000 the sum would turn negative, hence the floor
    // of 0.
    const int searchWidth = std::max(0, W / 3 - 1000);
    placeTwips(TxtCari, (W - searchWidth) / 2, H - 1000, searchWidth, 360);
}

void DjStokOpname::CetakLAPORAN() {
    stock::StockCountSnapshot s;
    // The report is taken from the window as it stands, cells, filters and total alike, so it
    // shows what the user sees; only the header lines come from the database.
    s.rows = LV1->texts({2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The rows are tested first, so an empty list ends here without a database call. A failed
    // header read also ends without a printout.
    if (s.rows.isEmpty() || !read([&](Db& db) { s.header = HeaderLines::read(db); }))
        return;
    s.tgl1 = TxtTgl1->text();
    s.tgl2 = TxtTgl2->text();
    s.total = TxtTotalGrandTotal->text();
    s.alasan = TxtAlasan->currentText();
    s.operatorFilter = TxtOperator->currentText();
    s.operatorName = OperatorAktif;
    printOn(this, QStringLiteral("Stok Opname"), [&](ColumnPrinter& p) { return stock::printStockCounts(p, s); });
}

// ---------------------------------------------------------------------------------------------
// DjStokOpnameInput

DjStokOpnameInput::DjStokOpnameInput(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(kInput);
    setWindowTitle(QString());
    Theme::instance().applyBackground(this, Theme::Input);
    setFixedSize(twips(6435), twips(6930));
    const FormBuilder f(this, Look::font(kSansSerif, 9.75));
    QFont title = fontPt(QStringLiteral("Arial Black"), 15.75);
    TxtHeader = f.label(QStringLiteral("TxtHeader"), kTitle, {240, 0, 5640, 450}, Look().withColour(kTitleBlue));
    TxtHeader->setFont(title);
    struct Box {
        const char* label;
        const char* caption;
        const char* name;
        double top, width;
        bool locked;
    };
    // The row order is tied to the indexes of `edits` below and to the count 8; a box put in the
    // middle shifts the assignments after it. The locked boxes are filled by the look-up or by
    // `hitungSelisih`, the other two by the user.
    const Box boxes[] = {
        {"Label2", "Kode :", "TxtKode", 960, 2055, false},
        {"Label3", "Nama :", "TxtNama", 1440, 3855, true},
        {"Label1", "Satuan :", "TxtSatuan", 1920, 1455, true},
        {"Label10", "Harga Beli :", "TxtHargaBeli", 2400, 1455, true},
        {"Label24", "Stok Komputer :", "TxtStokKomputer", 2880, 1455, true},
        {"Label6", "Stok Nyata :", "TxtStokNyata", 3360, 1455, false},
        {"Label5", "Selisih :", "TxtSelisih", 3840, 1455, true},
        {"Label4", "Total Selisih Rp :", "TxtTotalSelisih", 4320, 1455, true},
    };
    QLineEdit* edits[8];
    for (int i = 0; i < 8; ++i) {
        const Box& b = boxes[i];
        f.label(QString::fromLatin1(b.label), QString::fromLatin1(b.caption), {120, b.top, 1700, 300}, Look().right());
        edits[i] = f.textBox(QString::fromLatin1(b.name), {1920, b.top, b.width, 360});
        edits[i]->setReadOnly(b.locked);
        if (b.locked)
            Theme::setBackgroundColor(edits[i], palette().color(QPalette::Window));
    }
    TxtKode = edits[0];
    TxtNama = edits[1];
    TxtSatuan = edits[2];
    TxtHargaBeli = edits[3];
    TxtStokKomputer = edits[4];
    TxtStokNyata = edits[5];
    TxtSelisih = edits[6];
    TxtTotalSelisih = edits[7];
    CmdKodeBarang = f.button(QStringLiteral("CmdKodeBarang"), QString(), {4080, 1080, 255, 255});
    f.label(QStringLiteral("Label7"), QStringLiteral("Alasan :"), {120, 4800, 1700, 300}, Look().right());
    TxtAlasan = f.combo(QStringLiteral("TxtAlasan"), {1920, 4800, 1455, 360});
    TxtAlasan->addItems(kReasons);
    // A combo box that gets its first items selects the first one, so without this line a count
    // could be saved as "Hilang" though nobody chose a reason.
    showComboText(TxtAlasan, QString());
    f.label(QStringLiteral("Label8"), QStringLiteral("Tanggal :"), {120, 5280, 1700, 300}, Look().right());
    TxtTanggal = f.datePicker(QStringLiteral("TxtTanggal"), QStringLiteral("dd/MM/yyyy"), {1920, 5280, 1455, 375});
    TxtTanggal->setDate(QDate::currentDate());
    f.separator(240, 6000, 5880, QColor(255, 0, 0));
    f.separator(240, 6600, 5880, QColor(255, 0, 0));
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdSimpan = f.button(QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"), {1920, 6120, 1215, 375}, buttons);
    CmdKeluar = f.button(QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"), {4560, 6120, 1215, 375}, buttons);
    // The chain leaps over the locked boxes: code, counted stock, reason, save, close.
    setTabOrder(TxtKode, TxtStokNyata);
    setTabOrder(TxtStokNyata, TxtAlasan);
    setTabOrder(TxtAlasan, CmdSimpan);
    setTabOrder(CmdSimpan, CmdKeluar);

    auto* keys = new KeyPreview(this);
    keys->bind(Qt::Key_K, CmdKeluar);
    keys->bind(Qt::Key_S, CmdSimpan);
    // `textChanged` also fires when the program sets the text, so a code written by the picker
    // passes through here as a typed one does.
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TampilkanDataBarang(true); });
    connect(TxtKode, &QLineEdit::returnPressed, this, [this] {
        // A filled name box is the sign that the code was found; with an unknown code Enter leaves
        // the cursor in place.
        if (!TxtNama->text().trimmed().isEmpty())
            TxtStokNyata->setFocus();
    });
    connect(TxtStokNyata, &QLineEdit::textChanged, this, [this] { hitungSelisih(); });
    connect(TxtStokNyata, &QLineEdit::returnPressed, this, [this] {
        // Enter moves on only for a count above zero; from any other entry the user goes on with
        // Tab or the mouse.
        if (leadingNumber(TxtStokNyata->text()) > 0)
            TxtAlasan->setFocus();
    });
    connect(TxtAlasan->lineEdit(), &QLineEdit::returnPressed, this, [this] { CmdSimpan->setFocus(); });
    connect(CmdKodeBarang, &QPushButton::clicked, this, [this] { CmdKodeBarang_Click(); });
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { close(); });
    TxtKode->setFocus();
}

void DjStokOpnameInput::TampilkanDataBarang(bool typed) {
    saveAttempt_.newDocument();  // another goods' count
    std::optional<stock::CountGoods> goods;
    bool longer = false;
    if (!withDb(this, [&](Db& db) {
            goods = stock::countGoodsByCode(db, TxtKode->text());
            // With goods "A1" and "A10", typing "A1" already finds the first, but the cursor must
            // stay so that the 0 can follow. After a pick the code is final, so this query is
            // skipped.
            longer = goods && typed && longerKeyBeginsWith(db, QStringLiteral("MASTERBARANG"), TxtKode->text());
        }))
        goods.reset();
    // `goods` can be set although the call failed, when the second query is the one that broke;
    // the reset above makes such a case count as not found.
    if (goods) {
        TxtNama->setText(goods->nama.trimmed());
        TxtSatuan->setText(goods->satuan.trimmed());
        TxtHargaBeli->setText(plainNumber(leadingNumber(goods->hargaBeli)));
        TxtStokKomputer->setText(plainNumber(leadingNumber(goods->jumlah)));
        // The counted figure belonged to the goods shown before, so it must not stand beside the
        // new ones.
        TxtStokNyata->clear();
        if (!longer)
            TxtStokNyata->setFocus();
    } else {
        for (QLineEdit* box : {TxtNama, TxtSatuan, TxtHargaBeli, TxtStokKomputer, TxtStokNyata})
            box->clear();
    }
    // Clearing a count box that is already empty fires no `textChanged`, so the difference has to
    // be worked out here too; otherwise the last goods' figures would stay.
    hitungSelisih();
}

void DjStokOpnameInput::hitungSelisih() {
    // No name means no goods, and then an empty difference is shown rather than a zero that looks
    // like a correct stock.
    if (TxtNama->text().trimmed().isEmpty()) {
        TxtSelisih->clear();
        TxtTotalSelisih->clear();
        return;
    }
    // Counted less computed, so missing goods give a negative figure: 7 counted against 10 at a
    // price of 2500 gives -3 and -7500.
    const double selisih = leadingNumber(TxtStokNyata->text()) - leadingNumber(TxtStokKomputer->text());
    TxtSelisih->setText(plainNumber(selisih));
    // Multiplies the difference as written in its box, not the raw result, so the two figures on
    // the window agree with each other.
    TxtTotalSelisih->setText(plainNumber(leadingNumber(TxtSelisih->text()) * leadingNumber(TxtHargaBeli->text())));
}

void DjStokOpnameInput::CmdKodeBarang_Click() {
    reg().setOwnerForm(kPicker, kInput);
    // The old picker is dropped before a new one is fetched, so nothing of its last use, such as
    // its target, carries over.
    reg().unload(kPicker);
    auto* picker = reg().get<DjStokOpnameInputBarang>(kPicker);
    if (!picker)
        return;
    // Writing the code already runs the look-up as typed, which may hold the cursor back for a
    // longer code. The callback runs it again as a definite choice, and the cursor goes on to the
    // count.
    picker->setTarget(TxtKode, [this] { TampilkanDataBarang(); });
    reg().focus(kPicker);
}

// Three checks come before the posting: code and name, length of the reason, then the figures.
// Each refusal puts the cursor into the box concerned and leaves the entry untouched.
void DjStokOpnameInput::CmdSimpan_Click() {
    stock::StockCount c;
    c.kode = TxtKode->text();
    c.nama = TxtNama->text();
    if (auto refused = stock::checkStockCount(c.kode, c.nama)) {
        Msg::info(this, refused->text, QString());
        TxtKode->setFocus();
        return;
    }
    // The reason is typed or picked; it is stored in a text column.
    if (!fitsColumn(QStringLiteral("StokOpname"), QStringLiteral("Alasan"), TxtAlasan->currentText())) {
        Msg::info(this, tooLongText(QStringLiteral("Alasan")), QString());
        TxtAlasan->setFocus();
        return;
    }
    c.satuan = TxtSatuan->text();
    c.hargaBeli = leadingNumber(TxtHargaBeli->text());
    // Read back from the box, so the count records the computer stock the user compared with, not
    // one fetched at the moment of saving.
    c.stokKomputer = leadingNumber(TxtStokKomputer->text());
    c.stokNyata = leadingNumber(TxtStokNyata->text());
    c.alasan = TxtAlasan->currentText();
    c.tanggal = TxtTanggal->date();
    c.operatorName = OperatorAktif;
    // The instant of saving, whereas `tanggal` is the day picked on the window; the two may
    // differ.
    c.moment = QDateTime::currentDateTime();
    if (auto refused = stock::checkCountFigures(c)) {
        Msg::info(this, refused->text, QString());
        TxtStokNyata->setFocus();
        return;
    }
    stock::CountOutcome out;
    const bool done = withDb(this, [&](Db& db) {
        // Must live as long as the posting does, hence its place inside the callback. It ties this
        // try to the entered content, and `TampilkanDataBarang` starts the attempt anew when the
        // code changes.
        const CarriedAttempt carry(saveAttempt_, enteredContent(this));
        // The right is passed as a check that works on the posting's own connection, not read here
        // in advance.
        out = stock::postStockCount(db, c, [](Db& d) { return Rights::holds(d, OperatorAktif, QStringLiteral("StokOpnameA")); });
    });
    // Either way the dialog stays open with its content for another try; only a refusal brings a
    // text to show here.
    if (!done || out.refusal) {
        if (out.refusal)
            Msg::info(this, out.refusal->text, QString());
        TxtKode->setFocus();
        return;
    }
    Msg::info(this, stock::stockSetMessage(c), QString(), Msg::Icon::Information);
    Msg::info(this, stock::countSavedMessage(), QString(), Msg::Icon::Information);
    close();
    // Comes after the successful posting only, so that the list can take in the new count.
    ListForm::refillLoaded(kList);
}

// ---------------------------------------------------------------------------------------------
// DjStokOpnameInputBarang

DjStokOpnameInputBarang::DjStokOpnameInputBarang(QWidget* owner) : LookupDialog(QString(), owner) {
    setObjectName(kPicker);
    placeControls(11940, 5055, {.list = {120, 120, 11655, 4335}, .label = {120, 4080, 615, 375},
                                .search = {4080, 4560, 3015, 420}, .pick = {7920, 4560, 2415, 375},
                                .close = {10560, 4560, 1215, 375}, .hint = {120, 4680, 3975, 255},
                                .labelUnderList = true});
    setEmptyPick(EmptyPick::WritesEmpty);  // the code box emptied, its goods shown (none)
}

QList<ListColumn> DjStokOpnameInputBarang::columns() const {
    // The headings must keep the order in which `countGoodsCells` delivers its cells.
    return {{QStringLiteral("NO"), 0},          {QStringLiteral("Kode"), 2000},      {QStringLiteral("Nama"), 4000},
            {QStringLiteral("Kategori"), 2200}, {QStringLiteral("HargaBeli"), 1600}, {QStringLiteral("Jumlah"), 1400}};
}
// Full list and search share one query function, the keyword being its optional argument, so both
// give rows that `cells` can read.
Rows DjStokOpnameInputBarang::fetchAll(Db& db) { return stock::countGoods(db); }
Rows DjStokOpnameInputBarang::fetchSearch(Db& db, const QString& keyword) { return stock::countGoods(db, keyword); }
QStringList DjStokOpnameInputBarang::cells(const Row& row) const { return stock::countGoodsCells(row); }

void registerStockTakingForms() {
    auto& forms = FormRegistry::instance();
    forms.registerForm(kList, FormKind::Child, [] { return new DjStokOpname; });
    forms.registerForm(kInput, FormKind::OwnedDialog, [] { return new DjStokOpnameInput; });
    forms.registerForm(kPicker, FormKind::OwnedDialog, [] { return new DjStokOpnameInputBarang; });
    // `CmdKodeBarang_Click` sets the same owner again before it opens the picker.
    forms.setOwnerForm(kPicker, kInput);
}

}  // namespace tk
