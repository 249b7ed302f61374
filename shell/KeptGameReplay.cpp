/*
 * Parses a kept record into events and replays them, remembering the last point where the game
 * rested. If events follow that point, the game is rebuilt from the start up to it, since a replay
 * only moves forward.
 */
#include "shell/KeptGameReplay.h"

namespace {

// More numbers than a deal of all the cards is no line of ours.
constexpr std::size_t MOST_NUMBERS = 40;
constexpr int LARGEST_NUMBER = 99999999;

bool ParseNumber(const std::string& word, int& value)
{
    // Nine characters leave room for a sign before eight digits, and the length limit keeps the
    // sum below from overflowing. "999999999" gets past this test but fails the one against
    // LARGEST_NUMBER.
    if (word.empty() || word.size() > 9)
        return false;
    bool negative = word[0] == '-';
    std::size_t from = negative ? 1 : 0;
    // A lone "-" is no number.
    if (from == word.size())
        return false;
    long parsed = 0;
    for (std::size_t index = from; index < word.size(); ++index) {
        if (word[index] < '0' || word[index] > '9')
            return false;
        parsed = parsed * 10 + (word[index] - '0');
    }
    if (parsed > LARGEST_NUMBER)
        return false;
    value = static_cast<int>(negative ? -parsed : parsed);
    return true;
}

// Replays the first `count` events; false at the first that fails.
bool ReplayEvents(const std::vector<CGameEvent>& events, std::size_t count, CGameReplay& replay)
{
    replay.Begin();
    for (std::size_t index = 0; index < count; ++index) {
        if (!replay.Apply(events[index]))
            return false;
    }
    return true;
}

} // namespace

std::optional<CGameEvent> ParseRecordLine(const std::string& line)
{
    CGameEvent event;
    std::size_t at = 0;
    while (at < line.size() && line[at] >= 'a' && line[at] <= 'z')
        ++at;
    // Names have 1 to 12 letters.
    if (at == 0 || at > 12)
        return std::nullopt;
    event.name = line.substr(0, at);
    // Each round starts on the space before a number. In "lay 2 17" `at` goes from 3 to 5 to 8,
    // reading 2 and then 17. A doubled or trailing space yields an empty word, which ParseNumber
    // refuses.
    while (at < line.size()) {
        if (line[at] != ' ' || event.numbers.size() >= MOST_NUMBERS)
            return std::nullopt;
        std::size_t end = line.find(' ', at + 1);
        if (end == std::string::npos)
            end = line.size();
        int value = 0;
        if (!ParseNumber(line.substr(at + 1, end - at - 1), value))
            return std::nullopt;
        event.numbers.push_back(value);
        at = end;
    }
    return event;
}

CKeptReplay ReplayKeptRecord(const std::vector<std::string>& lines, CGameReplay& replay)
{
    CKeptReplay result;
    std::vector<CGameEvent> events;
    // All lines are parsed before the replay is touched, so a malformed line leaves the game as it
    // was.
    for (const std::string& line : lines) {
        auto event = ParseRecordLine(line);
        if (!event) {
            result.verdict = CKeptVerdict::Damaged;
            result.fault = "not a record line: " + line;
            return result;
        }
        events.push_back(*event);
    }
    replay.Begin();
    for (std::size_t index = 0; index < events.size(); ++index) {
        if (!replay.Apply(events[index])) {
            result.verdict = CKeptVerdict::Damaged;
            result.fault = "line " + std::to_string(index + 1) + ": " + replay.Fault();
            return result;
        }
        CReplayStop stop = replay.Stop();
        // The verdict is still Nothing here, even if earlier turns have set linesUsed.
        if (stop == CReplayStop::GameOver)
            return result;
        if (stop != CReplayStop::Moving) {
            result.linesUsed = index + 1;
            result.stop = stop;
        }
    }
    if (result.linesUsed == 0)
        return result;
    // With 5 events and the last rest after the third, the first 3 are replayed from Begin. When
    // the last event is itself a resting point, the game already stands right.
    if (result.linesUsed < events.size() && !ReplayEvents(events, result.linesUsed, replay)) {
        result.verdict = CKeptVerdict::Damaged;
        result.fault = replay.Fault();
        return result;
    }
    result.verdict = CKeptVerdict::Resumable;
    return result;
}
