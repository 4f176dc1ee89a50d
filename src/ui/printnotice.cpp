#include "ui/printnotice.h"

#include "ui/messages.h"

namespace tk {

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
