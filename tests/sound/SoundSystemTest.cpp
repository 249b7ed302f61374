// The sound system against SDL's disk driver, which writes the mix to a file
// in real time: what was played is read back from there.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

// POSIX
#include <sys/stat.h>

#include "platform/qt/SdlSoundSystem.h"
#include "tests/support/HostileFile.h"

namespace {

// Samples no further than this from zero count as silence; full scale is 32767.
constexpr int kSilence = 64;

// Polls the condition while running the event loop, so notices queued for this thread are
// delivered during the wait. On a timeout it only returns false; the caller has to assert.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    // Delivers what was queued by the time the condition came true, also when it held at the first
    // look and the loop never ran.
    QCoreApplication::processEvents();
    return true;
}

// Appends the low `bytes` bytes of value, lowest first as WAV wants them, or highest first for
// MIDI: 96 in two bytes becomes 60 00 or 00 60 in hex.
void Put(std::vector<char>& out, std::uint32_t value, int bytes, bool bigEndian = false)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>(value >> (8 * (bigEndian ? bytes - 1 - i : i))));
    }
}

void WriteFile(const QString& path, const std::vector<char>& bytes)
{
    QFile file(path);
    // A failed assertion leaves only this function; the caller goes on without the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Mono 16-bit sine at 44.1 kHz, half of full scale.
void WriteTone(const QString& path, double hertz, int milliseconds)
{
    constexpr int rate = 44100;
    // The product needs 64 bits: 100000 ms times 44100 is 4,410,000,000, more than an int holds,
    // though the 4,410,000 frames that result fit easily.
    const int frames = static_cast<int>(std::int64_t{rate} * milliseconds / 1000);
    std::vector<char> wav;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // The RIFF length leaves out its own eight bytes: 36 more of header plus two for each frame.
    // 150 ms make 6615 frames, so 13230 bytes of data and 13266 here.
    Put(wav, 36 + 2 * frames, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // The format chunk: its length 16, plain PCM, one channel, frames per second, bytes per
    // second, bytes per frame, bits per sample.
    for (auto [value, bytes] : {std::pair{16, 4}, {1, 2}, {1, 2}, {rate, 4}, {2 * rate, 4}, {2, 2}, {16, 2}}) {
        Put(wav, value, bytes);
    }
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    Put(wav, 2 * frames, 4);
    for (int i = 0; i < frames; ++i) {
        const double sample = 0.5 * std::sin(2 * std::numbers::pi * hertz * i / rate);
        // Going through the signed type first keeps negative samples in two's complement, so -1 is
        // written as FF FF. The loudest sample is about 16383.
        Put(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    WriteFile(path, wav);
}

// A Standard MIDI File with one track of `events`, of which the last `cut`
// bytes are missing while the track's length still counts them.
void WriteMidi(const QString& path, const std::vector<unsigned char>& events, std::size_t cut = 0)
{
    std::vector<char> midi = {'M', 'T', 'h', 'd'};
    // A header of 6 bytes: format 0, one track, 96 ticks to a quarter note.
    for (auto [value, bytes] : {std::pair{6, 4}, {0, 2}, {1, 2}, {96, 2}}) {
        Put(midi, value, bytes, true);
    }
    midi.insert(midi.end(), {'M', 'T', 'r', 'k'});
    // Counts all events, also those cut off below; that is what makes a shortened file contradict
    // itself. `cut` must not exceed the number of event bytes.
    Put(midi, static_cast<std::uint32_t>(events.size()), 4, true);
    midi.insert(midi.end(), events.begin(), events.end() - static_cast<std::ptrdiff_t>(cut));
    WriteFile(path, midi);
}

// One second of organ, two notes; truncated leaves the track's length
// pointing past the end of the file.
void WriteTune(const QString& path, bool truncated = false)
{
    // Truncated, the file holds 20 of the 30 event bytes that its track length promises.
    WriteMidi(path,
              {
                  0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 120 beats a minute
                  0x00, 0xC0, 0x10,                          // drawbar organ
                  0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x40,
                  0x00, 0x90, 0x43, 0x64, 0x60, 0x80, 0x43, 0x40,
                  0x00, 0xFF, 0x2F, 0x00,
              },
              truncated ? 10 : 0);
}

bool HaveSoundFont()
{
    // A variable that is set but empty counts as not set. Files named in it are not checked for
    // existence.
    const char* fonts = std::getenv("SDL_SOUNDFONTS");
    return (fonts && *fonts) || QFileInfo::exists("/usr/share/sounds/sf2/TimGM6mb.sf2");
}

// Each test gets a fresh folder, which is both the sound system's folder and the home of the mix
// file. A test writes its sounds, calls Open, plays, lets the mix run on with RunFor, and usually
// calls Close before it measures the samples from Mix. Positions are frames from the start of the
// file.
class SoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_output = m_dir.filePath("mix.raw");
        // SDL looks at these when audio is opened, so they must be set before Open. Setting them
        // for each test also undoes the driver name that the test without a device leaves behind.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", m_output.toLocal8Bit());
    }

    void Open()
    {
        m_sound = std::make_unique<CSdlSoundSystem>(m_dir.path().toStdString());
        ASSERT_TRUE(m_sound->IsOpen());
        // The disk driver creates its file when the device opens, so no file means no such driver.
        // The skip leaves only this function, which is why tests ask IsSkipped() after calling it.
        if (!QFileInfo::exists(m_output)) {
            GTEST_SKIP() << "SDL's disk audio driver is not available";
        }
    }

    // Closing the device flushes the file.
    void Close() { m_sound.reset(); }

    // A frame is two channels of two bytes, so 4 bytes. A file not there yet has size 0 and gives
    // 0 frames.
    qint64 Frames() const { return QFileInfo(m_output).size() / (2 * m_channels); }
    qint64 Seconds(double seconds) const { return static_cast<qint64>(seconds * m_rate); }

    // Waits until the mix has run on for `seconds` more, or the silence
    // after the last sound has closed the device.
    void RunFor(double seconds)
    {
        // Counted in frames written, not by the clock, so a slow machine waits longer but gets the
        // same stretch of sound.
        const qint64 until = Frames() + Seconds(seconds);
        ASSERT_TRUE(WaitFor([&] { return Frames() >= until || !m_sound->DeviceOpen(); }));
    }

    std::vector<std::int16_t> Mix() const
    {
        QFile file(m_output);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray bytes = file.readAll();
        // The halving drops an odd last byte, which a file still being written may have.
        std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size()) / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    // Loudest sample over frames [from, to).
    int Peak(const std::vector<std::int16_t>& mix, qint64 from, qint64 to) const
    {
        int peak = 0;
        to = std::min<qint64>(to, static_cast<qint64>(mix.size()) / m_channels);
        // The range may reach beyond either end of the mix; it is clipped, and an empty one gives
        // 0. Both channels are searched.
        for (qint64 i = std::max<qint64>(from, 0) * m_channels; i < to * m_channels; ++i) {
            peak = std::max(peak, std::abs(int(mix[i])));
        }
        return peak;
    }

    // Frame of the first sample above kSilence in either channel, or -1 if the mix is silent
    // throughout.
    qint64 FirstSound(const std::vector<std::int16_t>& mix) const
    {
        for (std::size_t i = 0; i < mix.size(); ++i) {
            if (std::abs(int(mix[i])) > kSilence) {
                return static_cast<qint64>(i) / m_channels;
            }
        }
        return -1;
    }

    qint64 LastSound(const std::vector<std::int16_t>& mix) const
    {
        // The test comes before the decrement, so the body sees size - 1 down to 0, and an empty
        // mix ends the loop without wrapping round.
        for (std::size_t i = mix.size(); i-- > 0;) {
            if (std::abs(int(mix[i])) > kSilence) {
                return static_cast<qint64>(i) / m_channels;
            }
        }
        return -1;
    }

    // Pitch of the first channel over frames [from, to), by zero crossings.
    double Hertz(const std::vector<std::int16_t>& mix, qint64 from, qint64 to) const
    {
        from = std::max<qint64>(from, 0);
        to = std::min<qint64>(to, static_cast<qint64>(mix.size()) / m_channels);
        // A crossing needs two neighbouring frames; this also keeps the division below away from
        // zero.
        if (to - from < 2) {
            return 0;
        }
        int crossings = 0;
        for (qint64 f = from + 1; f < to; ++f) {
            crossings += (mix[(f - 1) * m_channels] < 0) != (mix[f * m_channels] < 0);
        }
        // A tone crosses zero twice in each period. 440 Hz over 0.05 s gives about 44 crossings in
        // 1102 frames: 22 * 22050 / 1102 is 440. One crossing more or less shifts that by 10 Hz,
        // so callers must allow some tolerance.
        return crossings / 2.0 * m_rate / double(to - from);
    }

    // Declared before m_sound and so destroyed after it: the folder outlasts the sound system that
    // uses it.
    QTemporaryDir m_dir;
    QString m_output;
    std::unique_ptr<CSdlSoundSystem> m_sound;
    // The disk driver takes the format the sound system asks for.
    const int m_channels = 2;
    const int m_rate = 22050;
};

TEST_F(SoundTest, EffectsReachTheOutputAndTheNextCutsOffTheLast)
{
    // A blank in the name, and a long tone that would outlast the test.
    WriteTone(m_dir.filePath("long tone.wav"), 440, 5000);
    WriteTone(m_dir.filePath("short.wav"), 880, 150);
    ASSERT_NO_FATAL_FAILURE(Open());
    if (IsSkipped()) {
        return;
    }

    // A bare name is looked up in the folder given to the sound system; the full path further down
    // must work as well.
    m_sound->PlaySoundFile("long tone.wav");
    RunFor(0.15);
    m_sound->PlaySoundFile(m_dir.filePath("short.wav").toStdString());
    // Long enough for the short tone to finish, while the 5 second tone, had it not been cut off,
    // would still be sounding at the end.
    RunFor(0.7);
    Close();

    const auto mix = Mix();
    const qint64 first = FirstSound(mix);
    const qint64 last = LastSound(mix);
    ASSERT_GE(first, 0) << "nothing was heard";
    EXPECT_GT(Peak(mix, first, last), 10000);
    EXPECT_NEAR(Hertz(mix, first, first + Seconds(0.05)), 440, 25);
    // Measured back from the last sound: 0.06 s lies well inside the 0.15 s of the short tone.
    EXPECT_NEAR(Hertz(mix, last - Seconds(0.06), last), 880, 40);
    // The long tone stopped where the short one began.
    EXPECT_LT(last - first, Seconds(0.15 + 0.15 + 0.1));
}

// Files that are no sound to play; each must act as a missing one.
enum class CBadFile { Missing, Pipe, Device, Huge, LyingLength, Folder, SymlinkLoop, Binary, TruncatedGzip, InvalidUtf8 };

// The name becomes part of the test's name, so it may hold only letters, digits and underscores;
// `why` is shown when the tune is not refused.
struct BadFileCase {
    const char* name;
    CBadFile kind;
    const char* why;
};

// GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const BadFileCase& row, std::ostream* out)
{
    *out << row.name;
}

// `tune` chooses between a MIDI and a WAV file where the damage depends on the format. Assertions
// leave only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
void MakeBadFile(const QString& path, CBadFile kind, bool tune)
{
    switch (kind) {
    case CBadFile::Missing:
        break;
    case CBadFile::Pipe:
        ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
        break;
    case CBadFile::Device:
        ASSERT_TRUE(QFile::link("/dev/zero", path));
        break;
    case CBadFile::Huge:
        if (tune) {
            // A good tune followed by a chunk no player reads, past 4 MiB.
            WriteTune(path);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::Append));
            std::vector<char> chunk = {'X', 'f', 'i', 'l'};
            // This length is true, 4,194,304 bytes, so the file is well formed and only its size
            // is against it.
            Put(chunk, 4u << 20, 4, true);
            chunk.resize(chunk.size() + (4u << 20));
            file.write(chunk.data(), static_cast<qint64>(chunk.size()));
        } else {
            WriteTone(path, 440, 100000);  // 8.8 MB
        }
        break;
    case CBadFile::LyingLength:
        if (tune) {
            WriteMidi(path, {0x00, 0x90, 0x3C, 0x40}, 0);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // The header takes 14 bytes and "MTrk" 4, so the track's length starts at 18. It then
            // claims 2,147,483,647 bytes where 4 follow.
            file.seek(18);
            file.write("\x7f\xff\xff\xff", 4);
        } else {
            // A tenth of a second whose data chunk claims 2.6 GB.
            WriteTone(path, 440, 100);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // The data chunk's length starts at 40, after 12 bytes of RIFF header, 24 of format
            // chunk and the word "data". The new value is also too large for a signed 32-bit
            // number; 8820 bytes really follow.
            file.seek(40);
            file.write("\x20\x03\x00\x9b", 4);
        }
        break;
    case CBadFile::Folder:
    case CBadFile::SymlinkLoop:
    case CBadFile::Binary:
    case CBadFile::TruncatedGzip:
    case CBadFile::InvalidUtf8: {
        // The last branch takes whatever is left: a further kind added to these labels alone would
        // be made as InvalidUtf8.
        const CHostile hostile = kind == CBadFile::Folder          ? CHostile::Folder
                                 : kind == CBadFile::SymlinkLoop   ? CHostile::SymlinkLoop
                                 : kind == CBadFile::Binary        ? CHostile::Binary
                                 : kind == CBadFile::TruncatedGzip ? CHostile::TruncatedGzip
                                                                   : CHostile::InvalidUtf8;
        MakeHostileFile(path.toStdString(), hostile, "MThd\0\0\0\x06\0\0\0\x01\0\x60 RIFF WAVE fmt ", 0);
        break;
    }
    }
}

class BadFileTest : public SoundTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, ActsAsAMissingFile)
{
    ASSERT_NO_FATAL_FAILURE(MakeBadFile(m_dir.filePath("bad.mid"), GetParam().kind, true));
    ASSERT_NO_FATAL_FAILURE(MakeBadFile(m_dir.filePath("bad.wav"), GetParam().kind, false));
    ASSERT_NO_FATAL_FAILURE(Open());
    if (IsSkipped()) {
        return;
    }
    std::vector<int> codes;
    m_sound->SetMusicNotifyHandler([&](int code) { codes.push_back(code); });

    EXPECT_FALSE(m_sound->StartMusic("bad.mid")) << GetParam().why;
    // The refusal is returned first and the notice follows through the event loop, which has not
    // run since the call. RunFor below lets it arrive.
    EXPECT_TRUE(codes.empty()) << "told before the call returned";
    m_sound->PlaySoundFile("bad.wav");
    RunFor(0.5);
    Close();

    EXPECT_EQ(codes, std::vector<int>{MUSIC_NOTIFY_UNPLAYABLE});
    const auto mix = Mix();
    const qint64 first = FirstSound(mix);
    ASSERT_GE(first, 0) << "nothing was heard";
    EXPECT_GT(Peak(mix, first, first + Seconds(0.1)), 2000);
    // The first 0.01 s is left out so that the onset of the beep does not disturb the count of
    // crossings.
    EXPECT_NEAR(Hertz(mix, first + Seconds(0.01), first + Seconds(0.06)), 880, 40) << "the default beep";
    EXPECT_LT(LastSound(mix) - first, Seconds(0.2)) << "a beep, not a tone";
}

// Each row runs as a test of its own, with the row's name at the end, as in
// Files/BadFileTest.ActsAsAMissingFile/Pipe.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    testing::Values(BadFileCase{"Missing", CBadFile::Missing, "nothing there"},
                    BadFileCase{"Pipe", CBadFile::Pipe, "open() would wait for a writer for ever"},
                    BadFileCase{"Device", CBadFile::Device, "/dev/zero never ends"},
                    BadFileCase{"Huge", CBadFile::Huge, "no tune or effect is that large"},
                    BadFileCase{"LyingLength", CBadFile::LyingLength, "a chunk claims more than the file holds"},
                    BadFileCase{"Folder", CBadFile::Folder, "a folder where the file belongs"},
                    BadFileCase{"SymlinkLoop", CBadFile::SymlinkLoop, "a link that leads to itself"},
                    BadFileCase{"Binary", CBadFile::Binary, "random bytes"},
                    BadFileCase{"TruncatedGzip", CBadFile::TruncatedGzip, "packed and cut in half"},
                    BadFileCase{"InvalidUtf8", CBadFile::InvalidUtf8, "a garbled text"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SoundTest, TuneEndIsAnnouncedOnTheUiThreadAndCanBeRestartedFromThere)
{
    if (!HaveSoundFont()) {
        GTEST_SKIP() << "no General MIDI SoundFont";
    }
    WriteTune(m_dir.filePath("the tune.mid"));
    ASSERT_NO_FATAL_FAILURE(Open());
    if (IsSkipped()) {
        return;
    }

    std::vector<int> codes;
    bool onUiThread = true;
    bool restarted = false;
    qint64 restartFrame = -1;
    m_sound->SetMusicNotifyHandler([&](int code) {
        codes.push_back(code);
        // Once false it stays false, so a single notice on another thread fails the test.
        onUiThread = onUiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
        // Only the first end starts the tune again, so exactly two ends are announced. The frame
        // noted here divides the mix into first and second play.
        if (code == MUSIC_NOTIFY_SUCCESSFUL && restartFrame < 0) {
            restartFrame = Frames();
            restarted = m_sound->StartMusic("the tune.mid");
        }
    });
    ASSERT_TRUE(m_sound->StartMusic("the tune.mid"));
    ASSERT_TRUE(WaitFor([&] { return codes.size() >= 2; })) << "tune's end never announced";
    Close();

    EXPECT_EQ(codes, (std::vector<int>{MUSIC_NOTIFY_SUCCESSFUL, MUSIC_NOTIFY_SUCCESSFUL}));
    EXPECT_TRUE(onUiThread);
    EXPECT_TRUE(restarted);
    const auto mix = Mix();
    EXPECT_GT(Peak(mix, 0, restartFrame), 1000) << "first play silent";
    // Starts 0.1 s after the restart so that the tail of the first play is not taken for the
    // second.
    EXPECT_GT(Peak(mix, restartFrame + Seconds(0.1), restartFrame + Seconds(1)), 1000) << "second play silent";
}

TEST_F(SoundTest, StoppedTuneIsAnnouncedAsAbortedAndNotRestarted)
{
    if (!HaveSoundFont()) {
        GTEST_SKIP() << "no General MIDI SoundFont";
    }
    WriteTune(m_dir.filePath("tune.mid"));
    ASSERT_NO_FATAL_FAILURE(Open());
    if (IsSkipped()) {
        return;
    }
    std::vector<int> codes;
    // Starts the tune again after a normal end. A stop wrongly told as success would therefore
    // show both in the codes and in TunePlaying().
    m_sound->SetMusicNotifyHandler([&](int code) {
        codes.push_back(code);
        if (code == MUSIC_NOTIFY_SUCCESSFUL) {
            m_sound->StartMusic("tune.mid");
        }
    });

    // Stopped while it plays.
    ASSERT_TRUE(m_sound->StartMusic("tune.mid"));
    // Stopping before anything was heard would prove little, so this reads the growing mix until
    // the tune sounds.
    ASSERT_TRUE(WaitFor([&] { return LastSound(Mix()) >= 0; })) << "the tune is silent";
    m_sound->StopMusic("tune.mid");
    const qint64 stopFrame = Frames();
    RunFor(0.4);
    EXPECT_EQ(codes, std::vector<int>{MUSIC_NOTIFY_ABORTED});
    EXPECT_FALSE(m_sound->TunePlaying());
    // Silent soon after the stop (the device, closed in the silence, starts
    // its file anew when it opens again).
    EXPECT_LT(Peak(Mix(), stopFrame + Seconds(0.15), stopFrame + Seconds(0.4)), kSilence);

    // Stopped after it ended but before its end was announced: the stop wins.
    codes.clear();
    ASSERT_TRUE(m_sound->StartMusic("tune.mid"));
    QDeadlineTimer deadline(15000);
    // Ended on the audio thread, its end not yet told on this one.
    while (LastSound(Mix()) < 0 || Peak(Mix(), Frames() - Seconds(0.3), Frames()) > kSilence) {
        ASSERT_FALSE(deadline.hasExpired());
        // Sleeps without running the event loop, unlike WaitFor, which would deliver the notice of
        // the end. The loop is left once the tune has sounded and the latest 0.3 s are silent.
        QThread::msleep(5);
    }
    m_sound->StopMusic("tune.mid");
    // Now the event loop runs: the end still waiting in the queue must be dropped and only the
    // abort told.
    RunFor(0.2);
    EXPECT_EQ(codes, std::vector<int>{MUSIC_NOTIFY_ABORTED});
    EXPECT_FALSE(m_sound->TunePlaying());
    Close();
}

TEST_F(SoundTest, UnplayableTunesAreRefused)
{
    WriteTune(m_dir.filePath("cut short.mid"), true);
    WriteFile(m_dir.filePath("text.mid"), {'h', 'e', 'l', 'l', 'o', '\n'});
    WriteTune(m_dir.filePath("good.mid"));
    ASSERT_NO_FATAL_FAILURE(Open());
    if (IsSkipped()) {
        return;
    }
    std::vector<int> codes;
    m_sound->SetMusicNotifyHandler([&](int code) { codes.push_back(code); });

    // The event loop does not run between these three calls, so no notice can be delivered before
    // RunFor.
    EXPECT_FALSE(m_sound->StartMusic("missing.mid"));
    EXPECT_FALSE(m_sound->StartMusic("text.mid"));
    EXPECT_FALSE(m_sound->StartMusic("cut short.mid"));
    RunFor(0.2);
    // Each start makes the notice of the one before stale: told once.
    EXPECT_EQ(codes, std::vector<int>{MUSIC_NOTIFY_UNPLAYABLE});
    // The refusals must not spoil a later good start, which needs a SoundFont to succeed.
    if (HaveSoundFont()) {
        EXPECT_TRUE(m_sound->StartMusic("good.mid"));
    }
}

TEST_F(SoundTest, WithoutADeviceTheTuneStillEndsOnTime)
{
    if (!HaveSoundFont()) {
        GTEST_SKIP() << "no General MIDI SoundFont";
    }
    WriteTune(m_dir.filePath("tune.mid"));
    // Overrides the disk driver from SetUp and must come before the sound system is made.
    qputenv("SDL_AUDIODRIVER", "no-such-device");
    // Made here rather than with Open(), which would skip the test for want of a mix file.
    // IsOpen() has to hold even without a device.
    CSdlSoundSystem sound(m_dir.path().toStdString());
    ASSERT_TRUE(sound.IsOpen());

    std::vector<int> codes;
    sound.SetMusicNotifyHandler([&](int code) { codes.push_back(code); });
    sound.PlaySoundFile("missing.wav");
    ASSERT_TRUE(sound.StartMusic("tune.mid"));
    // With no mix to measure, the notice is the only sign that the tune ran; it must come within
    // WaitFor's 15 seconds for a tune of one second.
    ASSERT_TRUE(WaitFor([&] { return !codes.empty(); }));
    EXPECT_EQ(codes, std::vector<int>{MUSIC_NOTIFY_SUCCESSFUL});
}

TEST_F(SoundTest, TuneThatEndsAtOnceIsAnnouncedUnplayableAndNotRestarted)
{
    if (!HaveSoundFont()) {
        GTEST_SKIP() << "no General MIDI SoundFont";
    }
    // Whole headers and chunk lengths, but no event in the track makes sense:
    // a note's data with no status before it, then undefined status bytes.
    WriteMidi(m_dir.filePath("corrupt.mid"), {0x00, 0x3C, 0x64, 0x60, 0xF4, 0xF5, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00,
                                              0xFD, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
    ASSERT_NO_FATAL_FAILURE(Open());
    if (IsSkipped()) {
        return;
    }
    // As the game does: only a finished tune is started again.
    std::vector<int> codes;
    m_sound->SetMusicNotifyHandler([&](int code) {
        codes.push_back(code);
        if (code == MUSIC_NOTIFY_SUCCESSFUL) {
            m_sound->StartMusic("corrupt.mid");
        }
    });

    // Unlike the cut file in the test before, this one is accepted at the start, because its
    // lengths are right; that it is unplayable shows only at its end.
    ASSERT_TRUE(m_sound->StartMusic("corrupt.mid"));
    ASSERT_TRUE(WaitFor([&] { return !codes.empty(); })) << "its end never announced";
    // Gives a wrong restart time to add a second code to the list.
    RunFor(0.5);
    EXPECT_EQ(codes, std::vector<int>{MUSIC_NOTIFY_UNPLAYABLE});
    EXPECT_FALSE(m_sound->TunePlaying());
}

}  // namespace
