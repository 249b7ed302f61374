#pragma once

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "shell/GameEvent.h"

// What happened in a game, one event a line, for other programs to read,
// replay and check: "lay 2 17", "score 40 0 12 0". The game writes it from
// the very calls that change the game. A listener hears the same events
// (the table's last-round list). Without a stream or listener it does
// nothing.
// The record's second line: "rules KEY=VALUE ...".
std::string RulesLine(const std::vector<std::pair<std::string, int>>& rules);

class CGameRecord {
public:
    CGameRecord() = default;
    explicit CGameRecord(std::ostream* out) : m_out(out) {}

    bool Active() const { return m_out != nullptr || m_listener != nullptr; }
    // The listener must outlive the record; null: none.
    void SetListener(CGameEventListener* listener) { m_listener = listener; }
    // The stream must outlive the record; null: none.
    void SetStream(std::ostream* out) { m_out = out; }

    // "game NAME", then "rules KEY=VALUE ...", the first two lines.
    void Begin(const std::string& game, const std::vector<std::pair<std::string, int>>& rules);
    // An event and its numbers, e.g. Event("lay", {seat, card}). Inline, so
    // that without a stream or listener an event costs one test.
    void Event(const char* name, std::initializer_list<int> numbers)
    {
        if (Active())
            Write(name, numbers, std::span<const int>());
    }
    // An event with a list of numbers after its first ones ("deal 0 3 9 17").
    void Event(const char* name, std::initializer_list<int> first, const std::vector<int>& rest)
    {
        if (Active())
            Write(name, first, rest);
    }

    // "level SEAT strong": the seat plays at the strong level (to the stream only).
    void StrongLevel(int seat)
    {
        if (m_out != nullptr)
            *m_out << "level " << seat << " strong\n";
    }

private:
    void Write(const char* name, std::initializer_list<int> first, std::span<const int> rest);

    std::ostream* m_out = nullptr;
    CGameEventListener* m_listener = nullptr;
};
