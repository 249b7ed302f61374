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
        .ids = {.newGame = ID_NEW_GAME,
                .newGameEn = ID_NEW_GAME_EN,
                .players = ID_PLAYERS,
                .settings = ID_SETTINGS,
                .settingsEn = ID_SETTINGS_EN,
                .language = ID_LANGUAGE,
                .cardBack = ID_CARD_BACK,
                .backgroundColor = ID_BACKGROUND_COLOR,
                .showRanking = ID_SHOW_RANKING,
                .showRankingEn = ID_SHOW_RANKING_EN,
                .resetRanking = ID_RESET_RANKING,
                .manual = ID_MANUAL,
                .manualEn = ID_MANUAL_EN,
                .info = ID_INFO},
        .germanName = "Zim Zim",
        .englishName = "Zim Zim",
        .gameItems = {{"Nächster &Spieler", "Next &player", ID_NEXT_PLAYER, ID_NEXT_PLAYER_EN, CToolIcon::NextPlayer, "N"}},
        .busyText = 1137,
    }};
    return frame;
}
