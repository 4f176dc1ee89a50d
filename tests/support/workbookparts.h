#pragma once
// Workbooks put together part by part, as other spreadsheet programs (or a hostile hand) write them.
#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

namespace tk::test {

// Writes the .xlsx `path` holding `parts` (name, bytes), each deflated. A failure is a test failure.
void writeZip(const QString& path, const QVector<QPair<QString, QByteArray>>& parts);

// The parts of a workbook of one sheet "Sheet1" whose sheet part is `sheet` and whose shared texts
// are `sharedStrings` (none when empty), for a test to change or add parts.
QVector<QPair<QString, QByteArray>> oneSheetWorkbookParts(const QByteArray& sheet, const QByteArray& sharedStrings = QByteArray());
// Writes the workbook of oneSheetWorkbookParts().
void writeOneSheetWorkbook(const QString& path, const QByteArray& sheet, const QByteArray& sharedStrings = QByteArray());

}  // namespace tk::test
