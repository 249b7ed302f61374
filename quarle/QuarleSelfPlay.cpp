#include "quarle/QuarleSelfPlay.h"

#include <chrono>
#include <ostream>

#include "platform/headless/HeadlessPlatform.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleStrings.h"
#include "shell/FrameState.h"
#include "shell/HeadlessScreen.h"
#include "shell/ScriptedGameDialogs.h"

namespace {

void BeginRecord(CQuarleEngine& engine)
{
    const CQuarleSettings& settings = engine.Document().settings;
    engine.record.Begin("quarle", {{"PointsToWin", settings.PointsToWin},
                                   {"CardsPerPlayer", settings.CardsPerPlayer},
                                   {"RuleTrumpOnTrump", settings.RuleTrumpOnTrump != 0 ? 1 : 0},
                                   {"RuleTrickPoints", settings.RuleTrickPoints != 0 ? 1 : 0}});
}

} // namespace

CQuarleSelfPlayResult RunQuarleSelfPlay(const CQuarleSelfPlayOptions& options)
{
    CHeadlessPlatform platform(static_cast<std::time_t>(options.seed));
    platform.recording = false;
    CHeadlessScreen screen;
    CFrameState frame;
    CScriptedGameDialogs dialogs;

    CQuarleDoc doc(platform);
    doc.settings.AnimateCards = 0;
    doc.settings.SoundOn = 0;
    doc.settings.MusicOn = 0;
    doc.CreateCards();
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc.Seat(seat).Computer = 1;

    CQuarleEngine engine(doc, QuarleStrings(), frame, dialogs, nullptr, screen);
    if (options.configure)
        options.configure(engine);
    if (options.afterMove)
        platform.onWait = [&](int) { options.afterMove(engine); };
    engine.RoundLimit = options.rounds;
    engine.record = CGameRecord(options.record);
    BeginRecord(engine);

    auto started = std::chrono::steady_clock::now();
    engine.StartFirstRound();
    while (!engine.StopRequested)
        engine.ComputerTurn();
    auto finished = std::chrono::steady_clock::now();

    CQuarleSelfPlayResult result;
    result.rounds = options.rounds;
    result.games = dialogs.gameResults;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        result.names[seat] = doc.Seat(seat).Name;
        result.scores[seat] = doc.Seat(seat).Score;
    }
    result.seconds = std::chrono::duration<double>(finished - started).count();
    return result;
}

void PrintQuarleSelfPlay(const CQuarleSelfPlayResult& result, std::ostream& out)
{
    out << "rounds: " << result.rounds << ", games finished: " << result.games << "\n";
    for (int seat = 0; seat < 4; ++seat)
        out << "seat " << seat << " (" << result.names[seat] << "): " << result.scores[seat] << "\n";
    double perSecond = result.seconds > 0 ? result.rounds / result.seconds : 0;
    out << "rounds per second: " << static_cast<long>(perSecond) << "\n";
}
