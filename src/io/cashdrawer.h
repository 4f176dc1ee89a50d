#pragma once
// The cash drawer on the receipt printer: an initialise command and the configured pulse bytes,
// written to a configured device.
#include <QByteArray>
#include <QString>

namespace CahDrawer {

// The bytes sent to the drawer: ESC "@" (27, 64), then one byte per comma-separated code, in order.
// Each piece is read as the number it begins with, blanks anywhere in it ignored, a piece without a
// number reading as 0, and rounded to a whole number with a half going to the even neighbour.
// An empty text gives no code; a trailing comma gives a final 0. A code outside 0..255 makes the
// result empty and puts the reason in *error.
QByteArray drawerBytes(const QString& codes, QString* error = nullptr);

// Writes drawerBytes(codes) to the device named by `port` (trimmed). "NO" in any case or an empty
// port means there is no drawer: nothing is written and the call succeeds. Otherwise the port must
// be an existing character device or FIFO; it is never created, and a regular file is never written
// or truncated. When the codes are wrong nothing is opened or written. Returns true when every byte
// was written; on failure returns false with the reason in *error.
bool BukaLaci(const QString& port, const QString& codes, QString* error = nullptr);

// BukaLaci on the port and with the codes of the settings ("CashDrawer", "CashDrawer", "Port" and
// "Kode"; "NO" and "27,112,0,25,250" when unset), both trimmed.
bool openConfiguredDrawer(QString* error = nullptr);

}  // namespace CahDrawer
