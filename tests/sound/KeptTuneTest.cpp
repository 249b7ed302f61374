// A rendered tune kept between runs: taken back only when it is this very
// tune's whole rendering, and a second run streams it unchanged.
#include <gtest/gtest.h>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Std
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Qt
#include <QTemporaryDir>

#include "platform/qt/KeptTune.h"
#include "platform/qt/TuneRenderer.h"

namespace {

constexpr int kRate = 22050;
constexpr std::uint64_t kKey = 0x1234abcd;

// Reads the whole file; one that cannot be opened gives an empty string, since the iterators then
// start at their end.
std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, closed at the end of the statement, so the
// bytes are on disk for the next reader.
void Put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Two blocks of three samples, the last block half used.
bool StoreFive(const std::string& path, std::uint64_t key = kKey)
{
    static const std::int16_t first[] = {1, -2, 3};
    static const std::int16_t second[] = {-4, 5, 0};
    // Blocks hold 3 samples and 5 count in all: three from the first, two from the second. The
    // trailing 0 only fills the block and must not come back.
    return CKeptTune::Store(path, key, kRate, {first, second}, 3, 5);
}

TEST(KeptTune, StoredSamplesComeBackForTheirOwnKeyAndRateOnly)
{
    QTemporaryDir dir;
    // The folder does not exist yet, so Store has to make it.
    const std::string path = dir.path().toStdString() + "/new folder/tune.pcm";
    ASSERT_TRUE(StoreFive(path));
    auto kept = CKeptTune::Open(path, kKey, kRate);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->Samples(), 5U);
    // The 99s mark what Read leaves alone: asked for 8 samples of 5, it returns 5 and the last
    // three places keep their mark.
    std::vector<std::int16_t> samples(8, 99);
    EXPECT_EQ(kept->Read(0, samples.data(), 8), 5U);
    EXPECT_EQ(samples, (std::vector<std::int16_t>{1, -2, 3, -4, 5, 99, 99, 99}));
    // Position 3 is the first sample of the second block; position 5 is the end, where a read
    // gives 0 rather than failing.
    EXPECT_EQ(kept->Read(3, samples.data(), 1), 1U);
    EXPECT_EQ(samples[0], -4);
    EXPECT_EQ(kept->Read(5, samples.data(), 4), 0U);

    // Each of these differs from the good Open in one thing only: the key, the rate or the path.
    EXPECT_FALSE(CKeptTune::Open(path, kKey + 1, kRate));
    EXPECT_FALSE(CKeptTune::Open(path, kKey, 44100));
    EXPECT_FALSE(CKeptTune::Open(dir.path().toStdString() + "/none.pcm", kKey, kRate));
}

TEST(KeptTune, ADamagedOrForeignFileIsNotTaken)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string good = folder + "good.pcm";
    ASSERT_TRUE(StoreFive(good));
    // The damaged files are cut or altered copies of a good one, so each is wrong in one respect.
    const std::string bytes = Bytes(good);
    struct Case {
        const char* why;
        std::function<void(const std::string& path)> make;
    };
    const std::vector<Case> cases = {
        {"cut short", [&](const std::string& p) { Put(p, bytes.substr(0, bytes.size() - 1)); }},
        {"a byte too many", [&](const std::string& p) { Put(p, bytes + "x"); }},
        {"header only", [&](const std::string& p) { Put(p, bytes.substr(0, CKeptTune::kHeaderBytes)); }},
        {"empty", [&](const std::string& p) { Put(p, ""); }},
        {"another magic", [&](const std::string& p) { Put(p, "RIFF" + bytes.substr(4)); }},
        {"a count beyond any tune",
         [&](const std::string& p) {
             // Only the last header byte changes. The file keeps its length, so what the header
             // says no longer fits what follows it.
             std::string wild = bytes;
             wild[CKeptTune::kHeaderBytes - 1] = '\x7f';
             Put(p, wild);
         }},
        {"a folder", [&](const std::string& p) { mkdir(p.c_str(), 0700); }},
        {"a pipe nobody writes to", [&](const std::string& p) { mkfifo(p.c_str(), 0600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string path = folder + c.why + ".pcm";
        c.make(path);
        // Key and rate are the right ones, so a refusal can only come from the file itself. The
        // call must also return for the pipe, where a plain blocking open would wait for ever.
        EXPECT_FALSE(CKeptTune::Open(path, kKey, kRate));
    }
}

TEST(KeptTune, OnlyTheNewestFewStay)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    // With the final "last.pcm" this stores three more than are kept, so exactly 0, 1 and 2 must
    // go; hence the i >= 3 below.
    const int stored = CKeptTune::kMostKept + 2;
    for (int i = 0; i < stored; ++i) {
        const std::string path = folder + std::to_string(i) + ".pcm";
        ASSERT_TRUE(StoreFive(path));
        // Distinct times of change, oldest first.
        const timespec times[2] = {{0, UTIME_OMIT}, {1000 + i, 0}};
        // Files stored in quick succession could share a time, which would leave their order open.
        // The time is set after Store, so the file being stored is still the newest while it is
        // stored.
        utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    ASSERT_TRUE(StoreFive(folder + "last.pcm"));
    for (int i = 0; i < stored; ++i)
        EXPECT_EQ(access((folder + std::to_string(i) + ".pcm").c_str(), F_OK) == 0, i >= 3) << i;
    EXPECT_EQ(access((folder + "last.pcm").c_str(), F_OK), 0);
}

// One second of organ, two notes.
std::vector<char> Tune()
{
    std::vector<unsigned char> events = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 0x10, 0x00, 0x90, 0x3C, 0x64,
        0x60, 0x80, 0x3C, 0x40, 0x00, 0x90, 0x43, 0x64, 0x60, 0x80, 0x43, 0x40, 0x00, 0xFF, 0x2F, 0x00,
    };
    // The cast leaves one byte for the track's length, so the events must stay below 256 bytes;
    // there are 30.
    std::vector<char> midi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0,
                              static_cast<char>(events.size())};
    midi.insert(midi.end(), events.begin(), events.end());
    return midi;
}

// Waits up to 30 seconds for the rendering, then copies it from the start. After a timeout it
// returns what there is, so the caller's comparison fails instead of hanging.
std::vector<std::int16_t> Whole(CTuneRenderer& tune)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!tune.Finished() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::vector<std::int16_t> samples(tune.Rendered());
    samples.resize(tune.Read(0, samples.data(), samples.size()));
    return samples;
}

TEST(KeptTune, ASecondRunStreamsTheFirstRunsRenderingUnchanged)
{
    const char* const font = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    if (access(font, R_OK) != 0)
        GTEST_SKIP() << "no General MIDI SoundFont";
    QTemporaryDir cache;
    // Has to come before PathFor and the first renderer, or the test would read and write the
    // person's own cache. The check on the path's start proves that it took effect.
    setenv("XDG_CACHE_HOME", cache.path().toLocal8Bit().constData(), 1);
    const std::string kept = CKeptTune::PathFor(CKeptTune::Key(Tune(), font, CTuneRenderer::kRate));
    ASSERT_EQ(kept.rfind(cache.path().toStdString() + "/tavolette/", 0), 0U);

    std::vector<std::int16_t> rendered;
    {
        CTuneRenderer first(Tune(), font);
        rendered = Whole(first);
        // The rendering can be finished before its file is in place, so the file gets a wait of
        // its own while the renderer is still alive.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (access(kept.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(access(kept.c_str(), F_OK), 0) << "the whole tune was not kept";
        // The next loop of the same run reads the kept file: still the same samples.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(Whole(first), rendered);
    }
    // Two empty renderings would compare equal; this rules that out.
    ASSERT_GT(rendered.size(), static_cast<std::size_t>(CTuneRenderer::kRate / 2));

    // The first renderer is gone by now, so this one starts as a new run of the program would,
    // with only the file left over.
    CTuneRenderer second(Tune(), font);
    EXPECT_EQ(Whole(second), rendered);

    // A damaged file is rendered anew, and the new rendering kept.
    Put(kept, Bytes(kept).substr(0, 100));
    {
        CTuneRenderer third(Tune(), font);
        EXPECT_EQ(Whole(third), rendered);
    }
    // There is no wait here as there was for the first run: the new file must be whole by the time
    // the third renderer has been destroyed.
    EXPECT_TRUE(CKeptTune::Open(kept, CKeptTune::Key(Tune(), font, CTuneRenderer::kRate), CTuneRenderer::kRate));
}

} // namespace
