#pragma once
// Start-up: the application globals, database.ini, the server account, and the two connection roads.
// The roads decide which window comes next; the windows themselves live in the forms.
#include "io/userfiles.h"  // programFolder(), the folder of database.ini

#include <functional>

extern int TemaRibbon;
extern QString KodeSetting;
extern QString KodeSoftware;
extern QString JudulSoftware;
extern QString VersiSoftware;
extern QString MerekSoftware;
extern int BatalkanTutupUtama;

namespace tk {

// Sets the globals to their start values; the database kind comes from the settings store
// (application KodeSetting, section "SERVER", key "JenisDatabase", default "access").
void AturVariabelAplikasi();

// database.ini: its last non-blank line, trimmed, is the database file's path. Saving writes it whole
// or leaves the old file; it throws UserFileError, with the file system's reason, when the file does
// not hold the path afterwards.
void BacaDatabaseIni();
void SimpanDatabaseIni();

// The server account from the settings store (defaults localhost, 3306, root, empty) and back. Saving
// stores each value it can; it throws UserFileError, after trying them all, when one could not be
// written.
void BacaSettingServer();
void SimpanServer();

// SettingsUnreadable: the start ends before either road (SettingsRefusal() says why).
enum class Road { Login, DatabaseLocation, ServerLocation, SettingsUnreadable };

// Database file road: database.ini's file is opened (never created); Login, or the location form.
Road KoneksiAccess();
// Server road with the account in the globals: the server, "CREATE DATABASE IF NOT EXISTS NamaDatabase;",
// the database, the schema; Login, or the server location form when the server, the account or the
// database cannot be used. A schema pass that fails leads to the login too, whose own pass tells why.
Road KoneksiMySQL();
// The road the database kind selects. The settings file of KodeSetting, which holds that kind, is
// looked at first: one that is there (or cannot be looked up for a reason other than its absence) and
// cannot be read whole as a plain file would read as holding nothing, and a server shop would go on
// the database file's road. Then no database is opened: SettingsUnreadable.
Road MulaiRoad();
// What the operator is told when MulaiRoad gave SettingsUnreadable: "<path>: <the file system's
// reason>" and what to do; its title.
QString SettingsRefusal();
inline const QString kSettingsUnreadableTitle = QStringLiteral("Pengaturan tidak dapat dibaca");

// The location form's test of a chosen file: an existing database file opens; a new name in an
// existing folder becomes a new database file. Sets LokasiDatabase and opens the main connection.
void TesKon(const QString& path);

// Ends this process and starts the program anew (the location form after a failed test). Tests
// replace the restart.
void restartProgram();
void setRestartHandler(std::function<void()> handler);
// Ends the program at once, without closing questions ("Batal", "Cancel", the exit's "Ya").
void endProgram();
void setEndHandler(std::function<void()> handler);

}  // namespace tk
