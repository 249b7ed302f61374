// Drommel's own keys: D ends the turn at the draw pile. What every
// program's keys do alike is tested over all three in tests/games.
#include "DrommelFixture.h"

#include "platform/Keys.h"

namespace {

// Seat 0 and seat 1 are people, so nothing moves on its own.
class DrommelKeys : public DrommelTable {
protected:
    DrommelKeys()
    {
        SetPlaying(1, true, false);
        Start();
    }
};

TEST_F(DrommelKeys, DEndsTheTurnAtTheDrawPileAsAClickOnItDoes)
{
    Arrange({"H8 HK", "PD X7"}, "HZ");
    KeepOnDrawPile("KA");
    ASSERT_TRUE(FocusOn("HK"));
    Key(VK_RETURN);
    ASSERT_EQ(Top(), "HK");
    EXPECT_EQ(doc->CurrentSeat, 0) << "a turn is any number of lays";
    Key('D');
    EXPECT_EQ(Hand(0), "KA H8");
    EXPECT_EQ(doc->CurrentSeat, 1);
}

TEST_F(DrommelKeys, ASeatThatCannotDrawIsNoticedInTheStatusBar)
{
    Arrange({"H8 HK", "PD X7"}, "HZ");
    GiveDrawPileTo(1);
    Key('D');
    EXPECT_EQ(platform.StatusText(0), "Peter kann nicht ziehen, der Stapel ist leer");
    EXPECT_EQ(doc->CurrentSeat, 1);
}

} // namespace
