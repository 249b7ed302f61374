#include "quarle/QuarleSelfPlay.h"

#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleStrings.h"
#include "shell/SelfPlayTable.h"

CSelfPlayResult RunQuarleSelfPlay(const CQuarleSelfPlayOptions& options)
{
    CSelfPlayTable table(options.request.seed);
    CQuarleDoc doc(table.platform);
    PrepareForSelfPlay(doc);
    doc.CreateCards();

    CQuarleEngine engine(doc, QuarleStrings(), table.frame, table.dialogs, nullptr, table.screen);
    if (options.configure)
        options.configure(engine);
    if (options.afterMove)
        table.platform.onWait = [&](int) { options.afterMove(engine); };
    engine.RoundLimit = options.request.rounds;
    engine.record = CGameRecord(options.request.record);
    engine.record.Begin("quarle", PlaySettings(QuarleSettingsTable(), doc.settings));
    return PlayUntilStopped(engine, doc, table, options.request.rounds);
}
