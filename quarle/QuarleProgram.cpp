/*
 * Supplies the shell with two constant records for Quarle: the facts it shows about the program
 * and the frame with its commands and name. Each is built on the first call and returned by
 * reference, so a caller may keep the reference for the rest of the run.
 */
#include "quarle/QuarleProgram.h"

#include "quarle/QuarleCommands.h"
#include "quarle/QuarleResources.h"
#include "quarle/QuarleTexts.h"

using namespace quarle;

const CProgramFacts& QuarleProgramFacts()
{
    static const CProgramFacts facts{.titleText = 128,
                                     .version = "1.10",
                                     .dateGerman = "Oktober 1996",
                                     .dateEnglish = "October 1996",
                                     .standings = QUARLE_STANDINGS_PICTURES,
                                     .einstell = QUARLE_EINSTELL_TEXTS,
                                     .secondSeatAlwaysPlays = true};
    return facts;
}

const CProgramFrame& QuarleFrame()
{
    static const CProgramFrame frame{{
        .ids = SharedCommandIds<CQuarleCommand>(),
        .germanName = "Quarle",
        .englishName = "Quarle",
        .statusPanes = 3,
        .busyText = TEXT_BUSY,
    }};
    return frame;
}
