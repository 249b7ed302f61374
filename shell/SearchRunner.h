#pragma once

#include <atomic>
#include <functional>

// Runs a strong player's search: given the search (which stops early when
// the flag it is handed is set) and the normal player's answer, returns the
// answer to play. Empty: the search runs where it is called. The desktop's
// runs it off the window's thread and gives the normal answer when the round
// is abandoned meanwhile.
using CSearchRunner = std::function<int(const std::function<int(const std::atomic<bool>*)>& search, int normal)>;

// Runs the search where it is called.
inline int RunSearch(const CSearchRunner& runner, const std::function<int(const std::atomic<bool>*)>& search,
                     int normal)
{
    return runner ? runner(search, normal) : search(nullptr);
}
