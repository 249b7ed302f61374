#include "DrommelFixture.h"

namespace {

// Every seat played by a person; the draw pile is spent: seat 3 holds it.
class DrommelExhausted : public DrommelTable {
protected:
    DrommelExhausted()
    {
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, true, false);
        Start();
        Arrange({"P9 KZ", "X9 XZ", "H7 KD", ""}, "HD");
        GiveDrawPileTo(3);
        SetScores({10, 20, 30, 40});
        rounds = engine->RoundsStarted;
    }

    long rounds = 0;
};

} // namespace

TEST_F(DrommelExhausted, ADrawFromNothingIsToldOnceARoundAndPassesTheTurn)
{
    ClickDrawPile();
    EXPECT_EQ(doc->DrawPile.hasCards, 0);
    EXPECT_EQ(platform.messages, std::vector<std::string>{DrommelText(1101)});
    EXPECT_EQ(Hand(0), "KZ P9");
    ASSERT_EQ(doc->CurrentSeat, 1);
    // The next attempt passes quietly, a click on the disabled pile too.
    ClearRecords();
    ClickDrawPile();
    EXPECT_EQ(doc->CurrentSeat, 2);
    EXPECT_EQ(platform.messages, std::vector<std::string>{});
    EXPECT_EQ(engine->RoundsStarted, rounds);
}

TEST_F(DrommelExhausted, ThePileComesBackAsSoonAsLaidCardsCanRefillIt)
{
    ClickDrawPile(); // seat 0: nothing
    ClickDrawPile(); // seat 1: nothing
    ASSERT_EQ(doc->DrawPile.hasCards, 0);
    ASSERT_TRUE(Lay("H7"));
    ClearRecords();
    ClickDrawPile();
    EXPECT_EQ(doc->DrawPile.hasCards, 1);
    EXPECT_EQ(Hand(2), "KD HD");
    EXPECT_EQ(Top(), "H7");
    EXPECT_EQ(platform.messages, std::vector<std::string>{});
    EXPECT_EQ(doc->CurrentSeat, 3);
}

TEST_F(DrommelExhausted, ALapWithoutACardLaidOrDrawnEndsTheRoundWithoutPoints)
{
    for (bool layInBetween : {false, true}) {
        Arrange({"P9 KZ", "X9 XZ", "H7 KD", ""}, "HD");
        GiveDrawPileTo(3);
        SetScores({10, 20, 30, 40});
        rounds = engine->RoundsStarted;
        if (layInBetween) {
            ClickDrawPile();        // seat 0: nothing
            ClickDrawPile();        // seat 1: nothing
            ASSERT_TRUE(Lay("KD")); // seat 2 lays: the count starts again
            ClickDrawPile();        // and draws the card beneath it
            ASSERT_EQ(Hand(2), "H7 HD");
        }
        // Three seats of the four pass without a card...
        for (int turn = 0; turn < 3; ++turn)
            ClickDrawPile();
        EXPECT_EQ(engine->RoundsStarted, rounds) << layInBetween;
        // ...and the fourth closes the lap.
        ClickDrawPile();
        EXPECT_EQ(engine->RoundsStarted, rounds + 1) << layInBetween;
        EXPECT_EQ(Scores(), (std::array<int, SEAT_COUNT>{10, 20, 30, 40})) << layInBetween;
        EXPECT_EQ(doc->CurrentSeat, 0);
        EXPECT_EQ(doc->DrawPile.hasCards, 1);
        EXPECT_EQ(doc->Seat(0).hand.GetCount(), 5);
    }
}

TEST_F(DrommelExhausted, TheComputerSeatsPassTooAndTheRoundEnds)
{
    doc->settings.RuleSpadeNineLocks = 1;
    for (int seat = 1; seat < SEAT_COUNT; ++seat)
        doc->Seat(seat).Computer = 1;
    // The pile is locked and seat 0 keeps both red nines.
    Arrange({"K9 H9", "X9 XZ", "K7 PD", ""}, "P9");
    GiveDrawPileTo(3);
    ClickDrawPile();
    EXPECT_EQ(engine->RoundsStarted, rounds + 1);
    EXPECT_EQ(platform.messages, std::vector<std::string>{DrommelText(1101)});
    EXPECT_EQ(frame.ComputerBusy, 0);
}
