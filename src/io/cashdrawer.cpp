/*
 * Turns a list of codes into bytes and writes them to a device. openConfiguredDrawer() fetches
 * port and codes from the settings, BukaLaci() has drawerBytes() build the bytes, then checks,
 * opens and writes the port. Failures come back as false with an Indonesian text for the user,
 * passed through an optional pointer.
 */
#include "io/cashdrawer.h"

#include "core/numbers.h"
#include "io/settingsstore.h"

#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CahDrawer {

namespace {

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

// Opening a FIFO for writing without waiting fails with ENXIO when nobody reads it; the system's
// own text would not tell the user that.
QString systemReason(int err) {
    if (err == ENXIO)
        return QStringLiteral("tidak ada yang membaca di ujung port");
    return QString::fromLocal8Bit(std::strerror(err));
}

// Blanks inside a piece go too, so "2 7" becomes "27" and not 2.
QString withoutBlanks(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            out.append(c);
    return out;
}

// Closes the descriptor on every way out.
struct Fd {
    // A negative number means nothing is held, and the destructor then closes nothing.
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

// A successful result holds at least the two leading bytes, so an empty one can only mean a wrong
// code; BukaLaci() relies on this.
QByteArray drawerBytes(const QString& codes, QString* error) {
    QByteArray bytes;
    bytes.append(char(27));
    bytes.append('@');
    // Splitting an empty text would give one empty piece, which would read as 0 and add a byte.
    if (codes.isEmpty())
        return bytes;
    const QStringList pieces = codes.split(QLatin1Char(','));
    bytes.reserve(bytes.size() + pieces.size());
    for (const QString& piece : pieces) {
        // "2.5" becomes 2, and "255.5" becomes 256, which is refused.
        const double code = tk::roundHalfEven(tk::leadingNumber(withoutBlanks(piece)), 0);
        // Written as a negated range check so that a value that is not a number is refused as
        // well.
        if (!(code >= 0 && code <= 255)) {
            setError(error, QStringLiteral("Kode laci di luar 0 sampai 255: %1").arg(code, 0, 'g', 17));
            return {};
        }
        bytes.append(char(static_cast<unsigned char>(code)));
    }
    return bytes;
}

bool BukaLaci(const QString& port, const QString& codes, QString* error) {
    const QString path = port.trimmed();
    QString codeError;
    // Built before the port is looked at, so wrong codes are reported even where the port says
    // there is no drawer.
    const QByteArray bytes = drawerBytes(codes, &codeError);
    if (bytes.isEmpty()) {
        setError(error, codeError);
        return false;
    }
    if (path.isEmpty() || path.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0)
        return true;

    const QByteArray native = path.toLocal8Bit();
    struct stat st {};
    // Checked before opening, so that a regular file or folder is turned away without being
    // opened.
    if (::stat(native.constData(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT)
            setError(error, QStringLiteral("Port laci tidak ditemukan: %1").arg(path));
        else
            setError(error, QStringLiteral("Port laci tidak dapat dibaca: %1 (%2)").arg(path, systemReason(err)));
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        setError(error, QStringLiteral("Port laci adalah folder, bukan perangkat: %1").arg(path));
        return false;
    }
    if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) {
        setError(error, QStringLiteral("Port laci bukan perangkat: %1").arg(path));
        return false;
    }

    Fd out;
    do {
        // O_NONBLOCK keeps the open from hanging on a FIFO without a reader, and O_NOCTTY keeps a
        // terminal device from becoming the controlling one. Without O_CREAT and O_TRUNC nothing
        // is made or emptied.
        out.fd = ::open(native.constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (out.fd < 0 && errno == EINTR);
    if (out.fd < 0) {
        setError(error, QStringLiteral("Port laci tidak dapat dibuka: %1 (%2)").arg(path, systemReason(errno)));
        return false;
    }
    // The name may have been replaced since it was looked at: check what was actually opened.
    if (::fstat(out.fd, &st) != 0 || (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))) {
        setError(error, QStringLiteral("Port laci bukan perangkat: %1").arg(path));
        return false;
    }
    // Opening does not wait for the device; the bytes themselves are written with waiting.
    const int flags = ::fcntl(out.fd, F_GETFL);
    // Left non-blocking, a busy device could answer EAGAIN, which the loop below treats as a
    // failure.
    if (flags >= 0)
        ::fcntl(out.fd, F_SETFL, flags & ~O_NONBLOCK);

    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(out.fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            setError(error, QStringLiteral("Gagal menulis ke port laci: %1 (%2)").arg(path, systemReason(errno)));
            return false;
        }
        // A write may take only part: if 3 of 7 bytes went out, the next round sends the remaining
        // 4.
        data += n;
        left -= n;
    }
    // The descriptor is taken out of the guard first, so it is closed once only, and the close is
    // made here because its error still counts as a failure.
    const int fd = out.fd;
    out.fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        setError(error, QStringLiteral("Gagal menutup port laci: %1 (%2)").arg(path, systemReason(errno)));
        return false;
    }
    return true;
}

// With the default codes seven bytes go out: 27, 64, 27, 112, 0, 25, 250.
bool openConfiguredDrawer(QString* error) {
    const QString section = QStringLiteral("CashDrawer");
    return BukaLaci(tk::SettingsStore::GetSetting(section, section, QStringLiteral("Port"), QStringLiteral("NO")).trimmed(),
                    tk::SettingsStore::GetSetting(section, section, QStringLiteral("Kode"), QStringLiteral("27,112,0,25,250")).trimmed(),
                    error);
}

}  // namespace CahDrawer
