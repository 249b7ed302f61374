/*
 * Lets the computer seats play many thousands of rounds and checks each card, trick and round
 * score against rules written out here a second time. PlayChecked ties a CGameChecker to the
 * engine's callbacks: it looks at the table before each card, compares the trick's winner with
 * StrongestSeat and recomputes the points when a round is scored. The first fault is kept and
 * stops the run. Further tests check that a seed fixes the record of a run and that self-play
 * finishes games and prints its scores.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleSelfPlay.h"

namespace {

// 6 cases of 8 setups: over 100,000 rounds in all.
constexpr long ROUNDS_PER_SETUP = 2100;
// A round of at most 24 cards takes a few dozen pauses; hundreds mean a
// round that no longer ends.
constexpr long MAX_WAITS_PER_ROUND = 400;
// The computer seats run as a loop: however many turns and rounds are
// played, the stack stays within a few frames of where it started.
constexpr std::intptr_t MAX_STACK_SPREAD = 16 * 1024;

// One combination of rules and seats. The four switches are 0 or 1, as in the document's settings;
// seats counts seat 0 as well.
struct PlaySetup {
    int seats;
    int trumpOnTrump;
    int trickPoints;
    int bavarian;
    int showWinner;
    int cards;
};

std::string Describe(const PlaySetup& setup)
{
    std::ostringstream text;
    text << setup.seats << " seats, trump on trump " << setup.trumpOnTrump << ", trick points "
         << setup.trickPoints << ", Bavarian " << setup.bavarian << ", trick winner shown " << setup.showWinner
         << ", " << setup.cards << " cards";
    return text.str();
}

void Configure(CQuarleDoc& doc, const PlaySetup& setup)
{
    doc.settings.RuleTrumpOnTrump = setup.trumpOnTrump;
    doc.settings.RuleTrickPoints = setup.trickPoints;
    doc.settings.BavarianDeck = setup.bavarian;
    doc.settings.ShowTrickWinner = setup.showWinner;
    doc.settings.CardsPerPlayer = setup.cards;
    // Which seats sit out changes with the setup, so gaps at every place are played.
    int out = SEAT_COUNT - setup.seats;
    // Seat 0 always plays. The others are rotated by the card count, and the first "out" slots sit
    // out. With two seats and 3 cards, seats 1, 2 and 3 get slots 0, 1 and 2, so only seat 3 joins
    // seat 0; with 4 cards it is seat 2, with 5 cards seat 1.
    for (int seat = 1; seat < SEAT_COUNT; ++seat) {
        int slot = (seat - 1 + setup.cards) % (SEAT_COUNT - 1);
        int plays = slot >= out ? 1 : 0;
        doc.Seat(seat).Plays = plays;
        doc.Seat(seat).InRound = plays;
    }
}

// The order of strength written out plainly: the trump's hitting card, the
// first hitting card, the highest trump, the highest suit and rank.
int StrongestSeat(const std::vector<std::pair<int, int>>& plays, const CQuarleDoc& doc)
{
    auto suit = [&](int card) { return doc.Card(card).suit; };
    auto rank = [&](int card) { return doc.Card(card).rank; };
    // The plays are pairs of seat and card in the order they were laid. The trump's hitting card
    // wins even if another hitting card came first, so it needs a pass of its own.
    for (auto [seat, card] : plays) {
        if (rank(card) == doc.HittingRank && suit(card) == doc.TrumpSuit)
            return seat;
    }
    // Among the other hitting cards the first one laid wins, so the order of plays matters here.
    for (auto [seat, card] : plays) {
        if (rank(card) == doc.HittingRank)
            return seat;
    }
    int best = -1;
    int bestRank = 0;
    for (auto [seat, card] : plays) {
        if (suit(card) == doc.TrumpSuit && rank(card) > bestRank) {
            best = seat;
            bestRank = rank(card);
        }
    }
    // Still -1 when nobody laid a trump; only then do the other suits count.
    if (best >= 0)
        return best;
    int bestValue = 0;
    for (auto [seat, card] : plays) {
        // Ranks end at 13, so the factor 100 lets the suit decide before the rank: X7 gives 406
        // and beats PA with 313.
        int value = suit(card) * 100 + rank(card);
        if (value > bestValue) {
            best = seat;
            bestValue = value;
        }
    }
    return best;
}

// Watches a self-played game card by card and reports the first fault.
class CGameChecker {
public:
    // Has to run before the first deal, since it sets the number of cards and the seats that play.
    // The callbacks hold this, so the checker must live as long as the engine can call them.
    CGameChecker(CQuarleEngine& engine, const PlaySetup& setup) : m_engine(engine), m_doc(engine.Document())
    {
        Configure(m_doc, setup);
        engine.onPlay = [this](int seat, int card) { Fail(BeforeCard(seat, card)); };
        engine.onTrickWon = [this](int seat) { Fail(TrickWon(seat)); };
        engine.onRoundScored = [this] { Fail(RoundScored()); };
    }

    // At every pause: the stack stays flat and every round ends.
    void AtPause()
    {
        char marker = 0;
        // The address of a local variable stands for the depth of the stack. Only the distance
        // between the lowest and the highest address seen is used, so it does not matter which way
        // the stack grows.
        auto depth = reinterpret_cast<std::intptr_t>(&marker);
        if (m_deepest == 0)
            m_deepest = m_shallowest = depth;
        m_deepest = std::min(m_deepest, depth);
        m_shallowest = std::max(m_shallowest, depth);
        if (m_shallowest - m_deepest > MAX_STACK_SPREAD)
            Fail("the stack grows: " + std::to_string(m_shallowest - m_deepest) + " bytes");
        // A new round starts the count of pauses afresh, so the limit holds for each round and not
        // for the whole run.
        if (m_engine.RoundsStarted != m_round) {
            m_round = m_engine.RoundsStarted;
            m_waits = 0;
        }
        if (++m_waits > MAX_WAITS_PER_ROUND)
            Fail("round " + std::to_string(m_round) + " does not end");
    }

    // Empty as long as nothing is wrong.
    std::string fault;
    long tricks = 0;
    long rounds = 0;

private:
    // The checks return an empty string when all is well. Later faults are dropped because they
    // may only follow from the first, and the run is asked to stop.
    void Fail(const std::string& found)
    {
        if (found.empty() || !fault.empty())
            return;
        fault = "round " + std::to_string(m_engine.RoundsStarted) + ": " + found;
        m_engine.StopRequested = true;
    }

    // Called while the card is still in the hand, so the table and the trick are compared as they
    // stood before it. The card joins m_plays only after all checks have passed.
    std::string BeforeCard(int seat, int card)
    {
        // Both values are 0 until they are named, which falls outside these ranges.
        if (m_doc.HittingRank < 6 || m_doc.HittingRank > 13 || m_doc.TrumpSuit < 1 || m_doc.TrumpSuit > 4)
            return "a card before the naming";
        if (seat != m_doc.CurrentSeat || m_doc.Card(card).owner != seat)
            return "seat " + std::to_string(seat) + " plays card " + std::to_string(card) + " it does not hold";
        if (!m_engine.Allows(card))
            return "seat " + std::to_string(seat) + " plays card " + std::to_string(card) + " against the rule";
        std::string table = CheckTable();
        if (!table.empty())
            return table;
        if (static_cast<int>(m_plays.size()) != m_engine.Trick().Count())
            return "the trick holds " + std::to_string(m_engine.Trick().Count()) + " cards, the table " +
                   std::to_string(m_plays.size());
        // The card before, as the table shows it, is the trick's last card.
        int before = m_doc.TrickPlaces[m_doc.PreviousSeat()].Top();
        // An empty trick place gives -1 as its top card. The first card of a trick therefore
        // requires that the previous seat's place has been cleared.
        if ((m_plays.empty() ? -1 : m_plays.back().second) != before)
            return "the card before is not on the previous seat's trick place";
        m_plays.emplace_back(seat, card);
        return {};
    }

    std::string TrickWon(int seat)
    {
        ++tricks;
        // Worked out before the plays are cleared for the next trick.
        int expected = StrongestSeat(m_plays, m_doc);
        m_plays.clear();
        if (seat != expected)
            return "the trick went to seat " + std::to_string(seat) + ", not " + std::to_string(expected);
        return {};
    }

    // Needs the trick counts and scores as they stand right after scoring, before a new round or
    // game resets them.
    std::string RoundScored()
    {
        ++rounds;
        std::string table = CheckTable();
        if (!table.empty())
            return table;
        int best = 0;
        int bestSeats = 0;
        int allTricks = 0;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            int won = m_doc.Seat(seat).Tricks;
            allTricks += won;
            // A higher count starts the tally again: {1, 1, 3, 1} first has two best seats at 1,
            // then a single one at 3. Seats without tricks are not counted as best, so bestSeats
            // stays 0 if nobody took one.
            if (won > best) {
                best = won;
                bestSeats = 1;
            } else if (won == best && won > 0) {
                ++bestSeats;
            }
        }
        // Each playing seat lays one card to every trick, so a round has as many tricks as a seat
        // has cards.
        if (allTricks != m_doc.settings.CardsPerPlayer)
            return std::to_string(allTricks) + " tricks in a round of " +
                   std::to_string(m_doc.settings.CardsPerPlayer) + " cards";
        bool gameOver = false;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            const CPlayer& player = m_doc.Seat(seat);
            int points = m_doc.settings.RuleTrickPoints != 0 ? 5 * player.Tricks : 0;
            // A seat with 3 tricks as the sole best gets 5 * 3 + 10 * 3 = 45, or 30 when trick
            // points are off.
            if (bestSeats == 1 && player.Tricks == best)
                points += 10 * best;
            if (player.Score - m_startScores[seat] != points)
                return "seat " + std::to_string(seat) + " scored " + std::to_string(player.Score - m_startScores[seat]) +
                       " for " + std::to_string(player.Tricks) + " tricks";
            gameOver = gameOver || (player.Plays != 0 && player.Score >= m_doc.settings.PointsToWin);
        }
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            const CPlayer& player = m_doc.Seat(seat);
            // When a game is over the playing seats begin again from 0, while a seat that sits out
            // keeps its score. This must match the engine's reset, or the next round's difference
            // would be wrong.
            m_startScores[seat] = gameOver && player.Plays != 0 ? 0 : player.Score;
        }
        return {};
    }

    // Each card in exactly one place that agrees with its own fields,
    // sorted hands, at most one card on each trick place.
    std::string CheckTable() const
    {
        // One bit for each of the 32 cards, card 1 in the lowest. A bit already set means a card
        // in two places, and a bit missing at the end means a lost card.
        std::uint32_t seen = 0;
        // Cards in a hand carry their seat as owner and 1 for inHand; in all the piles they carry
        // -1 and 0.
        auto place = [&](int number, int owner, int inHand) -> std::string {
            const CCard& card = m_doc.Card(number);
            std::uint32_t bit = 1u << (number - 1);
            if ((seen & bit) != 0)
                return "card " + std::to_string(number) + " in two places";
            seen |= bit;
            if (card.owner != owner || card.inHand != inHand)
                return "card " + std::to_string(number) + " says owner " + std::to_string(card.owner) + ", in hand " +
                       std::to_string(card.inHand);
            return {};
        };
        std::string placeFault;
        for (int seat = 0; seat < SEAT_COUNT && placeFault.empty(); ++seat) {
            int previous = 0;
            // ForEach goes through the whole hand, so after a fault the remaining cards are merely
            // passed over. A card that appears twice in a row also counts as not sorted.
            m_doc.Seat(seat).hand.ForEach([&](int number) {
                if (placeFault.empty())
                    placeFault = number <= previous ? "hand of seat " + std::to_string(seat) + " not sorted"
                                               : place(number, seat, 1);
                previous = number;
            });
            const CCardPile& trickPlace = m_doc.TrickPlaces[seat];
            if (placeFault.empty() && trickPlace.CardCount() > 1)
                placeFault = "two cards on the trick place of seat " + std::to_string(seat);
            if (placeFault.empty() && m_doc.Seat(seat).Plays == 0 &&
                (m_doc.Seat(seat).hand.GetCount() != 0 || trickPlace.CardCount() != 0))
                placeFault = "seat " + std::to_string(seat) + " holds cards without playing";
            for (int number : trickPlace.Cards()) {
                if (placeFault.empty())
                    placeFault = place(number, -1, 0);
            }
        }
        for (const CCardPile* pile : {&m_doc.DrawPile, &m_doc.WonPile}) {
            for (int number : pile->Cards()) {
                if (placeFault.empty())
                    placeFault = place(number, -1, 0);
            }
        }
        if (placeFault.empty() && seen != 0xFFFFFFFFu)
            placeFault = "cards missing from every place";
        return placeFault;
    }

    CQuarleEngine& m_engine;
    CQuarleDoc& m_doc;
    // The current trick as seat and card, in playing order; TrickWon empties it.
    std::vector<std::pair<int, int>> m_plays;
    // Each seat's score at the start of the round, from which the points of the round are
    // measured.
    int m_startScores[SEAT_COUNT] = {0, 0, 0, 0};
    std::intptr_t m_deepest = 0;
    std::intptr_t m_shallowest = 0;
    // No round has this number, so the first pause counts as the start of one.
    long m_round = -1;
    long m_waits = 0;
};

struct Outcome {
    std::string fault;
    long rounds = 0;
    long tricks = 0;
};

Outcome PlayChecked(const PlaySetup& setup, long seed, long rounds)
{
    // Declared outside the callbacks so that it outlives the run and its results can still be
    // read. It is created in configure, which must be called before the first afterMove uses it.
    std::unique_ptr<CGameChecker> checker;
    CQuarleSelfPlayOptions options;
    options.request.rounds = rounds;
    options.request.seed = seed;
    options.configure = [&](CQuarleEngine& engine) { checker = std::make_unique<CGameChecker>(engine, setup); };
    options.afterMove = [&](CQuarleEngine&) { checker->AtPause(); };
    RunQuarleSelfPlay(options);
    return {checker->fault, checker->rounds, checker->tricks};
}

// One case per number of seats and the trump rule, so ctest can run them
// side by side; each covers the other rule, both decks and the trick-winner
// message on and off.
struct SelfPlayCase {
    int seats;
    int trumpOnTrump;
};

class QuarleSelfPlay : public ::testing::TestWithParam<SelfPlayCase> {};

TEST_P(QuarleSelfPlay, EveryCardIsPlayedByTheRulesAndEveryRoundAddsUp)
{
    const SelfPlayCase& c = GetParam();
    // The three bits of others switch trick points, the Bavarian deck and the trick winner's
    // message, and its remainder by 4 gives 3 to 6 cards. With others = 5 that is trick points on,
    // French deck, message on and 4 cards.
    for (int others = 0; others < 8; ++others) {
        PlaySetup setup{c.seats, c.trumpOnTrump, others & 1, (others >> 1) & 1, (others >> 2) & 1, 3 + others % 4};
        // Different for each setup and fixed from run to run, so a failure can be repeated: 3
        // seats, trump on trump and others = 5 give 2315.
        long seed = 2000 + 100 * c.seats + 10 * c.trumpOnTrump + others;
        Outcome outcome = PlayChecked(setup, seed, ROUNDS_PER_SETUP);
        EXPECT_EQ(outcome.fault, "") << Describe(setup) << ", seed " << seed;
        // Every round but the one the limit stops was scored.
        EXPECT_EQ(outcome.rounds, ROUNDS_PER_SETUP) << Describe(setup);
        EXPECT_EQ(outcome.tricks, ROUNDS_PER_SETUP * setup.cards) << Describe(setup);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSeats, QuarleSelfPlay,
                         ::testing::Values(SelfPlayCase{2, 0}, SelfPlayCase{2, 1}, SelfPlayCase{3, 0},
                                           SelfPlayCase{3, 1}, SelfPlayCase{4, 0}, SelfPlayCase{4, 1}),
                         [](const ::testing::TestParamInfo<SelfPlayCase>& tested) {
                             // Test names in GoogleTest may hold only letters and digits here and
                             // must differ, which gives names such as "3SeatsTrumpOnTrump".
                             return std::to_string(tested.param.seats) + "Seats" +
                                    (tested.param.trumpOnTrump != 0 ? "TrumpOnTrump" : "AnyCard");
                         });

std::string Record(long seed, long rounds)
{
    std::ostringstream out;
    CQuarleSelfPlayOptions options;
    options.request.rounds = rounds;
    options.request.seed = seed;
    options.request.record = &out;
    RunQuarleSelfPlay(options);
    return out.str();
}

TEST(QuarleSelfPlayReplay, SameSeedWritesTheSameRecordAndOtherSeedsDiffer)
{
    std::string first = Record(7, 300);
    EXPECT_EQ(first, Record(7, 300));
    EXPECT_NE(first, Record(8, 300));
    // The inner find reaches the end of the first line and the outer one the end of the second, so
    // substr takes exactly the two header lines.
    EXPECT_EQ(first.substr(0, first.find('\n', first.find('\n') + 1) + 1),
              "game quarle\nrules PointsToWin=100 CardsPerPlayer=6 RuleTrumpOnTrump=1 RuleTrickPoints=1\n");
    EXPECT_NE(first.find("\ngameover\n"), std::string::npos);
    // The line breaks on both sides make the search match a whole line. The record must reach
    // round 300 and must not begin another.
    EXPECT_NE(first.find("\nround 300\n"), std::string::npos);
    EXPECT_EQ(first.find("\nround 301\n"), std::string::npos);
}

TEST(QuarleSelfPlayReplay, SelfPlayFinishesGamesAndPrintsTheScores)
{
    CQuarleSelfPlayOptions options;
    options.request.rounds = 200;
    options.request.seed = 3;
    CSelfPlayResult result = RunQuarleSelfPlay(options);
    EXPECT_GT(result.games, 0);
    std::ostringstream printed;
    PrintSelfPlay(result, printed);
    // Only the fixed words are looked for, since the number of rounds per second differs from run
    // to run.
    EXPECT_NE(printed.str().find("seat 3 (Linda): "), std::string::npos);
    EXPECT_NE(printed.str().find("rounds per second: "), std::string::npos);
}

} // namespace
