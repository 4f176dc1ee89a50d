/*
 * Builds a small fixed-size About dialog: title, version, a read-only licence text and an OK
 * button, stacked in one vertical layout. All the work is done in the constructor, and the widgets
 * are children of the dialog, which deletes them with itself.
 */
#include "app/forms/aaabout.h"

#include "app/startup.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "app/forms/shellparts.h"

namespace tk {

using namespace shell;

AaAbout::AaAbout(QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QStringLiteral("AaAbout"));
    setWindowTitle(QStringLiteral("About"));
    // CustomizeWindowHint switches off the default title bar buttons, so the title and the close
    // button have to be requested by name.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Theme::instance().applyBackground(this, Theme::Transaksi);
    auto* layout = new QVBoxLayout(this);
    TxtJudul = new QLabel(JudulSoftware, this);
    // Without this, a label guesses the format, and text that looks like markup would be rendered
    // instead of shown literally.
    TxtJudul->setTextFormat(Qt::PlainText);
    TxtJudul->setFont(fontPt(QStringLiteral("Verdana"), 9.75, true));
    TxtJudul->setStyleSheet(QStringLiteral("color: blue;"));
    TxtVersi = new QLabel(VersiSoftware.trimmed(), this);
    TxtVersi->setTextFormat(Qt::PlainText);
    TxtVersi->setFont(fontPt(QStringLiteral("Verdana"), 8.25));
    TxtVersi->setStyleSheet(QStringLiteral("color: darkblue;"));
    auto* text = new QPlainTextEdit(this);
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("Perangkat lunak ini dipakai sesuai perjanjian lisensi dengan pengelola "
                                      "layanan air bersih pemiliknya. Data yang disimpan tetap milik pengguna."));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(TxtJudul);
    layout->addWidget(TxtVersi);
    layout->addWidget(text);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setFixedSize(twips(6000), twips(4200));
}

}  // namespace tk
