#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/GameDialogs.h"
#include "shell/SettingsDraft.h"

// Dialogs answered from a script, for tests and headless play. A dialog with
// no answer queued is cancelled.
class CScriptedGameDialogs : public CGameDialogs {
public:
    void ShowGameResults() override
    {
        ++gameResults;
        if (onGameResults)
            onGameResults();
    }
    void ShowRanking() override { ++rankingShown; }
    void ResetRanking() override { ++rankingResets; }
    bool EditPlayers(CPlayersValues& values, int) override { return Answer(players, values); }
    bool EditSettings(CSettingsDraft& draft, int) override { return Answer(settings, draft); }
    int ChooseCardBack(int) override { return Take(cardBacks).value_or(1); }
    bool ChooseColor(CColor& color) override { return Answer(colors, color); }
    bool ChooseLanguage(int& languageBase) override { return Answer(languages, languageBase); }
    void ShowInfo(int) override { ++infoShown; }
    void ShowHelp(int languageBase, const std::string& keyword) override
    {
        helpRequests.push_back(std::to_string(languageBase) + ":" + keyword);
    }
    void ShowLastRound(const std::vector<std::string>& lines, int) override { lastRound = lines; }

    // Each answer edits the values the dialog was opened with; no answer
    // means Cancel.
    std::deque<int> cardBacks;
    std::deque<std::function<void(CPlayersValues&)>> players;
    std::deque<std::function<void(CSettingsDraft&)>> settings;
    std::deque<std::function<void(CColor&)>> colors;
    std::deque<std::function<void(int&)>> languages;

    int gameResults = 0;
    // Told of every game's end, the scores still standing.
    std::function<void()> onGameResults;
    int rankingShown = 0;
    int rankingResets = 0;
    int infoShown = 0;
    std::vector<std::string> helpRequests;
    // The lines the last-round window showed last.
    std::vector<std::string> lastRound;

private:
    template <typename T>
    static std::optional<T> Take(std::deque<T>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    template <typename T>
    static bool Answer(std::deque<std::function<void(T&)>>& queue, T& values)
    {
        auto edit = Take(queue);
        if (!edit)
            return false;
        (*edit)(values);
        return true;
    }
};
