#pragma once

class CStringTable;

// The texts of keyboard play, the table's settings box and the last-round
// list, the same in every program: German at 1700 + n, English at 5700 + n,
// named by their German numbers.
enum CPlayText {
    TEXT_TABLE_BOX = 1700,
    TEXT_SHOW_PLAYABLE = 1701,
    TEXT_SCALE_TABLE = 1702,
    TEXT_LAST_ROUND_CAPTION = 1703,
    TEXT_LAST_ROUND_CLOSE = 1704,
    TEXT_NO_MOVES_YET = 1705,
    // A card deck is installed but cannot be read.
    TEXT_DECK_UNREADABLE = 1706,
    // The moves; %1 is the seat's name, %2 a card, suit, rank or number.
    TEXT_MOVE_ROUND = 1710,
    TEXT_MOVE_SEATS = 1711,
    TEXT_MOVE_DEAL = 1712,
    TEXT_MOVE_DEAL_ONE = 1713,
    TEXT_MOVE_UP = 1714,
    TEXT_MOVE_REFILL = 1715,
    TEXT_MOVE_RANK = 1716,
    TEXT_MOVE_TRUMP = 1717,
    TEXT_MOVE_LAY = 1718,
    TEXT_MOVE_PLAY = 1719,
    TEXT_MOVE_WISH = 1720,
    TEXT_MOVE_DRAW = 1721,
    TEXT_MOVE_NODRAW = 1722,
    TEXT_MOVE_PASS = 1723,
    TEXT_MOVE_SKIP = 1724,
    TEXT_MOVE_TRICK = 1725,
    TEXT_MOVE_MINUS = 1726,
    TEXT_MOVE_MINUS_ONE = 1727,
    TEXT_MOVE_OUT = 1728,
    TEXT_MOVE_GAIN = 1729,
    TEXT_MOVE_GAIN_ONE = 1730,
    TEXT_MOVE_SCORE = 1731,
    TEXT_MOVE_GAMEOVER = 1732,
    // A deduction and a missed turn with their cause; %3, or %2 of the
    // missed turn, is the card that brought it about.
    TEXT_MOVE_MINUS_FOR = 1733,
    TEXT_MOVE_MINUS_ONE_FOR = 1734,
    TEXT_MOVE_SKIP_FOR = 1735,
    // Resuming the game in progress: the setting, the first status pane, the
    // notice for a kept game that cannot be resumed.
    TEXT_RESUME_AT_START = 1736,
    TEXT_GAME_RESUMED = 1737,
    TEXT_KEPT_GAME_DAMAGED = 1738,
    // A card: %1 the suit, %2 the rank.
    TEXT_CARD_NAME = 1740,
    // Suits by block of the card numbers (Karo, Herz, Pik, Kreuz), then the
    // German-suited deck's.
    TEXT_FIRST_SUIT = 1741,
    TEXT_FIRST_BAVARIAN_SUIT = 1745,
    // Ranks from seven to ace, then the German-suited deck's Unter and Ober.
    TEXT_FIRST_RANK = 1750,
    TEXT_BAVARIAN_UNTER = 1758,
    TEXT_BAVARIAN_OBER = 1759,
    // The settings box's choice of the computer's level: its label, then
    // the levels from normal up.
    TEXT_COMPUTER_LEVEL = 1760,
    TEXT_FIRST_LEVEL = 1761,
};

// The menu command that shows the last round: the German menu's id and the
// English one's, the same in every program. Their prompts are in the table.
constexpr int ID_LAST_ROUND = 32800;
constexpr int ID_LAST_ROUND_EN = 32801;

const CStringTable& PlayStrings();
