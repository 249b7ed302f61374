#pragma once

#include <string>

// Where a program finds its sounds, tunes and manuals: <game>/ in the data
// folder the install put it in, found from the binary's own folder by the
// relative path the build was configured with (../share/tavolette by
// default, ../share/games/tavolette in the Debian package). The build tree
// lays its data out the same way, so one rule serves both.
std::string DataDirectoryFor(const std::string& executablePath, const std::string& game);
// The sound module, found the same way in the folder of the architecture's
// libraries (../lib/tavolette by default).
std::string SoundModuleFor(const std::string& executablePath, const std::string& moduleName);
