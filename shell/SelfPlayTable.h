#pragma once

#include <algorithm>
#include <chrono>

#include "platform/headless/HeadlessPlatform.h"
#include "shell/FrameState.h"
#include "shell/GameDoc.h"
#include "shell/GameRecord.h"
#include "shell/HeadlessScreen.h"
#include "shell/ScriptedGameDialogs.h"
#include "shell/SelfPlay.h"

class CStringTable;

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

// Every seat the computer's; no glides, sounds or music; the request's rules
// and seats in place of the defaults. Before CreateCards.
void PrepareForSelfPlay(CGameDoc& doc, const CSelfPlayRequest& request);

// Counts each seat's games won and points, at every game's end and at the
// end of the run.
struct CSelfPlayTally {
    long wins[SEAT_COUNT] = {0, 0, 0, 0};
    long points[SEAT_COUNT] = {0, 0, 0, 0};

    void Add(const CGameDoc& doc, bool gameOver);
};

// Lets the computer play from the first deal until the engine stops, and
// reports the seats, the rounds begun (up to the limit), the games finished
// and the time it took.
template <typename TEngine>
CSelfPlayResult PlayUntilStopped(TEngine& engine, const CGameDoc& doc, CSelfPlayTable& table, long rounds)
{
    CSelfPlayTally tally;
    table.dialogs.onGameResults = [&] { tally.Add(doc, true); };
    auto started = std::chrono::steady_clock::now();
    engine.StartFirstRound();
    while (!engine.StopRequested)
        engine.ComputerTurn();
    auto finished = std::chrono::steady_clock::now();

    CSelfPlayResult result;
    // An engine may count the round it refuses to begin at the limit.
    result.rounds = std::min(static_cast<long>(engine.RoundsStarted), rounds);
    result.games = table.dialogs.gameResults;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        result.names[seat] = doc.Seat(seat).Name;
        result.scores[seat] = doc.Seat(seat).Score;
    }
    tally.Add(doc, false);
    std::copy(std::begin(tally.wins), std::end(tally.wins), result.wins);
    std::copy(std::begin(tally.points), std::end(tally.points), result.points);
    result.seconds = std::chrono::duration<double>(finished - started).count();
    return result;
}

// A game's whole self-play: its document and engine on the self-play table,
// the engine made from the document, the game's strings, the table and
// whatever else the engine takes before the screen (`extra`, e.g. an empty
// chooser: the computer chooses itself). The record starts with the game's
// name and the rules as the request and `configure` left them.
template <typename TDoc, typename TEngine, typename... TExtra>
CSelfPlayResult RunGameSelfPlay(const CSelfPlayOptions<TEngine>& options, const char* game,
                                const CStringTable& strings, TExtra... extra)
{
    CSelfPlayTable table(options.request.seed);
    TDoc doc(table.platform);
    PrepareForSelfPlay(doc, options.request);
    doc.CreateCards();

    TEngine engine(doc, strings, table.frame, table.dialogs, extra..., table.screen);
    if (options.configure)
        options.configure(engine);
    if (options.afterMove)
        table.platform.onWait = [&](int) { options.afterMove(engine); };
    engine.RoundLimit = options.request.rounds;
    engine.StrongSeats = StrongSeatMask(options.request);
    CGameRecord record(options.request.record);
    record.Begin(game, PlaySettings(doc.ConfigLayout(), doc.ConfigValues()));
    // Some engines keep their record to themselves and take it by a setter.
    if constexpr (requires { engine.SetRecord(record); })
        engine.SetRecord(record);
    else
        engine.record = record;
    return PlayUntilStopped(engine, doc, table, options.request.rounds);
}
