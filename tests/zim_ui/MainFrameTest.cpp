/*
 * Checks the Zim main window through live Qt widgets: menus, toolbar, tooltips, prompts, docking,
 * placement and the choice of language. Most tests call Open, which makes a new document for one
 * language, builds a window on it and starts it; they then send events to that window and read its
 * widgets back. Tests of the state before the window is shown, or of the locale, build document
 * and window themselves and call SetupToolbarAndMenu instead of Start. Window, document and
 * platform depend on one another in that order, so a window has to go before its document is
 * replaced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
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
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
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
#include "tests/support/TestWindow.h"
#include "zim/ui/ZimGame.h"

using namespace zim;

namespace {

// Values of settings.LanguageBase. Tests set them to choose a language and also compare them with
// what a new document picks from the locale.
constexpr int GERMAN = 1000;
constexpr int ENGLISH = 5000;

// A toolbar button as id, tooltip and status-bar prompt; a gap is id 0.
struct CButtonRow {
    int id;
    std::string tooltip;
    std::string prompt;
    bool operator==(const CButtonRow&) const = default;
};

// The rows stand in toolbar order, gaps included. German and English buttons have different ids,
// so a match also proves that the button belongs to the right language.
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

// Here tooltip and prompt differ in every button, if only in a capital letter, so mixing up the
// two texts shows up as a failure.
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

// GoogleTest prints rows through this operator when a comparison fails. It has to stay in the
// namespace of CButtonRow, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const CButtonRow& row)
{
    return out << "{" << row.id << ", \"" << row.tooltip << "\", \"" << row.prompt << "\"}";
}

// Finds a status-bar label by its position among the bar's direct children; labels nested deeper
// do not count. An index past the end gives null, which callers check with ASSERT_NE before they
// use the pane.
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
        // The old window was built on the old document, so it must go before the next line
        // destroys that document. References from an earlier Open are invalid from here on.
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
        // Reads the window made by the last Open, so Open has to come first. A separator becomes
        // the row {0, "", ""}, which lets the expected tables fix the places of the gaps too.
        std::vector<CButtonRow> rows;
        QToolBar* bar = window->ToolBar();
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) {
                rows.push_back({0, "", ""});
                continue;
            }
            // The cast gives null if the action has no widget or one of another kind. That case
            // and a hidden button both give "(no button)", which no expected row contains, so the
            // failure shows the id concerned.
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (button == nullptr || !button->isVisible())
                rows.push_back({IdOf(*window, action), "(no button)", ""});
            else
                rows.push_back({IdOf(*window, action), button->toolTip().toStdString(),
                                button->statusTip().toStdString()});
        }
        return rows;
    }

    // Members are destroyed in reverse order: window, then document, then platform. Changing the
    // order would leave a window or document with a reference to something already gone.
    CQtPlatform platform;
    std::unique_ptr<CZimDoc> doc;
    std::unique_ptr<CGameWindow> window;
};

TEST_F(ZimMainFrame, KnownMenuEntries)
{
    struct Case {
        int languageBase;
        std::string title;
        std::string item;
        int id;
    };
    // New game has an id of its own in each language, while the info item shares ID_INFO.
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
        // The iterator is dereferenced next, so a missing title must end the test here; EXPECT_NE
        // would go on with end().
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
        // Comparing whole vectors checks the number and order of buttons and gaps as well as their
        // texts.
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
        // Separators carry no picture; taking them in would break the count of five below.
        if (!action->isSeparator())
            pictures.push_back(action->icon().pixmap(24, 24).toImage());
    }
    ASSERT_EQ(pictures.size(), 5u);
    // The inner loop starts at a + 1, so no picture meets itself and no pair comes twice: five
    // pictures make ten comparisons. Two buttons without an icon would give equal null images and
    // fail here.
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
    // The five tooltips all differ, so a tip left over from the case before cannot pass for the
    // right one.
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
        // The event is sent straight to the button, so the test needs neither a real pointer nor
        // the usual hover delay. Qt wants the position twice, within the widget and on the screen.
        QHelpEvent help(QEvent::ToolTip, centre, button->mapToGlobal(centre));
        QApplication::sendEvent(button, &help);
        EXPECT_EQ(QToolTip::text().toStdString(), c.tooltip);
        QToolTip::hideText();
    }
}

TEST_F(ZimMainFrame, PromptsGoToTheFirstPaneAndItsTextComesBack)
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
        // Copied before the pointer reaches a button, as the text to expect once it has left the
        // toolbar.
        const QString before = first->text();
        std::vector<std::string> shown;
        for (QAction* action : frame.ToolBar()->actions()) {
            // The expected lists name the five buttons without gaps, so separators must not add an
            // entry.
            if (action->isSeparator())
                continue;
            QWidget* button = frame.ToolBar()->widgetForAction(action);
            QTest::mouseMove(button, button->rect().center());
            // Read straight after the move, while the pointer is still on this button; the next
            // move replaces the text.
            shown.push_back(first->text().toStdString());
        }
        EXPECT_EQ(shown, c.prompts);
        // Off the toolbar the pane shows again what stood there.
        QTest::mouseMove(&frame.Table(), QPoint(400, 200));
        EXPECT_EQ(first->text(), before);
        // The other pane is not touched by prompts.
        ASSERT_NE(Pane(frame, 1), nullptr);
        EXPECT_NE(Pane(frame, 1)->text(), QString::fromStdString(c.prompts.back()));
    }
}

TEST_F(ZimMainFrame, MenuItemPromptsShowWhileTheItemIsHighlighted)
{
    // popup is the menu's place in the menu bar, counted from 0. A null prompt means that
    // highlighting the item must leave the text as it was.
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
        // Items without a prompt leave the pane's own text.
        {ENGLISH, 1, 32785, nullptr},
        {GERMAN, 0, 57665, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CGameWindow& frame = Open(c.languageBase);
        QMenu* menu = frame.menuBar()->actions().at(c.popup)->menu();
        ASSERT_NE(menu, nullptr);
        // popup() returns at once, where exec() would block until the menu closes. The pass of the
        // event loop after it lets the menu open before an item is highlighted.
        menu->popup(frame.mapToGlobal(QPoint(10, 30)));
        QApplication::processEvents();
        // Taken with the menu already open, so that the comparisons below show the effect of the
        // highlighted item and not of opening the menu.
        const std::string before = Pane(frame, 0)->text().toStdString();
        // Highlights the item without triggering its command or moving the pointer.
        menu->setActiveAction(frame.Action(c.id));
        EXPECT_EQ(Pane(frame, 0)->text().toStdString(), c.prompt != nullptr ? c.prompt : before);
        menu->hide();
        QApplication::processEvents();
        // Closing the menu must bring back the earlier text, also for items that had a prompt.
        EXPECT_EQ(Pane(frame, 0)->text().toStdString(), before);
    }
}

TEST_F(ZimMainFrame, ToolbarDocksOnEverySideAndMoves)
{
    CGameWindow& frame = Open(GERMAN);
    QToolBar* bar = frame.ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame.toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_TRUE(bar->isMovable());
    // The bar starts at the top and the list ends there, so each step is a real move: top to left,
    // bottom, right and back to top.
    for (Qt::ToolBarArea area :
         {Qt::LeftToolBarArea, Qt::BottomToolBarArea, Qt::RightToolBarArea, Qt::TopToolBarArea}) {
        SCOPED_TRACE(area);
        EXPECT_TRUE(bar->isAreaAllowed(area));
        // Adding a bar the window already has moves it to the new area; it does not make a second
        // one.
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
    // 59392 is the View item for the toolbar, 59393 the one for the status bar.
    const Case cases[] = {{59392, frame.ToolBar()}, {59393, frame.statusBar()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        QAction* item = frame.Action(c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isCheckable());
        EXPECT_TRUE(item->isChecked());
        EXPECT_TRUE(c.bar->isVisible());
        // trigger() acts like a click: it flips the check mark and sends the signal. The second
        // trigger below undoes the first, so both bars are visible again when the loop ends.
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
    // No window exists yet in this test, so the document can be set without a reset. Start is left
    // out on purpose, as the items are to be tried on a window not yet shown.
    doc = std::make_unique<CZimDoc>(platform);
    doc->settings.LanguageBase = GERMAN;
    window = std::make_unique<CGameWindow>(platform, *doc, ZimGame());
    window->SetupToolbarAndMenu();
    window->Action(59392)->trigger();
    window->Action(59393)->trigger();
    // isVisible() is false for any child of a window that is not shown, so it would prove nothing
    // here. isHidden() tells whether the bar itself was hidden.
    EXPECT_TRUE(window->ToolBar()->isHidden());
    EXPECT_TRUE(window->statusBar()->isHidden());
    EXPECT_FALSE(window->Action(59392)->isChecked());
    EXPECT_FALSE(window->Action(59393)->isChecked());
}

// createPopupMenu() hands the menu to its caller, hence the unique_ptr.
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
    // The toolbar must be the sole entry, so the status bar is not offered. ASSERT_EQ also guards
    // the at(0) below, which needs a non-empty list.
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
        // Qt matches shortcuts against the active window, so the frame is made active before the
        // key is sent.
        QApplication::setActiveWindow(&frame);
        QTest::keyClick(&frame.Table(), Qt::Key_F1);
        // The key goes to the table widget but must arrive as the help command, and exactly once:
        // a key handled twice would leave two entries.
        EXPECT_EQ(commands, std::vector<int>{57670});
    }
}

TEST_F(ZimMainFrame, StatusBarHasTwoPanesTheFirstStretching)
{
    CGameWindow& frame = Open(GERMAN);
    QList<QLabel*> panes = frame.statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panes.size(), 2);
    // The division drops the remainder. On a screen 800 wide the second pane gets 200, and the
    // first has the rest of the 800-wide window, about 600.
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
    // A screen of 1920 by 1080 gives (560, 240). On one 720 wide the spare room is -80, and max
    // turns the negative half into 0, so the window's left edge stays on the screen.
    QPoint centred(std::max(0, (screen.width() - 800) / 2), std::max(0, (screen.height() - 600) / 2));
    // The primary screen need not begin at (0, 0) when there are several, so its corner is added.
    EXPECT_EQ(frame.pos(), screen.topLeft() + centred);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Tavolette 1.05 - Zim Zim"));
}

TEST_F(ZimMainFrame, LanguageAtStartFollowsTheLocale)
{
    struct Case {
        const char* lang;
        int languageBase;
        const char* firstPopup;
    };
    // German goes with "de" whatever the country, and also with the C locale and with no locale at
    // all; the French case shows that another language gives English.
    const Case cases[] = {
        {"de_DE.UTF-8", GERMAN, "&Spiel"}, {"de_AT", GERMAN, "&Spiel"},   {"en_GB.UTF-8", ENGLISH, "&Game"},
        {"fr_FR.UTF-8", ENGLISH, "&Game"}, {"C.UTF-8", GERMAN, "&Spiel"}, {nullptr, GERMAN, "&Spiel"},
    };
    // An optional keeps an unset variable apart from an empty one. The values are copied because
    // setenv and unsetenv may invalidate what getenv returned.
    std::optional<std::string> saved[3];
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int n = 0; n < 3; ++n) {
        if (const char* value = std::getenv(names[n]))
            saved[n] = value;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang != nullptr ? c.lang : "(unset)");
        // Both variables outrank LANG in the usual locale lookup, so they are removed to let LANG
        // decide alone.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        if (c.lang != nullptr)
            setenv("LANG", c.lang, 1);
        else
            unsetenv("LANG");
        window.reset();
        // The document chooses its language while it is constructed, so the environment has to be
        // ready before this line.
        doc = std::make_unique<CZimDoc>(platform);
        EXPECT_EQ(doc->settings.LanguageBase, c.languageBase);
        window = std::make_unique<CGameWindow>(platform, *doc, ZimGame());
        window->SetupToolbarAndMenu();
        EXPECT_EQ(window->menuBar()->actions().value(0)->text().toStdString(), c.firstPopup);
    }
    // Puts the environment back for later tests in the same process. The loop above uses EXPECT,
    // which carries on after a failure; an ASSERT there would return early and skip this.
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
            // Opens the menu below its title, as a click would, and gives it a pass of the event
            // loop before it is grabbed.
            menu->popup(frame.mapToGlobal(frame.menuBar()->actionGeometry(popup).bottomLeft()));
            QApplication::processEvents();
            menus.push_back(menu->grab().toImage());
            menu->hide();
        }
        std::vector<QImage> icons;
        for (QAction* action : frame.ToolBar()->actions()) {
            // Icons are drawn at 48 pixels and doubled to 96, so that single pixels are easier to
            // see.
            if (!action->isSeparator())
                icons.push_back(action->icon().pixmap(QSize(48, 48)).toImage().scaled(96, 96));
        }
        // This pass measures the sheet and the one below draws it with the same 8-pixel gaps;
        // change both together or pictures get cut off. With a frame of 800 by 600, menus up to
        // 220 high and icons of 96, the height is 608 + 228 + 104 = 940.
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
        // A new QImage holds undefined pixels, so the gaps need a fill before anything is drawn.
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
            // The next row starts below the tallest picture of this one, so rows cannot overlap.
            y += rowHeight + 8;
        }
        p.end();
        // The names have no directory, so the pictures land in the working directory and replace
        // those of an earlier run.
        QString name = languageBase == GERMAN ? QStringLiteral("zim-frame-de.png") : QStringLiteral("zim-frame-en.png");
        EXPECT_TRUE(sheet.save(name));
    }
}
