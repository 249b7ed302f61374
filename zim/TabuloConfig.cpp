/*
 * Carries the settings between the document and the config file, with CConfigValues as the form in
 * between. ReadConfig fills the values from the document, lets LoadConfig change them and applies
 * them; WriteConfig goes the other way. ZimConfigValues and ApplyZimConfig mirror each other, so a
 * setting added to one belongs in the other too, or it is lost on saving or loading.
 * ZimRankingServices bundles what the ranking needs from the document.
 */
#include "zim/TabuloConfig.h"

#include "zim/TabuloDoc.h"

namespace {

// The two parts are joined as they are, so WindowsDirectory has to end in its own separator.
std::string ConfigPath(const CTabuloDoc& doc)
{
    return doc.WindowsDirectory + doc.ConfigFileName;
}

int Int(const CConfigValues& values, CSetting setting)
{
    return static_cast<int>(values.Number(setting));
}

} // namespace

CConfigValues ZimConfigValues(const CTabuloDoc& doc)
{
    CConfigValues values;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = doc.Seat(seat);
        values.seats[seat] = {player.Name, player.Plays, player.Computer};
    }
    values.SetNumber(CSetting::PointsToWin, doc.PointsToWin);
    values.SetNumber(CSetting::CardsPerPlayer, doc.CardsPerPlayer);
    values.SetNumber(CSetting::AnimateCards, doc.AnimateCards);
    values.SetNumber(CSetting::RuleLayAfterDraw, doc.RuleLayAfterDraw);
    values.SetNumber(CSetting::RuleEightOnEight, doc.RuleEightOnEight);
    values.SetNumber(CSetting::RuleJackAlways, doc.RuleJackAlways);
    values.SetNumber(CSetting::RuleAnythingOnFirstJack, doc.RuleAnythingOnFirstJack);
    values.SetNumber(CSetting::RuleEndRoundWhenOut, doc.RuleEndRoundWhenOut);
    values.SetNumber(CSetting::SoundOn, doc.SoundOn);
    values.SetNumber(CSetting::MusicOn, doc.MusicOn);
    values.SetText(CSetting::MidiFile, doc.MidiFile);
    values.SetNumber(CSetting::CardBack, doc.CardBack);
    values.SetNumber(CSetting::BackgroundColor, doc.BackgroundColor.Value());
    values.SetNumber(CSetting::ComputerMoveTime, doc.ComputerMoveTime);
    values.SetNumber(CSetting::LanguageBase, doc.LanguageBase);
    values.SetNumber(CSetting::CardSpeed, doc.CardSpeed);
    return values;
}

void ApplyZimConfig(CTabuloDoc& doc, const CConfigValues& values)
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = doc.Seat(seat);
        player.Name = values.seats[seat].Name;
        player.Plays = values.seats[seat].Plays;
        // InRound is not stored but set afresh from Plays, so applying values in the middle of a
        // round would put a seat whose InRound was cleared back into it.
        player.InRound = player.Plays;
        player.Computer = values.seats[seat].Computer;
    }
    doc.PointsToWin = Int(values, CSetting::PointsToWin);
    doc.CardsPerPlayer = Int(values, CSetting::CardsPerPlayer);
    doc.AnimateCards = Int(values, CSetting::AnimateCards);
    doc.RuleLayAfterDraw = Int(values, CSetting::RuleLayAfterDraw);
    doc.RuleEightOnEight = Int(values, CSetting::RuleEightOnEight);
    doc.RuleJackAlways = Int(values, CSetting::RuleJackAlways);
    doc.RuleAnythingOnFirstJack = Int(values, CSetting::RuleAnythingOnFirstJack);
    doc.RuleEndRoundWhenOut = Int(values, CSetting::RuleEndRoundWhenOut);
    doc.SoundOn = Int(values, CSetting::SoundOn);
    doc.MusicOn = Int(values, CSetting::MusicOn);
    doc.MidiFile = values.Text(CSetting::MidiFile);
    doc.CardBack = Int(values, CSetting::CardBack);
    // The colour is stored as the number Value() gives, and FromValue turns it back; unlike the
    // other numbers it does not pass through Int.
    doc.BackgroundColor = CColor::FromValue(values.Number(CSetting::BackgroundColor));
    doc.ComputerMoveTime = Int(values, CSetting::ComputerMoveTime);
    doc.LanguageBase = Int(values, CSetting::LanguageBase);
    doc.CardSpeed = Int(values, CSetting::CardSpeed);
}

bool ReadConfig(CTabuloDoc& doc, const CStringTable& strings, const CLanguageChooser& chooseLanguage)
{
    // What the document holds now are the defaults: they stand in for
    // anything the file lacks or holds out of range.
    CConfigValues values = ZimConfigValues(doc);
    CConfigStatus status = LoadConfig(doc.platform, strings, ConfigPath(doc), ZIM_CONFIG, values, chooseLanguage);
    // The values are applied whatever the status, so the result tells only whether the file was
    // read, not whether the document changed.
    ApplyZimConfig(doc, values);
    return status == CConfigStatus::Read;
}

bool WriteConfig(const CTabuloDoc& doc, const CStringTable& strings)
{
    return SaveConfig(doc.platform, strings, ConfigPath(doc), ZIM_CONFIG, ZimConfigValues(doc));
}

CRankingServices ZimRankingServices(CTabuloDoc& doc, const CStringTable& strings, CStandingsView& view)
{
    // The sound callback keeps a reference to doc, so the document must outlive the services
    // returned.
    return {doc.platform, strings, view, doc.WindowsDirectory + doc.RankingFileName, doc.LanguageBase, doc.SoundOn,
            [&doc](int slot) { doc.PlaySound(slot); }};
}
