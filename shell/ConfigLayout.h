#pragma once

#include <cstddef>
#include <span>

// The settings a configuration file can hold, across the three programs.
enum class CSetting {
    PointsToWin,
    CardsPerPlayer,
    AnimateCards,
    RuleLayAfterDraw,
    RuleEightOnEight,
    RuleJackAlways,
    RuleAnythingOnFirstJack,
    RuleEndRoundWhenOut,
    RuleTrumpOnTrump,
    ShowTrickWinner,
    RuleTrickPoints,
    BavarianDeck,
    RuleSpadeNineLocks,
    RuleClubNinePenalty,
    RuleRedSuitNineWild,
    SoundOn,
    MusicOn,
    MidiFile,
    CardBack,
    BackgroundColor,
    ComputerMoveTime,
    LanguageBase,
    CardSpeed,
};
constexpr std::size_t SETTING_COUNT = static_cast<std::size_t>(CSetting::CardSpeed) + 1;

enum class CValueKind { Flag, Number, Text };

// What a setting may hold. A number outside its range, or not among its
// choices when it has some, is replaced by the default when read.
struct CSettingRule {
    CValueKind kind;
    long minimum = 0;
    long maximum = 0;
    std::span<const long> choices = {};
    std::size_t textLimit = 0;

    bool Accepts(long value) const;
};
const CSettingRule& RuleOf(CSetting setting);

// The header line and the four seats' name, plays and computer lines.
constexpr std::size_t CONFIG_HEAD_LINES = 13;

// One line after the four seats, with the program's default.
struct CConfigLine {
    CSetting setting;
    long defaultNumber = 0;
    const char* defaultText = "";
};

// A program's configuration file: its name, its first line and the order of
// the settings after the header and the four seats (name, plays, computer).
struct CConfigLayout {
    const char* fileName;
    const char* header;
    std::span<const CConfigLine> lines;

    // Null when the program has no such setting.
    const CConfigLine* Find(CSetting setting) const;
    std::size_t LineCount() const { return CONFIG_HEAD_LINES + lines.size(); }
};

extern const CConfigLayout ZIM_CONFIG;
extern const CConfigLayout QUARLE_CONFIG;
extern const CConfigLayout DROMMEL_CONFIG;
