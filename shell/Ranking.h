#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/Language.h"
#include "shell/Standings.h"

class CPlatform;
class CStandingsView;
class CStringTable;

using CRankingTotals = std::array<long, SEAT_COUNT>;

// Sound slots every program's sound table has at these numbers.
constexpr int SOUND_SLOT_RESULTS = 13;
constexpr int SOUND_SLOT_RANKING = 14;

// What the ranking list and the end of a game take from a program.
struct CRankingServices {
    CPlatform& platform;
    const CStringTable& strings;
    CStandingsView& view;
    // The ranking file: the settings folder and the program's file name.
    std::string path;
    int languageBase = LANGUAGE_GERMAN;
    int soundOn = 1;
    // Plays a slot of the program's sound table.
    std::function<void(int slot)> playSound;
};

// Plays a slot of the program's sound table when sounds are on.
void PlayStandingsSound(const CRankingServices& services, int slot);

// The four totals, seats 1 to 4; missing lines count 0. Nothing when the
// file cannot be opened.
std::optional<CRankingTotals> ReadRankingFile(const std::string& path);
// A total below -999999999999999999 is written as that, the lowest a line
// holds, so the file reads back as written.
bool WriteRankingFile(const std::string& path, const CRankingTotals& totals);

// Writes four zero totals; text 112 when that fails.
bool ResetRanking(const CRankingServices& services);
// Adds each seat's score to its total. A missing file is announced (text
// 113) and started anew; a failed write is announced (text 112) and leaves
// the old totals.
bool AddToRanking(const CRankingServices& services, const CSeatScores& seats);
// Shows the list under the seats' current names, after adding their scores
// when `enter` is set. A missing file shows zeros without a word.
void ShowRanking(const CRankingServices& services, const CSeatScores& seats, bool enter);
