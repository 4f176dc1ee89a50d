#include "io/spreadsheetreader.h"

#include "io/xlsreader.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QTime>
#include <QXmlStreamReader>

#include <unzip.h>

#include <algorithm>
#include <deque>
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


// The bytes of one part of the workbook as they unpack, for a reader to take a piece at a time: the
// part is never held whole. A part that unpacks past its bound or past what the directory says, or
// whose checksum is wrong, ends the reading and is damaged (damaged()). A run of text between two
// elements longer than any cell's text can be is cut at a character (the reader finds it too long,
// as it would the whole): one text never costs more than that, however long the file makes it.
class PartDevice : public QIODevice {
public:
    PartDevice(void* zip, quint64 size, bool cutLongTexts) : zip_(zip), size_(size), cut_(cutLongTexts) {
        open(QIODevice::ReadOnly);
    }
    ~PartDevice() override {
        if (!closed_)
            unzCloseCurrentFile(zip_);
    }
    bool isSequential() const override { return true; }
    // The bytes unpacked so far.
    quint64 unpacked() const { return unpacked_; }
    // Whether a run of text was cut: where the XML then breaks, the run was in a tag (an attribute).
    bool cut() const { return cutAny_; }
    // Reads what the reader left of the part; whether it did not unpack whole and sound.
    bool damaged() {
        char rest[4096];
        while (!closed_ && readData(rest, sizeof rest) >= 0) {
        }
        return damaged_;
    }

protected:
    qint64 readData(char* data, qint64 max) override {
        if (max <= 0)
            return closed_ ? -1 : 0;
        qint64 given = 0;
        while (given == 0 && !closed_) {
            if (at_ == buffer_.size()) {
                buffer_.resize(65536);
                const int n = unzReadCurrentFile(zip_, buffer_.data(), int(buffer_.size()));
                if (n <= 0 || unpacked_ + quint64(n) > size_) {
                    // The end, or a part that is cut, damaged or longer than it says.
                    damaged_ = n != 0 || unpacked_ != size_;
                    closed_ = true;
                    damaged_ = unzCloseCurrentFile(zip_) != UNZ_OK || damaged_;
                    buffer_.clear();
                    at_ = 0;
                    break;
                }
                unpacked_ += quint64(n);
                buffer_.resize(n);
                at_ = 0;
            }
            while (at_ < buffer_.size() && given < max) {
                const char c = buffer_[at_++];
                if (c == '<') {
                    run_ = 0;
                    dropping_ = false;
                    entity_ = false;
                } else if (!dropping_) {
                    entity_ = c == '&' || (entity_ && c != ';');
                    // Cut only between whole characters, outside an entity reference.
                    if (cut_ && ++run_ > kMaxRun && !entity_ && uchar(c) < 0x80) {
                        dropping_ = true;
                        cutAny_ = true;
                        continue;
                    }
                } else {
                    continue;
                }
                data[given++] = c;
            }
        }
        return given == 0 && closed_ ? -1 : given;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

public:
    // More bytes than a cell's longest text can take, each character written at its longest.
    static constexpr qint64 kMaxRun = 8 * qint64(kMaxCellText + 1) * 4;

private:
    void* zip_;
    quint64 size_;
    bool cut_;
    quint64 unpacked_ = 0;
    QByteArray buffer_;
    qsizetype at_ = 0;
    qint64 run_ = 0;
    bool dropping_ = false;
    bool cutAny_ = false;
    bool entity_ = false;
    bool damaged_ = false;
    bool closed_ = false;
};

// Opens `part` to be read a piece at a time (its long texts cut unless `whole`); null when the
// workbook has no such part. A part is refused when it unpacks past kMaxPartBytes, unless it is
// `streamed`: its reader bounds it by what reading it keeps.
std::unique_ptr<PartDevice> openPart(void* zip, const QString& path, const QString& part, bool whole = false,
                                     bool streamed = false) {
    // Part names compare without regard to case.
    if (unzLocateFile(zip, part.toUtf8().constData(), 2) != UNZ_OK)
        return nullptr;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        fail(path, part + QStringLiteral(" rusak"));
    if (!streamed && info.uncompressed_size > kMaxPartBytes)
        fail(path, part + QStringLiteral(" terlalu besar (lebih dari %1 MB bila dibuka)").arg(kMaxPartBytes >> 20));
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        fail(path, part + QStringLiteral(" tidak dapat dibuka"));
    return std::make_unique<PartDevice>(zip, info.uncompressed_size, !whole);
}

// The part's bytes, as they are; false when the workbook has no such part.
bool readPart(void* zip, const QString& path, const QString& part, QByteArray* bytes) {
    const auto device = openPart(zip, path, part, true);
    if (!device)
        return false;
    *bytes = device->readAll();
    if (device->damaged())
        fail(path, part + QStringLiteral(" rusak"));
    return true;
}

QByteArray requirePart(void* zip, const QString& path, const QString& part) {
    QByteArray bytes;
    if (!readPart(zip, path, part, &bytes))
        fail(path, QStringLiteral("bagian ") + part + QStringLiteral(" tidak ada"));
    return bytes;
}

// Elements nest no deeper than this in a workbook part; a deeper nesting is refused before the
// reader's own record of the open elements grows with it.
constexpr int kMaxDepth = 64;

[[noreturn]] void tooDeep(const QString& path) { fail(path, QStringLiteral("susunan XML terlalu dalam")); }

// An entity reference the reader could not resolve: its text cannot be read, and a cell is never
// taken without it.
[[noreturn]] void unreadEntity(const QXmlStreamReader& xml, const QString& path) {
    fail(path, QStringLiteral("sel memakai entitas XML \"%1\" yang isinya tidak ada di file").arg(xml.name().toString()));
}

// Skips the element at whose start the reader stands, to its end, refusing a nesting past kMaxDepth
// (`depth`: how deep the element stands).
void skipElement(QXmlStreamReader& xml, const QString& path, int depth) {
    int open = 1;
    while (open > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (depth + ++open > kMaxDepth)
                tooDeep(path);
        } else if (xml.isEndElement()) {
            --open;
        }
    }
}

void checkXml(const QXmlStreamReader& xml, const QString& path, const QString& part) {
    if (xml.hasError())
        fail(path, part + QStringLiteral(": ") + xml.errorString());
}

void checkPart(const QXmlStreamReader& xml, PartDevice& device, const QString& path, const QString& part) {
    if (device.damaged())
        fail(path, part + QStringLiteral(" rusak"));
    // The XML broke where a run longer than any text was cut: a tag with an attribute that long.
    if (xml.hasError() && device.cut())
        fail(path, part + QStringLiteral(" rusak atau terlalu besar: satu teks atau atribut di dalamnya lebih dari %1 MB")
                              .arg(PartDevice::kMaxRun >> 20));
    checkXml(xml, path, part);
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
QVariant readStringItem(QXmlStreamReader& xml, const QString& path) {
    // An escaped character takes at most 7 characters, so the text past this can only be too long.
    constexpr qsizetype kMaxRawText = 7 * qsizetype(kMaxCellText + 1);
    QString text;
    int depth = 1;
    int phonetic = 0;
    int inText = 0;  // the depth of the <t> being read; 0 outside one
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (++depth > kMaxDepth)
                tooDeep(path);
            if (xml.name() == u"rPh")
                ++phonetic;
            else if (xml.name() == u"t" && !inText)
                inText = depth;
        } else if (xml.isEndElement()) {
            if (depth == inText)
                inText = 0;
            --depth;
            if (xml.name() == u"rPh")
                --phonetic;
        } else if (xml.isCharacters() && inText && !phonetic && text.size() <= kMaxRawText) {
            text += xml.text().left(kMaxRawText + 1 - text.size());
        } else if (xml.isEntityReference()) {
            unreadEntity(xml, path);
        }
    }
    return textCell(text.size() > kMaxRawText ? text : unescapeText(text));
}

// Walks the document: elements named in `containers` are entered, every other element is handed
// to `element`, which reads it to its end or leaves it to be skipped.
template <typename F>
void walk(QXmlStreamReader& xml, std::initializer_list<QStringView> containers, F element, const QString& path) {
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --depth;
            continue;
        }
        if (xml.isDTD()) {
            // An entity whose text lies outside the file: the reader leaves its references out, so a
            // cell naming it would be taken without it.
            for (const QXmlStreamEntityDeclaration& entity : xml.entityDeclarations())
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    fail(path, QStringLiteral("sel memakai entitas XML \"%1\" yang isinya tidak ada di file")
                                   .arg(entity.name().toString()));
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (++depth > kMaxDepth)
            tooDeep(path);
        if (std::find(containers.begin(), containers.end(), xml.name()) != containers.end())
            continue;
        element();
        if (xml.isStartElement())
            skipElement(xml, path, depth);
        --depth;
    }
}

// The shared texts of a workbook by their number, kept as their UTF-8 bytes one after the other:
// each costs its bytes and the place where it ends, never a string of its own. A text is made a
// string when a cell names it; a long one (kLongText) the first time, and the cells that name it
// again share that one string. A text that cannot be taken is kept as its fault.
class SharedStrings {
public:
    void append(const QVariant& item) {
        if (item.typeId() == QMetaType::QString)
            bytes_ += item.toString().toUtf8();
        else
            faults_.insert(size(), item);
        ends_.push_back(quint32(bytes_.size()));
    }
    qsizetype size() const { return qsizetype(ends_.size()); }
    // `fresh`, when given, tells whether the text is a string of its own, not one made before.
    QVariant at(qsizetype i, bool* fresh = nullptr) const {
        if (fresh)
            *fresh = true;
        if (const auto fault = faults_.constFind(i); fault != faults_.cend())
            return *fault;
        if (const auto made = made_.constFind(i); made != made_.cend()) {
            if (fresh)
                *fresh = false;
            return *made;
        }
        const quint32 from = i == 0 ? 0 : ends_[size_t(i - 1)];
        const QString text = QString::fromUtf8(bytes_.constData() + from, qsizetype(ends_[size_t(i)] - from));
        if (text.size() > kLongText)
            made_.insert(i, text);
        return text;
    }

private:
    QByteArray bytes_;
    std::deque<quint32> ends_;  // a part unpacks to less than 4 GB, and its texts to no more
    QHash<qsizetype, QVariant> faults_;
    mutable QHash<qsizetype, QString> made_;
};

SharedStrings readSharedStrings(PartDevice& device, const QString& path, const QString& part) {
    SharedStrings strings;
    QXmlStreamReader xml(&device);
    walk(xml, {u"sst"}, [&] {
        if (xml.name() == u"si")
            strings.append(readStringItem(xml, path));
    }, path);
    checkPart(xml, device, path, part);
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

// The number shapes of the cell formats of a style sheet: one shape per cell format, and of the
// number formats only those whose code shows a number otherwise than their built-in format would.
struct Styles {
    std::vector<quint8> shapes;  // NumberShape, by cell format
    bool date1904 = false;
    NumberShape shape(int style) const {
        return style >= 0 && size_t(style) < shapes.size() ? NumberShape(shapes[size_t(style)]) : NumberShape::Number;
    }
};

void readStyles(PartDevice& device, const QString& path, const QString& part, Styles* styles) {
    QHash<int, NumberShape> own;  // number format id -> its shape, where it is not the built-in one
    QXmlStreamReader xml(&device);
    walk(xml, {u"styleSheet", u"numFmts", u"cellXfs"}, [&] {
        const auto a = xml.attributes();
        if (xml.name() == u"numFmt") {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            const NumberShape shape = numberShapeOf(id, a.value(QLatin1String("formatCode")).toString());
            if (shape == numberShapeOf(id, QString()))
                own.remove(id);
            else
                own.insert(id, shape);
        } else if (xml.name() == u"xf") {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            styles->shapes.push_back(quint8(own.value(id, numberShapeOf(id, QString()))));
        } else if (xml.name() == u"cellStyleXfs") {
            xml.skipCurrentElement();  // the styles' own formats, not the cells'
        }
    }, path);
    checkPart(xml, device, path, part);
}

// The workbook's sheets, and the parts of its shared texts and styles. The sheets are read first, so
// that of the relationships only those the sheets name are kept.
Workbook readWorkbook(void* zip, const QString& path) {
    Workbook wb;
    QStringList ids;  // beside names
    {
        const QString part = QStringLiteral("xl/workbook.xml");
        const auto device = openPart(zip, path, part);
        if (!device)
            fail(path, QStringLiteral("bagian ") + part + QStringLiteral(" tidak ada"));
        QXmlStreamReader xml(device.get());
        walk(xml, {u"workbook", u"sheets"}, [&] {
            if (xml.name() == u"workbookPr") {
                const QStringView v = xml.attributes().value(QLatin1String("date1904"));
                wb.date1904 = v == u"1" || v.compare(u"true", Qt::CaseInsensitive) == 0;
                return;
            }
            if (xml.name() != u"sheet")
                return;
            if (wb.names.size() == kMaxSheets)
                fail(path, tooManySheets());
            QString id;
            for (const QXmlStreamAttribute& at : xml.attributes())
                if (at.name() == u"id" && at.namespaceUri().endsWith(u"/relationships"))
                    id = at.value().toString();
            wb.names.append(xml.attributes().value(QLatin1String("name")).toString());
            ids.append(id);
        }, path);
        checkPart(xml, *device, path, part);
    }
    QHash<QString, QString> targets;  // relationship id -> part, of the ids the sheets name
    for (const QString& id : std::as_const(ids))
        targets.insert(id, QString());
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (const auto device = openPart(zip, path, relsPart)) {
        QXmlStreamReader xml(device.get());
        walk(xml, {u"Relationships"}, [&] {
            if (xml.name() != u"Relationship")
                return;
            const auto a = xml.attributes();
            const QStringView type = a.value(QLatin1String("Type"));
            const bool strings = type.endsWith(u"/sharedStrings");
            const bool styles = type.endsWith(u"/styles");
            const auto target = targets.find(a.value(QLatin1String("Id")).toString());
            if (!strings && !styles && target == targets.end())
                return;
            const QString part = resolveTarget(QStringLiteral("xl"), a.value(QLatin1String("Target")).toString());
            if (target != targets.end())
                *target = part;
            if (strings)
                wb.sharedStrings = part;
            if (styles)
                wb.styles = part;
        }, path);
        checkPart(xml, *device, path, relsPart);
    }
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QString part = targets.value(ids[i]);
        wb.sheetParts.append(part.isEmpty() ? QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1) : part);
    }
    return wb;
}

// An empty text holds no value, as an empty cell.
bool emptyText(const QVariant& v) { return v.typeId() == QMetaType::QString && v.toString().isEmpty(); }

// The value of a cell at its start element; reads to the cell's end. Null when it holds none.
// `shared` is set when the value is a long shared text that an earlier cell made (it costs nothing new).
QVariant readCellValue(QXmlStreamReader& xml, const SharedStrings& strings, const Styles& styles, const QString& path,
                       int depth, bool* shared) {
    *shared = false;
    const QString type = xml.attributes().value(QLatin1String("t")).toString();
    const int style = xml.attributes().value(QLatin1String("s")).toInt();
    QString v;
    QVariant inlineText;
    bool hasValue = false;
    bool formula = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"v") {
            // Its text, and nothing it does not say: an entity the part does not define refuses the file.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) {
                    if (v.size() <= 4 * kMaxCellText)
                        v += xml.text();
                } else if (xml.isEntityReference()) {
                    unreadEntity(xml, path);
                } else if (xml.isStartElement()) {
                    skipElement(xml, path, depth + 2);
                } else if (xml.isEndElement()) {
                    break;
                }
            }
            hasValue = true;
        } else if (xml.name() == u"is") {
            inlineText = readStringItem(xml, path);
        } else {
            formula = formula || xml.name() == u"f";
            skipElement(xml, path, depth + 1);  // a formula, extensions
        }
    }
    if (type == u"inlineStr")
        return emptyText(inlineText) ? QVariant() : inlineText;
    if (!hasValue && formula)
        return QVariant::fromValue(CellFault{QStringLiteral("rumus tanpa nilai tersimpan")});
    if (!hasValue)
        return QVariant();  // an empty cell that carries only a format
    if (type == u"s") {
        bool ok = false;
        const int index = v.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= strings.size())
            fail(path, QStringLiteral("teks sel tidak ada di daftar teks"));
        bool fresh = true;
        const QVariant text = strings.at(index, &fresh);
        *shared = !fresh;
        return emptyText(text) ? QVariant() : text;
    }
    if (type == u"e")
        return errorCell(v.trimmed());
    if (type == u"str")
        return v.isEmpty() ? QVariant() : textCell(unescapeText(v));
    if (type == u"b")
        return v.trimmed() == u"1";
    bool ok = false;
    const double d = v.trimmed().toDouble(&ok);
    if (!ok)
        fail(path, QStringLiteral("angka sel tidak terbaca: ") + v.left(40));
    if (!std::isfinite(d))
        return QVariant::fromValue(CellFault{QStringLiteral("nilai sel tidak terbaca")});
    return shapedNumber(d, styles.shape(style), styles.date1904);
}

// What the values read from one sheet may cost in memory: every reader of a sheet keeps what it is
// handed. A cell costs its place and value, a text its characters too (a long shared text once).
constexpr qint64 kMaxSheetValueBytes = 256ll << 20;
qint64 valueCost(const QVariant& value, bool shared) {
    constexpr qint64 kCell = 32;
    constexpr qint64 kString = 24;
    if (value.typeId() == QMetaType::QString)
        return shared ? kCell : kCell + kString + 2 * qint64(value.toString().size());
    if (value.typeId() == qMetaTypeId<CellFault>())
        return kCell + kString + 2 * qint64(cellFault(value).size());
    return kCell;
}
// The sheet's XML is streamed, so its size costs no memory: it may unpack to kMaxPartBytes, and past
// that to this many bytes for each byte its values cost. A sheet mostly of empty cells (a small file
// that unpacks huge) is refused as every other part is, and a sheet of real rows is not.
constexpr qint64 kXmlPerValueByte = 64;

// Hands each row that holds a value to `visit` as the sheet is read. A cell names its place ("C12");
// one without follows the cell before it, a row without follows the row before it. Rows go by
// their numbers: one that goes back or comes again (which no spreadsheet program writes) is a
// damaged sheet, never merged into the row of that number before it; so is a row that gives one
// cell place twice.
// Gives the rows up to the last that holds a cell element, whether or not it holds a value.
int readRows(PartDevice& device, const SharedStrings& strings, const Styles& styles, const QString& path,
             const QString& part, const ReadRowVisitor& visit) {
    int recorded = 0;
    qint64 held = 0;
    ReadRow current;
    current.row = -1;
    int lastHanded = -1;
    qint64 cells = 0;
    auto hand = [&] {
        if (current.cells.isEmpty())
            return;
        if (current.row <= lastHanded)
            fail(path, QStringLiteral("urutan baris rusak"));
        // Cells of a row go by their columns; a place given twice leaves no telling which value holds.
        std::sort(current.cells.begin(), current.cells.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto twice = std::adjacent_find(current.cells.cbegin(), current.cells.cend(),
                                              [](const auto& a, const auto& b) { return a.first == b.first; });
        if (twice != current.cells.cend())
            fail(path, part + QStringLiteral(" rusak: ") + placeGivenTwice(current.row, twice->first));
        visit(current);
        lastHanded = current.row;
        current.cells.clear();
    };
    int row = -1;
    int column = -1;
    QXmlStreamReader xml(&device);
    walk(xml, {u"worksheet", u"sheetData"}, [&] {
        if (xml.name() != u"row")
            return;
        hand();  // a row ends with its element: the same number again is a row of its own
        bool ok = false;
        const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
        row = ok && r >= 1 && r <= kMaxRows ? r - 1 : row + 1;
        if (row >= kMaxRows)
            fail(path, QStringLiteral("terlalu banyak baris"));
        column = -1;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"c") {
                skipElement(xml, path, 4);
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
            recorded = std::max(recorded, row + 1);
            bool shared = false;
            QVariant value = readCellValue(xml, strings, styles, path, 4, &shared);
            if (device.unpacked() > kMaxPartBytes + quint64(kXmlPerValueByte * held))
                fail(path, part + QStringLiteral(" terlalu besar untuk isinya (lebih dari %1 MB bila dibuka, "
                                                 "sebagian besar tanpa nilai)").arg(kMaxPartBytes >> 20));
            if (value.isNull())
                continue;
            held += valueCost(value, shared);
            if (held > kMaxSheetValueBytes)
                fail(path, part + QStringLiteral(" terlalu besar (isinya lebih dari %1 MB bila dibaca)")
                                      .arg(kMaxSheetValueBytes >> 20));
            if (row != current.row) {
                hand();
                current.row = row;
            }
            if (++cells > kMaxCells)
                fail(path, QStringLiteral("lembar terlalu besar"));
            current.cells.append({column, std::move(value)});
        }
    }, path);
    checkPart(xml, device, path, part);
    hand();
    return recorded;
}

}  // namespace

QStringList spreadsheetSheetNames(const QString& path) {
    if (isLegacyWorkbook(path))
        return legacySheetNames(path);
    Zip zip = openZip(path);
    return readWorkbook(zip.get(), path).names;
}

QVariant ReadRow::value(int column) const {
    const auto at = std::lower_bound(cells.cbegin(), cells.cend(), column,
                                     [](const QPair<int, QVariant>& cell, int c) { return cell.first < c; });
    return at != cells.cend() && at->first == column ? at->second : QVariant();
}

void visitRows(const SheetCells& cells, const ReadRowVisitor& visit) {
    for (int r = 0; r < cells.size(); ++r) {
        ReadRow row;
        row.row = r;
        for (int c = 0; c < cells[r].size(); ++c)
            if (!cells[r][c].isNull())
                row.cells.append({c, cells[r][c]});
        if (!row.cells.isEmpty())
            visit(row);
    }
}

void readSpreadsheetRows(const QString& path, int index, const ReadRowVisitor& visit, int* declaredRows,
                         int* recordedRows) {
    if (declaredRows)
        *declaredRows = -1;
    if (recordedRows)
        *recordedRows = 0;
    if (isLegacyWorkbook(path)) {
        visitRows(readLegacySheet(path, index, declaredRows, recordedRows), visit);
        return;
    }
    Zip zip = openZip(path);
    const Workbook wb = readWorkbook(zip.get(), path);
    if (index < 0 || index >= wb.sheetParts.size())
        fail(path, QStringLiteral("lembar ke-%1 tidak ada").arg(index + 1));
    SharedStrings strings;
    const QString sst = wb.sharedStrings.isEmpty() ? QStringLiteral("xl/sharedStrings.xml") : wb.sharedStrings;
    if (const auto device = openPart(zip.get(), path, sst))
        strings = readSharedStrings(*device, path, sst);
    Styles styles;
    styles.date1904 = wb.date1904;
    const QString stylePart = wb.styles.isEmpty() ? QStringLiteral("xl/styles.xml") : wb.styles;
    if (const auto device = openPart(zip.get(), path, stylePart))
        readStyles(*device, path, stylePart, &styles);
    const QString part = wb.sheetParts[index];
    const auto device = openPart(zip.get(), path, part, false, true);
    if (!device)
        fail(path, QStringLiteral("bagian ") + part + QStringLiteral(" tidak ada"));
    const int recorded = readRows(*device, strings, styles, path, part, visit);
    if (recordedRows)
        *recordedRows = recorded;
}

SheetCells readSpreadsheet(const QString& path, int index, int* declaredRows, int* recordedRows) {
    if (declaredRows)
        *declaredRows = -1;
    if (isLegacyWorkbook(path))
        return readLegacySheet(path, index, declaredRows, recordedRows);
    SheetCells rows;
    qint64 cells = 0;
    readSpreadsheetRows(path, index, [&](const ReadRow& row) {
        if (row.row >= rows.size())
            rows.resize(row.row + 1);
        QVector<QVariant>& cellsOfRow = rows[row.row];
        const int width = row.cells.last().first + 1;
        cells += width;
        if (cells > kMaxCells)
            fail(path, QStringLiteral("lembar terlalu besar"));
        cellsOfRow.resize(width);
        for (const auto& [column, value] : row.cells)
            cellsOfRow[column] = value;
    }, nullptr, recordedRows);
    return rows;
}

QByteArray readSpreadsheetPart(const QString& path, const QString& part) {
    Zip zip = openZip(path);
    return requirePart(zip.get(), path, part);
}

}  // namespace tk
