#include "platform/SmallFile.h"

#include <cerrno>
#include <cstdint>

// POSIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsSmallFile(const struct stat& info, std::size_t limit)
{
    return S_ISREG(info.st_mode) && info.st_size >= 0 && static_cast<std::uintmax_t>(info.st_size) <= limit;
}

// Up to `size` bytes; nothing when a read fails or the file holds more
// (one byte more than expected tells a file that grew meanwhile).
std::optional<std::vector<char>> ReadUpTo(int fd, std::size_t size)
{
    std::vector<char> data(size + 1);
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t got = ::read(fd, data.data() + done, data.size() - done);
        if (got == 0)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        done += static_cast<std::size_t>(got);
    }
    if (done == data.size())
        return std::nullopt;
    data.resize(done);
    return data;
}

} // namespace

std::optional<std::vector<char>> ReadSmallFile(const std::string& path, std::size_t limit)
{
    // The name is checked before opening, so no device is opened at all, and
    // the file after, in case the name was switched in between.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || !IsSmallFile(named, limit))
        return std::nullopt;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat opened {};
    std::optional<std::vector<char>> content;
    if (::fstat(fd, &opened) == 0 && IsSmallFile(opened, limit))
        content = ReadUpTo(fd, static_cast<std::size_t>(opened.st_size));
    ::close(fd);
    return content;
}

bool SomethingAt(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}
