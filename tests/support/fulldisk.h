#pragma once
// A small disk of the test's own that is full: a tmpfs mounted on a fresh folder, its space taken by
// one file, as a documents or settings folder on a full disk leaves it. Unmounted when it goes.
#include <QString>
#include <QTemporaryDir>

namespace tk::test {

class FullDisk {
public:
    // A disk of `kibibytes` (a whole database takes a few hundred).
    explicit FullDisk(int kibibytes = 256);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty when the full disk is mounted; otherwise why it cannot be here (the test skips with it).
    QString unavailable() const { return unavailable_; }
    QString path() const { return mount_.path(); }
    QString filePath(const QString& name) const { return mount_.filePath(name); }
    // Frees the space again, as the clerk does who empties the disk, and takes it again, all of it or
    // all but `leaveFree` bytes (a disk almost full: room for a page or two, not for a whole file).
    void makeRoom();
    void fill(qint64 leaveFree = 0);
    // What the disk has free now.
    qint64 freeBytes() const;

private:
    QTemporaryDir mount_;
    QString unavailable_;
    bool mounted_ = false;
};

}  // namespace tk::test
