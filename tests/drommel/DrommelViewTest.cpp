/*
 * Drives the table view with mouse messages, size changes and paint calls, then checks what the
 * game made of them. Hands and a top card are usually set with Arrange, and clicks go to spots
 * looked up by card name. Results are read from the piles, the hands, the engine's moving card,
 * the mouse capture and the Timeline of sounds and message boxes. Painting goes into a recording
 * context, so fills, texts and images can be checked in the order in which they were drawn.
 */
#include "DrommelFixture.h"

#include <algorithm>

#include "tests/support/RecordingDrawContext.h"

namespace {

// Seat 0 is the person; seat 1 a person too unless a test says otherwise.
class DrommelMouse : public DrommelTable {
protected:
    DrommelMouse()
    {
        SetPlaying(1, true, false);
        Start();
    }

    // Press and Release are separate so that a test can act while a card is held. Any button other
    // than MK_LBUTTON counts as the right one.
    void Press(int button, Spot at)
    {
        if (button == MK_LBUTTON)
            view->OnLButtonDown(MK_LBUTTON, at.x, at.y);
        else
            view->OnRButtonDown(MK_RBUTTON, at.x, at.y);
    }
    void Release(int button, Spot at)
    {
        // The flags are 0 because Windows reports the buttons still down, and the released one is
        // no longer among them.
        if (button == MK_LBUTTON)
            view->OnLButtonUp(0, at.x, at.y);
        else
            view->OnRButtonUp(0, at.x, at.y);
    }
};

} // namespace

TEST_F(DrommelMouse, ACardDroppedBesideThePileGoesHomeWithoutAWord)
{
    Arrange({"H9 HK KZ", "PD"}, "HZ");
    CCard& card = doc->Card(CardNamed("H9"));
    LeftClick(At("H9"), TableSpot());
    EXPECT_EQ(Timeline(), std::vector<std::string>{"zurueck.wav"});
    // The hand lies in card order, Karo before Herz, so H9 goes back to second place between KZ
    // and HK. HK overlaps it, which is why it counts as covered again.
    EXPECT_EQ(card.x, 118);
    EXPECT_EQ(card.covered, 1);
    EXPECT_EQ(Hand(0), "KZ H9 HK");
    EXPECT_EQ(engine->MovingCard(), 0);
    EXPECT_FALSE(host.captured);
}

TEST_F(DrommelMouse, TheMouseTakesOnlyThePersonsCardsInTheirTurn)
{
    // HK would fit on HZ, so in the last case only the busy flag keeps it in the hand. PD does not
    // fit, so the empty Timeline also shows that the click was ignored and not refused with a
    // sound.
    struct Case {
        const char* why;
        std::string card;
        int seatToMove;
        bool computer;
        bool busy;
    };
    const Case cases[] = {
        {"another seat's card", "PD", 0, false, false},
        {"a computer seat in turn", "PD", 1, true, false},
        {"while something is under way", "HK", 0, false, true},
    };
    for (const Case& c : cases) {
        Arrange({"H9 HK", "PD PZ"}, "HZ");
        doc->CurrentSeat = c.seatToMove;
        doc->Seat(1).Computer = c.computer ? 1 : 0;
        frame.ComputerBusy = c.busy ? 1 : 0;
        LeftClick(At(c.card), DiscardSpot());
        RightClick(At(c.card));
        // In the first case a person is in turn at seat 0, and a click on the draw pile would be a
        // proper move that changes the state checked below.
        if (c.computer || c.busy)
            ClickDrawPile();
        EXPECT_EQ(Top(), "HZ") << c.why;
        EXPECT_EQ(doc->Seat(0).hand.GetCount() + doc->Seat(1).hand.GetCount(), 4) << c.why;
        EXPECT_EQ(doc->CurrentSeat, c.seatToMove) << c.why;
        EXPECT_EQ(Timeline(), std::vector<std::string>{}) << c.why;
        EXPECT_EQ(engine->MovingCard(), 0) << c.why;
        // Both flags go back so that the next case is stopped by its own condition alone.
        frame.ComputerBusy = 0;
        doc->Seat(1).Computer = 0;
    }
}

TEST_F(DrommelMouse, ACoveredCardIsHitOnlyInItsVisibleStrip)
{
    // Cards are 72 wide and 97 high and lie 18 apart. A covered card therefore answers for offsets
    // 0 to 17, the last one for 0 to 71, and the height for 0 to 96. A miss gives 0, which is no
    // card's number.
    Arrange({"H7 H8 H9", "PD"}, "HZ");
    const CCard& first = doc->Card(CardNamed("H7"));
    const CCard& last = doc->Card(CardNamed("H9"));
    EXPECT_EQ(view->HitTestHand(first.x, first.y), CardNamed("H7"));
    EXPECT_EQ(view->HitTestHand(first.x + 17, first.y + 96), CardNamed("H7"));
    // Where two overlap, the higher card lies on top.
    EXPECT_EQ(view->HitTestHand(first.x + 18, first.y), CardNamed("H8"));
    EXPECT_EQ(view->HitTestHand(last.x + 71, last.y + 50), CardNamed("H9"));
    EXPECT_EQ(view->HitTestHand(last.x + 72, last.y + 50), 0);
    EXPECT_EQ(view->HitTestHand(first.x, first.y + 97), 0);
}

TEST_F(DrommelMouse, TheRightButtonLaysAnAllowedCardWhereverItIsReleased)
{
    // PK shares neither suit nor rank with HZ, so it is refused with a sound and box 1092, and
    // nothing stays held or captured.
    Arrange({"H9 PK KZ", "PD"}, "HZ");
    RightClick(At("PK"));
    EXPECT_EQ(Timeline(), (std::vector<std::string>{"falsch.wav", Box(1092)}));
    EXPECT_EQ(view->HeldBy(), 0);
    EXPECT_EQ(engine->MovingCard(), 0);
    EXPECT_FALSE(host.captured);

    // Without this the refusal's sound and box would still stand in the Timeline compared below.
    ClearRecords();
    Press(MK_RBUTTON, At("H9"));
    EXPECT_EQ(engine->MovingCard(), CardNamed("H9"));
    EXPECT_TRUE(host.captured);
    view->OnMouseMove(MK_RBUTTON, 300, 200);
    // A dragged card hangs with its left edge 35 to the left of the pointer, so a pointer at 300
    // puts it at 265.
    EXPECT_EQ(doc->Card(CardNamed("H9")).x, 300 - 35);
    Release(MK_RBUTTON, TableSpot());
    EXPECT_EQ(Top(), "H9");
    EXPECT_EQ(Timeline(), std::vector<std::string>{"karte.wav"});
    EXPECT_EQ(Hand(0), "KZ PK");
    EXPECT_FALSE(host.captured);
}

TEST_F(DrommelMouse, OneButtonHoldsACardTheOtherIsIgnoredMeanwhile)
{
    for (int holding : {MK_LBUTTON, MK_RBUTTON}) {
        int other = holding == MK_LBUTTON ? MK_RBUTTON : MK_LBUTTON;
        Arrange({"H9 HK KZ", "PD"}, "HZ");
        Press(holding, At("H9"));
        // Stops here if nothing was picked up, since the checks after it would then say nothing
        // about the other button.
        ASSERT_EQ(engine->MovingCard(), CardNamed("H9"));
        // The other button presses and lets go over the pile and another card.
        Press(other, At("HK"));
        Release(other, DiscardSpot());
        EXPECT_EQ(engine->MovingCard(), CardNamed("H9")) << holding;
        EXPECT_EQ(Top(), "HZ") << holding;
        Release(holding, DiscardSpot());
        EXPECT_EQ(Top(), "H9") << holding;
        EXPECT_EQ(Hand(0), "KZ HK") << holding;
    }
}

TEST_F(DrommelMouse, ADragWithAKeyHeldMovesNothingUntilTheRelease)
{
    // HK fits on HZ by suit, so the final release can lay it once the drag has worked.
    Arrange({"H9 HK", "PD"}, "HZ");
    Press(MK_LBUTTON, At("HK"));
    const CCard& card = doc->Card(CardNamed("HK"));
    // Taken after the press, so that only the moves are compared. Shift or Control in the flags
    // leaves the card in place; the plain button flag moves it.
    int x = card.x;
    view->OnMouseMove(MK_LBUTTON | MK_SHIFT, 400, 300);
    view->OnMouseMove(MK_LBUTTON | MK_CONTROL, 400, 300);
    EXPECT_EQ(card.x, x);
    view->OnMouseMove(MK_LBUTTON, 400, 300);
    EXPECT_EQ(card.x, 400 - 35);
    Release(MK_LBUTTON, DiscardSpot());
    EXPECT_EQ(Top(), "HK");
}

TEST_F(DrommelMouse, PaintingShowsTheTableAndMovesNoCard)
{
    Arrange({"H9 HK", "PD"}, "HZ");
    doc->Seat(1).Score = -18;
    struct Place {
        int x;
        int y;
    };
    // Number 0 is recorded too, so that an index into this list is the card number itself.
    std::vector<Place> before;
    for (int number = 0; number <= 32; ++number)
        before.push_back({doc->Card(number).x, doc->Card(number).y});

    CRecordingDrawContext dc;
    view->OnPaint(dc);

    for (int number = 0; number <= 32; ++number) {
        EXPECT_EQ(doc->Card(number).x, before[number].x) << number;
        EXPECT_EQ(doc->Card(number).y, before[number].y) << number;
    }
    ASSERT_FALSE(dc.fills.empty());
    EXPECT_EQ(dc.fills[0].color, (CColor{0, 128, 0}));
    // Gives the first text drawn with exactly these words, or the end iterator. Each new text is
    // therefore tested with ASSERT_NE before its colour or height is read.
    auto text = [&](const std::string& wanted) {
        return std::find_if(dc.texts.begin(), dc.texts.end(), [&](const auto& t) { return t.text == wanted; });
    };
    ASSERT_NE(text("Frank"), dc.texts.end());
    EXPECT_EQ(text("Frank")->foreground, (CColor{255, 0, 0}));
    EXPECT_EQ(text("Frank")->y, 110);
    ASSERT_NE(text("-18"), dc.texts.end());
    EXPECT_EQ(text("-18")->foreground, (CColor{255, 255, 0}));
    ASSERT_NE(text("Am Zug"), dc.texts.end());
    EXPECT_EQ(text("Am Zug")->y, 80);
    EXPECT_EQ(std::count_if(dc.texts.begin(), dc.texts.end(), [](const auto& t) { return t.text == "Punkte"; }), 4);
    // The discard pile's top card comes last, at the pile.
    EXPECT_EQ(dc.images.back().resourceId, doc->Card(CardNamed("HZ")).FaceImageId());
    EXPECT_EQ(dc.images.back().x, doc->DiscardPile.x);
}

TEST_F(DrommelMouse, SeatsThatDoNotPlayShowOnlyTheTurnLine)
{
    // The new round comes after the seat is taken out, so that it is dealt without seat 3. Texts
    // from height 300 down belong to that seat, and its turn line is drawn as blanks.
    SetPlaying(3, false);
    engine->NewRound();
    CRecordingDrawContext dc;
    view->OnPaint(dc);
    std::vector<std::string> seatThree;
    for (const auto& text : dc.texts) {
        if (text.y >= 300)
            seatThree.push_back(text.text);
    }
    EXPECT_EQ(seatThree, std::vector<std::string>{"         "});
}

TEST_F(DrommelMouse, AnEmptyDiscardPileShowsThePlaceholder)
{
    // An empty name leaves no top card, so image 182 is the last one drawn, at the pile's own
    // place.
    Arrange({"H9", "PD"}, "");
    CRecordingDrawContext dc;
    view->OnPaint(dc);
    EXPECT_EQ(dc.images.back().resourceId, 182);
    EXPECT_EQ(dc.images.back().x, doc->DiscardPile.x);
}

TEST_F(DrommelMouse, ShrinkingTheWindowMovesBothPilesAndTheirCardsNotTheHands)
{
    Arrange({"H9 HK", "PD"}, "HZ");
    KeepOnDrawPile("X7 X8");
    int handX = doc->Card(CardNamed("H9")).x;
    // The new size is given both as the client rectangle and in the call. Piles keep their
    // distance from the right and bottom edges: at 700 by 450 both lie at x 619, the draw pile at
    // y 188 and the discard pile at y 304.
    host.client = {0, 0, 700, 450};
    view->OnSize(700, 450);
    EXPECT_EQ(doc->DrawPile.x, 700 - 81);
    EXPECT_EQ(doc->DrawPile.y, 450 - 262);
    EXPECT_EQ(doc->DiscardPile.x, 700 - 81);
    EXPECT_EQ(doc->DiscardPile.y, 450 - 146);
    EXPECT_EQ(doc->Card(CardNamed("HZ")).x, doc->DiscardPile.x);
    EXPECT_EQ(doc->Card(CardNamed("HZ")).y, doc->DiscardPile.y);
    EXPECT_EQ(doc->Card(CardNamed("X7")).y, doc->DrawPile.y);
    EXPECT_EQ(doc->Card(CardNamed("XA")).y, doc->DiscardPile.y) << "under the top card";
    EXPECT_EQ(doc->Card(CardNamed("H9")).x, handX);
    // A card dropped on the pile where it now lies is laid.
    EXPECT_TRUE(Lay("HK"));
}

TEST_F(DrommelMouse, NothingButTheTableIsPaintedBeforeTheCardsAreReady)
{
    // Nothing is started or arranged after the rebuild, so the paint call meets a table without
    // cards and leaves just the one background fill.
    Rebuild();
    CRecordingDrawContext dc;
    view->OnPaint(dc);
    EXPECT_EQ(dc.fills.size(), 1u);
    EXPECT_TRUE(dc.images.empty());
    EXPECT_TRUE(dc.texts.empty());
}
