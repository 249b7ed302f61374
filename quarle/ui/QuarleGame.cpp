/*
 * Describes the game to the shell as one record of texts, facts and factories. QuarleGame() hands
 * out the single instance, and its entries make the document, make the table that shows it, or run
 * self-play. The document comes first, because MakeTable takes it by reference.
 */
#include "quarle/ui/QuarleGame.h"

#include "quarle/QuarleDoc.h"
#include "quarle/StrongSeats.h"
#include "quarle/QuarleProgram.h"
#include "quarle/QuarleSelfPlay.h"
#include "quarle/QuarleStrings.h"
#include "quarle/QuarleView.h"
#include "quarle/ui/NamingDlg.h"
#include "shell/ui/LevelledTable.h"

namespace {

// The downcast is unchecked: the document must be the CQuarleDoc that makeDoc builds.
std::unique_ptr<CGameTable> MakeTable(CViewHost& host, CGameDoc& doc, CFrameState& frame, CGameDialogs& dialogs,
                                      QWidget* dialogParent)
{
    // The parent pointer is captured by value, so the namer does not depend on this call's locals.
    auto namer = [dialogParent](const CNamingRequest& request) {
        return ShowNamingDialog(QuarleStrings(), request, dialogParent);
    };
    return std::make_unique<CLevelledTable<CQuarleView, CQuarleStrongSeats>>(host, static_cast<CQuarleDoc&>(doc), QuarleStrings(), frame, dialogs,
                                         namer);
}

} // namespace

const CGameProgram& QuarleGame()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CGameProgram game{
        .name = "quarle",
        .title = "Quarle",
        .summary = "Quarle, a trick-taking card game for one person against up to three computer players.",
        .strings = QuarleStrings,
        .facts = QuarleProgramFacts,
        .frame = QuarleFrame,
        .makeDoc = [](CPlatform& platform) -> std::unique_ptr<CGameDoc> {
            return std::make_unique<CQuarleDoc>(platform);
        },
        .makeTable = MakeTable,
        .selfPlay = [](const CSelfPlayRequest& request) { return RunQuarleSelfPlay({request, nullptr, nullptr}); },
    };
    return game;
}
