// Each program's menus in both languages, and its window while the
// computer plays, offscreen with real widgets.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Qt
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QString>
#include <QTimer>

#include "drommel/ui/DrommelGame.h"
#include "quarle/ui/QuarleGame.h"
#include "platform/qt/ViewWidget.h"
#include "shell/GameTable.h"
#include "shell/ui/GameProgram.h"
#include "shell/ui/GameWindow.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestWindow.h"
#include "zim/ui/ZimGame.h"

namespace {

constexpr int GERMAN = 1000;
constexpr int ENGLISH = 5000;

struct CWindowGame {
    const char* name;
    const CGameProgram& (*program)();
    // The game's own commands with an id in each language's menu.
    std::vector<std::pair<int, int>> ownPairs;
    // Menu titles that share a letter as the program has always shown them.
    std::vector<std::string> sharedGermanTitles;
    std::vector<std::string> sharedEnglishTitles;
    // The text refusing to close or restart while the computer plays.
    const char* busyGerman;
    const char* busyEnglish;
};

void PrintTo(const CWindowGame& game, std::ostream* out)
{
    *out << game.name;
}

const char* const BUSY_ENGLISH = "Please be kind enough to let your computer finish this move before choosing this function.";

const CWindowGame GAMES[] = {
    {"Zim", &ZimGame, {{32776, 32788}}, {}, {"&High score list / &Help"},
     "Bitte seien Sie so nett und lassen Ihren Rechner fertig spielen, bevor Sie diese Funktion ausführen.",
     BUSY_ENGLISH},
    {"Quarle", &QuarleGame, {}, {}, {"&High score list / &Help"},
     "Bitte seien Sie so nett und lassen Ihren Computer noch fertig spielen...", BUSY_ENGLISH},
    {"Drommel", &DrommelGame, {}, {}, {"&High score list / &Help"},
     "Bitte seien Sie so nett und lassen Ihren Computer noch fertig spielen...", BUSY_ENGLISH},
};

// The letter after the one '&' of a menu text, in lower case; nothing when
// the text has no '&', several, or one before anything but a letter. "&&"
// stands for a plain ampersand.
std::optional<char16_t> Mnemonic(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    std::optional<char16_t> letter;
    int marks = 0;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        if (shown[at] != QLatin1Char('&'))
            continue;
        if (at + 1 < shown.size() && shown[at + 1] == QLatin1Char('&')) {
            ++at;
            continue;
        }
        ++marks;
        if (at + 1 < shown.size() && shown[at + 1].isLetter())
            letter = shown[at + 1].toLower().unicode();
    }
    return marks == 1 ? letter : std::nullopt;
}

// Texts that share a mnemonic letter, each pair as "first / second".
std::vector<std::string> SharedMnemonics(const std::vector<std::string>& texts)
{
    std::vector<std::string> shared;
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            if (Mnemonic(texts[a]) && Mnemonic(texts[a]) == Mnemonic(texts[b]))
                shared.push_back(texts[a] + " / " + texts[b]);
        }
    }
    return shared;
}

class GameWindows : public ::testing::TestWithParam<CWindowGame> {
protected:
    GameWindows() : window(GetParam().program(), TAVOLETTE_DATA_ROOT + GetParam().program().name + "/") {}

    const CGameProgram& Program() const { return GetParam().program(); }
    CMenuBarLayout Menus(int languageBase) { return ShownMenus(window.Open(languageBase)); }

    // The commands whose German and English items carry ids of their own:
    // the shared ones with two ids, the German first, and the game's own.
    std::vector<std::pair<int, int>> LanguagePairs() const
    {
        std::vector<std::pair<int, int>> pairs = GetParam().ownPairs;
        std::set<CShellCommand> seen;
        for (const auto& [id, command] : Program().frame().commandIds) {
            if (!seen.insert(command).second)
                continue;
            std::vector<int> ids;
            for (const auto& [other, same] : Program().frame().commandIds) {
                if (same == command)
                    ids.push_back(other);
            }
            if (ids.size() == 2)
                pairs.emplace_back(ids[0], ids[1]);
        }
        return pairs;
    }
    // Whether an item of the German menu and the one at its place in the
    // English menu run the same command.
    bool SameCommand(int german, int english) const
    {
        for (const auto& [germanId, englishId] : LanguagePairs()) {
            // A paired id belongs to its own language's menu only.
            if (german == germanId || german == englishId || english == germanId || english == englishId)
                return german == germanId && english == englishId;
        }
        return german == english;
    }

    CTestWindow window;
};

INSTANTIATE_TEST_SUITE_P(Programs, GameWindows, ::testing::ValuesIn(GAMES),
                         [](const ::testing::TestParamInfo<CWindowGame>& row) { return row.param.name; });

TEST_P(GameWindows, MenusHaveTheSameShapeAndCommandsInBothLanguages)
{
    CMenuBarLayout german = Menus(GERMAN);
    CMenuBarLayout english = Menus(ENGLISH);
    ASSERT_FALSE(german.empty());
    ASSERT_EQ(german.size(), english.size());
    for (std::size_t menu = 0; menu < german.size(); ++menu) {
        SCOPED_TRACE(german[menu].title + " / " + english[menu].title);
        ASSERT_EQ(german[menu].items.size(), english[menu].items.size());
        for (std::size_t place = 0; place < german[menu].items.size(); ++place) {
            const CMenuItem& de = german[menu].items[place];
            const CMenuItem& en = english[menu].items[place];
            EXPECT_TRUE(SameCommand(de.id, en.id)) << de.text << " " << de.id << " / " << en.text << " " << en.id;
        }
    }
    // One item a command: a second item with the same id would share its action.
    for (const CMenuBarLayout* menus : {&german, &english}) {
        std::set<int> ids;
        for (const CMenuPopup& popup : *menus) {
            for (const CMenuItem& item : popup.items)
                EXPECT_TRUE(item.id == 0 || ids.insert(item.id).second) << item.text << " " << item.id;
        }
    }
}

TEST_P(GameWindows, EveryMenuCommandIsHandled)
{
    std::set<int> shared;
    for (const auto& [id, command] : Program().frame().commandIds)
        shared.insert(id);
    const std::set<int> frameIds = {ID_FRAME_EXIT, ID_FRAME_TOOLBAR, ID_FRAME_STATUS_BAR};
    for (int languageBase : {GERMAN, ENGLISH}) {
        SCOPED_TRACE(languageBase);
        CGameWindow& frame = window.Open(languageBase);
        CModalAnswerer answerer;
        answerer.Watch();
        // Busy, the table answers a command of its own with a message and moves nothing.
        frame.Frame().ComputerBusy = 1;
        for (const CMenuPopup& popup : ShownMenus(frame)) {
            for (const CMenuItem& item : popup.items) {
                if (item.id == 0)
                    continue;
                bool handled = shared.count(item.id) != 0 || frameIds.count(item.id) != 0 ||
                               frame.Game().OnCommand(item.id);
                EXPECT_TRUE(handled) << popup.title << " | " << item.text << " | " << item.id;
            }
        }
        frame.Frame().ComputerBusy = 0;
    }
}

TEST_P(GameWindows, EveryTitleAndItemHasOneMnemonicOfItsOwn)
{
    struct Case {
        int languageBase;
        const std::vector<std::string>& sharedTitles;
    };
    for (const Case& c : {Case{GERMAN, GetParam().sharedGermanTitles}, Case{ENGLISH, GetParam().sharedEnglishTitles}}) {
        SCOPED_TRACE(c.languageBase);
        std::vector<std::string> titles;
        for (const CMenuPopup& popup : Menus(c.languageBase)) {
            EXPECT_TRUE(Mnemonic(popup.title).has_value()) << popup.title;
            titles.push_back(popup.title);
            std::vector<std::string> items;
            for (const CMenuItem& item : popup.items) {
                if (item.id == 0)
                    continue;
                EXPECT_TRUE(Mnemonic(item.text).has_value()) << popup.title << " | " << item.text;
                items.push_back(item.text);
            }
            EXPECT_EQ(SharedMnemonics(items), std::vector<std::string>{}) << popup.title;
        }
        EXPECT_EQ(SharedMnemonics(titles), c.sharedTitles);
    }
}

TEST_P(GameWindows, SeparatorsStandBetweenItems)
{
    for (int languageBase : {GERMAN, ENGLISH}) {
        SCOPED_TRACE(languageBase);
        for (const CMenuPopup& popup : Menus(languageBase)) {
            const std::vector<CMenuItem>& items = popup.items;
            ASSERT_FALSE(items.empty()) << popup.title;
            EXPECT_NE(items.front().id, 0) << popup.title;
            EXPECT_NE(items.back().id, 0) << popup.title;
            for (std::size_t place = 1; place < items.size(); ++place)
                EXPECT_FALSE(items[place - 1].id == 0 && items[place].id == 0) << popup.title << " " << place;
        }
    }
}

// Closing the window, by its close box or the menu, and a new game wait
// for the computer, with the refusal in the window's language.
TEST_P(GameWindows, ClosingWhileTheComputerPlaysIsRefusedInTheLanguage)
{
    for (int languageBase : {GERMAN, ENGLISH}) {
        SCOPED_TRACE(languageBase);
        const std::string busy = languageBase == GERMAN ? GetParam().busyGerman : GetParam().busyEnglish;
        const bool english = languageBase == ENGLISH;
        int newGame = 0;
        for (const auto& [id, command] : Program().frame().commandIds) {
            if (command == CShellCommand::NewGame && (newGame == 0 || english))
                newGame = id;
        }
        CGameWindow& frame = window.Open(languageBase);
        CModalAnswerer answerer;
        answerer.Watch();
        frame.Frame().ComputerBusy = 1;
        EXPECT_FALSE(frame.close());
        frame.Action(ID_FRAME_EXIT)->trigger();
        frame.Action(newGame)->trigger();
        EXPECT_TRUE(frame.isVisible());
        EXPECT_EQ(answerer.messages, (std::vector<std::string>{busy, busy, busy}));

        frame.Frame().ComputerBusy = 0;
        frame.Action(ID_FRAME_EXIT)->trigger();
        EXPECT_FALSE(frame.isVisible());
        EXPECT_EQ(answerer.messages.size(), 3u);
    }
}

// While the strong player thinks, closing gives up its search at once.
TEST_P(GameWindows, ClosingWhileTheStrongComputerThinksIsNotRefused)
{
    CGameWindow& frame = window.Open(GERMAN);
    CModalAnswerer answerer;
    answerer.Watch();
    frame.Frame().ComputerBusy = 1;
    frame.Frame().ComputerThinking = 1;
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(answerer.messages.empty());
    frame.Frame().ComputerBusy = 0;
    frame.Frame().ComputerThinking = 0;
}

// Closing the window ends the program's loop, right after each dialog that
// may restart the game or rebuild the window, as after none.
TEST_P(GameWindows, ClosingEndsTheProgramAfterEveryDialog)
{
    std::vector<int> commands{0};
    for (const auto& [id, command] : Program().frame().commandIds) {
        // (The settings sheet is left out: the answerer cannot confirm it.)
        if (command == CShellCommand::Players || command == CShellCommand::CardBack ||
            command == CShellCommand::Language)
            commands.push_back(id);
    }
    for (int id : commands) {
        SCOPED_TRACE(id);
        CTestWindow program(Program(), TAVOLETTE_DATA_ROOT + Program().name + "/");
        CGameWindow& frame = program.Open(GERMAN);
        frame.EndProgramWhenClosed();
        CModalAnswerer answerer;
        answerer.Watch();
        QTimer::singleShot(0, &frame, [&frame, id] {
            if (id != 0)
                frame.RunCommand(id);
        });
        // Closed as a person would, once nothing moves (while the computer
        // plays, closing is refused by design).
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, &frame, [&frame] {
            if (frame.Frame().ComputerBusy == 0 && QApplication::activeModalWidget() == nullptr)
                frame.close();
        });
        closer.start(100);
        bool gaveUp = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [&gaveUp] {
            gaveUp = true;
            QCoreApplication::exit(1);
        });
        deadline.start(20000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_FALSE(gaveUp);
        EXPECT_FALSE(frame.isVisible());
    }
}

// The window goes no smaller than the whole table at its normal size, with
// its menu, toolbar and status bar.
TEST_P(GameWindows, TheWindowKeepsTheWholeTable)
{
    CGameWindow& frame = window.Open(GERMAN);
    frame.resize(420, 300);
    QApplication::processEvents();
    EXPECT_GE(frame.Table().width(), Program().minimumTableWidth);
    EXPECT_GE(frame.Table().height(), Program().minimumTableHeight);
    EXPECT_TRUE(frame.statusBar()->isVisible());
}

// A prompt stands over the first pane while pointed at; then the pane's own
// text comes back, the newest one if the game wrote while the prompt stood.
TEST_P(GameWindows, AMenuPromptGivesTheFirstPaneBackItsText)
{
    CGameWindow& frame = window.Open(GERMAN);
    QLabel* first = frame.statusBar()->findChildren<QLabel*>().value(0);
    ASSERT_NE(first, nullptr);
    window.platform.SetStatusText(0, "Peter darf bestimmen");
    QStatusTipEvent prompt(QStringLiteral("Neues Spiel"));
    QApplication::sendEvent(&frame, &prompt);
    EXPECT_EQ(first->text(), QStringLiteral("Neues Spiel"));
    QStatusTipEvent gone{QString()};
    QApplication::sendEvent(&frame, &gone);
    EXPECT_EQ(first->text(), QStringLiteral("Peter darf bestimmen"));

    QApplication::sendEvent(&frame, &prompt);
    window.platform.SetStatusText(0, "Bereit");
    EXPECT_EQ(first->text(), QStringLiteral("Neues Spiel"));
    QApplication::sendEvent(&frame, &gone);
    EXPECT_EQ(first->text(), QStringLiteral("Bereit"));
}

// F2 stands beside "New game" and is its shortcut, in both languages.
TEST_P(GameWindows, NewGameShowsAndTakesF2)
{
    for (int languageBase : {GERMAN, ENGLISH}) {
        CGameWindow& frame = window.Open(languageBase);
        const int newGame = ShownMenus(frame).at(0).items.at(0).id;
        ASSERT_NE(frame.Action(newGame), nullptr);
        EXPECT_EQ(frame.Action(newGame)->shortcut(), QKeySequence(Qt::Key_F2)) << languageBase;
    }
}

} // namespace
