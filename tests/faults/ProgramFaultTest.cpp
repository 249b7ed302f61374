// Each program started and played on its real window (offscreen) while its
// files, its sound or its cards fail it: it shows its own message where a
// person must know, and goes on playing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>

// Qt
#include <QTest>

// POSIX
#include <sys/stat.h>

#include "InputStorm.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/Watchdog.h"
#include "ShellTestSupport.h"
#include "StormPlatform.h"
#include "platform/StringTable.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "shell/GameCommands.h"
#include "shell/GameConfig.h"
#include "shell/GameDoc.h"
#include "shell/PlayTexts.h"
#include "shell/ShellTexts.h"
#include "shell/ui/GameProgram.h"
#include "shell/ui/GameWindow.h"

namespace fs = std::filesystem;

namespace {

// The order matters from TuneMissing to TuneIsRandom: BreaksTune tests for that range, so a new
// tune fault belongs between these two and another kind of fault outside them.
enum class CFault {
    ReadOnlySettingsFolder,
    SettingsFileIsAFolder,
    SettingsFolderIsAFile,
    DiskFullOnSave,
    NoAudioDevice,
    MissingWaves,
    CorruptWaves,
    TuneMissing,
    TuneCorrupt,
    TuneIsAPipe,
    TuneIsEndless,
    TuneIsRandom,
    NoCardDecks,
    DeckIsAPipe,
    GermanDeckIsEndless,
};

// The name becomes the end of the test's name, so it may hold only letters, digits and underscores
// and must be unique. The reason is printed when a check fails.
struct FaultCase {
    const char* name;
    CFault fault;
    const char* why;
};

const FaultCase FAULTS[] = {
    {"ReadOnlySettingsFolder", CFault::ReadOnlySettingsFolder, "a settings folder that takes no files"},
    {"SettingsFileIsAFolder", CFault::SettingsFileIsAFolder, "a folder where the settings file belongs"},
    {"SettingsFolderIsAFile", CFault::SettingsFolderIsAFile, "a file where the settings folder belongs"},
    {"DiskFullOnSave", CFault::DiskFullOnSave, "the disk fills up before a save"},
    {"NoAudioDevice", CFault::NoAudioDevice, "no sound device the system knows"},
    {"MissingWaves", CFault::MissingWaves, "the sound effects are gone"},
    {"CorruptWaves", CFault::CorruptWaves, "the sound effects are no waves"},
    {"TuneMissing", CFault::TuneMissing, "the tune named in the settings is gone"},
    {"TuneCorrupt", CFault::TuneCorrupt, "the tune is no MIDI file"},
    {"TuneIsAPipe", CFault::TuneIsAPipe, "opening a pipe waits for a writer for ever"},
    {"TuneIsEndless", CFault::TuneIsEndless, "/dev/zero never ends"},
    {"TuneIsRandom", CFault::TuneIsRandom, "/dev/urandom never ends either"},
    {"NoCardDecks", CFault::NoCardDecks, "the SVG card decks are not installed"},
    {"DeckIsAPipe", CFault::DeckIsAPipe, "the person's own French deck is a pipe"},
    {"GermanDeckIsEndless", CFault::GermanDeckIsEndless, "the person's own German deck is /dev/zero"},
};

// Generous: a start takes about a second.
constexpr auto START_DEADLINE = std::chrono::seconds(60);

// GoogleTest finds this by argument type and prints the row's name instead of the bytes of the
// struct.
void PrintTo(const FaultCase& row, std::ostream* out)
{
    *out << row.name;
}

bool BreaksSettings(CFault fault)
{
    return fault == CFault::ReadOnlySettingsFolder || fault == CFault::SettingsFileIsAFolder ||
           fault == CFault::SettingsFolderIsAFile;
}

bool BreaksTune(CFault fault)
{
    return fault >= CFault::TuneMissing && fault <= CFault::TuneIsRandom;
}

// NoCardDecks is left out on purpose: there the decks are absent, which the test expects to pass
// without a message, while a broken deck of one's own is reported.
bool BreaksDeck(CFault fault)
{
    return fault == CFault::DeckIsAPipe || fault == CFault::GermanDeckIsEndless;
}

// Sets an environment variable for as long as it lives.
class CEnvironmentVariable {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a string
    // literal does.
    CEnvironmentVariable(const char* name, const std::string& value) : m_name(name)
    {
        // The old value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~CEnvironmentVariable()
    {
        // A variable that did not exist before is removed again, as an empty one is not the same
        // as none.
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    CEnvironmentVariable(const CEnvironmentVariable&) = delete;
    CEnvironmentVariable& operator=(const CEnvironmentVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A generous deadline: the condition is met within a second when all is well.
bool WaitFor(const std::function<bool()>& condition)
{
    // qWait keeps the event loop running, so timers and messages can bring the condition about.
    // The last call after the loop decides the result, so a condition met just at the deadline
    // still counts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        QTest::qWait(5);
    return condition();
}

class ProgramFaultTest : public testing::TestWithParam<std::tuple<CStormGame, FaultCase>> {
protected:
    const CStormGame& Game() const { return std::get<0>(GetParam()); }
    const CGameProgram& Program() const { return Game().program(); }
    CFault Fault() const { return std::get<1>(GetParam()).fault; }
    // The test points XDG_CONFIG_HOME at the temporary home, so the settings of the person running
    // the tests stay out of it.
    std::string SettingsFolder() const { return home.Path() + "tavolette/"; }

    // The program's text by its German number, in the language it runs in.
    std::string Text(int germanId) const
    {
        // Needs the document, whose settings hold the language, so it can be called only after the
        // test has made it.
        return Program().strings().Load(InLanguage(germanId, doc->Common().LanguageBase));
    }
    // One of the texts every program has, by its offset.
    std::string ShellText(int offset) const
    {
        return Program().strings().Load(doc->Common().LanguageBase + offset);
    }

    // A copy of the program's data folder, its waves gone or garbled.
    std::string DataFolder()
    {
        const std::string real = TAVOLETTE_DATA_ROOT + Program().name + "/";
        // Only the two wave faults need a copy to spoil. The others use the installed folder,
        // which leaves the temporary data folder free for decks and tunes.
        if (Fault() != CFault::MissingWaves && Fault() != CFault::CorruptWaves)
            return real;
        fs::copy(real, data.Path(), fs::copy_options::recursive);
        for (const auto& entry : fs::directory_iterator(data.Path())) {
            if (entry.path().extension() != ".wav")
                continue;
            fs::remove(entry.path());
            if (Fault() == CFault::CorruptWaves)
                WriteWhole(entry.path().string(), "RIFF\x10\0\0\0WAVEfmt garbage");
        }
        return data.Path();
    }

    // The person's own copy of a deck, its SVG file a pipe or a device; the
    // German-suited faces chosen where the program has them.
    void BreakOwnDeck()
    {
        const bool german = Fault() == CFault::GermanDeckIsEndless;
        // The test sets XDG_DATA_HOME to this data folder for the deck faults, so "carddecks/"
        // below it is the person's own deck folder.
        const std::string deck = data.Path() + "carddecks/" + (german ? "svg-xskat-german" : "svg-standard") + "/";
        fs::create_directories(deck);
        // The index itself is sound and names deck.svgz, so the search succeeds and the trouble
        // begins only when that file is read.
        WriteWhole(deck + "index.desktop", "[KDE Backdeck]\nSVG=deck.svgz\n");
        if (german)
            fs::create_symlink("/dev/zero", deck + "deck.svgz");
        else
            ASSERT_EQ(::mkfifo((deck + "deck.svgz").c_str(), 0600), 0);
        // Only some programs have this setting; the others keep the faces they use anyway. The
        // wrapper is needed because a failed ASSERT leaves only the function it stands in.
        if (doc->ConfigLayout().IndexOf("BavarianDeck") >= 0) {
            ASSERT_NO_FATAL_FAILURE(SaveBavarianDeck());
        }
    }

    void SaveBavarianDeck()
    {
        // Starts from the document's current values, so that only the deck choice differs from
        // them in the file.
        CConfigValues values = doc->ConfigValues();
        values.SetNumber(doc->ConfigLayout(), "BavarianDeck", 1);
        ASSERT_TRUE(WriteConfigFile(doc->ConfigPath(), doc->ConfigLayout(), values));
    }

    // The settings file as the person left it: the tune it names is broken.
    void SaveBrokenTune()
    {
        std::string tune = data.File("tune.mid");
        // For TuneMissing nothing is written: the default case leaves a path in the data folder
        // where no file exists. The two devices replace the path itself.
        switch (Fault()) {
        case CFault::TuneCorrupt:
            WriteWhole(tune, "MThd this is no tune\n");
            break;
        case CFault::TuneIsAPipe:
            ASSERT_EQ(::mkfifo(tune.c_str(), 0600), 0);
            break;
        case CFault::TuneIsEndless:
            tune = "/dev/zero";
            break;
        case CFault::TuneIsRandom:
            tune = "/dev/urandom";
            break;
        default:
            break;
        }
        CConfigValues values = doc->ConfigValues();
        // Music has to be on for the tune to be tried. The test later expects the stored 1 to have
        // become 0.
        values.SetNumber(doc->ConfigLayout(), "MusicOn", 1);
        values.SetText(doc->ConfigLayout(), "MidiFile", tune);
        ASSERT_TRUE(WriteConfigFile(doc->ConfigPath(), doc->ConfigLayout(), values));
    }

    // Runs before the settings are read. The read-only case leaves the folder empty, since its
    // fault is applied later by UnderFault.
    void PrepareSettings()
    {
        fs::create_directories(SettingsFolder());
        // Apart from the settings faults, a person who has played before.
        if (Fault() == CFault::SettingsFileIsAFolder) {
            // A folder with the very name of the settings file, so it can be neither read nor
            // replaced as a file.
            fs::create_directories(doc->ConfigPath());
        } else if (BreaksTune(Fault())) {
            ASSERT_NO_FATAL_FAILURE(SaveBrokenTune());
        } else if (!BreaksSettings(Fault())) {
            ASSERT_TRUE(WriteConfig(*doc, Program().strings()));
        }
        // Comes after the settings are written: the Bavarian deck choice is saved into the same
        // file, and WriteConfig would overwrite it if it ran later.
        if (BreaksDeck(Fault())) {
            ASSERT_NO_FATAL_FAILURE(BreakOwnDeck());
        }
    }

    // Runs `step` with the settings folder or the disk failing as the case
    // asks.
    template <class Step>
    void UnderFault(Step step)
    {
        // The folder is read-only just while the step runs. A full disk is not handled here; the
        // test sets it up around the save itself.
        if (Fault() == CFault::ReadOnlySettingsFolder) {
            CReadOnlyFolder readOnly(SettingsFolder());
            step();
        } else {
            step();
        }
    }

    // home holds the settings; data takes whatever else a case needs: copied waves, a broken deck
    // or a tune.
    CTempFolder home;
    CTempFolder data;
    CModalAnswerer answerer;
    std::unique_ptr<CGameDoc> doc;
};

// Goes through a session in order: spoil the surroundings, start, compare the messages, save once,
// then play on. The messages are compared as whole lists, so an additional or repeated one fails
// as much as a missing one.
TEST_P(ProgramFaultTest, ShowsItsMessageAndPlaysOn)
{
    const CStormGame& game = Game();
    const CGameProgram& program = Program();
    // The environment is prepared before the sound system, platform and document are made, so that
    // they meet the fault from their first look at it.
    CEnvironmentVariable config("XDG_CONFIG_HOME", home.Path());
    std::optional<CEnvironmentVariable> audio;
    if (Fault() == CFault::NoAudioDevice)
        audio.emplace("SDL_AUDIODRIVER", "no-such-device");
    std::optional<CEnvironmentVariable> decks;
    std::optional<CEnvironmentVariable> ownDecks;
    // Both search paths lead to the temporary folder, which is empty in this case, so no deck is
    // found, neither a system one nor the person's own.
    if (Fault() == CFault::NoCardDecks) {
        decks.emplace("XDG_DATA_DIRS", data.Path());
        ownDecks.emplace("XDG_DATA_HOME", data.Path());
    }
    if (BreaksDeck(Fault()))
        ownDecks.emplace("XDG_DATA_HOME", data.Path());
    // Takes the folder's name with a plain file. PrepareSettings is skipped for this case below,
    // as create_directories cannot make a folder there.
    if (Fault() == CFault::SettingsFolderIsAFile)
        WriteWhole(home.File("tavolette"), "not a folder\n");
    // Watching starts before the program does, so that messages shown during the start are
    // recorded too.
    answerer.Watch();

    // Started as the program starts.
    const std::string dataFolder = DataFolder();
    auto sound = std::make_unique<CSdlSoundSystem>(dataFolder);
    // Holds for the unknown audio driver as well: the sound system is expected to open in silence
    // rather than fail.
    ASSERT_TRUE(sound->IsOpen()) << "no sound, not even silent";
    CStormPlatform platform(QString::fromStdString(program.title), std::move(sound), 2000000);
    doc = program.makeDoc(platform);
    doc->DataDirectory = dataFolder;
    if (Fault() != CFault::SettingsFolderIsAFile) {
        ASSERT_NO_FATAL_FAILURE(PrepareSettings());
    }
    // Kept for the full-disk case, where the file must have these same bytes after the failed
    // save.
    const std::string before = ReadWhole(doc->ConfigPath());
    // The language chooser returns the base it is given, so no choice of language changes the run.
    UnderFault([&] { ReadConfig(*doc, program.strings(), [](int languageBase) { return languageBase; }); });
    // Cards put down at once: the faults lie elsewhere.
    doc->Common().AnimateCards = 0;
    doc->CreateCards();
    CGameWindow window(platform, *doc, program);
    {
        // A file that blocks the start fails here, not by the driver's time-out.
        CWatchdog watchdog(data.Path(), START_DEADLINE);
        window.Start();
        ASSERT_FALSE(watchdog.Fired()) << "the table did not appear: " << std::get<1>(GetParam()).why;
    }

    std::vector<std::string> expected;
    // A settings fault is told twice at the start, first that the file cannot be read, then that
    // it cannot be written.
    if (BreaksSettings(Fault()))
        expected = {ShellText(TEXT_CONFIG_UNREADABLE), ShellText(TEXT_CONFIG_UNWRITABLE)};
    // The German deck is broken for every program, but only one that shows German-suited faces
    // reads it. The others must stay silent.
    const bool germanDeckUsed = Fault() == CFault::GermanDeckIsEndless && doc->GermanSuitedFaces();
    if (Fault() == CFault::DeckIsAPipe || germanDeckUsed)
        expected = {PlayStrings().Load(InLanguage(TEXT_DECK_UNREADABLE, doc->Common().LanguageBase))};
    if (BreaksTune(Fault())) {
        expected = {Text(program.frame().commandTexts.musicUnplayable)};
        // The message may come only after Start has returned, so the test waits for it with the
        // event loop running.
        EXPECT_TRUE(WaitFor([&] { return !answerer.messages.empty(); })) << "the broken tune went unsaid";
        EXPECT_EQ(doc->Common().MusicOn, 0);
        // Reads the file afresh, since the check above covers only the document in memory.
        // SaveBrokenTune stored 1 there, so a 0 proves that the program saved the change.
        CConfigRead stored = ReadConfigFile(doc->ConfigPath(), doc->ConfigLayout(), doc->ConfigValues());
        EXPECT_EQ(stored.values.Number(doc->ConfigLayout(), "MusicOn"), 0) << "music off is kept";
    }
    // Gives a late, unexpected message time to arrive before the lists are compared.
    QTest::qWait(20);
    EXPECT_EQ(answerer.messages, expected) << std::get<1>(GetParam()).why;
    // Without a usable deck the window must still have its full set of pictures to play with.
    if (Fault() == CFault::NoCardDecks || BreaksDeck(Fault())) {
        EXPECT_GE(window.Images().Size(), 37u) << "every face, the backs and the placeholder";
    }

    // A save, as after a change of colour: said when it fails, the old file
    // left whole.
    answerer.messages.clear();
    // The fault surrounds only this command. With the disk full for longer, other writes could
    // fail and add messages of their own.
    UnderFault([&] {
        if (Fault() == CFault::DiskFullOnSave) {
            CDiskFull full;
            window.Commands().OnBackgroundColor();
        } else {
            window.Commands().OnBackgroundColor();
        }
    });
    // Only the settings faults and the full disk touch the file being saved. With the other faults
    // the save must pass without a word.
    const bool saveFails = BreaksSettings(Fault()) || Fault() == CFault::DiskFullOnSave;
    EXPECT_EQ(answerer.messages,
              saveFails ? std::vector<std::string>{ShellText(TEXT_CONFIG_UNWRITABLE)}
                        : std::vector<std::string>{});
    if (Fault() == CFault::DiskFullOnSave) {
        EXPECT_EQ(ReadWhole(doc->ConfigPath()), before);
    }
    if (Fault() == CFault::SettingsFileIsAFolder) {
        // The failed save must not have removed the folder to put a file in its place.
        EXPECT_TRUE(fs::is_directory(doc->ConfigPath()));
    }

    // And the game goes on.
    CInputStorm storm(platform, window, *doc, game, 7, 400);
    // An empty text means that the storm of input found nothing wrong; otherwise the text is
    // printed with the failure. The census then checks the document the storm leaves behind.
    EXPECT_EQ(storm.Run(), "");
    EXPECT_EQ(game.census(*doc, window.Game()).Fault(), "");
}

// Each program meets each fault, so a new row in FAULTS adds one test per program. Game and fault
// names are joined without a separator, which GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramFaultTest,
                         testing::Combine(testing::ValuesIn(StormGames()), testing::ValuesIn(FAULTS)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
                         });

} // namespace
