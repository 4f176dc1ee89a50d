#pragma once
// A FUSE view of a folder (bindfs), as a share of the server's own folder reaches it: the same files
// under another device, other inodes and another path. Unmounted when it goes.
#include <QString>
#include <QTemporaryDir>

namespace tk::test {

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

}  // namespace tk::test
