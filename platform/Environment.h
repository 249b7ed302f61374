#pragma once

#include <string>

// Pure helpers behind the platform's settings folder and language; they take
// the environment's values so they can be tested without touching it.

// The language code the locale variables (LC_ALL, LC_MESSAGES, LANG, first
// one set wins) name: "DEU" for German, the two-letter code in upper case for
// another language, "" when unset or C/POSIX.
std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

// ${XDG_CONFIG_HOME:-$HOME/.config}/tavolette/, always ending in '/'.
std::string SettingsDirectoryFor(const char* xdgConfigHome, const char* home);

// Creates the directory and its parents when missing; false on failure.
bool EnsureDirectory(const std::string& path);
