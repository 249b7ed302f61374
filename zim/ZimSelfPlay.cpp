#include "zim/ZimSelfPlay.h"

#include "shell/SelfPlayTable.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"
#include "zim/ZimStrings.h"

CSelfPlayResult RunSelfPlay(const CZimSelfPlayOptions& options)
{
    CSelfPlayTable table(options.request.seed);
    CZimDoc doc(table.platform);
    PrepareForSelfPlay(doc);
    doc.CreateCards();

    CZimEngine engine(doc, ZimStrings(), table.frame, table.dialogs, nullptr, table.screen);
    if (options.configure)
        options.configure(engine);
    if (options.afterMove)
        table.platform.onWait = [&](int) { options.afterMove(engine); };
    engine.RoundLimit = options.request.rounds;
    engine.record = CGameRecord(options.request.record);
    engine.record.Begin("zim", PlaySettings(ZimSettingsTable(), doc.settings));
    return PlayUntilStopped(engine, doc, table, options.request.rounds);
}
