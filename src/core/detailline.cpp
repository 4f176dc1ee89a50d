/*
 * The order of the texts fixes the window's columns.
 */
#include "core/detailline.h"

namespace tk {

QStringList DocumentDetailLine::cells(int number) const {
    return {QString::number(number), faktur, kode, nama, jumlah, satuan, harga, diskon, total};
}

}  // namespace tk
