#pragma once

#include "platform/Color.h"
#include "shell/DialogValues.h"

// The dialogs Zim's table opens. The desktop program shows real dialogs;
// tests and self-play answer them from a script. Values are changed only
// when the dialog ends with OK (the return value says so).
class CZimDialogs {
public:
    virtual ~CZimDialogs() = default;

    // The suit wished after the person's jack: 1 Karo, 2 Herz, 3 Kreuz, 4 Pik.
    virtual int ChooseSuit(int languageBase) = 0;
    // The end of a game: results, the ranking question, the ranking list.
    virtual void ShowGameResults() = 0;
    // The high-score list as it stands.
    virtual void ShowRanking() = 0;
    virtual void ResetRanking() = 0;

    virtual bool EditPlayers(CPlayersValues& values, int languageBase) = 0;
    // Rules in the order: lay after draw, eight on eight, jack always,
    // anything on a first jack, end the round when one is out.
    virtual bool EditSettings(CSettingsValues& values, int languageBase) = 0;
    // 1-4; 1 when the dialog is closed without a choice.
    virtual int ChooseCardBack(int languageBase) = 0;
    virtual bool ChooseColor(CColor& color) = 0;
    virtual bool ChooseLanguage(int& languageBase) = 0;
    virtual void ShowInfo(int languageBase) = 0;
    // Opens the manual in the language, at a keyword when one is given.
    virtual void ShowHelp(int languageBase, const std::string& keyword) = 0;
};
