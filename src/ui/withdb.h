#pragma once
// The one way a window runs database work: on the main connection, with a failure shown to the
// operator instead of thrown on.
#include <functional>

class QWidget;

namespace tk {

class Db;

// Runs `work` on the main connection; a failure of the database (DbError) or of a file the work writes
// (UserFileError) shows its text over `parent` and gives false.
bool withDb(QWidget* parent, const std::function<void(Db&)>& work);

}  // namespace tk
