/*
 * Guards printing with the window's right, runs a layout on the system printer and reports the
 * outcome. Control in printOn goes from the right to opening the printer, the layout and last
 * tellPrintResult, which works out from the printer's destination whether a file took the place of
 * paper.
 */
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
    // The printer object must outlive the report, which still asks it for its destination and its
    // failure.
    tellPrintResult(parent, sent, *printer);
}

bool askToPrint(QWidget* parent, const QString& question, const QString& title, Msg::Button defaultButton) {
    return windowRightHeld(parent) && Msg::question(parent, question, title, Msg::Icon::Question, defaultButton);
}

void tellPrintResult(QWidget* parent, bool sent, const ColumnPrinter& printer) {
    const QString destination = printer.destination();
    const QString refusal = destination.isEmpty() ? QString() : PrintTarget::refusalOf(destination);
    // Ends in CR LF because a sentence about the PDF file follows it on the next line of the same
    // box.
    const QString refused =
        refusal.isEmpty() ? QString()
                          : QStringLiteral("Printer menolak pekerjaan cetak, tidak ada yang tercetak (%1).\r\n").arg(refusal);
    if (!sent) {
        const QString unsaved = destination.isEmpty() ? QString() : PrintTarget::saveFailureOf(destination);
        const QString failure = printer.failure();
        // Without a recorded save failure the fault lies in the printing itself: the printer's own
        // cause is told, or a general text when it names none.
        if (unsaved.isEmpty())
            Msg::error(parent, QStringLiteral("Tidak dapat mencetak: ") +
                                   (failure.isEmpty() ? QStringLiteral("printer tidak dapat digunakan") : failure) + u'.');
        else
            Msg::error(parent, refused + QStringLiteral("Hasil cetak tidak dapat disimpan sebagai file PDF (%1):\r\n").arg(unsaved) +
                                   destination);
        return;
    }
    if (destination.isEmpty())
        return;
    const QString saved = QStringLiteral("Hasil cetak disimpan sebagai file PDF:\r\n") + destination;
    if (!refused.isEmpty()) {
        Msg::warning(parent, refused + saved);
        return;
    }
    Msg::info(parent, saved, QString(), Msg::Icon::Information);
}

}  // namespace tk
