/*
 * Describes Zim to the shell as one record of texts, sizes and functions. makeDoc creates the
 * document, and MakeTable builds the playing table over it, with the suit dialog passed in as a
 * function.
 */
#include "zim/ui/ZimGame.h"

#include "shell/ui/LevelledTable.h"
#include "zim/StrongSeats.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"
#include "zim/ZimProgram.h"
#include "zim/ZimSelfPlay.h"
#include "zim/ZimStrings.h"
#include "zim/ui/SuitDialog.h"

namespace {

std::unique_ptr<CGameTable> MakeTable(CViewHost& host, CGameDoc& doc, CFrameState& frame, CGameDialogs& dialogs,
                                      QWidget* dialogParent)
{
    // The parent pointer is captured by value, as the function is used after MakeTable has
    // returned; the widget must still exist then.
    auto chooseSuit = [dialogParent](int languageBase) {
        CSuitDialog dialog(ZimStrings(), languageBase, dialogParent);
        dialog.exec();
        return dialog.Result();
    };
    // The cast is not checked at run time: doc must be a CZimDoc, which is what makeDoc creates.
    return std::make_unique<CLevelledTable<CZimView, CZimStrongSeats>>(host, static_cast<CZimDoc&>(doc), ZimStrings(), frame, dialogs,
                                         chooseSuit);
}

} // namespace

const CGameProgram& ZimGame()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const CGameProgram game{
        .name = "zim",
        .title = "Zim",
        .summary = "Zim, a card game for one person against up to three computer players.",
        .strings = ZimStrings,
        .facts = ZimProgramFacts,
        .frame = ZimFrame,
        .makeDoc = [](CPlatform& platform) -> std::unique_ptr<CGameDoc> {
            return std::make_unique<CZimDoc>(platform);
        },
        .makeTable = MakeTable,
        // The hands reach x 280 and y 406; the piles stand 81 from the right
        // and 262 from the bottom.
        .minimumTableWidth = 480,
        .minimumTableHeight = 430,
        .selfPlay = [](const CSelfPlayRequest& request) { return RunZimSelfPlay({request, nullptr, nullptr}); },
    };
    return game;
}
