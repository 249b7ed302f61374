/*
 * Keeps rendered tunes as files: a header, then raw 16-bit samples. Key hashes what went into a
 * rendering, PathFor names the file after that hash, and Store puts it in the header too, where
 * Open checks it. Store ends by trimming the folder by modification time, which Open refreshes, so
 * the tunes longest unused go first. An opened object owns its descriptor, and Read fetches
 * samples from it by position.
 */
#include "platform/qt/KeptTune.h"

// POSIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Std
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr char kMagic[8] = {'T', 'A', 'V', 'T', 'U', 'N', 'E', '1'};
constexpr const char* kSuffix = ".pcm";
// A ten-minute tune at the highest rate there is; anything larger is not ours.
constexpr std::uint64_t kMostSamples = 600ULL * 48000;

// Goes to disk as raw bytes in the machine's own byte order; 8 + 4 + 4 + 8 + 8 makes 32, with no
// padding.
struct CHeader {
    char magic[8];
    std::uint32_t rate;
    std::uint32_t reserved;
    std::uint64_t key;
    std::uint64_t samples;
};
static_assert(sizeof(CHeader) == CKeptTune::kHeaderBytes);

// FNV-1a; taking the running hash as an argument lets Key chain several pieces into one value.
std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Both folders end in a slash, as PathFor appends a bare file name. Relative values are passed
// over.
std::string CacheFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/')
        return std::string(cache) + "/tavolette/";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.cache/tavolette/";
    return {};
}

// Makes a folder for each slash after the leading one: "/a/b/" gives /a, then /a/b. Without the
// closing slash the last part would not be made.
bool MakeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool WriteAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Only the newest few kept tunes stay; the one just written is the newest.
void RemoveOldest(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::pair<long long, std::string>> kept;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Store's temporary names do not end in the suffix, so they are neither counted nor
        // removed.
        if (name.size() <= std::strlen(kSuffix) || name.compare(name.size() - 4, 4, kSuffix) != 0)
            continue;
        struct stat info {};
        if (stat((folder + name).c_str(), &info) == 0 && S_ISREG(info.st_mode))
            kept.emplace_back(static_cast<long long>(info.st_mtime), name);
    }
    closedir(dir);
    if (static_cast<int>(kept.size()) <= CKeptTune::kMostKept)
        return;
    std::sort(kept.begin(), kept.end());
    // Oldest come first: with 8 kept and a limit of 6, only i = 0 and 1 pass, and those two go.
    for (std::size_t i = 0; i + CKeptTune::kMostKept < kept.size(); ++i)
        unlink((folder + kept[i].second).c_str());
}

} // namespace

std::uint64_t CKeptTune::Key(const std::vector<char>& midi, const std::string& soundFont, int rate)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    hash = Fnv(hash, midi.data(), midi.size());
    hash = Fnv(hash, soundFont.data(), soundFont.size() + 1);
    struct stat font {};
    if (stat(soundFont.c_str(), &font) == 0) {
        const long long facts[] = {static_cast<long long>(font.st_size), static_cast<long long>(font.st_mtime)};
        hash = Fnv(hash, facts, sizeof facts);
    }
    return Fnv(hash, &rate, sizeof rate);
}

std::string CKeptTune::PathFor(std::uint64_t key)
{
    const std::string folder = CacheFolder();
    if (folder.empty())
        return {};
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
    return folder + name + kSuffix;
}

std::optional<CKeptTune> CKeptTune::Open(const std::string& path, std::uint64_t key, int rate)
{
    if (path.empty())
        return std::nullopt;
    // O_NONBLOCK keeps the open from hanging on a FIFO of that name; the S_ISREG test then turns
    // it away.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    CHeader header{};
    struct stat info {};
    // The order matters: the header is compared only once read whole, and the sample count is
    // bounded before it is doubled, so the product cannot overflow. 48000 samples need exactly
    // 96032 bytes.
    const bool fits = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header) &&
                      std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
                      header.rate == static_cast<std::uint32_t>(rate) && header.key == key && header.samples > 0 &&
                      header.samples <= kMostSamples &&
                      static_cast<std::uint64_t>(info.st_size) == kHeaderBytes + 2 * header.samples;
    if (!fits) {
        close(fd);
        return std::nullopt;
    }
    posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    // Used: it stays among the newest.
    futimens(fd, nullptr);
    return CKeptTune(fd, static_cast<std::size_t>(header.samples));
}

bool CKeptTune::Store(const std::string& path, std::uint64_t key, int rate,
                      const std::vector<const std::int16_t*>& blocks, std::size_t blockSamples, std::size_t samples)
{
    const std::size_t slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos || samples == 0 || samples > kMostSamples ||
        !MakeFolders(path.substr(0, slash + 1)))
        return false;
    // In the same folder, so the rename stays within one file system and replaces an older file in
    // one step.
    const std::string temporary = path + ".new" + std::to_string(getpid());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    CHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.rate = static_cast<std::uint32_t>(rate);
    header.key = key;
    header.samples = samples;
    bool written = WriteAll(fd, &header, sizeof header);
    // With 2500 samples in blocks of 1000, the last round starts at 2000 and writes 500 samples,
    // 1000 bytes. A null block fails the whole store.
    for (std::size_t at = 0; written && at < samples; at += blockSamples) {
        const std::int16_t* block = blocks[at / blockSamples];
        written = block != nullptr && WriteAll(fd, block, std::min(blockSamples, samples - at) * 2);
    }
    // close stands first so that it runs even after a failed write; its own error counts too.
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    RemoveOldest(path.substr(0, slash + 1));
    return true;
}

// The -1 left behind keeps the other object's destructor from closing the descriptor taken over
// here.
CKeptTune::CKeptTune(CKeptTune&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_samples(std::exchange(other.m_samples, 0))
{
}

CKeptTune::~CKeptTune()
{
    if (m_fd >= 0)
        close(m_fd);
}

std::size_t CKeptTune::Read(std::size_t from, std::int16_t* out, std::size_t count) const
{
    if (from >= m_samples)
        return 0;
    // Cannot wrap, as from is below m_samples here. Of 100 samples, asking for 50 from 90 gives
    // 10, read at byte 32 + 180 = 212.
    count = std::min(count, m_samples - from);
    const ssize_t got = pread(m_fd, out, count * 2, static_cast<off_t>(kHeaderBytes + 2 * from));
    return got > 0 ? static_cast<std::size_t>(got) / 2 : 0;
}
