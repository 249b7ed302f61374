#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/GameEvent.h"
#include "shell/GameReplay.h"

// A record line as an event: a lower-case name and small numbers; nothing
// for anything else.
std::optional<CGameEvent> ParseRecordLine(const std::string& line);

enum class CKeptVerdict {
    // Nothing to resume: no round was played to a resting point, or the game ended.
    Nothing,
    // The file or its replay is damaged.
    Damaged,
    // The game stands at a turn or between rounds.
    Resumable,
};

struct CKeptReplay {
    CKeptVerdict verdict = CKeptVerdict::Nothing;
    // How many of the record's lines (from "round" on) lead to the resting
    // point; the lines after it are an unfinished move.
    std::size_t linesUsed = 0;
    CReplayStop stop = CReplayStop::Moving;
    std::string fault;
};

// Replays `events` (the record's lines after "rules") on `replay` and leaves
// the game at the last point it rested, replaying a second time up to it when
// the record ends inside a move.
CKeptReplay ReplayKeptRecord(const std::vector<std::string>& events, CGameReplay& replay);
