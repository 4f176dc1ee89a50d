#pragma once
// Outside programs the system starts (calculator, backup programs, control-panel applets): each is a
// command line kept in the settings store (application "TKS-01", section "Program"), started by its
// full path with its arguments as a list, never through a shell, and not waited for.
#include <QString>
#include <QStringList>

namespace tk {

// The full path of a program name: an absolute path as it stands when executable; a bare name is looked
// up beside this program first, then on the search path. Empty when not found.
QString resolveProgram(const QString& program);

// Starts the command configured under `key`, or else the first of `defaults` that is found. Returns
// false (and starts nothing) when none is found or it cannot be started.
bool startConfiguredProgram(const QString& key, const QStringList& defaults = {});

// The command line that would run, resolved; empty when none would.
QStringList configuredCommand(const QString& key, const QStringList& defaults = {});

}  // namespace tk
