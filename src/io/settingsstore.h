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
    // Stores the value; the application's file is readable and writable by its owner only. Throws
    // UserFileError, with the file system's reason (the disk is full …), when the file does not hold
    // the value afterwards; the file then holds what it held before.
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
