#pragma once
// Numbers kept in text columns, rounding, and the amount texts shown and printed.
#include <QString>
#include <QVector>

namespace tk {

// The number a text begins with: blanks are skipped, an optional sign, digits with "." as the decimal
// point and an optional exponent; reading stops at the first character that cannot continue the number.
// Empty or non-numeric text reads as 0 ("12abc" 12, "10.000" 10), and so does a number too large for a double.
double leadingNumber(const QString& text);

// The plain decimal text a writer stores: at most 15 significant digits, "." before a fraction only
// when there is one, a leading "-" when negative, never an exponent, never "-0". At most 15 decimals are
// written, so floating-point residue such as 0.1 + 0.2 - 0.3 writes as "0"; NaN and infinity write as "0".
QString plainNumber(double value);

// True when the text is already what plainNumber() writes for its value: an optional "-", a whole
// part without leading zeros, an optional fraction not ending in 0, at most 15 digits in all
// (which a double keeps exactly), and not "-0".
bool isPlainNumberText(const QString& text);

// A stored figure's text as plainNumber() writes its value; the text itself when it already is that.
QString plainNumberText(const QString& stored);

// A stored figure's text as the whole number it rounds to (a half to the even neighbour), as
// plainNumber() writes it; the text itself when it already is a plain whole number.
QString wholeNumberText(const QString& stored);

// The value that a figure's stored text reads back as: leadingNumber(plainNumber(value)), found
// without writing the text for the usual whole figures.
double storedValue(double value);

// Rounds to the given number of decimals, a half going to the even neighbour. The value counts as its
// 15-digit decimal text, so 2.675 is a half and rounds to 2.68 with two decimals.
double roundHalfEven(double value, int decimals = 0);

// The value rounded to a whole number (half to even), its digits grouped by three with `separator`,
// with a leading "-" when negative: groupDigits(1234567, '.') is "1.234.567".
QString groupDigits(double value, QChar separator);

// Money texts: "15.000,-" (grouped with "."), and the same behind "Rp. ".
QString moneyText(double value);
QString rupiahText(double value);

// Status and direction words ("Lunas", "Belum Lunas", "Masuk", "TUNAI") compared without regard to case
// or outer blanks.
bool sameWord(const QString& a, const QString& b);
// Two codes are one code when they are equal with the letters A to Z taken without regard to case and
// every other character exactly, as the database file compares its keys (outer blanks count).
bool equalCodes(const QString& a, const QString& b);
// The code with the letters a to z as capitals: two codes are one code by equalCodes() exactly when
// their folded texts are equal, so the folded text groups codes as that rule does.
QString foldedCode(const QString& code);

// The characters of a text as the server's utf8mb4 columns count them: a letter outside the first
// plane (an emoji) is one character, not its two UTF-16 halves.
qsizetype characterCount(const QString& text);
// The first `n` characters of a text, counted so; never half of one.
QString leftCharacters(const QString& text, qsizetype n);

// A figure that a posting may store: finite and below 10^15 in size. Figures are stored as text of at
// most 15 significant digits: beyond 10^15 a whole number is no longer kept exactly, and a product
// may overflow to infinity (which stores as 0).
bool exactFigure(double value);

// One figure of a document under the name the clerk knows it by ("Jumlah", "Harga", "Tunai").
struct NamedFigure {
    QString name;
    double value = 0;
};
// The refusal for the first figure that is not an exact figure, empty when every one is:
// "Angka Jumlah tidak wajar, harus di bawah 1.000.000.000.000.000     ". Every posting that stores
// quantities or amounts checks them with this, and so do the windows before they post.
QString figureProblem(const QVector<NamedFigure>& figures);

}  // namespace tk
