#include <gtest/gtest.h>

#include <climits>
#include <sstream>

// POSIX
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
    EXPECT_EQ(ReadAll("a\r\nb\n\r\nc", 19, 5), (Lines{"a", "b", "", "c", ""}));
}

TEST(LineReaderTest, OverLongLineIsCutAndItsRestSkipped)
{
    EXPECT_EQ(ReadAll("abcdefgh\r\nnext\nabc\r\n", 3, 3), (Lines{"abc", "nex", "abc"}));
}

TEST(LineReaderTest, LimitCountsCharactersAndNeverSplitsOne)
{
    // "Jörg Müller" is 11 characters but 13 bytes.
    EXPECT_EQ(ReadAll("Jörg Müller\nÄÖÜ\n", 11, 2), (Lines{"Jörg Müller", "ÄÖÜ"}));
    EXPECT_EQ(ReadAll("ÄÖÜ\n1\n", 2, 2), (Lines{"ÄÖ", "1"}));
    EXPECT_EQ(CutToCharacters("ÄÖÜ", 2), "ÄÖ");
}

TEST(LineReaderTest, FolderOrMissingFileDoesNotOpen)
{
    CTempFolder folder;
    EXPECT_EQ(CLineReader::Open(folder.File("missing")), nullptr);
    EXPECT_EQ(CLineReader::Open(folder.Path()), nullptr);
}

TEST(SafeWriteTest, LineBreaksInsideAValueCannotShiftTheNextLines)
{
    CTempFolder folder;
    ASSERT_TRUE(WriteLinesSafely(folder.File("f"), {"two\nlines\r", "1"}));
    EXPECT_EQ(ReadWhole(folder.File("f")), "two lines \n1\n");
}

TEST(SafeWriteTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    CTempFolder folder;
    WriteWhole(folder.File("f"), "old\n");
    {
        CDiskFull full;
        EXPECT_FALSE(WriteLinesSafely(folder.File("f"), {"new"}));
    }
    EXPECT_EQ(ReadWhole(folder.File("f")), "old\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"f"});
}

TEST(SafeWriteTest, ReplacingKeepsThePermissions)
{
    CTempFolder folder;
    WriteWhole(folder.File("f"), "old\n");
    ::chmod(folder.File("f").c_str(), 0640);
    ASSERT_TRUE(WriteLinesSafely(folder.File("f"), {"new"}));
    struct stat info {};
    ::stat(folder.File("f").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

} // namespace
