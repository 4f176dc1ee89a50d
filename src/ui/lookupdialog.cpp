#include "ui/lookupdialog.h"

#include "ui/formbuilder.h"
#include "ui/keypreview.h"
#include "ui/searchbox.h"
#include "ui/twips.h"

#include <QHBoxLayout>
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
    if (row < 0 || row >= LV1->count())
        return;
    const QString code = LV1->text(row, codeColumn());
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
