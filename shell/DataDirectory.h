#pragma once

#include <string>

// Where a program finds its sounds, tunes and manuals: share/tavolette/<game>/
// beside the binary's folder, both in the build tree and when installed.
std::string DataDirectoryFor(const std::string& executablePath, const std::string& game);
