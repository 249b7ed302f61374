/*
 * Runs self-play with the strong chooser plugged into the engine whenever the request's seat mask
 * is not zero.
 */
#include "drommel/DrommelSelfPlay.h"

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelStrings.h"
#include "drommel/StrongSeats.h"
#include "shell/SelfPlayTable.h"

CSelfPlayResult RunDrommelSelfPlay(const CDrommelSelfPlayOptions& options)
{
    unsigned strong = StrongSeatMask(options.request);
    CDrommelStrongSeats strongSeats(strong, options.request.seed);
    CDrommelSelfPlayOptions withLevels = options;
    // The engine keeps a pointer to the local strongSeats, which lives until the run returns. The
    // caller's own configure comes last and can still replace the chooser.
    withLevels.configure = [&](CDrommelEngine& engine) {
        if (strong != 0)
            engine.chooser = &strongSeats;
        if (options.configure)
            options.configure(engine);
    };
    return RunGameSelfPlay<CDrommelDoc>(withLevels, "drommel", DrommelStrings());
}
