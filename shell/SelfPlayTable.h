#pragma once

#include <chrono>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/FrameState.h"
#include "shell/GameDoc.h"
#include "shell/HeadlessScreen.h"
#include "shell/ScriptedGameDialogs.h"
#include "shell/SelfPlay.h"

// What a game's self-play runs on: the platform without a screen, its clock
// starting at the seed, a table that only keeps positions, and dialogs that
// answer by themselves.
struct CSelfPlayTable {
    explicit CSelfPlayTable(long seed) : platform(static_cast<std::time_t>(seed)) { platform.recording = false; }

    CHeadlessPlatform platform;
    CHeadlessScreen screen;
    CFrameState frame;
    CScriptedGameDialogs dialogs;
};

// Every seat the computer's; no glides, sounds or music. Before CreateCards.
void PrepareForSelfPlay(CGameDoc& doc);

// Lets the computer play from the first deal until the engine stops, and
// reports the seats, the games finished and the time it took.
template <typename TEngine>
CSelfPlayResult PlayUntilStopped(TEngine& engine, const CGameDoc& doc, const CSelfPlayTable& table, long rounds)
{
    auto started = std::chrono::steady_clock::now();
    engine.StartFirstRound();
    while (!engine.StopRequested)
        engine.ComputerTurn();
    auto finished = std::chrono::steady_clock::now();

    CSelfPlayResult result;
    result.rounds = rounds;
    result.games = table.dialogs.gameResults;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        result.names[seat] = doc.Seat(seat).Name;
        result.scores[seat] = doc.Seat(seat).Score;
    }
    result.seconds = std::chrono::duration<double>(finished - started).count();
    return result;
}
