#include "drommel/DrommelSelfPlay.h"

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelStrings.h"
#include "shell/SelfPlayTable.h"

CSelfPlayResult RunDrommelSelfPlay(const CDrommelSelfPlayOptions& options)
{
    return RunGameSelfPlay<CDrommelDoc>(options, "drommel", DrommelStrings());
}
