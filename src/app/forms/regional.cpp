/*
 * Checks whether a locale reads English dates, warns the user when it does not, and sets the
 * process to English (United States) formats. The check and the setting are independent: the
 * warning looks at the locale passed in, while PaksaEnglishUS changes the default of this process
 * alone.
 */
#include "app/forms/regional.h"

#include "io/externalcommands.h"
#include "ui/messages.h"

#include <QDate>

namespace tk {

bool readsEnglishDates(const QLocale& locale) {
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    for (const char* month : months) {
        const QString text = QStringLiteral("01 %1 2010").arg(QLatin1String(month));
        // One unreadable month is enough to fail. An Indonesian locale, for instance, expects
        // "Januari" and rejects "01 January 2010".
        if (!locale.toDate(text, QStringLiteral("dd MMMM yyyy")).isValid())
            return false;
    }
    return true;
}

void CekRegionalSetting(QWidget* parent, const QLocale& locale) {
    if (readsEnglishDates(locale))
        return;
    Msg::info(parent,
              QStringLiteral("Regional Setting Windows Anda terdeteksi bukan default bawaan Windows - English (United "
                             "States). Demi kelancaran, ubahlah settingan Regional Setting ke English (United States)"),
              QStringLiteral("Pengaturan Regional Setting"), Msg::Icon::Information);
    BukaControlPanel(16);
}

void PaksaEnglishUS() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

void BukaControlPanel(int n) {
    // A number outside 0 to 20 is ignored, so no command name such as "Applet21" is looked up.
    if (n < 0 || n > 20)
        return;
    startConfiguredProgram(QStringLiteral("Applet%1").arg(n));
}

}  // namespace tk
