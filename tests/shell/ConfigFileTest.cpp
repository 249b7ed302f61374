/*
 * Checks how the settings files of three card games are written, read back and repaired. Most
 * tests write a file into a temporary folder, bend it, read it again and compare the result with a
 * whole CConfigValues. The files carry no setting names, so a value is known by its line alone,
 * and the tests count lines from CONFIG_HEAD_LINES plus the setting's index in the layout. The
 * later tests go through LoadConfig and SaveConfig, which also show messages, ask for the language
 * and write the file. Their failure cases expect the old file and the defaults to survive.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>

#include "drommel/DrommelSettings.h"
#include "platform/StringTable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "quarle/QuarleSettings.h"
#include "shell/ConfigFile.h"
#include "ShellTestSupport.h"
#include "zim/ZimSettings.h"

namespace {

// A program's layout; a function, as each program's layout is made on first use.
using LayoutOfProgram = const CConfigLayout& (*)();

// Three lines a seat: the name, then its two numbers in the order of CSeatSettings. With the
// header before them these twelve lines put the first setting on the fourteenth line.
const std::string SEATS = "Peter\n1\n0\nFrank\n1\n1\nTina\n1\n1\nLinda\n1\n1\n";

// One row for each program; the tests of ConfigLayoutTest run once for each row.
struct ProgramCase {
    const char* name;
    // Called only when a test needs the layout, so the table can be built without making one.
    LayoutOfProgram layout;
    // The whole file with the defaults on a German system.
    std::string defaultFile;
};

// These texts are written out by hand and not built from the layouts, so a line moved, added or
// dropped in a layout shows up as a difference.
const ProgramCase PROGRAMS[] = {
    {"Zim", &ZimConfigLayout,
     "Zim Zim Initialisierungsdatei\n" + SEATS +
         "200\n5\n1\n0\n1\n1\n1\n0\n1\n1\ngailrdge.mid\n1\n32768\n400\n1000\n40\n"},
    {"Quarle", &QuarleConfigLayout,
     "Quarle Initialisierungsdatei\n" + SEATS + "100\n6\n1\n1\n1\nsongreis.mid\n1\n32768\n400\n1000\n1\n1\n1\n40\n0\n"},
    {"Drommel", &DrommelConfigLayout,
     "Drommel Initialisierungsdatei\n" + SEATS + "150\n5\n1\n0\n0\n0\n1\n1\n1\nalmesong.mid\n1\n32768\n400\n1000\n40\n"},
};

// Valid values that differ from every default.
CConfigValues ChangedValues(const CConfigLayout& layout)
{
    // Starts from the German defaults, so that 5000 further down is a changed language.
    CConfigValues values = DefaultConfig(layout, 1000);
    // Only the name changes here: the reader sets the first seat's numbers to 1 and 0 whatever the
    // file says, so other numbers would not come back.
    values.seats[0].Name = "Jörg Müller";
    values.seats[1] = {"Anna Lena", 0, 0};
    // The empty name must still take up a line of its own, or the lines after it would move up.
    values.seats[2] = {"", 1, 0};
    values.seats[3] = {"Ü", 0, 1};
    // A new setting that is no flag needs its own branch below: the last branch turns 0 into 1 and
    // 1 into 0, and for a default of 200 it would give -199.
    for (const CConfigLine& line : layout.lines) {
        const std::string name = line.name;
        if (name == "PointsToWin")
            values.SetNumber(layout, name, 12345);
        else if (name == "CardsPerPlayer")
            values.SetNumber(layout, name, 3);
        else if (name == "ComputerMoveTime")
            values.SetNumber(layout, name, 9999);
        else if (name == "CardSpeed")
            values.SetNumber(layout, name, 10);
        else if (name == LANGUAGE_SETTING)
            values.SetNumber(layout, name, 5000);
        else if (name == "CardBack")
            values.SetNumber(layout, name, 4);
        else if (name == "BackgroundColor")
            values.SetNumber(layout, name, 0xABCDEF);
        else if (name == "MidiFile")
            values.SetText(layout, name, "/home/jörg/Musik/Mein Lied.mid");
        else
            values.SetNumber(layout, name, 1 - line.defaultNumber);
    }
    return values;
}

// Keeps empty lines but adds none for the final line end: "a\n\nb\n" gives "a", "" and "b". The
// count can therefore be compared with LineCount().
std::vector<std::string> SplitLines(const std::string& content)
{
    std::vector<std::string> lines;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Puts the line end after the last line too, so a file split and joined again with the default end
// is the same as before.
std::string JoinLines(const std::vector<std::string>& lines, const char* end = "\n")
{
    std::string content;
    for (const std::string& line : lines)
        content += line + end;
    return content;
}

// Each test gets a fresh folder and the layout of its row. Read() hands in Defaults(), the German
// ones, as the values to fall back on.
class ConfigLayoutTest : public testing::TestWithParam<ProgramCase> {
protected:
    const CConfigLayout& Layout() const { return GetParam().layout(); }
    std::string Path() const { return folder.File(Layout().fileName); }
    CConfigValues Defaults() const { return DefaultConfig(Layout(), 1000); }
    CConfigRead Read() const { return ReadConfigFile(Path(), Layout(), Defaults()); }

    CTempFolder folder;
};

// Fixes the file format byte for byte, the order of the lines included.
TEST_P(ConfigLayoutTest, DefaultsAreWrittenLineForLine)
{
    ASSERT_TRUE(WriteConfigFile(Path(), Layout(), Defaults()));
    EXPECT_EQ(ReadWhole(Path()), GetParam().defaultFile);
}

// The line count is checked apart from the values, as the empty seat name or a setting written
// twice could upset it. The comparison of whole values then shows that no setting is lost or
// swapped.
TEST_P(ConfigLayoutTest, WrittenFileReadsBackTheSameValues)
{
    CConfigValues changed = ChangedValues(Layout());
    ASSERT_TRUE(WriteConfigFile(Path(), Layout(), changed));
    EXPECT_EQ(SplitLines(ReadWhole(Path())).size(), Layout().LineCount());
    CConfigRead read = Read();
    EXPECT_EQ(read.status, CConfigStatus::Read);
    EXPECT_TRUE(read.values == changed);
}

// Takes a file with changed values and gives it "\r\n" line ends. A carriage return left on a name
// or on the MidiFile text would make the values differ.
TEST_P(ConfigLayoutTest, WindowsLineEndsReadTheSame)
{
    CConfigValues changed = ChangedValues(Layout());
    ASSERT_TRUE(WriteConfigFile(Path(), Layout(), changed));
    WriteWhole(Path(), JoinLines(SplitLines(ReadWhole(Path())), "\r\n"));
    EXPECT_TRUE(Read().values == changed);
}

// A first line of "Init" asks for a fresh start: the rest of the file is not used, so Karl does
// not appear, and the defaults are written over it. This is no error, so no message is shown and
// an empty string table will do.
TEST_P(ConfigLayoutTest, InitFileIsReplacedByTheDefaults)
{
    WriteWhole(Path(), "Init\nKarl\n0\n0\n");
    CHeadlessPlatform platform;
    CConfigValues values = Defaults();
    EXPECT_EQ(LoadConfig(platform, CStringTable{}, Path(), Layout(), values, nullptr), CConfigStatus::Init);
    EXPECT_TRUE(values == Defaults());
    EXPECT_EQ(ReadWhole(Path()), GetParam().defaultFile);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_P(ConfigLayoutTest, ShortFileReadsZerosWhereAllowedElseDefaults)
{
    // Ends after the first seat. The lines that are not there read as empty text or as 0, and the
    // rule of each setting then decides whether 0 may stand.
    WriteWhole(Path(), "header\nHans\n0\n1\n");
    CConfigValues values = Read().values;
    // The file says 0 and 1, but the person's seat comes back as 1 and 0.
    EXPECT_EQ(values.seats[0], (CSeatSettings{"Hans", 1, 0}));
    for (int seat = 1; seat < SEAT_COUNT; ++seat)
        EXPECT_EQ(values.seats[seat], (CSeatSettings{"", 0, 0}));
    for (const CConfigLine& line : Layout().lines) {
        // The expectation is taken from the rule itself. For Drommel's CardBack 0 is refused and
        // the default 1 comes back, while a flag stays at 0.
        const CSettingRule& rule = *line.rule;
        if (rule.kind == CValueKind::Text)
            EXPECT_EQ(values.Text(Layout(), line.name), "") << line.name;
        else if (rule.Accepts(0))
            EXPECT_EQ(values.Number(Layout(), line.name), 0) << line.name;
        else
            EXPECT_EQ(values.Number(Layout(), line.name), Defaults().Number(Layout(), line.name)) << line.name;
    }
}

// The part of a line beyond its limit must be thrown away up to the line end. Were it left for the
// next read, it would count as the next line and move each later value by one.
TEST_P(ConfigLayoutTest, OverLongLinesAreCutWithoutShiftingTheRest)
{
    CConfigValues changed = ChangedValues(Layout());
    ASSERT_TRUE(WriteConfigFile(Path(), Layout(), changed));
    std::vector<std::string> lines = SplitLines(ReadWhole(Path()));
    // IndexOf gives a negative number for a name it does not know, which would point into the
    // wrong lines below.
    ASSERT_GE(Layout().IndexOf("MidiFile"), 0);
    const std::size_t midiLine = CONFIG_HEAD_LINES + Layout().IndexOf("MidiFile");
    lines[0] = std::string(400, 'h');
    lines[1] = "Maximilian Alexander von Hohenberg";
    // The first setting, PointsToWin, becomes 12345, thirty blanks and 77. It must still read as
    // 12345, and the 77 must not turn up in the setting after it.
    lines[CONFIG_HEAD_LINES] = lines[CONFIG_HEAD_LINES] + std::string(30, ' ') + "77";
    lines[midiLine] = "/" + std::string(300, 'm');
    WriteWhole(Path(), JoinLines(lines));

    CConfigValues read = Read().values;
    // The name is cut after 19 characters, in the middle of "Alexander".
    EXPECT_EQ(read.seats[0].Name, "Maximilian Alexande");
    // Of the 301 characters 254 are kept: the slash and 253 times the letter.
    EXPECT_EQ(read.Text(Layout(), "MidiFile"), "/" + std::string(253, 'm'));
    // The two cut texts are taken over into the expected values, so the last comparison covers the
    // settings that must not have changed.
    changed.seats[0].Name = read.seats[0].Name;
    changed.SetText(Layout(), "MidiFile", read.Text(Layout(), "MidiFile"));
    EXPECT_TRUE(read == changed);
}

// Asks for a first seat with 0 and 1 in the file and expects 1 and 0, while the name is taken as
// written.
TEST_P(ConfigLayoutTest, PersonsSeatAlwaysPlaysByHand)
{
    WriteWhole(Path(), "header\nPeter\n0\n1\n");
    EXPECT_EQ(Read().values.seats[0], (CSeatSettings{"Peter", 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Programs, ConfigLayoutTest, testing::ValuesIn(PROGRAMS),
                         [](const auto& row) { return std::string(row.param.name); });

// One line of a settings file and the number it must be read as.
struct ValueCase {
    const char* name;
    LayoutOfProgram layoutOf;
    // The name of the setting in the layout, used to find its line.
    const char* setting;
    // The text put in place of that line, just as it would stand in the file.
    const char* line;
    long expected;
};

class ConfigValueTest : public testing::TestWithParam<ValueCase> {};

// Read with an English system: an unknown language falls back to 5000.
TEST_P(ConfigValueTest, ReadsAsExpected)
{
    const ValueCase& value = GetParam();
    const CConfigLayout& layout = value.layoutOf();
    CTempFolder folder;
    CConfigValues defaults = DefaultConfig(layout, 5000);
    // A complete file of valid defaults comes first, so the one line replaced below is the only
    // thing that can change the result.
    ASSERT_TRUE(WriteConfigFile(folder.File("f"), layout, defaults));
    std::vector<std::string> lines = SplitLines(ReadWhole(folder.File("f")));
    ASSERT_GE(layout.IndexOf(value.setting), 0) << value.setting;
    // Zim's LanguageBase, for example, has index 14 and so stands at position 27, counted from 0.
    lines[CONFIG_HEAD_LINES + layout.IndexOf(value.setting)] = value.line;
    WriteWhole(folder.File("f"), JoinLines(lines));
    EXPECT_EQ(ReadConfigFile(folder.File("f"), layout, defaults).values.Number(layout, value.setting), value.expected);
}

// Ranges are tried on both sides of their ends: 99999 points are kept, while 100000 give Zim's
// default 200. CardSpeed takes only certain values, so 30 falls back to 40 though 20 is accepted.
// Flags are on for 2 and -1, and text without a number counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, ConfigValueTest,
    testing::Values(ValueCase{"FlagTwoIsOn", &ZimConfigLayout, "RuleLayAfterDraw", "2", 1},
                    ValueCase{"FlagMinusOneIsOn", &DrommelConfigLayout, "RuleSpadeNineLocks", "-1", 1},
                    ValueCase{"FlagLettersAreOff", &QuarleConfigLayout, "ShowTrickWinner", "abc", 0},
                    ValueCase{"NumberAfterBlankWithTrailingLetter", &ZimConfigLayout, "PointsToWin", " 420x", 420},
                    ValueCase{"PointsBelowRange", &DrommelConfigLayout, "PointsToWin", "99", 150},
                    ValueCase{"PointsAtTop", &DrommelConfigLayout, "PointsToWin", "99999", 99999},
                    ValueCase{"PointsAboveRange", &ZimConfigLayout, "PointsToWin", "100000", 200},
                    ValueCase{"CardsAboveRange", &QuarleConfigLayout, "CardsPerPlayer", "7", 6},
                    ValueCase{"CardsGarbage", &ZimConfigLayout, "CardsPerPlayer", "abc", 5},
                    ValueCase{"CardsAtBottom", &ZimConfigLayout, "CardsPerPlayer", "3", 3},
                    ValueCase{"ThinkTimeBelowRange", &ZimConfigLayout, "ComputerMoveTime", "199", 400},
                    ValueCase{"ThinkTimeAtBottom", &QuarleConfigLayout, "ComputerMoveTime", "200", 200},
                    ValueCase{"SpeedNotAChoice", &ZimConfigLayout, "CardSpeed", "30", 40},
                    ValueCase{"SpeedMedium", &DrommelConfigLayout, "CardSpeed", "20", 20},
                    ValueCase{"LanguageUnknown", &ZimConfigLayout, "LanguageBase", "3000", 5000},
                    ValueCase{"LanguageGerman", &QuarleConfigLayout, "LanguageBase", "1000", 1000},
                    ValueCase{"BackTooHigh", &ZimConfigLayout, "CardBack", "5", 1},
                    ValueCase{"BackZero", &DrommelConfigLayout, "CardBack", "0", 1},
                    ValueCase{"ColourNegative", &ZimConfigLayout, "BackgroundColor", "-1", 32768},
                    ValueCase{"ColourTooLarge", &QuarleConfigLayout, "BackgroundColor", "16777216", 32768},
                    ValueCase{"ColourWhite", &ZimConfigLayout, "BackgroundColor", "16777215", 16777215}),
    [](const auto& row) { return std::string(row.param.name); });

// The message numbers are the language base plus 83 for reading and plus 84 for writing: 1083 is
// German, 5083 English. The language of a message thus tells which base was in force when it was
// shown.
const CStringTable TEXTS{{1083, "nicht gelesen"}, {1084, "nicht geschrieben"},
                         {5083, "not read"},      {5084, "not written"}};

// The order matters here: the message comes in German, the preset language, and only then does the
// choice of 5000 take effect. The status stays Missing although the file exists afterwards.
TEST(LoadConfigTest, MissingFileAsksForTheLanguageAndWritesANewFile)
{
    CTempFolder folder;
    CHeadlessPlatform platform;
    CConfigValues values = DefaultConfig(ZimConfigLayout(), 1000);
    std::vector<int> presets;
    auto chooseEnglish = [&](int preset) {
        presets.push_back(preset);
        return 5000;
    };

    std::string path = folder.File("zim32.ini");
    EXPECT_EQ(LoadConfig(platform, TEXTS, path, ZimConfigLayout(), values, chooseEnglish), CConfigStatus::Missing);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"nicht gelesen"});
    EXPECT_EQ(presets, std::vector<int>{1000});
    EXPECT_EQ(values.Number(ZimConfigLayout(), LANGUAGE_SETTING), 5000);
    // Position 27 is the language line: 13 lines of header and seats, then 14 settings before it.
    EXPECT_EQ(SplitLines(ReadWhole(path)).at(27), "5000");
}

TEST(LoadConfigTest, StartClearsWhatAnInterruptedSaveLeftBehind)
{
    CTempFolder folder;
    CHeadlessPlatform platform;
    CConfigValues values = DefaultConfig(ZimConfigLayout(), 1000);
    std::string path = folder.File("zim32.ini");
    ASSERT_TRUE(WriteConfigFile(path, ZimConfigLayout(), values));
    WriteWhole(path + ".Q1w2E3", "half a sa");
    // The leftover is made an hour old, since a young temporary file may belong to a save still
    // running.
    const timespec hourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    ::utimensat(AT_FDCWD, (path + ".Q1w2E3").c_str(), times, 0);

    EXPECT_EQ(LoadConfig(platform, TEXTS, path, ZimConfigLayout(), values, nullptr), CConfigStatus::Read);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zim32.ini"});
}

// A cancelled choice hands the preset back, so 1000 is written. Drommel has one setting fewer than
// Zim before the language, hence position 26.
TEST(LoadConfigTest, CancelledLanguageKeepsThePreset)
{
    CTempFolder folder;
    CHeadlessPlatform platform;
    CConfigValues values = DefaultConfig(DrommelConfigLayout(), 1000);
    std::string path = folder.File("Drommel.ini");
    LoadConfig(platform, TEXTS, path, DrommelConfigLayout(), values, [](int preset) { return preset; });
    EXPECT_EQ(SplitLines(ReadWhole(path)).at(26), "1000");
}

// A folder of that name cannot be read as a file nor replaced by one. Both messages appear, the
// values stay at the defaults, and the folder's entries show that no temporary file remains.
TEST(LoadConfigTest, SettingsFileThatIsAFolderIsAnnouncedAndLeftAlone)
{
    CTempFolder folder;
    CHeadlessPlatform platform;
    const std::string path = folder.File("Quarle.ini");
    std::filesystem::create_directory(path);
    CConfigValues values = DefaultConfig(QuarleConfigLayout(), 5000);
    EXPECT_EQ(LoadConfig(platform, TEXTS, path, QuarleConfigLayout(), values, nullptr), CConfigStatus::Missing);
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"not read", "not written"}));
    EXPECT_TRUE(values == DefaultConfig(QuarleConfigLayout(), 5000));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Quarle.ini"});
}

enum class CWriteFailure { DiskFull, ReadOnlyFolder };

class WriteFailureTest : public testing::TestWithParam<CWriteFailure> {
protected:
    // Runs `write` so that it cannot write into `folder`.
    template <class Write>
    void Failing(Write write)
    {
        // The guard object lives just for the call of write(), so the checks after Failing() run
        // without it. A further kind of failure needs its own branch, or it would run as the
        // read-only folder.
        if (GetParam() == CWriteFailure::DiskFull) {
            CDiskFull full;
            write();
            return;
        }
        CReadOnlyFolder readOnly(folder.Path());
        write();
    }

    CTempFolder folder;
    CHeadlessPlatform platform;
};

TEST_P(WriteFailureTest, FailedSaveIsAnnouncedAndKeepsTheOldFile)
{
    std::string path = folder.File("Quarle.ini");
    WriteWhole(path, "old settings\n");
    CConfigValues values = DefaultConfig(QuarleConfigLayout(), 5000);
    // Starts as true, so the false expected below can only come from SaveConfig.
    bool saved = true;
    Failing([&] { saved = SaveConfig(platform, TEXTS, path, QuarleConfigLayout(), values); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"not written"});
    EXPECT_EQ(ReadWhole(path), "old settings\n");
    // No temporary file may stay beside the old one after the failed save.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Quarle.ini"});
}

// With no file to read and no way to write one, the start still has to go on: both messages are
// shown in order and the values remain the defaults.
TEST_P(WriteFailureTest, FirstStartWithoutAWritableFolderRunsWithTheDefaults)
{
    CConfigValues values = DefaultConfig(ZimConfigLayout(), 1000);
    Failing([&] { LoadConfig(platform, TEXTS, folder.File("zim32.ini"), ZimConfigLayout(), values, nullptr); });
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"nicht gelesen", "nicht geschrieben"}));
    EXPECT_TRUE(values == DefaultConfig(ZimConfigLayout(), 1000));
    EXPECT_TRUE(folder.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Failures, WriteFailureTest,
                         testing::Values(CWriteFailure::DiskFull, CWriteFailure::ReadOnlyFolder),
                         [](const auto& row) {
                             // GoogleTest wants a different name for each row, so a third kind of
                             // failure needs a name of its own here.
                             return std::string(row.param == CWriteFailure::DiskFull ? "DiskFull" : "ReadOnlyFolder");
                         });

} // namespace
