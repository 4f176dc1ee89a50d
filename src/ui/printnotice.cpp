#include "ui/printnotice.h"

#include "print/forms/printtarget.h"
#include "ui/listform.h"
#include "ui/messages.h"

namespace tk {

void printOn(QWidget* parent, const QString& title, const std::function<bool(ColumnPrinter&)>& layout) {
    if (!windowRightHeld(parent))
        return;
    auto printer = PrintTarget::open(PrintTarget::SystemPrinter, title);
    const bool sent = layout(*printer);
    tellPrintResult(parent, sent, printer->destination());
}

bool askToPrint(QWidget* parent, const QString& question, const QString& title, Msg::Button defaultButton) {
    return windowRightHeld(parent) && Msg::question(parent, question, title, Msg::Icon::Question, defaultButton);
}

void tellPrintResult(QWidget* parent, bool sent, const QString& destination) {
    if (!sent) {
        Msg::error(parent, QStringLiteral("Tidak dapat mencetak: printer tidak dapat digunakan."));
        return;
    }
    if (destination.isEmpty())
        return;
    const QString saved = QStringLiteral("Hasil cetak disimpan sebagai file PDF:\r\n") + destination;
    if (const QString refusal = PrintTarget::refusalOf(destination); !refusal.isEmpty()) {
        Msg::warning(parent, QStringLiteral("Printer menolak pekerjaan cetak, tidak ada yang tercetak (%1).\r\n").arg(refusal) +
                                 saved);
        return;
    }
    Msg::info(parent, saved, QString(), Msg::Icon::Information);
}

}  // namespace tk
