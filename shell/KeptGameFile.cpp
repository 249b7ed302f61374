/*
 * Names, reads and sets aside the kept game's file, and formats its seat line. Reading is all or
 * nothing: one bad byte or overlong line discards the lines gathered so far.
 */
#include "shell/KeptGameFile.h"

#include <cstdio>

#include "platform/SmallFile.h"

namespace {

// The longest line we write is the rules line, far below this.
constexpr std::size_t LONGEST_LINE = 1000;

bool AllowedByte(char c)
{
    return c >= ' ' && c <= '~';
}

} // namespace

std::string KeptGamePath(const std::string& configPath)
{
    const std::string suffix = ".ini";
    std::string stem = configPath;
    // A name that is nothing but ".ini" keeps it, giving ".ini-game.txt".
    if (stem.size() > suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
        stem.resize(stem.size() - suffix.size());
    return stem + "-game.txt";
}

CKeptGameLines ReadKeptGame(const std::string& path)
{
    CKeptGameLines kept;
    if (!SomethingAt(path))
        return kept;
    // Assumed until the last byte has passed, so each early return below reports it.
    kept.state = CKeptGameState::Unreadable;
    auto content = ReadSmallFile(path, KEPT_GAME_LIMIT);
    if (!content)
        return kept;
    std::string line;
    for (char c : *content) {
        if (c == '\n') {
            kept.lines.push_back(line);
            line.clear();
        } else if (!AllowedByte(c) || line.size() >= LONGEST_LINE) {
            // Tabs and carriage returns end up here too, as does the 1001st character of a line.
            kept.lines.clear();
            return kept;
        } else {
            line += c;
        }
    }
    kept.state = CKeptGameState::Read;
    return kept;
}

bool SetKeptGameAside(const std::string& path)
{
    return std::rename(path.c_str(), (path + ".damaged").c_str()) == 0;
}

std::string KeptTableLine(const std::vector<std::pair<int, int>>& seats)
{
    std::string line = "table";
    // Seats {1, 0} and {1, 1} give "table 1 0 1 1".
    for (const auto& [plays, computer] : seats)
        line += " " + std::to_string(plays) + " " + std::to_string(computer);
    return line;
}
