// Playing Zim with the keys and the double click: the same rule checks,
// messages and moves as the right button, and nothing while something runs.
#include "ZimFixture.h"

#include <algorithm>
#include <functional>

#include "../support/KeyFocus.h"
#include "../support/RecordingDrawContext.h"
#include "platform/Keys.h"
#include "shell/HandMark.h"
#include "zim/LayVerdict.h"
#include "zim/ZimCommands.h"
#include "zim/ZimTexts.h"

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

    void Key(int key) { view->OnKeyDown(key); }
    // Walks the focus to the card with Right; false when it never gets there.
    bool FocusOn(const std::string& name)
    {
        return WalkFocusTo(*view, CardNamed(name));
    }
    // The double click as Qt sends it: press, release, press, double click, release.
    void DoubleClick(Spot spot)
    {
        view->OnLButtonDown(MK_LBUTTON, spot.x, spot.y);
        view->OnLButtonUp(0, spot.x, spot.y);
        // The first click alone returns the card with its sound.
        ClearRecords();
        view->OnLButtonDown(MK_LBUTTON, spot.x, spot.y);
        view->OnLButtonDblClk(MK_LBUTTON, spot.x, spot.y);
        view->OnLButtonUp(0, spot.x, spot.y);
    }
    // What a move left behind, to compare the ways of making it.
    struct Outcome {
        std::vector<std::string> timeline;
        std::vector<int> hand;
        int top;
        int current;
        bool captured;
        int suitDialogs;
        bool operator==(const Outcome&) const = default;
        friend void PrintTo(const Outcome& outcome, std::ostream* out)
        {
            for (const std::string& event : outcome.timeline)
                *out << event << " / ";
            *out << "hand";
            for (int card : outcome.hand)
                *out << ' ' << card;
            *out << " top " << outcome.top << " turn " << outcome.current << " captured " << outcome.captured
                 << " suit dialogs " << outcome.suitDialogs;
        }
    };
    Outcome Result() const
    {
        // The right button judges the card at its press and again at its
        // release, so a sound greeting the card comes twice; once is what counts.
        std::vector<std::string> timeline = Timeline();
        timeline.erase(std::unique(timeline.begin(), timeline.end()), timeline.end());
        return {timeline, Hand(0), doc->DiscardPile.Top(), doc->CurrentSeat, host.captured, suitDialogs};
    }
};

struct LayCase {
    const char* why;
    std::vector<std::string> hand;
    const char* top;
    const char* card;
    int pendingDraws = 0;
    int wishedSuit = 0;
    bool laid;
};

void PrintTo(const LayCase& row, std::ostream* out)
{
    *out << row.why;
}

class ZimKeysLayLikeTheRightButton : public ZimKeys, public ::testing::WithParamInterface<LayCase> {
protected:
    void Arrange()
    {
        const LayCase& row = GetParam();
        ZimTable::Arrange({row.hand, {"X9", "K8"}}, row.top);
        doc->PendingDraws = row.pendingDraws;
        doc->SevenActive = row.pendingDraws > 0 ? 1 : 0;
        doc->WishedSuit = row.wishedSuit;
        suitDialogs = 0;
        suits = {2};
        ClearRecords();
    }
};

TEST_P(ZimKeysLayLikeTheRightButton, EnterAndTheDoubleClickDoWhatTheRightButtonDoes)
{
    const LayCase& row = GetParam();
    Arrange();
    RightClick(At(row.card));
    const Outcome byMouse = Result();
    EXPECT_EQ(std::count(byMouse.hand.begin(), byMouse.hand.end(), CardNamed(row.card)), row.laid ? 0 : 1);

    Arrange();
    ASSERT_TRUE(FocusOn(row.card));
    ClearRecords();
    Key(VK_RETURN);
    EXPECT_EQ(Result(), byMouse) << "Enter";

    Arrange();
    ASSERT_TRUE(FocusOn(row.card));
    ClearRecords();
    Key(VK_SPACE);
    EXPECT_EQ(Result(), byMouse) << "Space";

    Arrange();
    DoubleClick(At(row.card));
    EXPECT_EQ(Result(), byMouse) << "double click after its own press";

    // Some systems send the double click in place of the second press.
    Arrange();
    const Spot spot = At(row.card);
    view->OnLButtonDblClk(MK_LBUTTON, spot.x, spot.y);
    view->OnLButtonUp(0, spot.x, spot.y);
    EXPECT_EQ(Result(), byMouse) << "double click alone";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ZimKeysLayLikeTheRightButton,
    ::testing::Values(LayCase{.why = "a card of the top card's suit is laid", .hand = {"H9", "KD"}, .top = "HZ",
                              .card = "H9", .laid = true},
                      LayCase{.why = "a card matching nothing is refused with its message", .hand = {"K9", "HD"},
                              .top = "HZ", .card = "K9", .laid = false},
                      LayCase{.why = "on an open seven only a seven may be laid before drawing",
                              .hand = {"H9", "P9"}, .top = "H7", .card = "H9", .pendingDraws = 2, .laid = false},
                      LayCase{.why = "a seven on a seven is greeted with its sound", .hand = {"K7", "P9"},
                              .top = "H7", .card = "K7", .pendingDraws = 2, .laid = true},
                      LayCase{.why = "a wished suit refuses the others", .hand = {"H9", "P9"}, .top = "XB",
                              .card = "H9", .wishedSuit = 4, .laid = false},
                      LayCase{.why = "a jack asks for the suit to wish", .hand = {"XB", "H9"}, .top = "XZ",
                              .card = "XB", .laid = true}),
    [](const ::testing::TestParamInfo<LayCase>& tested) { return "Row" + std::to_string(tested.index); });

TEST_F(ZimKeys, TheFocusWalksThePersonsHandBothWaysAndWraps)
{
    Arrange({{"K7", "H9", "PD"}, {"X9"}}, "HZ");
    EXPECT_EQ(view->FocusedCard(), 0) << "no focus before a key";
    Key(VK_RIGHT);
    EXPECT_EQ(view->FocusedCard(), CardNamed("K7")) << "the first key shows the focus where it is";
    Key(VK_RIGHT);
    Key(VK_TAB);
    EXPECT_EQ(view->FocusedCard(), CardNamed("PD"));
    Key(VK_RIGHT);
    EXPECT_EQ(view->FocusedCard(), CardNamed("K7")) << "past the end it starts again";
    Key(VK_LEFT);
    EXPECT_EQ(view->FocusedCard(), CardNamed("PD"));
    Key(VK_BACKTAB);
    EXPECT_EQ(view->FocusedCard(), CardNamed("H9"));
    Key(VK_END);
    EXPECT_EQ(view->FocusedCard(), CardNamed("PD"));
    Key(VK_HOME);
    EXPECT_EQ(view->FocusedCard(), CardNamed("K7"));
    Key(VK_RIGHT);
    Key(VK_ESCAPE);
    EXPECT_EQ(view->FocusedCard(), 0) << "Escape hides it";
    Key(VK_RIGHT);
    EXPECT_EQ(view->FocusedCard(), CardNamed("H9")) << "and it comes back where it was";
    view->OnLButtonDown(MK_LBUTTON, TableSpot().x, TableSpot().y);
    view->OnLButtonUp(0, TableSpot().x, TableSpot().y);
    EXPECT_EQ(view->FocusedCard(), 0) << "the mouse hides it too";
    EXPECT_EQ(Messages(), "");
}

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

TEST_F(ZimKeys, TheFocusOutlineLiesRoundTheVisiblePartOfTheCard)
{
    Arrange({{"K7", "H9", "PD"}, {"X9"}}, "HZ");
    ASSERT_TRUE(FocusOn("H9"));
    CRecordingDrawContext dc;
    view->OnPaint(dc);
    const CCard& card = doc->Card(CardNamed("H9"));
    // A dark frame outside a light one, round the covered card's strip.
    CRect outer{card.x - OUTLINE_WIDTH, card.y - OUTLINE_WIDTH, card.x + COVERED_WIDTH + OUTLINE_WIDTH,
                card.y + CARD_HEIGHT + OUTLINE_WIDTH};
    auto filled = [&](CRect rect, CColor color) {
        return std::any_of(dc.fills.begin(), dc.fills.end(),
                           [&](const auto& fill) { return fill.rect == rect && fill.color == color; });
    };
    EXPECT_TRUE(filled({outer.left, outer.top, outer.right, outer.top + 2}, CColor{0, 0, 0}));
    EXPECT_TRUE(filled({outer.left + 2, outer.top + 2, outer.right - 2, outer.top + 4}, CColor{255, 255, 255}));
    // The invalidated area covers the outline, so moving the focus leaves nothing behind.
    host.invalidations.clear();
    Key(VK_RIGHT);
    auto covers = [&](const CRect& area) {
        return std::any_of(host.invalidations.begin(), host.invalidations.end(), [&](const auto& done) {
            return done.rect.left <= area.left && done.rect.top <= area.top && done.rect.right >= area.right &&
                   done.rect.bottom >= area.bottom;
        });
    };
    EXPECT_TRUE(covers(outer));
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

TEST_F(ZimKeys, KeysDuringTheComputersTurnDoNothingAndAreNotKept)
{
    SetPlaying(1, true, true);
    Arrange({{"H9", "HD"}, {"X7", "PA"}}, "HZ");
    doc->CurrentSeat = 1;
    int newGameKeys = 0;
    view->SetNewGameKey([&] { ++newGameKeys; });
    const std::vector<int> hand = Hand(0);
    bool pressed = false;
    platform.onWait = [&](int) {
        if (pressed || doc->CurrentSeat != 1)
            return;
        pressed = true;
        for (int key : {int(VK_RIGHT), int(VK_RETURN), int(VK_SPACE), int('D'), int('N'), int(VK_F2), int(VK_ESCAPE)})
            Key(key);
        view->OnLButtonDblClk(MK_LBUTTON, At("H9").x, At("H9").y);
        EXPECT_TRUE(view->LiftedCards().empty()) << "nothing lifted in the computer's turn";
    };
    doc->Play.ShowPlayable = 1;
    engine->ComputerTurn();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(Hand(0), hand) << "nothing was laid or drawn for the person";
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(newGameKeys, 0);
    EXPECT_EQ(doc->CurrentSeat, 0);
}

TEST_F(ZimKeys, F2AsksForANewGameWhenNothingRuns)
{
    int newGameKeys = 0;
    view->SetNewGameKey([&] { ++newGameKeys; });
    Key(VK_F2);
    EXPECT_EQ(newGameKeys, 1);
}

TEST_F(ZimKeys, EscapeLetsGoOfACardHeldWithTheMouse)
{
    Arrange({{"K9", "HD"}, {"X7"}}, "HZ");
    const Spot card = At("K9");
    const CCard& held = doc->Card(CardNamed("K9"));
    const int x = held.x;
    const int y = held.y;
    view->OnLButtonDown(MK_LBUTTON, card.x, card.y);
    view->OnMouseMove(MK_LBUTTON, DiscardSpot().x, DiscardSpot().y);
    ASSERT_TRUE(host.captured);
    Key(VK_RETURN);
    EXPECT_EQ(Messages(), "") << "no key plays while the mouse holds a card";
    Key(VK_ESCAPE);
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(engine->MovingCard(), 0);
    EXPECT_EQ(held.x, x);
    EXPECT_EQ(held.y, y);
    // The button's release afterwards finds nothing to drop.
    view->OnLButtonUp(0, DiscardSpot().x, DiscardSpot().y);
    EXPECT_EQ(Hand(0), HandNamed("K9 HD"));
    EXPECT_EQ(Messages(), "");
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

// The person plays round after round with the keys alone while the computer
// plays the others. On every turn the lifted cards are exactly those the
// rules allow, a lifted card is always taken and an unlifted one refused.
class ZimKeyboardGame : public ZimTable {
protected:
    void Key(int key) { view->OnKeyDown(key); }
    bool FocusOn(int card)
    {
        for (int step = 0; step < 40 && view->FocusedCard() != card; ++step)
            Key(VK_RIGHT);
        return view->FocusedCard() == card;
    }
    std::vector<int> PaintedLifted()
    {
        CRecordingDrawContext dc;
        view->OnPaint(dc);
        std::vector<int> lifted;
        for (int card : Hand(0)) {
            const CCard& c = doc->Card(card);
            bool raised = std::any_of(dc.images.begin(), dc.images.end(), [&](const auto& image) {
                return image.resourceId == c.ShownImage() && image.x == c.x && image.y == c.y - LIFT_HEIGHT;
            });
            if (raised)
                lifted.push_back(card);
        }
        return lifted;
    }
    // What changes when the person does anything at all: every move is an
    // event of the game, and the last round lists them.
    std::vector<std::string> State() const { return view->LastRound(LANGUAGE_ENGLISH); }
};

TEST_F(ZimKeyboardGame, TheLiftedCardsAreTheRulesVerdictOnEveryTurn)
{
    doc->Play.ShowPlayable = 1;
    Start();
    int turns = 0;
    int withoutCard = 0;
    int refusals = 0;
    while (engine->RoundsStarted < 25 && turns < 4000) {
        ASSERT_EQ(doc->CurrentSeat, 0);
        ASSERT_FALSE(engine->Busy());
        ++turns;
        CZimTurn turn = doc->Turn();
        // The next key forgets a card drawn with an earlier one.
        turn.drawnThisClick = false;
        std::vector<int> allowed;
        std::vector<int> refused;
        for (int card : Hand(0)) {
            const CCard& c = doc->Card(card);
            (JudgeLay(turn, doc->settings, c.suit, c.rank).legal ? allowed : refused).push_back(card);
        }
        ASSERT_EQ(PaintedLifted(), allowed) << "turn " << turns;

        ClearRecords();
        Key(VK_RIGHT);
        if (!refused.empty() && turns % 3 == 0) {
            ASSERT_TRUE(FocusOn(refused.front()));
            Key(VK_RETURN);
            ASSERT_NE(Messages(), "") << "an unlifted card is refused with a message";
            ASSERT_EQ(doc->Card(refused.front()).owner, 0);
            ++refusals;
        }
        if (!allowed.empty()) {
            ASSERT_TRUE(FocusOn(allowed.front()));
            long round = engine->RoundsStarted;
            Key(VK_RETURN);
            ASSERT_TRUE(engine->RoundsStarted != round || doc->Card(allowed.front()).owner != 0)
                << "a lifted card is taken";
            continue;
        }
        ++withoutCard;
        std::vector<std::string> before = State();
        Key('D');
        if (State() == before)
            Key('N');
        ASSERT_NE(State(), before) << "drawing or passing moved the game on";
    }
    EXPECT_GE(engine->RoundsStarted, 25) << "the game went on";
    EXPECT_GT(turns, 4 * 25) << "the person played many turns";
    EXPECT_GT(withoutCard, 0);
    EXPECT_GT(refusals, 0);
}

} // namespace
