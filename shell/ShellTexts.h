#pragma once

// Offsets of the shell's texts from the language base (1000 German, 5000
// English); each program's string table carries its own wording.
enum CShellText {
    TEXT_RANKING_CAPTION = 36,
    TEXT_RANKING_FIRST = 37, // labels above places 1 to 4: 37 to 40
    TEXT_RANKING_POINTS = 41,
    TEXT_RESULTS_CAPTION = 56,
    TEXT_RESULTS_WINNER = 57,
    TEXT_RESULTS_WITH = 58,
    TEXT_RESULTS_WINNER_POINTS = 59,
    TEXT_RESULTS_OTHERS = 60,
    TEXT_RESULTS_SECOND = 61, // "Platz2:" to "Platz4:": 61 to 63
    TEXT_RESULTS_POINTS = 64,
    TEXT_CONFIG_UNREADABLE = 83,
    TEXT_CONFIG_UNWRITABLE = 84,
    TEXT_ROUND_DEALING = 88,
    TEXT_ROUND_COLLECTING = 89,
    TEXT_ROUND_READY = 90,
    TEXT_LOSER_BEFORE_NAME_PART = 110,
    TEXT_LOSER_AFTER_NAME_PART = 111,
    TEXT_RANKING_UNWRITABLE = 112,
    TEXT_RANKING_MISSING = 113,
    TEXT_ENTER_RANKING = 114,
};
