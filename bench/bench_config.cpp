// Writes a game's configuration file with the defaults and the settings
// named on the command line, through the game's own writer, so the bench can
// start a program without its first-start questions:
//   bench_config GAME FOLDER [Name=Value ...]
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "BenchGameDocs.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/GameConfig.h"

namespace {

struct CGame {
    std::unique_ptr<CGameDoc> doc;
    const CStringTable* strings = nullptr;
};

CGame MakeGame(const std::string& name, CPlatform& platform)
{
#define GAME_DOC(game, Title)                                                                                 \
    if (name == #game)                                                                                          \
        return {std::make_unique<C##Title##Doc>(platform), &Title##Strings()};
    TAVOLETTE_GAMES(GAME_DOC)
#undef GAME_DOC
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: bench_config GAME FOLDER [Name=Value ...]\n";
        return 2;
    }
    CHeadlessPlatform platform;
    platform.settingsDirectory = argv[2];
    CGame game = MakeGame(argv[1], platform);
    if (!game.doc) {
        std::cerr << "bench_config: no game '" << argv[1] << "'\n";
        return 2;
    }
    const CConfigLayout& layout = game.doc->ConfigLayout();
    CConfigValues values = game.doc->ConfigValues();
    for (int index = 3; index < argc; ++index) {
        std::string setting = argv[index];
        std::size_t equals = setting.find('=');
        std::string name = setting.substr(0, equals);
        if (equals == std::string::npos || layout.IndexOf(name) < 0) {
            std::cerr << "bench_config: no setting '" << setting << "'\n";
            return 2;
        }
        values.SetNumber(layout, name, std::strtol(setting.c_str() + equals + 1, nullptr, 10));
    }
    game.doc->ApplyConfig(values);
    return WriteConfig(*game.doc, *game.strings) ? 0 : 1;
}
