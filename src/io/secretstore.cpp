/*
 * Keeps a setting's value in the desktop keyring and leaves a marker in the settings file, or
 * keeps the value itself there when the keyring is off or refuses it. Reading goes by the settings
 * entry: the marker sends it on to the keyring, while other text is the value. Both directions
 * must build the same service name and key.
 */
#include "io/secretstore.h"

#include "io/settingsstore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace tk {

namespace {

const QString kMarker = QStringLiteral("keyring:");
// The variable's presence alone switches the keyring off, whatever its value; setKeyringEnabled()
// can change this later.
bool keyringOn = !qEnvironmentVariableIsSet("TK_NO_KEYRING");

// Lower case, so that different spellings of one setting reach the same keyring entry.
QString keyringKey(const QString& app, const QString& section, const QString& key) {
    return (app + u'/' + section + u'/' + key).toLower();
}

// Runs a keychain job to its end, or gives up after a few seconds.
bool runJob(QKeychain::Job& job) {
    // The jobs live on the caller's stack, so they must not delete themselves when finished.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(4000, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

}  // namespace

void setKeyringEnabled(bool enabled) { keyringOn = enabled; }
bool keyringEnabled() { return keyringOn; }

QString readProtectedSetting(const QString& app, const QString& section, const QString& key,
                             const QString& defaultValue) {
    const QString stored = SettingsStore::GetSetting(app, section, key, defaultValue);
    if (!stored.startsWith(kMarker))
        return stored;
    // The marker itself is never handed out as the value; the caller gets an empty text.
    if (!keyringOn)
        return QString();
    QKeychain::ReadPasswordJob job(QStringLiteral("tirtakas"));
    job.setKey(keyringKey(app, section, key));
    return runJob(job) ? job.textData() : QString();
}

void saveProtectedSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    if (keyringOn) {
        QKeychain::WritePasswordJob job(QStringLiteral("tirtakas"));
        job.setKey(keyringKey(app, section, key));
        job.setTextData(value);
        // The marker is written only after the keyring reports success, since it replaces whatever
        // value the settings entry held.
        if (runJob(job)) {
            SettingsStore::SaveSetting(app, section, key, kMarker);
            return;
        }
    }
    // Writing the value here also replaces an earlier marker, so the next read does not go to an
    // outdated keyring entry.
    SettingsStore::SaveSetting(app, section, key, value);
}

}  // namespace tk
