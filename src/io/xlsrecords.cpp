/*
 * Reads an Excel 97-2003 workbook from bytes in memory. Compound follows the document's sector
 * chains to extract the "Workbook" stream; Records then walks that stream record by record, and
 * RecordData joins a record with its CONTINUE records where a text may run on. A sheet is read in
 * two passes: readGlobals() collects the sheet list, formats and shared texts, then
 * readBiff8Sheet() jumps to the sheet's offset and hands each cell to a callback as it is met.
 * Damage found on the way is thrown as XlsDamage, so a caller may already have received cells when
 * the read fails.
 */
#include "io/xlsrecords.h"

#include "io/sheetcells.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tk {

namespace {

// Marks in the allocation table where a link would stand: the first ends a chain, the second
// belongs to an unused sector.
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
// BIFF8 keeps a record's data within 8,224 bytes and goes on in CONTINUE records.
constexpr int kMaxRecordData = 8224;
// Ceilings for the size a sheet declares, and the size assumed until its DIMENSION record is read.
constexpr quint32 kSheetRows = 65536;
constexpr quint32 kSheetColumns = 256;

// The type number in a record's first two bytes. Types that a reading loop has no case for are
// passed over by their length.
enum Record : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kDimension = 0x0200,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kArray = 0x0221,
    kTable = 0x0236,
    kRk = 0x027E,
    kFormat = 0x041E,
    kSharedFormula = 0x04BC,
    kBof = 0x0809,
};

[[noreturn]] void damaged(const QString& reason) { throw XlsDamage{reason}; }

// Copies instead of casting, since values in the stream need not be aligned. The bytes are taken
// in the machine's own order, which must be little-endian as in the file; the caller has checked
// that they are there.
quint16 u16(const char* p) {
    quint16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
quint32 u32(const char* p) {
    quint32 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
double f64(const char* p) {
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The compound document: its sectors, their allocation table, and the chains of sectors that make
// its streams.
class Compound {
public:
    // Checks the header, then loads the whole allocation table before the directory, because
    // reading the directory already follows a chain through that table.
    explicit Compound(const QByteArray& file) : file_(file) {
        if (file.size() < 512 || std::memcmp(file.constData(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) != 0)
            damaged(QStringLiteral("bukan dokumen Excel 97-2003"));
        const char* h = file.constData();
        const quint16 shift = u16(h + 30);
        // 0xFFFE is the byte-order mark. A shift of 9 or 12 gives sectors of 512 or 4096 bytes,
        // and the 6 gives small sectors of 64 bytes, the size miniStream() has fixed in its code.
        if (u16(h + 28) != 0xFFFE || (shift != 9 && shift != 12) || u16(h + 32) != 6)
            damaged(QStringLiteral("kepala dokumen rusak"));
        sector_ = 1 << shift;
        // The file cannot hold more sectors than this, so a larger table count is refused before
        // it sizes any list.
        sectors_ = quint32(file.size() / sector_);
        const quint32 fatSectors = u32(h + 44);
        if (fatSectors > sectors_)
            damaged(QStringLiteral("tabel sektor rusak"));
        // The sectors of the allocation table: 109 in the header, the rest in a chain of its own.
        std::vector<quint32> fatList;
        // The 109 entries start at byte 76 and end at 76 + 4 * 109 = 512, within the header length
        // checked above.
        for (int i = 0; i < 109 && fatList.size() < fatSectors; ++i)
            fatList.push_back(u32(h + 76 + 4 * i));
        quint32 next = u32(h + 68);
        // The hop count ends a chain that loops back on itself.
        for (quint32 hops = 0; fatList.size() < fatSectors; ++hops) {
            if (next == kEndOfChain || next == kFreeSector || hops > sectors_)
                damaged(QStringLiteral("tabel sektor terpotong"));
            const char* s = sectorAt(next);
            // The last four bytes of such a sector link to the next one, so a 512-byte sector
            // carries 127 entries, not 128.
            for (int i = 0; i < sector_ / 4 - 1 && fatList.size() < fatSectors; ++i)
                fatList.push_back(u32(s + 4 * i));
            next = u32(s + sector_ - 4);
        }
        // Appended in list order, so that entry s of the table is the link that follows sector s.
        for (quint32 s : fatList) {
            const char* p = sectorAt(s);
            for (int i = 0; i < sector_ / 4; ++i)
                fat_.push_back(u32(p + 4 * i));
        }
        // No length is given for the directory here, so its chain is followed to the end mark.
        directory_ = chain(fat_, u32(h + 48), -1, [this](quint32 s) { return sectorAt(s); }, sector_);
        miniCutoff_ = u32(h + 56);
        miniFatStart_ = u32(h + 60);
    }

    // The stream named `name` (without regard to case); empty when there is none.
    QByteArray stream(const QString& name) {
        // Directory entries are 128 bytes: the name in UTF-16, its length in bytes at 64, the
        // entry's kind at 66 (2 is a stream), the first sector at 116 and the size at 120. The
        // length counts the closing NUL: "Workbook" takes 18 bytes, and 18 / 2 - 1 gives its 8
        // characters.
        for (qsizetype at = 0; at + 128 <= directory_.size(); at += 128) {
            const char* e = directory_.constData() + at;
            const quint16 bytes = u16(e + 64);
            if (e[66] != 2 || bytes < 2 || bytes > 64)
                continue;
            const QString entry = QString::fromUtf16(reinterpret_cast<const char16_t*>(e), bytes / 2 - 1);
            if (entry.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const quint32 start = u32(e + 116);
            const quint32 size = u32(e + 120);
            // Streams below the cutoff are stored in 64-byte sectors with a table of their own.
            // With a cutoff of 4096, a stream of 5000 bytes is read from full sectors and one of
            // 3000 through miniStream().
            if (size >= miniCutoff_)
                return chain(fat_, start, size, [this](quint32 s) { return sectorAt(s); }, sector_);
            return miniStream(start, size);
        }
        return QByteArray();
    }

private:
    const char* sectorAt(quint32 s) const {
        // The header takes the place of one sector, so sector s starts at (s + 1) * sector_ and
        // ends at (s + 2) * sector_. With 512-byte sectors, sector 3 covers bytes 2048 to 2560.
        // Widening to 64 bits first keeps a huge sector number from wrapping past the check.
        if ((qint64(s) + 2) * sector_ > file_.size())
            damaged(QStringLiteral("sektor %1 di luar file").arg(s));
        return file_.constData() + qsizetype(s + 1) * sector_;
    }

    // The bytes of the chain from `start`, `size` of them (all when -1), through `table`.
    template <typename At>
    static QByteArray chain(const std::vector<quint32>& table, quint32 start, qint64 size, At at, int unit) {
        QByteArray out;
        if (size > 0)
            out.reserve(qsizetype(size));
        quint32 s = start;
        // Whole units are appended until `size` is reached, and the surplus of the last is cut off
        // below: 1000 bytes in units of 512 collect 1024 and keep 1000. A chain that ends early is
        // damage, not a shorter stream.
        for (std::size_t hops = 0; s != kEndOfChain && (size < 0 || out.size() < size); ++hops) {
            // A chain longer than the table must have come back to a sector, so the hop count
            // stops endless loops; the index check also refuses the free mark and other special
            // values.
            if (s >= table.size() || hops > table.size())
                damaged(QStringLiteral("rantai sektor rusak"));
            out.append(at(s), unit);
            s = table[s];
        }
        if (size >= 0) {
            if (out.size() < size)
                damaged(QStringLiteral("aliran data terpotong"));
            out.truncate(qsizetype(size));
        }
        return out;
    }

    QByteArray miniStream(quint32 start, quint32 size) {
        if (directory_.size() < 128)
            damaged(QStringLiteral("direktori rusak"));
        // The first directory entry is the root, whose chain holds the small sectors of the
        // document's short streams one after another.
        const char* root = directory_.constData();
        const QByteArray container =
            chain(fat_, u32(root + 116), u32(root + 120), [this](quint32 s) { return sectorAt(s); }, sector_);
        const QByteArray miniFatBytes = chain(fat_, miniFatStart_, -1, [this](quint32 s) { return sectorAt(s); }, sector_);
        std::vector<quint32> miniFat(std::size_t(miniFatBytes.size() / 4));
        std::memcpy(miniFat.data(), miniFatBytes.constData(), miniFat.size() * 4);
        return chain(miniFat, start, size,
                     [&](quint32 s) {
                         // Small sectors are counted from the container's start, with no header
                         // before them, hence no extra unit as in sectorAt().
                         if (qsizetype(s + 1) * 64 > container.size())
                             damaged(QStringLiteral("sektor kecil %1 di luar aliran").arg(s));
                         return container.constData() + qsizetype(s) * 64;
                     },
                     64);
    }

    // Held by reference: the file's bytes must outlive this object.
    const QByteArray& file_;
    int sector_ = 512;
    quint32 sectors_ = 0;
    std::vector<quint32> fat_;
    QByteArray directory_;
    quint32 miniCutoff_ = 4096;
    quint32 miniFatStart_ = kEndOfChain;
};

// One record and the CONTINUE records after it, read as one run of bytes; a text that goes on in
// the next CONTINUE record starts again with its flags byte there.
class RecordData {
public:
    // Keeps a pointer into the stream, not a copy, so the stream must stay alive and unchanged
    // while the record is read.
    void add(const char* p, int n) { pieces_.push_back({p, n}); }

    bool atEnd() {
        // Steps over used-up and empty pieces. byte() and skip() therefore cross into the next
        // record unnoticed, which suits numbers but not characters; text() looks for the boundary
        // itself before it gets here.
        while (piece_ < pieces_.size() && at_ >= pieces_[piece_].size)
            next();
        return piece_ >= pieces_.size();
    }
    quint8 byte() {
        if (atEnd())
            damaged(QStringLiteral("catatan terpotong"));
        return quint8(pieces_[piece_].data[at_++]);
    }
    quint16 word() { return quint16(byte() | byte() << 8); }
    quint32 dword() { return quint32(word()) | quint32(word()) << 16; }
    // Crosses records without expecting a flags byte: that byte comes back only where characters
    // go on, not in the formatting data skipped here.
    void skip(quint32 n) {
        while (n > 0) {
            if (atEnd())
                damaged(QStringLiteral("catatan terpotong"));
            const quint32 k = std::min<quint32>(n, quint32(pieces_[piece_].size - at_));
            at_ += int(k);
            n -= k;
        }
    }
    // An XLUnicodeString whose character count takes `countBytes` bytes.
    QString text(int countBytes) {
        const quint32 count = countBytes == 1 ? byte() : word();
        // Bit 0x01 means two bytes a character instead of one, 0x08 a count of formatting runs,
        // 0x04 the size of an extra block. Both numbers stand before the characters, while the
        // data they measure stands after them, so they are kept for the skips at the end.
        const quint8 flags = byte();
        bool wide = flags & 0x01;
        const quint32 runs = flags & 0x08 ? word() : 0;
        const quint32 extra = flags & 0x04 ? dword() : 0;
        QString out;
        out.reserve(int(std::min<quint32>(count, 65535)));
        for (quint32 i = 0; i < count; ++i) {
            // Tested before each character, while the used-up piece is still the current one. The
            // new flags byte may change the width in the middle of a text: one-byte characters
            // before the break, two-byte ones after it. Without this step that byte would be taken
            // for a character.
            if (piece_ < pieces_.size() && at_ >= pieces_[piece_].size) {
                // The characters go on in the next record, after a flags byte of their own.
                next();
                if (atEnd())
                    damaged(QStringLiteral("teks terpotong"));
                wide = byte() & 0x01;
            }
            out.append(QChar(char16_t(wide ? word() : byte())));
        }
        // A run takes four bytes. Both blocks must be passed even though nothing uses them,
        // because in the shared text list the next text begins right behind them.
        skip(4 * runs);
        skip(extra);
        return out;
    }

private:
    struct Piece {
        const char* data;
        int size;
    };
    void next() {
        ++piece_;
        at_ = 0;
    }
    std::vector<Piece> pieces_;
    std::size_t piece_ = 0;
    int at_ = 0;
};

// Walks the records of the stream from an offset.
class Records {
public:
    // An offset equal to the stream's size is let through; next() then reports the end.
    Records(const QByteArray& stream, qsizetype at) : stream_(stream), at_(at) {
        if (at < 0 || at > stream.size())
            damaged(QStringLiteral("lembar di luar aliran data"));
    }

    // The next record; false at the stream's end.
    bool next(quint16* type, const char** data, int* size) {
        // Ending exactly between two records is a plain end, left to the caller to judge; one to
        // three bytes left over cannot be a record header and count as damage.
        if (at_ == stream_.size())
            return false;
        if (at_ + 4 > stream_.size())
            damaged(QStringLiteral("catatan terpotong di akhir aliran"));
        *type = u16(stream_.constData() + at_);
        *size = u16(stream_.constData() + at_ + 2);
        // Checked before the pointer is handed out, so callers may read up to *size bytes from it.
        if (*size > kMaxRecordData || at_ + 4 + *size > stream_.size())
            damaged(QStringLiteral("panjang catatan %1 tidak mungkin").arg(*size));
        *data = stream_.constData() + at_ + 4;
        // The position already stands behind this record when it is returned, which is where
        // withContinues() starts to look.
        at_ += 4 + *size;
        return true;
    }
    // The record just read with the CONTINUE records after it.
    RecordData withContinues(const char* data, int size) {
        RecordData out;
        out.add(data, size);
        quint16 type = 0;
        const char* more = nullptr;
        int n = 0;
        for (;;) {
            // The first record of another type has to be read to be recognised; going back to the
            // mark leaves it for the caller's next turn.
            const qsizetype mark = at_;
            if (!next(&type, &more, &n))
                break;
            if (type != kContinue) {
                at_ = mark;
                break;
            }
            out.add(more, n);
        }
        return out;
    }

private:
    const QByteArray& stream_;
    qsizetype at_;
};

// What the sheets share. names and offsets grow together, so one index serves both; xfFormats and
// strings keep the file's order, because cells refer to them by position.
struct Globals {
    bool date1904 = false;
    QHash<int, QString> formats;
    QVector<int> xfFormats;   // the number format of each cell format
    QVector<QVariant> strings;
    QStringList names;        // the worksheets
    QVector<quint32> offsets; // beside names
};

// Guards the fixed fields of a record, which are then read straight from its pointer.
void requireSize(int size, int least) {
    if (size < least)
        damaged(QStringLiteral("catatan terlalu pendek"));
}

// Reads from the stream's start to the first EOF record, which closes the workbook's own part; the
// sheets lie behind it and are reached by their offsets. The shared texts are decoded here even if
// the caller wants just the names.
Globals readGlobals(const QByteArray& stream) {
    if (!isBiff8Stream(stream))
        damaged(QStringLiteral("bukan buku kerja BIFF8"));
    Globals g;
    Records records(stream, 0);
    quint16 type = 0;
    const char* d = nullptr;
    int n = 0;
    // The stream was found to hold a BOF header, so this either reads a record or throws; the
    // result needs no test.
    records.next(&type, &d, &n);  // the BOF
    for (;;) {
        if (!records.next(&type, &d, &n))
            damaged(QStringLiteral("akhir data buku kerja tidak ada"));
        if (type == kEof)
            break;
        switch (type) {
        // Records after this one are encrypted, so reading on would give nonsense.
        case kFilePass:
            damaged(QStringLiteral("file dikunci dengan kata sandi"));
        case kDateMode:
            requireSize(n, 2);
            g.date1904 = u16(d) == 1;
            break;
        case kFormat: {
            requireSize(n, 2);
            RecordData r = records.withContinues(d, n);
            const int id = r.word();
            g.formats.insert(id, r.text(2));
            break;
        }
        case kXf:
            requireSize(n, 4);
            // One entry for each XF record, in file order: the number a cell carries is an index
            // into this list.
            g.xfFormats.append(u16(d + 2));
            break;
        case kBoundSheet: {
            requireSize(n, 8);
            RecordData r;
            // The name follows four bytes of stream offset and two of state and kind, and its
            // length takes one byte.
            r.add(d + 6, n - 6);
            const QString name = r.text(1);
            // Sheets of other kinds take no number, so an index counts worksheets alone: with a
            // worksheet, a chart and a worksheet, index 1 is the third sheet in the file.
            if (quint8(d[5]) == 0) {  // a worksheet, not a chart or macro sheet
                if (g.names.size() == kMaxSheets)
                    damaged(tooManySheets());
                g.names.append(name);
                g.offsets.append(u32(d));
            }
            break;
        }
        case kSst: {
            requireSize(n, 8);
            RecordData r = records.withContinues(d, n);
            // The first number counts the uses of the texts in cells; the second counts the texts
            // stored, which is what the loop needs.
            r.dword();
            const quint32 unique = r.dword();
            // A stored text takes at least three bytes, so a count above the stream's size is
            // impossible; refusing it also keeps the reserve below within reason.
            if (unique > quint32(stream.size()))
                damaged(QStringLiteral("daftar teks rusak"));
            g.strings.reserve(int(unique));
            // The texts lie back to back and may break across CONTINUE records, so one reader goes
            // through them all in order; a text's place here is the number its cells name.
            for (quint32 i = 0; i < unique; ++i)
                g.strings.append(textCell(r.text(2)));
            break;
        }
        default:
            break;
        }
    }
    return g;
}

// An unlisted code gives an empty text, which errorCell() receives in place of a name.
QString errorText(quint8 code) {
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QString();
    }
}

QVariant unreadable() { return QVariant::fromValue(CellFault{QStringLiteral("nilai sel tidak terbaca")}); }

// Unpacks a number stored in four bytes. Bit 1 marks a signed integer in the upper 30 bits,
// otherwise these are the top bits of a double whose rest is zero; bit 0 asks for a division by
// 100. 49383 is 12345 * 4 + 3, so it gives 12345 and then 123.45, while 0x3FF00000 gives 1.0.
double rkNumber(quint32 rk) {
    double v = 0;
    if (rk & 2) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 1 ? v / 100 : v;
}

}  // namespace

QByteArray xlsWorkbookStream(const QByteArray& file) {
    // The result is a copy, or empty when the document has no stream of this name; isBiff8Stream()
    // answers false to an empty one.
    Compound compound(file);
    return compound.stream(QStringLiteral("Workbook"));
}

bool isBiff8Stream(const QByteArray& stream) {
    // The first record must be a BOF with at least four bytes of data, the first two of them being
    // version 0x0600. The size test comes first because the others read up to byte 6.
    return stream.size() >= 8 && u16(stream.constData()) == kBof && u16(stream.constData() + 2) >= 4 &&
           u16(stream.constData() + 4) == 0x0600;
}

QStringList biff8SheetNames(const QByteArray& stream) { return readGlobals(stream).names; }

// Cells reach `cell` in file order, with `shared` the number of a shared text or -1 for a value of
// the cell's own. The result is the number of rows up to the last that has a cell record, blank
// ones included, and may be below what `dimension` was told.
quint32 readBiff8Sheet(const QByteArray& stream, int index, const std::function<void(quint32, quint16)>& dimension,
                       const Biff8Cell& cell) {
    const Globals g = readGlobals(stream);
    if (index < 0 || index >= g.names.size())
        damaged(QStringLiteral("lembar ke-%1 tidak ada").arg(index + 1));
    Records records(stream, g.offsets[index]);
    quint16 type = 0;
    const char* d = nullptr;
    int n = 0;
    // The offset comes from the file, so it must be shown to lead to a BOF of kind 0x0010, a
    // worksheet; the length test keeps the kind from being read out of a shorter record.
    if (!records.next(&type, &d, &n) || type != kBof || n < 4 || u16(d + 2) != 0x0010)
        damaged(QStringLiteral("awal lembar \"%1\" tidak ada").arg(g.names[index]));

    quint32 rows = kSheetRows;
    quint32 columns = kSheetColumns;
    // Turns a raw number into the cell's value by the number format its XF entry names, since a
    // date is stored as a plain number. An XF number outside the list leaves the number as it is.
    auto shaped = [&](quint16 xf, double value) -> QVariant {
        if (!std::isfinite(value))
            return unreadable();
        if (xf >= g.xfFormats.size())
            return value;
        const int id = g.xfFormats[xf];
        return shapedNumber(value, numberShapeOf(id, g.formats.value(id)), g.date1904);
    };
    quint32 recorded = 0;
    // rows and columns are counts while r and c start at 0, so r == rows is already outside. A
    // cell beyond the declared size is refused rather than dropped, so no data goes missing in
    // silence.
    auto within = [&](quint32 r, quint32 c) {
        recorded = std::max(recorded, r + 1);
        if (r >= rows || c >= columns)
            damaged(QStringLiteral("sel baris %1 kolom %2 di luar ukuran lembar (%3 baris, %4 kolom)")
                        .arg(r + 1).arg(c + 1).arg(rows).arg(columns));
    };
    auto put = [&](quint32 r, quint32 c, const QVariant& value, qint64 shared = -1) {
        within(r, c);
        cell(r, quint16(c), value, shared);
    };
    // A formula whose result is a text keeps it in the STRING record after it.
    bool pending = false;
    quint32 pendingRow = 0;
    quint16 pendingColumn = 0;
    // Reports a formula whose text never came as a fault in its cell, so that the gap is not taken
    // for an empty cell. Without a waiting formula it does nothing.
    auto noStoredValue = [&] {
        if (pending)
            put(pendingRow, pendingColumn, QVariant::fromValue(CellFault{QStringLiteral("rumus tanpa nilai tersimpan")}));
        pending = false;
    };
    int depth = 0;
    for (;;) {
        if (!records.next(&type, &d, &n))
            damaged(QStringLiteral("akhir lembar \"%1\" tidak ada (data terpotong)").arg(g.names[index]));
        if (type == kBof) {  // a chart inside the sheet, to its own EOF
            ++depth;
            continue;
        }
        if (type == kEof) {
            // At depth 0 this is the sheet's own end; otherwise it closes one embedded part and
            // the sheet goes on.
            if (depth-- == 0)
                break;
            continue;
        }
        if (depth > 0)
            continue;
        // Shared formula, array and table records may stand between a formula and its STRING
        // record, so they leave it waiting; a record of another type means that the text is not
        // coming.
        if (pending && type != kString && type != kSharedFormula && type != kArray && type != kTable)
            noStoredValue();
        switch (type) {
        case kDimension:
            requireSize(n, 12);
            // Bytes 4 and 10 hold the last row and column plus one. The bounds for cells are
            // capped at the format's limits, while the callback gets the declared numbers
            // uncapped.
            rows = std::min(u32(d + 4), kSheetRows);
            columns = std::min<quint32>(u16(d + 10), kSheetColumns);
            dimension(u32(d + 4), u16(d + 10));
            break;
        case kNumber:
            requireSize(n, 14);
            put(u16(d), u16(d + 2), shaped(u16(d + 4), f64(d + 6)));
            break;
        case kRk:
            requireSize(n, 10);
            put(u16(d), u16(d + 2), shaped(u16(d + 4), rkNumber(u32(d + 6))));
            break;
        case kMulRk: {
            requireSize(n, 12);
            // Four bytes of row and first column, six for each cell and two of last column. With n
            // = 24 there are (24 - 6) / 6 = 3 cells; starting at column 2, the last must be 2 + 3
            // - 1 = 4, or the record contradicts itself.
            const int count = (n - 6) / 6;
            const quint16 first = u16(d + 2);
            if ((n - 6) % 6 != 0 || u16(d + n - 2) != first + count - 1)
                damaged(QStringLiteral("catatan angka baris %1 rusak").arg(u16(d) + 1));
            for (int i = 0; i < count; ++i)
                put(u16(d), quint32(first) + quint32(i), shaped(u16(d + 4 + 6 * i), rkNumber(u32(d + 6 + 6 * i))));
            break;
        }
        case kLabel:
        case kRString: {
            requireSize(n, 8);
            RecordData r = records.withContinues(d, n);
            // Passes row, column and cell format, which are read from d directly.
            r.skip(6);
            put(u16(d), u16(d + 2), textCell(r.text(2)));
            break;
        }
        case kLabelSst: {
            requireSize(n, 10);
            const quint32 at = u32(d + 6);
            if (at >= quint32(g.strings.size()))
                damaged(QStringLiteral("teks sel baris %1 kolom %2 tidak ada di daftar teks").arg(u16(d) + 1).arg(u16(d + 2) + 1));
            // The text's number goes along with the value, so that the receiver can recognise a
            // text used by many cells.
            put(u16(d), u16(d + 2), g.strings[int(at)], at);
            break;
        }
        case kBlank:
        case kMulBlank:
            // Cells that hold a format only: no value, but cells the sheet has.
            requireSize(n, 6);
            recorded = std::max(recorded, quint32(u16(d)) + 1);
            break;
        case kBoolErr: {
            requireSize(n, 8);
            const quint8 value = quint8(d[6]);
            // Byte 7 tells how to read byte 6: as a truth value when 0, else as an error code.
            if (d[7] == 0) {
                put(u16(d), u16(d + 2), value != 0);
            } else {
                put(u16(d), u16(d + 2), errorCell(errorText(value)));
            }
            break;
        }
        case kFormula: {
            requireSize(n, 20);
            const char* result = d + 6;
            const quint32 r = u16(d);
            const quint16 c = u16(d + 2);
            // The result is a double unless its last two bytes are both 0xFF, a pattern that as a
            // double would be no number; its first byte then names the kind of result.
            if (quint8(result[6]) != 0xFF || quint8(result[7]) != 0xFF) {
                put(r, c, shaped(u16(d + 4), f64(result)));
                break;
            }
            switch (quint8(result[0])) {
            case 0:
                // Checked here already, so that a misplaced formula fails at its own record and
                // not at a later one.
                within(r, c);
                pending = true;
                pendingRow = r;
                pendingColumn = c;
                break;
            case 1:
                put(r, c, result[2] != 0);
                break;
            case 2:
                put(r, c, errorCell(errorText(quint8(result[2]))));
                break;
            case 3:
                // An empty text has no STRING record to wait for, so it is passed on at once.
                put(r, c, QStringLiteral(""));
                break;
            default:
                put(r, c, unreadable());
                break;
            }
            break;
        }
        case kString:
            // A STRING record with no formula waiting belongs to no cell and is passed over.
            if (pending) {
                RecordData s = records.withContinues(d, n);
                pending = false;
                put(pendingRow, pendingColumn, textCell(s.text(2)));
            }
            break;
        default:
            break;
        }
    }
    // The sheet's EOF leaves the loop before the check for waiting formulas, so one in the last
    // cell record is settled here.
    noStoredValue();
    return recorded;
}

}  // namespace tk
