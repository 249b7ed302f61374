#include "drommel/DrommelSelfPlay.h"

#include <chrono>

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelStrings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/FrameState.h"
#include "shell/HeadlessScreen.h"
#include "shell/ScriptedGameDialogs.h"

CSelfPlayResult RunSelfPlay(const CDrommelSelfPlayOptions& options)
{
    CHeadlessPlatform platform(static_cast<std::time_t>(options.request.seed));
    platform.recording = false;
    CHeadlessScreen screen;
    CFrameState frame;
    CScriptedGameDialogs dialogs;

    CDrommelDoc doc(platform);
    doc.settings.AnimateCards = 0;
    doc.settings.SoundOn = 0;
    doc.settings.MusicOn = 0;
    doc.CreateCards();
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        doc.Seat(seat).Computer = 1;

    CDrommelEngine engine(doc, DrommelStrings(), frame, dialogs, screen);
    if (options.configure)
        options.configure(engine);
    if (options.afterMove)
        platform.onWait = [&](int) { options.afterMove(engine); };
    engine.RoundLimit = options.request.rounds;
    engine.SetRecord(CGameRecord(options.request.record));
    engine.BeginRecord();

    auto started = std::chrono::steady_clock::now();
    engine.StartFirstRound();
    while (!engine.StopRequested)
        engine.ComputerTurn();
    auto finished = std::chrono::steady_clock::now();

    CSelfPlayResult result;
    result.rounds = engine.RoundsStarted;
    result.games = dialogs.gameResults;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        result.names[seat] = doc.Seat(seat).Name;
        result.scores[seat] = doc.Seat(seat).Score;
    }
    result.seconds = std::chrono::duration<double>(finished - started).count();
    return result;
}
