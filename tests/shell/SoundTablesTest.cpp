#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drommel/DrommelResources.h"
#include "drommel/DrommelSettings.h"
#include "quarle/QuarleResources.h"
#include "quarle/QuarleSettings.h"
#include "zim/ZimResources.h"
#include "zim/ZimSettings.h"

namespace {

// The tune a game plays unless the person chose another: the default of its
// "MidiFile" line.
template <typename TSettings>
std::string DefaultTune(CSettingsTable<TSettings> table)
{
    for (const CSettingField<TSettings>& field : table) {
        if (std::string(field.line.name) == "MidiFile")
            return field.line.defaultText;
    }
    ADD_FAILURE() << "no MidiFile line";
    return {};
}

// Every sound a program can play, and its tune, ship with it.
template <typename Table>
void ExpectShipped(const Table& table, const std::string& tune, const std::string& game)
{
    namespace fs = std::filesystem;
    const fs::path assets = TAVOLETTE_ASSETS;
    for (const char* name : table) {
        if (std::string(name).empty())
            continue;
        EXPECT_TRUE(fs::is_regular_file(assets / "sounds" / name)) << game << ": " << name;
    }
    EXPECT_FALSE(tune.empty()) << game;
    EXPECT_TRUE(fs::is_regular_file(assets / game / tune)) << game << ": " << tune;
}

} // namespace

TEST(SoundTables, EveryNamedFileShipsWithItsProgram)
{
    ExpectShipped(ZIM_SOUNDS, DefaultTune(ZimSettingsTable()), "zim");
    ExpectShipped(QUARLE_SOUNDS, DefaultTune(QuarleSettingsTable()), "quarle");
    ExpectShipped(DROMMEL_SOUNDS, DefaultTune(DrommelSettingsTable()), "drommel");
}
