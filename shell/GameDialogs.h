#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "shell/DialogValues.h"

class CSettingsDraft;

// The dialogs every program opens. The desktop program shows real dialogs;
// tests and self-play answer them from a script. Values are changed only
// when the dialog ends with OK (the return value says so).
class CGameDialogs {
public:
    virtual ~CGameDialogs() = default;

    // The end of a game: results, the ranking question, the ranking list.
    virtual void ShowGameResults() = 0;
    // The high-score list as it stands.
    virtual void ShowRanking() = 0;
    virtual void ResetRanking() = 0;

    virtual bool EditPlayers(CPlayersValues& values, int languageBase) = 0;
    // The settings sheet with the game's rules page; edits the draft.
    virtual bool EditSettings(CSettingsDraft& draft, int languageBase) = 0;
    // 1-4; 1 when the dialog is closed without a choice.
    virtual int ChooseCardBack(int languageBase) = 0;
    virtual bool ChooseColor(CColor& color) = 0;
    virtual bool ChooseLanguage(int& languageBase) = 0;
    virtual void ShowInfo(int languageBase) = 0;
    // Opens the manual in the language, at a keyword when one is given.
    virtual void ShowHelp(int languageBase, const std::string& keyword) = 0;
    // The moves of the last round, a line each.
    virtual void ShowLastRound(const std::vector<std::string>& lines, int languageBase) = 0;
};
