#pragma once
// What the large amount display of an entry screen (a cashier screen, the purchase form) shows.
#include <QString>

namespace tk {

// What the large display shows, with the two hint frames.
enum class DisplayFigure {
    Keep,     // the display keeps what it shows
    Empty,    // no lines: both captions empty
    Total,    // the amount due, red, "   Total"
    Tunai,    // the cash tendered, blue, "   Tunai"
    Kembali,  // the change, green, "   Kembali"
};
struct DisplayState {
    DisplayFigure figure = DisplayFigure::Keep;
    double value = 0;
    QString word;         // "   Total", "   Tunai", "   Kembali" or empty
    bool cukup = false;   // "Uang tunai sudah cukup"
    bool tersimpan = false;  // "Transaksi telah tersimpan"
};
// From the number of lines, the amount due, the cash, the change, the days of credit and whether
// the sale is still open (not yet posted).
DisplayState displayState(int lines, double grandTotal, double tunai, double kembali, double hari, bool open);

}  // namespace tk
