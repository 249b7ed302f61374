// A save killed at any moment leaves the old file or the new one whole,
// never a mix of them, and at most a temporary file the program's next
// start clears: every settings layout, the play settings and the ranking.
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <memory>
#include <random>

// POSIX
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelSettings.h"
#include "drommel/DrommelStrings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleSettings.h"
#include "quarle/QuarleStrings.h"
#include "shell/ConfigFile.h"
#include "shell/GameConfig.h"
#include "shell/PlaySettingsFile.h"
#include "shell/Ranking.h"
#include "ShellTestSupport.h"
#include "zim/ZimDoc.h"
#include "zim/ZimSettings.h"
#include "zim/ZimStrings.h"

namespace {

constexpr int KILLS = 120;
// A loaded machine under a sanitizer may take long for the first save;
// waiting longer than this means the saver is stuck.
constexpr int SAVE_DEADLINE_MS = 60000;

struct SaveCase {
    const char* name;
    const char* fileName;
    // Writes version 0 or 1 of the file.
    std::function<bool(const std::string& path, int version)> save;
    // Starts the program as far as its files are concerned, on `folder`.
    std::function<void(const std::string& folder)> startUp;
};

void PrintTo(const SaveCase& row, std::ostream* out)
{
    *out << row.name;
}

CConfigValues SettingsVersion(const CConfigLayout& layout, int version)
{
    CConfigValues values = DefaultConfig(layout, version == 0 ? 1000 : 5000);
    values.seats[1].Name = version == 0 ? "Frank" : "Friedrich Wilhelm";
    values.SetText(layout, "MidiFile", version == 0 ? "gailrdge.mid" : "/home/jörg/Musik/ein Lied.mid");
    return values;
}

template <typename TDoc>
void StartUp(const std::string& folder, const CStringTable& strings)
{
    CHeadlessPlatform platform;
    platform.settingsDirectory = folder;
    TDoc doc(platform);
    ReadConfig(doc, strings, [](int languageBase) { return languageBase; });
}

template <const CConfigLayout& (*Layout)()>
bool SaveSettings(const std::string& path, int version)
{
    return WriteConfigFile(path, Layout(), SettingsVersion(Layout(), version));
}

const SaveCase SAVES[] = {
    {"ZimSettings", "zim32.ini", SaveSettings<ZimConfigLayout>,
     [](const std::string& folder) { StartUp<CZimDoc>(folder, ZimStrings()); }},
    {"QuarleSettings", "Quarle.ini", SaveSettings<QuarleConfigLayout>,
     [](const std::string& folder) { StartUp<CQuarleDoc>(folder, QuarleStrings()); }},
    {"DrommelSettings", "Drommel.ini", SaveSettings<DrommelConfigLayout>,
     [](const std::string& folder) { StartUp<CDrommelDoc>(folder, DrommelStrings()); }},
    {"PlaySettings", "zim32-play.ini",
     [](const std::string& path, int version) {
         return WritePlaySettings(path, version == 0 ? CPlaySettings{0, 1} : CPlaySettings{1, 0});
     },
     [](const std::string& folder) { StartUp<CZimDoc>(folder, ZimStrings()); }},
    {"Ranking", "Quarle.rng",
     [](const std::string& path, int version) {
         return WriteRankingFile(path, version == 0 ? CRankingTotals{1, 2, 3, 4} : CRankingTotals{-4000, 0, 99, 123456});
     },
     [](const std::string& folder) { StartUp<CQuarleDoc>(folder, QuarleStrings()); }},
};

// Saves the two versions by turns until killed, one byte down the pipe
// after each whole save.
[[noreturn]] void SaveForEver(const SaveCase& row, const std::string& path, int done)
{
    for (int version = 1;; version ^= 1) {
        if (!row.save(path, version) || ::write(done, "s", 1) != 1)
            ::_exit(1);
    }
}

// Waits until the saver has finished `saves` more saves; false when it
// stopped or took too long.
bool AwaitSaves(int done, int saves)
{
    for (int seen = 0; seen < saves;) {
        pollfd waiting{done, POLLIN, 0};
        char byte = 0;
        if (::poll(&waiting, 1, SAVE_DEADLINE_MS) != 1 || ::read(done, &byte, 1) != 1)
            return false;
        ++seen;
    }
    return true;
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
        [&] { row.save(path, 0); return ReadWhole(path); }(),
        [&] { row.save(path, 1); return ReadWhole(path); }(),
    };
    ASSERT_NE(versions[0], versions[1]);

    std::mt19937 random(12);
    int seen[2] = {0, 0};
    for (int kill = 0; kill < KILLS; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            ::close(pipeEnds[0]);
            SaveForEver(row, path, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // After one to four whole saves (so either version may be the last),
        // at a random point of the next one.
        const bool saved = AwaitSaves(pipeEnds[0], std::uniform_int_distribution(1, 4)(random));
        if (saved)
            ::usleep(std::uniform_int_distribution<useconds_t>(0, 2000)(random));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        ::close(pipeEnds[0]);
        ASSERT_TRUE(saved) << "the saver never finished its saves";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: a save failed";

        const std::string content = ReadWhole(path);
        ASSERT_TRUE(content == versions[0] || content == versions[1]) << "after kill " << kill << ":\n" << content;
        ++seen[content == versions[1] ? 1 : 0];
    }
    EXPECT_GT(seen[0], 0) << "kills landed only after one version";
    EXPECT_GT(seen[1], 0) << "kills landed only after one version";

    // What the killed saves left behind (and one left for sure) goes at the
    // program's next start; a young temporary may be a save running
    // elsewhere and stays.
    WriteWhole(path + ".Kil123", "half a save");
    for (const std::string& name : folder.Entries())
        MakeOld(folder.File(name));
    const std::string running = path + ".Run123";
    WriteWhole(running, "a save in progress\n");
    row.startUp(folder.Path());
    for (const std::string& name : folder.Entries()) {
        EXPECT_TRUE(name.rfind(std::string(row.fileName) + ".", 0) != 0 || folder.File(name) == running)
            << name << " was left";
    }
    EXPECT_TRUE(std::filesystem::exists(running));
}

INSTANTIATE_TEST_SUITE_P(Files, InterruptedSaveTest, testing::ValuesIn(SAVES),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
