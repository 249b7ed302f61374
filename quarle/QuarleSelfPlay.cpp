/*
 * Runs Quarle games with computer seats through the shared self-play runner, after adding the
 * strong player for the seats in the request's mask.
 */
#include "quarle/QuarleSelfPlay.h"

#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleStrings.h"
#include "quarle/StrongSeats.h"
#include "shell/SelfPlayTable.h"

CSelfPlayResult RunQuarleSelfPlay(const CQuarleSelfPlayOptions& options)
{
    unsigned strong = StrongSeatMask(options.request);
    CQuarleStrongSeats strongSeats(strong, options.request.seed);
    CQuarleSelfPlayOptions withLevels = options;
    // The caller's configure runs last, so it can still replace the chooser. The captured
    // strongSeats lives until the run returns.
    withLevels.configure = [&](CQuarleEngine& engine) {
        if (strong != 0)
            engine.chooser = &strongSeats;
        if (options.configure)
            options.configure(engine);
    };
    // No naming dialog: the computer names hitting rank and trump.
    return RunGameSelfPlay<CQuarleDoc>(withLevels, "quarle", QuarleStrings(), CNamer());
}
