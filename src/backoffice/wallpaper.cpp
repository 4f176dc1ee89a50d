#include "backoffice/wallpaper.h"

#include <QFile>
#include <QImageReader>
#include <QSaveFile>

namespace tk::backoffice {

QString changeWallpaper(const QString& source, const QString& folder) {
    const QString failed = QStringLiteral("Gambar latar tidak dapat diganti");
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw WallpaperError(failed, source + QStringLiteral(": ") + in.errorString());
    const QByteArray bytes = in.readAll();
    in.close();
    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull())
        throw WallpaperError(failed, QStringLiteral("file %1 bukan gambar yang dapat dibaca").arg(source));
    const QString target = folder + QStringLiteral("/wallpaper.jpg");
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw WallpaperError(failed, target + QStringLiteral(": ") + out.errorString());
    return target;
}

}  // namespace tk::backoffice
