/*
 * Hands the shell two constant objects that are built on the first call and then shared, so the
 * returned references stay good until the program exits.
 */
#include "drommel/DrommelProgram.h"

#include "drommel/DrommelCommands.h"
#include "drommel/DrommelResources.h"

using namespace drommel;

const CProgramFacts& DrommelProgramFacts()
{
    static const CProgramFacts facts{128, "1.04", "Mai 1996", "May 1996", DROMMEL_STANDINGS_PICTURES,
                                     DROMMEL_EINSTELL_TEXTS};
    return facts;
}

const CProgramFrame& DrommelFrame()
{
    // Designated initialisers must follow the order in which the struct declares its fields.
    static const CProgramFrame frame{{
        .ids = SharedCommandIds<CDrommelCommand>(),
        .germanName = "Drommel",
        .englishName = "Drumble",
        .englishLanguageItem = "&Define language",
        .busyText = 1100,
    }};
    return frame;
}
