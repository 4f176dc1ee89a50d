/*
 * Finds and starts outside programs named by a settings key. startConfiguredProgram() takes the
 * resolved command from configuredCommand(), which has resolveProgram() turn each candidate's
 * first word into a full path.
 */
#include "io/externalcommands.h"

#include "io/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tk {

QString resolveProgram(const QString& program) {
    if (program.isEmpty())
        return QString();
    const QFileInfo info(program);
    if (info.isAbsolute())
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    if (program.contains(u'/'))
        return QString();  // relative paths would depend on the working folder
    // Given a list of folders, findExecutable() searches only those; the search path is tried only
    // when this finds nothing.
    const QString beside = QStandardPaths::findExecutable(program, {QCoreApplication::applicationDirPath()});
    return beside.isEmpty() ? QStandardPaths::findExecutable(program) : beside;
}

QStringList configuredCommand(const QString& key, const QStringList& defaults) {
    QStringList candidates;
    const QString configured = SettingsStore::GetSetting(QStringLiteral("TKS-01"), QStringLiteral("Program"), key);
    // A line that is not blank replaces the defaults altogether: if its program is not found, they
    // are not tried.
    if (!configured.trimmed().isEmpty())
        candidates << configured;
    else
        candidates << defaults;
    for (const QString& line : std::as_const(candidates)) {
        // Quotes keep blanks together: "/opt/my tool/x" -a, with the path quoted, gives two parts.
        // A blank line gives none and is passed over.
        QStringList parts = QProcess::splitCommand(line);
        if (parts.isEmpty())
            continue;
        const QString path = resolveProgram(parts.takeFirst());
        if (!path.isEmpty())
            return QStringList{path} + parts;
    }
    return {};
}

bool startConfiguredProgram(const QString& key, const QStringList& defaults) {
    QStringList command = configuredCommand(key, defaults);
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    // True means the program was started; how it ends is not learned here.
    return QProcess::startDetached(program, command);
}

}  // namespace tk
