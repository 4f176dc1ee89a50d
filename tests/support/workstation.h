#pragma once
// A second workstation: the test program started again as a child process that runs one named test
// on the parent's database, as another workstation of the shop does at the same moment.
#include "db/db.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace tk::test {

// Starts `process` as this test program running only `testName` ("Suite.Name"), with the database
// `target` in TK_WORKSTATION_ENGINE ("sqlite" or "mysql") and TK_WORKSTATION_DATABASE (the file, or
// the database on the test server) and `extra` added to the environment; output and errors merged.
void startWorkstation(QProcess& process, const QString& testName, const DbTarget& target,
                      const QList<QPair<QString, QString>>& extra = {});

// In such a child: a connection named `connectionName` opened on the parent's database; none when
// the program was not started as a workstation (the test then skips).
std::unique_ptr<Db> openWorkstationDb(const QString& connectionName = QStringLiteral("workstation"));

// Waits up to `msecs` for a started workstation to end, and passes when it ran to its end with exit
// code 0 (its test passed); otherwise the failure tells what happened, with the child's output.
testing::AssertionResult workstationFinished(QProcess& process, int msecs);

}  // namespace tk::test
