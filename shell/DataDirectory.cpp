#include "shell/DataDirectory.h"

#include <filesystem>

// TAVOLETTE_DATA_FROM_BINDIR, the data folder relative to the folder of the
// binaries, and TAVOLETTE_LIB_FROM_BINDIR, the sound module's, come from the
// install layout (cmake/TavoletteLayout.cmake); no default here, so a build
// that misses them does not compile.

std::string DataDirectoryFor(const std::string& executablePath, const std::string& game)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path binary = fs::weakly_canonical(fs::path(executablePath), error);
    fs::path directory = (binary.parent_path() / TAVOLETTE_DATA_FROM_BINDIR / game).lexically_normal();
    return directory.string() + "/";
}

std::string SoundModuleFor(const std::string& executablePath, const std::string& moduleName)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path binary = fs::weakly_canonical(fs::path(executablePath), error);
    return (binary.parent_path() / TAVOLETTE_LIB_FROM_BINDIR / moduleName).lexically_normal().string();
}
