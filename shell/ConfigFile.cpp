#include "shell/ConfigFile.h"

#include <vector>

#include "platform/Platform.h"
#include "platform/StringTable.h"
#include "shell/ShellTexts.h"
#include "shell/TextLines.h"

namespace {

constexpr const char* DEFAULT_NAMES[CONFIG_SEATS] = {"Peter", "Frank", "Tina", "Linda"};
constexpr const char* INIT_LINE = "Init";

int AsFlag(long value)
{
    return value != 0 ? 1 : 0;
}

bool IsLanguageBase(int languageBase)
{
    return RuleOf(CSetting::LanguageBase).Accepts(languageBase);
}

} // namespace

CConfigValues DefaultConfig(const CConfigLayout& layout, int languageBase)
{
    CConfigValues values;
    for (int seat = 0; seat < CONFIG_SEATS; ++seat)
        values.seats[seat] = {DEFAULT_NAMES[seat], 1, seat == 0 ? 0 : 1};
    for (const CConfigLine& line : layout.lines) {
        values.SetNumber(line.setting, line.defaultNumber);
        values.SetText(line.setting, line.defaultText);
    }
    values.SetNumber(CSetting::LanguageBase, languageBase);
    return values;
}

CConfigRead ReadConfigFile(const std::string& path, const CConfigLayout& layout, const CConfigValues& fallback)
{
    CConfigRead result{CConfigStatus::Missing, fallback};
    auto reader = CLineReader::Open(path);
    if (!reader)
        return result;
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

    for (const CConfigLine& line : layout.lines) {
        const CSettingRule& rule = RuleOf(line.setting);
        switch (rule.kind) {
        case CValueKind::Text:
            values.SetText(line.setting, reader->ReadLine(rule.textLimit));
            break;
        case CValueKind::Flag:
            values.SetNumber(line.setting, AsFlag(reader->ReadNumber()));
            break;
        case CValueKind::Number: {
            long number = reader->ReadNumber();
            values.SetNumber(line.setting, rule.Accepts(number) ? number : fallback.Number(line.setting));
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
        lines.push_back(CutToCharacters(seat.Name, SHORT_LINE));
        lines.push_back(std::to_string(AsFlag(seat.Plays)));
        lines.push_back(std::to_string(AsFlag(seat.Computer)));
    }
    for (const CConfigLine& line : layout.lines) {
        const CSettingRule& rule = RuleOf(line.setting);
        switch (rule.kind) {
        case CValueKind::Text:
            lines.push_back(CutToCharacters(values.Text(line.setting), rule.textLimit));
            break;
        case CValueKind::Flag:
            lines.push_back(std::to_string(AsFlag(values.Number(line.setting))));
            break;
        case CValueKind::Number:
            lines.push_back(std::to_string(values.Number(line.setting)));
            break;
        }
    }
    return WriteLinesSafely(path, lines);
}

CConfigStatus LoadConfig(CPlatform& platform, const CStringTable& strings, const std::string& path,
                         const CConfigLayout& layout, CConfigValues& values, const CLanguageChooser& chooseLanguage)
{
    RemoveStaleTemporaries(path);
    CConfigRead read = ReadConfigFile(path, layout, values);
    switch (read.status) {
    case CConfigStatus::Read:
        values = std::move(read.values);
        break;
    case CConfigStatus::Missing: {
        int languageBase = static_cast<int>(values.Number(CSetting::LanguageBase));
        platform.MessageBox(strings.Load(languageBase + TEXT_CONFIG_UNREADABLE));
        if (chooseLanguage) {
            int chosen = chooseLanguage(languageBase);
            if (IsLanguageBase(chosen))
                values.SetNumber(CSetting::LanguageBase, chosen);
        }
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
    int languageBase = static_cast<int>(values.Number(CSetting::LanguageBase));
    platform.MessageBox(strings.Load(languageBase + TEXT_CONFIG_UNWRITABLE));
    return false;
}
