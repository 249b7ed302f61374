/*
 * Describes Drommel to the shell as one table of texts, sizes and functions, through which the
 * shell gets its document, its table and self-play.
 */
#include "drommel/ui/DrommelGame.h"

#include "drommel/DrommelDoc.h"
#include "drommel/DrommelProgram.h"
#include "drommel/DrommelSelfPlay.h"
#include "drommel/DrommelStrings.h"
#include "drommel/DrommelView.h"
#include "drommel/StrongSeats.h"
#include "shell/ui/LevelledTable.h"

namespace {

std::unique_ptr<CGameTable> MakeTable(CViewHost& host, CGameDoc& doc, CFrameState& frame, CGameDialogs& dialogs,
                                      QWidget*)
{
    // The cast is unchecked: it relies on doc being the CDrommelDoc that makeDoc below creates.
    return std::make_unique<CLevelledTable<CDrommelView, CDrommelStrongSeats>>(host, static_cast<CDrommelDoc&>(doc), DrommelStrings(), frame, dialogs);
}

} // namespace

const CGameProgram& DrommelGame()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CGameProgram game{
        .name = "drommel",
        .title = "Drommel",
        .summary = "Drommel, the card game of the nines, for one person against up to three computer players.",
        .strings = DrommelStrings,
        .facts = DrommelProgramFacts,
        .frame = DrommelFrame,
        .makeDoc = [](CPlatform& platform) -> std::unique_ptr<CGameDoc> {
            return std::make_unique<CDrommelDoc>(platform);
        },
        .makeTable = MakeTable,
        // The same table as Zim's: four panels and hands beside two piles.
        .minimumTableWidth = 480,
        .minimumTableHeight = 430,
        .selfPlay = [](const CSelfPlayRequest& request) { return RunDrommelSelfPlay({request, nullptr, nullptr}); },
    };
    return game;
}
