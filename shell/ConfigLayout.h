#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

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

// The rules of the settings every game has; each is written here once.
extern const CSettingRule FLAG_RULE;
extern const CSettingRule POINTS_TO_WIN_RULE;
extern const CSettingRule CARDS_PER_PLAYER_RULE;
extern const CSettingRule COMPUTER_MOVE_TIME_RULE;
extern const CSettingRule CARD_SPEED_RULE;
extern const CSettingRule LANGUAGE_RULE;
extern const CSettingRule CARD_BACK_RULE;
// The table colour as the file keeps it: red + 256·green + 65536·blue.
extern const CSettingRule COLOR_RULE;
extern const CSettingRule MIDI_FILE_RULE;

// One line of a configuration file after the header and the four seats, as
// the reader and writer see it: its setting's name, rule and default.
struct CConfigLine {
    const char* name;
    const CSettingRule* rule;
    long defaultNumber = 0;
    const char* defaultText = "";
};

// A setting that changes play, as a game record's rules line lists it: the
// points to win, the cards dealt and every rule ("Rule…"), all numbers.
bool ChangesPlay(const CConfigLine& line);

// The header line and the four seats' name, plays and computer lines.
constexpr std::size_t CONFIG_HEAD_LINES = 13;
// The name of the line that holds the language.
constexpr char LANGUAGE_SETTING[] = "LanguageBase";

// A program's configuration file: its name, its first line and its lines
// after the header and the four seats, in file order.
struct CConfigLayout {
    std::string fileName;
    std::string header;
    std::vector<CConfigLine> lines;

    std::size_t LineCount() const { return CONFIG_HEAD_LINES + lines.size(); }
    // The index of the named line, or -1.
    int IndexOf(const std::string& name) const;
};
