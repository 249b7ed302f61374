#include "shell/DataDirectory.h"

#include <filesystem>

std::string DataDirectoryFor(const std::string& executablePath, const std::string& game)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path binary = fs::weakly_canonical(fs::path(executablePath), error);
    fs::path directory = binary.parent_path().parent_path() / "share" / "tavolette" / game;
    return directory.string() + "/";
}
