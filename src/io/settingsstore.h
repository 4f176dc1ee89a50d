#pragma once
// The user's own settings, kept by application, section and key in INI files under the user's
// config folder. Names match without regard to case; values are kept as text exactly.
#include <QList>
#include <QPair>
#include <QString>

namespace tk {

class SettingsStore {
public:
    // The value stored under application / section / key, or `defaultValue` when there is none.
    static QString GetSetting(const QString& app, const QString& section, const QString& key,
                              const QString& defaultValue = QString());
    // Why the application's file cannot be read, as "<path>: <the file system's reason>", or an empty
    // text when it does not exist or reads to its end as a plain file. GetSetting reads such a file as
    // holding nothing.
    static QString unreadableReason(const QString& app);

    // Stores the value; the application's file is readable and writable by its owner only. The file is
    // written whole under a scratch name beside it (under its QSettings lock), read back, flushed to the
    // disk and only then put in place. Throws UserFileError, with the file system's reason (the disk is
    // full …), when that fails or the file cannot be read first; the file then holds what it held
    // before, byte for byte.
    static void SaveSetting(const QString& app, const QString& section, const QString& key,
                            const QString& value);
    // Stores several keys of one section in one write: all of them or, on failure (UserFileError),
    // none.
    static void SaveSettings(const QString& app, const QString& section, const QList<QPair<QString, QString>>& values);
    // Removes the key; nothing happens when it is not there. Throws UserFileError as SaveSetting does.
    static void DeleteSetting(const QString& app, const QString& section, const QString& key);

    // The folder that holds one "<application>.ini" per application. By default the "tirtakas"
    // folder under the user's config folder (~/.config/tirtakas).
    static void setRoot(const QString& folder);
    static QString root();

    // The file that holds an application's settings: its name lower-cased, every character other
    // than an ASCII letter, a digit, '-' or '_' replaced by '_', so it never leaves root().
    static QString filePath(const QString& app);
};

}  // namespace tk
