#pragma once
// The price of one meter reading: the volume split into the tariff class's three blocks, each block
// priced, plus the fixed charge and the contribution.
#include <QString>

namespace tk::billing {

// The figures of a tariff class that price a reading (MASTERGOLONGAN).
struct Tariff {
    double meter1 = 0;     // upper limit of block 1
    double meter2 = 0;     // upper limit of block 2 (block 3 is the volume above it)
    double harga1 = 0;     // price per unit of volume of each block
    double harga2 = 0;
    double harga3 = 0;
    double beban = 0;      // fixed charge
    double sumbangan = 0;  // contribution
};

// The priced reading, as the bill row stores it.
struct BillFigures {
    double volume = 0;                        // new reading minus previous reading
    double meter1 = 0, meter2 = 0, meter3 = 0;  // the volume in each block
    double total1 = 0, total2 = 0, total3 = 0;  // block volume times block price
    double rekening = 0;                      // total1 + total2 + total3
    double beban = 0;
    double sumbangan = 0;
    double total = 0;                         // rekening + beban + sumbangan
};

// Prices the reading. A volume equal to a limit stays in the lower block; a zero or negative volume lies
// wholly in block 1. Nothing is clamped or rounded, except that every figure is taken as its stored
// number text (15 significant digits), so the result equals what the bill row reads back.
BillFigures computeBill(double meterLama, double meterBaru, const Tariff& tariff);

// The value of a number the operator typed: blanks anywhere are ignored, then the leading number is
// read ("1 250" is 1250, "12abc" 12, "12,5" 12, "" 0).
double typedNumber(const QString& text);

}  // namespace tk::billing
