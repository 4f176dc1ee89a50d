#include "core/detailline.h"

namespace tk {

QStringList DocumentDetailLine::cells(int number) const {
    return {QString::number(number), faktur, kode, nama, jumlah, satuan, hargaJual, diskon, total};
}

}  // namespace tk
