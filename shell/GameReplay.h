#pragma once

#include <string>

#include "shell/GameEvent.h"

// Where a replayed game stands after an event.
enum class CReplayStop {
    // Inside a move (a jack's wish to come, a computer's turn half played):
    // not a place to resume from.
    Moving,
    // A seat's turn begins.
    Turn,
    // A round ended; the next one is to be dealt.
    RoundOver,
    // The game ended.
    GameOver,
};

// Rebuilds a game on its document from its record, event by event, applying
// the recorded moves (never choosing any) and checking each against the
// rules and the cards' places. No glide, sound or message.
class CGameReplay {
public:
    virtual ~CGameReplay() = default;

    // The name on the record's "game" line.
    virtual const char* Game() const = 0;
    // Scores to 0, every card on the draw pile: before the first event.
    virtual void Begin() = 0;
    // One event from "round" on; false when it disagrees with the game.
    virtual bool Apply(const CGameEvent& event) = 0;
    virtual CReplayStop Stop() const = 0;
    // The number on the last "round" line.
    virtual long Round() const = 0;
    // What disagreed, for tests.
    const std::string& Fault() const { return m_fault; }

protected:
    bool Fail(const std::string& why)
    {
        if (m_fault.empty())
            m_fault = why;
        return false;
    }

private:
    std::string m_fault;
};
