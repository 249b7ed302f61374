#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// POSIX
#include <fcntl.h>
#include <unistd.h>

#include "shell/TextLines.h"

// A broken promise of the code under test: said on stderr, then a crash, so
// libFuzzer keeps the input that caused it.
inline void Require(bool holds, const std::string& what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

// One private folder for the whole run, ending in '/'; in memory where
// possible, as every save syncs and a disk would slow each run down.
inline const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        std::string pattern = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/tavolette-fuzz-XXXXXX"
                                                               : "/tmp/tavolette-fuzz-XXXXXX";
        Require(::mkdtemp(pattern.data()) != nullptr, "no scratch folder");
        return pattern + "/";
    }();
    static const bool cleanedAtExit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }) == 0;
    (void)cleanedAtExit;
    return folder;
}

// The input as the whole content of `path`.
inline void WriteInput(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(fd >= 0, "cannot write the input file");
    std::size_t done = 0;
    while (done < size) {
        ssize_t written = ::write(fd, data + done, size - done);
        Require(written > 0, "cannot write the input file");
        done += static_cast<std::size_t>(written);
    }
    ::close(fd);
}

// Valid UTF-8 of at most `limit` characters, as every text read must be.
inline bool IsBoundedText(const std::string& text, std::size_t limit)
{
    return ValidUtf8(text) == text && CutToCharacters(text, limit) == text;
}

inline std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
