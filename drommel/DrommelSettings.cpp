/*
 * Describes the settings in one table of name, value rule, default and target member, and derives
 * the layout of the configuration file from the same rows. A field added to the struct therefore
 * needs a row here to reach the file.
 */
#include "drommel/DrommelSettings.h"

namespace {

using Field = CSettingField<CDrommelSettings>;
// Dark green: red 0, green 128, blue 0.
constexpr long TABLE_GREEN = 32768;

// The number after the rule is the default; MidiFile has a text as well. Defaults can differ from
// the struct's initial values: RuleRedSuitNineWild is 0 in a fresh struct but 1 here.
const Field DROMMEL_SETTINGS[] = {
    {{"PointsToWin", &POINTS_TO_WIN_RULE, 150}, &CDrommelSettings::PointsToWin},
    {{"CardsPerPlayer", &CARDS_PER_PLAYER_RULE, 5}, &CDrommelSettings::CardsPerPlayer},
    {{"AnimateCards", &FLAG_RULE, 1}, &CDrommelSettings::AnimateCards},
    {{"RuleSpadeNineLocks", &FLAG_RULE, 0}, &CDrommelSettings::RuleSpadeNineLocks},
    {{"RuleClubNinePenalty", &FLAG_RULE, 0}, &CDrommelSettings::RuleClubNinePenalty},
    {{"RuleEndRoundWhenOut", &FLAG_RULE, 0}, &CDrommelSettings::RuleEndRoundWhenOut},
    {{"RuleRedSuitNineWild", &FLAG_RULE, 1}, &CDrommelSettings::RuleRedSuitNineWild},
    {{"SoundOn", &FLAG_RULE, 1}, &CDrommelSettings::SoundOn},
    {{"MusicOn", &FLAG_RULE, 1}, &CDrommelSettings::MusicOn},
    {{"MidiFile", &MIDI_FILE_RULE, 0, "almesong.mid"}, &CDrommelSettings::MidiFile},
    {{"CardBack", &CARD_BACK_RULE, 1}, &CDrommelSettings::CardBack},
    {{"BackgroundColor", &COLOR_RULE, TABLE_GREEN}, &CDrommelSettings::BackgroundColor},
    {{"ComputerMoveTime", &COMPUTER_MOVE_TIME_RULE, 400}, &CDrommelSettings::ComputerMoveTime},
    {{"LanguageBase", &LANGUAGE_RULE, LANGUAGE_GERMAN}, &CDrommelSettings::LanguageBase},
    {{"CardSpeed", &CARD_SPEED_RULE, 40}, &CDrommelSettings::CardSpeed},
};

} // namespace

CSettingsTable<CDrommelSettings> DrommelSettingsTable()
{
    return DROMMEL_SETTINGS;
}

const CConfigLayout& DrommelConfigLayout()
{
    // Laid out on the first call only; later calls return the same object.
    static const CConfigLayout layout =
        LayoutOf("Drommel.ini", "Drommel Initialisierungsdatei", DrommelSettingsTable());
    return layout;
}
