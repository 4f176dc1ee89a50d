// The desktop picture: only a readable picture replaces it, saved whole; anything else leaves the
// earlier picture as it was.
#include "backoffice/wallpaper.h"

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
