#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cards/Player.h"
#include "shell/ConfigLayout.h"

class CPlatform;
class CStringTable;


struct CSeatSettings {
    std::string Name;
    int Plays = 1;
    int Computer = 0;
    bool operator==(const CSeatSettings&) const = default;
};

// Everything a configuration file holds, apart from its header: the seats,
// and each line's value by its place in the layout (a number or a text, as
// the line's rule says).
struct CConfigValues {
    std::array<CSeatSettings, SEAT_COUNT> seats;
    std::vector<long> numbers;
    std::vector<std::string> texts;

    long Number(const CConfigLayout& layout, const std::string& name) const;
    const std::string& Text(const CConfigLayout& layout, const std::string& name) const;
    void SetNumber(const CConfigLayout& layout, const std::string& name, long value);
    void SetText(const CConfigLayout& layout, const std::string& name, std::string value);

    bool operator==(const CConfigValues&) const = default;
};

// The settings that change play (ChangesPlay), by name and in the layout's
// order, as a game record's rules line lists them.
std::vector<std::pair<std::string, int>> PlaySettings(const CConfigLayout& layout, const CConfigValues& values);

// The default seat names, the same in every program.
extern const std::array<const char*, SEAT_COUNT> DEFAULT_SEAT_NAMES;

// The program's defaults: "Peter", "Frank", "Tina", "Linda", all playing,
// seats 2 to 4 played by the computer, and `languageBase` (the system's).
CConfigValues DefaultConfig(const CConfigLayout& layout, int languageBase);

enum class CConfigStatus {
    Read,    // the values came from the file
    Init,    // the file asked for the defaults ("Init" as its first line)
    Missing, // the file could not be opened
};

struct CConfigRead {
    CConfigStatus status = CConfigStatus::Missing;
    CConfigValues values;
};

// Reads a configuration file. Missing lines read as empty (0 for numbers).
// A flag is 1 for any nonzero number. A number outside its range takes the
// value from `fallback`. Seat 1 always plays and is never the computer's.
CConfigRead ReadConfigFile(const std::string& path, const CConfigLayout& layout, const CConfigValues& fallback);
// Writes the whole file; false when it could not be written (the old file
// is then left as it was).
bool WriteConfigFile(const std::string& path, const CConfigLayout& layout, const CConfigValues& values);

// Asks the person for the language, preset with `languageBase`; returns the
// chosen base, or the preset when the dialog was cancelled.
using CLanguageChooser = std::function<int(int languageBase)>;

// Start-up: `values` holds the defaults on entry and the settings to use on
// return. A missing file is announced (text 83), the language is asked and
// a new file is written; a file starting with "Init" is replaced by the
// defaults.
CConfigStatus LoadConfig(CPlatform& platform, const CStringTable& strings, const std::string& path,
                         const CConfigLayout& layout, CConfigValues& values, const CLanguageChooser& chooseLanguage);
// Writes the file; a failure is announced (text 84) and otherwise ignored.
bool SaveConfig(CPlatform& platform, const CStringTable& strings, const std::string& path,
                const CConfigLayout& layout, const CConfigValues& values);
