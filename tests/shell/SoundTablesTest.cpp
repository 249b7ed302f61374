#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/SoundTables.h"

namespace {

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
    EXPECT_TRUE(fs::is_regular_file(assets / game / tune)) << game << ": " << tune;
}

} // namespace

TEST(SoundTables, EveryNamedFileShipsWithItsProgram)
{
    ExpectShipped(ZIM_SOUND_TABLE, ZIM_TUNE, "zim");
    ExpectShipped(QUARLE_SOUND_TABLE, QUARLE_TUNE, "quarle");
    ExpectShipped(DROMMEL_SOUND_TABLE, DROMMEL_TUNE, "drommel");
}
