#include "shell/DataDirectory.h"

#include <filesystem>

// The data folder relative to the folder of the binaries; CMake sets it from
// the install layout.
#ifndef TAVOLETTE_DATA_FROM_BINDIR
#define TAVOLETTE_DATA_FROM_BINDIR "../share/tavolette"
#endif

std::string DataDirectoryFor(const std::string& executablePath, const std::string& game)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path binary = fs::weakly_canonical(fs::path(executablePath), error);
    fs::path directory = (binary.parent_path() / TAVOLETTE_DATA_FROM_BINDIR / game).lexically_normal();
    return directory.string() + "/";
}
