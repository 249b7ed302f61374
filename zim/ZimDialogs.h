#pragma once

// The dialogs Zim's table opens in the middle of play. The desktop program
// shows real dialogs; tests and self-play answer them from a script.
class CZimDialogs {
public:
    virtual ~CZimDialogs() = default;

    // The suit wished after the person's jack: 1 Karo, 2 Herz, 3 Kreuz, 4 Pik.
    virtual int ChooseSuit(int languageBase) = 0;
    // The end of a game: results, the ranking question, the ranking list.
    virtual void ShowGameResults() = 0;
};
