#include "quarle/QuarleSelfPlay.h"

#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleStrings.h"
#include "shell/SelfPlayTable.h"

CSelfPlayResult RunQuarleSelfPlay(const CQuarleSelfPlayOptions& options)
{
    // No naming dialog: the computer names hitting rank and trump.
    return RunGameSelfPlay<CQuarleDoc>(options, "quarle", QuarleStrings(), CNamer());
}
