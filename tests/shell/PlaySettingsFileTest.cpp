// The table's settings in their own file beside the program's.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "shell/PlaySettingsFile.h"

namespace {

TEST(PlaySettingsFile, LiesBesideTheProgramsSettingsFile)
{
    // The "-play" goes in front of the ending and the folder stays: "zim32.ini" becomes
    // "zim32-play.ini", while a name without ".ini" such as "odd" gets the whole "-play.ini"
    // appended.
    EXPECT_EQ(PlaySettingsPath("/home/p/.config/tavolette/zim32.ini"), "/home/p/.config/tavolette/zim32-play.ini");
    EXPECT_EQ(PlaySettingsPath("Quarle.ini"), "Quarle-play.ini");
    EXPECT_EQ(PlaySettingsPath("odd"), "odd-play.ini");
}

TEST(PlaySettingsFile, AMissingFileGivesTheDefaults)
{
    CTempFolder folder;
    // Nothing has been written to the new folder, so each value must come from its default, and
    // the missing file is no error for the caller.
    CPlaySettings settings = ReadPlaySettings(folder.File("none-play.ini"));
    EXPECT_EQ(settings.ShowPlayable, 0);
    EXPECT_EQ(settings.ScaleTable, 1);
    EXPECT_EQ(settings.ResumeAtStart, 1);
    EXPECT_EQ(settings.ComputerLevel, 0);
}

TEST(PlaySettingsFile, WritesANameAndValueALineAndReadsThemBack)
{
    CTempFolder folder;
    const std::string path = folder.File("zim32-play.ini");
    // ResumeAtStart is not named here and keeps its default of 1, yet its line appears in the
    // file: all four fields are written, changed or not.
    ASSERT_TRUE(WritePlaySettings(path, {.ShowPlayable = 1, .ScaleTable = 0, .ComputerLevel = 1}));
    EXPECT_EQ(ReadWhole(path), "ShowPlayable=1\nScaleTable=0\nResumeAtStart=1\nComputerLevel=1\n");
    EXPECT_EQ(ReadPlaySettings(path), (CPlaySettings{.ShowPlayable = 1, .ScaleTable = 0, .ComputerLevel = 1}));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zim32-play.ini"}) << "no temporary file is left";
}

TEST(PlaySettingsFile, TakesOnlyKnownNamesWithValuesInRange)
{
    struct Case {
        const char* why;
        const char* content;
        CPlaySettings expected;
    };
    // The bare pairs set ShowPlayable and ScaleTable in that order and leave the rest alone, so
    // {0, 1} equals the defaults. "ScaleTable=0x" must give 1, since a digit with other characters
    // behind it is no number.
    const Case cases[] = {
        {"unknown lines are passed over", "# mine\nColour=3\nShowPlayable=1\n", {1, 1}},
        {"a value out of range keeps the default", "ShowPlayable=2\nScaleTable=-1\n", {0, 1}},
        {"a value that is no number keeps the default", "ShowPlayable=yes\nScaleTable=0x\n", {0, 1}},
        {"blanks round name and value do not matter", "  ShowPlayable = 1 \nScaleTable=\t0\n", {1, 0}},
        {"lines ended the Windows way", "ShowPlayable=1\r\nScaleTable=0\r\n", {1, 0}},
        {"names are exact", "showplayable=1\nScaleTableX=0\n", {0, 1}},
        {"the last line needs no end", "ScaleTable=0", {0, 0}},
        {"the later of two lines wins", "ScaleTable=0\nScaleTable=1\n", {0, 1}},
        {"the strong computer", "ComputerLevel=1\n", {.ComputerLevel = 1}},
        {"a level past the strong one keeps the normal", "ComputerLevel=2\nComputerLevel=-1\n", {}},
        {"resuming turned off", "ResumeAtStart=0\n", {.ResumeAtStart = 0}},
    };
    CTempFolder folder;
    const std::string path = folder.File("q-play.ini");
    for (const Case& c : cases) {
        // The rows share one path, so each result depends on WriteWhole replacing the content of
        // the row before.
        WriteWhole(path, c.content);
        EXPECT_EQ(ReadPlaySettings(path), c.expected) << c.why;
    }
}

} // namespace
