#include <gtest/gtest.h>

#include <string>

// Qt
#include <QAction>

#include "platform/qt/ViewWidget.h"
#include "shell/GameTable.h"
#include "shell/ui/GameWindow.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/TestWindow.h"
#include "zim/ComputerChoice.h"
#include "zim/ZimCommands.h"
#include "zim/ZimDoc.h"
#include "zim/ui/ZimGame.h"

using namespace zim;

// A whole game played with real mouse events, to the results and the
// ranking list. Laying after drawing is allowed, so a person who drew a card
// that does not fit passes with "next player".
TEST(ZimWholeGame, APersonPlaysAGameWithTheMouseToTheResults)
{
    CTestWindow window(ZimGame(), TAVOLETTE_TEST_DATA);
    window.Open(LANGUAGE_GERMAN,
                [](CGameDoc& game) {
                    auto& zim = static_cast<CZimDoc&>(game);
                    zim.settings.PointsToWin = 100;
                    zim.settings.RuleLayAfterDraw = 1;
                },
                false);
    const auto& doc = static_cast<const CZimDoc&>(window.Doc());
    CModalAnswerer person;
    person.Watch();
    window.Window().Start();
    // First the person tries to pass without drawing, is told to draw first,
    // and draws. (An eight turned up first may simply be passed, so deal
    // again until something else lies there.)
    ASSERT_TRUE(window.PersonToMove());
    for (int deal = 0; deal < 100 && doc.Card(doc.DiscardPile.Top()).rank == RANK_EIGHT; ++deal) {
        window.Window().Game().NewRound();
        ASSERT_TRUE(window.PersonToMove());
    }
    window.Window().Action(ID_NEXT_PLAYER)->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !person.messages.empty(); }));
    EXPECT_EQ(person.messages.back(), "Bitte ziehen Sie erst eine Karte.");
    window.Click(CTestWindow::Middle(doc.DrawPile));
    EXPECT_EQ(doc.Seat(0).hand.GetCount(), doc.settings.CardsPerPlayer + 1);

    int drags = 0, rightClicks = 0, draws = 0, passes = 0, moves = 0;
    std::size_t messagesBefore = 0;
    bool lastWasLay = false;
    while (person.dialogs.count("CResultsDlg") == 0 && moves < 3000) {
        ASSERT_TRUE(window.PersonToMove()) << "after " << moves << " moves";
        ++moves;
        int choice = ChooseCard(doc);
        // A person who was told no draws or passes instead of trying again.
        bool refused = person.messages.size() > messagesBefore && lastWasLay;
        messagesBefore = person.messages.size();
        lastWasLay = false;
        const bool hasDrawn = doc.Current().HasDrawn != 0;
        const bool mayDraw = doc.DrawPile.hasCards == 1 && (!hasDrawn || doc.PendingDraws > 0);
        if (refused)
            choice = mayDraw ? CHOICE_DRAW : CHOICE_PASS_EIGHT;
        // Once each of their own accord: a draw instead of a card that
        // fits, and a pass after a draw.
        if (draws == 0 && choice >= 0 && mayDraw && doc.PendingDraws == 0)
            choice = CHOICE_DRAW;
        else if (passes == 0 && hasDrawn && doc.PendingDraws == 0)
            choice = CHOICE_PASS_EIGHT;
        if (choice >= 0) {
            lastWasLay = true;
            if (moves % 2 == 0) {
                window.Drag(choice, CTestWindow::Middle(doc.DiscardPile));
                ++drags;
            } else {
                window.RightClick(choice);
                ++rightClicks;
            }
        } else if (choice == CHOICE_DRAW && mayDraw) {
            window.Click(CTestWindow::Middle(doc.DrawPile));
            ++draws;
        } else {
            window.Window().Action(ID_NEXT_PLAYER)->trigger();
            ++passes;
        }
    }
    std::string seen = person.messages.empty() ? "" : "last message: " + person.messages.back();
    ASSERT_EQ(person.dialogs.count("CResultsDlg"), 1u)
        << "after " << moves << " moves; seen: " << seen << "; seat " << doc.CurrentSeat << ", busy "
        << window.Window().Frame().ComputerBusy;
    EXPECT_GT(drags, 0);
    EXPECT_GT(rightClicks, 0);
    EXPECT_GT(draws, 0);
    EXPECT_GT(passes, 0);
    // The results went into the ranking list, which was shown, and the new
    // game starts from nothing.
    ASSERT_TRUE(window.PersonToMove());
    EXPECT_EQ(person.dialogs.count("CRankingDlg"), 1u);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        EXPECT_LT(doc.Seat(seat).Score, doc.settings.PointsToWin) << seat;
}
