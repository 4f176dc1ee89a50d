#pragma once
// A small disk of the test's own that is full: a tmpfs mounted on a fresh folder, its space taken by
// one file, as a documents or settings folder on a full disk leaves it. Unmounted when it goes.
#include <QString>
#include <QTemporaryDir>

namespace tk::test {

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty when the full disk is mounted; otherwise why it cannot be here (the test skips with it).
    QString unavailable() const { return unavailable_; }
    QString path() const { return mount_.path(); }
    QString filePath(const QString& name) const { return mount_.filePath(name); }
    // Frees the space again, as the clerk does who empties the disk, and takes it again.
    void makeRoom();
    void fill();
    // Fills the disk and frees `bytes` of it again (whole pages), as a disk that is almost full.
    void fillLeaving(qint64 bytes);

private:
    QTemporaryDir mount_;
    QString unavailable_;
    bool mounted_ = false;
};

}  // namespace tk::test
