// Zim's own keys: the focus follows the turn from seat to seat, D draws, N
// is the next player, and the rules decide what is lifted. What every
// program's keys do alike is tested over all three in tests/games.
#include "ZimFixture.h"

#include <algorithm>

#include "platform/Keys.h"
#include "shell/HandMark.h"
#include "tests/support/RecordingDrawContext.h"
#include "zim/ZimCommands.h"
#include "zim/ZimTexts.h"

using namespace zim;

namespace {

// Seat 0 and seat 1 are people, so nothing moves on its own after a move;
// the others sit out.
class ZimKeys : public ZimTable {
protected:
    ZimKeys()
    {
        SetPlaying(1, true, false);
        SetPlaying(2, false);
        SetPlaying(3, false);
        Start();
        ClearRecords();
    }
};

TEST_F(ZimKeys, AfterALayTheFocusTakesTheNextCardAndFollowsTheTurn)
{
    Arrange({{"K7", "H9", "PD"}, {"X9", "H7"}}, "HZ");
    ASSERT_TRUE(FocusOn("H9"));
    Key(VK_RETURN);
    ASSERT_EQ(doc->DiscardPile.Top(), CardNamed("H9"));
    // Seat 1 is the person at the keyboard now.
    ASSERT_EQ(doc->CurrentSeat, 1);
    EXPECT_EQ(view->FocusedCard(), CardNamed("X9")) << "seat 1's hand, at the same place";
    doc->CurrentSeat = 0;
    EXPECT_EQ(view->FocusedCard(), CardNamed("PD")) << "the card after the one laid";
}

TEST_F(ZimKeys, DDrawsAsAClickOnThePileAndTheDrawnCardTakesTheFocus)
{
    Arrange({{"K9", "PD"}, {"X9"}}, "HZ");
    KeepOnDrawPile("H7");
    doc->settings.RuleLayAfterDraw = 1;
    Key('D');
    EXPECT_EQ(Hand(0), HandNamed("K9 PD H7"));
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(doc->CurrentSeat, 0) << "laying after drawing is allowed: the turn stays";
    EXPECT_EQ(view->FocusedCard(), CardNamed("H7"));
    Key(VK_RETURN);
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("H7"));
    EXPECT_EQ(doc->CurrentSeat, 1);
}

TEST_F(ZimKeys, DWithoutLayingAfterDrawingEndsTheTurnAsTheMouseDoes)
{
    Arrange({{"K9", "PD"}, {"X9"}}, "HZ");
    KeepOnDrawPile("H7");
    Key('D');
    EXPECT_EQ(Hand(0), HandNamed("K9 PD H7"));
    EXPECT_EQ(doc->CurrentSeat, 1);
    // A second D for seat 1 after its draw is refused as a second click is.
    Arrange({{"K9", "PD"}, {"X9"}}, "HZ");
    doc->Seat(0).HasDrawn = 1;
    Key('D');
    EXPECT_EQ(Messages(), ZimText(TEXT_DRAWING_TOO_MUCH));
}

TEST_F(ZimKeys, NIsTheNextPlayerCommand)
{
    Arrange({{"K9", "PD"}, {"X9"}}, "HZ");
    Key('N');
    EXPECT_EQ(Messages(), ZimText(TEXT_DRAW_FIRST));
    EXPECT_EQ(doc->CurrentSeat, 0);
    const std::string byKey = Messages();
    Arrange({{"K9", "PD"}, {"X9"}}, "HZ");
    RunCommand(ID_NEXT_PLAYER);
    EXPECT_EQ(Messages(), byKey);

    Arrange({{"K9", "PD"}, {"X9"}}, "HZ");
    doc->settings.RuleLayAfterDraw = 1;
    Key('D');
    Key('N');
    EXPECT_EQ(doc->CurrentSeat, 1) << "after drawing, N passes";
    EXPECT_EQ(platform.StatusText(0), "Peter passt") << "and the status bar says so";
}

TEST_F(ZimKeys, ADoubleClickOnACardDrawnWithItsOwnPressLeavesItToTheRelease)
{
    Arrange({{"K9", "PD"}, {"X9"}}, "HZ");
    KeepOnDrawPile("H7");
    const Spot pile = DrawPileSpot();
    view->OnLButtonDown(MK_LBUTTON, pile.x, pile.y);
    view->OnLButtonDblClk(MK_LBUTTON, pile.x, pile.y);
    view->OnLButtonUp(0, pile.x, pile.y);
    EXPECT_EQ(Hand(0), HandNamed("K9 PD H7"));
    EXPECT_EQ(doc->DiscardPile.Top(), CardNamed("HZ"));
    EXPECT_EQ(Messages(), "");
}

TEST_F(ZimKeys, PlayableCardsAreLiftedOnlyWhenAskedFor)
{
    Arrange({{"K7", "H9", "PD", "XB"}, {"X9"}}, "HZ");
    EXPECT_TRUE(view->LiftedCards().empty()) << "off by default";
    doc->settings.RuleJackAlways = 0;
    doc->Play.ShowPlayable = 1;
    std::vector<int> lifted = view->LiftedCards();
    std::sort(lifted.begin(), lifted.end());
    EXPECT_EQ(lifted, HandNamed("H9"));
    doc->settings.RuleJackAlways = 1;
    lifted = view->LiftedCards();
    std::sort(lifted.begin(), lifted.end());
    EXPECT_EQ(lifted, HandNamed("H9 XB"));

    CRecordingDrawContext dc;
    view->OnPaint(dc);
    const CCard& raised = doc->Card(CardNamed("H9"));
    const CCard& flat = doc->Card(CardNamed("K7"));
    auto drawnAt = [&](const CCard& card, int y) {
        return std::any_of(dc.images.begin(), dc.images.end(), [&](const auto& image) {
            return image.resourceId == card.ShownImage() && image.x == card.x && image.y == y;
        });
    };
    EXPECT_TRUE(drawnAt(raised, raised.y - LIFT_HEIGHT));
    EXPECT_TRUE(drawnAt(flat, flat.y));
}

} // namespace
