// Playing Quarle with the keys and the double click: naming by Enter, the
// same rule check and moves as the right button, and the cards lifted as
// the rules allow them.
#include "QuarleFixture.h"

#include <algorithm>

#include "../support/KeyFocus.h"
#include "../support/RecordingDrawContext.h"
#include "QuarleCards.h"
#include "platform/Keys.h"
#include "quarle/QuarleTexts.h"
#include "quarle/TrickRules.h"
#include "shell/GameRecord.h"
#include "shell/HandMark.h"

namespace {

class QuarleKeys : public QuarleTable {
protected:
    QuarleKeys()
    {
        AllPeople();
        Start();
    }

    void Key(int key) { view->OnKeyDown(key); }
    bool FocusOn(const std::string& name)
    {
        return WalkFocusTo(*view, CardNamed(name));
    }
    struct Outcome {
        std::vector<std::string> timeline;
        std::string places;
        std::string hand;
        int current;
        bool captured;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Result(int seat) const { return {Timeline(), TrickPlaces(), Hand(seat), doc->CurrentSeat, host.captured}; }
};

struct PlayCase {
    const char* why;
    // Seat 0 leads with `lead` (empty: seat 0 plays `card` itself).
    const char* lead;
    const char* card;
    bool played;
};

void PrintTo(const PlayCase& row, std::ostream* out)
{
    *out << row.why;
}

class QuarleKeysPlayLikeTheRightButton : public QuarleKeys, public ::testing::WithParamInterface<PlayCase> {
protected:
    // The seat that plays the card under test.
    int Arrange()
    {
        const PlayCase& row = GetParam();
        doc->settings.RuleTrumpOnTrump = 1;
        QuarleTable::Arrange({"K7 HZ PA", "P8 H9 XA", "KA P9 XB", "H7 X7 KD"}, 'B', 'P', 0);
        int seat = 0;
        if (row.lead[0] != '\0') {
            RightClick(row.lead);
            seat = 1;
        }
        ClearRecords();
        return seat;
    }
};

TEST_P(QuarleKeysPlayLikeTheRightButton, EnterAndTheDoubleClickDoWhatTheRightButtonDoes)
{
    const PlayCase& row = GetParam();
    int seat = Arrange();
    RightClick(row.card);
    const Outcome byMouse = Result(seat);
    EXPECT_EQ(byMouse.hand.find(row.card) == std::string::npos, row.played);

    seat = Arrange();
    ASSERT_TRUE(FocusOn(row.card));
    ClearRecords();
    Key(VK_RETURN);
    EXPECT_EQ(Result(seat), byMouse) << "Enter";

    seat = Arrange();
    const Spot spot = At(row.card);
    view->OnLButtonDown(MK_LBUTTON, spot.x, spot.y);
    view->OnLButtonUp(0, spot.x, spot.y);
    ClearRecords();
    view->OnLButtonDown(MK_LBUTTON, spot.x, spot.y);
    view->OnLButtonDblClk(MK_LBUTTON, spot.x, spot.y);
    view->OnLButtonUp(0, spot.x, spot.y);
    EXPECT_EQ(Result(seat), byMouse) << "double click";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, QuarleKeysPlayLikeTheRightButton,
    ::testing::Values(PlayCase{"the lead may be any card", "", "HZ", true},
                      PlayCase{"no duty to follow suit", "HZ", "XA", true},
                      PlayCase{"a trump after a trump when a trump is held", "PA", "H9", false},
                      PlayCase{"a trump on a trump is taken", "PA", "P8", true}),
    [](const ::testing::TestParamInfo<PlayCase>& tested) { return "Row" + std::to_string(tested.index); });

TEST_F(QuarleKeys, EnterNamesTheHittingCardAsAClickDoes)
{
    ASSERT_TRUE(engine->AwaitsHumanNaming());
    namings = {RANK_KING, 2};
    Key(VK_RETURN);
    EXPECT_EQ(doc->HittingRank, RANK_KING);
    EXPECT_EQ(doc->TrumpSuit, 2);
    EXPECT_EQ(namingRequests.size(), 2u);
    EXPECT_EQ(view->FocusedCard(), 0) << "naming shows no focus";
    Key(VK_RIGHT);
    EXPECT_NE(view->FocusedCard(), 0) << "the cards are played now";
}

TEST_F(QuarleKeys, NothingIsLiftedBeforeBothAreNamed)
{
    doc->Play.ShowPlayable = 1;
    ASSERT_TRUE(engine->AwaitsHumanNaming());
    EXPECT_TRUE(view->LiftedCards().empty());
    Key(VK_RETURN);
    EXPECT_EQ(view->LiftedCards().size(), static_cast<std::size_t>(doc->Seat(doc->CurrentSeat).hand.GetCount()))
        << "the lead may be any card";
}

TEST_F(QuarleKeys, EscapeLetsGoOfACardHeldWithTheMouse)
{
    QuarleTable::Arrange({"K7 HZ PA", "P8 H9 XA"}, 'B', 'P', 0);
    const Spot spot = At("HZ");
    view->OnRButtonDown(MK_RBUTTON, spot.x, spot.y);
    ASSERT_TRUE(host.captured);
    Key(VK_ESCAPE);
    EXPECT_FALSE(host.captured);
    view->OnRButtonUp(0, spot.x, spot.y);
    EXPECT_EQ(Hand(0), "K7 HZ PA");
    EXPECT_EQ(TrickPlaces(), "");
}

// Quarle plays into tricks, and with the Bavarian deck its cards have that
// deck's names in both languages.
TEST_F(QuarleTable, TheLastRoundTellsTheTricksInTheDecksOwnWords)
{
    Rebuild([](CQuarleDoc& quarle) { quarle.settings.BavarianDeck = 1; });
    CGameRecord record;
    record.SetListener(&view->RoundLog());
    for (const CGameEvent& event : std::vector<CGameEvent>{{"round", {2}},
                                                            {"rank", {1, RANK_QUEEN}},
                                                            {"trump", {2, SUIT_KREUZ}},
                                                            {"lay", {2, CardNamed("XB")}},
                                                            {"lay", {3, CardNamed("PA")}},
                                                            {"trick", {2}},
                                                            {"gain", {2, 10}}})
        record.Event(event.name.c_str(), {}, event.numbers);
    EXPECT_EQ(view->LastRound(LANGUAGE_GERMAN),
              (std::vector<std::string>{"Runde 2", "Frank nennt die Schlagkarte: Ober", "Tina nennt Trumpf: Eichel",
                                        "Tina spielt Eichel Unter", "Linda spielt Gras Ass",
                                        "Tina bekommt den Stich", "Tina bekommt 10 Punkte"}));
    EXPECT_EQ(view->LastRound(LANGUAGE_ENGLISH),
              (std::vector<std::string>{"Round 2", "Frank names the hitting card: Ober", "Tina names trumps: Eichel",
                                        "Tina plays the Unter of Eichel", "Linda plays the Ace of Gras",
                                        "Tina takes the trick", "Tina scores 10 points"}));
}

// The person at seat 0 plays with the keys alone, the computer the rest.
TEST_F(QuarleTable, TheLiftedCardsAreTheRulesVerdictOnEveryTurn)
{
    doc->Play.ShowPlayable = 1;
    doc->settings.RuleTrumpOnTrump = 1;
    Start();
    int turns = 0;
    int refusals = 0;
    while (engine->RoundsStarted < 15 && turns < 3000) {
        ++turns;
        ASSERT_EQ(doc->CurrentSeat, 0);
        ASSERT_FALSE(engine->Busy());
        if (!engine->NamingDone()) {
            view->OnKeyDown(VK_RETURN);
            continue;
        }
        std::vector<int> allowed;
        std::vector<int> refused;
        const CCardList& hand = doc->Seat(0).hand;
        hand.ForEach([&](int card) {
            bool legal = IsLegal(hand, card, engine->Trick(), doc->HittingRank, doc->TrumpSuit, true);
            (legal ? allowed : refused).push_back(card);
        });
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
        ASSERT_FALSE(allowed.empty()) << "some card may always be played";

        ClearRecords();
        auto focusOn = [&](int card) {
            view->OnKeyDown(VK_RIGHT);
            for (int step = 0; step < 40 && view->FocusedCard() != card; ++step)
                view->OnKeyDown(VK_RIGHT);
            return view->FocusedCard() == card;
        };
        if (!refused.empty()) {
            ASSERT_TRUE(focusOn(refused.front()));
            view->OnKeyDown(VK_RETURN);
            ASSERT_EQ(Timeline(), std::vector<std::string>{Box(TEXT_TRUMP_ON_TRUMP)});
            ASSERT_EQ(doc->Card(refused.front()).owner, 0);
            ++refusals;
        }
        int card = allowed[turns % allowed.size()];
        ASSERT_TRUE(focusOn(card));
        long round = engine->RoundsStarted;
        view->OnKeyDown(VK_RETURN);
        ASSERT_TRUE(engine->RoundsStarted != round || doc->Card(card).owner != 0) << "a lifted card is played";
    }
    EXPECT_GE(engine->RoundsStarted, 15);
    EXPECT_GT(turns, 4 * 15) << "the person played many turns";
    EXPECT_GT(refusals, 0) << "trump on trump came up";
}

} // namespace
