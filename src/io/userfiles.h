#pragma once
// Files the system hands to the operator (spreadsheet exports): made in the user's documents folder
// under a name of their own, readable by their owner only, and opened with the desktop's default
// program for their type.
#include "core/failure.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace tk {

// The user's documents folder. Tests point it at a folder of their own (an empty text gives the
// user's own back).
QString documentsFolder();
void setDocumentsFolder(const QString& folder);

// The program's own folder, of database.ini and wallpaper.jpg: beside the executable when that folder
// is writable, else the user's config folder. Tests point it elsewhere (an empty text gives the
// program's own back).
QString programFolder();
void setProgramFolder(const QString& folder);

// Makes a new, empty file in the documents folder (made first when missing) at mode 0600, named
// "<stem>-yyyy-MM-dd-HHmmss.<extension>" after `moment` (invalid: now), or "...-2.<extension>",
// "...-3.<extension>" … when a file of that name is there: an existing file is never opened or
// overwritten. Returns its path; throws UserFileError when no file can be made.
QString newUserFile(const QString& stem, const QString& extension, const QDateTime& moment = QDateTime());

// Makes the new, empty file `path` at mode 0600; false (touching nothing) when it exists or cannot be
// made, with the reason in `reason`.
bool createOwnerOnlyFile(const QString& path, QString* reason = nullptr);

// Why the file system refuses to write `bytes` into a new file in `folder`: no space left on its disk,
// a quota used up, no right to write there. Found by writing a scratch file there, removed again;
// empty when such a write goes through (then the system names no reason). `error`, when given, gets
// the refusal's error number (ENOSPC …), or 0.
QString writeRefusal(const QString& folder, qint64 bytes = 64 * 1024, int* error = nullptr);

// Writes all `size` bytes at `data` to the open file `fd`; empty when done, else the failing write's own
// reason ("No space left on device").
QString writeWhole(int fd, const char* data, qint64 size);

// Writes `bytes` as the whole new content of the file at `path`: the file is replaced only once all of
// them are on its disk, and keeps what it held otherwise. Empty when done, else the file system's reason.
QString replaceFile(const QString& path, const QByteArray& bytes);

// A file that cannot be made, written or read: the operator's message and the reason.
class UserFileError : public Failure {
public:
    using Failure::Failure;
};

// Opens the file with the desktop's default program for its type, without waiting for it; false when
// nothing could be started. Tests replace what runs (an empty function restores the desktop).
bool openWithDefaultProgram(const QString& path);
using FileOpener = std::function<bool(const QString& path)>;
void setFileOpener(FileOpener opener);

// What the operator is told when the file could not be opened: it is there, to be opened by hand.
QString cannotOpenMessage(const QString& path);

}  // namespace tk
