/*
 * Plays the person's side through the table view: mouse messages and commands go in, and the tests
 * check the refusals shown, the mouse capture, the hands and the discard pile. They concentrate on
 * input that comes at an awkward moment, such as a second button, a command during a drag or a
 * command during a glide. In each case a held card must end up in a definite place and the mouse
 * must be let go.
 */
#include "ZimFixture.h"

#include "zim/ZimCommands.h"
#include "zim/ZimTexts.h"

using namespace zim;

namespace {

// Seat 0 is the person, seat 1 the computer, the others sit out.
class ZimInput : public ZimTable {
protected:
    ZimInput()
    {
        SetPlaying(2, false);
        SetPlaying(3, false);
        Start();
        // Drops what starting the game recorded, so a test sees only its own messages.
        ClearRecords();
    }
};

TEST_F(ZimInput, TheOtherButtonWhileACardIsHeldIsIgnoredAndTheMouseIsLetGo)
{
    Arrange({{"K9", "HD"}, {"X7"}}, "H8");
    const Spot card = At("K9");
    const Spot discard = DiscardSpot();
    // K9 matches H8 neither by suit nor by rank, so dropping it brings a refusal. Finding exactly
    // that one message at the end shows that the right press added none of its own and that the
    // left release still ended the drag.
    view->OnLButtonDown(MK_LBUTTON, card.x, card.y);
    ASSERT_TRUE(host.captured);
    view->OnRButtonDown(MK_LBUTTON | MK_RBUTTON, discard.x, discard.y);
    view->OnMouseMove(MK_LBUTTON | MK_RBUTTON, discard.x, discard.y);
    view->OnLButtonUp(MK_RBUTTON, discard.x, discard.y);
    view->OnRButtonUp(0, discard.x, discard.y);
    EXPECT_EQ(Messages(), ZimText(TEXT_NOT_MATCHING));
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(engine->MovingCard(), 0);
    EXPECT_EQ(doc->Card(CardNamed("K9")).owner, 0);
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("H8"));
    EXPECT_EQ(Hand(0), HandNamed("K9 HD"));
}

TEST_F(ZimInput, ARightPressForgetsTheCardDrawnWithAnEarlierClick)
{
    // A seven owes two cards; one is drawn, then a card held since the deal
    // is right-clicked: the refusal is the seven's, not "just drawn".
    Arrange({{"H9", "P9"}, {"X7"}}, "H7");
    // After one draw a card is still owed, so the seven keeps its hold on the turn when H9 is
    // clicked.
    doc->PendingDraws = 2;
    doc->SevenActive = 1;
    LeftClick(DrawPileSpot(), DrawPileSpot());
    // Two cards dealt and one drawn; without this draw the test would prove nothing.
    ASSERT_EQ(Hand(0).size(), 3u);
    ClearRecords();
    RightClick(At("H9"));
    EXPECT_EQ(Messages(), ZimText(TEXT_DRAW_FOR_SEVEN));
    EXPECT_FALSE(host.captured);
}

TEST_F(ZimInput, ACommandWhileACardIsHeldTakesTheCardBackFirst)
{
    struct Row {
        const char* why;
        int command;
        std::deque<CAnswer> answers;
    };
    const Row rows[] = {
        {"a new game deals every card anew, the held one too", ID_NEW_GAME, {CAnswer::Yes}},
        {"passing before a draw is refused, and the card stays the person's", ID_NEXT_PLAYER, {}},
    };
    for (const Row& row : rows) {
        Arrange({{"K9", "HD"}, {"X7"}}, "H8");
        const Spot card = At("K9");
        const Spot discard = DiscardSpot();
        view->OnLButtonDown(MK_LBUTTON, card.x, card.y);
        ASSERT_TRUE(host.captured);
        // The Yes confirms the new game; passing needs no answer, so its list is empty.
        platform.answers = row.answers;
        RunCommand(row.command);
        EXPECT_FALSE(host.captured) << row.why;
        EXPECT_EQ(engine->MovingCard(), 0) << row.why;

        // The button let go after that lays nothing.
        const int top = doc->DiscardPile.Top();
        view->OnMouseMove(MK_LBUTTON, discard.x, discard.y);
        view->OnLButtonUp(0, discard.x, discard.y);
        EXPECT_EQ(doc->DiscardPile.Top(), top) << row.why;
    }
}

TEST_F(ZimInput, ANewGameAskedForWhileThePersonsCardGlidesHomeIsRefused)
{
    doc->settings.AnimateCards = 1;
    Arrange({{"K9", "HD"}, {"X7"}}, "H8");
    const std::vector<int> hand = Hand(0);
    bool asked = false;
    host.onUpdate = [&] {
        // Waits for the second frame, so the command arrives while the card is really under way.
        if (asked || host.glideFrames < 2)
            return;
        // Set first, so that further updates do not give the command again.
        asked = true;
        platform.answers = {CAnswer::Yes};
        RunCommand(ID_NEW_GAME);
    };
    // Not matching: refused, the card glides back into the hand.
    LeftClick(At("K9"), DiscardSpot());
    // The hook refers to a local variable of this test, so it is taken off before that variable
    // goes.
    host.onUpdate = nullptr;
    ASSERT_TRUE(asked);
    // The refusal of the card comes first, then that of the new game; the queued Yes must not let
    // it through.
    EXPECT_EQ(Messages(), ZimText(TEXT_NOT_MATCHING) + " | " + ZimText(TEXT_COMPUTER_BUSY));
    EXPECT_EQ(Hand(0), hand);
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("H8"));
}

} // namespace

