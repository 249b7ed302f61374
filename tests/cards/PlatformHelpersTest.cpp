/*
 * Checks three pure helper functions: centring a window, choosing a language from locale variables
 * and building the settings folder path. Values are passed in as arguments, so the real
 * environment plays no part.
 */
#include <gtest/gtest.h>

#include "platform/Environment.h"
#include "platform/WindowPlacement.h"

TEST(WindowPlacement, CentresAndKeepsLargeWindowsOnScreen)
{
    // (1024 - 800) / 2 is 112 and (768 - 600) / 2 is 84. The second case would give -80 and -60,
    // which are raised to 0.
    EXPECT_EQ(CenteredPosition(1024, 768, 800, 600), (CPoint{112, 84}));
    EXPECT_EQ(CenteredPosition(640, 480, 800, 600), (CPoint{0, 0}));
}

TEST(Environment, LanguageComesFromTheFirstLocaleVariableSet)
{
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    // An empty variable counts as unset and the next one is tried, but "POSIX" ends the search
    // with no language even though LANG names one.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "DEU"},
        {nullptr, nullptr, "de_AT", "DEU"},
        {"en_GB.UTF-8", nullptr, "de_DE.UTF-8", "EN"},
        {"", "fr_FR", "de_DE", "FR"},
        {nullptr, nullptr, "C.UTF-8", ""},
        {"POSIX", nullptr, "de_DE", ""},
        {nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected) << (c.lang ? c.lang : "-");
}

TEST(Environment, SettingsLiveInTheConfigFolder)
{
    EXPECT_EQ(SettingsDirectoryFor("/x/cfg", "/home/a"), "/x/cfg/tavolette/");
    EXPECT_EQ(SettingsDirectoryFor("/x/cfg/", "/home/a"), "/x/cfg/tavolette/");
    EXPECT_EQ(SettingsDirectoryFor(nullptr, "/home/a"), "/home/a/.config/tavolette/");
    // A relative config path is ignored in favour of the home folder.
    EXPECT_EQ(SettingsDirectoryFor("relative", "/home/a"), "/home/a/.config/tavolette/");
}
