#include "ui/lookupdialog.h"

#include "core/fonts.h"
#include "ui/formbuilder.h"
#include "ui/keypreview.h"
#include "ui/searchbox.h"
#include "ui/twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tk {

LookupDialog::LookupDialog(const QString& caption, QWidget* owner) : OwnedDialog(owner) {
    setWindowTitle(caption);
    resize(twips(9000), twips(6000));
    TxtCari = new QLineEdit(this);
    TxtCari->setObjectName(QStringLiteral("TxtCari"));
    makeSearchBox(TxtCari, [this] { LakukanPencarian(); });
    LV1 = new ListView(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    CmdPilih = makeButton(this, "CmdPilih", QStringLiteral("&Pilih"));
    CmdKeluar = makeButton(this, "CmdKeluar", QStringLiteral("&Keluar"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdPilih);
    buttons->addStretch();
    buttons->addWidget(CmdKeluar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TxtCari);
    layout->addWidget(LV1, 1);
    layout->addLayout(buttons);

    connect(LV1, &ListView::rowActivated, this, [this](int row) { choose(row); });
    connect(CmdPilih, &QPushButton::clicked, this, [this] { CmdPilih_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { close(); });
    keys_ = new KeyPreview(this);
    keys_->bind(Qt::Key_K, CmdKeluar);
    keys_->bind(Qt::Key_P, [this] { LV1->setFocus(); });
}

void LookupDialog::placeControls(double width, double height, const Places& places) {
    delete layout();
    setFixedSize(twips(width), twips(height));
    const FormBuilder f(this);
    f.apply(LV1, QStringLiteral("LV1"), places.list, Look());
    f.apply(TxtCari, QStringLiteral("TxtCari"), places.search, Look::font(kSansSerif, 12));
    QPalette white = TxtCari->palette();
    white.setColor(QPalette::Base, Qt::white);
    TxtCari->setPalette(white);
    Label1 = f.label(QStringLiteral("Label1"), QStringLiteral("Cari"), places.label,
                     Look::font(kSansSerif, 12, true));
    if (places.labelUnderList)
        Label1->stackUnder(LV1);
    if (places.hint.width > 0)
        Label2 = f.label(QStringLiteral("Label2"), QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"),
                         places.hint);
    const Look buttons = Look::font(QStringLiteral("Tahoma"), 9);
    CmdPilih->setText(QStringLiteral("&Pilih, Enter Atau Dobel Klik"));
    f.apply(CmdPilih, QStringLiteral("CmdPilih"), places.pick, buttons);
    CmdKeluar->setText(QStringLiteral("Keluar (Esc)"));
    f.apply(CmdKeluar, QStringLiteral("CmdKeluar"), places.close, buttons);
    setTabOrder(TxtCari, CmdPilih);
    setTabOrder(CmdPilih, CmdKeluar);
    setTabOrder(CmdKeluar, LV1);
}

void LookupDialog::setTarget(QLineEdit* box, std::function<void()> procedure) {
    target_ = box;
    procedure_ = std::move(procedure);
}

void LookupDialog::IsiLV1() {
    LV1->fillFrom([this](Db& db) { return fetchAll(db); }, [this](const Row& r) { return cells(r); });
}

void LookupDialog::LakukanPencarian() {
    const QString keyword = TxtCari->text();
    LV1->fillFrom([this, keyword](Db& db) { return fetchSearch(db, keyword); },
                  [this](const Row& r) { return cells(r); });
    if (!searchKeepsFocus_)
        LV1->setFocus();
}

void LookupDialog::choose(int row) {
    const bool none = row < 0 || row >= LV1->count();
    if (none && emptyPick_ == EmptyPick::Stays)
        return;
    if (none && emptyPick_ == EmptyPick::Closes) {
        close();
        return;
    }
    const QString code = none ? QString() : LV1->text(row, codeColumn());
    if (target_)
        target_->setText(code);
    // The procedure may open or close forms; this dialog closes after it all the same.
    const std::function<void()> procedure = procedure_;
    if (procedure)
        procedure();
    close();
}

void LookupDialog::onLoad() {
    LV1->setColumns(columns());
    IsiLV1();
}

}  // namespace tk
