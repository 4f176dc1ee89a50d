#pragma once
// Telling whether two folder paths reach one folder, whatever leads there (a symbolic link, a bind
// mount, a share or FUSE view of the folder with its own device, inodes and paths): a new file of a
// unique name is made in one and looked for through the other by opening it by name (a share may
// cache its listing, never a name it has not seen).
#include <QString>
#include <QVector>

namespace tk {

// The name every marker begins with: a program that died while one stood leaves it behind, and the
// next start removes it (removeLeftFolderMarkers).
inline constexpr char kFolderMarkerPrefix[] = ".tirtakas-penanda-";

class FolderMarker {
public:
    // Makes the marker in `folder`; made() tells whether it could be.
    explicit FolderMarker(const QString& folder);
    // Removes the marker.
    ~FolderMarker();
    FolderMarker(const FolderMarker&) = delete;
    FolderMarker& operator=(const FolderMarker&) = delete;

    bool made() const { return !path_.isEmpty(); }
    QString path() const { return path_; }
    // Whether `otherFolder` is the marked folder: the marker opens there by its name.
    bool seenThrough(const QString& otherFolder) const;
    // Whether names in `otherFolder` are told apart without regard to case (the marker also opens
    // there by its name in capitals); meaningful only where seenThrough() holds.
    bool caseBlindThrough(const QString& otherFolder) const;

private:
    QString path_;
    QString name_;
};

// The names a path goes by on the way to the file it names: every symbolic link followed, each in
// its folder, then the file itself in its own (always the last). A folder is given by its canonical
// path where it exists.
struct NameInFolder {
    QString folder;
    QString name;
};
QVector<NameInFolder> namesThroughLinks(const QString& path);

// Removes the markers in `folder` that a program left behind: those of a program of this computer
// that no longer runs, and any older than an hour. Gives how many were removed.
int removeLeftFolderMarkers(const QString& folder);

}  // namespace tk
