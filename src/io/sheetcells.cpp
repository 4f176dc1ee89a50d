/*
 * Builds the cell values and messages that workbook readers share. A raw text becomes either
 * itself or a CellFault, so one bad cell travels as data instead of stopping the read. Numbers
 * take two steps: numberShapeOf classifies a number format, then shapedNumber uses that shape to
 * turn a serial into ISO text or leave it a double. No function keeps state.
 */
#include "io/sheetcells.h"

#include <QDate>
#include <QTime>

#include <cmath>

namespace tk {

QString tooManySheets() { return QStringLiteral("terlalu banyak lembar (paling banyak %1)").arg(kMaxSheets); }

QString cellFault(const QVariant& cell) {
    return cell.typeId() == qMetaTypeId<CellFault>() ? cell.value<CellFault>().reason : QString();
}

QVariant textCell(const QString& text) {
    if (text.contains(QChar(u'\0')))
        return QVariant::fromValue(CellFault{QStringLiteral("teks berisi karakter NUL")});
    // The size counts UTF-16 units, so a character outside the basic plane counts as two.
    if (text.size() > kMaxCellText)
        return QVariant::fromValue(CellFault{QStringLiteral("teks lebih dari %1 huruf").arg(kMaxCellText)});
    // An empty text stays a non-null QString here; readCellValue turns it into a null cell itself.
    return text;
}

QVariant errorCell(const QString& code) {
    return QVariant::fromValue(CellFault{code.isEmpty() ? QStringLiteral("nilai sel tidak terbaca")
                                                        : QStringLiteral("berisi kesalahan rumus ") + code});
}

QString cellName(int row, int column) {
    QString letters;
    // Letters count from 1 with no zero digit, hence the c - 1: column 27 starts as 28, gives B,
    // then 1 gives A, so "AB".
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

QString placeGivenTwice(int row, int column) {
    return QStringLiteral("sel %1 tertulis dua kali").arg(cellName(row, column));
}

NumberShape numberShapeOf(int id, const QString& code) {
    if (code.isEmpty()) {
        // The built-in formats that show dates and times.
        if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 58))
            return NumberShape::Date;
        if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47))
            return NumberShape::Time;
        return id == 22 ? NumberShape::DateTime : NumberShape::Number;
    }
    // The first section of the code, without quoted texts, escaped characters, fills and
    // bracketed colours or locales; an elapsed time ("[h]", "[mm]") counts as a time.
    bool date = false;
    bool time = false;
    bool month = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u';')
            break;
        if (c == u'"') {
            while (++i < code.size() && code[i] != u'"') {
            }
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after any of these is literal or filler, so a "d" there must not count
            // as a day.
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            if (!inside.isEmpty() && inside.count(u'h') + inside.count(u'm') + inside.count(u's') == inside.size())
                time = true;
            // A bracket that is never closed ends the scan.
            i = end < 0 ? code.size() : end;
        } else if (c == u'y' || c == u'd') {
            date = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        } else if (c == u'm') {
            month = true;
        }
    }
    // An "m" means minutes beside hours or seconds and a month otherwise: "mm:ss" is a Time, "mmm"
    // a Date.
    date = date || (month && !time);
    if (date && time)
        return NumberShape::DateTime;
    return date ? NumberShape::Date : time ? NumberShape::Time : NumberShape::Number;
}

QVariant shapedNumber(double value, NumberShape shape, bool date1904) {
    // 2958466 is 1 January 10000, past the last day a spreadsheet shows.
    if (shape == NumberShape::Number || !(value >= 0) || value >= 2958466)
        return value;
    // Rounding before the split lets a carry reach the day: 1.999999 becomes 172800 seconds, day 2
    // at 00:00:00.
    const qint64 seconds = std::llround(value * 86400.0);
    const qint64 days = seconds / 86400;
    const QTime clock = QTime(0, 0).addSecs(int(seconds % 86400));
    // Serials of the 1900 system before 1 March 1900 count a 29 February 1900 that never was.
    const QDate epoch = date1904 ? QDate(1904, 1, 1) : days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    // Serial 59 gives 1900-02-28; 60 and 61 both give 1900-03-01.
    const QString day = epoch.addDays(days).toString(QStringLiteral("yyyy-MM-dd"));
    switch (shape) {
    case NumberShape::Date:
        return day;
    case NumberShape::Time:
        return clock.toString(QStringLiteral("HH:mm:ss"));
    default:
        return day + u' ' + clock.toString(QStringLiteral("HH:mm:ss"));
    }
}

}  // namespace tk
