/*
 * Checks what surrounds the play of single cards: the defaults of a new document, card values and
 * pictures, the deal, the layout of the hands, the passing of the turn and the refilling of the
 * draw pile. Start deals the first round and NewRound collects and deals again; tests that need
 * exact hands then replace the deal with Arrange. Options and playing seats are set before the
 * deal they are meant to affect.
 */
#include "DrommelFixture.h"

#include <algorithm>
#include <sstream>

#include "drommel/DrommelDeck.h"

TEST_F(DrommelTable, NewDocumentStartsFromTheDefaults)
{
    const CDrommelSettings& settings = doc->settings;
    EXPECT_EQ(settings.PointsToWin, 150);
    EXPECT_EQ(settings.CardsPerPlayer, 5);
    EXPECT_EQ(settings.ComputerMoveTime, 400);
    EXPECT_EQ(settings.CardSpeed, 40);
    EXPECT_EQ(settings.RuleEndRoundWhenOut, 0);
    EXPECT_EQ(settings.RuleSpadeNineLocks, 0);
    EXPECT_EQ(settings.RuleClubNinePenalty, 0);
    EXPECT_EQ(settings.RuleRedSuitNineWild, 1);
    EXPECT_EQ(settings.MidiFile, "almesong.mid");
    EXPECT_EQ(settings.BackgroundColor, (CColor{0, 128, 0}));
    EXPECT_EQ(doc->Seat(3).Name, "Linda");
    EXPECT_EQ(doc->Seat(0).Computer, 0);
    EXPECT_EQ(doc->Seat(1).Computer, 1);
    // Agrees with the layout test below, where a hand's y is 10 + 100 * seat, which gives 210 for
    // seat 2.
    EXPECT_EQ(doc->Seat(2).HandY, 210);
    EXPECT_EQ(doc->ConfigPath(), settingsFolder + "Drommel.ini");
    EXPECT_EQ(doc->RankingPath(), settingsFolder + "Drommel.rng");
}

TEST_F(DrommelTable, CardsCountTheirPointsAndShowTheFacesOfTheLanguage)
{
    // The points depend on rank, and for nines also on colour: red nines count 20 and black ones
    // 10, while sevens, eights and tens count nothing.
    struct Case {
        std::string card;
        int points;
        int germanFace;
        int englishFace;
    };
    // Only the jacks and the queen in this list change their picture with the language; the king,
    // ace and number cards keep one face in both.
    const Case cases[] = {
        {"K9", 20, 212, 212}, {"H9", 20, 220, 220}, {"P9", 10, 228, 228}, {"X9", 10, 236, 236},
        {"KB", 2, 214, 247},  {"HD", 3, 223, 248},  {"XK", 4, 240, 240}, {"PA", 11, 233, 233},
        {"H7", 0, 218, 218},  {"X8", 0, 235, 235},  {"PZ", 0, 229, 229}, {"XB", 2, 238, 243},
    };
    for (bool german : {true, false}) {
        // Must be set before Rebuild, because the new document takes its language from the system.
        platform.systemLanguage = german ? "DEU" : "EN";
        Rebuild();
        for (const Case& c : cases) {
            const CCard& card = doc->Card(CardNamed(c.card));
            EXPECT_EQ(card.points, c.points) << c.card;
            EXPECT_EQ(card.FaceImageId(), german ? c.germanFace : c.englishFace) << c.card;
        }
        // Card 0 is not a playing card, real ones being numbered from 1; it shows the placeholder
        // in both languages.
        EXPECT_EQ(doc->Card(0).FaceImageId(), DROMMEL_CARDS.placeholder);
    }
}

TEST_F(DrommelTable, DealGivesEveryPlayingSeatItsCardsAndTurnsOneUp)
{
    struct Case {
        std::vector<int> playing;
        int cardsPerPlayer;
    };
    // The lists leave gaps at different places. Three seats with six cards take 18, and with one
    // turned up 13 of the 32 stay on the draw pile.
    const Case cases[] = {{{0, 1, 2, 3}, 5}, {{0, 2}, 3}, {{0, 1, 3}, 6}, {{0, 1, 2, 3}, 6}};
    for (const Case& c : cases) {
        Rebuild();
        // Seat 0 is in every list, so it is never switched here.
        for (int seat = 1; seat < SEAT_COUNT; ++seat)
            SetPlaying(seat, std::count(c.playing.begin(), c.playing.end(), seat) != 0);
        doc->settings.CardsPerPlayer = c.cardsPerPlayer;
        Start();
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            bool plays = std::count(c.playing.begin(), c.playing.end(), seat) != 0;
            EXPECT_EQ(doc->Seat(seat).hand.GetCount(), plays ? c.cardsPerPlayer : 0) << seat;
            EXPECT_EQ(doc->Seat(seat).InRound, plays ? 1 : 0) << seat;
        }
        int dealt = c.cardsPerPlayer * static_cast<int>(c.playing.size());
        EXPECT_EQ(doc->DiscardPile.CardCount(), 1);
        EXPECT_EQ(doc->DrawPile.CardCount(), 32 - dealt - 1);
        EXPECT_EQ(doc->DrawPile.hasCards, 1);
        EXPECT_EQ(doc->CurrentSeat, 0);
        EXPECT_EQ(engine->MovingCard(), 0);
        EXPECT_EQ(Census().Fault(), "");
        // A new round collects everything first.
        engine->NewRound();
        EXPECT_EQ(Census().Fault(), "");
        EXPECT_EQ(doc->DiscardPile.CardCount(), 1);
    }
}

TEST_F(DrommelTable, HandsLieSortedCoveredButTheLastAndComputerCardsFaceDown)
{
    Start();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        std::vector<int> hand;
        doc->Seat(seat).hand.ForEach([&](int card) { hand.push_back(card); });
        // Hands are kept in order of card number, so the position in the hand also fixes the place
        // on the table.
        EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end()));
        for (int position = 0; position < static_cast<int>(hand.size()); ++position) {
            const CCard& card = doc->Card(hand[position]);
            // Cards overlap at steps of 18, so the third card of a hand lies at 136. The last one
            // has nothing on top of it and counts as uncovered.
            EXPECT_EQ(card.x, 100 + 18 * position);
            EXPECT_EQ(card.homeX, card.x);
            EXPECT_EQ(card.y, 10 + 100 * seat);
            EXPECT_EQ(card.covered, position + 1 < static_cast<int>(hand.size()) ? 1 : 0);
            EXPECT_EQ(card.ShowsBack(), seat != 0) << "seat " << seat;
        }
    }
    EXPECT_TRUE(Played("karten.wav"));
    EXPECT_EQ(platform.StatusText(0), "Bereit");
    EXPECT_EQ(frame.ComputerBusy, 0);
}

TEST_F(DrommelTable, DealingGlidesWhenAnimated)
{
    doc->settings.AnimateCards = 1;
    Start();
    // Every dealt card is seen on its way.
    EXPECT_GE(host.glideFrames, 20);
}

// InRound is put at odds with Plays in both directions. NewRound has to derive it afresh from
// Plays and not carry over what the last round left.
TEST_F(DrommelTable, ANewRoundLetsInExactlyTheSeatsThatPlay)
{
    Start();
    // A seat switched off meanwhile, and one still marked in the round.
    doc->Seat(2).Plays = 0;
    doc->Seat(2).InRound = 1;
    doc->Seat(3).InRound = 0;
    engine->NewRound();
    EXPECT_EQ(doc->Seat(2).InRound, 0);
    EXPECT_EQ(Hand(2), "");
    EXPECT_EQ(doc->Seat(3).InRound, 1);
}

TEST_F(DrommelTable, NextSeatSkipsSeatsOutOfTheRoundAndStopsAfterALap)
{
    SetPlaying(2, false);
    Start();
    // Seat 2 does not play and gets no cards. The table is arranged once, and each case then
    // changes only the marks and the seat to move.
    Arrange({"H9", "K9", "", "P9"}, "HZ");
    struct Case {
        int from;
        std::string inRound; // seats 0-3
        int next;
    };
    // In the strings the first character is seat 0. From seat 3 with "0101" the search wraps past
    // seat 0, which is out, and stops at seat 1.
    const Case cases[] = {
        {1, "1101", 3},
        {3, "1101", 0},
        {0, "0101", 1},
        {3, "0101", 1},
        {0, "1000", 0}, // nobody else: one lap and back
    };
    for (const Case& c : cases) {
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            doc->Seat(seat).InRound = c.inRound[seat] == '1' ? 1 : 0;
        doc->CurrentSeat = c.from;
        engine->NextSeat();
        EXPECT_EQ(doc->CurrentSeat, c.next) << c.from << " " << c.inRound;
    }
}

// The draw pile is first emptied into seat 3's hand, so whatever lies on it after RefillDrawPile
// came from the discard pile.
TEST_F(DrommelTable, RefillingKeepsTheTopCardAndReturnsTheRest)
{
    struct Case {
        std::string under; // cards beneath the top card
        std::string top;
        int drawPileAfter;
    };
    const Case cases[] = {
        {"", "HZ", 0},          // only the top card: nothing to refill
        {"K7 X8 PA", "HZ", 3},
        {"", "", 0},            // an empty discard pile turns nothing up
    };
    Start();
    for (const Case& c : cases) {
        Arrange({"H9", "K9"}, c.top);
        GiveDrawPileTo(3);
        std::istringstream under(c.under);
        for (std::string name; under >> name;) {
            // The card comes out of seat 3's hand, where emptying the draw pile put it.
            doc->TakeFromSeat(CardNamed(name));
            // The top card is lifted, the new card pushed and the top card put back. Pushing alone
            // would leave the last named card on top, and RefillDrawPile keeps whichever card is
            // there.
            doc->DiscardPile.Remove(CardNamed(c.top));
            doc->DiscardPile.Push(CardNamed(name));
            doc->DiscardPile.Push(CardNamed(c.top));
        }
        engine->RefillDrawPile();
        EXPECT_EQ(doc->DrawPile.CardCount(), c.drawPileAfter) << c.under;
        EXPECT_EQ(doc->DiscardPile.CardCount(), c.top.empty() ? 0 : 1) << c.under;
        EXPECT_EQ(Top(), c.top.empty() ? "-" : c.top) << c.under;
        EXPECT_EQ(platform.messages, std::vector<std::string>{}) << c.under;
        for (int card : doc->DrawPile.Cards()) {
            EXPECT_EQ(doc->Card(card).x, doc->DrawPile.x);
            // Cards moved back must also carry the fields of a pile card: the pile's position and
            // no owner.
            EXPECT_EQ(doc->Card(card).owner, -1);
        }
    }
}
