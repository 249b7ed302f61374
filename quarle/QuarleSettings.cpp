/*
 * Lists Quarle's settings in one table and derives the layout of its configuration file from it.
 * Each row ties a key, a rule and a default to a member of CQuarleSettings, so a new setting needs
 * both the member and a row here.
 */
#include "quarle/QuarleSettings.h"

namespace {

using Field = CSettingField<CQuarleSettings>;
// Dark green: red 0, green 128, blue 0.
constexpr long TABLE_GREEN = 32768;

// The defaults that count are these, not the zeros in the struct: RuleTrumpOnTrump is 0 in a fresh
// object but 1 here. MidiFile takes its default from the fourth value, a text.
const Field QUARLE_SETTINGS[] = {
    {{"PointsToWin", &POINTS_TO_WIN_RULE, 100}, &CQuarleSettings::PointsToWin},
    {{"CardsPerPlayer", &CARDS_PER_PLAYER_RULE, 6}, &CQuarleSettings::CardsPerPlayer},
    {{"AnimateCards", &FLAG_RULE, 1}, &CQuarleSettings::AnimateCards},
    {{"SoundOn", &FLAG_RULE, 1}, &CQuarleSettings::SoundOn},
    {{"MusicOn", &FLAG_RULE, 1}, &CQuarleSettings::MusicOn},
    {{"MidiFile", &MIDI_FILE_RULE, 0, "songreis.mid"}, &CQuarleSettings::MidiFile},
    {{"CardBack", &CARD_BACK_RULE, 1}, &CQuarleSettings::CardBack},
    {{"BackgroundColor", &COLOR_RULE, TABLE_GREEN}, &CQuarleSettings::BackgroundColor},
    {{"ComputerMoveTime", &COMPUTER_MOVE_TIME_RULE, 400}, &CQuarleSettings::ComputerMoveTime},
    {{"LanguageBase", &LANGUAGE_RULE, LANGUAGE_GERMAN}, &CQuarleSettings::LanguageBase},
    {{"RuleTrumpOnTrump", &FLAG_RULE, 1}, &CQuarleSettings::RuleTrumpOnTrump},
    {{"ShowTrickWinner", &FLAG_RULE, 1}, &CQuarleSettings::ShowTrickWinner},
    {{"RuleTrickPoints", &FLAG_RULE, 1}, &CQuarleSettings::RuleTrickPoints},
    {{"CardSpeed", &CARD_SPEED_RULE, 40}, &CQuarleSettings::CardSpeed},
    {{"BavarianDeck", &FLAG_RULE, 0}, &CQuarleSettings::BavarianDeck},
};

} // namespace

CSettingsTable<CQuarleSettings> QuarleSettingsTable()
{
    return QUARLE_SETTINGS;
}

const CConfigLayout& QuarleConfigLayout()
{
    // Built once on the first call; the returned reference stays valid.
    static const CConfigLayout layout =
        LayoutOf("Quarle.ini", "Quarle Initialisierungsdatei", QuarleSettingsTable());
    return layout;
}
