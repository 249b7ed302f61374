#include "quarle/QuarleProgram.h"

#include "quarle/QuarleCommands.h"
#include "quarle/QuarleResources.h"
#include "quarle/QuarleTexts.h"

using namespace quarle;

const CProgramFacts& QuarleProgramFacts()
{
    static const CProgramFacts facts{.titleText = 128,
                                     .version = "1.10",
                                     .dateGerman = "Oktober 1996",
                                     .dateEnglish = "October 1996",
                                     .standings = QUARLE_STANDINGS_PICTURES,
                                     .einstell = QUARLE_EINSTELL_TEXTS,
                                     .secondSeatAlwaysPlays = true};
    return facts;
}

const CProgramFrame& QuarleFrame()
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
        .germanName = "Quarle",
        .englishName = "Quarle",
        .statusPanes = 3,
        .busyText = TEXT_BUSY,
    }};
    return frame;
}
