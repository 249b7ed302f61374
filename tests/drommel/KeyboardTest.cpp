// Playing Drommel with the keys and the double click: the same rule check,
// messages and moves as the right button; D ends the turn at the draw pile.
#include "DrommelFixture.h"

#include <algorithm>

#include "tests/support/CardNames.h"
#include "drommel/TurnRules.h"
#include "platform/Keys.h"
#include "shell/HandMark.h"
#include "tests/support/KeyFocus.h"
#include "tests/support/RecordingDrawContext.h"

namespace {

// Seat 0 and seat 1 are people, so nothing moves on its own.
class DrommelKeys : public DrommelTable {
protected:
    DrommelKeys()
    {
        SetPlaying(1, true, false);
        Start();
    }

    void Key(int key) { view->OnKeyDown(key); }
    bool FocusOn(const std::string& name)
    {
        return WalkFocusTo(*view, CardNamed(name));
    }
    struct Outcome {
        std::vector<std::string> timeline;
        std::string hand;
        std::string top;
        int current;
        bool captured;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Result() const { return {Timeline(), Hand(0), Top(), doc->CurrentSeat, host.captured}; }
};

struct LayCase {
    const char* why;
    const char* hand;
    const char* top;
    const char* card;
    bool laid;
    bool spadeNineLocks = false;
};

void PrintTo(const LayCase& row, std::ostream* out)
{
    *out << row.why;
}

class DrommelKeysLayLikeTheRightButton : public DrommelKeys, public ::testing::WithParamInterface<LayCase> {
protected:
    void Arrange()
    {
        const LayCase& row = GetParam();
        doc->settings.RuleSpadeNineLocks = row.spadeNineLocks ? 1 : 0;
        DrommelTable::Arrange({row.hand, "PD X7"}, row.top);
        ClearRecords();
    }
};

TEST_P(DrommelKeysLayLikeTheRightButton, EnterAndTheDoubleClickDoWhatTheRightButtonDoes)
{
    const LayCase& row = GetParam();
    Arrange();
    RightClick(At(row.card));
    const Outcome byMouse = Result();
    EXPECT_EQ(byMouse.top == row.card, row.laid);

    Arrange();
    ASSERT_TRUE(FocusOn(row.card));
    ClearRecords();
    Key(VK_RETURN);
    EXPECT_EQ(Result(), byMouse) << "Enter";

    Arrange();
    const Spot spot = At(row.card);
    view->OnLButtonDown(MK_LBUTTON, spot.x, spot.y);
    view->OnLButtonUp(0, spot.x, spot.y);
    ClearRecords();
    view->OnLButtonDown(MK_LBUTTON, spot.x, spot.y);
    view->OnLButtonDblClk(MK_LBUTTON, spot.x, spot.y);
    view->OnLButtonUp(0, spot.x, spot.y);
    EXPECT_EQ(Result(), byMouse) << "double click";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DrommelKeysLayLikeTheRightButton,
    ::testing::Values(LayCase{"a card of the top card's suit", "H8 HK KA", "HZ", "HK", true},
                      LayCase{"a card matching nothing is refused with its message", "H8 HK KA", "HZ", "KA", false},
                      LayCase{"a red nine goes on anything", "K9 PA", "XD", "K9", true},
                      LayCase{"the spade nine locks the pile", "PA H8", "P9", "PA", false, true}),
    [](const ::testing::TestParamInfo<LayCase>& tested) { return "Row" + std::to_string(tested.index); });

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

TEST_F(DrommelKeys, NDoesNothingWhereThereIsNoNextPlayerCommand)
{
    Arrange({"H8 HK", "PD X7"}, "HZ");
    Key('N');
    EXPECT_EQ(doc->CurrentSeat, 0);
    EXPECT_TRUE(Timeline().empty());
}

TEST_F(DrommelKeys, ASeatThatCannotDrawIsNoticedInTheStatusBar)
{
    Arrange({"H8 HK", "PD X7"}, "HZ");
    GiveDrawPileTo(1);
    Key('D');
    EXPECT_EQ(platform.StatusText(0), "Peter kann nicht ziehen, der Stapel ist leer");
    EXPECT_EQ(doc->CurrentSeat, 1);
}

// The person at seat 0 plays with the keys alone, the computer the rest.
TEST_F(DrommelTable, TheLiftedCardsAreTheRulesVerdictOnEveryTurn)
{
    doc->Play.ShowPlayable = 1;
    Start();
    int turns = 0;
    int refusals = 0;
    while (engine->RoundsStarted < 25 && turns < 5000) {
        ++turns;
        ASSERT_EQ(doc->CurrentSeat, 0);
        ASSERT_FALSE(engine->Busy());
        std::vector<int> allowed;
        std::vector<int> refused;
        const CCardList& hand = doc->Seat(0).hand;
        hand.ForEach([&](int card) { (CanLay(doc->Turn(), card).legal ? allowed : refused).push_back(card); });
        CRecordingDrawContext dc;
        view->OnPaint(dc);
        std::vector<int> painted;
        hand.ForEach([&](int card) {
            const CCard& c = doc->Card(card);
            if (std::any_of(dc.images.begin(), dc.images.end(), [&](const auto& image) {
                    return image.resourceId == c.ShownImage() && image.x == c.x && image.y == c.y - LIFT_HEIGHT;
                }))
                painted.push_back(card);
        });
        ASSERT_EQ(painted, allowed) << "turn " << turns;

        ClearRecords();
        auto focusOn = [&](int card) {
            view->OnKeyDown(VK_RIGHT);
            for (int step = 0; step < 40 && view->FocusedCard() != card; ++step)
                view->OnKeyDown(VK_RIGHT);
            return view->FocusedCard() == card;
        };
        if (!refused.empty() && turns % 3 == 0) {
            ASSERT_TRUE(focusOn(refused.front()));
            view->OnKeyDown(VK_RETURN);
            ASSERT_FALSE(platform.messages.empty()) << "an unlifted card is refused with a message";
            ASSERT_EQ(doc->Card(refused.front()).owner, 0);
            ++refusals;
        }
        // Up to two cards a turn, then the draw that ends it.
        if (!allowed.empty() && turns % 4 != 0) {
            ASSERT_TRUE(focusOn(allowed.front()));
            long round = engine->RoundsStarted;
            view->OnKeyDown(VK_RETURN);
            ASSERT_TRUE(engine->RoundsStarted != round || doc->Card(allowed.front()).owner != 0)
                << "a lifted card is laid";
            if (engine->RoundsStarted != round || turns % 2 == 0)
                continue;
        }
        if (doc->CurrentSeat == 0 && !engine->Busy())
            view->OnKeyDown('D');
    }
    EXPECT_GE(engine->RoundsStarted, 25);
    EXPECT_GT(turns, 4 * 25) << "the person played many turns";
    EXPECT_GT(refusals, 0);
}

} // namespace
