#pragma once
// File systems of the test's own through FUSE, each unmounted when it goes.
#include <QString>
#include <QTemporaryDir>

namespace tk::test {

// A FUSE view of a folder (bindfs), as a share of the server's own folder reaches it: the same files
// under another device, other inodes and another path.
class FuseView {
public:
    explicit FuseView(const QString& folder);
    ~FuseView();
    FuseView(const FuseView&) = delete;
    FuseView& operator=(const FuseView&) = delete;

    // Empty when the view is mounted; otherwise why FUSE cannot run here (the test skips with it).
    QString unavailable() const { return unavailable_; }
    QString path() const { return mount_.path(); }

private:
    QTemporaryDir mount_;
    QString unavailable_;
    bool mounted_ = false;
};

// A FAT16 medium, as a shop backs up onto a USB stick: an image made by mkfs.fat and mounted through
// fusefat, a file system that cannot hold SQLite's shared memory.
class FatImage {
public:
    FatImage();
    ~FatImage();
    FatImage(const FatImage&) = delete;
    FatImage& operator=(const FatImage&) = delete;

    // Empty when the medium is mounted; otherwise why it cannot be here (the test skips with it).
    QString unavailable() const { return unavailable_; }
    QString path() const { return mount_.path(); }
    QString filePath(const QString& name) const { return mount_.filePath(name); }

private:
    QTemporaryDir image_;
    QTemporaryDir mount_;
    QString unavailable_;
    bool mounted_ = false;
};

}  // namespace tk::test
