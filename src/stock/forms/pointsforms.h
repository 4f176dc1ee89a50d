#pragma once
// The reward point windows: the gift list (`AaPoinHadiah`) with its record dialog
// (`AaPoinHadiahInput`), the points window (`CePoinTransaksi`), the point exchange
// (`CePoinTransaksiInput`) with its receipt, and its two pickers (`CePoinTransaksiInputPelanggan`,
// `CePoinTransaksiInputBarang`).

namespace tk {

void registerPointsForms();

}  // namespace tk
