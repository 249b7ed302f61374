/*
 * Exercises the line-based text files of the shell: parsing a number from a line, reading lines up
 * to a limit, saving lines and clearing away leftovers of interrupted saves. Most reader tests
 * feed a string through ReadAll and compare the list of lines that comes out. The tests that need
 * real files work in a CTempFolder of their own, and CDiskFull makes a save fail on purpose.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <sstream>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>

#include "shell/TextLines.h"
#include "ShellTestSupport.h"

namespace {

struct NumberCase {
    const char* name;
    const char* line;
    long value;
};

class NumberFromLineTest : public testing::TestWithParam<NumberCase> {};

// Leading blanks are skipped and reading stops at the first character that does not fit, so "12
// 34" gives 12. Text without a number gives 0, which a caller cannot tell from a written 0. Values
// out of range end at the nearest limit of long instead of wrapping round.
TEST_P(NumberFromLineTest, ReadsLeadingDecimal)
{
    EXPECT_EQ(NumberFromLine(GetParam().line), GetParam().value) << '"' << GetParam().line << '"';
}

INSTANTIATE_TEST_SUITE_P(Lines, NumberFromLineTest,
                         testing::Values(NumberCase{"Plain", "42", 42}, NumberCase{"BlankThenTrailingLetter", " 42x", 42},
                                         NumberCase{"TabAndBlank", "\t 7", 7}, NumberCase{"Negative", "-1", -1},
                                         NumberCase{"PlusSign", "+5", 5}, NumberCase{"Letters", "abc", 0},
                                         NumberCase{"Empty", "", 0}, NumberCase{"BlankAfterSign", "- 5", 0},
                                         NumberCase{"StopsAtBlank", "12 34", 12},
                                         NumberCase{"TooLarge", "99999999999999999999", LONG_MAX},
                                         NumberCase{"TooSmall", "-99999999999999999999", LONG_MIN}),
                         [](const auto& row) { return std::string(row.param.name); });

// Reads exactly `count` lines even when the content has fewer, so a test can also see what a read
// past the end returns.
std::vector<std::string> ReadAll(const std::string& content, std::size_t limit, int count)
{
    CLineReader reader(std::make_unique<std::istringstream>(content));
    std::vector<std::string> lines;
    for (int line = 0; line < count; ++line)
        lines.push_back(reader.ReadLine(limit));
    return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReaderTest, WindowsLineEndsAndMissingLinesReadAsEmpty)
{
    // The content has four lines, the last without a line end; the fifth read is past the end and
    // looks the same as an empty line.
    EXPECT_EQ(ReadAll("a\r\nb\n\r\nc", 19, 5), (Lines{"a", "b", "", "c", ""}));
}

TEST(LineReaderTest, OverLongLineIsCutAndItsRestSkipped)
{
    // "abcdefgh" loses "defgh", and the next read starts at "next" instead of at the rest. The
    // last line has exactly 3 characters: it is kept whole, and its line end is not taken for a
    // further line.
    EXPECT_EQ(ReadAll("abcdefgh\r\nnext\nabc\r\n", 3, 3), (Lines{"abc", "nex", "abc"}));
}

TEST(LineReaderTest, LimitCountsCharactersAndNeverSplitsOne)
{
    // "Jörg Müller" is 11 characters but 13 bytes.
    EXPECT_EQ(ReadAll("Jörg Müller\nÄÖÜ\n", 11, 2), (Lines{"Jörg Müller", "ÄÖÜ"}));
    // Each of these letters takes two bytes, so a limit of 2 keeps four bytes. Counting bytes
    // would leave only "Ä".
    EXPECT_EQ(ReadAll("ÄÖÜ\n1\n", 2, 2), (Lines{"ÄÖ", "1"}));
    EXPECT_EQ(CutToCharacters("ÄÖÜ", 2), "ÄÖ");
}

// The replacement character U+FFFD in UTF-8. In the rows below one of them stands for each invalid
// byte, not for each broken sequence: the four bytes of "BeyondUnicode" give four.
const std::string FFFD = "\xEF\xBF\xBD";

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int time = 0; time < times; ++time)
        repeated += text;
    return repeated;
}

// Input with odd line ends or broken UTF-8, and the lines it must turn into.
struct HostileLineCase {
    const char* name;
    std::string content;
    std::size_t limit;
    // Its length also sets how many lines the test reads.
    Lines lines;
    const char* why;
};

// GoogleTest finds this by the namespace of the argument, so it must stay beside the type. Without
// it a failing row would be printed as the raw bytes of the object.
void PrintTo(const HostileLineCase& row, std::ostream* out)
{
    *out << row.name;
}

class HostileLineTest : public testing::TestWithParam<HostileLineCase> {};

TEST_P(HostileLineTest, ReadsBoundedValidLines)
{
    const HostileLineCase& row = GetParam();
    EXPECT_EQ(ReadAll(row.content, row.limit, static_cast<int>(row.lines.size())), row.lines) << row.why;
}

// Replacement characters count towards the limit. In "ContinuationBytesAreLimited" the "A" and two
// of them make up the 3 allowed; the other 199,998 stray bytes are skipped with the rest of the
// line, and "next" is read as the following line.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostileLineTest,
    testing::Values(
        HostileLineCase{"LoneReturnEndsALine", "a\rb\r\nc\r\rd", 19, {"a", "b", "c", "", "d"},
                        "old Mac line ends; \"\\r\\n\" stays one end"},
        HostileLineCase{"ReturnEndsTheSkippedRest", "abcdef\rnext", 3, {"abc", "nex"},
                        "a return in an over-long line must not swallow the next value"},
        HostileLineCase{"ContinuationBytesAreLimited", "A" + std::string(200000, '\x80') + "\nnext", 3,
                        {"A" + FFFD + FFFD, "nex"}, "stray continuation bytes used to pass the limit uncounted"},
        HostileLineCase{"Latin1BecomesReplacement", "J\xF6rg\n", 19, {"J" + FFFD + "rg"},
                        "a name from an 8-bit file keeps its place, not its byte"},
        HostileLineCase{"OverlongSlash", "\xC0\xAF\n", 19, {FFFD + FFFD}, "overlong forms hide characters"},
        HostileLineCase{"Surrogate", "\xED\xA0\x80\n", 19, {FFFD + FFFD + FFFD}, "no UTF-16 halves in UTF-8"},
        HostileLineCase{"BeyondUnicode", "\xF4\x90\x80\x80\n", 19, {Repeat(FFFD, 4)}, "above U+10FFFF"},
        HostileLineCase{"CutOffAtLineEnd", "ab\xE2\x82\nc", 19, {"ab" + FFFD + FFFD, "c"},
                        "a sequence broken by the line end"},
        HostileLineCase{"FourByteCharactersCountOnce", Repeat("\xF0\x9F\x82\xA1", 5) + "\n", 4,
                        {Repeat("\xF0\x9F\x82\xA1", 4)}, "the limit is in characters, the bytes follow"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LineReaderTest, HugeLineInAFileCostsNoMoreThanItsLimit)
{
    CTempFolder folder;
    const std::string hugeName = "Z" + Repeat("\xCC\x88", 100000);  // Z with 100,000 combining marks
    // Mixes "\n" and "\r" as line ends, with a far too long line before and after the "1", so a
    // rest that was not skipped would show up in the next value.
    WriteWhole(folder.File("f"), hugeName + "\n1\r" + std::string(300000, '9') + "\rnext\n");
    auto reader = CLineReader::Open(folder.File("f"));
    ASSERT_NE(reader, nullptr);
    const std::string name = reader->ReadLine(SHORT_LINE);
    EXPECT_EQ(name, CutToCharacters(hugeName, SHORT_LINE));
    // A character takes at most four bytes in UTF-8, so the limit in characters also bounds the
    // bytes.
    EXPECT_LE(name.size(), 4 * SHORT_LINE);
    EXPECT_EQ(reader->ReadNumber(), 1);
    // Nineteen nines already exceed the largest 64-bit long, 9223372036854775807, so cutting the
    // line does not turn the number into a smaller one.
    EXPECT_EQ(reader->ReadNumber(), LONG_MAX) << "nineteen nines, then the rest skipped";
    EXPECT_EQ(reader->ReadLine(SHORT_LINE), "next");
}

// A plain open of a FIFO for reading waits until someone writes to it, so a mistake here could
// show as a hanging test rather than a failed one.
TEST(LineReaderTest, FolderFifoOrMissingFileDoesNotOpen)
{
    CTempFolder folder;
    ASSERT_EQ(::mkfifo(folder.File("fifo").c_str(), 0600), 0);
    EXPECT_EQ(CLineReader::Open(folder.File("missing")), nullptr);
    EXPECT_EQ(CLineReader::Open(folder.Path()), nullptr);
    EXPECT_EQ(CLineReader::Open(folder.File("fifo")), nullptr);
}

TEST(SafeWriteTest, LineBreaksInsideAValueCannotShiftTheNextLines)
{
    CTempFolder folder;
    ASSERT_TRUE(WriteLinesSafely(folder.File("f"), {"two\nlines\r", "1"}));
    // Each break inside the value becomes a blank, so two values still give two lines. Readers
    // find a value by its line, and an extra line would shift those after it.
    EXPECT_EQ(ReadWhole(folder.File("f")), "two lines \n1\n");
}

TEST(SafeWriteTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    CTempFolder folder;
    WriteWhole(folder.File("f"), "old\n");
    {
        // Made only after the old file is written, since from here on this process can write no
        // file content. The block ends the limit before the results are checked.
        CDiskFull full;
        EXPECT_FALSE(WriteLinesSafely(folder.File("f"), {"new"}));
    }
    EXPECT_EQ(ReadWhole(folder.File("f")), "old\n");
    // Only "f" may be left; a temporary file from the failed save would appear here as a second
    // name.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"f"});
}

// The mode 0640 differs from the 0600 that mkstemp gives a new file, so it survives only if the
// save carries it over to the replacement.
TEST(SafeWriteTest, ReplacingKeepsThePermissions)
{
    CTempFolder folder;
    WriteWhole(folder.File("f"), "old\n");
    ::chmod(folder.File("f").c_str(), 0640);
    ASSERT_TRUE(WriteLinesSafely(folder.File("f"), {"new"}));
    struct stat info {};
    ::stat(folder.File("f").c_str(), &info);
    // Masks out the file type, which st_mode holds as well.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// What is put under the leftover's name before the cleanup runs.
enum class CEntry { File, Folder, Link, OthersFile };

// One entry beside the settings file "zim32.ini", and whether the cleanup may remove it.
struct LeftoverCase {
    const char* name;
    const char* entry;
    CEntry kind;
    int ageSeconds;
    bool removed;
    const char* why;
};

void PrintTo(const LeftoverCase& row, std::ostream* out)
{
    *out << row.name;
}

class StaleTemporaryTest : public testing::TestWithParam<LeftoverCase> {};

// Sets the time of a link itself and not of its target. Otherwise the link would still look fresh
// and be kept for its age, not for being a link.
void Age(const std::string& path, int seconds)
{
    const timespec then{std::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Uses lstat, so a link counts as present by itself, whatever its target.
bool Exists(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

TEST_P(StaleTemporaryTest, RemovesOnlyOldLeftoversOfTheSave)
{
    const LeftoverCase& row = GetParam();
    if (row.kind == CEntry::OthersFile && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    CTempFolder folder;
    const std::string settings = folder.File("zim32.ini");
    // In the row "SettingsThemselves" this is the same path as `settings`, and its content is
    // overwritten below. That is why the test checks only that the settings still exist, not what
    // they hold.
    const std::string entry = folder.File(row.entry);
    WriteWhole(settings, "Init\n");
    WriteWhole(folder.File("target"), "kept\n");
    switch (row.kind) {
    case CEntry::Folder:
        ::mkdir(entry.c_str(), 0700);
        break;
    case CEntry::Link:
        ::symlink(folder.File("target").c_str(), entry.c_str());
        break;
    case CEntry::OthersFile:
        WriteWhole(entry, "x");
        // Changing the owner needs root, hence the skip at the start.
        ASSERT_EQ(::chown(entry.c_str(), 65534, 65534), 0);
        break;
    case CEntry::File:
        WriteWhole(entry, "x");
        break;
    }
    // Comes after the entry is complete, because writing to it would set its time back to now.
    Age(entry, row.ageSeconds);

    RemoveStaleTemporaries(settings);

    EXPECT_EQ(!Exists(entry), row.removed) << row.why;
    EXPECT_TRUE(Exists(settings));
    // Catches a cleanup that follows the link and removes or empties the file behind it.
    EXPECT_EQ(ReadWhole(folder.File("target")), "kept\n");
}

// Only the first row is removed: the settings name, a dot and six letters or digits, on a regular
// file of one's own that is 120 seconds old. Each other row changes one of these traits and must
// be kept; at 5 seconds, for example, the same name stays.
INSTANTIATE_TEST_SUITE_P(
    Leftovers, StaleTemporaryTest,
    testing::Values(LeftoverCase{"OldTemporary", "zim32.ini.a8Zk3Q", CEntry::File, 120, true,
                                 "left behind by an interrupted save"},
                    LeftoverCase{"FreshTemporary", "zim32.ini.a8Zk3Q", CEntry::File, 5, false,
                                 "another instance may be saving right now"},
                    LeftoverCase{"SettingsThemselves", "zim32.ini", CEntry::File, 120, false, "not a temporary"},
                    LeftoverCase{"FiveLetters", "zim32.ini.a8Zk3", CEntry::File, 120, false, "mkstemp puts six"},
                    LeftoverCase{"SevenLetters", "zim32.ini.a8Zk3Qx", CEntry::File, 120, false, "mkstemp puts six"},
                    LeftoverCase{"NotALetter", "zim32.ini.a8Z-3Q", CEntry::File, 120, false,
                                 "mkstemp uses letters and digits only"},
                    LeftoverCase{"OtherFilesTemporary", "zim32.rng.a8Zk3Q", CEntry::File, 120, false,
                                 "the ranking's save is not ours to clean here"},
                    LeftoverCase{"LongerName", "xzim32.ini.a8Zk3Q", CEntry::File, 120, false,
                                 "the name must match from its start"},
                    LeftoverCase{"NoDot", "zim32.iniXa8Zk3Q", CEntry::File, 120, false, "the dot belongs to it"},
                    LeftoverCase{"Folder", "zim32.ini.a8Zk3Q", CEntry::Folder, 120, false, "only regular files"},
                    LeftoverCase{"Link", "zim32.ini.a8Zk3Q", CEntry::Link, 120, false,
                                 "a link is never followed nor removed"},
                    LeftoverCase{"OthersFile", "zim32.ini.a8Zk3Q", CEntry::OthersFile, 120, false,
                                 "another user's file in a shared folder"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
