#include "shell/DataDirectory.h"

#include <filesystem>

// TAVOLETTE_DATA_FROM_BINDIR, the data folder relative to the folder of the
// binaries, comes from the install layout (cmake/TavoletteLayout.cmake); no
// default here, so a build that misses it does not compile.

std::string DataDirectoryFor(const std::string& executablePath, const std::string& game)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path binary = fs::weakly_canonical(fs::path(executablePath), error);
    fs::path directory = (binary.parent_path() / TAVOLETTE_DATA_FROM_BINDIR / game).lexically_normal();
    return directory.string() + "/";
}
