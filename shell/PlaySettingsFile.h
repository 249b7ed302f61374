#pragma once

#include <string>

#include "shell/PlaySettings.h"

// The play settings' file: one "Name=value" line a setting. Lines it does
// not know and values out of range are passed over, so the file may grow.

// Beside the program's settings file: "zim32.ini" gives "zim32-play.ini".
std::string PlaySettingsPath(const std::string& configPath);
// The defaults for whatever the file lacks; all of them without a file.
CPlaySettings ReadPlaySettings(const std::string& path);
// Replaces the file safely; false when it could not be written.
bool WritePlaySettings(const std::string& path, const CPlaySettings& settings);
