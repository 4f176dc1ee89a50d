/*
 * Checks how a list of drawer codes becomes bytes, and how those bytes reach a device. The first
 * half calls drawerBytes alone, with a table of code lists and the exact bytes or refusal
 * expected. The second half passes a port and codes to BukaLaci and looks at what arrives, using
 * FIFOs, a character device, a plain file and a folder in place of a real drawer. The port tests
 * work in a temporary directory of their own, so anything written by mistake can be found there.
 */
#include "io/cashdrawer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

struct BytesCase {
    const char* codes;
    const char* bytes;  // hexadecimal, empty when the codes are refused
};

class DrawerBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(DrawerBytes, BuildsInitialiseAndCodes) {
    const BytesCase c = GetParam();
    QString error;
    const QByteArray bytes = CahDrawer::drawerBytes(QString::fromUtf8(c.codes), &error);
    EXPECT_EQ(bytes.toHex(' '), hex(c.bytes).toHex(' ')) << c.codes;
    // The error is set exactly when no bytes come back. An empty code list still gives the two
    // initialising bytes, so an empty result can only mean a refusal.
    EXPECT_EQ(error.isEmpty(), !bytes.isEmpty()) << error.toStdString();
}

// The expected bytes start with 1b 40 (ESC @), then one byte per code: 27,112,0,25,250 adds 1b 70
// 00 19 fa. An empty part between commas counts as 0, but a wholly empty list adds no code.
// Rounding comes before the range check: -0.4 becomes 0 and passes, 255.5 becomes 256 and is
// refused. One bad code refuses the whole list.
INSTANTIATE_TEST_SUITE_P(
    Codes, DrawerBytes,
    ::testing::Values(BytesCase{"27,112,0,25,250", "1b401b700019fa"},
                      BytesCase{"", "1b40"},
                      BytesCase{"7,", "1b400700"},          // a trailing comma gives a final zero
                      BytesCase{",,", "1b40000000"},
                      BytesCase{"24.5,25.5,0.5,1.5", "1b40181a0002"},  // halves go to the even side
                      BytesCase{" 2 7 ,\t1 1 2 ", "1b401b70"},       // blanks anywhere are ignored
                      BytesCase{"12abc,abc,-0.4", "1b400c0000"},     // leading number, else 0
                      BytesCase{"255,0", "1b40ff00"},
                      BytesCase{"256", ""},
                      BytesCase{"-1", ""},
                      BytesCase{"255.5", ""},                          // rounds to 256
                      BytesCase{"27,300,0", ""}));

TEST(DrawerBytesError, NamesTheCode) {
    QString error;
    EXPECT_TRUE(CahDrawer::drawerBytes(QStringLiteral("27,300"), &error).isEmpty());
    EXPECT_EQ(error, QStringLiteral("Kode laci di luar 0 sampai 255: 300"));
}

class DrawerPort : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // A FIFO whose reading end is already open, so the drawer can open it without waiting.
    int readableFifo(const QString& fifo) {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The
        // caller has to close the descriptor returned.
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Without O_NONBLOCK this open would wait for a writer, and the test would hang before it
        // reached the drawer.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(fd, 0);
        return fd;
    }

    // Needs a non-blocking descriptor; on a blocking one the last read could wait for ever while a
    // writer is still open.
    static QByteArray drain(int fd) {
        QByteArray got;
        char buf[256];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n > 0)
                got.append(buf, n);
            else if (n < 0 && errno == EINTR)
                continue;
            else
                break;  // 0: no writer left; EAGAIN: nothing more
        }
        return got;
    }
};

TEST_F(DrawerPort, DefaultCodesReachAFifoExactly) {
    const QString fifo = path("drawer");
    const int fd = readableFifo(fifo);
    QString error;
    // The blanks around the port must be trimmed, otherwise the path would name no existing FIFO.
    EXPECT_TRUE(CahDrawer::BukaLaci(QStringLiteral("  ") + fifo + QStringLiteral(" "),
                                    QStringLiteral("27,112,0,25,250"), &error))
        << error.toStdString();
    EXPECT_EQ(drain(fd).toHex(' '), hex("1b401b700019fa").toHex(' '));
    ::close(fd);
}

TEST_F(DrawerPort, WrongCodeWritesNothing) {
    const QString fifo = path("drawer");
    const int fd = readableFifo(fifo);
    // In the first list 27 and 112 are valid and come before the bad code. Nothing may arrive all
    // the same, so the list has to be checked in full before the first write.
    for (const char* codes : {"27,112,256", "-1,27"}) {
        QString error;
        EXPECT_FALSE(CahDrawer::BukaLaci(fifo, QString::fromUtf8(codes), &error)) << codes;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Kode laci"))) << error.toStdString();
        EXPECT_TRUE(drain(fd).isEmpty()) << codes;
    }
    ::close(fd);
}

TEST_F(DrawerPort, FifoWithoutReaderFails) {
    const QString fifo = path("drawer");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString error;
    // A blocking open for writing would wait here until a reader came. The call has to return with
    // an error instead, so that a missing drawer does not hold up the caller.
    EXPECT_FALSE(CahDrawer::BukaLaci(fifo, QStringLiteral("27,112,0,25,250"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(DrawerPort, CharacterDeviceIsWritten) {
    QString error;
    EXPECT_TRUE(CahDrawer::BukaLaci(QStringLiteral("/dev/null"), QStringLiteral("27,112,0,25,250"), &error))
        << error.toStdString();
}

TEST_F(DrawerPort, NoDrawerWritesNothingAnywhere) {
    const QString before = QDir::currentPath();
    // Run from the empty directory, a port name such as "NO" wrongly taken for a relative path
    // would leave a file behind, and the listing would show it.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const char* port : {"NO", "no", " No ", "", "   "}) {
        QString error;
        EXPECT_TRUE(CahDrawer::BukaLaci(QString::fromUtf8(port), QStringLiteral("27,112,0,25,250"), &error))
            << port;
        EXPECT_TRUE(error.isEmpty());
    }
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                        QDir::NoDotAndDotDot);
    // Restored before the check, and before the temporary directory is removed, so that later
    // tests do not run from a folder that is gone.
    QDir::setCurrent(before);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

TEST_F(DrawerPort, MissingPathIsNotCreated) {
    const QString missing = path("COM1");
    QString error;
    EXPECT_FALSE(CahDrawer::BukaLaci(missing, QStringLiteral("27,112,0,25,250"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(DrawerPort, RegularFileAndFolderAreRefused) {
    const QString file = path("receipt.txt");
    {
        // The inner block closes the file, so its text is on disk before the drawer call.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me\n");
    }
    QString error;
    EXPECT_FALSE(CahDrawer::BukaLaci(file, QStringLiteral("27,112,0,25,250"), &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me\n"));

    // Cleared so that the message from the plain file cannot satisfy the check for the folder.
    error.clear();
    EXPECT_FALSE(CahDrawer::BukaLaci(dir.path(), QStringLiteral("27"), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
