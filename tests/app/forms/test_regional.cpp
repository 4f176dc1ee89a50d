// The regional check and the outside programs it may start.
#include "app/forms/regional.h"
#include "app/appfixture.h"
#include "io/externalcommands.h"
#include "ui/messages.h"

#include <QFile>

using namespace tk;

// Takes the fixture's empty settings store and disabled keyring, so no program is configured until
// a test stores one.
class Regional : public test::AppTest {};

TEST_F(Regional, CheckSpeaksOnlyWhenEnglishMonthNamesDoNotRead) {
    EXPECT_TRUE(readsEnglishDates(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_TRUE(readsEnglishDates(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    EXPECT_FALSE(readsEnglishDates(QLocale(QLocale::Indonesian, QLocale::Indonesia)));
    {
        // This script ends with the inner block, so the single message counted further down comes
        // from the Indonesian check alone.
        Msg::Script script;
        CekRegionalSetting(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_TRUE(script.shown().isEmpty());
    }
    Msg::Script script;
    CekRegionalSetting(nullptr, QLocale(QLocale::Indonesian, QLocale::Indonesia));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.last().title, "Pengaturan Regional Setting");
    EXPECT_TRUE(script.last().text.startsWith("Regional Setting Windows Anda terdeteksi bukan default"));
    // The process formats become en-US whatever the system says.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // German was set as the default just above, so en_US can come from this call alone.
    PaksaEnglishUS();
    EXPECT_EQ(QLocale().name(), "en_US");
}

TEST_F(Regional, ConfiguredProgramsResolveToFullPathsAndMissingOnesAreSkipped) {
    EXPECT_TRUE(configuredCommand("Applet16").isEmpty());  // nothing configured: nothing runs
    EXPECT_FALSE(startConfiguredProgram("Applet16"));
    EXPECT_TRUE(configuredCommand("AutoBackupD", {"AutoBackupD-yang-tidak-ada"}).isEmpty());
    // The stored line is split like a command line, and the quotes keep "satu dua" together: the
    // three parts are the program, --regional and satu dua.
    SettingsStore::SaveSetting("TKS-01", "Program", "Applet16", "true --regional \"satu dua\"");
    const QStringList cmd = configuredCommand("Applet16");
    ASSERT_EQ(cmd.size(), 3);
    // The bare name true has been looked up and replaced by its absolute path.
    EXPECT_TRUE(cmd.first().startsWith('/'));
    EXPECT_EQ(cmd.mid(1), (QStringList{"--regional", "satu dua"}));
    EXPECT_TRUE(resolveProgram("../bin/true").isEmpty());  // relative paths never
}
