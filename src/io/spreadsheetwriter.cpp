#include "io/spreadsheetwriter.h"

#include "core/numbers.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace tk {

namespace {

const QString kCannotWrite = QStringLiteral("File Excel tidak dapat disimpan");

constexpr int kHeaderFormatColumns = 26;  // A to Z
constexpr size_t kMaxText = 32767;        // characters a cell holds
// Column widths in characters of the default font: at least one narrow cell, at most what a screen
// shows without hiding its neighbours.
constexpr double kMinWidth = 4;
constexpr double kMaxWidth = 80;

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return std::isfinite(v.toDouble());
    default:
        return false;
    }
}

// The text a cell shows, for its column's width: a number as the sheet shows it at most.
QString shownText(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return QString();
    if (isNumber(v))
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// The file format writes characters that XML cannot carry as "_xHHHH_" (the library does so for
// control characters); a text that holds such a sequence itself gets its "_" written as "_x005F_",
// so that it reads back as typed.
QString escapedText(const QString& text) {
    if (!text.contains(QStringLiteral("_x")))
        return text;
    static const QRegularExpression escape(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    QString out = text;
    return out.replace(escape, QStringLiteral("_x005F_\\1"));
}

int longestLine(const QString& text) {
    int longest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        longest = std::max(longest, int(line.size()));
    return longest;
}

QString cellName(int row, int column) {
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, lxw_row_t(row), lxw_col_t(column));
    return QString::fromLatin1(name);
}

// Whether the text cell holds more characters than a cell of the file format takes.
bool tooLong(const QVariant& v) {
    return !isNumber(v) && lxw_utf8_strlen(escapedText(shownText(v)).toUtf8().constData()) > kMaxText;
}

// Refuses what the file format cannot hold before anything is written.
void check(const Sheet& sheet) {
    const int first = sheet.headerRow ? 1 : 0;
    if (sheet.rows.size() + first > LXW_ROW_MAX)
        throw UserFileError(kCannotWrite, QStringLiteral("terlalu banyak baris (paling banyak %1)").arg(LXW_ROW_MAX - first));
    auto checkRow = [&sheet](int r, const QVector<QVariant>& cells) {
        if (cells.size() > LXW_COL_MAX)
            throw UserFileError(kCannotWrite, QStringLiteral("terlalu banyak kolom (paling banyak %1)").arg(LXW_COL_MAX));
        for (int c = 0; c < cells.size(); ++c)
            if (!sheet.skipUnwritableCells && tooLong(cells[c]))
                throw UserFileError(kCannotWrite,
                                    QStringLiteral("teks di sel %1 lebih panjang dari %2 huruf").arg(cellName(r, c)).arg(kMaxText));
    };
    QVector<QVariant> header;
    for (const QString& h : sheet.header)
        header.append(h);
    checkRow(0, header);
    for (int r = 0; r < sheet.rows.size(); ++r)
        checkRow(r + first, sheet.rows[r]);
}

void expect(lxw_error error, int row, int column) {
    if (error != LXW_NO_ERROR)
        throw UserFileError(kCannotWrite, cellName(row, column) + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(error)));
}

void writeCell(lxw_worksheet* ws, int row, int column, const QVariant& v, lxw_format* format) {
    if (isNumber(v)) {
        expect(worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(column), v.toDouble(), format), row, column);
        return;
    }
    const QString text = shownText(v);
    if (text.isEmpty()) {
        if (format)
            expect(worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(column), format), row, column);
        return;
    }
    // Always a string: worksheet_write_string never reads its text as a formula.
    expect(worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(column), escapedText(text).toUtf8().constData(), format),
           row, column);
}

// Fills the workbook; throws on the first failure.
void fill(lxw_workbook* wb, const Sheet& sheet) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
    lxw_format* bold = workbook_add_format(wb);
    if (!ws || !bold)
        throw UserFileError(kCannotWrite, QStringLiteral("memori tidak cukup"));
    format_set_bold(bold);
    format_set_font_color(bold, LXW_COLOR_BLUE);

    QVector<int> widths;
    auto measure = [&](int column, const QString& text) {
        if (widths.size() <= column)
            widths.resize(column + 1);
        widths[column] = std::max(widths[column], longestLine(text));
    };

    const int headerColumns = sheet.headerRow ? std::max(kHeaderFormatColumns, int(sheet.header.size())) : 0;
    for (int c = 0; c < headerColumns; ++c) {
        const QString h = sheet.header.value(c);
        writeCell(ws, 0, c, h, bold);
        if (c < sheet.header.size())
            measure(c, h);
    }
    const int first = sheet.headerRow ? 1 : 0;
    for (int r = 0; r < sheet.rows.size(); ++r) {
        const SheetRow& cells = sheet.rows[r];
        for (int c = 0; c < cells.size(); ++c) {
            if (sheet.skipUnwritableCells && tooLong(cells[c]))
                continue;  // the cell stays empty
            writeCell(ws, r + first, c, cells[c], nullptr);
            measure(c, shownText(cells[c]));
        }
    }
    for (int c = 0; c < widths.size(); ++c) {
        const double width = std::clamp(widths[c] + 2.0, kMinWidth, kMaxWidth);
        expect(worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), width, nullptr), 0, c);
    }
}

// Writes the workbook over the file reserved at `path`; removes it on failure.
void writeInto(const QString& path, const Sheet& sheet) {
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb) {
        QFile::remove(path);
        throw UserFileError(kCannotWrite, QStringLiteral("memori tidak cukup"));
    }
    try {
        fill(wb, sheet);
    } catch (...) {
        workbook_close(wb);  // frees the workbook; its file is removed below
        QFile::remove(path);
        throw;
    }
    const lxw_error error = workbook_close(wb);
    if (error != LXW_NO_ERROR) {
        QFile::remove(path);
        // The library names only its own step; the file system says why (a full disk …).
        const QString why = writeRefusal(QFileInfo(path).absolutePath());
        throw UserFileError(kCannotWrite, path + QStringLiteral(": ") + (why.isEmpty() ? QString() : why + QStringLiteral(" (")) +
                                              QString::fromUtf8(lxw_strerror(error)) + (why.isEmpty() ? QString() : QStringLiteral(")")));
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

int maxSheetRows() { return int(LXW_ROW_MAX); }

void writeSpreadsheet(const QString& path, const Sheet& sheet) {
    check(sheet);
    QString reason;
    if (!createOwnerOnlyFile(path, &reason))
        throw UserFileError(kCannotWrite, path + QStringLiteral(": ") + reason);
    writeInto(path, sheet);
}

QString saveSpreadsheet(const QString& stem, const Sheet& sheet, const QDateTime& moment) {
    check(sheet);
    const QString path = newUserFile(stem, QStringLiteral("xlsx"), moment);
    writeInto(path, sheet);
    return path;
}

QVariant figureCell(const QVariant& stored) {
    const QString text = stored.toString();
    if (isPlainNumberText(text))
        return leadingNumber(text);
    return text;
}

}  // namespace tk
