/*
 * Picks a language code and a settings path from environment values passed in as arguments; only
 * the directory helper touches the disk.
 */
#include "platform/Environment.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

std::string LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    const char* chosen = nullptr;
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && value[0] != '\0') {
            chosen = value;
            break;
        }
    }
    if (chosen == nullptr)
        return "";
    std::string locale(chosen);
    // Cuts off territory, charset and modifier: "de_DE.UTF-8" leaves "de", which ends as "DEU",
    // while "fr_FR" ends as "FR".
    std::string code = locale.substr(0, locale.find_first_of("_.@"));
    if (code == "C" || code == "POSIX" || code.size() < 2)
        return "";
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
    return code == "DE" ? "DEU" : code;
}

std::string SettingsDirectoryFor(const char* xdgConfigHome, const char* home)
{
    std::string base;
    // A relative XDG path is ignored and falls through to HOME.
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/')
        base = xdgConfigHome;
    else if (home != nullptr && home[0] != '\0')
        base = std::string(home) + "/.config";
    else
        base = "/tmp";
    // Exactly one slash must separate the parts: "/cfg//" becomes "/cfg/tavolette/", and a bare
    // "/" becomes "/tavolette/".
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base != "/")
        base += '/';
    return base + "tavolette/";
}

bool EnsureDirectory(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Asked afresh, because create_directories also returns false when the folder already exists.
    return std::filesystem::is_directory(path, error);
}
