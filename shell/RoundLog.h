#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/GameEvent.h"
#include "shell/MoveWords.h"

class CGameDoc;

// The moves of the round under way and of the round before it, kept from
// the game's events as they happen, for the last-round window. A seat that
// passes or cannot draw, and a person's seat that misses its turn, are told
// at once as a short notice.
class CRoundLog : public CGameEventListener {
public:
    CRoundLog(const CGameDoc& doc, CMoveVerb verb) : m_doc(doc), m_words(doc, verb) {}

    void OnGameEvent(const CGameEvent& event) override;
    // One line a move, the round before first; a line saying that nothing
    // was played when there is nothing yet.
    std::vector<std::string> Lines(int languageBase) const;

    // Gets the notice in the program's language.
    std::function<void(const std::string& text)> onNotice;
    // A notice belongs to its seat's turn: told when another seat moves or
    // the round or trick is over.
    std::function<void()> onNoticeEnd;

private:
    struct CRound {
        std::vector<CGameEvent> events;
        std::vector<int> seats;
    };
    void AddLines(const CRound& round, int languageBase, std::vector<std::string>& lines) const;
    bool IsNotice(const CGameEvent& event) const;
    bool EndsNotice(const CGameEvent& event) const;
    CGameEvent WithCause(const CGameEvent& event) const;
    void FollowPile(const CGameEvent& event);

    const CGameDoc& m_doc;
    CMoveWords m_words;
    CRound m_previous;
    CRound m_current;
    // The seat whose notice stands, or -1.
    int m_noticeSeat = -1;
    // The discard pile's top card and the one under it, as the moves left them.
    int m_top = 0;
    int m_coveredTop = 0;
};
