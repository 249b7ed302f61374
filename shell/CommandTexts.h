#pragma once

#include <utility>
#include <vector>

// The commands every program has, whatever their ids in its menus.
enum class CShellCommand {
    NewGame,
    Players,
    Settings,
    ShowRanking,
    ResetRanking,
    CardBack,
    BackgroundColor,
    Info,
    Language,
    Manual,
    Help,
    LastRound,
};

// A program's menu and toolbar ids of the shared commands; a command may
// have several (the German and the English menu's).
using CCommandIds = std::vector<std::pair<int, CShellCommand>>;

// The texts the shared commands show, by their German numbers in the
// program's string table.
struct CCommandTexts {
    int busy;                        // a command that restarts the game while the computer moves
    int newGameQuestion = 1115;      // "New game?"
    int restartQuestion = 1117;      // a command that restarts the game
    int resetRankingQuestion = 1120;
    int newPlayersResetRanking = 1118; // after new players: reset the ranking list too?
    int musicUnplayable = 1119;
    int languageChanged = 1121;
};
