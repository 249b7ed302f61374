#pragma once

#include <string>
#include <vector>

// One line of a game record as values: "lay 2 17" is {"lay", {2, 17}}.
struct CGameEvent {
    std::string name;
    std::vector<int> numbers;

    bool operator==(const CGameEvent&) const = default;
};

// Hears every event of a game as it is recorded.
class CGameEventListener {
public:
    virtual ~CGameEventListener() = default;
    virtual void OnGameEvent(const CGameEvent& event) = 0;
};
