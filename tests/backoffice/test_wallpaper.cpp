// The desktop picture: only a readable picture replaces it, saved whole; anything else leaves the
// earlier picture as it was.
#include "backoffice/wallpaper.h"
#include "support/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tk::backoffice;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Wallpaper, APictureOfAnyTypeIsSavedWholeAsTheWallpaperAndAnythingElseChangesNothing) {
    QTemporaryDir tmp;
    const QString folder = tmp.filePath("program");
    QDir().mkpath(folder);
    // A PNG picture under a name that says nothing of its type.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = tmp.filePath("gambar.dat");
    ASSERT_TRUE(image.save(png, "PNG"));
    EXPECT_EQ(changeWallpaper(png, folder), folder + "/wallpaper.jpg");
    EXPECT_EQ(bytesOf(folder + "/wallpaper.jpg"), bytesOf(png));
    EXPECT_FALSE(QImage(folder + "/wallpaper.jpg").isNull());

    const QString text = tmp.filePath("surat.jpg");
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("bukan gambar");
    t.close();
    EXPECT_THROW(changeWallpaper(text, folder), WallpaperError);
    EXPECT_THROW(changeWallpaper(tmp.filePath("hilang.jpg"), folder), WallpaperError);
    EXPECT_THROW(changeWallpaper(png, tmp.filePath("tidak-ada")), WallpaperError);
    EXPECT_EQ(bytesOf(folder + "/wallpaper.jpg"), bytesOf(png));
}

// A disk too full for the new picture keeps the earlier one whole, and says why.
TEST(Wallpaper, AFullDiskKeepsTheEarlierPicture) {
    tk::test::FullDisk disk;
    if (!disk.unavailable().isEmpty())
        GTEST_SKIP() << disk.unavailable().toStdString();
    QTemporaryDir tmp;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString first = tmp.filePath("merah.png"), second = tmp.filePath("biru.png");
    ASSERT_TRUE(image.save(first, "PNG"));
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(second, "PNG"));
    disk.makeRoom();
    changeWallpaper(first, disk.path());
    disk.fill();
    try {
        changeWallpaper(second, disk.path());
        ADD_FAILURE() << "told changed on a full disk";
    } catch (const WallpaperError& e) {
        EXPECT_TRUE(e.reason().contains("No space left on device")) << e.text().toStdString();
    }
    EXPECT_EQ(bytesOf(disk.filePath("wallpaper.jpg")), bytesOf(first));
}
