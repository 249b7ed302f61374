#include "zim/ZimSelfPlay.h"

#include "shell/SelfPlayTable.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"
#include "zim/ZimStrings.h"

CSelfPlayResult RunZimSelfPlay(const CZimSelfPlayOptions& options)
{
    // No suit chooser: every seat is the computer's.
    return RunGameSelfPlay<CZimDoc>(options, "zim", ZimStrings(), CSuitChooser());
}
