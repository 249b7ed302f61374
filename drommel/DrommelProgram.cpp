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
        .germanName = "Drommel",
        .englishName = "Drumble",
        .englishLanguageItem = "&Define language",
        .busyText = 1100,
    }};
    return frame;
}
