// The tree `cmake --install` makes under a prefix of its own (the fixture in
// CMakeLists.txt), as a player's machine has it: each program finds its data
// folder inside the tree, every file it opens there is installed, and the
// menu entry, icons, manual pages and AppStream file point at each other.

// POSIX
#include <dlfcn.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "InstallGameList.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/SoundModule.h"
#include "shell/DataDirectory.h"

namespace {

namespace fs = std::filesystem;

struct CInstalledGame {
    std::string name;
    std::function<std::unique_ptr<CGameDoc>(CPlatform&)> makeDoc;
};

// Test names and messages show the game's name.
void PrintTo(const CInstalledGame& game, std::ostream* out)
{
    *out << game.name;
}

std::vector<CInstalledGame> Games()
{
    std::vector<CInstalledGame> games;
#define INSTALLED_GAME(game, Title)                                                                             \
    games.push_back({#game, [](CPlatform& platform) -> std::unique_ptr<CGameDoc> {                              \
                         return std::make_unique<C##Title##Doc>(platform);                                      \
                     }});
    TAVOLETTE_GAMES(INSTALLED_GAME)
#undef INSTALLED_GAME
    return games;
}

const fs::path kTree = TAVOLETTE_INSTALL_TREE;
const fs::path kShare = kTree / TAVOLETTE_INSTALL_SHAREDIR;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadGzip(const fs::path& path)
{
    std::string text;
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr)
        return text;
    char buffer[4096];
    for (int got; (got = gzread(file, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    gzclose(file);
    return text;
}

// What a command prints on its standard output.
std::string Output(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return text;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, got);
    pclose(pipe);
    return text;
}

// The options a --help text names, each once.
std::set<std::string> Options(const std::string& help)
{
    std::set<std::string> options;
    std::regex option(R"(--[a-z-]+)");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    return options;
}

// The value of KEY= in a desktop entry's main group, empty when missing.
std::string EntryValue(const std::string& entry, const std::string& key)
{
    std::smatch match;
    std::regex line("(^|\n)" + key + "=([^\n]*)");
    return std::regex_search(entry, match, line) ? match[2].str() : std::string();
}

// The files a manual names by a relative link: its style sheet and pictures.
std::vector<std::string> LinkedFiles(const std::string& html)
{
    std::vector<std::string> files;
    std::regex link(R"re((href|src)="([^"#:]+)")re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), link); it != std::sregex_iterator(); ++it)
        files.push_back((*it)[2].str());
    return files;
}

bool Inside(const fs::path& path, const fs::path& folder)
{
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

class InstallTree : public testing::TestWithParam<CInstalledGame> {
protected:
    const std::string& Name() const { return GetParam().name; }
    fs::path Program() const { return kTree / TAVOLETTE_INSTALL_BINDIR / Name(); }
    fs::path Data() const { return DataDirectoryFor(Program().string(), Name()); }
};

TEST_P(InstallTree, TheProgramFindsItsDataFolderInsideTheTree)
{
    ASSERT_TRUE(fs::is_regular_file(Program())) << Program();
    EXPECT_NE(fs::status(Program()).permissions() & fs::perms::others_exec, fs::perms::none);
    // Not the build tree's copy: the lookup goes from the installed binary.
    EXPECT_TRUE(Inside(Data(), kTree)) << Data();
    EXPECT_TRUE(fs::is_directory(Data())) << Data();
}

// Read in at run time, so no linker would miss it: the program's own lookup
// must find it in the tree, and it must load.
TEST_P(InstallTree, TheProgramFindsAndLoadsItsSoundModuleInsideTheTree)
{
    const fs::path module = SoundModuleFor(Program().string(), kSoundModuleName);
    EXPECT_TRUE(Inside(module, kTree)) << module;
    ASSERT_TRUE(fs::is_regular_file(module)) << module;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_NE(dlsym(handle, kSoundModuleEntry), nullptr);
}

TEST_P(InstallTree, EverySoundTuneManualAndIconTheProgramOpensIsInstalled)
{
    CHeadlessPlatform platform;
    std::unique_ptr<CGameDoc> doc = GetParam().makeDoc(platform);
    std::vector<std::string> opened;
    for (const char* sound : doc->SoundFiles()) {
        if (sound[0] != '\0')
            opened.emplace_back(sound);
    }
    opened.push_back(doc->Common().MidiFile);
    // The window's icon.
    opened.push_back(Name() + ".svg");
    for (const char* language : {"de", "en"}) {
        const std::string manual = "help/" + Name() + "-" + language + ".html";
        opened.push_back(manual);
        for (const std::string& linked : LinkedFiles(ReadFile(Data() / manual)))
            opened.push_back("help/" + linked);
    }
    for (const std::string& file : opened)
        EXPECT_TRUE(fs::is_regular_file(Data() / file)) << Name() << ": " << file;
}

TEST_P(InstallTree, TheMenuEntryStartsTheInstalledProgramWithItsIcon)
{
    const fs::path entryPath = kShare / "applications" / ("tavolette-" + Name() + ".desktop");
    const std::string entry = ReadFile(entryPath);
    ASSERT_FALSE(entry.empty()) << entryPath;
    EXPECT_EQ(EntryValue(entry, "Exec"), Program().string());
    EXPECT_EQ(EntryValue(entry, "TryExec"), Program().string());

    const std::string icon = EntryValue(entry, "Icon");
    EXPECT_EQ(icon, "tavolette-" + Name());
    const fs::path theme = kShare / "icons" / "hicolor";
    EXPECT_TRUE(fs::is_regular_file(theme / "scalable" / "apps" / (icon + ".svg"))) << icon;
    for (int size : std::initializer_list<int>{TAVOLETTE_ICON_SIZES}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::is_regular_file(theme / folder / "apps" / (icon + ".png"))) << folder;
    }
}

TEST_P(InstallTree, ManualPagesInBothLanguagesNameEveryOptionTheProgramHas)
{
    const std::set<std::string> options = Options(Output("'" + Program().string() + "' --help"));
    ASSERT_TRUE(options.contains("--help"));
    const fs::path man = kTree / TAVOLETTE_INSTALL_MANDIR;
    for (const fs::path& page : {man / "man6" / (Name() + ".6.gz"), man / "de" / "man6" / (Name() + ".6.gz")}) {
        const std::string text = ReadGzip(page);
        ASSERT_FALSE(text.empty()) << page;
        // The name line `man -k` and whatis read.
        EXPECT_NE(text.find("\n" + Name() + " \\- "), std::string::npos) << page;
        // roff writes a literal hyphen as \-.
        for (const std::string& option : options)
            EXPECT_NE(text.find(std::regex_replace(option, std::regex("-"), "\\-")), std::string::npos)
                << page << ": " << option;
    }
}

TEST_P(InstallTree, SoftwareCentreFileNamesTheProgramAndItsEntry)
{
    const std::string id = std::string(TAVOLETTE_APP_ID_BASE) + "." + Name();
    const std::string metainfo = ReadFile(kShare / "metainfo" / (id + ".metainfo.xml"));
    ASSERT_FALSE(metainfo.empty()) << id;
    EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<binary>" + Name() + "</binary>"), std::string::npos);
    const std::string entry = "tavolette-" + Name() + ".desktop";
    EXPECT_NE(metainfo.find(">" + entry + "</launchable>"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(kShare / "applications" / entry));
}

INSTANTIATE_TEST_SUITE_P(Games, InstallTree, testing::ValuesIn(Games()),
                         [](const testing::TestParamInfo<CInstalledGame>& game) { return game.param.name; });

} // namespace
