/*
 * Feeds arbitrary bytes to a program as its settings file and requires that reading and saving
 * agree. FuzzSettingsFile leads the run: it writes the input where the document looks for its
 * file, checks what the plain reader makes of it, then lets a document load the same file and
 * checks its record and seats. Next it saves, loads a second document from the result, compares
 * the two and saves again. The order matters, since the first save replaces the input bytes.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/StringTable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/ConfigFile.h"
#include "shell/GameConfig.h"
#include "shell/SettingsTable.h"
#include "shell/TextLines.h"
#include "FuzzSupport.h"

namespace fuzz {

// Every line of the raw values is within its rule, every seat as the reader
// promises.
inline void CheckValues(const CConfigLayout& layout, const CConfigValues& values)
{
    for (const CSeatSettings& seat : values.seats) {
        Require(IsBoundedText(seat.Name, SHORT_LINE), "seat name is no short valid text");
        // Compared with 0 and 1 rather than tested for truth, so a stored 2 fails here.
        Require(seat.Plays == 0 || seat.Plays == 1, "plays is no flag");
        Require(seat.Computer == 0 || seat.Computer == 1, "computer is no flag");
    }
    Require(values.seats[0].Plays == 1 && values.seats[0].Computer == 0, "the person's seat was given away");
    // Both lists have one entry per layout line, whatever its kind, because the loop below indexes
    // them by line.
    Require(values.numbers.size() == layout.lines.size() && values.texts.size() == layout.lines.size(),
            "values do not match the layout");
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const CSettingRule& rule = *layout.lines[index].rule;
        // The rule's kind says which list holds the line's value; the entry in the other list is
        // not looked at.
        if (rule.kind == CValueKind::Text)
            Require(IsBoundedText(values.texts[index], rule.textLimit), "text setting out of bounds");
        else
            Require(rule.Accepts(values.numbers[index]), layout.lines[index].name);
    }
}

// The settings record holds what the table's rules allow.
template <typename TSettings>
void CheckRecord(CSettingsTable<TSettings> table, const TSettings& settings)
{
    for (const CSettingField<TSettings>& field : table) {
        // The variant holds member pointers of different types. Visiting it picks the check at
        // compile time: strings by length, colours through their Value(), the rest as plain
        // numbers.
        std::visit(
            [&](auto member) {
                const auto& value = settings.*member;
                using TValue = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<TValue, std::string>)
                    Require(IsBoundedText(value, field.line.rule->textLimit), field.line.name);
                else if constexpr (std::is_same_v<TValue, CColor>)
                    Require(field.line.rule->Accepts(value.Value()), field.line.name);
                else
                    Require(field.line.rule->Accepts(value), field.line.name);
            },
            field.member);
    }
}

// Meant for a document just loaded, before a round could make InRound differ from Plays.
template <typename TDoc>
void CheckSeats(const TDoc& doc)
{
    for (const CPlayer& seat : doc.Seats()) {
        Require(seat.InRound == seat.Plays, "a seat's InRound does not follow Plays");
        Require(IsBoundedText(seat.Name, SHORT_LINE), "seat name is no short valid text");
    }
    Require(doc.Seat(0).Plays == 1 && doc.Seat(0).Computer == 0, "the person's seat was given away");
}

template <typename TDoc>
bool SameSettings(const TDoc& one, const TDoc& other)
{
    // Only the seat fields the file carries count here; scores and hands are left out.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& a = one.Seat(seat);
        const CPlayer& b = other.Seat(seat);
        if (a.Name != b.Name || a.Plays != b.Plays || a.Computer != b.Computer)
            return false;
    }
    return one.settings == other.settings;
}

// `data` as a program's settings file: read as at start-up, every value in
// range; written and read again, the same values; written once more, the
// same bytes.
template <typename TDoc, typename TSettings>
void FuzzSettingsFile(const std::uint8_t* data, std::size_t size, const CStringTable& strings,
                      CSettingsTable<TSettings> table)
{
    // Shared by all inputs of one instantiation, so the folder and the recording switch are set
    // again on each call.
    static CHeadlessPlatform platform;
    platform.settingsDirectory = ScratchFolder();
    platform.recording = false;
    // Hands the language base back unchanged, so that the raw values and the document's can be
    // compared below.
    const auto keepLanguage = [](int languageBase) { return languageBase; };

    TDoc doc(platform);
    const std::string path = doc.ConfigPath();
    WriteInput(path, data, size);

    // The reader alone, against the program's defaults.
    const CConfigLayout& layout = doc.ConfigLayout();
    // Copied before ReadConfig changes the document, so these are still its defaults.
    const CConfigValues defaults = doc.ConfigValues();
    CConfigRead raw = ReadConfigFile(path, layout, defaults);
    Require(raw.status != CConfigStatus::Missing, "a regular file did not open");
    CheckValues(layout, raw.values);

    // As the program starts.
    ReadConfig(doc, strings, keepLanguage);
    CheckRecord(table, doc.settings);
    CheckSeats(doc);
    // Only a file read with status Read has to match the document value for value.
    if (raw.status == CConfigStatus::Read)
        Require(raw.values == doc.ConfigValues(), "the document changed what the file said");

    Require(WriteConfig(doc, strings), "settings could not be saved");
    const std::string saved = ReadWhole(path);
    // A new document starts from defaults, so what it holds afterwards came from the saved file.
    TDoc again(platform);
    Require(ReadConfig(again, strings, keepLanguage), "saved settings did not read as a file");
    Require(SameSettings(doc, again), "settings changed on the way through the file");
    Require(WriteConfig(again, strings), "settings could not be saved twice");
    Require(ReadWhole(path) == saved, "saving the same settings wrote other bytes");
}

} // namespace fuzz
