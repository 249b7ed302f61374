#pragma once

// Std
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A rendered tune kept on disk between runs (in the person's cache folder),
// so a later start streams its samples from the file and never loads the
// synthesiser or its SoundFont. The file is this program's own, but a
// person can touch it: it is taken only when its header names this very
// tune, rate and length and the file is exactly that long.
class CKeptTune {
public:
    // What identifies a rendering: the tune's bytes, the SoundFont (path,
    // size and time of change) and the rate.
    static std::uint64_t Key(const std::vector<char>& midi, const std::string& soundFont, int rate);
    // The file for that key in the cache folder ($XDG_CACHE_HOME/tavolette,
    // else ~/.cache/tavolette); "" when there is no such folder to use.
    static std::string PathFor(std::uint64_t key);

    // The kept samples at `path`, when they are the rendering of `key`.
    static std::optional<CKeptTune> Open(const std::string& path, std::uint64_t key, int rate);
    // Stores samples through a new file moved into place, so a reader never
    // sees half a file; the oldest other kept tunes go beyond a few.
    static bool Store(const std::string& path, std::uint64_t key, int rate,
                      const std::vector<const std::int16_t*>& blocks, std::size_t blockSamples, std::size_t samples);

    CKeptTune(CKeptTune&& other) noexcept;
    CKeptTune& operator=(CKeptTune&&) = delete;
    CKeptTune(const CKeptTune&) = delete;
    ~CKeptTune();

    std::size_t Samples() const { return m_samples; }
    // Copies up to `count` samples from `from` on; fewer at the end or when
    // the file cannot be read.
    std::size_t Read(std::size_t from, std::int16_t* out, std::size_t count) const;

    // The header's size; the samples follow it.
    static constexpr std::size_t kHeaderBytes = 32;
    // More kept tunes than this, and the oldest go.
    static constexpr int kMostKept = 6;

private:
    CKeptTune(int fd, std::size_t samples) : m_fd(fd), m_samples(samples) {}

    int m_fd = -1;
    std::size_t m_samples = 0;
};
