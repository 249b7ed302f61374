#include "platform/qt/TuneRenderer.h"

// FluidSynth
#include <fluidsynth.h>
// glibc
#include <malloc.h>
// Std
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// Rendering stays this far ahead of the reader, and looks again this often.
constexpr std::size_t kAheadSamples = 8 * CTuneRenderer::kRate;
constexpr auto kWaitStep = std::chrono::milliseconds(250);
constexpr int kChunkFrames = 1024;
// After the last event, notes ring out until silent, at most this long.
constexpr std::size_t kLongestTail = 2 * CTuneRenderer::kRate;
constexpr float kSilentTail = 1.0f / 2048;

void QuietLog()
{
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

float Loudest(const float* left, const float* right, int count)
{
    float loudest = 0;
    for (int i = 0; i < count; ++i)
        loudest = std::max({loudest, std::fabs(left[i]), std::fabs(right[i])});
    return loudest;
}

} // namespace

CTuneRenderer::CTuneRenderer(std::vector<char> midi, std::string soundFont)
    : m_midi(std::move(midi)), m_soundFont(std::move(soundFont)), m_blocks(kMaxBlocks)
{
    m_thread = std::thread([this] { Run(); });
}

CTuneRenderer::~CTuneRenderer()
{
    {
        std::lock_guard lock(m_waitMutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

std::size_t CTuneRenderer::Read(std::size_t from, std::int16_t* out, std::size_t count)
{
    std::lock_guard lock(m_readMutex);
    if (m_fromDisk)
        return m_kept->Read(from, out, count);
    m_readTo.store(from + count, std::memory_order_relaxed);
    const std::size_t rendered = Rendered();
    std::size_t copied = 0;
    while (copied < count && from + copied < rendered) {
        const std::size_t at = from + copied;
        const std::size_t inBlock = std::min({count - copied, rendered - at, kBlockSamples - at % kBlockSamples});
        const std::int16_t* block = m_blocks[at / kBlockSamples].get();
        std::copy_n(block + at % kBlockSamples, inBlock, out + copied);
        copied += inBlock;
    }
    return copied;
}

void CTuneRenderer::Run()
{
    const std::uint64_t key = CKeptTune::Key(m_midi, m_soundFont, kRate);
    const std::string keptPath = CKeptTune::PathFor(key);
    if (ReadFromKept(keptPath, key)) {
        m_rendered.store(m_kept->Samples(), std::memory_order_release);
        m_finished.store(true, std::memory_order_release);
        return;
    }
    const bool whole = Synthesise();
    m_finished.store(true, std::memory_order_release);
    // A cache: when it cannot be written, every loop plays from memory and
    // the next run renders again.
    if (whole && Keep(keptPath, key))
        ReadFromKept(keptPath, key);
    // The synthesiser's and the samples' memory back to the system, not
    // kept for allocations that will not come.
    malloc_trim(0);
}

bool CTuneRenderer::Keep(const std::string& path, std::uint64_t key) const
{
    std::vector<const std::int16_t*> blocks;
    for (const auto& block : m_blocks)
        blocks.push_back(block.get());
    return CKeptTune::Store(path, key, kRate, blocks, kBlockSamples, Rendered());
}

bool CTuneRenderer::ReadFromKept(const std::string& path, std::uint64_t key)
{
    auto kept = CKeptTune::Open(path, key, kRate);
    // The same samples as the blocks, or the blocks stay.
    if (!kept || (Rendered() > 0 && kept->Samples() != Rendered()))
        return false;
    std::lock_guard lock(m_readMutex);
    m_kept.emplace(std::move(*kept));
    m_fromDisk = true;
    for (auto& block : m_blocks)
        block.reset();
    return true;
}

bool CTuneRenderer::Synthesise()
{
    QuietLog();
    fluid_settings_t* settings = new_fluid_settings();
    // Played once into memory, so the cheap settings do: no reverb or chorus
    // to compute, a low rate, and time taken from the samples made.
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.polyphony", 64);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_synth_t* synth = settings ? new_fluid_synth(settings) : nullptr;
    fluid_player_t* player = nullptr;
    if (synth && fluid_synth_sfload(synth, m_soundFont.c_str(), 1) != FLUID_FAILED) {
        fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
        player = new_fluid_player(synth);
    }
    bool whole = false;
    if (player && fluid_player_add_mem(player, m_midi.data(), m_midi.size()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK)
        whole = RenderAll(synth, player);
    if (player) {
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    if (synth)
        delete_fluid_synth(synth);
    if (settings)
        delete_fluid_settings(settings);
    return whole;
}

bool CTuneRenderer::RenderAll(fluid_synth_t* synth, fluid_player_t* player)
{
    std::vector<float> left(kChunkFrames);
    std::vector<float> right(kChunkFrames);
    std::size_t tail = 0;
    while (!m_stop) {
        WaitForReader();
        if (m_stop)
            break;
        const bool playing = fluid_player_get_status(player) == FLUID_PLAYER_PLAYING;
        if (fluid_synth_write_float(synth, kChunkFrames, left.data(), 0, 1, right.data(), 0, 1) != FLUID_OK)
            return false;
        if (!playing) {
            tail += kChunkFrames;
            if (tail > kLongestTail || Loudest(left.data(), right.data(), kChunkFrames) < kSilentTail)
                return Rendered() > 0;
        }
        if (!Append(left.data(), right.data(), kChunkFrames))
            return false;
    }
    return false;
}

bool CTuneRenderer::Append(const float* left, const float* right, std::size_t count)
{
    std::size_t at = m_rendered.load(std::memory_order_relaxed);
    bool room = true;
    for (std::size_t i = 0; i < count && room; ++i, ++at) {
        room = at / kBlockSamples < kMaxBlocks;
        if (!room)
            break;
        std::unique_ptr<std::int16_t[]>& block = m_blocks[at / kBlockSamples];
        if (!block)
            block = std::make_unique<std::int16_t[]>(kBlockSamples);
        const float mono = std::clamp((left[i] + right[i]) * 0.5f, -1.0f, 1.0f);
        block[at % kBlockSamples] = static_cast<std::int16_t>(std::lround(mono * 32767));
    }
    // The reader sees a chunk's samples only once they are all written.
    m_rendered.store(at, std::memory_order_release);
    return room;
}

void CTuneRenderer::WaitForReader()
{
    // The reader's place is looked at again every step; a stop wakes it at once.
    std::unique_lock lock(m_waitMutex);
    while (!m_stop && Rendered() > m_readTo.load(std::memory_order_relaxed) + kAheadSamples)
        m_wake.wait_for(lock, kWaitStep);
}
