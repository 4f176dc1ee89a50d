#pragma once
// The one way a window runs database work: on the main connection, with a failure shown to the
// operator instead of thrown on.
#include <QString>

#include <functional>

class QWidget;

namespace tk {

class Db;

// Runs `work` on the main connection; a failure of the database (DbError) or of a file the work writes
// (UserFileError) shows its text over `parent` and gives false.
bool withDb(QWidget* parent, const std::function<void(Db&)>& work);

// Runs the save of a document whose posting fails under `title` ("Transaksi gagal disimpan"), as
// withDb() runs work: a failure to reach the database before the posting begins (a dropped server
// session that cannot be opened again) is told under that same title, its own text as the reason.
bool withSave(QWidget* parent, const QString& title, const std::function<void(Db&)>& work);

// Runs `work` that writes the program's own files (its settings); a failure to write them
// (UserFileError) shows its text over `parent` and gives false, so that nothing is told saved.
bool withFiles(QWidget* parent, const std::function<void()>& work);

// What the clerk has entered in `window`: the texts of its boxes, choices and dates and the cells of its
// lists, in the order of its children. A save made again after a cut one compares it (CarriedAttempt)
// to tell whether the screen changed since.
QString enteredContent(const QWidget* window);

}  // namespace tk
