#pragma once
// Amounts in Indonesian words, and the Indonesian day, date and month texts.
#include <QDateTime>
#include <QLocale>
#include <QString>

// Indonesian words of an amount; every word is preceded by one blank ("Terbilang(15)" is " Lima Belas").
// Amounts whose whole part does not fit a signed 32-bit number give "". A negative amount gives
// " Minus" followed by the words of its absolute value. The amount counts as a money value with four
// decimals; a fraction that lies between two of the spelled ranges (11.5, 99.5, 999,999.5) is spelled as
// its nearest whole number, a half going to the even one (11.5 gives " Dua Belas").
QString Terbilang(double amount);

// "Senin  05-05-2014  14:07": the day name (English day names replaced by Indonesian ones; other names
// kept as the locale gives them), two blanks, dd-MM-yyyy, two blanks, HH:mm.
QString FormatHariTanggal(const QDateTime& moment, const QLocale& locale = QLocale());

// Lower-cases the text and replaces every English month name by its Indonesian name
// ("January 2014" gives "Januari 2014").
QString BulanIndonesia(const QString& text);
