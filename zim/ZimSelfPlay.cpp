/*
 * Runs self-play rounds on the shared runner, first adding the strong player to the engine setup
 * for the seats the request names.
 */
#include "zim/ZimSelfPlay.h"

#include "shell/SelfPlayTable.h"
#include "zim/StrongSeats.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"
#include "zim/ZimStrings.h"

CSelfPlayResult RunZimSelfPlay(const CZimSelfPlayOptions& options)
{
    unsigned strong = StrongSeatMask(options.request);
    CZimStrongSeats strongSeats(strong, options.request.seed);
    CZimSelfPlayOptions withLevels = options;
    // Holds strongSeats by reference, so that object must live until the run returns.
    withLevels.configure = [&](CZimEngine& engine) {
        if (strong != 0)
            engine.chooser = &strongSeats;
        // Runs last, so the caller's setup can still replace the chooser.
        if (options.configure)
            options.configure(engine);
    };
    // No suit chooser: every seat is the computer's.
    return RunGameSelfPlay<CZimDoc>(withLevels, "zim", ZimStrings(), CSuitChooser());
}
