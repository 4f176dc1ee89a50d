/*
 * Reads numbers from stored texts, writes them back and rounds them, on the footing that a figure
 * is its 15 significant decimal digits rather than its binary value. leadingNumber() and
 * plainNumber() are the two directions; rounding, grouping and the money texts build on them. The
 * rest compares codes, counts characters and checks that figures stay within the exact range.
 */
#include "core/numbers.h"

#include <cmath>

namespace tk {

namespace {

bool isAsciiDigit(QChar c) {
    // QChar::isDigit() would also take digits of other scripts, which the subtraction of '0' in
    // leadingNumber() would turn into wrong values.
    return c >= u'0' && c <= u'9';
}

// A finite value in scientific form with 15 significant digits: "-d.dddddddddddddde+XX".
struct Digits {
    bool negative = false;
    QString digits;  // exactly 15 digits, the first one not zero unless the value is zero
    int exponent = 0;  // power of ten of the first digit
};

Digits significantDigits(double value) {
    // The value must be finite, which the callers check. 1234.5 is written "1.23450000000000e+03"
    // and gives the digits 123450000000000 with exponent 3.
    const QString text = QString::number(value, 'e', 14);
    Digits d;
    int pos = 0;
    if (text.startsWith(u'-')) {
        d.negative = true;
        pos = 1;
    }
    const int e = text.indexOf(u'e');
    d.digits = text.mid(pos, e - pos).remove(u'.');
    d.exponent = text.mid(e + 1).toInt();
    return d;
}

// Removes trailing zeros of the fraction and the point when nothing is left after it.
QString trimFraction(QString text) {
    // Without a point the zeros are part of the whole number: "1500" must not become "15".
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

double powerOfTen(int n) {
    double p = 1.0;
    // Powers up to 10^22 are exact in a double, and roundHalfEven() asks for 15 at most.
    for (int i = 0; i < std::abs(n); ++i)
        p *= 10.0;
    return n < 0 ? 1.0 / p : p;
}

}  // namespace

double leadingNumber(const QString& text) {
    const int n = text.size();
    // The usual stored figure, a whole number of at most 15 digits ("1500", "-27"), read directly.
    {
        const int from = n > 0 && text.at(0) == u'-' ? 1 : 0;
        // Fifteen digits fit both a qint64 and a double exactly. A text with anything else in it,
        // such as "12 pcs", falls through to the full scan below.
        if (n > from && n - from <= 15) {
            qint64 whole = 0;
            int k = from;
            while (k < n && isAsciiDigit(text.at(k)))
                whole = whole * 10 + (text.at(k++).unicode() - u'0');
            if (k == n)
                return from ? -double(whole) : double(whole);
        }
    }
    int i = 0;
    while (i < n && text.at(i).isSpace())
        ++i;

    QString number;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+'))
        number += text.at(i++);
    int mantissaDigits = 0;
    while (i < n && isAsciiDigit(text.at(i))) {
        number += text.at(i++);
        ++mantissaDigits;
    }
    if (i < n && text.at(i) == u'.') {
        number += text.at(i++);
        while (i < n && isAsciiDigit(text.at(i))) {
            number += text.at(i++);
            ++mantissaDigits;
        }
    }
    // Covers an empty text, a lone sign or point, and a text that begins with a letter.
    if (mantissaDigits == 0)
        return 0.0;

    // An exponent counts only when at least one digit follows the "e" and its sign.
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        // Looks ahead without moving i, so "5em" stays 5 while "2e3" becomes 2000.
        int j = i + 1;
        if (j < n && (text.at(j) == u'-' || text.at(j) == u'+'))
            ++j;
        if (j < n && isAsciiDigit(text.at(j))) {
            while (j < n && isAsciiDigit(text.at(j)))
                ++j;
            number += text.mid(i, j - i);
        }
    }

    // QString::toDouble always reads the C locale, whatever the process locale is.
    const double value = number.toDouble();
    // A number too large for a double, such as "1e999", counts as 0.
    if (!std::isfinite(value))
        return 0.0;
    return value;
}

// Whole numbers of at most 15 digits are written and read back exactly as they are.
static bool isPlainWhole(double value) {
    return std::fabs(value) < 1e15 && std::trunc(value) == value;
}

QString plainNumber(double value) {
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    if (isPlainWhole(value))
        return QString::number(static_cast<qint64>(value));

    const Digits d = significantDigits(value);
    QString text;
    if (d.exponent < -1) {
        // Small values: at most 15 decimals, so floating-point residue below that writes as 0.
        text = trimFraction(QString::number(std::fabs(value), 'f', 15));
    } else if (d.exponent >= 14) {
        // The digits hold 15 places and zeros fill the rest: for 1e16 the exponent is 16, so two
        // zeros follow.
        text = d.digits + QString(d.exponent - 14, u'0');
    } else if (d.exponent >= 0) {
        // The point goes after exponent + 1 digits: 1234.5 has exponent 3, giving "1234" and "5"
        // once the zeros are trimmed.
        text = trimFraction(d.digits.left(d.exponent + 1) + u'.' + d.digits.mid(d.exponent + 1));
    } else {
        text = trimFraction(QStringLiteral("0.") + d.digits);
    }
    // A tiny negative residue has been trimmed to "0" by now, and this return keeps it from
    // becoming "-0".
    if (text == u"0")
        return text;
    return d.negative ? u'-' + text : text;
}

bool isPlainNumberText(const QString& t) {
    const int n = int(t.size());
    int i = 0;
    if (i < n && t[i] == u'-')
        ++i;
    const int wholeStart = i;
    while (i < n && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    const int whole = i - wholeStart;
    // Refuses a missing whole part (".5") and leading zeros ("007").
    if (whole == 0 || (whole > 1 && t[wholeStart] == u'0'))
        return false;
    int digits = whole;
    bool zero = whole == 1 && t[wholeStart] == u'0';
    if (i < n && t[i] == u'.') {
        const int fracStart = ++i;
        while (i < n && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        // Refuses a bare point ("1.") and a trailing zero ("1.50"), neither of which plainNumber()
        // writes.
        if (i == fracStart || t[i - 1] == u'0')
            return false;
        digits += i - fracStart;
        zero = false;
    }
    // Any leftover character, more than 15 digits or "-0" also fails.
    return i == n && digits <= 15 && !(zero && wholeStart == 1);
}

QString plainNumberText(const QString& stored) {
    // A text already in plain form is returned as it is; others are rewritten, "015.50" as "15.5"
    // and an empty text as "0".
    return isPlainNumberText(stored) ? stored : plainNumber(leadingNumber(stored));
}

QString wholeNumberText(const QString& stored) {
    if (isPlainNumberText(stored) && !stored.contains(u'.'))
        return stored;
    return plainNumber(roundHalfEven(leadingNumber(stored)));
}

double storedValue(double value) {
    if (!std::isfinite(value))
        return 0.0;
    // Whole numbers skip the trip through text; minus zero becomes plain zero.
    if (isPlainWhole(value))
        return value == 0.0 ? 0.0 : value;
    // Going through the text drops binary residue: the sum 0.1 + 0.2 comes back as 0.3.
    return leadingNumber(plainNumber(value));
}

double roundHalfEven(double value, int decimals) {
    if (!std::isfinite(value) || value == 0.0)
        return value == 0.0 ? 0.0 : value;
    decimals = qBound(-15, decimals, 15);

    // The value is taken as its 15-digit decimal text, so 2.675 is a half like the typed text says.
    const Digits d = significantDigits(value);
    // For 2.675 at two decimals the exponent is 0 and kept is 3: units is 267, the rest is exactly
    // a half, and the odd 267 goes up to 268, giving 2.68. 2.665 stays at 2.66 because 266 is
    // even.
    const int kept = d.exponent + 1 + decimals;  // digits at or before the rounding position
    if (kept >= 15)
        return value;

    qint64 units = 0;  // the value in steps of 10^-decimals, truncated
    if (kept > 0)
        units = d.digits.left(kept).toLongLong();
    // With kept 0 the whole value is the rest, so 0.6 goes up to 1 and 0.5 falls to the even 0.
    // Below 0 the value is under a tenth of a step and units stays 0.
    if (kept >= 0) {
        const QString rest = d.digits.mid(kept);
        const QString half = u'5' + QString(rest.size() - 1, u'0');
        // Both texts have the same length and hold only digits, so comparing them as text orders
        // them as numbers.
        const int order = rest.compare(half);
        if (order > 0 || (order == 0 && units % 2 != 0))
            ++units;
    }
    // Keeps a small negative value such as -0.4 from becoming minus zero.
    if (units == 0)
        return 0.0;

    const double magnitude = decimals >= 0 ? double(units) / powerOfTen(decimals)
                                           : double(units) * powerOfTen(-decimals);
    return d.negative ? -magnitude : magnitude;
}

QString groupDigits(double value, QChar separator) {
    const double whole = roundHalfEven(value, 0);
    if (!std::isfinite(whole) || whole == 0.0)
        return QStringLiteral("0");

    // Works on the magnitude, so that a minus sign is not counted as a place when grouping.
    const QString digits = plainNumber(std::fabs(whole));
    QString text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    for (int i = 0; i < digits.size(); ++i) {
        // A separator goes where the digits left are a multiple of three: 1234568 gets one before
        // the 2 and one before the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separator;
        text += digits.at(i);
    }
    return whole < 0 ? u'-' + text : text;
}

QString moneyText(double value) {
    return groupDigits(value, u'.') + QStringLiteral(",-");
}

QString rupiahText(double value) {
    return QStringLiteral("Rp. ") + moneyText(value);
}

bool sameWord(const QString& a, const QString& b) {
    // Ignores outer blanks and the case of letters in any script, unlike equalCodes(), where
    // blanks count and only a to z are folded.
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

namespace {

char16_t foldedLetter(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

}  // namespace

bool equalCodes(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldedLetter(a.at(i).unicode()) != foldedLetter(b.at(i).unicode()))
            return false;
    return true;
}

// Two codes have the same folded text exactly when equalCodes() holds, because both use
// foldedLetter(). Change the folding there, for both at once.
QString foldedCode(const QString& code) {
    QString folded = code;
    for (QChar& c : folded)
        c = QChar(foldedLetter(c.unicode()));
    return folded;
}

qsizetype characterCount(const QString& text) {
    qsizetype count = 0;
    // A surrogate pair counts as one character, and a surrogate without its partner also counts as
    // one.
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return count;
}

QString leftCharacters(const QString& text, qsizetype n) {
    qsizetype i = 0;
    // Steps as characterCount() does, so the cut never splits a surrogate pair; n of 0 or less
    // gives an empty text.
    for (qsizetype taken = 0; i < text.size() && taken < n; ++taken, ++i)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return text.left(i);
}

// Below 1e15 a double still holds every whole number exactly; NaN and infinity are refused as
// well.
bool exactFigure(double value) { return std::isfinite(value) && std::fabs(value) < 1e15; }

// Names only the first figure out of range; an empty text means that all are acceptable.
QString figureProblem(const QVector<NamedFigure>& figures) {
    for (const NamedFigure& f : figures)
        if (!exactFigure(f.value))
            return QStringLiteral("Angka ") + f.name + QStringLiteral(" tidak wajar, harus di bawah 1.000.000.000.000.000     ");
    return QString();
}

}  // namespace tk
