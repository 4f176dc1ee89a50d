/*
 * Builds the dialog that adds or edits an operator with tick boxes for the rights, and the window
 * that changes a password, and supplies right checks to other windows. rightHeld() asks the
 * database at the moment of an action, while showByRights() loads the rights to set up a window
 * and tries again after a failed read. In the operator dialog addBox() registers the boxes by
 * name, setEditMode() ticks them from a row, and save() turns them back into the granted columns.
 * The mode set beforehand decides which save button shows, and with it whether an operator is
 * added or edited.
 */
#include "users/forms/operatorforms.h"

#include "db/catalogue.h"
#include "db/connection.h"
#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/messages.h"
#include "ui/theme.h"
#include "ui/twips.h"
#include "ui/withdb.h"
#include "users/login.h"
#include "users/operators.h"
#include "users/rights.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace tk {

namespace {

const QString kFailed = QStringLiteral("Eksekusi tidak dapat dijalankan..");

// The rights below the data frame, by their box names.
const QStringList kVisibleBoxes = {
    QStringLiteral("Golongan"),   QStringLiteral("GolonganA"),  QStringLiteral("GolonganB"),
    QStringLiteral("GolonganC"),  QStringLiteral("Pelanggan"),  QStringLiteral("PelangganA"),
    QStringLiteral("PelangganB"), QStringLiteral("PelangganC"), QStringLiteral("inputmeter"),
    QStringLiteral("Tagihan"),    QStringLiteral("Pembayaran"), QStringLiteral("DaftarPembayaran"),
    QStringLiteral("Password"),   QStringLiteral("Kalkulator"), QStringLiteral("Pengaturan"),
};

// The other rights, in the frame "Wewenang": column by column, the group heads in their order. A group
// is its head's box with the boxes whose names continue the head's name beneath it, indented (a window's
// right with its letter rights, the reports with their numbers); a right of its own is a group alone.
// The masters and the goods share the first column, so that the dialog fits a 1280-pixel screen; the
// reports' column is the tallest, and the frame scrolls.
const QList<QStringList> kFrameColumns = {
    {QStringLiteral("Suplier"), QStringLiteral("Dokter"), QStringLiteral("Etiket"), QStringLiteral("Sales"),
     QStringLiteral("Barang"), QStringLiteral("TagihanC"), QStringLiteral("PoinTransaksi"), QStringLiteral("PoinHadiah"),
     QStringLiteral("PoinKonversi"), QStringLiteral("Katalog")},
    {QStringLiteral("Pembelian"), QStringLiteral("Penjualan"), QStringLiteral("Hutang"), QStringLiteral("Piutang")},
    {QStringLiteral("Kas"), QStringLiteral("Biaya"), QStringLiteral("StokOpname"), QStringLiteral("LainLain"),
     QStringLiteral("BackOffice")},
    {QStringLiteral("Laporan")},
};

// Twips of the frame's columns: the indent of a group's members, a row, the gap between groups.
constexpr double kIndent = 360;
constexpr double kRow = 330;
constexpr double kGroupGap = 120;

// The buttons of the operator windows: Tahoma 9.
QPushButton* button(const FormBuilder& in, const char* name, const QString& caption, double l, double t,
                    double w = 1215) {
    return in.button(QString::fromLatin1(name), caption, {l, t, w, 375}, Look::font(QStringLiteral("Tahoma"), 9));
}

}  // namespace

// False means that the read failed, or that the right is missing; the operator has been told
// which, so a caller just returns and adds no message of its own. With an empty `saveTitle` the
// read runs through withDb(), otherwise a lost connection is told under that title.
bool rightHeld(QWidget* parent, const QString& column, const QString& saveTitle) {
    // A right that cannot be read (a failed database) shows the database's error, not a refusal.
    bool held = false;
    const auto read = [&](Db& db) { held = Rights::holds(db, OperatorAktif, column); };
    if (!(saveTitle.isEmpty() ? withDb(parent, read) : withSave(parent, saveTitle, read)))
        return false;
    if (held)
        return true;
    Msg::warning(parent, QString::fromLatin1(kRightRefused));
    return false;
}

namespace {

// A window whose rights could not be read: its notice, and the read made again at its next click or
// key.
class RightsRetry : public QObject {
public:
    // Owned by the window, so it goes when the window does, and its event filter with it.
    // showByRights() finds it again by the object name, which keeps it to one per window.
    RightsRetry(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("RightsRetry"));
        notice_ = new QLabel(window);
        notice_->setObjectName(QStringLiteral("LblHakAkses"));
        notice_->setWordWrap(true);
        notice_->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
        notice_->hide();
        // Installed on the application because a click or key goes to a child widget, such as a
        // button, and a filter on the window alone would not see it there.
        qApp->installEventFilter(this);
    }
    // Reads the rights and applies them; false (and the notice shown) when they cannot be read.
    bool read(const std::function<void(const Rights&)>& apply) {
        // Kept for eventFilter(), which reads again after the caller has returned. On that later
        // call `apply` is apply_ itself, and the assignment leaves it as it was.
        apply_ = apply;
        try {
            const Rights rights = Rights::load(Db::main(), OperatorAktif);
            pending_ = false;
            notice_->hide();
            apply_(rights);
            return true;
        } catch (const DbError& e) {
            pending_ = true;
            notice_->setText(QStringLiteral("Hak akses operator tidak dapat dibaca, tombol belum dapat diatur: ") + e.text() +
                             QStringLiteral("\nKlik di jendela ini untuk mencoba lagi setelah koneksi ke database pulih."));
            // A strip 24 pixels in from both sides, its top 147 pixels above the window's bottom
            // edge, worked out from the window's size at the moment of the failure.
            notice_->setGeometry(twips(360), window_->height() - twips(2200), window_->width() - twips(720), twips(1000));
            notice_->show();
            notice_->raise();
            return false;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (pending_ && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && (w == window_ || window_->isAncestorOf(w))) {
                read(apply_);
            }
        }
        // The event goes on in either case: the click that triggers the retry still reaches its
        // widget, whose state apply_ may just have changed.
        return false;
    }

private:
    QWidget* window_;
    QLabel* notice_ = nullptr;
    // True from a failed read until one succeeds; while it is false the filter does nothing.
    bool pending_ = false;
    std::function<void(const Rights&)> apply_;
};

}  // namespace

void showByRights(QWidget* window, const std::function<void(const Rights&)>& apply) {
    // Only direct children are searched, so a window nested in this one keeps its own retry
    // object. The cast below is unchecked and rests on the name: nothing else placed directly in a
    // window may be called RightsRetry.
    QObject* kept = window->findChild<QObject*>(QStringLiteral("RightsRetry"), Qt::FindDirectChildrenOnly);
    auto* retry = kept ? static_cast<RightsRetry*>(kept) : new RightsRetry(window);
    retry->read(apply);
}

void installRightChecks() {
    setRightCheck([](const QString& column) { return grantedNow(column); });
    setActionRightCheck([](QWidget* parent, const QString& column) { return rightHeld(parent, column); });
    // `apply` is copied into the outer lambda because RightsRetry may call it again after this
    // function has returned. The inner check holds `rights` by reference and is good only during
    // the call, so `apply` must not store it.
    setButtonRights([](QWidget* window, const std::function<void(const GrantedCheck&)>& apply) {
        showByRights(window, [apply](const Rights& rights) {
            apply([&rights](const QString& column) { return rights.granted(column); });
        });
    });
}

// The button does not follow the window by itself, so a caller has to repeat this after each
// change of size, as FrmPassword::resizeEvent() does.
void placeKeluar(QWidget* window, QWidget* button) {
    button->move(window->width() - twips(1600), window->height() - twips(1000));
}

// ---------------------------------------------------------------------------------------------
// FrmOperator

FrmOperator::FrmOperator(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("FrmOperator"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Theme::instance().applyBackground(this, Theme::Input);

    const FormBuilder form(this);
    Frame2 = form.frame(QStringLiteral("Frame2"), QStringLiteral("Data Operator"), {120, 60, 5340, 1560});
    const FormBuilder data = form.in(Frame2);
    const Look large = Look::font(kSansSerif, 12);
    data.label(QString(), QStringLiteral("Nama"), {120, 300, 1200, 330}, large);
    TxtNama = data.textBox(QStringLiteral("TxtNama"), {1440, 270, 3720, 375}, large);
    // The two "Password" labels stand level with their boxes.
    const Look level = Look().aligned(Qt::AlignLeft | Qt::AlignVCenter);
    data.label(QString(), QStringLiteral("Password"), {120, 750, 1200, 315}, level);
    TxtPassword1 = data.passwordBox(QStringLiteral("TxtPassword1"), {1440, 750, 3720, 315});
    data.label(QString(), QStringLiteral("Password"), {120, 1110, 1200, 315}, level);
    TxtPassword2 = data.passwordBox(QStringLiteral("TxtPassword2"), {1440, 1110, 3720, 315});

    // The water rights: two columns under the data frame.
    Golongan = addBox(this, QStringLiteral("Golongan"), QStringLiteral("Jendela Golongan"), 240, 1800);
    // The letter rights stand 480 twips (32 pixels) right of their head. The names have to match
    // those in rightFlags(), by which save() and setEditMode() look the boxes up, and those in
    // kVisibleBoxes, or placeOtherRights() would make a second box for the same right.
    GolonganA = addBox(this, QStringLiteral("GolonganA"), QStringLiteral("Tambah"), 720, 2130, 1920);
    GolonganB = addBox(this, QStringLiteral("GolonganB"), QStringLiteral("Edit"), 720, 2460, 1920);
    GolonganC = addBox(this, QStringLiteral("GolonganC"), QStringLiteral("Hapus"), 720, 2790, 1920);
    Pelanggan = addBox(this, QStringLiteral("Pelanggan"), QStringLiteral("Jendela Pelanggan"), 240, 3240);
    PelangganA = addBox(this, QStringLiteral("PelangganA"), QStringLiteral("Tambah"), 720, 3570, 1920);
    PelangganB = addBox(this, QStringLiteral("PelangganB"), QStringLiteral("Edit"), 720, 3900, 1920);
    PelangganC = addBox(this, QStringLiteral("PelangganC"), QStringLiteral("Hapus"), 720, 4230, 1920);
    inputmeter = addBox(this, QStringLiteral("inputmeter"), QStringLiteral("Input Meter"), 2880, 1800);
    Tagihan = addBox(this, QStringLiteral("Tagihan"), QStringLiteral("Tagihan"), 2880, 2130);
    Pembayaran = addBox(this, QStringLiteral("Pembayaran"), QStringLiteral("Pembayaran"), 2880, 2460);
    DaftarPembayaran = addBox(this, QStringLiteral("DaftarPembayaran"), QStringLiteral("Daftar Pembayaran"), 2880, 2790);
    Password = addBox(this, QStringLiteral("Password"), QStringLiteral("Rubah Password"), 2880, 3120);
    Kalkulator = addBox(this, QStringLiteral("Kalkulator"), QStringLiteral("Kalkulator"), 2880, 3450);
    Pengaturan = addBox(this, QStringLiteral("Pengaturan"), QStringLiteral("Jendela Pengaturan"), 2880, 3780);
    Pengaturan->setFont(fontPt(kSansSerif, 8.25, true));
    Pengaturan->setStyleSheet(QStringLiteral("QCheckBox { color: rgb(192, 0, 0); background: rgb(230, 245, 250); }"));

    // The data part is 5580 twips wide; the frame "Wewenang" to its right fixes the dialog's width.
    placeOtherRights();

    // Both save buttons take the same place; setAddMode() and setEditMode() show one and hide the
    // other. Each has its own slot, so the visible button decides whether the save adds or edits.
    CmdSimpan = button(form, "CmdSimpan", QStringLiteral("Simpan"), 240, 5160);
    CmdSimpanEdit = button(form, "CmdSimpanEdit", QStringLiteral("Simpan"), 240, 5160);
    CmdKeluar = button(form, "CmdKeluar", QStringLiteral("Keluar"), 4080, 5160);
    // In this dialog Enter in a box presses the first save button, as dialog buttons do by default.
    for (QPushButton* b : {CmdSimpan, CmdSimpanEdit, CmdKeluar})
        b->setAutoDefault(true);
    CmdSimpanEdit->hide();
    connect(CmdSimpan, &QPushButton::clicked, this, &FrmOperator::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &FrmOperator::SimpanUserEdit);
    connect(CmdKeluar, &QPushButton::clicked, this, &QDialog::close);

    // Frame1 is created in placeOtherRights(), so its background cannot be set before that call.
    Theme::instance().applyBackground(Frame1, Theme::Registrasi);
    Theme::instance().applyBackground(Frame2, Theme::Registrasi);
}

void FrmOperator::placeOtherRights() {
    // Each box goes to the group whose head is the longest start of its name; a box that no head
    // starts heads a group of its own at the end of the last column, so that every right has its box.
    QList<QStringList> columns = kFrameColumns;
    // Keyed by the head in lower case, to match the case-blind comparison of names below. The
    // values point into the table of rightFlags() and are read again when the boxes are built.
    QHash<QString, QVector<const RightFlag*>> groups;
    for (const RightFlag& f : rightFlags()) {
        const QString name = QString::fromLatin1(f.box);
        if (name.isEmpty() || kVisibleBoxes.contains(name))
            continue;
        // Where a name starts with two heads the longer one wins, whatever their order. A head
        // appended for an earlier right takes part as well, so later rights that continue its name
        // join it: the order of rightFlags() counts.
        QString head;
        for (const QStringList& column : columns)
            for (const QString& h : column)
                if (name.startsWith(h, Qt::CaseInsensitive) && h.size() > head.size())
                    head = h;
        if (head.isEmpty()) {
            head = name;
            columns.last() << head;
        }
        groups[head.toLower()] << &f;
    }

    // This size is provisional: placeRightsFrame() sets it anew once the width of the columns is
    // known.
    Frame1 = FormBuilder(this).frame(QStringLiteral("Frame1"), QStringLiteral("Wewenang"), {5580, 60, 12600, 5600});
    rightsArea = new QScrollArea(Frame1);
    rightsArea->setObjectName(QStringLiteral("rightsArea"));
    rightsArea->setFrameShape(QFrame::NoFrame);
    rightsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rightsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("rightsList"));
    // A column is as wide as its longest caption needs; the boxes of a group's members stand indented.
    int left = twips(60);
    int bottom = 0;
    // `left` and `width` count pixels, `top` counts twips. With a head and two members the boxes
    // stand at 60, 390 and 720 twips, and the next group begins at 60 + 3 x 330 + 120 = 1170,
    // which is pixel 78.
    for (const QStringList& column : columns) {
        QVector<std::pair<QCheckBox*, int>> placed;  // a box and its indent
        double top = 60;
        int width = 0;
        for (const QString& head : column) {
            // A head that no right belongs to yields an empty list: it gets no box, but the gap
            // after it is still added.
            for (const RightFlag* f : groups.value(head.toLower())) {
                const QString name = QString::fromLatin1(f->box);
                const int indent = name.compare(head, Qt::CaseInsensitive) != 0 ? twips(kIndent) : 0;
                QCheckBox* b = addBox(content, name, QString::fromUtf8(f->caption), 0, top);
                width = std::max(width, indent + b->sizeHint().width() + twips(60));
                placed.append({b, indent});
                top += kRow;
            }
            top += kGroupGap;
        }
        // A second pass, because the column's width is known only after its last caption. Taking
        // the indent off the width lets the boxes of a column end at the same right edge.
        for (const auto& [b, indent] : placed)
            b->setGeometry(left + indent, b->y(), width - indent, b->height());
        left += width + twips(120);
        bottom = std::max(bottom, twips(top));
    }
    // The scroll area does not resize its content by default, so the size is set by hand, before
    // setWidget() takes ownership; otherwise the size hint would be used.
    content->resize(left, bottom);
    rightsArea->setWidget(content);
    // The area is no stop of the Tab key itself; a box that takes the focus, by Tab or Shift+Tab from
    // either side, scrolls into sight.
    rightsArea->setFocusPolicy(Qt::NoFocus);
    // With rightsArea as the context object the connection ends when the area is destroyed, so the
    // captured pointer is not used afterwards, although the application lives on.
    connect(qApp, &QApplication::focusChanged, rightsArea, [area = rightsArea](QWidget*, QWidget* now) {
        if (now && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });
    // The frame's colour shows through the scrolling area.
    rightsArea->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    // The frame right of the data part, as tall as the rest of the dialog; the area below its caption
    // is as wide as the columns and their scroll bar.
    const int scrollBar = rightsArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rightsArea);
    // The full width is kept so that fitScreen() can tell whether the area must shrink, and can
    // widen it again on a larger screen.
    rightsWidth_ = content->width() + scrollBar;
    rightsArea->setGeometry(twips(60), twips(240), rightsWidth_, twips(5600 - 300));
    placeRightsFrame();
}

// Works outward from the area to the frame and the dialog, so it has to follow each change of the
// area's width. QRect::right() is the last pixel inside, hence the + 1. An area at 4 that is 800
// wide gives a frame of 804 + 4 = 808 pixels; starting at 372 it ends at 1180, and the dialog is
// 1188 wide.
void FrmOperator::placeRightsFrame() {
    const QRect area = rightsArea->geometry();
    Frame1->setGeometry(twips(5580), twips(60), area.right() + 1 + twips(60), twips(5600));
    setFixedSize(Frame1->geometry().right() + 1 + twips(120), twips(5790));
}

void FrmOperator::fitScreen(int screenWidth) {
    // The window frame takes a few pixels on either side.
    constexpr int windowFrame = 16;
    // These are 372 + 4 + 4 + 8 = 388 pixels. A screen 1280 wide leaves 1280 - 16 - 388 = 876 for
    // the area, and wider columns scroll sideways. Below the floor of 160 pixels the area shrinks
    // no further, even if the dialog then runs past the screen.
    const int besideArea = twips(5580) + twips(60) + twips(60) + twips(120);
    const int room = std::max(twips(2400), screenWidth - windowFrame - besideArea);
    const bool narrowed = room < rightsWidth_;
    rightsArea->setHorizontalScrollBarPolicy(narrowed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    rightsArea->resize(narrowed ? room : rightsWidth_, rightsArea->height());
    placeRightsFrame();
}

void FrmOperator::setVisible(bool visible) {
    // Fitted before the dialog takes its place, so that it is placed whole on the screen.
    if (visible) {
        const QWidget* anchor = parentWidget() ? parentWidget() : this;
        if (const QScreen* s = anchor->screen())
            fitScreen(s->availableGeometry().width());
    }
    OwnedDialog::setVisible(visible);
}

QCheckBox* FrmOperator::addBox(QWidget* parent, const QString& name, const QString& caption, double left,
                               double top, double width) {
    QCheckBox* b = FormBuilder(parent).checkBox(name, caption, {left, top, width, 285});
    // Without auto-fill the Window colour set below would not be painted.
    b->setAutoFillBackground(true);
    QPalette p = b->palette();
    p.setColor(QPalette::Window, QColor(230, 245, 250));
    b->setPalette(p);
    // Registers the box for the lookups by name; as the key is in lower case, names that differ
    // only in case share one entry.
    boxes_.insert(name.toLower(), b);
    return b;
}

void FrmOperator::setAddMode() {
    editing_.reset();
    CmdSimpan->show();
    CmdSimpanEdit->hide();
}

// `listedName` is kept apart from TxtNama because the clerk may change the name: save() hands over
// both. Without a row the mode is set but the boxes stay as they are. Rights are ticked here and
// none is cleared, so the boxes are expected to start clear. The password boxes are not filled,
// and left empty they mean no change of password.
void FrmOperator::setEditMode(const QString& listedName, const std::optional<Row>& row) {
    editing_ = listedName;
    CmdSimpan->hide();
    CmdSimpanEdit->show();
    if (!row)
        return;
    TxtNama->setText(row->text(QStringLiteral("Nama")));
    for (const RightFlag& f : rightFlags()) {
        if (f.box[0] == '\0')
            continue;
        if (rightTextGrants(row->text(QString::fromLatin1(f.column))))
            box(QString::fromLatin1(f.box))->setChecked(true);
    }
}

void FrmOperator::CmdSimpan_Click() {
    if (!rightHeld(this, QStringLiteral("pengaturan")))
        return;
    int operators = 0;
    if (!withDb(this, [&](Db& db) { operators = operatorCount(db); }))
        return;
    // The box is ticked for the clerk but nothing is saved yet: the changed choice is left in
    // sight and takes another press of the button. save() answers the same refusal from
    // saveOperator() in the same way.
    if (operators == 0 && !Pengaturan->isChecked()) {
        Msg::info(this, operatorSaveMessage(OperatorSave::FirstNeedsSettings));
        Pengaturan->setChecked(true);
        return;
    }
    TambahUserBaruFresh();
}

// Stops at the first test that fails, having shown its message, so a caller must not save on
// false. Two empty passwords are equal and pass; save() settles what an empty one means.
bool FrmOperator::checkInput(const QString& nameMessage, const QString& passwordMessage) {
    if (TxtNama->text().isEmpty()) {
        Msg::info(this, nameMessage);
        TxtNama->setFocus();
        return false;
    }
    if (!fitsColumn(QStringLiteral("MASTERUSER"), QStringLiteral("Nama"), TxtNama->text())) {
        Msg::info(this, tooLongText(QStringLiteral("Nama")));
        TxtNama->setFocus();
        return false;
    }
    if (TxtPassword1->text() != TxtPassword2->text()) {
        Msg::info(this, passwordMessage);
        return false;
    }
    return true;
}

void FrmOperator::TambahUserBaruFresh() {
    if (checkInput(QStringLiteral("        Isikan nama operator      "),
                   QStringLiteral("    Password harus diketik 2 kali yang sama      ")))
        save(std::nullopt, false);
}

void FrmOperator::SimpanUserEdit() {
    // With no listed name there is nothing to edit, and the press ends here without a message.
    if (!editing_ || !rightHeld(this, QStringLiteral("pengaturan")))
        return;
    if (checkInput(QStringLiteral("    Isikan nama operator   "),
                   QStringLiteral("   Password harus diketik 2 kali yang sama      ")))
        save(editing_, true);
}

void FrmOperator::save(const std::optional<QString>& originalName, bool keepPasswordWhenEmpty) {
    OperatorInput input;
    input.nama = TxtNama->text();
    // In an edit an empty box leaves input.password unset, so that the old password is kept; for a
    // new operator the empty text itself is passed on.
    if (!(keepPasswordWhenEmpty && TxtPassword1->text().isEmpty()))
        input.password = TxtPassword1->text();
    // Only ticked boxes put their column into the set, in lower case. Rights with an empty box
    // name are skipped, as there is no box to ask.
    for (const RightFlag& f : rightFlags())
        if (f.box[0] != '\0' && box(QString::fromLatin1(f.box))->checkState() == Qt::Checked)
            input.granted.insert(QString::fromLatin1(f.column).toLower());
    OperatorSave result;
    // `result` has no value until the work has run through, so it may be read only past this
    // return.
    if (!withDb(this, [&](Db& db) { result = saveOperator(db, originalName, input); }))
        return;
    // Saved is the one outcome that closes the dialog; after the others it stays open with the
    // entries kept for another try. saved() is emitted before close(), so directly connected
    // listeners run while the dialog is still up.
    switch (result) {
    case OperatorSave::Saved:
        Msg::info(this, operatorSaveMessage(result), QString(), Msg::Icon::Information);
        emit saved();
        close();
        return;
    case OperatorSave::NameTaken:
        Msg::error(this, operatorSaveMessage(result));
        return;
    case OperatorSave::FirstNeedsSettings:
        Msg::info(this, operatorSaveMessage(result));
        Pengaturan->setChecked(true);
        return;
    case OperatorSave::RowGone:
        Msg::error(this, operatorSaveMessage(result));
        return;
    case OperatorSave::LastAdministrator:
        Msg::warning(this, operatorSaveMessage(result));
        Pengaturan->setChecked(true);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// FrmPassword

FrmPassword::FrmPassword() {
    setObjectName(QStringLiteral("FrmPassword"));
    setOpenMaximized(true);
    setFrameless(true);
    const FormBuilder form(this);
    Label7 = form.label(QStringLiteral("Label7"), QStringLiteral("PASSWORD"), {240, 120, 4200, 600},
                        Look::font(QStringLiteral("Arial Black"), 20.25, true));
    jcFrames1 = form.frame(QStringLiteral("jcFrames1"), QStringLiteral("RUBAH PASSWORD"), {240, 840, 6135, 2895});
    const FormBuilder change = form.in(jcFrames1);
    const QString captions[4] = {QStringLiteral("Nama"), QStringLiteral("Password Lama"),
                                 QStringLiteral("Password Baru"), QStringLiteral("Password Baru")};
    // The captions stand at 420, 900, 1380 and 1860 twips, each 30 twips (2 pixels) below the top
    // of its box; a change of the step of 480 has to be made in the boxes too.
    for (int i = 0; i < 4; ++i)
        change.label(QString(), captions[i], {240, 420 + i * 480.0, 1800, 300});
    TxtNama = change.combo(QStringLiteral("TxtNama"), {2160, 390, 3615, 315});
    TxtPasswordLama = change.passwordBox(QStringLiteral("TxtPasswordLama"), {2160, 870, 3615, 315});
    TxtPasswordBaru1 = change.passwordBox(QStringLiteral("TxtPasswordBaru1"), {2160, 1350, 3615, 315});
    TxtPasswordBaru2 = change.passwordBox(QStringLiteral("TxtPasswordBaru2"), {2160, 1830, 3615, 315});
    CmdRubah = button(change, "CmdRubah", QStringLiteral("Rubah"), 2160, 2310);
    CmdBatal = button(change, "CmdBatal", QStringLiteral("Batal"), 3480, 2310);
    // Made at 0, 0 because resizeEvent() moves it to its corner once the window has a size.
    CmdKeluar = button(form, "CmdKeluar", QStringLiteral("Keluar"), 0, 0, 1095);
    setTabOrder(CmdKeluar, TxtNama);
    setTabOrder(TxtNama, TxtPasswordLama);
    setTabOrder(TxtPasswordLama, TxtPasswordBaru1);
    setTabOrder(TxtPasswordBaru1, TxtPasswordBaru2);
    setTabOrder(TxtPasswordBaru2, CmdRubah);
    setTabOrder(CmdRubah, CmdBatal);
    connect(CmdRubah, &QPushButton::clicked, this, &FrmPassword::CekPasswordLamaApakahBenar);
    connect(CmdBatal, &QPushButton::clicked, this, [] { FormRegistry::instance().focus(QString::fromLatin1(kDesktopForm)); });
    connect(CmdKeluar, &QPushButton::clicked, this, &ChildForm::exitToDesktop);
    setStayLoaded(false);
}

void FrmPassword::onLoad() {
    Theme::instance().applyBackground(this, Theme::Transaksi);
    Theme::setBackgroundColor(this, Theme::instance().ribbonBackColor());
    // A failed connection is passed over so that the window still opens; the operator is told when
    // the change of password reads the right.
    try {
        BukaKoneksi();
    } catch (const DbError&) {
    }
    TxtNama->setEditText(OperatorAktif);
}

void FrmPassword::Form_Activate() {
    TxtPasswordLama->setFocus();
    TampilkanUserName();
}

// Runs at each activation, so the list is read afresh and a name picked earlier gives way to
// OperatorAktif. If the names cannot be read the list stays empty, but the active operator is
// still put into the box.
void FrmPassword::TampilkanUserName() {
    TxtNama->clear();
    try {
        TxtNama->addItems(operatorNames(Db::main()));
    } catch (const DbError&) {
    }
    showComboText(TxtNama, OperatorAktif);
}

void FrmPassword::CekPasswordLamaApakahBenar() {
    if (!rightHeld(this, QStringLiteral("psw")))
        return;
    // Wrong old passwords are slowed down as failed logins of the same operator are.
    LoginThrottle& throttle = LoginThrottle::forName(TxtNama->currentText());
    // Tested before the old password is looked at, so that an attempt during the wait is neither
    // tried nor counted. The throttle goes by the name in the box, not by the operator logged in.
    if (const qint64 wait = throttle.waitMs(); wait > 0) {
        Msg::info(this, LoginThrottle::waitText(wait), QString());
        return;
    }
    PasswordChange result;
    // Caught here instead of in withDb(), because the database's text is shown beneath kFailed.
    try {
        result = changePassword(Db::main(), TxtNama->currentText(), TxtPasswordLama->text(), TxtPasswordBaru1->text(),
                                TxtPasswordBaru2->text());
    } catch (const DbError& e) {
        Msg::error(this, kFailed + QLatin1Char('\n') + e.text(), QString(), Msg::Icon::None);
        return;
    }
    // WrongOld alone is recorded as a failure, and Changed alone as a success. An unknown name or
    // a mistyped repeat of the new password leaves the throttle as it was, and the boxes keep
    // their text.
    switch (result) {
    case PasswordChange::NotFound:
        Msg::info(this, kFailed);
        return;
    case PasswordChange::WrongOld:
        throttle.recordFailure();
        Msg::warning(this, QStringLiteral(" Password Lama Salah !!!          "), QStringLiteral("GAGAL"));
        TxtPasswordLama->setFocus();
        return;
    case PasswordChange::NewDiffers:
        Msg::info(this, QStringLiteral("     Password baru harus diketik dua kali yang sama      "));
        return;
    case PasswordChange::Changed:
        throttle.recordSuccess();
        Msg::info(this, QStringLiteral("  Password berhasil dirubah          "), QString(), Msg::Icon::Information);
        TxtPasswordLama->clear();
        TxtPasswordBaru1->clear();
        TxtPasswordBaru2->clear();
        FormRegistry::instance().focus(QString::fromLatin1(kDesktopForm));
        return;
    }
}

void FrmPassword::resizeEvent(QResizeEvent* e) {
    ChildForm::resizeEvent(e);
    placeKeluar(this, CmdKeluar);
}

}  // namespace tk
