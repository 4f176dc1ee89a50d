/*
 * Checks a picture by decoding it, then stores its bytes unconverted.
 */
#include "backoffice/wallpaper.h"

#include "io/userfiles.h"

#include <QFile>
#include <QImageReader>

namespace tk::backoffice {

QString changeWallpaper(const QString& source, const QString& folder) {
    const QString failed = QStringLiteral("Gambar latar tidak dapat diganti");
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw WallpaperError(failed, source + QStringLiteral(": ") + in.errorString());
    const QByteArray bytes = in.readAll();
    in.close();
    QImageReader reader(source);
    // Without this the file name's suffix would steer the choice of decoder, and a PNG named .jpg
    // could be refused.
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull())
        throw WallpaperError(failed, QStringLiteral("file %1 bukan gambar yang dapat dibaca").arg(source));
    const QString target = folder + QStringLiteral("/wallpaper.jpg");
    // An empty reason means success. The bytes keep their format, so wallpaper.jpg may hold a PNG.
    if (const QString reason = replaceFile(target, bytes); !reason.isEmpty())
        throw WallpaperError(failed, target + QStringLiteral(": ") + reason);
    return target;
}

}  // namespace tk::backoffice
