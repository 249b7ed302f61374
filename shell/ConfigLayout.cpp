/*
 * Holds the rules for the settings all games share and answers questions about a layout's lines:
 * whether a number is acceptable, whether a setting changes play, and where a named line stands.
 */
#include "shell/ConfigLayout.h"

#include <algorithm>
#include <string_view>

#include "platform/Language.h"
#include "shell/TextLines.h"

namespace {

// The rules below keep spans on these arrays, not copies, so the arrays must live as long as the
// rules.
constexpr long CARD_SPEEDS[] = {10, 20, 40};
constexpr long LANGUAGES[] = {LANGUAGE_GERMAN, LANGUAGE_ENGLISH};

} // namespace

const CSettingRule FLAG_RULE{CValueKind::Flag};
const CSettingRule POINTS_TO_WIN_RULE{CValueKind::Number, 100, 99999};
const CSettingRule CARDS_PER_PLAYER_RULE{CValueKind::Number, 3, 6};
const CSettingRule COMPUTER_MOVE_TIME_RULE{CValueKind::Number, 200, 9999};
// The zeros are no range: a rule with choices never looks at its minimum and maximum.
const CSettingRule CARD_SPEED_RULE{CValueKind::Number, 0, 0, CARD_SPEEDS};
const CSettingRule LANGUAGE_RULE{CValueKind::Number, 0, 0, LANGUAGES};
const CSettingRule CARD_BACK_RULE{CValueKind::Number, 1, 4};
const CSettingRule COLOR_RULE{CValueKind::Number, 0, 0xFFFFFF};
const CSettingRule MIDI_FILE_RULE{CValueKind::Text, 0, 0, {}, LONG_LINE};

bool CSettingRule::Accepts(long value) const
{
    switch (kind) {
    case CValueKind::Flag:
        return value == 0 || value == 1;
    case CValueKind::Text:
        return true;
    case CValueKind::Number:
        break;
    }
    // Choices win over the range: a card speed of 30 is refused although it lies between 20 and
    // 40.
    if (!choices.empty())
        return std::find(choices.begin(), choices.end(), value) != choices.end();
    return value >= minimum && value <= maximum;
}

bool ChangesPlay(const CConfigLine& line)
{
    // The view makes the comparisons below go by characters instead of by pointer.
    std::string_view name = line.name;
    return line.rule->kind != CValueKind::Text &&
           (name == "PointsToWin" || name == "CardsPerPlayer" || name.starts_with("Rule"));
}

int CConfigLayout::IndexOf(const std::string& name) const
{
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (name == lines[index].name)
            return static_cast<int>(index);
    }
    return -1;
}
