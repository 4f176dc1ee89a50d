#pragma once
// Settings that hold a secret (the MySQL password): kept in the desktop keyring when one runs, the
// settings entry then holding only a marker; without a keyring the value stays in the settings file,
// which only its owner can read. A value stored plain is read unchanged; the next save protects it.
#include <QString>

namespace tk {

QString readProtectedSetting(const QString& app, const QString& section, const QString& key,
                             const QString& defaultValue = QString());
// Throws UserFileError when the settings file could not be written (SettingsStore::SaveSetting).
void saveProtectedSetting(const QString& app, const QString& section, const QString& key, const QString& value);

// Tests and machines without a desktop session switch the keyring off.
void setKeyringEnabled(bool enabled);
bool keyringEnabled();

}  // namespace tk
