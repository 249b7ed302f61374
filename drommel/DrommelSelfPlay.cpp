#include "drommel/DrommelSelfPlay.h"

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelStrings.h"
#include "shell/SelfPlayTable.h"

CSelfPlayResult RunSelfPlay(const CDrommelSelfPlayOptions& options)
{
    CSelfPlayTable table(options.request.seed);
    CDrommelDoc doc(table.platform);
    PrepareForSelfPlay(doc);
    doc.CreateCards();

    CDrommelEngine engine(doc, DrommelStrings(), table.frame, table.dialogs, table.screen);
    if (options.configure)
        options.configure(engine);
    if (options.afterMove)
        table.platform.onWait = [&](int) { options.afterMove(engine); };
    engine.RoundLimit = options.request.rounds;
    engine.record = CGameRecord(options.request.record);
    engine.BeginRecord();
    CSelfPlayResult result = PlayUntilStopped(engine, doc, table, options.request.rounds);
    // Drommel counts the rounds it began, which a stop may leave short.
    result.rounds = engine.RoundsStarted;
    return result;
}
