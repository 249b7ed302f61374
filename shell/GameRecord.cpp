/*
 * Turns game events into text lines on the stream and into event values for the listener. The two
 * outputs are independent, so either may be absent.
 */
#include "shell/GameRecord.h"

// For example, {"a", 1} and {"b", 0} give "rules a=1 b=0".
std::string RulesLine(const std::vector<std::pair<std::string, int>>& rules)
{
    std::string line = "rules";
    for (const auto& [key, value] : rules)
        line += " " + key + "=" + std::to_string(value);
    return line;
}

void CGameRecord::Begin(const std::string& game, const std::vector<std::pair<std::string, int>>& rules)
{
    // These two lines go to the stream alone; a listener does not hear them.
    if (m_out == nullptr)
        return;
    *m_out << "game " << game << '\n' << RulesLine(rules) << '\n';
}

void CGameRecord::Write(const char* name, std::initializer_list<int> first, std::span<const int> rest)
{
    if (m_out != nullptr) {
        *m_out << name;
        for (int number : first)
            *m_out << ' ' << number;
        for (int number : rest)
            *m_out << ' ' << number;
        *m_out << '\n';
    }
    if (m_listener != nullptr) {
        CGameEvent event{name, first};
        event.numbers.insert(event.numbers.end(), rest.begin(), rest.end());
        m_listener->OnGameEvent(event);
    }
}
