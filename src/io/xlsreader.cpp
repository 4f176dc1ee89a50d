#include "io/xlsreader.h"

#include "io/userfiles.h"
#include "io/xlsrecords.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <freexl.h>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace tk {

namespace {

const QString kCannotRead = QStringLiteral("File Excel tidak dapat dibaca");

// Bounds that keep a damaged or hostile file from exhausting memory or time (an .xls sheet holds at
// most 65,536 rows of 256 columns).
constexpr qint64 kMaxFileBytes = 256ll << 20;
constexpr unsigned kMaxRows = 65536;
constexpr unsigned kMaxColumns = 256;
constexpr qint64 kMaxOutputBytes = 1ll << 30;
constexpr int kTimeoutMs = 120'000;

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw UserFileError(kCannotRead, path + QStringLiteral(": ") + reason);
}

// The file is read in a child process of its own, which writes what it read into a pipe as records;
// a child that dies leaves a stream without its end mark, and the file is refused.
//
// An Excel 97-2003 (BIFF8) workbook is read from its own records (xlsrecords.h): libfreexl skips
// formula records, takes error values for truth values, cuts a text at a NUL, and stops without a
// word where a text runs over more than two records or the records are damaged, so a sheet would
// come out in part. Older workbooks (Excel 5 and before) go through libfreexl, which trusts the
// file's own offsets and lengths (some damaged files make it read or write out of bounds).
//
// Records: 'N' a sheet name (u32 length, UTF-8 bytes); 'S' the rows the sheet declares (u32);
// 'I' a number cell, 'T' a text cell, 'B' a truth value, 'F' a cell that cannot be taken (u32 row,
// u16 column, then a double, u32 length and UTF-8 bytes, a u8, or the reason as a text); 'Z' a
// shared text, before the first cell that names it (u32 number, u8 1 when it cannot be taken, then
// the text or the reason); 'R' a cell naming a shared text (u32 row, u16 column, u32 number); 'L'
// the rows up to the last that holds a cell record (u32); 'E' a failure (i32 reason code, u32 row,
// u16 column); 'X' a failure with its reason as a text; 'D' the end.
enum Failures : int {
    kOpenFailed = 1,  // followed by the library's code in the row field
    kObfuscated,
    kNoSheetCount,
    kNoSheetName,
    kNoSheet,
    kCannotSelect,
    kNoDimensions,
    kImplausibleSize,
    kUnreadableCell,
    kUnknownCell,
    kTooManySheets,
};

class ChildWriter {
public:
    explicit ChildWriter(int fd) : fd_(fd) {}
    ~ChildWriter() { flush(); }
    void bytes(const void* data, size_t n) {
        const char* p = static_cast<const char*>(data);
        while (n > 0) {
            if (used_ == sizeof buffer_)
                flush();
            const size_t k = std::min(n, sizeof buffer_ - used_);
            std::memcpy(buffer_ + used_, p, k);
            used_ += k;
            p += k;
            n -= k;
        }
    }
    template <class T>
    void value(T v) { bytes(&v, sizeof v); }
    void text(const char* s) {
        const quint32 n = s ? quint32(std::strlen(s)) : 0;
        value(n);
        bytes(s, n);
    }
    void text(const QString& s) {
        const QByteArray utf8 = s.toUtf8();
        value(quint32(utf8.size()));
        bytes(utf8.constData(), size_t(utf8.size()));
    }
    void failure(int code, quint32 row = 0, quint16 column = 0) {
        value('E');
        value(qint32(code));
        value(row);
        value(column);
        flush();
    }
    void flush() {
        size_t done = 0;
        while (done < used_) {
            const ssize_t w = ::write(fd_, buffer_ + done, used_ - done);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                _exit(1);
            done += size_t(w);
        }
        used_ = 0;
    }

private:
    int fd_;
    char buffer_[65536];
    size_t used_ = 0;
};

// In the child: the sheet names (`index` -1) or the cells of one sheet of a BIFF8 workbook, read
// from its records.
void childReadRecords(ChildWriter& out, const QByteArray& stream, int index) {
    try {
        if (index < 0) {
            for (const QString& name : biff8SheetNames(stream)) {
                out.value('N');
                out.text(name);
            }
        } else {
            std::vector<bool> sent;  // the shared texts written so far
            const quint32 recorded = readBiff8Sheet(
                stream, index,
                [&](quint32 rows, quint16) {
                    out.value('S');
                    out.value(rows);
                },
                [&](quint32 r, quint16 c, const QVariant& v, qint64 shared) {
                    const QString fault = cellFault(v);
                    if (shared >= 0) {
                        if (size_t(shared) >= sent.size())
                            sent.resize(size_t(shared) + 1);
                        if (!sent[size_t(shared)]) {
                            sent[size_t(shared)] = true;
                            out.value('Z');
                            out.value(quint32(shared));
                            out.value(quint8(!fault.isEmpty()));
                            out.text(fault.isEmpty() ? v.toString() : fault);
                        }
                        out.value('R');
                        out.value(r);
                        out.value(c);
                        out.value(quint32(shared));
                        return;
                    }
                    const char kind = !fault.isEmpty()                  ? 'F'
                                      : v.typeId() == QMetaType::Double ? 'I'
                                      : v.typeId() == QMetaType::Bool   ? 'B'
                                                                        : 'T';
                    out.value(kind);
                    out.value(r);
                    out.value(c);
                    if (kind == 'I')
                        out.value(v.toDouble());
                    else if (kind == 'B')
                        out.value(quint8(v.toBool()));
                    else
                        out.text(kind == 'F' ? fault : v.toString());
                });
            out.value('L');
            out.value(recorded);
        }
        out.value('D');
    } catch (const XlsDamage& d) {
        out.value('X');
        out.text(d.reason);
    }
    out.flush();
}

// In the child: reads the sheet names (`index` -1) or the cells of one sheet, writes them and ends.
[[noreturn]] void childRead(int fd, const char* path, int index) {
    {
        ChildWriter out(fd);
        QByteArray stream;
        {
            QFile file(QFile::decodeName(path));
            if (!file.open(QIODevice::ReadOnly)) {
                out.failure(kOpenFailed, quint32(FREEXL_FILE_NOT_FOUND));
                _exit(0);
            }
            try {
                stream = xlsWorkbookStream(file.readAll());
            } catch (const XlsDamage& d) {
                out.value('X');
                out.text(d.reason);
                out.flush();
                _exit(0);
            }
        }
        if (isBiff8Stream(stream)) {
            childReadRecords(out, stream, index);
            _exit(0);
        }
        stream.clear();
        const void* h = nullptr;
        const int rc = freexl_open(path, &h);
        if (rc != FREEXL_OK || !h) {
            out.failure(kOpenFailed, quint32(-rc));
            _exit(0);
        }
        unsigned int info = 0;
        if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
            out.failure(kObfuscated);
            _exit(0);
        }
        unsigned int count = 0;
        if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
            out.failure(kNoSheetCount);
            _exit(0);
        }
        if (count > unsigned(kMaxSheets)) {
            out.failure(kTooManySheets);
            _exit(0);
        }
        if (index < 0) {
            for (unsigned i = 0; i < count; ++i) {
                const char* name = nullptr;
                if (freexl_get_worksheet_name(h, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name) {
                    out.failure(kNoSheetName, i);
                    _exit(0);
                }
                out.value('N');
                out.text(name);
            }
        } else {
            if (unsigned(index) >= count) {
                out.failure(kNoSheet);
                _exit(0);
            }
            if (freexl_select_active_worksheet(h, static_cast<unsigned short>(index)) != FREEXL_OK) {
                out.failure(kCannotSelect);
                _exit(0);
            }
            unsigned int rows = 0;
            unsigned short columns = 0;
            if (freexl_worksheet_dimensions(h, &rows, &columns) != FREEXL_OK) {
                out.failure(kNoDimensions);
                _exit(0);
            }
            if (rows > kMaxRows || columns > kMaxColumns) {
                out.failure(kImplausibleSize);
                _exit(0);
            }
            quint32 recorded = 0;
            for (unsigned r = 0; r < rows; ++r) {
                for (unsigned short c = 0; c < columns; ++c) {
                    FreeXL_CellValue cell{};
                    if (freexl_get_cell_value(h, r, c, &cell) != FREEXL_OK) {
                        out.failure(kUnreadableCell, r, c);
                        _exit(0);
                    }
                    if (cell.type != FREEXL_CELL_NULL)
                        recorded = quint32(r) + 1;
                    switch (cell.type) {
                    case FREEXL_CELL_NULL:
                        break;
                    case FREEXL_CELL_INT:
                    case FREEXL_CELL_DOUBLE:
                        out.value('I');
                        out.value(quint32(r));
                        out.value(quint16(c));
                        out.value(cell.type == FREEXL_CELL_INT ? double(cell.value.int_value) : cell.value.double_value);
                        break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME:
                        out.value('T');
                        out.value(quint32(r));
                        out.value(quint16(c));
                        out.text(cell.value.text_value);
                        break;
                    default:
                        out.failure(kUnknownCell, r, c);
                        _exit(0);
                    }
                }
            }
            out.value('L');
            out.value(recorded);
        }
        out.value('D');
    }
    _exit(0);
}

// What the child wrote, read to its end (or to the bound), then the child reaped.
QByteArray runChild(const QString& path, int index) {
    const QByteArray file = QFile::encodeName(path);
    int fds[2];
    if (::pipe(fds) != 0)
        fail(path, QStringLiteral("tidak dapat membaca (pipe: %1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        fail(path, QStringLiteral("tidak dapat membaca (fork: %1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (pid == 0) {
        ::close(fds[0]);
        childRead(fds[1], file.constData(), index);
    }
    ::close(fds[1]);
    QByteArray data;
    bool tooMuch = false;
    bool timedOut = false;
    char buffer[65536];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, kTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            timedOut = true;
            break;
        }
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (data.size() + n > kMaxOutputBytes) {
            tooMuch = true;
            break;
        }
        data.append(buffer, n);
    }
    ::close(fds[0]);
    if (timedOut || tooMuch)
        ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (timedOut)
        fail(path, QStringLiteral("pembacaan terlalu lama"));
    if (tooMuch)
        fail(path, QStringLiteral("lembar terlalu besar"));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(path, QStringLiteral("file rusak"));
    return data;
}

QString openFailure(int code) {
    switch (-code) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("file tidak ada");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("memori tidak cukup");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("tidak ada buku kerja di dalam file");
    default:
        return QStringLiteral("file rusak (kode %1)").arg(-code);
    }
}

// Reads the child's records; throws UserFileError for a failure record or a cut stream.
class Records {
public:
    Records(const QByteArray& data, const QString& path) : data_(data), path_(path) {}

    template <class T>
    T value() {
        if (at_ + qsizetype(sizeof(T)) > data_.size())
            fail(path_, QStringLiteral("file rusak"));
        T v;
        std::memcpy(&v, data_.constData() + at_, sizeof v);
        at_ += sizeof v;
        return v;
    }
    QString text() {
        const quint32 n = value<quint32>();
        if (at_ + qsizetype(n) > data_.size())
            fail(path_, QStringLiteral("file rusak"));
        const QString s = QString::fromUtf8(data_.constData() + at_, qsizetype(n));
        at_ += n;
        return s;
    }
    // The next record's kind; a failure record is thrown.
    char next() {
        const char kind = value<char>();
        if (kind == 'X')
            fail(path_, text());
        if (kind != 'E')
            return kind;
        const qint32 code = value<qint32>();
        const quint32 row = value<quint32>();
        const quint16 column = value<quint16>();
        const QString where = QStringLiteral("baris %1 kolom %2").arg(row + 1).arg(column + 1);
        switch (code) {
        case kOpenFailed:
            fail(path_, openFailure(-int(row)));
        case kObfuscated:
            fail(path_, QStringLiteral("file dikunci dengan kata sandi"));
        case kNoSheetCount:
            fail(path_, QStringLiteral("daftar lembar tidak terbaca"));
        case kNoSheetName:
            fail(path_, QStringLiteral("nama lembar ke-%1 tidak terbaca").arg(row + 1));
        case kNoSheet:
            fail(path_, QStringLiteral("lembar tidak ada"));
        case kCannotSelect:
            fail(path_, QStringLiteral("lembar tidak dapat dibuka"));
        case kNoDimensions:
            fail(path_, QStringLiteral("ukuran lembar tidak terbaca"));
        case kImplausibleSize:
            fail(path_, QStringLiteral("ukuran lembar tidak masuk akal"));
        case kUnreadableCell:
            fail(path_, QStringLiteral("sel ") + where + QStringLiteral(" tidak terbaca"));
        case kTooManySheets:
            fail(path_, tooManySheets());
        default:
            fail(path_, QStringLiteral("jenis sel ") + where + QStringLiteral(" tidak dikenal"));
        }
    }

private:
    const QByteArray& data_;
    QString path_;
    qsizetype at_ = 0;
};

void checkFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        fail(path, QStringLiteral("file tidak ada"));
    if (info.size() > kMaxFileBytes)
        fail(path, QStringLiteral("file terlalu besar"));
    if (!isLegacyWorkbook(path))
        fail(path, QStringLiteral("bukan file Excel (.xls)"));
}

}  // namespace

bool isLegacyWorkbook(const QString& path) {
    static const QByteArray signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(8) == signature;
}

QStringList legacySheetNames(const QString& path) {
    checkFile(path);
    const QByteArray data = runChild(path, -1);
    Records in(data, path);
    QStringList names;
    for (char kind = in.next(); kind != 'D'; kind = in.next()) {
        if (kind != 'N')
            fail(path, QStringLiteral("file rusak"));
        names.append(in.text());
    }
    return names;
}

SheetCells readLegacySheet(const QString& path, int index, int* declaredRows, int* recordedRows) {
    checkFile(path);
    if (index < 0)
        fail(path, QStringLiteral("lembar ke-%1 tidak ada").arg(index + 1));
    const QByteArray data = runChild(path, index);
    Records in(data, path);
    SheetCells cells;
    QHash<quint32, QVariant> shared;  // the shared texts by their number, one value for all their cells
    int declared = -1;
    int recorded = 0;
    for (char kind = in.next(); kind != 'D'; kind = in.next()) {
        if (kind == 'S') {
            declared = int(std::min<quint32>(in.value<quint32>(), kMaxRows));
            continue;
        }
        if (kind == 'L') {
            recorded = int(std::min<quint32>(in.value<quint32>(), kMaxRows));
            continue;
        }
        if (kind == 'Z') {
            const quint32 number = in.value<quint32>();
            const bool fault = in.value<quint8>() != 0;
            const QString text = in.text();
            shared.insert(number, fault ? QVariant::fromValue(CellFault{text}) : textCell(text));
            continue;
        }
        if (kind != 'I' && kind != 'T' && kind != 'B' && kind != 'F' && kind != 'R')
            fail(path, QStringLiteral("file rusak"));
        const quint32 r = in.value<quint32>();
        const quint16 c = in.value<quint16>();
        if (r >= kMaxRows || c >= kMaxColumns)
            fail(path, QStringLiteral("file rusak"));
        QVariant value;
        if (kind == 'I') {
            value = in.value<double>();
        } else if (kind == 'B') {
            value = in.value<quint8>() != 0;
        } else if (kind == 'F') {
            value = QVariant::fromValue(CellFault{in.text()});
        } else if (kind == 'R') {
            const auto text = shared.constFind(in.value<quint32>());
            if (text == shared.cend())
                fail(path, QStringLiteral("file rusak"));
            value = *text;
        } else {
            value = textCell(in.text());
        }
        if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
            continue;  // an empty text holds no value, as an empty cell
        if (int(r) >= cells.size())
            cells.resize(int(r) + 1);
        QVector<QVariant>& row = cells[int(r)];
        if (int(c) >= row.size())
            row.resize(int(c) + 1);
        // Two records for one place: the file cannot say which value the cell holds.
        if (!row[int(c)].isNull())
            fail(path, placeGivenTwice(int(r), int(c)));
        row[int(c)] = value;
    }
    if (declaredRows)
        *declaredRows = declared;
    if (recordedRows)
        *recordedRows = std::max(recorded, int(cells.size()));
    return cells;
}

}  // namespace tk
