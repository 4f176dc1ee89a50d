/*
 * Builds a confirmation dialog of fixed size from a Design: one row per caption, then the two
 * buttons. The value labels show "-" until code outside the constructor fills them through
 * `values`. The dialog deletes nothing itself: HAPUS hands the work to the loaded list form and
 * then closes.
 */
#include "ui/deletedialog.h"

#include "ui/formbuilder.h"
#include "ui/formregistry.h"
#include "ui/listform.h"
#include "ui/theme.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPushButton>

namespace tk {

DeleteDialog::DeleteDialog(const Design& design, QWidget* owner) : OwnedDialog(owner) {
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(QStringLiteral("Konfirmasi"));
    // CustomizeWindowHint drops the default title bar hints, so just the title and the close box
    // are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(design.width), twips(design.height));
    Theme::setBackgroundColor(this, QColor(255, 192, 192));

    const QString sans = kSansSerif;
    const QColor blue(0, 0, 255);
    const FormBuilder form(this);
    for (qsizetype i = 0; i < design.captions.size(); ++i) {
        // Rows stand 360 twips apart: the third starts at 840 and ends at 1215, above the buttons
        // at 1320. A fourth would start at 1200 and run into them.
        const double top = 120 + 360 * double(i);
        form.label(QStringLiteral("Label%1").arg(i + 1), design.captions[i], {360, top, 1215, 375},
                   Look::font(sans, 12).withColour(blue));
        // The first value in a larger face, the others in bold.
        const Look look = i == 0 ? Look::font(sans, 13.5) : Look::font(sans, 12, true);
        // value(i) gives an empty name when there are fewer names than captions.
        values.append(form.label(design.valueNames.value(i), QStringLiteral("-"), {1560, top, 5055, 375}, look.withColour(blue)));
    }
    const Look tahoma = Look::font(QStringLiteral("Tahoma"), 9);
    CmdHapus = form.button(QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"), {1560, 1320, 1335, 495}, tahoma);
    CmdBatal = form.button(QStringLiteral("CmdBatal"), QStringLiteral("BATAL"), {3600, 1320, 1335, 495}, tahoma);
    const QString list = QString::fromLatin1(design.listName);
    connect(CmdHapus, &QPushButton::clicked, this, [this, list] {
        // The list is looked up at the click, not kept as a pointer, since it may have been
        // unloaded by then; without it the dialog just closes.
        if (auto* form = qobject_cast<ListForm*>(FormRegistry::instance().loaded(list)))
            form->HAPUSDELETETERPILIH();
        close();
    });
    connect(CmdBatal, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace tk
