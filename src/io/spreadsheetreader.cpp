#include "io/spreadsheetreader.h"

#include "io/xlsreader.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QTime>
#include <QXmlStreamReader>

#include <unzip.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace tk {

namespace {

const QString kCannotRead = QStringLiteral("File Excel tidak dapat dibaca");

// Bounds that keep a damaged or hostile file from exhausting memory.
constexpr quint64 kMaxPartBytes = kMaxWorkbookPartBytes;
constexpr qint64 kMaxCells = 20'000'000;
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using Zip = std::unique_ptr<void, ZipCloser>;

[[noreturn]] void fail(const QString& path, const QString& reason) { throw UserFileError(kCannotRead, path + QStringLiteral(": ") + reason); }

Zip openZip(const QString& path) {
    if (!QFile::exists(path))
        fail(path, QStringLiteral("file tidak ada"));
    Zip zip(unzOpen64(QFile::encodeName(path).constData()));
    if (!zip)
        fail(path, QStringLiteral("bukan file Excel (.xlsx)"));
    return zip;
}

// The part's bytes; false when the workbook has no such part.
bool readPart(void* zip, const QString& path, const QString& part, QByteArray* bytes) {
    // Part names compare without regard to case.
    if (unzLocateFile(zip, part.toUtf8().constData(), 2) != UNZ_OK)
        return false;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        fail(path, part + QStringLiteral(" rusak"));
    if (info.uncompressed_size > kMaxPartBytes)
        fail(path, part + QStringLiteral(" terlalu besar (lebih dari %1 MB bila dibuka)").arg(kMaxPartBytes >> 20));
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        fail(path, part + QStringLiteral(" tidak dapat dibuka"));
    bytes->clear();
    bytes->reserve(qsizetype(info.uncompressed_size));
    char buffer[65536];
    int n = 0;
    bool over = false;
    while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) {
        // A part that unpacks to more than its directory says is damaged; it is not read on.
        over = quint64(bytes->size()) + quint64(n) > info.uncompressed_size;
        if (over)
            break;
        bytes->append(buffer, n);
    }
    // A wrong checksum or a cut file shows here.
    const int closed = unzCloseCurrentFile(zip);
    if (over || n < 0 || closed != UNZ_OK || quint64(bytes->size()) != info.uncompressed_size)
        fail(path, part + QStringLiteral(" rusak"));
    return true;
}

QByteArray requirePart(void* zip, const QString& path, const QString& part) {
    QByteArray bytes;
    if (!readPart(zip, path, part, &bytes))
        fail(path, QStringLiteral("bagian ") + part + QStringLiteral(" tidak ada"));
    return bytes;
}

void checkXml(const QXmlStreamReader& xml, const QString& path, const QString& part) {
    if (xml.hasError())
        fail(path, part + QStringLiteral(": ") + xml.errorString());
}

// Texts may hold characters XML cannot carry, written as _xHHHH_ ("_x000D_"); "_x005F_" stands for
// the "_" of a literal "_xHHHH_".
QString unescapeText(const QString& text) {
    if (!text.contains(QStringLiteral("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out.append(QChar(char16_t(code)));
                i += 6;
                continue;
            }
        }
        out.append(text[i]);
    }
    return out;
}

// The text of a string item (<si> or <is>) at its start: its <t>, or the <t> of its runs joined;
// phonetic runs (<rPh>) are not part of the text. Reads to the item's end.
// As a cell (textCell()); a text longer than a cell holds is not kept whole.
QVariant readStringItem(QXmlStreamReader& xml) {
    // An escaped character takes at most 7 characters, so the text past this can only be too long.
    constexpr qsizetype kMaxRawText = 7 * qsizetype(kMaxCellText + 1);
    QString text;
    int depth = 1;
    int phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"t") {
                const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!phonetic && text.size() <= kMaxRawText)
                    text += QStringView(t).left(kMaxRawText + 1 - text.size());
                continue;
            }
            ++depth;
            if (xml.name() == u"rPh")
                ++phonetic;
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == u"rPh")
                --phonetic;
        }
    }
    return textCell(text.size() > kMaxRawText ? text : unescapeText(text));
}

// Walks the document: elements named in `containers` are entered, every other element is handed
// to `element`, which reads it to its end or leaves it to be skipped.
template <typename F>
void walk(QXmlStreamReader& xml, std::initializer_list<QStringView> containers, F element) {
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (std::find(containers.begin(), containers.end(), xml.name()) != containers.end())
            continue;
        element();
        if (xml.isStartElement())
            xml.skipCurrentElement();
    }
}

QVector<QVariant> readSharedStrings(const QByteArray& bytes, const QString& path, const QString& part) {
    QVector<QVariant> strings;
    QXmlStreamReader xml(bytes);
    walk(xml, {u"sst"}, [&] {
        if (xml.name() == u"si")
            strings.append(readStringItem(xml));
    });
    checkXml(xml, path, part);
    return strings;
}

// "C12" as row 11, column 2; false when it is no cell reference.
bool parseReference(QStringView ref, int* row, int* column) {
    int i = 0;
    int c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > kMaxColumns)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (!ok || r < 1 || r > kMaxRows)
        return false;
    *row = r - 1;
    *column = c - 1;
    return true;
}

// Resolves a relationship target against the folder of the part that names it.
QString resolveTarget(const QString& fromFolder, const QString& target) {
    if (target.startsWith(u'/'))
        return target.mid(1);
    QStringList parts = fromFolder.isEmpty() ? QStringList() : fromFolder.split(u'/');
    for (const QString& p : target.split(u'/')) {
        if (p == u"..") {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (!p.isEmpty() && p != u".") {
            parts.append(p);
        }
    }
    return parts.join(u'/');
}

struct Workbook {
    QStringList names;
    QStringList sheetParts;   // beside names
    QString sharedStrings;    // empty when there are none
    QString styles;           // empty when there are none
    bool date1904 = false;
};

// The number shape of each cell format of the style sheet.
QVector<NumberShape> readStyles(const QByteArray& bytes, const QString& path, const QString& part) {
    QHash<int, QString> codes;
    QVector<int> formats;
    QXmlStreamReader xml(bytes);
    walk(xml, {u"styleSheet", u"numFmts", u"cellXfs"}, [&] {
        const auto a = xml.attributes();
        if (xml.name() == u"numFmt")
            codes.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        else if (xml.name() == u"xf")
            formats.append(a.value(QLatin1String("numFmtId")).toInt());
        else if (xml.name() == u"cellStyleXfs")
            xml.skipCurrentElement();  // the styles' own formats, not the cells'
    });
    checkXml(xml, path, part);
    QVector<NumberShape> shapes;
    for (int id : formats)
        shapes.append(numberShapeOf(id, codes.value(id)));
    return shapes;
}

Workbook readWorkbook(void* zip, const QString& path) {
    Workbook wb;
    QHash<QString, QString> targets;  // relationship id -> part
    QString sharedStrings;
    QByteArray rels;
    if (readPart(zip, path, QStringLiteral("xl/_rels/workbook.xml.rels"), &rels)) {
        QXmlStreamReader xml(rels);
        walk(xml, {u"Relationships"}, [&] {
            if (xml.name() != u"Relationship")
                return;
            const auto a = xml.attributes();
            const QString part = resolveTarget(QStringLiteral("xl"), a.value(QLatin1String("Target")).toString());
            targets.insert(a.value(QLatin1String("Id")).toString(), part);
            if (a.value(QLatin1String("Type")).endsWith(u"/sharedStrings"))
                sharedStrings = part;
            if (a.value(QLatin1String("Type")).endsWith(u"/styles"))
                wb.styles = part;
        });
        checkXml(xml, path, QStringLiteral("xl/_rels/workbook.xml.rels"));
    }

    const QByteArray bytes = requirePart(zip, path, QStringLiteral("xl/workbook.xml"));
    QXmlStreamReader xml(bytes);
    walk(xml, {u"workbook", u"sheets"}, [&] {
        if (xml.name() == u"workbookPr") {
            const QStringView v = xml.attributes().value(QLatin1String("date1904"));
            wb.date1904 = v == u"1" || v.compare(u"true", Qt::CaseInsensitive) == 0;
            return;
        }
        if (xml.name() != u"sheet")
            return;
        QString id;
        for (const QXmlStreamAttribute& at : xml.attributes())
            if (at.name() == u"id" && at.namespaceUri().endsWith(u"/relationships"))
                id = at.value().toString();
        wb.names.append(xml.attributes().value(QLatin1String("name")).toString());
        wb.sheetParts.append(targets.value(id, QStringLiteral("xl/worksheets/sheet%1.xml").arg(wb.names.size())));
    });
    checkXml(xml, path, QStringLiteral("xl/workbook.xml"));
    wb.sharedStrings = sharedStrings;
    return wb;
}

struct Styles {
    QVector<NumberShape> shapes;  // by cell format
    bool date1904 = false;
};

// The value of a cell at its start element; reads to the cell's end. Null when it holds none.
QVariant readCellValue(QXmlStreamReader& xml, const QVector<QVariant>& strings, const Styles& styles, const QString& path) {
    const QString type = xml.attributes().value(QLatin1String("t")).toString();
    const int style = xml.attributes().value(QLatin1String("s")).toInt();
    QString v;
    QVariant inlineText;
    bool hasValue = false;
    bool formula = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            v = xml.readElementText();
            hasValue = true;
        } else if (xml.name() == u"is") {
            inlineText = readStringItem(xml);
        } else {
            formula = formula || xml.name() == u"f";
            xml.skipCurrentElement();  // a formula, extensions
        }
    }
    if (type == u"inlineStr")
        return inlineText;
    if (!hasValue && formula)
        return QVariant::fromValue(CellFault{QStringLiteral("rumus tanpa nilai tersimpan")});
    if (!hasValue)
        return QVariant();  // an empty cell that carries only a format
    if (type == u"s") {
        bool ok = false;
        const int index = v.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= strings.size())
            fail(path, QStringLiteral("teks sel tidak ada di daftar teks"));
        return strings[index];
    }
    if (type == u"str" || type == u"e")
        return textCell(unescapeText(v));
    if (type == u"b")
        return v.trimmed() == u"1";
    bool ok = false;
    const double d = v.trimmed().toDouble(&ok);
    if (!ok)
        fail(path, QStringLiteral("angka sel tidak terbaca: ") + v.left(40));
    if (!std::isfinite(d))
        return QVariant::fromValue(CellFault{QStringLiteral("nilai sel tidak terbaca")});
    return shapedNumber(d, styles.shapes.value(style, NumberShape::Number), styles.date1904);
}

SheetCells readCells(const QByteArray& bytes, const QVector<QVariant>& strings, const Styles& styles, const QString& path,
                     const QString& part) {
    SheetCells rows;
    qint64 cells = 0;
    int row = -1;
    int column = -1;
    auto place = [&](const QVariant& value) {
        if (row >= rows.size())
            rows.resize(row + 1);
        QVector<QVariant>& cellsOfRow = rows[row];
        if (column >= cellsOfRow.size()) {
            cells += column + 1 - cellsOfRow.size();
            if (cells > kMaxCells)
                fail(path, QStringLiteral("lembar terlalu besar"));
            cellsOfRow.resize(column + 1);
        }
        cellsOfRow[column] = value;
    };
    QXmlStreamReader xml(bytes);
    walk(xml, {u"worksheet", u"sheetData"}, [&] {
        if (xml.name() != u"row")
            return;
        bool ok = false;
        const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
        row = ok && r >= 1 && r <= kMaxRows ? r - 1 : row + 1;
        if (row >= kMaxRows)
            fail(path, QStringLiteral("terlalu banyak baris"));
        column = -1;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                xml.skipCurrentElement();
                continue;
            }
            // A cell without a reference follows the one before it.
            const QXmlStreamAttributes attributes = xml.attributes();
            const QStringView ref = attributes.value(QLatin1String("r"));
            int refRow = row;
            int refColumn = column + 1;
            if (!ref.isEmpty() && !parseReference(ref, &refRow, &refColumn))
                fail(path, QStringLiteral("sel ") + ref.toString() + QStringLiteral(" tidak dikenal"));
            if (refColumn >= kMaxColumns)
                fail(path, QStringLiteral("terlalu banyak kolom"));
            row = refRow;
            column = refColumn;
            const QVariant value = readCellValue(xml, strings, styles, path);
            if (!value.isNull())
                place(value);
        }
    });
    checkXml(xml, path, part);
    return rows;
}

}  // namespace

QString cellFault(const QVariant& cell) {
    return cell.typeId() == qMetaTypeId<CellFault>() ? cell.value<CellFault>().reason : QString();
}

QVariant textCell(const QString& text) {
    if (text.contains(QChar(u'\0')))
        return QVariant::fromValue(CellFault{QStringLiteral("teks berisi karakter NUL")});
    if (text.size() > kMaxCellText)
        return QVariant::fromValue(CellFault{QStringLiteral("teks lebih dari %1 huruf").arg(kMaxCellText)});
    return text;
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
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            if (!inside.isEmpty() && inside.count(u'h') + inside.count(u'm') + inside.count(u's') == inside.size())
                time = true;
            i = end < 0 ? code.size() : end;
        } else if (c == u'y' || c == u'd') {
            date = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        } else if (c == u'm') {
            month = true;
        }
    }
    date = date || (month && !time);
    if (date && time)
        return NumberShape::DateTime;
    return date ? NumberShape::Date : time ? NumberShape::Time : NumberShape::Number;
}

QVariant shapedNumber(double value, NumberShape shape, bool date1904) {
    // 2958466 is 1 January 10000, past the last day a spreadsheet shows.
    if (shape == NumberShape::Number || !(value >= 0) || value >= 2958466)
        return value;
    const qint64 seconds = std::llround(value * 86400.0);
    const qint64 days = seconds / 86400;
    const QTime clock = QTime(0, 0).addSecs(int(seconds % 86400));
    // Serials of the 1900 system before 1 March 1900 count a 29 February 1900 that never was.
    const QDate epoch = date1904 ? QDate(1904, 1, 1) : days < 61 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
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

QStringList spreadsheetSheetNames(const QString& path) {
    if (isLegacyWorkbook(path))
        return legacySheetNames(path);
    Zip zip = openZip(path);
    return readWorkbook(zip.get(), path).names;
}

SheetCells readSpreadsheet(const QString& path, int index, int* declaredRows) {
    if (declaredRows)
        *declaredRows = -1;
    if (isLegacyWorkbook(path))
        return readLegacySheet(path, index, declaredRows);
    Zip zip = openZip(path);
    const Workbook wb = readWorkbook(zip.get(), path);
    if (index < 0 || index >= wb.sheetParts.size())
        fail(path, QStringLiteral("lembar ke-%1 tidak ada").arg(index + 1));
    QVector<QVariant> strings;
    QByteArray bytes;
    const QString sst = wb.sharedStrings.isEmpty() ? QStringLiteral("xl/sharedStrings.xml") : wb.sharedStrings;
    if (readPart(zip.get(), path, sst, &bytes))
        strings = readSharedStrings(bytes, path, sst);
    Styles styles;
    styles.date1904 = wb.date1904;
    const QString stylePart = wb.styles.isEmpty() ? QStringLiteral("xl/styles.xml") : wb.styles;
    if (readPart(zip.get(), path, stylePart, &bytes))
        styles.shapes = readStyles(bytes, path, stylePart);
    bytes.clear();
    const QString part = wb.sheetParts[index];
    return readCells(requirePart(zip.get(), path, part), strings, styles, path, part);
}

QByteArray readSpreadsheetPart(const QString& path, const QString& part) {
    Zip zip = openZip(path);
    return requirePart(zip.get(), path, part);
}

}  // namespace tk
