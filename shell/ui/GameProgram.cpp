/*
 * Runs a game program from its command line, with everything specific to one game taken from the
 * CGameProgram passed in. RunGameProgram picks the mode: help and version only print, self-play
 * runs rounds on the console, and anything else opens the desktop window. Only the desktop path
 * creates a QApplication. There the sound, platform, document and window are built in that order,
 * each using the ones before it, until the event loop takes over.
 */
#include "shell/ui/GameProgram.h"

// Std
#include <cstring>
#include <fstream>
#include <iostream>

// Qt
#include <QApplication>
#include <QTimer>

#include "platform/StringTable.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/DeferredSoundSystem.h"
#include "platform/qt/SoundModule.h"
#include "shell/DataDirectory.h"
#include "shell/GameConfig.h"
#include "shell/GameDoc.h"
#include "shell/GameTable.h"
#include "shell/KeptGameFile.h"
#include "shell/PlaySettingsFile.h"
#include "shell/SelfPlayCommand.h"
#include "shell/ui/GameWindow.h"
#include "shell/ui/InfoDlg.h"
#include "shell/ui/LanguageDlg.h"

namespace {

// The game's settings file layout, which names its rules and their ranges.
CConfigLayout SettingsLayout(const CGameProgram& game)
{
    // The layout can only be asked of a document, so one is made on a headless platform and
    // dropped again at the end of the statement. The platform is a local of its own because the
    // document needs it while it lives.
    CHeadlessPlatform platform;
    return game.makeDoc(platform)->ConfigLayout();
}

void PrintUsage(const CGameProgram& game, std::ostream& out)
{
    // The second line is indented by the name's length plus 8, for "Usage: " (7) and the blank
    // after the name. A three-letter name gives 11 blanks, which puts "[--rule" right below
    // "[--help]".
    out << "Usage: " << game.name << " [--help] [--version] [--selfplay ROUNDS [--seed N] [--record FILE]\n"
        << std::string(game.name.size() + 8, ' ') << "[--rule NAME=VALUE]... [--seats LIST]]\n"
        << "\n"
        << game.summary << "\n"
        << "\n"
           "  --help               show this text\n"
           "  --version            show the version\n";
    PrintSelfPlayOptions(SettingsLayout(game), out);
    out << "  --bench-demo         for measuring: the computer plays all four seats in the\n"
           "                       window; nothing of it is stored\n";
}

// Returns 0 on success, 1 when the record file cannot be opened or written, and 2 when the command
// itself is refused.
int RunHeadless(const CGameProgram& game, int argc, char** argv)
{
    // Starts at argv + 1 to leave out the program's own name.
    CSelfPlayCommand command = ReadSelfPlayCommand({argv + 1, argv + argc}, SettingsLayout(game));
    if (!command.refusal.empty()) {
        std::cerr << game.name << ": " << command.refusal << "\n";
        if (command.showUsage)
            PrintUsage(game, std::cerr);
        return 2;
    }
    CSelfPlayRequest& request = command.request;
    const std::string& recordPath = command.recordPath;
    std::ofstream record;
    if (!recordPath.empty()) {
        // Opened before any round is played, so a bad path is reported at once and not after a
        // long run. An existing file is emptied.
        record.open(recordPath, std::ios::out | std::ios::trunc);
        if (!record) {
            std::cerr << game.name << ": cannot write '" << recordPath << "'\n";
            return 1;
        }
        // The request only points to the stream, which therefore has to live until selfPlay has
        // returned.
        request.record = &record;
    }
    PrintSelfPlay(game.selfPlay(request), std::cout);
    // Closing flushes what is still buffered, so a full disk shows up here at the latest. Closing
    // a stream that was never opened also sets the fail state, hence the test for a path in the
    // next condition.
    record.close();
    if (!recordPath.empty() && record.fail()) {
        std::cerr << game.name << ": writing '" << recordPath << "' failed\n";
        return 1;
    }
    return 0;
}

// Closing the dialog without accepting keeps the language base that was passed in.
int AskLanguage(const CStringTable& strings, int languageBase)
{
    CLanguageDlg dialog(strings, languageBase, nullptr);
    return dialog.exec() == QDialog::Accepted ? dialog.LanguageBase() : languageBase;
}

// The info window without its button, for a second while the table is made.
void ShowStartScreen(const CGameProgram& game, CQtPlatform& platform, const CGameDoc& doc)
{
    const CStringTable& strings = game.strings();
    const CProgramFacts& facts = game.facts();
    QString title = QString::fromStdString(strings.Load(facts.titleText));
    CInfoContent content{title, QString::fromStdString(facts.version),
                         QString::fromStdString(doc.German() ? facts.dateGerman : facts.dateEnglish)};
    // A local object, so the start screen disappears when the function returns after its wait.
    CInfoDlg splash(strings, doc.Common().LanguageBase, content, CInfoDlg::CUse::StartScreen, nullptr);
    splash.setWindowTitle(title);
    splash.show();
    platform.Wait(1000);
}

bool HasArgument(int argc, char** argv, const char* wanted)
{
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], wanted) == 0)
            return true;
    }
    return false;
}

int RunDesktop(const CGameProgram& game, int argc, char** argv)
{
    bool demo = HasArgument(argc, argv, "--bench-demo");
    const CStringTable& strings = game.strings();
    // Must exist before the timers and widgets below, and before applicationFilePath is asked.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(game.title));
    QApplication::setDesktopFileName(QString::fromStdString("tavolette-" + game.name));
    const std::string program = QApplication::applicationFilePath().toStdString();
    std::string dataDirectory = DataDirectoryFor(program, game.name);
    // Moving the unique_ptr into the platform later changes only the owner, not the object's
    // address, so the raw pointer taken for the timer still points to the same sound system.
    auto sound = std::make_unique<CDeferredSoundSystem>(SoundModuleFor(program, kSoundModuleName), dataDirectory);
    // Read in once the start screen is up, before the first deal's sounds.
    QTimer::singleShot(50, [loader = sound.get()] { loader->LoadInBackground(); });
    CQtPlatform platform(QString::fromStdString(strings.Load(game.facts().titleText)), std::move(sound));

    // Declared after the platform and before the window, so destruction runs in reverse: the
    // window goes first, while the document and the platform it refers to still exist.
    std::unique_ptr<CGameDoc> doc = game.makeDoc(platform);
    doc->DataDirectory = dataDirectory;
    // A first start asks for the language before any window exists.
    ReadConfig(*doc, strings, [&strings](int languageBase) { return AskLanguage(strings, languageBase); });
    // Comes after ReadConfig, so the seats read from the settings cannot undo it.
    if (demo) {
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).Computer = 1;
    }
    // The play settings and the kept game both derive their paths from the document's ConfigPath.
    doc->Play = ReadPlaySettings(PlaySettingsPath(doc->ConfigPath()));
    doc->CreateCards();

    CGameWindow window(platform, *doc, game);
    // The bench's demo plays games of its own, never the person's.
    if (!demo)
        window.Game().KeepGameIn(KeptGamePath(doc->ConfigPath()));
    window.EndProgramWhenClosed();
    // The window object already exists here, but the game starts only after the start screen has
    // gone.
    ShowStartScreen(game, platform, *doc);
    window.Start();
    // With every seat the computer's, nobody starts a round's first turn.
    QTimer demoTurns;
    if (demo) {
        // Offers a turn every 100 ms once the event loop runs. The timer is declared after the
        // window and so destroyed before it, which keeps the captured reference valid for each
        // tick.
        QObject::connect(&demoTurns, &QTimer::timeout, [&window] { window.Game().OfferComputerTurn(); });
        demoTurns.start(100);
    }
    return app.exec();
}

} // namespace

int RunGameProgram(const CGameProgram& game, int argc, char** argv)
{
    // The arguments are read from left to right and the first of the three options decides:
    // "--help --selfplay 5" prints the help, while "--selfplay 5 --help" goes to RunHeadless with
    // all arguments. "--bench-demo" is not looked for here, so it has an effect only when none of
    // the three is present.
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--help") == 0) {
            PrintUsage(game, std::cout);
            return 0;
        }
        if (std::strcmp(argv[index], "--version") == 0) {
            std::cout << game.title << " (Tavolette) " << game.facts().version << "\n";
            return 0;
        }
        if (std::strcmp(argv[index], "--selfplay") == 0)
            return RunHeadless(game, argc, argv);
    }
    // A file name on the command line is no command: it is ignored.
    return RunDesktop(game, argc, argv);
}
