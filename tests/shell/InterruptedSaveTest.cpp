// A save killed at any moment leaves the old file or the new one whole,
// never a mix of them, and at most a temporary file the next start clears.
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <random>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "shell/ConfigFile.h"
#include "shell/Ranking.h"
#include "shell/TextLines.h"
#include "ShellTestSupport.h"
#include "zim/ZimSettings.h"

namespace {

constexpr int KILLS = 120;

struct SaveCase {
    const char* name;
    const char* fileName;
    // Writes version 0 or 1 of the file.
    std::function<bool(const std::string& path, int version)> save;
};

void PrintTo(const SaveCase& row, std::ostream* out)
{
    *out << row.name;
}

CConfigValues SettingsVersion(int version)
{
    CConfigValues values = DefaultConfig(ZimConfigLayout(), version == 0 ? 1000 : 5000);
    values.seats[1].Name = version == 0 ? "Frank" : "Friedrich Wilhelm";
    values.SetText(ZimConfigLayout(), "MidiFile", version == 0 ? "gailrdge.mid" : "/home/jörg/Musik/ein Lied.mid");
    return values;
}

const SaveCase SAVES[] = {
    {"Settings", "zim32.ini",
     [](const std::string& path, int version) {
         return WriteConfigFile(path, ZimConfigLayout(), SettingsVersion(version));
     }},
    {"Ranking", "zim32.rng",
     [](const std::string& path, int version) {
         return WriteRankingFile(path, version == 0 ? CRankingTotals{1, 2, 3, 4} : CRankingTotals{-4000, 0, 99, 123456});
     }},
};

// Saves the two versions by turns until killed.
[[noreturn]] void SaveForEver(const SaveCase& row, const std::string& path)
{
    for (int version = 1;; version ^= 1) {
        if (!row.save(path, version))
            ::_exit(1);
    }
}

void MakeOld(const std::string& path)
{
    const std::time_t hourAgo = std::time(nullptr) - 3600;
    const timespec times[2] = {{hourAgo, 0}, {hourAgo, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

class InterruptedSaveTest : public testing::TestWithParam<SaveCase> {};

TEST_P(InterruptedSaveTest, KilledSaveLeavesTheOldOrTheNewFile)
{
    const SaveCase& row = GetParam();
    CTempFolder folder;
    const std::string path = folder.File(row.fileName);
    const std::string versions[2] = {
        [&] { row.save(path, 1); return ReadWhole(path); }(),
        [&] { row.save(path, 0); return ReadWhole(path); }(),
    };
    ASSERT_NE(versions[0], versions[1]);

    std::mt19937 random(12);
    int seen[2] = {0, 0};
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0)
            SaveForEver(row, path);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: a save failed";

        const std::string content = ReadWhole(path);
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << "after kill " << kill << ":\n" << content;
        ++seen[content == versions[1] ? 1 : 0];
    }
    // Kills landed between saves of either version, not always at one place.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);

    // What the killed saves left behind goes at the next start.
    for (const std::string& name : folder.Entries())
        MakeOld(folder.File(name));
    RemoveStaleTemporaries(path);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{row.fileName});
}

INSTANTIATE_TEST_SUITE_P(Files, InterruptedSaveTest, testing::ValuesIn(SAVES),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
