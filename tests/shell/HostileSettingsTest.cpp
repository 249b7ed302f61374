// The settings, play settings and ranking files, each replaced by a
// hostile file: what is not a regular file counts as missing, anything else
// is read line by line into values in range, at once and in little memory.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <tuple>

// POSIX
#include <sys/resource.h>

#include "ShellTestSupport.h"
#include "shell/ConfigFile.h"
#include "shell/PlaySettingsFile.h"
#include "shell/Ranking.h"
#include "shell/TextLines.h"
#include "tests/support/HostileFile.h"
#include "tests/support/Watchdog.h"
#include "zim/ZimSettings.h"

namespace {

// Used up only by a read that hangs, such as one waiting on a pipe.
constexpr auto READ_DEADLINE = std::chrono::seconds(30);
// In kilobytes, 65536, which is just the size of HUGE_FILE: a reader that took the whole file into
// memory would go over it.
constexpr long MEMORY_BOUND_KB = 64 * 1024;
// A huge settings file: far beyond any line the readers keep.
constexpr std::size_t HUGE_FILE = 64 << 20;

// Names the kinds that are no regular file. A kind not listed counts as one that opens, so a new
// kind must be added here if it should be refused.
bool Opens(CHostile kind)
{
    return kind != CHostile::Pipe && kind != CHostile::EndlessDevice && kind != CHostile::Folder &&
           kind != CHostile::SymlinkLoop;
}

// Reads `path`; "" when what was read is as promised, else what is wrong.
struct SettingsReader {
    const char* name;
    const char* fileName;
    // The file's proper content, handed to MakeHostileFile.
    std::string goodText;
    std::function<std::string(const std::string& path, bool opens)> read;
};

// GoogleTest finds this by the type's namespace and prints the name instead of the object's raw
// bytes.
void PrintTo(const SettingsReader& reader, std::ostream* out)
{
    *out << reader.name;
}

std::string ReadSettings(const std::string& path, bool opens)
{
    const CConfigLayout& layout = ZimConfigLayout();
    const CConfigRead read = ReadConfigFile(path, layout, DefaultConfig(layout, 1000));
    // True in both wrong cases: missing though it should open, or opened though it should not.
    // Read and Init both count as opened.
    if ((read.status == CConfigStatus::Missing) == opens)
        return opens ? "a regular file did not open" : "a file that is none was read";
    for (const CSeatSettings& seat : read.values.seats) {
        // A text that neither function changes is already valid and short enough, so comparing it
        // with their results is the whole test.
        if (ValidUtf8(seat.Name) != seat.Name || CutToCharacters(seat.Name, SHORT_LINE) != seat.Name)
            return "a seat's name is no short valid text";
    }
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        // numbers and texts run parallel to the layout's lines, so one index serves all three.
        const CSettingRule& rule = *layout.lines[index].rule;
        const std::string& text = read.values.texts[index];
        if (rule.kind == CValueKind::Text && (ValidUtf8(text) != text || CutToCharacters(text, rule.textLimit) != text))
            return std::string(layout.lines[index].name) + " is no valid text within its limit";
        if (rule.kind != CValueKind::Text && !rule.Accepts(read.values.numbers[index]))
            return std::string(layout.lines[index].name) + " is out of range";
    }
    return "";
}

std::string ReadPlay(const std::string& path, bool opens)
{
    const CPlaySettings read = ReadPlaySettings(path);
    // There is no status to ask for here, so a refused file is recognised by settings equal to the
    // defaults.
    if (!opens && !(read == CPlaySettings{}))
        return "a file that is none gave settings";
    return (read.ShowPlayable == 0 || read.ShowPlayable == 1) && (read.ScaleTable == 0 || read.ScaleTable == 1) &&
           (read.ResumeAtStart == 0 || read.ResumeAtStart == 1)
               ? ""
               : "a flag out of range";
}

// Even a regular file full of nonsense must give totals; only a file that is refused gives none.
std::string ReadRanking(const std::string& path, bool opens)
{
    return ReadRankingFile(path).has_value() == opens ? "" : "opened what it should not, or not what it should";
}

std::vector<SettingsReader> Readers()
{
    return {
        {"Settings", "zim32.ini", "Zim Zim Initialisierungsdatei\nPeter\n1\n0\n", ReadSettings},
        {"PlaySettings", "zim32-play.ini", "ShowPlayable=1\nScaleTable=0\n", ReadPlay},
        {"Ranking", "zim32.rng", "10\n20\n30\n40\n", ReadRanking},
    };
}

// Linux counts ru_maxrss in kilobytes. The mark is the highest use so far and does not fall again,
// so a difference of two calls tells how far the peak rose between them.
long PeakMemoryKb()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileSettingsTest : public testing::TestWithParam<std::tuple<SettingsReader, CHostileCase>> {};

TEST_P(HostileSettingsTest, ReadsAtOnceIntoValuesInRange)
{
    const auto& [reader, hostile] = GetParam();
    CTempFolder folder;
    const std::string path = folder.File(reader.fileName);
    MakeHostileFile(path, hostile.kind, reader.goodText, HUGE_FILE);

    // Taken after the file is made, so the memory needed for making it does not count against the
    // reader.
    const long memoryBefore = PeakMemoryKb();
    std::string fault;
    {
        // The inner block limits the watch to the read; fault stands outside it to be checked
        // afterwards.
        CWatchdog watchdog(folder.Path(), READ_DEADLINE);
        fault = reader.read(path, Opens(hostile.kind));
        EXPECT_FALSE(watchdog.Fired()) << "reading blocked: " << hostile.why;
    }
    EXPECT_EQ(fault, "") << hostile.why;
    EXPECT_LT(PeakMemoryKb() - memoryBefore, MEMORY_BOUND_KB) << hostile.why;
}

// Runs each reader against each hostile file; the two names put together keep the test names
// apart.
INSTANTIATE_TEST_SUITE_P(Files, HostileSettingsTest,
                         testing::Combine(testing::ValuesIn(Readers()), testing::ValuesIn(HostileFiles())),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
                         });

} // namespace
