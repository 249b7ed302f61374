#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Color.h"
#include "shell/ConfigFile.h"
#include "shell/ConfigLayout.h"

// One setting of a game's settings record: its line in the configuration
// file (name, rule, default) and the record's member that holds it. A game's
// table lists its settings in file order; the file reader and writer, the
// defaults, the settings sheet's range checks and the tests all read it.
template <typename TSettings>
struct CSettingField {
    CConfigLine line;
    std::variant<int TSettings::*, std::string TSettings::*, CColor TSettings::*> member;
};

template <typename TSettings>
using CSettingsTable = std::span<const CSettingField<TSettings>>;

template <typename TSettings>
CConfigLayout LayoutOf(std::string fileName, std::string header, CSettingsTable<TSettings> table)
{
    CConfigLayout layout{std::move(fileName), std::move(header), {}};
    for (const CSettingField<TSettings>& field : table)
        layout.lines.push_back(field.line);
    return layout;
}

// Copies the record's values into the file's lines, by the table's order.
template <typename TSettings>
void StoreSettings(CSettingsTable<TSettings> table, const TSettings& settings, CConfigValues& values)
{
    values.numbers.assign(table.size(), 0);
    values.texts.assign(table.size(), std::string());
    for (std::size_t index = 0; index < table.size(); ++index) {
        std::visit(
            [&](auto member) {
                const auto& value = settings.*member;
                using TValue = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<TValue, std::string>)
                    values.texts[index] = value;
                else if constexpr (std::is_same_v<TValue, CColor>)
                    values.numbers[index] = value.Value();
                else
                    values.numbers[index] = value;
            },
            table[index].member);
    }
}

// Takes the file's lines over into the record.
template <typename TSettings>
void LoadSettings(CSettingsTable<TSettings> table, const CConfigValues& values, TSettings& settings)
{
    for (std::size_t index = 0; index < table.size(); ++index) {
        std::visit(
            [&](auto member) {
                auto& value = settings.*member;
                using TValue = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<TValue, std::string>)
                    value = values.texts.at(index);
                else if constexpr (std::is_same_v<TValue, CColor>)
                    value = CColor::FromValue(values.numbers.at(index));
                else
                    value = static_cast<int>(values.numbers.at(index));
            },
            table[index].member);
    }
}

// The settings that change play (ChangesPlay), by name, as a game record
// lists them.
template <typename TSettings>
std::vector<std::pair<std::string, int>> PlaySettings(CSettingsTable<TSettings> table, const TSettings& settings)
{
    CConfigValues values;
    StoreSettings(table, settings, values);
    return PlaySettings(LayoutOf({}, {}, table), values);
}

// The record as the table's defaults make it.
template <typename TSettings>
TSettings DefaultSettings(CSettingsTable<TSettings> table)
{
    CConfigValues values;
    for (const CSettingField<TSettings>& field : table) {
        values.numbers.push_back(field.line.defaultNumber);
        values.texts.emplace_back(field.line.defaultText);
    }
    TSettings settings;
    LoadSettings(table, values, settings);
    return settings;
}
