/*
 * Lets the computer play many rounds against itself and checks the table after each decision. The
 * engine writes its record into a stream whose buffer feeds a replay, so the game is followed a
 * second time from the record alone, and the checker compares that replay with the engine's
 * document. The first fault found is kept and stops the run. Further tests check that the record
 * depends only on the seed and that writing it does not change the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "RecordReplay.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelSelfPlay.h"

namespace {

// 16 rule combinations, each with 2, 3 and 4 seats: over 100,000 rounds.
constexpr long ROUNDS_PER_SETUP = 2100;
// A round is a few dozen decisions; a thousand pauses means one that no
// longer ends.
constexpr long MAX_WAITS_PER_ROUND = 1000;
// The computer's turns run as a loop: between two of its pauses the stack
// neither grows nor shrinks by more than a few frames.
constexpr std::uintptr_t MAX_STACK_SPREAD = 4096;

// One combination of options and table size; printed with a failure, together with the seed, so
// the run can be repeated.
struct PlaySetup {
    int rules; // one bit per option
    int seats; // playing seats, seat 0 among them
    int cards; // cards per seat
};

std::ostream& operator<<(std::ostream& out, const PlaySetup& setup)
{
    return out << "rules " << setup.rules << ", " << setup.seats << " seats, " << setup.cards << " cards";
}

void Configure(CDrommelEngine& engine, const PlaySetup& setup)
{
    CDrommelDoc& doc = engine.Document();
    // Bit 0 is the lock, bit 1 the deduction, bit 2 the wild red nines and bit 3 the early end of
    // the round. Rules 5, for example, means lock and wild nines.
    doc.settings.RuleSpadeNineLocks = setup.rules & 1;
    doc.settings.RuleClubNinePenalty = (setup.rules >> 1) & 1;
    doc.settings.RuleRedSuitNineWild = (setup.rules >> 2) & 1;
    doc.settings.RuleEndRoundWhenOut = (setup.rules >> 3) & 1;
    doc.settings.CardsPerPlayer = setup.cards;
    // Which seats sit out changes with the rules, so that gaps at every
    // place are played.
    int out = SEAT_COUNT - setup.seats;
    for (int seat = 1; seat < SEAT_COUNT; ++seat) {
        // Seats 1 to 3 get the slots 0 to 2, shifted by the rules, and the lowest slots sit out.
        // With three seats, rules 0 leaves out seat 1, rules 1 seat 3 and rules 2 seat 2. Seat 0
        // is not touched.
        int slot = (seat - 1 + setup.rules) % (SEAT_COUNT - 1);
        doc.Seat(seat).Plays = slot >= out ? 1 : 0;
    }
}

// Checks the game between two moves against the replayed record: every card
// in exactly one place that agrees with the card's own fields, hands sorted
// and as the record has them, the same scores, and the stack and the round's
// length within their bounds. Returns the first fault, or nothing.
class CTableChecker {
public:
    // Holds a reference only, so the replay must outlive the checker.
    explicit CTableChecker(const CRecordReplay& replay) : m_replay(replay) {}

    std::string Check(CDrommelEngine& engine)
    {
        // A record that already broke a rule comes first, as comparing the table with it would
        // only give follow-up faults.
        if (!m_replay.Fault().empty())
            return m_replay.Fault();
        const CDrommelDoc& doc = engine.Document();
        // One bit for each card, card 1 in the lowest. The same mask runs through all hands and
        // both piles, so a card found twice is caught wherever the second copy lies.
        std::uint32_t seen = 0;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            std::vector<int> hand;
            std::string fault;
            // ForEach cannot be left early, so the later cards are still visited, but the first
            // fault is not overwritten.
            doc.Seat(seat).hand.ForEach([&](int number) {
                const CCard& card = doc.Card(number);
                if (fault.empty() && (card.owner != seat || card.inHand != 1))
                    fault = "card " + std::to_string(number) + " in seat " + std::to_string(seat) + "'s hand says otherwise";
                if (fault.empty())
                    fault = Place(seen, number);
                hand.push_back(number);
            });
            if (!fault.empty())
                return fault;
            if (!std::is_sorted(hand.begin(), hand.end()))
                return "seat " + std::to_string(seat) + "'s hand is not sorted";
            if (hand != m_replay.Hand(seat))
                return "seat " + std::to_string(seat) + "'s hand is not the one the record tells";
            if (doc.Seat(seat).Score != m_replay.Score(seat))
                return "seat " + std::to_string(seat) + "'s score moved without a record of it";
        }
        for (const CCardPile* pile : {&doc.DrawPile, &doc.DiscardPile}) {
            std::string fault;
            int counted = 0;
            for (int number : pile->Cards()) {
                ++counted;
                const CCard& card = doc.Card(number);
                // Cards on a pile belong to no seat, which the card itself shows as owner -1.
                if (fault.empty() && (card.owner != -1 || card.inHand != 0))
                    fault = "card " + std::to_string(number) + " on a pile says it is in a hand";
                if (fault.empty())
                    fault = Place(seen, number);
            }
            if (!fault.empty())
                return fault;
            if (counted != pile->CardCount())
                return "a pile miscounts its cards";
        }
        // Place has already refused numbers outside 1 to 32 and duplicates, so a full mask means
        // all 32 cards were found exactly once.
        if (seen != 0xFFFFFFFFu)
            return "cards missing from every place";
        // A negative Top() is compared as 0.
        if (std::max(doc.DiscardPile.Top(), 0) != m_replay.Top())
            return "the top card is not the one the record tells";
        // The engine may stand at either of two seats here, the one the record has to move or the
        // one it has as passing.
        if (doc.CurrentSeat != m_replay.CurrentSeat() && doc.CurrentSeat != m_replay.PassingSeat())
            return "seat " + std::to_string(doc.CurrentSeat) + " moves where the record has seat " +
                   std::to_string(m_replay.CurrentSeat());
        const CPlayer& current = doc.Current();
        if (current.Plays == 0 || current.InRound == 0)
            return "seat " + std::to_string(doc.CurrentSeat) + " moves without being in the round";

        // The address of a local variable stands for the depth of the stack at this call.
        char marker = 0;
        auto here = reinterpret_cast<std::uintptr_t>(&marker);
        // These two keep the highest and lowest address seen. Only their distance is used, so it
        // does not matter which way the stack grows. They are never reset, so a slow growth over
        // many rounds is caught as well.
        m_deepest = std::max(m_deepest, here);
        m_shallowest = std::min(m_shallowest, here);
        if (m_deepest - m_shallowest > MAX_STACK_SPREAD)
            return "the stack grows from move to move";
        // A change in the engine's count of rounds starts a new count of checks; the starting
        // value -1 makes the first call do so too.
        if (engine.RoundsStarted != m_round) {
            m_round = engine.RoundsStarted;
            m_waitsThisRound = 0;
        }
        if (++m_waitsThisRound > MAX_WAITS_PER_ROUND)
            return "round " + std::to_string(m_round) + " does not end";
        return {};
    }

private:
    static std::string Place(std::uint32_t& seen, int number)
    {
        // Checked before the shift below, which would be undefined for a number outside the 32
        // bits.
        if (number < 1 || number > 32)
            return "card number " + std::to_string(number);
        std::uint32_t bit = 1u << (number - 1);
        if ((seen & bit) != 0)
            return "card " + std::to_string(number) + " in two places";
        seen |= bit;
        return {};
    }

    const CRecordReplay& m_replay;
    long m_round = -1;
    long m_waitsThisRound = 0;
    // The starting values are the wrong way round on purpose: the first call replaces both, and
    // the spread begins at zero.
    std::uintptr_t m_deepest = 0;
    std::uintptr_t m_shallowest = UINTPTR_MAX;
};

struct Played {
    std::string fault;
    long rounds = 0;
    long deductions = 0;
};

// Plays one setup, checking after every decision, and reports the first fault.
Played PlayChecked(const PlaySetup& setup, long seed, long rounds, const std::vector<int>& strong = {})
{
    CRecordReplay replay;
    // Whatever the engine writes to the record goes straight to the replay, so the replay is up to
    // date when the checker runs. The stream and the buffer refer to objects declared above them
    // and are destroyed first.
    CReplayBuffer buffer(replay);
    std::ostream record(&buffer);
    CTableChecker checker(replay);
    std::string fault;
    CDrommelSelfPlayOptions options;
    options.request.rounds = rounds;
    options.request.seed = seed;
    options.request.record = &record;
    options.request.strong = strong;
    options.configure = [&](CDrommelEngine& engine) { Configure(engine, setup); };
    options.afterMove = [&](CDrommelEngine& engine) {
        // Keeps the first fault if further moves arrive before the engine has stopped.
        if (!fault.empty())
            return;
        fault = checker.Check(engine);
        if (!fault.empty())
            engine.StopRequested = true;
    };
    CSelfPlayResult result = RunDrommelSelfPlay(options);
    // Catches a fault in lines recorded after the last check. The counts below are compared only
    // without a fault, since a stopped run is short anyway.
    if (fault.empty())
        fault = replay.Fault();
    if (fault.empty() && replay.Rounds() != rounds)
        fault = "played " + std::to_string(replay.Rounds()) + " rounds";
    if (fault.empty() && result.rounds != rounds)
        fault = "self-play counts " + std::to_string(result.rounds) + " rounds";
    return {fault, replay.Rounds(), replay.Deductions()};
}

class DrommelSelfPlay : public ::testing::TestWithParam<int> {};

TEST_P(DrommelSelfPlay, EveryMoveKeepsTheRulesAndEveryRoundEnds)
{
    const int seats = GetParam();
    long deductions = 0;
    for (int rules = 0; rules < 16; ++rules) {
        // The hand size goes from 3 to 6 with the two lowest option bits; rules 6, for example,
        // plays with 5 cards.
        PlaySetup setup{rules, seats, 3 + (rules % 4)};
        // Each setup has its own seed, such as 1306 for three seats and rules 6, so setups do not
        // share a shuffle.
        long seed = 1000 + 100 * seats + rules;
        Played played = PlayChecked(setup, seed, ROUNDS_PER_SETUP);
        EXPECT_EQ(played.fault, "") << setup << ", seed " << seed;
        deductions += played.deductions;
    }
    // The deduction really happens, or the check proves little.
    EXPECT_GT(deductions, 100);
}

INSTANTIATE_TEST_SUITE_P(AllRules, DrommelSelfPlay, ::testing::Values(2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& tested) {
                             return std::to_string(tested.param) + "Seats";
                         });

// Strong seats too lay only what the rules allow, and their rounds end.
TEST(DrommelSelfPlayStrong, EveryMoveKeepsTheRulesAndEveryRoundEnds)
{
    for (int rules : {0, 3, 5, 6, 9, 15}) {
        for (int seats : {2, 4}) {
            PlaySetup setup{rules, seats, 3 + (rules % 4)};
            long seed = 2000 + 100 * seats + rules;
            // Far fewer rounds than above, with the list of strong seats as the only other
            // difference in how the game is run.
            Played played = PlayChecked(setup, seed, 25, {0, 1});
            EXPECT_EQ(played.fault, "") << setup << ", seed " << seed;
        }
    }
}

// Plays with the default options, since no configure step is given; the header expected below
// shows them.
std::string Recorded(long seed, long rounds)
{
    std::ostringstream record;
    CDrommelSelfPlayOptions options;
    options.request.rounds = rounds;
    options.request.seed = seed;
    options.request.record = &record;
    RunDrommelSelfPlay(options);
    return record.str();
}

TEST(DrommelSelfPlayRecord, TheSameSeedWritesTheSameGame)
{
    std::string first = Recorded(7, 300);
    EXPECT_EQ(first, Recorded(7, 300));
    EXPECT_NE(first, Recorded(8, 300));
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the record begins with the header.
    EXPECT_EQ(first.rfind("game drommel\nrules PointsToWin=150 CardsPerPlayer=5 RuleSpadeNineLocks=0 "
                          "RuleClubNinePenalty=0 RuleEndRoundWhenOut=0 RuleRedSuitNineWild=1\nround 1\nseats 0 1 2 3\n",
                          0),
              0u);
    EXPECT_NE(first.find("\ngameover\n"), std::string::npos);
    EXPECT_NE(first.find("\nround 300\n"), std::string::npos);
    // Together with the line above this shows that the run stops after exactly the rounds asked
    // for.
    EXPECT_EQ(first.find("\nround 301\n"), std::string::npos);
}

// Recording must not use up random numbers or alter a decision; if it did, the two runs from one
// seed would drift apart.
TEST(DrommelSelfPlayRecord, WithoutAStreamTheGameIsTheSame)
{
    CDrommelSelfPlayOptions options;
    options.request.rounds = 300;
    options.request.seed = 7;
    CSelfPlayResult quiet = RunDrommelSelfPlay(options);
    std::ostringstream record;
    options.request.record = &record;
    CSelfPlayResult recorded = RunDrommelSelfPlay(options);
    // Copied into vectors so that the values are compared and not the addresses of the arrays.
    EXPECT_EQ(std::vector<int>(quiet.scores, quiet.scores + 4), std::vector<int>(recorded.scores, recorded.scores + 4));
    EXPECT_EQ(quiet.games, recorded.games);
    // With no finished game the comparison of the counts would pass on two zeros.
    EXPECT_GT(quiet.games, 0);
}

} // namespace
