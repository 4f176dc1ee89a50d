#pragma once
// The desktop's background picture, "wallpaper.jpg" in the program's folder.
#include "core/failure.h"

#include <QString>

namespace tk::backoffice {

class WallpaperError : public Failure {
public:
    using Failure::Failure;
};

// Makes the picture file `source` the desktop picture: it must be a picture that can be read (by its
// contents, whatever its name says); its bytes are then saved whole as "wallpaper.jpg" in `folder`, in
// place of the earlier picture, which stays as it was when anything fails. Gives the saved file's
// path. Throws WallpaperError.
QString changeWallpaper(const QString& source, const QString& folder);

}  // namespace tk::backoffice
