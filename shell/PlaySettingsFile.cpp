/*
 * Keeps the play settings in a small text file with one "Name=value" line for each. Reading starts
 * from the defaults and lets every usable line overwrite one member, so a missing file or a bad
 * line leaves what was there before. Reading and writing both walk PLAY_LINES, which keeps names
 * and members in step.
 */
#include "shell/PlaySettingsFile.h"

#include <vector>

#include "shell/TextLines.h"

namespace {

// A setting needs one row here to be both read and written; the limits are inclusive and checked
// on reading.
struct CPlayLine {
    const char* name;
    int CPlaySettings::*member;
    int minimum;
    int maximum;
};

constexpr CPlayLine PLAY_LINES[] = {
    {"ShowPlayable", &CPlaySettings::ShowPlayable, 0, 1},
    {"ScaleTable", &CPlaySettings::ScaleTable, 0, 1},
    {"ResumeAtStart", &CPlaySettings::ResumeAtStart, 0, 1},
    {"ComputerLevel", &CPlaySettings::ComputerLevel, 0, 1},
};

// A file of ours has a handful of lines; a huge one is read no further.
constexpr int MOST_LINES = 200;

// "12" as 12; anything else (blank, sign only, letters after) is no value.
bool ParseValue(const std::string& text, int& value)
{
    // Nine digits reach at most 999999999, which fits an int, so the sum below cannot overflow.
    if (text.empty() || text.size() > 9)
        return false;
    int parsed = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        parsed = parsed * 10 + (c - '0');
    }
    value = parsed;
    return true;
}

std::string Trimmed(const std::string& text)
{
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// When a name comes twice, the last valid line wins. The first '=' divides the line, so
// "ScaleTable=1=0" has the value "1=0" and is dropped.
void TakeLine(const std::string& line, CPlaySettings& settings)
{
    std::size_t equals = line.find('=');
    if (equals == std::string::npos)
        return;
    std::string name = Trimmed(line.substr(0, equals));
    int value = 0;
    if (!ParseValue(Trimmed(line.substr(equals + 1)), value))
        return;
    for (const CPlayLine& known : PLAY_LINES) {
        if (name == known.name && value >= known.minimum && value <= known.maximum)
            settings.*known.member = value;
    }
}

} // namespace

std::string PlaySettingsPath(const std::string& configPath)
{
    const std::string suffix = ".ini";
    std::string stem = configPath;
    // A path without the suffix, or made of nothing else, keeps its whole name and gets the ending
    // added.
    if (stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
        stem.resize(stem.size() - suffix.size());
    return stem + "-play.ini";
}

CPlaySettings ReadPlaySettings(const std::string& path)
{
    CPlaySettings settings;
    auto reader = CLineReader::Open(path);
    if (!reader)
        return settings;
    for (int count = 0; count < MOST_LINES && !reader->AtEnd(); ++count)
        TakeLine(reader->ReadLine(LONG_LINE), settings);
    return settings;
}

bool WritePlaySettings(const std::string& path, const CPlaySettings& settings)
{
    std::vector<std::string> lines;
    for (const CPlayLine& line : PLAY_LINES)
        lines.push_back(std::string(line.name) + "=" + std::to_string(settings.*line.member));
    return WriteLinesSafely(path, lines);
}
