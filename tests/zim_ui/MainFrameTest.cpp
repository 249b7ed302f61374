#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Qt
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "platform/qt/ViewWidget.h"
#include "shell/MenuLayout.h"
#include "shell/PlayTexts.h"
#include "zim/ZimDoc.h"
#include "zim/ZimView.h"
#include "zim/ZimCommands.h"
#include "zim/ZimProgram.h"
#include "shell/ui/GameWindow.h"
#include "zim/ui/ZimGame.h"

namespace {

constexpr int GERMAN = 1000;
constexpr int ENGLISH = 5000;

// The commands whose German and English items carry ids of their own; every
// other command has one id in both menus.
const std::pair<int, int> LANGUAGE_PAIRS[] = {
    {ID_NEW_GAME, ID_NEW_GAME_EN},         {ID_NEXT_PLAYER, ID_NEXT_PLAYER_EN}, {ID_SETTINGS, ID_SETTINGS_EN},
    {ID_SHOW_RANKING, ID_SHOW_RANKING_EN}, {ID_MANUAL, ID_MANUAL_EN},       {ID_LAST_ROUND, ID_LAST_ROUND_EN},
};

// A toolbar button as id, tooltip and status-bar prompt; a gap is id 0.
struct CButtonRow {
    int id;
    std::string tooltip;
    std::string prompt;
    bool operator==(const CButtonRow&) const = default;
};

const std::vector<CButtonRow> GERMAN_TOOLBAR = {
    {32772, "Neues Spiel", "Neues Spiel"},
    {0, "", ""},
    {32776, "Nächster Spieler", "Nächster Spieler"},
    {0, "", ""},
    {32777, "Rangliste", "Rangliste"},
    {32775, "Einstellungen", "Einstellungen"},
    {0, "", ""},
    {32783, "Handbuch", "Handbuch lesen"},
};

const std::vector<CButtonRow> ENGLISH_TOOLBAR = {
    {32787, "new game", "New game"},
    {0, "", ""},
    {32788, "next player", "Next player"},
    {0, "", ""},
    {32789, "high score list", "Show high score list"},
    {32790, "settings", "Rules and settings"},
    {0, "", ""},
    {32791, "manual", "Read manual"},
};

std::ostream& operator<<(std::ostream& out, const CButtonRow& row)
{
    return out << "{" << row.id << ", \"" << row.tooltip << "\", \"" << row.prompt << "\"}";
}

// The window knows its actions by command id only. Ids are 16-bit numbers,
// so looking through all of them finds any action, whatever the menus hold.
int IdOf(const CMainFrame& frame, const QAction* action)
{
    for (int id = 1; id <= 0xFFFF; ++id) {
        if (frame.Action(id) == action)
            return id;
    }
    return -1;
}

// The menu bar as the person meets it; a separator is an item with id 0.
CMenuBarLayout ShownMenus(const CMainFrame& frame)
{
    CMenuBarLayout menus;
    for (QAction* popup : frame.menuBar()->actions()) {
        CMenuPopup shown{popup->text().toStdString(), {}};
        if (popup->menu() != nullptr) {
            for (QAction* item : popup->menu()->actions()) {
                if (item->isSeparator())
                    shown.items.push_back({});
                else
                    shown.items.push_back({item->text().toStdString(), IdOf(frame, item)});
            }
        }
        menus.push_back(shown);
    }
    return menus;
}

// Whether an item of the German menu and the one at its place in the English
// menu run the same command.
bool SameCommand(int german, int english)
{
    for (const auto& [germanId, englishId] : LANGUAGE_PAIRS) {
        // A paired id belongs to its own language's menu only.
        if (german == germanId || german == englishId || english == germanId || english == englishId)
            return german == germanId && english == englishId;
    }
    return german == english;
}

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

// Answers each message box with OK and remembers its text.
class CMessageAnswerer : public QObject {
public:
    CMessageAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start(5);
    }
    std::vector<std::string> texts;

private:
    QTimer m_timer;
};

QLabel* Pane(CMainFrame& frame, int index)
{
    QList<QLabel*> panes = frame.statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return index < panes.size() ? panes[index] : nullptr;
}

} // namespace

class ZimMainFrame : public ::testing::Test {
protected:
    ZimMainFrame() : platform(QStringLiteral("Zim Zim"), std::make_unique<CSdlSoundSystem>(TAVOLETTE_TEST_DATA)) {}

    // The language is the document's when the window is made, as at start.
    CGameWindow& Open(int languageBase)
    {
        window.reset();
        doc = std::make_unique<CZimDoc>(platform);
        doc->settings.AnimateCards = 0;
        doc->settings.ComputerMoveTime = 1;
        doc->settings.SoundOn = 0;
        doc->settings.MusicOn = 0;
        doc->DataDirectory = TAVOLETTE_TEST_DATA;
        doc->settings.LanguageBase = languageBase;
        doc->CreateCards();
        window = std::make_unique<CGameWindow>(platform, *doc, ZimGame());
        window->Start();
        // Bars added to a shown window appear on the next pass of the loop.
        QApplication::processEvents();
        return *window;
    }

    // The buttons as the person meets them: tooltip and prompt of each.
    std::vector<CButtonRow> ToolbarRows()
    {
        std::vector<CButtonRow> rows;
        QToolBar* bar = window->ToolBar();
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) {
                rows.push_back({0, "", ""});
                continue;
            }
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (button == nullptr || !button->isVisible())
                rows.push_back({IdOf(*window, action), "(no button)", ""});
            else
                rows.push_back({IdOf(*window, action), button->toolTip().toStdString(),
                                button->statusTip().toStdString()});
        }
        return rows;
    }

    CQtPlatform platform;
    std::unique_ptr<CZimDoc> doc;
    std::unique_ptr<CGameWindow> window;
};

TEST_F(ZimMainFrame, MenusHaveTheSameShapeAndCommandsInBothLanguages)
{
    CMenuBarLayout german = ShownMenus(Open(GERMAN));
    CMenuBarLayout english = ShownMenus(Open(ENGLISH));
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

TEST_F(ZimMainFrame, EveryMenuCommandIsHandled)
{
    std::set<int> shared;
    for (const auto& [id, command] : ZimCommandIds())
        shared.insert(id);
    const std::set<int> frameIds = {ID_FRAME_EXIT, ID_FRAME_TOOLBAR, ID_FRAME_STATUS_BAR};
    for (int languageBase : {GERMAN, ENGLISH}) {
        SCOPED_TRACE(languageBase);
        CGameWindow& frame = Open(languageBase);
        CMessageAnswerer answerer;
        // Busy, the view answers a command of its own with a message and moves nothing.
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

TEST_F(ZimMainFrame, EveryTitleAndItemHasOneMnemonicOfItsOwn)
{
    struct Case {
        int languageBase;
        // Titles that share a letter as the program has always shown them.
        std::vector<std::string> sharedTitles;
    };
    const Case cases[] = {
        {GERMAN, {}},
        {ENGLISH, {"&High score list / &Help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageBase);
        CMenuBarLayout menus = ShownMenus(Open(c.languageBase));
        std::vector<std::string> titles;
        for (const CMenuPopup& popup : menus) {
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

TEST_F(ZimMainFrame, SeparatorsStandBetweenItems)
{
    for (int languageBase : {GERMAN, ENGLISH}) {
        SCOPED_TRACE(languageBase);
        for (const CMenuPopup& popup : ShownMenus(Open(languageBase))) {
            const std::vector<CMenuItem>& items = popup.items;
            ASSERT_FALSE(items.empty()) << popup.title;
            EXPECT_NE(items.front().id, 0) << popup.title;
            EXPECT_NE(items.back().id, 0) << popup.title;
            for (std::size_t place = 1; place < items.size(); ++place)
                EXPECT_FALSE(items[place - 1].id == 0 && items[place].id == 0) << popup.title << " " << place;
        }
    }
}

TEST_F(ZimMainFrame, KnownMenuEntries)
{
    struct Case {
        int languageBase;
        std::string title;
        std::string item;
        int id;
    };
    const Case cases[] = {
        {GERMAN, "&Spiel", "&Neu", ID_NEW_GAME},
        {ENGLISH, "&Game", "&New game", ID_NEW_GAME_EN},
        {GERMAN, "&Hilfe", "Inf&o über Zim Zim...", ID_INFO},
        {ENGLISH, "&Help", "&About Zim Zim...", ID_INFO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + " | " + c.item);
        CMenuBarLayout menus = ShownMenus(Open(c.languageBase));
        auto popup = std::find_if(menus.begin(), menus.end(), [&](const CMenuPopup& p) { return p.title == c.title; });
        ASSERT_NE(popup, menus.end());
        auto item = std::find_if(popup->items.begin(), popup->items.end(),
                                 [&](const CMenuItem& i) { return i.text == c.item; });
        ASSERT_NE(item, popup->items.end());
        EXPECT_EQ(item->id, c.id);
    }
}

TEST_F(ZimMainFrame, ToolbarButtonsInEachLanguage)
{
    struct Case {
        int languageBase;
        const std::vector<CButtonRow>& expected;
    };
    for (const Case& c : {Case{GERMAN, GERMAN_TOOLBAR}, Case{ENGLISH, ENGLISH_TOOLBAR}}) {
        SCOPED_TRACE(c.languageBase);
        CGameWindow& frame = Open(c.languageBase);
        EXPECT_EQ(ToolbarRows(), c.expected);
        for (QAction* action : frame.ToolBar()->actions())
            EXPECT_TRUE(action->isSeparator() || !action->icon().isNull()) << IdOf(frame, action);
    }
}

TEST_F(ZimMainFrame, ToolbarIconsDifferFromButtonToButton)
{
    CGameWindow& frame = Open(GERMAN);
    std::vector<QImage> pictures;
    for (QAction* action : frame.ToolBar()->actions()) {
        if (!action->isSeparator())
            pictures.push_back(action->icon().pixmap(24, 24).toImage());
    }
    ASSERT_EQ(pictures.size(), 5u);
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_NE(pictures[a], pictures[b]) << a << " and " << b;
    }
}

TEST_F(ZimMainFrame, HoveringAButtonShowsItsTooltip)
{
    // The German new-game button answers like every other: with its text.
    struct Case {
        int languageBase;
        int id;
        const char* tooltip;
    };
    const Case cases[] = {
        {GERMAN, 32772, "Neues Spiel"},     {GERMAN, 32783, "Handbuch"},
        {ENGLISH, 32787, "new game"},       {ENGLISH, 32790, "settings"},
        {ENGLISH, 32789, "high score list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CGameWindow& frame = Open(c.languageBase);
        QWidget* button = frame.ToolBar()->widgetForAction(frame.Action(c.id));
        ASSERT_NE(button, nullptr);
        QPoint centre = button->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, button->mapToGlobal(centre));
        QApplication::sendEvent(button, &help);
        EXPECT_EQ(QToolTip::text().toStdString(), c.tooltip);
        QToolTip::hideText();
    }
}

TEST_F(ZimMainFrame, PromptsGoToTheFirstPaneAndTheIdleTextFollows)
{
    struct Case {
        int languageBase;
        std::vector<std::string> prompts;
    };
    const Case cases[] = {
        {GERMAN, {"Neues Spiel", "Nächster Spieler", "Rangliste", "Einstellungen", "Handbuch lesen"}},
        {ENGLISH, {"New game", "Next player", "Show high score list", "Rules and settings", "Read manual"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageBase);
        CGameWindow& frame = Open(c.languageBase);
        QLabel* first = Pane(frame, 0);
        ASSERT_NE(first, nullptr);
        std::vector<std::string> shown;
        for (QAction* action : frame.ToolBar()->actions()) {
            if (action->isSeparator())
                continue;
            QWidget* button = frame.ToolBar()->widgetForAction(action);
            QTest::mouseMove(button, button->rect().center());
            shown.push_back(first->text().toStdString());
        }
        EXPECT_EQ(shown, c.prompts);
        // Off the toolbar the pane shows the idle text, a single blank.
        QTest::mouseMove(&frame.Table(), QPoint(400, 200));
        EXPECT_EQ(first->text(), QStringLiteral(" "));
        // The other pane is not touched by prompts.
        ASSERT_NE(Pane(frame, 1), nullptr);
        EXPECT_NE(Pane(frame, 1)->text(), QString::fromStdString(c.prompts.back()));
    }
}

TEST_F(ZimMainFrame, MenuItemPromptsShowWhileTheItemIsHighlighted)
{
    struct Case {
        int languageBase;
        int popup;
        int id;
        const char* prompt;
    };
    const Case cases[] = {
        {GERMAN, 0, 32776, "Nächster Spieler"},
        {GERMAN, 2, 32777, "Rangliste"},
        {ENGLISH, 0, 32788, "Next player"},
        {ENGLISH, 4, 32791, "Read manual"},
        // Items without a prompt leave the idle text.
        {ENGLISH, 1, 32785, " "},
        {GERMAN, 0, 57665, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CGameWindow& frame = Open(c.languageBase);
        QMenu* menu = frame.menuBar()->actions().at(c.popup)->menu();
        ASSERT_NE(menu, nullptr);
        menu->popup(frame.mapToGlobal(QPoint(10, 30)));
        QApplication::processEvents();
        Pane(frame, 0)->setText(QStringLiteral("before"));
        menu->setActiveAction(frame.Action(c.id));
        EXPECT_EQ(Pane(frame, 0)->text().toStdString(), c.prompt);
        menu->hide();
        QApplication::processEvents();
        EXPECT_EQ(Pane(frame, 0)->text(), QStringLiteral(" "));
    }
}

TEST_F(ZimMainFrame, ToolbarDocksOnEverySideAndMoves)
{
    CGameWindow& frame = Open(GERMAN);
    QToolBar* bar = frame.ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame.toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_TRUE(bar->isMovable());
    for (Qt::ToolBarArea area :
         {Qt::LeftToolBarArea, Qt::BottomToolBarArea, Qt::RightToolBarArea, Qt::TopToolBarArea}) {
        SCOPED_TRACE(area);
        EXPECT_TRUE(bar->isAreaAllowed(area));
        frame.addToolBar(area, bar);
        EXPECT_EQ(frame.toolBarArea(bar), area);
        EXPECT_TRUE(bar->isVisible());
    }
}

TEST_F(ZimMainFrame, ViewItemsToggleBarsAndKeepTheirChecks)
{
    CGameWindow& frame = Open(ENGLISH);
    struct Case {
        int id;
        QWidget* bar;
    };
    const Case cases[] = {{59392, frame.ToolBar()}, {59393, frame.statusBar()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QAction* item = frame.Action(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isCheckable());
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(c.bar->isVisible());
        item->trigger();
        EXPECT_FALSE(c.bar->isVisible());
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(c.bar->isVisible());
        EXPECT_TRUE(item->isChecked());
    }
    // Hidden another way, the toolbar's check mark follows.
    frame.ToolBar()->hide();
    EXPECT_FALSE(frame.Action(59392)->isChecked());
    frame.ToolBar()->show();
    EXPECT_TRUE(frame.Action(59392)->isChecked());
}

TEST_F(ZimMainFrame, ViewItemsWorkBeforeTheWindowIsShown)
{
    doc = std::make_unique<CZimDoc>(platform);
    doc->settings.LanguageBase = GERMAN;
    window = std::make_unique<CGameWindow>(platform, *doc, ZimGame());
    window->SetupToolbarAndMenu();
    window->Action(59392)->trigger();
    window->Action(59393)->trigger();
    EXPECT_TRUE(window->ToolBar()->isHidden());
    EXPECT_TRUE(window->statusBar()->isHidden());
    EXPECT_FALSE(window->Action(59392)->isChecked());
    EXPECT_FALSE(window->Action(59393)->isChecked());
}

TEST_F(ZimMainFrame, RightClickOnTheBarsOffersTheToolbarByName)
{
    CGameWindow& frame = Open(GERMAN);
    // The menu Qt offers on the toolbar or the menu bar names the toolbar as
    // the View menu does, and its check goes with the View item's.
    std::unique_ptr<QMenu> popup(frame.createPopupMenu());
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> items;
    for (QAction* action : popup->actions())
        items.push_back(action->text().toStdString());
    ASSERT_EQ(items, std::vector<std::string>{"Symbolleiste"});
    popup->actions().at(0)->trigger();
    EXPECT_TRUE(frame.ToolBar()->isHidden());
    EXPECT_FALSE(frame.Action(59392)->isChecked());
}

TEST_F(ZimMainFrame, F1AsksForHelpInEitherLanguage)
{
    for (int languageBase : {GERMAN, ENGLISH}) {
        SCOPED_TRACE(languageBase);
        CGameWindow& frame = Open(languageBase);
        std::vector<int> commands;
        frame.SetCommandHandler([&commands](int id) { commands.push_back(id); });
        QApplication::setActiveWindow(&frame);
        QTest::keyClick(&frame.Table(), Qt::Key_F1);
        EXPECT_EQ(commands, std::vector<int>{57670});
    }
}

TEST_F(ZimMainFrame, StatusBarHasTwoPanesTheFirstStretching)
{
    CGameWindow& frame = Open(GERMAN);
    QList<QLabel*> panes = frame.statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panes.size(), 2);
    int quarter = QGuiApplication::primaryScreen()->geometry().width() / 4;
    EXPECT_EQ(panes[1]->width(), quarter);
    EXPECT_GT(panes[0]->width(), panes[1]->width());
    EXPECT_LT(panes[0]->x(), panes[1]->x());
}

TEST_F(ZimMainFrame, WindowIsPlacedCentredWithTheTitle)
{
    CGameWindow& frame = Open(GERMAN);
    EXPECT_EQ(frame.size(), QSize(800, 600));
    // Left and top are half the screen's room to spare, or 0.
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_GT(screen.width(), 640);
    QPoint centred(std::max(0, (screen.width() - 800) / 2), std::max(0, (screen.height() - 600) / 2));
    EXPECT_EQ(frame.pos(), screen.topLeft() + centred);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Tavolette 1.05 - Zim Zim"));
}

TEST_F(ZimMainFrame, ClosingWhileTheComputerPlaysIsRefusedInTheLanguage)
{
    struct Case {
        int languageBase;
        const char* busy;
    };
    const Case cases[] = {
        {GERMAN, "Bitte seien Sie so nett und lassen Ihren Rechner fertig spielen, bevor Sie diese Funktion "
                 "ausführen."},
        {ENGLISH, "Please be kind enough to let your computer finish this move before choosing this function."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languageBase);
        CGameWindow& frame = Open(c.languageBase);
        CMessageAnswerer answerer;
        frame.Frame().ComputerBusy = 1;
        EXPECT_FALSE(frame.close());
        frame.Action(57665)->trigger();
        EXPECT_TRUE(frame.isVisible());
        EXPECT_EQ(answerer.texts, (std::vector<std::string>{c.busy, c.busy}));

        frame.Frame().ComputerBusy = 0;
        frame.Action(57665)->trigger();
        EXPECT_FALSE(frame.isVisible());
        EXPECT_EQ(answerer.texts.size(), 2u);
    }
}

TEST_F(ZimMainFrame, LanguageAtStartFollowsTheLocale)
{
    struct Case {
        const char* lang;
        int languageBase;
        const char* firstPopup;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", GERMAN, "&Spiel"}, {"de_AT", GERMAN, "&Spiel"},   {"en_GB.UTF-8", ENGLISH, "&Game"},
        {"fr_FR.UTF-8", ENGLISH, "&Game"}, {"C.UTF-8", GERMAN, "&Spiel"}, {nullptr, GERMAN, "&Spiel"},
    };
    std::optional<std::string> saved[3];
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int n = 0; n < 3; ++n) {
        if (const char* value = std::getenv(names[n]))
            saved[n] = value;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang != nullptr ? c.lang : "(unset)");
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        if (c.lang != nullptr)
            setenv("LANG", c.lang, 1);
        else
            unsetenv("LANG");
        window.reset();
        doc = std::make_unique<CZimDoc>(platform);
        EXPECT_EQ(doc->settings.LanguageBase, c.languageBase);
        window = std::make_unique<CGameWindow>(platform, *doc, ZimGame());
        window->SetupToolbarAndMenu();
        EXPECT_EQ(window->menuBar()->actions().value(0)->text().toStdString(), c.firstPopup);
    }
    for (int n = 0; n < 3; ++n) {
        if (saved[n])
            setenv(names[n], saved[n]->c_str(), 1);
        else
            unsetenv(names[n]);
    }
}

// Pictures of the frame, its open menus and the toolbar's icons enlarged,
// to look at.
TEST_F(ZimMainFrame, GrabsTheFrameWithItsMenus)
{
    for (int languageBase : {GERMAN, ENGLISH}) {
        CGameWindow& frame = Open(languageBase);
        std::vector<QImage> shots{frame.grab().toImage()};
        std::vector<QImage> menus;
        for (QAction* popup : frame.menuBar()->actions()) {
            QMenu* menu = popup->menu();
            menu->popup(frame.mapToGlobal(frame.menuBar()->actionGeometry(popup).bottomLeft()));
            QApplication::processEvents();
            menus.push_back(menu->grab().toImage());
            menu->hide();
        }
        std::vector<QImage> icons;
        for (QAction* action : frame.ToolBar()->actions()) {
            if (!action->isSeparator())
                icons.push_back(action->icon().pixmap(QSize(48, 48)).toImage().scaled(96, 96));
        }
        int width = shots[0].width();
        int height = shots[0].height() + 8;
        for (const std::vector<QImage>* row : {&menus, &icons}) {
            int rowWidth = 0, rowHeight = 0;
            for (const QImage& image : *row) {
                rowWidth += image.width() + 8;
                rowHeight = std::max(rowHeight, image.height());
            }
            width = std::max(width, rowWidth);
            height += rowHeight + 8;
        }
        QImage sheet(width, height, QImage::Format_RGB32);
        sheet.fill(Qt::lightGray);
        QPainter p(&sheet);
        p.drawImage(0, 0, shots[0]);
        int y = shots[0].height() + 8;
        for (const std::vector<QImage>* row : {&menus, &icons}) {
            int x = 0, rowHeight = 0;
            for (const QImage& image : *row) {
                p.drawImage(x, y, image);
                x += image.width() + 8;
                rowHeight = std::max(rowHeight, image.height());
            }
            y += rowHeight + 8;
        }
        p.end();
        QString name = languageBase == GERMAN ? QStringLiteral("zim-frame-de.png") : QStringLiteral("zim-frame-en.png");
        EXPECT_TRUE(sheet.save(name));
    }
}
