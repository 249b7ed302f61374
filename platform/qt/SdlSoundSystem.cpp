#include "platform/qt/SdlSoundSystem.h"

#include "platform/MidiCheck.h"
#include "platform/SmallFile.h"
#include "platform/WaveCheck.h"
#include "platform/qt/TuneRenderer.h"

// Qt
#include <QMetaObject>
// SDL
#include <SDL.h>
#include <SDL_mixer.h>
// Std
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <numbers>
#include <vector>

namespace {

// Every effect goes through this one channel, so a new one cuts off the last.
constexpr int kEffectChannel = 0;
// The effects' own rate, and the tune's: nothing is converted.
constexpr int kRate = CTuneRenderer::kRate;
// 1024 frames are 46 ms: an effect is heard within about two of them, and
// the audio thread wakes only 22 times a second.
constexpr int kBufferFrames = 1024;
// Far above any real file (a long General MIDI tune is some 100 KB, our
// effects below 100 KB), far below what would hurt to hold in memory.
constexpr std::size_t kMaxTuneBytes = 4 << 20;
constexpr std::size_t kMaxWaveBytes = 8 << 20;
// Reopening the device costs a few milliseconds; keeping it open costs the
// audio thread's wake-ups. A fifth of a second bridges the sounds of one
// move, and a person's thinking is silent and free.
constexpr int kCloseAfterSilenceMs = 200;
// A real tune lasts longer; ending sooner means its events could not be
// played at all.
constexpr auto kShortestTune = std::chrono::seconds(1);

// The General MIDI SoundFonts Debian packages, smallest first;
// SDL_SOUNDFONTS names another.
const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// The finished hook takes no context: it reaches the instance through this.
std::mutex s_hookMutex;
CSdlSoundSystem* s_hookTarget = nullptr;

bool FileExists(const char* path)
{
    return std::ifstream(path).good();
}

std::string SoundFont()
{
    const char* chosen = std::getenv("SDL_SOUNDFONTS");
    if (chosen != nullptr && *chosen != '\0') {
        const std::string fonts = chosen;
        return fonts.substr(0, fonts.find(';'));
    }
    for (const char* font : kSoundFonts) {
        if (FileExists(font)) {
            return font;
        }
    }
    return {};
}

// SDL_RWFromConstMem refuses an empty block.
SDL_RWops* MemoryReader(const std::vector<char>& data)
{
    return data.empty() ? nullptr : SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
}

void PutLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

}  // namespace

CSdlSoundSystem::CSdlSoundSystem(std::string dataDirectory, QObject* parent)
    : QObject(parent), m_dataDirectory(std::move(dataDirectory))
{
    m_silence.setSingleShot(true);
    m_silence.setInterval(kCloseAfterSilenceMs);
    connect(&m_silence, &QTimer::timeout, this, &CSdlSoundSystem::CloseIfSilent);
    std::lock_guard lock(s_hookMutex);
    s_hookTarget = this;
}

CSdlSoundSystem::~CSdlSoundSystem()
{
    {
        std::lock_guard lock(s_hookMutex);
        if (s_hookTarget == this) {
            s_hookTarget = nullptr;
        }
    }
    if (!m_open) {
        return;
    }
    if (m_deviceOpen) {
        // Taking the hooks away waits for a running one, so none reaches us after.
        Mix_HookMusic(nullptr, nullptr);
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
    }
    for (auto& [path, chunk] : m_chunks) {
        Mix_FreeChunk(chunk);
    }
    if (m_beep) {
        Mix_FreeChunk(m_beep);
    }
    if (m_deviceOpen) {
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool CSdlSoundSystem::IsOpen()
{
    if (!m_tried) {
        m_tried = true;
        m_open = OpenAudio();
        if (m_open) {
            CloseWhenSilent();
        }
    }
    return m_open;
}

bool CSdlSoundSystem::OpenAudio()
{
    // Else SDL turns SIGINT and SIGTERM into SDL_QUIT events that nobody
    // reads, and Ctrl+C would no longer end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    const auto open = [this] {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return false;
        }
        if (OpenDevice()) {
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (open()) {
        return true;
    }
    // No device: the dummy driver still runs the mixer in real time, so the
    // tune ends and is announced as if it were heard.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = open();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
        Mix_Quit();
    }
    return opened;
}

bool CSdlSoundSystem::OpenDevice()
{
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        return false;
    }
    m_deviceOpen = true;
    Mix_AllocateChannels(1);
    Mix_ChannelFinished(&CSdlSoundSystem::EffectFinished);
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    if (rate != m_rate || channels != m_channels || format != m_format) {
        // Effects were converted for another format: they are loaded anew.
        for (auto& [path, chunk] : m_chunks) {
            Mix_FreeChunk(chunk);
        }
        m_chunks.clear();
        if (m_beep) {
            Mix_FreeChunk(m_beep);
            m_beep = nullptr;
        }
        m_rate = rate;
        m_channels = channels;
        m_format = format;
    }
    return true;
}

bool CSdlSoundSystem::Wake()
{
    m_silence.stop();
    return m_deviceOpen || OpenDevice();
}

void CSdlSoundSystem::CloseWhenSilent()
{
    if (m_deviceOpen && Mix_Playing(-1) == 0 && !m_tuneHooked) {
        m_silence.start();
    }
}

void CSdlSoundSystem::CloseIfSilent()
{
    if (!m_deviceOpen || Mix_Playing(-1) != 0 || m_tuneHooked) {
        return;
    }
    // No tune plays on: its samples are of no more use.
    m_tune.reset();
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    m_deviceOpen = false;
}

std::string CSdlSoundSystem::Resolve(const std::string& name) const
{
    if (!name.empty() && name.front() == '/') {
        return name;
    }
    if (m_dataDirectory.empty() || m_dataDirectory.back() == '/') {
        return m_dataDirectory + name;
    }
    return m_dataDirectory + '/' + name;
}

Mix_Chunk* CSdlSoundSystem::Chunk(const std::string& path)
{
    if (const auto found = m_chunks.find(path); found != m_chunks.end()) {
        return found->second;
    }
    const auto data = ReadSmallFile(path, kMaxWaveBytes);
    SDL_RWops* reader = data && !IsBrokenWave(*data) ? MemoryReader(*data) : nullptr;
    // Decoded into a chunk of its own: the bytes read can go at once. Closed
    // here, as SDL_mixer leaves the reader open for a file it does not know.
    Mix_Chunk* chunk = reader ? Mix_LoadWAV_RW(reader, 0) : nullptr;
    if (reader) {
        SDL_RWclose(reader);
    }
    if (!chunk) {
        return DefaultBeep();
    }
    m_chunks.emplace(path, chunk);
    return chunk;
}

Mix_Chunk* CSdlSoundSystem::DefaultBeep()
{
    if (m_beep) {
        return m_beep;
    }
    // A soft 880 Hz blip of 120 ms, made as a WAV so SDL_mixer converts it
    // to whatever the device took.
    constexpr int rate = 22050;
    constexpr int frames = rate * 120 / 1000;
    constexpr int attack = rate * 5 / 1000;
    std::vector<unsigned char> wave;
    wave.reserve(44 + 2 * frames);
    wave.insert(wave.end(), {'R', 'I', 'F', 'F'});
    PutLittleEndian(wave, 36 + 2 * frames, 4);
    wave.insert(wave.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(wave, 16, 4);
    PutLittleEndian(wave, 1, 2);  // PCM
    PutLittleEndian(wave, 1, 2);  // mono
    PutLittleEndian(wave, rate, 4);
    PutLittleEndian(wave, rate * 2, 4);
    PutLittleEndian(wave, 2, 2);
    PutLittleEndian(wave, 16, 2);
    wave.insert(wave.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(wave, 2 * frames, 4);
    for (int i = 0; i < frames; ++i) {
        // Ramps at both ends keep it from clicking.
        const double envelope = std::min({1.0, double(i) / attack, double(frames - i) / (frames / 2)});
        const double sample = 0.25 * envelope * std::sin(2 * std::numbers::pi * 880 * i / rate);
        PutLittleEndian(wave, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    m_beep = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    return m_beep;
}

void CSdlSoundSystem::PlaySoundFile(const std::string& name)
{
    if (!IsOpen() || !Wake()) {
        return;
    }
    Mix_Chunk* chunk = Chunk(Resolve(name));
    if (!chunk) {
        return;
    }
    Mix_HaltChannel(kEffectChannel);
    if (Mix_PlayChannel(kEffectChannel, chunk, 0) < 0) {
        CloseWhenSilent();
    }
}

bool CSdlSoundSystem::StartMusic(const std::string& name)
{
    if (!IsOpen()) {
        return false;
    }
    StopMusic(name);
    if (!Wake()) {
        return false;
    }
    const std::string path = Resolve(name);
    auto data = ReadSmallFile(path, kMaxTuneBytes);
    if (!data || IsBrokenMidi(*data, path) || m_format != AUDIO_S16SYS) {
        return RefuseTune();
    }
    // A loop plays the samples rendered the first time.
    if (!m_tune || m_tune->Midi() != *data) {
        m_tune = std::make_shared<CTuneRenderer>(std::move(*data), SoundFont());
    }
    m_livePlay = ++m_play;
    m_tunePlay = m_play;
    m_musicStarted = Clock::now();
    m_tunePosition = 0;
    m_tuneStep = (std::uint64_t{CTuneRenderer::kRate} << 32) / static_cast<std::uint64_t>(m_rate);
    m_tuneAnnounced = false;
    Mix_HookMusic(&CSdlSoundSystem::MixTune, this);
    m_tuneHooked = true;
    return true;
}

bool CSdlSoundSystem::RefuseTune()
{
    CloseWhenSilent();
    // Posted like the end of a tune, so the caller has returned when it comes;
    // a start after this one makes it stale.
    const unsigned attempt = ++m_play;
    QMetaObject::invokeMethod(
        this,
        [this, attempt] {
            if (attempt == m_play && m_notify) {
                const auto notify = m_notify;
                notify(MUSIC_NOTIFY_UNPLAYABLE);
            }
        },
        Qt::QueuedConnection);
    return false;
}

void CSdlSoundSystem::StopMusic(const std::string&)
{
    if (!m_open) {
        return;
    }
    if (m_tuneHooked) {
        // Taking the hook away waits for a running mix, so nothing of the
        // tune's end is under way after it.
        Mix_HookMusic(nullptr, nullptr);
        m_tuneHooked = false;
        if (!m_tuneAnnounced) {
            PostTuneEnd(m_play);
        }
    }
    m_livePlay = 0;
    CloseWhenSilent();
}

void CSdlSoundSystem::SetMusicNotifyHandler(std::function<void(int code)> handler)
{
    m_notify = std::move(handler);
}

// On the audio thread, with SDL's audio lock held: no Mix_* calls here.
// Writes the tune's samples into the stream, stretched to the device's rate
// and copied to every channel, then silence once the tune has ended.
void CSdlSoundSystem::MixTune(void* target, Uint8* stream, int bytes)
{
    auto* self = static_cast<CSdlSoundSystem*>(target);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int frames = bytes / (2 * self->m_channels);
    const std::size_t first = static_cast<std::size_t>(self->m_tunePosition >> 32);
    const std::size_t wanted = static_cast<std::size_t>((self->m_tunePosition + self->m_tuneStep * frames) >> 32) + 2;
    std::int16_t samples[4096];
    const std::size_t got = self->m_tune->Read(first, samples, std::min(wanted - first, std::size(samples)));
    int frame = 0;
    for (; frame < frames; ++frame) {
        const std::size_t at = static_cast<std::size_t>(self->m_tunePosition >> 32) - first;
        if (at + 1 >= got) {
            break;
        }
        // Straight between the two nearest samples.
        const std::int64_t fraction = static_cast<std::int64_t>(self->m_tunePosition & 0xffffffffu);
        const std::int64_t value = samples[at] + (((samples[at + 1] - samples[at]) * fraction) >> 32);
        for (int channel = 0; channel < self->m_channels; ++channel) {
            out[frame * self->m_channels + channel] = static_cast<std::int16_t>(value);
        }
        self->m_tunePosition += self->m_tuneStep;
    }
    std::fill(out + frame * self->m_channels, out + frames * self->m_channels, std::int16_t{0});
    const bool ended = self->m_tune->Finished() && first + got >= self->m_tune->Rendered() && frame < frames;
    if (ended && !self->m_tuneAnnounced) {
        self->m_tuneAnnounced = true;
        self->PostTuneEnd(self->m_tunePlay);
    }
}

void CSdlSoundSystem::PostTuneEnd(unsigned play)
{
    // Taken here: the UI thread may be busy long after the end.
    const Clock::time_point endedAt = Clock::now();
    QMetaObject::invokeMethod(
        this, [this, play, endedAt] { Deliver(play, endedAt); }, Qt::QueuedConnection);
}

// On the audio thread, or inside Mix_HaltChannel, with SDL's audio lock
// held: the silence is noticed later, on the UI thread.
void CSdlSoundSystem::EffectFinished(int)
{
    std::lock_guard lock(s_hookMutex);
    CSdlSoundSystem* self = s_hookTarget;
    if (self) {
        QMetaObject::invokeMethod(self, [self] { self->CloseWhenSilent(); }, Qt::QueuedConnection);
    }
}

void CSdlSoundSystem::Deliver(unsigned play, Clock::time_point endedAt)
{
    // A halt by us, or a natural end overtaken by a stop or a new start, must
    // not pass for a finished tune: the caller would start it again. Nor
    // must a tune that could not play at all, or it would loop at full speed.
    int code = MUSIC_NOTIFY_ABORTED;
    if (play == m_livePlay) {
        code = endedAt - m_musicStarted < kShortestTune ? MUSIC_NOTIFY_UNPLAYABLE : MUSIC_NOTIFY_SUCCESSFUL;
        m_livePlay = 0;
    }
    if (m_notify) {
        const auto notify = m_notify;
        notify(code);
    }
    // Unless the notice started the tune again, all may be silent now.
    if (play == m_play && m_tuneHooked && m_tuneAnnounced) {
        Mix_HookMusic(nullptr, nullptr);
        m_tuneHooked = false;
    }
    CloseWhenSilent();
}
