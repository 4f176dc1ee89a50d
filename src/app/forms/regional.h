#pragma once
// The regional formats. The process works with the English (United States) formats; the user's own
// system settings are never changed.
#include <QLocale>
#include <QString>

class QWidget;

namespace tk {

// True when the locale reads the twelve dates "01 January 2010" to "01 December 2010".
bool readsEnglishDates(const QLocale& locale);

// Shows the regional message once when the locale does not read them, then opens the regional
// applet (a configured command, or nothing).
void CekRegionalSetting(QWidget* parent, const QLocale& locale = QLocale::system());

// The process formats become en-US.
void PaksaEnglishUS();

// Control-panel applet n (0..20): the command configured as "Applet<n>", or nothing.
void BukaControlPanel(int n);

}  // namespace tk
