// Quarle's own keys: naming by Enter, nothing lifted before both are named,
// and the last round in the deck's own words. What every program's keys do
// alike is tested over all three in tests/games.
#include "QuarleFixture.h"

#include "platform/Keys.h"
#include "shell/GameRecord.h"

namespace {

class QuarleKeys : public QuarleTable {
protected:
    QuarleKeys()
    {
        AllPeople();
        Start();
    }
};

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

} // namespace
