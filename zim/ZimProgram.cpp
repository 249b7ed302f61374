/*
 * Supplies the shell with Zim's program facts and its frame, each built on first call and returned
 * by reference. The frame adds one game command to the shared ones, with its texts and ids in both
 * languages.
 */
#include "zim/ZimProgram.h"

#include "zim/ZimCommands.h"
#include "zim/ZimResources.h"

using namespace zim;

const CProgramFacts& ZimProgramFacts()
{
    static const CProgramFacts facts{128, "1.05", "Oktober 1996", "October 1996", ZIM_STANDINGS_PICTURES,
                                     ZIM_EINSTELL_TEXTS};
    return facts;
}

const CProgramFrame& ZimFrame()
{
    static const CProgramFrame frame{{
        .ids = SharedCommandIds<CZimCommand>(),
        .germanName = "Zim Zim",
        .englishName = "Zim Zim",
        .gameItems = {{"Nächster &Spieler", "Next &player", ID_NEXT_PLAYER, ID_NEXT_PLAYER_EN, CToolIcon::NextPlayer, "N"}},
        .busyText = 1137,
    }};
    return frame;
}
