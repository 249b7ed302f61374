/*
 * Describes each setting once as data: its name, the rule for its values, its default and the
 * member that holds it. The settings table and the layout of the configuration file both come from
 * these rows, so a new setting needs a member and a row.
 */
#include "zim/ZimSettings.h"

namespace {

using Field = CSettingField<CZimSettings>;
// Dark green: red 0, green 128, blue 0.
constexpr long TABLE_GREEN = 32768;

// These defaults are not the struct's own zeros: RuleEightOnEight is 1 here but 0 in a fresh
// CZimSettings. MidiFile is text, so its default is the name in fourth place.
const Field ZIM_SETTINGS[] = {
    {{"PointsToWin", &POINTS_TO_WIN_RULE, 200}, &CZimSettings::PointsToWin},
    {{"CardsPerPlayer", &CARDS_PER_PLAYER_RULE, 5}, &CZimSettings::CardsPerPlayer},
    {{"AnimateCards", &FLAG_RULE, 1}, &CZimSettings::AnimateCards},
    {{"RuleLayAfterDraw", &FLAG_RULE, 0}, &CZimSettings::RuleLayAfterDraw},
    {{"RuleEightOnEight", &FLAG_RULE, 1}, &CZimSettings::RuleEightOnEight},
    {{"RuleJackAlways", &FLAG_RULE, 1}, &CZimSettings::RuleJackAlways},
    {{"RuleAnythingOnFirstJack", &FLAG_RULE, 1}, &CZimSettings::RuleAnythingOnFirstJack},
    {{"RuleEndRoundWhenOut", &FLAG_RULE, 0}, &CZimSettings::RuleEndRoundWhenOut},
    {{"SoundOn", &FLAG_RULE, 1}, &CZimSettings::SoundOn},
    {{"MusicOn", &FLAG_RULE, 1}, &CZimSettings::MusicOn},
    {{"MidiFile", &MIDI_FILE_RULE, 0, "gailrdge.mid"}, &CZimSettings::MidiFile},
    {{"CardBack", &CARD_BACK_RULE, 1}, &CZimSettings::CardBack},
    {{"BackgroundColor", &COLOR_RULE, TABLE_GREEN}, &CZimSettings::BackgroundColor},
    {{"ComputerMoveTime", &COMPUTER_MOVE_TIME_RULE, 400}, &CZimSettings::ComputerMoveTime},
    // The system's language replaces it when the defaults are made.
    {{"LanguageBase", &LANGUAGE_RULE, LANGUAGE_GERMAN}, &CZimSettings::LanguageBase},
    {{"CardSpeed", &CARD_SPEED_RULE, 40}, &CZimSettings::CardSpeed},
};

} // namespace

CSettingsTable<CZimSettings> ZimSettingsTable()
{
    return ZIM_SETTINGS;
}

const CConfigLayout& ZimConfigLayout()
{
    // Built on the first call and kept, so the returned reference stays good.
    static const CConfigLayout layout = LayoutOf("zim32.ini", "Zim Zim Initialisierungsdatei", ZimSettingsTable());
    return layout;
}
