/*
 * Opens the real Drommel window on a fresh document and compares what it shows with literal
 * expectations: pixels of the table, the texts and command numbers of the menus, and the tooltips
 * of the toolbar. Each test goes through Open, which makes the document, its cards and then the
 * window, and lets Qt handle its pending events before the test looks. The platform is made once
 * per test, while the document and window are replaced at each call of Open, so the language tests
 * can start the game once per language.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Qt
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "drommel/DrommelDoc.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/SdlSoundSystem.h"
#include "platform/qt/ViewWidget.h"
#include "shell/GameTable.h"
#include "shell/MenuLayout.h"
#include "shell/ui/GameWindow.h"
#include "tests/support/TestWindow.h"
#include "drommel/ui/DrommelGame.h"

namespace {

// Values for LanguageBase. A text that every program shares is found at base plus offset, so
// offset 7 is number 1007 in German and 5007 in English.
constexpr int GERMAN = 1000;
constexpr int ENGLISH = 5000;

// A popup as text: its title, then its items "text=id", a separator "-".
std::vector<std::string> PopupRows(const CMainFrame& frame, const QAction* popup)
{
    std::vector<std::string> rows{popup->text().toStdString()};
    for (QAction* item : popup->menu()->actions()) {
        if (item->isSeparator()) {
            rows.push_back("-");
            continue;
        }
        // The text keeps its '&', so a moved shortcut letter fails the test as well as a wrong
        // word or command: "&Neu" with command 32771 becomes "&Neu=32771".
        rows.push_back(item->text().toStdString() + "=" + std::to_string(IdOf(frame, item)));
    }
    return rows;
}

} // namespace

class DrommelWindow : public ::testing::Test {
protected:
    DrommelWindow() : platform(QStringLiteral("Dm"), std::make_unique<CSdlSoundSystem>(TAVOLETTE_TEST_DATA)) {}

    // The language is the document's when the window is made, as at start.
    CGameWindow& Open(int languageBase)
    {
        // The old window goes first, as it was built on the document that the next line destroys.
        window.reset();
        doc = std::make_unique<CDrommelDoc>(platform);
        // The settings are filled in before the window starts. Without animation the cards lie in
        // their places when the pixels are read.
        doc->settings.AnimateCards = 0;
        doc->settings.ComputerMoveTime = 200;
        doc->settings.SoundOn = 0;
        doc->settings.MusicOn = 0;
        doc->settings.LanguageBase = languageBase;
        doc->DataDirectory = TAVOLETTE_TEST_DATA;
        doc->CreateCards();
        window = std::make_unique<CGameWindow>(platform, *doc, DrommelGame());
        window->Start();
        // Lets the events queued by the start run, so that the test sees the window after them.
        QApplication::processEvents();
        return *window;
    }

    // Members are destroyed from the last to the first: the window, then its document, then the
    // platform both were built on. Keep this order.
    CQtPlatform platform;
    std::unique_ptr<CDrommelDoc> doc;
    std::unique_ptr<CGameWindow> window;
};

TEST_F(DrommelWindow, OpensCentredWithItsTitleAndDealsOntoTheGreenTable)
{
    CGameWindow& frame = Open(GERMAN);
    EXPECT_EQ(frame.size(), QSize(800, 600));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Tavolette 1.04 - Dm"));

    QImage shot = frame.Table().grab().toImage();
    // The grabbed picture counts device pixels, the table logical ones. At a ratio of 2 the point
    // (500, 150) is read at pixel (1000, 300).
    qreal ratio = shot.devicePixelRatio();
    auto at = [&](int x, int y) { return shot.pixelColor(qRound(x * ratio), qRound(y * ratio)); };
    EXPECT_EQ(at(500, 150), QColor(0, 128, 0));
    // Seat 0's last card shows its face; a computer seat's card, the back.
    const CCard& last = doc->Card(doc->Seat(0).hand.GetAt(4));
    const CCard& hidden = doc->Card(doc->Seat(1).hand.GetAt(4));
    const CCardPile& draw = doc->DrawPile;
    // Taken at the same offset (35, 48) that is used for the cards below, so a patterned back
    // still gives the same colour.
    QColor back = at(draw.x + 35, draw.y + 48);
    // Without this check an undrawn pile and an undrawn card would both be table green and pass as
    // equal backs.
    EXPECT_NE(back, QColor(0, 128, 0));
    EXPECT_EQ(at(hidden.x + 35, hidden.y + 48), back);
    EXPECT_NE(at(last.x + 35, last.y + 48), back);
    // The discard pile shows its top card's white paper.
    EXPECT_GT(at(doc->DiscardPile.x + 35, doc->DiscardPile.y + 2).lightness(), 200);
    QList<QLabel*> panes = frame.statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // Stops the test here if a pane is missing, as the next line indexes the list.
    ASSERT_EQ(panes.size(), 2);
    EXPECT_EQ(panes[0]->text(), QStringLiteral("Bereit"));
}

TEST_F(DrommelWindow, MenusInEachLanguage)
{
    struct Case {
        int languageBase;
        std::vector<std::vector<std::string>> popups;
    };
    const Case cases[] = {
        {GERMAN,
         {{"&Spiel", "&Neu=32771", "&Letzte Runde=32800", "-", "&Beenden=57665"},
          {"&Einstellungen", "&Spieler festlegen=32773", "Spiel&regeln und Einstellungen=32774",
           "Sprache &festlegen=32775", "-", "&Deckblatt wählen=32776", "&Hintergrundfarbe wählen=32777"},
          {"&Rangliste", "Rangliste &anzeigen=32778", "Rangliste &löschen=32779"},
          {"&Ansicht", "&Symbolleiste=59392", "S&tatusleiste=59393"},
          {"&Hilfe", "&Bedienung und Spielregeln=32780", "-", "Inf&o über Drommel...=32783"}}},
        {ENGLISH,
         {{"&Game", "&New game=32787", "&Last round=32801", "-", "&Exit=57665"},
          {"&Settings", "&Players...=32773", "&Rules and settings=32790", "&Define language=32775", "-",
           "&Choose cardback=32776", "Change &background color=32777"},
          {"&High score list", "&Show high score list=32789", "&Delete high score list=32779"},
          {"&View", "&Toolbar=59392", "&Statusbar=59393"},
          {"&Help", "&Index=32791", "-", "&About Drumble...=32783"}}},
    };
    for (const Case& c : cases) {
        // Adds the language base to a failure message, which would otherwise not tell which pass
        // of the loop failed.
        SCOPED_TRACE(c.languageBase);
        CGameWindow& frame = Open(c.languageBase);
        std::vector<std::vector<std::string>> shown;
        for (QAction* popup : frame.menuBar()->actions())
            shown.push_back(PopupRows(frame, popup));
        EXPECT_EQ(shown, c.popups);
    }
}

TEST_F(DrommelWindow, ToolbarsInEachLanguageWithTheirTooltips)
{
    struct Case {
        int languageBase;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {GERMAN, {"Neues Spiel", "-", "Rangliste", "Einstellungen", "-", "Handbuch"}},
        {ENGLISH, {"new game", "-", "high score list", "settings", "-", "manual"}},
    };
    for (const Case& c : cases) {
        CGameWindow& frame = Open(c.languageBase);
        std::vector<std::string> buttons;
        for (QAction* action : frame.ToolBar()->actions())
            buttons.push_back(action->isSeparator() ? "-" : action->toolTip().toStdString());
        EXPECT_EQ(buttons, c.buttons) << c.languageBase;
    }
}
