#include "drommel/DrommelProgram.h"

#include "shell/PlayTexts.h"
#include "drommel/DrommelCommands.h"
#include "drommel/DrommelResources.h"

const CProgramFacts& DrommelProgramFacts()
{
    static const CProgramFacts facts{128, "1.04", "Mai 1996", "May 1996", DROMMEL_STANDINGS_PICTURES,
                                     DROMMEL_EINSTELL_TEXTS};
    return facts;
}

const CCommandIds& DrommelCommandIds()
{
    static const CCommandIds ids{
        {ID_NEW_GAME, CShellCommand::NewGame},
        {ID_NEW_GAME_EN, CShellCommand::NewGame},
        {ID_PLAYERS, CShellCommand::Players},
        {ID_SETTINGS, CShellCommand::Settings},
        {ID_SETTINGS_EN, CShellCommand::Settings},
        {ID_SHOW_RANKING, CShellCommand::ShowRanking},
        {ID_SHOW_RANKING_EN, CShellCommand::ShowRanking},
        {ID_RESET_RANKING, CShellCommand::ResetRanking},
        {ID_CARD_BACK, CShellCommand::CardBack},
        {ID_BACKGROUND_COLOR, CShellCommand::BackgroundColor},
        {ID_INFO, CShellCommand::Info},
        {ID_LANGUAGE, CShellCommand::Language},
        {ID_MANUAL, CShellCommand::Manual},
        {ID_MANUAL_EN, CShellCommand::Manual},
        {ID_HELP, CShellCommand::Help},
        {ID_LAST_ROUND, CShellCommand::LastRound},
        {ID_LAST_ROUND_EN, CShellCommand::LastRound},
    };
    return ids;
}

const CCommandTexts& DrommelCommandTexts()
{
    static const CCommandTexts texts{
        .busy = 1100,
        .newGameQuestion = 1115,
        .restartQuestion = 1117,
        .resetRankingQuestion = 1120,
        .newPlayersResetRanking = 1118,
        .musicUnplayable = 1119,
        .languageChanged = 1121,
    };
    return texts;
}
