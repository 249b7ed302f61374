#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/StringTable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/ConfigFile.h"
#include "ShellTestSupport.h"

namespace {

const std::string SEATS = "Peter\n1\n0\nFrank\n1\n1\nTina\n1\n1\nLinda\n1\n1\n";

struct ProgramCase {
    const char* name;
    const CConfigLayout* layout;
    // The whole file with the defaults on a German system.
    std::string defaultFile;
};

const ProgramCase PROGRAMS[] = {
    {"Zim", &ZIM_CONFIG,
     "Zim Zim Initialisierungsdatei\n" + SEATS +
         "200\n5\n1\n0\n1\n1\n1\n0\n1\n1\ngailrdge.mid\n1\n32768\n400\n1000\n40\n"},
    {"Quarle", &QUARLE_CONFIG,
     "Quarle Initialisierungsdatei\n" + SEATS + "100\n6\n1\n1\n1\nsongreis.mid\n1\n32768\n400\n1000\n1\n1\n1\n40\n0\n"},
    {"Drommel", &DROMMEL_CONFIG,
     "Drommel Initialisierungsdatei\n" + SEATS + "150\n5\n1\n0\n0\n0\n1\n1\n1\nalmesong.mid\n1\n32768\n400\n1000\n40\n"},
};

// Valid values that differ from every default.
CConfigValues ChangedValues(const CConfigLayout& layout)
{
    CConfigValues values = DefaultConfig(layout, 1000);
    values.seats[0].Name = "Jörg Müller";
    values.seats[1] = {"Anna Lena", 0, 0};
    values.seats[2] = {"", 1, 0};
    values.seats[3] = {"Ü", 0, 1};
    for (const CConfigLine& line : layout.lines) {
        switch (line.setting) {
        case CSetting::PointsToWin:
            values.SetNumber(line.setting, 12345);
            break;
        case CSetting::CardsPerPlayer:
            values.SetNumber(line.setting, 3);
            break;
        case CSetting::ComputerMoveTime:
            values.SetNumber(line.setting, 9999);
            break;
        case CSetting::CardSpeed:
            values.SetNumber(line.setting, 10);
            break;
        case CSetting::LanguageBase:
            values.SetNumber(line.setting, 5000);
            break;
        case CSetting::CardBack:
            values.SetNumber(line.setting, 4);
            break;
        case CSetting::BackgroundColor:
            values.SetNumber(line.setting, 0xABCDEF);
            break;
        case CSetting::MidiFile:
            values.SetText(line.setting, "/home/jörg/Musik/Mein Lied.mid");
            break;
        default:
            values.SetNumber(line.setting, 1 - line.defaultNumber);
            break;
        }
    }
    return values;
}

std::vector<std::string> SplitLines(const std::string& content)
{
    std::vector<std::string> lines;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines, const char* end = "\n")
{
    std::string content;
    for (const std::string& line : lines)
        content += line + end;
    return content;
}

class ConfigLayoutTest : public testing::TestWithParam<ProgramCase> {
protected:
    const CConfigLayout& Layout() const { return *GetParam().layout; }
    std::string Path() const { return folder.File(Layout().fileName); }
    CConfigValues Defaults() const { return DefaultConfig(Layout(), 1000); }
    CConfigRead Read() const { return ReadConfigFile(Path(), Layout(), Defaults()); }

    CTempFolder folder;
};

TEST_P(ConfigLayoutTest, DefaultsAreWrittenLineForLine)
{
    ASSERT_TRUE(WriteConfigFile(Path(), Layout(), Defaults()));
    EXPECT_EQ(ReadWhole(Path()), GetParam().defaultFile);
}

TEST_P(ConfigLayoutTest, WrittenFileReadsBackTheSameValues)
{
    CConfigValues changed = ChangedValues(Layout());
    ASSERT_TRUE(WriteConfigFile(Path(), Layout(), changed));
    EXPECT_EQ(SplitLines(ReadWhole(Path())).size(), Layout().LineCount());
    CConfigRead read = Read();
    EXPECT_EQ(read.status, CConfigStatus::Read);
    EXPECT_TRUE(read.values == changed);
}

TEST_P(ConfigLayoutTest, WindowsLineEndsReadTheSame)
{
    CConfigValues changed = ChangedValues(Layout());
    ASSERT_TRUE(WriteConfigFile(Path(), Layout(), changed));
    WriteWhole(Path(), JoinLines(SplitLines(ReadWhole(Path())), "\r\n"));
    EXPECT_TRUE(Read().values == changed);
}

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
    WriteWhole(Path(), "header\nHans\n0\n1\n");
    CConfigValues values = Read().values;
    EXPECT_EQ(values.seats[0], (CSeatSettings{"Hans", 1, 0}));
    for (int seat = 1; seat < CONFIG_SEATS; ++seat)
        EXPECT_EQ(values.seats[seat], (CSeatSettings{"", 0, 0}));
    for (const CConfigLine& line : Layout().lines) {
        const CSettingRule& rule = RuleOf(line.setting);
        if (rule.kind == CValueKind::Text)
            EXPECT_EQ(values.Text(line.setting), "");
        else if (rule.Accepts(0))
            EXPECT_EQ(values.Number(line.setting), 0);
        else
            EXPECT_EQ(values.Number(line.setting), Defaults().Number(line.setting));
    }
}

TEST_P(ConfigLayoutTest, OverLongLinesAreCutWithoutShiftingTheRest)
{
    CConfigValues changed = ChangedValues(Layout());
    ASSERT_TRUE(WriteConfigFile(Path(), Layout(), changed));
    std::vector<std::string> lines = SplitLines(ReadWhole(Path()));
    std::size_t midiLine = 0;
    for (std::size_t line = 0; line < Layout().lines.size(); ++line) {
        if (Layout().lines[line].setting == CSetting::MidiFile)
            midiLine = CONFIG_HEAD_LINES + line;
    }
    lines[0] = std::string(400, 'h');
    lines[1] = "Maximilian Alexander von Hohenberg";
    lines[CONFIG_HEAD_LINES] = lines[CONFIG_HEAD_LINES] + std::string(30, ' ') + "77";
    lines[midiLine] = "/" + std::string(300, 'm');
    WriteWhole(Path(), JoinLines(lines));

    CConfigValues read = Read().values;
    EXPECT_EQ(read.seats[0].Name, "Maximilian Alexande");
    EXPECT_EQ(read.Text(CSetting::MidiFile), "/" + std::string(253, 'm'));
    changed.seats[0].Name = read.seats[0].Name;
    changed.SetText(CSetting::MidiFile, read.Text(CSetting::MidiFile));
    EXPECT_TRUE(read == changed);
}

TEST_P(ConfigLayoutTest, PersonsSeatAlwaysPlaysByHand)
{
    WriteWhole(Path(), "header\nPeter\n0\n1\n");
    EXPECT_EQ(Read().values.seats[0], (CSeatSettings{"Peter", 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Programs, ConfigLayoutTest, testing::ValuesIn(PROGRAMS),
                         [](const auto& row) { return std::string(row.param.name); });

struct ValueCase {
    const char* name;
    const CConfigLayout* layout;
    CSetting setting;
    const char* line;
    long expected;
};

class ConfigValueTest : public testing::TestWithParam<ValueCase> {};

// Read with an English system: an unknown language falls back to 5000.
TEST_P(ConfigValueTest, ReadsAsExpected)
{
    const ValueCase& value = GetParam();
    CTempFolder folder;
    CConfigValues defaults = DefaultConfig(*value.layout, 5000);
    ASSERT_TRUE(WriteConfigFile(folder.File("f"), *value.layout, defaults));
    std::vector<std::string> lines = SplitLines(ReadWhole(folder.File("f")));
    for (std::size_t line = 0; line < value.layout->lines.size(); ++line) {
        if (value.layout->lines[line].setting == value.setting)
            lines[CONFIG_HEAD_LINES + line] = value.line;
    }
    WriteWhole(folder.File("f"), JoinLines(lines));
    EXPECT_EQ(ReadConfigFile(folder.File("f"), *value.layout, defaults).values.Number(value.setting), value.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ConfigValueTest,
    testing::Values(ValueCase{"FlagTwoIsOn", &ZIM_CONFIG, CSetting::RuleLayAfterDraw, "2", 1},
                    ValueCase{"FlagMinusOneIsOn", &DROMMEL_CONFIG, CSetting::RuleSpadeNineLocks, "-1", 1},
                    ValueCase{"FlagLettersAreOff", &QUARLE_CONFIG, CSetting::ShowTrickWinner, "abc", 0},
                    ValueCase{"NumberAfterBlankWithTrailingLetter", &ZIM_CONFIG, CSetting::PointsToWin, " 420x", 420},
                    ValueCase{"PointsBelowRange", &DROMMEL_CONFIG, CSetting::PointsToWin, "99", 150},
                    ValueCase{"PointsAtTop", &DROMMEL_CONFIG, CSetting::PointsToWin, "99999", 99999},
                    ValueCase{"PointsAboveRange", &ZIM_CONFIG, CSetting::PointsToWin, "100000", 200},
                    ValueCase{"CardsAboveRange", &QUARLE_CONFIG, CSetting::CardsPerPlayer, "7", 6},
                    ValueCase{"CardsGarbage", &ZIM_CONFIG, CSetting::CardsPerPlayer, "abc", 5},
                    ValueCase{"CardsAtBottom", &ZIM_CONFIG, CSetting::CardsPerPlayer, "3", 3},
                    ValueCase{"ThinkTimeBelowRange", &ZIM_CONFIG, CSetting::ComputerMoveTime, "199", 400},
                    ValueCase{"ThinkTimeAtBottom", &QUARLE_CONFIG, CSetting::ComputerMoveTime, "200", 200},
                    ValueCase{"SpeedNotAChoice", &ZIM_CONFIG, CSetting::CardSpeed, "30", 40},
                    ValueCase{"SpeedMedium", &DROMMEL_CONFIG, CSetting::CardSpeed, "20", 20},
                    ValueCase{"LanguageUnknown", &ZIM_CONFIG, CSetting::LanguageBase, "3000", 5000},
                    ValueCase{"LanguageGerman", &QUARLE_CONFIG, CSetting::LanguageBase, "1000", 1000},
                    ValueCase{"BackTooHigh", &ZIM_CONFIG, CSetting::CardBack, "5", 1},
                    ValueCase{"BackZero", &DROMMEL_CONFIG, CSetting::CardBack, "0", 1},
                    ValueCase{"ColourNegative", &ZIM_CONFIG, CSetting::BackgroundColor, "-1", 32768},
                    ValueCase{"ColourTooLarge", &QUARLE_CONFIG, CSetting::BackgroundColor, "16777216", 32768},
                    ValueCase{"ColourWhite", &ZIM_CONFIG, CSetting::BackgroundColor, "16777215", 16777215}),
    [](const auto& row) { return std::string(row.param.name); });

const CStringTable TEXTS{{1083, "nicht gelesen"}, {1084, "nicht geschrieben"},
                         {5083, "not read"},      {5084, "not written"}};

TEST(LoadConfigTest, MissingFileAsksForTheLanguageAndWritesANewFile)
{
    CTempFolder folder;
    CHeadlessPlatform platform;
    CConfigValues values = DefaultConfig(ZIM_CONFIG, 1000);
    std::vector<int> presets;
    auto chooseEnglish = [&](int preset) {
        presets.push_back(preset);
        return 5000;
    };

    std::string path = folder.File("zim32.ini");
    EXPECT_EQ(LoadConfig(platform, TEXTS, path, ZIM_CONFIG, values, chooseEnglish), CConfigStatus::Missing);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"nicht gelesen"});
    EXPECT_EQ(presets, std::vector<int>{1000});
    EXPECT_EQ(values.Number(CSetting::LanguageBase), 5000);
    EXPECT_EQ(SplitLines(ReadWhole(path)).at(27), "5000");
}

TEST(LoadConfigTest, StartClearsWhatAnInterruptedSaveLeftBehind)
{
    CTempFolder folder;
    CScriptedPlatform platform;
    CConfigValues values = DefaultConfig(ZIM_CONFIG, 1000);
    std::string path = folder.File("zim32.ini");
    ASSERT_TRUE(WriteConfigFile(path, ZIM_CONFIG, values));
    WriteWhole(path + ".Q1w2E3", "half a sa");
    const timespec hourAgo{std::time(nullptr) - 3600, 0};
    const timespec times[2] = {hourAgo, hourAgo};
    ::utimensat(AT_FDCWD, (path + ".Q1w2E3").c_str(), times, 0);

    EXPECT_EQ(LoadConfig(platform, TEXTS, path, ZIM_CONFIG, values, nullptr), CConfigStatus::Read);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zim32.ini"});
}

TEST(LoadConfigTest, CancelledLanguageKeepsThePreset)
{
    CTempFolder folder;
    CHeadlessPlatform platform;
    CConfigValues values = DefaultConfig(DROMMEL_CONFIG, 1000);
    std::string path = folder.File("Drommel.ini");
    LoadConfig(platform, TEXTS, path, DROMMEL_CONFIG, values, [](int preset) { return preset; });
    EXPECT_EQ(SplitLines(ReadWhole(path)).at(26), "1000");
}

enum class CWriteFailure { DiskFull, ReadOnlyFolder };

class WriteFailureTest : public testing::TestWithParam<CWriteFailure> {
protected:
    void SetUp() override
    {
        if (GetParam() == CWriteFailure::ReadOnlyFolder && ::geteuid() == 0)
            GTEST_SKIP() << "file permissions do not stop root";
    }

    // Runs `write` so that it cannot write into `folder`.
    template <class Write>
    void Failing(Write write)
    {
        if (GetParam() == CWriteFailure::DiskFull) {
            CDiskFull full;
            write();
            return;
        }
        ::chmod(folder.Path().c_str(), 0500);
        write();
        ::chmod(folder.Path().c_str(), 0700);
    }

    CTempFolder folder;
    CHeadlessPlatform platform;
};

TEST_P(WriteFailureTest, FailedSaveIsAnnouncedAndKeepsTheOldFile)
{
    std::string path = folder.File("Quarle.ini");
    WriteWhole(path, "old settings\n");
    CConfigValues values = DefaultConfig(QUARLE_CONFIG, 5000);
    bool saved = true;
    Failing([&] { saved = SaveConfig(platform, TEXTS, path, QUARLE_CONFIG, values); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"not written"});
    EXPECT_EQ(ReadWhole(path), "old settings\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"Quarle.ini"});
}

TEST_P(WriteFailureTest, FirstStartWithoutAWritableFolderRunsWithTheDefaults)
{
    CConfigValues values = DefaultConfig(ZIM_CONFIG, 1000);
    Failing([&] { LoadConfig(platform, TEXTS, folder.File("zim32.ini"), ZIM_CONFIG, values, nullptr); });
    EXPECT_EQ(platform.messages, (std::vector<std::string>{"nicht gelesen", "nicht geschrieben"}));
    EXPECT_TRUE(values == DefaultConfig(ZIM_CONFIG, 1000));
    EXPECT_TRUE(folder.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(Failures, WriteFailureTest,
                         testing::Values(CWriteFailure::DiskFull, CWriteFailure::ReadOnlyFolder),
                         [](const auto& row) {
                             return std::string(row.param == CWriteFailure::DiskFull ? "DiskFull" : "ReadOnlyFolder");
                         });

} // namespace
