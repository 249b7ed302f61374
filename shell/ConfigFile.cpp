/*
 * Turns a program's settings into a text file of one value per line and back, with the layout
 * deciding which lines follow the header and the seats. Numbers and texts sit in two parallel
 * vectors indexed by a line's place in the layout, so a CConfigValues fits only the layout it was
 * built with. DefaultConfig gives both vectors their size and has to come first. LoadConfig then
 * hands those defaults to ReadConfigFile as the fallback and decides by the returned status
 * whether to take over what was read or to write a new file through SaveConfig.
 */
#include "shell/ConfigFile.h"

#include <stdexcept>
#include <vector>

#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/ShellTexts.h"
#include "shell/TextLines.h"

namespace {

constexpr const char* INIT_LINE = "Init";

int AsFlag(long value)
{
    return value != 0 ? 1 : 0;
}

std::size_t IndexIn(const CConfigLayout& layout, const std::string& name)
{
    int index = layout.IndexOf(name);
    // The -1 for an unknown name must be caught before the cast, which would turn it into a huge
    // index.
    if (index < 0)
        throw std::out_of_range("no setting " + name + " in " + layout.fileName);
    return static_cast<std::size_t>(index);
}

int LanguageOf(const CConfigLayout& layout, const CConfigValues& values)
{
    return static_cast<int>(values.Number(layout, LANGUAGE_SETTING));
}

} // namespace

const std::array<const char*, SEAT_COUNT> DEFAULT_SEAT_NAMES = {"Peter", "Frank", "Tina", "Linda"};

long CConfigValues::Number(const CConfigLayout& layout, const std::string& name) const
{
    return numbers.at(IndexIn(layout, name));
}

const std::string& CConfigValues::Text(const CConfigLayout& layout, const std::string& name) const
{
    return texts.at(IndexIn(layout, name));
}

// Stores the value as given without asking the line's rule, so a caller checks it first, as
// LoadConfig does with IsLanguage.
void CConfigValues::SetNumber(const CConfigLayout& layout, const std::string& name, long value)
{
    numbers.at(IndexIn(layout, name)) = value;
}

void CConfigValues::SetText(const CConfigLayout& layout, const std::string& name, std::string value)
{
    texts.at(IndexIn(layout, name)) = std::move(value);
}

std::vector<std::pair<std::string, int>> PlaySettings(const CConfigLayout& layout, const CConfigValues& values)
{
    std::vector<std::pair<std::string, int>> chosen;
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        // Text lines never pass this test, so the number taken here is one the line's rule really
        // uses.
        if (ChangesPlay(layout.lines[index]))
            chosen.emplace_back(layout.lines[index].name, static_cast<int>(values.numbers.at(index)));
    }
    return chosen;
}

CConfigValues DefaultConfig(const CConfigLayout& layout, int languageBase)
{
    CConfigValues values;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        values.seats[seat] = {DEFAULT_SEAT_NAMES[seat], 1, seat == 0 ? 0 : 1};
    // Each line adds an entry to both vectors although its rule uses just one of them; that keeps
    // a single index valid for both.
    for (const CConfigLine& line : layout.lines) {
        values.numbers.push_back(line.defaultNumber);
        values.texts.emplace_back(line.defaultText);
    }
    // Has to follow the loop, which creates the entry and fills it with the layout's own default.
    // A layout without this line makes the call throw.
    values.SetNumber(layout, LANGUAGE_SETTING, languageBase);
    return values;
}

CConfigRead ReadConfigFile(const std::string& path, const CConfigLayout& layout, const CConfigValues& fallback)
{
    // Starting from a copy of the fallback means that a missing file or an "Init" file hands back
    // the defaults untouched. It also gives both vectors the size that the unchecked indexing
    // below relies on.
    CConfigRead result{CConfigStatus::Missing, fallback};
    auto reader = CLineReader::Open(path);
    if (!reader)
        return result;
    // The first line is compared with "Init" alone; any other text passes as the header and is
    // dropped.
    if (reader->ReadLine(LONG_LINE) == INIT_LINE) {
        result.status = CConfigStatus::Init;
        return result;
    }

    result.status = CConfigStatus::Read;
    CConfigValues& values = result.values;
    for (CSeatSettings& seat : values.seats) {
        seat.Name = reader->ReadLine(SHORT_LINE);
        seat.Plays = AsFlag(reader->ReadNumber());
        seat.Computer = AsFlag(reader->ReadNumber());
    }
    // The person's own seat cannot be switched off or handed to the computer.
    values.seats[0].Plays = 1;
    values.seats[0].Computer = 0;

    // The file holds no setting names, so a value belongs to a setting purely by position.
    // Reordering or inserting layout lines changes the meaning of files already written.
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const CSettingRule& rule = *layout.lines[index].rule;
        switch (rule.kind) {
        case CValueKind::Text:
            values.texts[index] = reader->ReadLine(rule.textLimit);
            break;
        case CValueKind::Flag:
            values.numbers[index] = AsFlag(reader->ReadNumber());
            break;
        case CValueKind::Number: {
            long number = reader->ReadNumber();
            // With a range of 3 to 6, a stored 8 gives way to the fallback and a 5 is kept. A
            // missing line reads as 0 and falls back too, unless the rule accepts 0; a missing
            // flag simply becomes 0.
            values.numbers[index] = rule.Accepts(number) ? number : fallback.numbers[index];
            break;
        }
        }
    }
    return result;
}

bool WriteConfigFile(const std::string& path, const CConfigLayout& layout, const CConfigValues& values)
{
    std::vector<std::string> lines;
    lines.reserve(layout.LineCount());
    lines.emplace_back(layout.header);
    for (const CSeatSettings& seat : values.seats) {
        // Cut to the limit the reader uses for this line, so that a name is read back as it was
        // written.
        lines.push_back(CutToCharacters(seat.Name, SHORT_LINE));
        lines.push_back(std::to_string(AsFlag(seat.Plays)));
        lines.push_back(std::to_string(AsFlag(seat.Computer)));
    }
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const CSettingRule& rule = *layout.lines[index].rule;
        switch (rule.kind) {
        case CValueKind::Text:
            lines.push_back(CutToCharacters(values.texts.at(index), rule.textLimit));
            break;
        case CValueKind::Flag:
            lines.push_back(std::to_string(AsFlag(values.numbers.at(index))));
            break;
        case CValueKind::Number:
            // Written without a range check; an unacceptable number is replaced when the file is
            // next read.
            lines.push_back(std::to_string(values.numbers.at(index)));
            break;
        }
    }
    return WriteLinesSafely(path, lines);
}

CConfigStatus LoadConfig(CPlatform& platform, const CStringTable& strings, const std::string& path,
                         const CConfigLayout& layout, CConfigValues& values, const CLanguageChooser& chooseLanguage)
{
    RemoveStaleTemporaries(path);
    // The defaults in `values` serve as the fallback and stay unchanged until a successful read
    // replaces them.
    CConfigRead read = ReadConfigFile(path, layout, values);
    switch (read.status) {
    case CConfigStatus::Read:
        values = std::move(read.values);
        break;
    case CConfigStatus::Missing: {
        // Without a file the language can only come from the defaults, so the announcement appears
        // in that one, before the person is asked.
        int languageBase = LanguageOf(layout, values);
        platform.MessageBox(strings.Load(languageBase + TEXT_CONFIG_UNREADABLE));
        if (chooseLanguage) {
            int chosen = chooseLanguage(languageBase);
            // An answer that is no known language base is ignored and the preset stays.
            if (IsLanguage(chosen))
                values.SetNumber(layout, LANGUAGE_SETTING, chosen);
        }
        // The result is not needed: SaveConfig has announced a failure, and the program goes on
        // with the values in memory.
        SaveConfig(platform, strings, path, layout, values);
        break;
    }
    case CConfigStatus::Init:
        SaveConfig(platform, strings, path, layout, values);
        break;
    }
    return read.status;
}

bool SaveConfig(CPlatform& platform, const CStringTable& strings, const std::string& path,
                const CConfigLayout& layout, const CConfigValues& values)
{
    if (WriteConfigFile(path, layout, values))
        return true;
    platform.MessageBox(strings.Load(LanguageOf(layout, values) + TEXT_CONFIG_UNWRITABLE));
    return false;
}
