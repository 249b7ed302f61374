#pragma once

// Std
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/KeptTune.h"

// A General MIDI tune rendered once, on a thread of its own, into 16-bit
// mono samples that stay for every later loop. The synthesiser and its
// SoundFont are freed as soon as the tune is whole, and rendering keeps only
// a few seconds ahead of the reader, so its cost spreads thinly over the
// first play instead of falling on the start. The whole tune is kept on
// disk, and a later run streams it from there without rendering at all.
class CTuneRenderer {
public:
    static constexpr int kRate = 22050;
    // A longer tune is cut here: ten minutes are 26 MB of samples.
    static constexpr int kLongestSeconds = 600;

    CTuneRenderer(std::vector<char> midi, std::string soundFont);
    ~CTuneRenderer();
    CTuneRenderer(const CTuneRenderer&) = delete;
    CTuneRenderer& operator=(const CTuneRenderer&) = delete;

    // The tune's bytes, to tell whether a later start is the same tune.
    const std::vector<char>& Midi() const { return m_midi; }
    // Copies up to `count` rendered samples from `from` on; fewer at the end
    // or while rendering is behind. Any thread; never blocks.
    std::size_t Read(std::size_t from, std::int16_t* out, std::size_t count);
    // Every sample is rendered (or none can be): nothing comes after Rendered().
    bool Finished() const { return m_finished.load(std::memory_order_acquire); }
    std::size_t Rendered() const { return m_rendered.load(std::memory_order_acquire); }

private:
    static constexpr std::size_t kBlockSamples = kRate;
    static constexpr std::size_t kMaxBlocks = kLongestSeconds;

    void Run();
    // Renders the tune into the blocks; true when it is whole.
    bool Synthesise();
    bool RenderAll(struct _fluid_synth_t* synth, struct _fluid_player_t* player);
    bool Keep(const std::string& path, std::uint64_t key) const;
    // Reads come from the kept file from now on; false when it cannot be opened.
    bool ReadFromKept(const std::string& path, std::uint64_t key);
    // Appends samples; false once the longest tune is reached.
    bool Append(const float* left, const float* right, std::size_t count);
    void WaitForReader();

    std::vector<char> m_midi;
    std::string m_soundFont;
    // Fixed blocks, so a reader never sees storage move under it.
    std::vector<std::unique_ptr<std::int16_t[]>> m_blocks;
    // The kept rendering, read in place of the blocks once it is there
    // (at once when an earlier run kept it); the blocks are freed then.
    std::optional<CKeptTune> m_kept;
    bool m_fromDisk = false;
    // Held by a read and by the change to the kept file.
    std::mutex m_readMutex;
    std::atomic<std::size_t> m_rendered{0};
    std::atomic<std::size_t> m_readTo{0};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stop{false};
    // Wakes the waiting renderer at once when it is to stop.
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};
