#pragma once

#include <string>
#include <vector>

// The game in progress on disk, in one text file beside the settings: a
// header (the format, the seats the game began with), then the game's
// record from its "game" and "rules" lines on, appended as it is played.
// The header and the first lines are written together, atomically, when a
// game begins; after that a write can only cut the file's end short, which
// the reader tolerates.

// The first line; another one is another format.
constexpr const char* KEPT_GAME_FORMAT = "tavolette-game 1";
// A long game is a few hundred kilobytes; a file beyond this is none of ours.
constexpr std::size_t KEPT_GAME_LIMIT = 4u << 20;

// "zim32.ini" → "zim32-game.txt", beside the settings file.
std::string KeptGamePath(const std::string& configPath);

enum class CKeptGameState { Missing, Unreadable, Read };

struct CKeptGameLines {
    CKeptGameState state = CKeptGameState::Missing;
    // Whole lines only: an unfinished last line (a write cut short) is left out.
    std::vector<std::string> lines;
};

// Reads the file as a person can have left it: regular files only, bounded
// in size, printable ASCII words only, lines of bounded length.
CKeptGameLines ReadKeptGame(const std::string& path);

// A kept game that cannot be resumed is renamed to "<path>.damaged"
// (replacing an older one), never deleted, so it can still be looked at.
bool SetKeptGameAside(const std::string& path);

// The seats as the header keeps them: "table P0 C0 P1 C1 ..." (plays,
// computer's).
std::string KeptTableLine(const std::vector<std::pair<int, int>>& seats);
