/*
 * Asks whether to leave the program. Ya starts the backup programs and then ends the program;
 * Tidak rejects the dialog, which passes through done and gives the focus back to the desktop.
 */
#include "app/forms/frmukeluar.h"

#include "app/startup.h"
#include "io/externalcommands.h"
#include "ui/formregistry.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>
#include "app/forms/shellparts.h"

namespace tk {

using namespace shell;

FrmUKeluar::FrmUKeluar(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("FrmUKeluar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(JudulSoftware);
    setFixedSize(twips(5655), twips(1455));
    Theme::instance().applyBackground(this, Theme::Konfirmasi);
    auto* q = new QLabel(QStringLiteral("Keluar dari program ini ?"), this);
    q->setTextFormat(Qt::PlainText);
    q->setFont(fontPt(kSansSerif, 18));
    q->setStyleSheet(QStringLiteral("color: red;"));
    q->setAlignment(Qt::AlignCenter);
    placeTwips(q, 0, 120, 5655, 500);
    CmdYa = colourButton(this, QStringLiteral("Ya"), 360, 780, 1800, 450);
    CmDTidak = colourButton(this, QStringLiteral("Tidak"), 3360, 780, 1800, 450);
    connect(CmdYa, &QPushButton::clicked, this, &FrmUKeluar::CmdYa_Click);
    connect(CmDTidak, &QPushButton::clicked, this, &QDialog::reject);
}

// The backups are started before endProgram, since nothing placed after it can be relied on to
// run.
void FrmUKeluar::CmdYa_Click() {
    // The backup programs run by themselves; missing ones are skipped.
    startConfiguredProgram(QStringLiteral("AutoBackupD"), {QStringLiteral("AutoBackupD")});
    startConfiguredProgram(QStringLiteral("AutoBackupE"), {QStringLiteral("AutoBackupE")});
    endProgram();
}

// QDialog sends accept, reject, Escape and the close box through done, so this one override covers
// each way of closing the dialog.
void FrmUKeluar::done(int r) {
    // The dialog is closed first; only then can the desktop take the focus from it.
    QDialog::done(r);
    reg().focus(QStringLiteral("FrmMuka"));
}

}  // namespace tk
