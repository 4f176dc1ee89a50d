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

void tellPrintResult(QWidget* parent, bool sent, const QString& destination) {
    if (!sent) {
        Msg::error(parent, QStringLiteral("Tidak dapat mencetak: printer tidak dapat digunakan."));
        return;
    }
    if (!destination.isEmpty())
        Msg::info(parent, QStringLiteral("Hasil cetak disimpan sebagai file PDF:\r\n") + destination, QString(),
                  Msg::Icon::Information);
}

}  // namespace tk
