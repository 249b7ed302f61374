#include "shell/ConfigLayout.h"

#include <algorithm>
#include <array>

#include "shell/TextLines.h"

namespace {

constexpr long CARD_SPEEDS[] = {10, 20, 40};
constexpr long LANGUAGE_BASES[] = {1000, 5000};
// The table colour as the file keeps it: red + 256·green + 65536·blue.
constexpr long COLOR_MAXIMUM = 0xFFFFFF;
// Dark green: red 0, green 128, blue 0.
constexpr long TABLE_GREEN = 32768;
// Replaced by the system's language when the defaults are made.
constexpr long GERMAN = 1000;

} // namespace

const CSettingRule& RuleOf(CSetting setting)
{
    static const CSettingRule flag{CValueKind::Flag};
    static const CSettingRule pointsToWin{CValueKind::Number, 100, 99999};
    static const CSettingRule cardsPerPlayer{CValueKind::Number, 3, 6};
    static const CSettingRule computerMoveTime{CValueKind::Number, 200, 9999};
    static const CSettingRule cardSpeed{CValueKind::Number, 0, 0, CARD_SPEEDS};
    static const CSettingRule languageBase{CValueKind::Number, 0, 0, LANGUAGE_BASES};
    static const CSettingRule cardBack{CValueKind::Number, 1, 4};
    static const CSettingRule backgroundColor{CValueKind::Number, 0, COLOR_MAXIMUM};
    static const CSettingRule midiFile{CValueKind::Text, 0, 0, {}, LONG_LINE};

    switch (setting) {
    case CSetting::PointsToWin:
        return pointsToWin;
    case CSetting::CardsPerPlayer:
        return cardsPerPlayer;
    case CSetting::ComputerMoveTime:
        return computerMoveTime;
    case CSetting::CardSpeed:
        return cardSpeed;
    case CSetting::LanguageBase:
        return languageBase;
    case CSetting::CardBack:
        return cardBack;
    case CSetting::BackgroundColor:
        return backgroundColor;
    case CSetting::MidiFile:
        return midiFile;
    default:
        return flag;
    }
}

namespace {

constexpr CConfigLine ZIM_LINES[] = {
    {CSetting::PointsToWin, 200},
    {CSetting::CardsPerPlayer, 5},
    {CSetting::AnimateCards, 1},
    {CSetting::RuleLayAfterDraw, 0},
    {CSetting::RuleEightOnEight, 1},
    {CSetting::RuleJackAlways, 1},
    {CSetting::RuleAnythingOnFirstJack, 1},
    {CSetting::RuleEndRoundWhenOut, 0},
    {CSetting::SoundOn, 1},
    {CSetting::MusicOn, 1},
    {CSetting::MidiFile, 0, "gailrdge.mid"},
    {CSetting::CardBack, 1},
    {CSetting::BackgroundColor, TABLE_GREEN},
    {CSetting::ComputerMoveTime, 400},
    {CSetting::LanguageBase, GERMAN},
    {CSetting::CardSpeed, 40},
};

constexpr CConfigLine QUARLE_LINES[] = {
    {CSetting::PointsToWin, 100},
    {CSetting::CardsPerPlayer, 6},
    {CSetting::AnimateCards, 1},
    {CSetting::SoundOn, 1},
    {CSetting::MusicOn, 1},
    {CSetting::MidiFile, 0, "songreis.mid"},
    {CSetting::CardBack, 1},
    {CSetting::BackgroundColor, TABLE_GREEN},
    {CSetting::ComputerMoveTime, 400},
    {CSetting::LanguageBase, GERMAN},
    {CSetting::RuleTrumpOnTrump, 1},
    {CSetting::ShowTrickWinner, 1},
    {CSetting::RuleTrickPoints, 1},
    {CSetting::CardSpeed, 40},
    {CSetting::BavarianDeck, 0},
};

constexpr CConfigLine DROMMEL_LINES[] = {
    {CSetting::PointsToWin, 150},
    {CSetting::CardsPerPlayer, 5},
    {CSetting::AnimateCards, 1},
    {CSetting::RuleSpadeNineLocks, 0},
    {CSetting::RuleClubNinePenalty, 0},
    {CSetting::RuleEndRoundWhenOut, 0},
    {CSetting::RuleRedSuitNineWild, 1},
    {CSetting::SoundOn, 1},
    {CSetting::MusicOn, 1},
    {CSetting::MidiFile, 0, "almesong.mid"},
    {CSetting::CardBack, 1},
    {CSetting::BackgroundColor, TABLE_GREEN},
    {CSetting::ComputerMoveTime, 400},
    {CSetting::LanguageBase, GERMAN},
    {CSetting::CardSpeed, 40},
};

} // namespace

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
    if (!choices.empty())
        return std::find(choices.begin(), choices.end(), value) != choices.end();
    return value >= minimum && value <= maximum;
}

const CConfigLine* CConfigLayout::Find(CSetting setting) const
{
    auto found = std::find_if(lines.begin(), lines.end(), [&](const CConfigLine& line) { return line.setting == setting; });
    return found == lines.end() ? nullptr : &*found;
}

const CConfigLayout ZIM_CONFIG{"zim32.ini", "Zim Zim Initialisierungsdatei", ZIM_LINES};
const CConfigLayout QUARLE_CONFIG{"Quarle.ini", "Quarle Initialisierungsdatei", QUARLE_LINES};
const CConfigLayout DROMMEL_CONFIG{"Drommel.ini", "Drommel Initialisierungsdatei", DROMMEL_LINES};
