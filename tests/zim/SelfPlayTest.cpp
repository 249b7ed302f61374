#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "cards/CardStyle.h"
#include "zim/ZimSelfPlay.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"

namespace {

constexpr long ROUNDS_PER_SETUP = 1100; // 96 setups: over 100,000 rounds in all
// A round of a few dozen moves takes a few hundred waits at most; thousands
// mean a round that no longer ends.
constexpr long MAX_WAITS_PER_ROUND = 2000;

struct PlaySetup {
    int rules;  // one bit per rule flag
    int seats;  // playing seats, seat 0 among them
    int cards;  // cards per seat
};

std::string Describe(const PlaySetup& setup)
{
    std::ostringstream text;
    text << "rules " << setup.rules << ", " << setup.seats << " seats, " << setup.cards << " cards";
    return text.str();
}

void Configure(CZimEngine& view, const PlaySetup& setup)
{
    CZimDoc& doc = view.Document();
    doc.settings.RuleLayAfterDraw = setup.rules & 1;
    doc.settings.RuleEightOnEight = (setup.rules >> 1) & 1;
    doc.settings.RuleJackAlways = (setup.rules >> 2) & 1;
    doc.settings.RuleAnythingOnFirstJack = (setup.rules >> 3) & 1;
    doc.settings.RuleEndRoundWhenOut = (setup.rules >> 4) & 1;
    doc.settings.CardsPerPlayer = setup.cards;
    // Which seats sit out changes with the rules, so that gaps at every place
    // are played.
    int out = SEAT_COUNT - setup.seats;
    for (int seat = 1; seat < SEAT_COUNT; ++seat) {
        int slot = (seat - 1 + setup.rules) % (SEAT_COUNT - 1);
        int plays = slot >= out ? 1 : 0;
        doc.Seat(seat).Plays = plays;
        doc.Seat(seat).InRound = plays;
    }
}

// Checks the table between two moves, cheaply: every card in exactly one
// place that agrees with the card's own fields, sorted hands, a seat to move
// that plays, and the card effects consistent with the top card. Returns the
// first fault found, or nothing.
class CTableChecker {
public:
    std::string Check(CZimEngine& view)
    {
        const CZimDoc& doc = view.Document();
        std::uint32_t seen = 0;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            int previous = 0;
            std::string fault;
            doc.Seat(seat).hand.ForEach([&](int number) {
                const CCard& card = doc.Card(number);
                if (!fault.empty())
                    return;
                if (number <= previous)
                    fault = "hand of seat " + std::to_string(seat) + " not sorted";
                else if (card.owner != seat || card.inHand != 1)
                    fault = "card " + std::to_string(number) + " in hand of seat " + std::to_string(seat) +
                            " says owner " + std::to_string(card.owner) + ", inHand " + std::to_string(card.inHand);
                else
                    fault = Place(seen, number);
                previous = number;
            });
            if (!fault.empty())
                return fault;
            if (doc.Seat(seat).Plays == 0 && doc.Seat(seat).hand.GetCount() != 0)
                return "seat " + std::to_string(seat) + " holds cards without playing";
        }
        for (const CCardPile* pile : {&doc.DrawPile, &doc.DiscardPile}) {
            std::string fault;
            int counted = 0;
            for (int number : pile->Cards()) {
                ++counted;
                const CCard& card = doc.Card(number);
                if (!fault.empty())
                    continue;
                if (card.owner != -1 || card.inHand != 0)
                    fault = "card " + std::to_string(number) + " on a pile says owner " + std::to_string(card.owner);
                else
                    fault = Place(seen, number);
            }
            if (!fault.empty())
                return fault;
            if (counted != pile->CardCount())
                return "pile count " + std::to_string(pile->CardCount()) + " for " + std::to_string(counted) + " cards";
        }
        if (seen != 0xFFFFFFFFu)
            return "cards missing from every place";
        if (view.MovingCard() < 0 || view.MovingCard() > 32)
            return "dragged card " + std::to_string(view.MovingCard());

        const CPlayer& current = doc.Seat(doc.CurrentSeat);
        if (current.Plays == 0 || current.InRound == 0)
            return "seat " + std::to_string(doc.CurrentSeat) + " moves without being in the round";
        int top = doc.DiscardPile.Top();
        int topRank = top > 0 ? doc.Card(top).rank : 0;
        if (doc.PendingDraws < 0 || (doc.PendingDraws > 0 && topRank != RANK_SEVEN))
            return "cards to draw " + std::to_string(doc.PendingDraws) + " without a seven on top";
        if (doc.WishedSuit != 0 && topRank != RANK_JACK)
            return "a wish without a jack on top";

        if (view.RoundsStarted != m_round) {
            m_round = view.RoundsStarted;
            m_waitsThisRound = 0;
            m_spentSeen = false;
        }
        if (doc.DrawPile.hasCards == 0 && !m_spentSeen) {
            m_spentSeen = true;
            ++roundsWithoutDrawPile;
        }
        if (++m_waitsThisRound > MAX_WAITS_PER_ROUND)
            return "round " + std::to_string(m_round) + " does not end";
        return {};
    }

    long roundsWithoutDrawPile = 0;

private:
    static std::string Place(std::uint32_t& seen, int number)
    {
        if (number < 1 || number > 32)
            return "card number " + std::to_string(number);
        std::uint32_t bit = 1u << (number - 1);
        if ((seen & bit) != 0)
            return "card " + std::to_string(number) + " in two places";
        seen |= bit;
        return {};
    }

    long m_round = -1;
    long m_waitsThisRound = 0;
    bool m_spentSeen = false;
};

// Plays one setup and reports the first fault, if any.
std::string PlayChecked(const PlaySetup& setup, long seed, long rounds, CTableChecker& checker,
                        const std::vector<int>& strong = {})
{
    std::string fault;
    CZimSelfPlayOptions options;
    options.request.rounds = rounds;
    options.request.seed = seed;
    options.request.strong = strong;
    options.configure = [&](CZimEngine& engine) {
        Configure(engine, setup);
        // Every card the computer lays must be one the rules allow, and a
        // wished suit is obeyed by the next card (or a jack).
        engine.onLay = [&](int seat, int card) {
            if (!fault.empty())
                return;
            const CZimDoc& doc = engine.Document();
            const CCard& laid = doc.Card(card);
            std::string what = "seat " + std::to_string(seat) + " laid card " + std::to_string(card);
            if (!engine.Verdict(card).legal)
                fault = what + " against the rules";
            else if (doc.WishedSuit != 0 && laid.suit != doc.WishedSuit && laid.rank != RANK_JACK)
                fault = what + " against the wish " + std::to_string(doc.WishedSuit);
            if (!fault.empty())
                engine.StopRequested = true;
        };
    };
    options.afterMove = [&](CZimEngine& view) {
        if (!fault.empty())
            return;
        fault = checker.Check(view);
        if (!fault.empty())
            view.StopRequested = true;
    };
    RunZimSelfPlay(options);
    return fault;
}

// One case per number of playing seats and the first rule, so ctest can run
// them side by side; each covers the other sixteen rule combinations.
struct SelfPlayCase {
    int seats;
    int layAfterDraw;
};

class ZimSelfPlay : public ::testing::TestWithParam<SelfPlayCase> {};

TEST_P(ZimSelfPlay, EveryCardStaysInOnePlaceAndEveryRoundEnds)
{
    const SelfPlayCase& c = GetParam();
    for (int others = 0; others < 16; ++others) {
        PlaySetup setup{(others << 1) | c.layAfterDraw, c.seats, 3 + (others % 4)};
        long seed = 1000 + 100 * setup.seats + setup.rules;
        CTableChecker checker;
        std::string fault = PlayChecked(setup, seed, ROUNDS_PER_SETUP, checker);
        EXPECT_EQ(fault, "") << Describe(setup) << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(AllRules, ZimSelfPlay,
                         ::testing::Values(SelfPlayCase{2, 0}, SelfPlayCase{2, 1}, SelfPlayCase{3, 0},
                                           SelfPlayCase{3, 1}, SelfPlayCase{4, 0}, SelfPlayCase{4, 1}),
                         [](const ::testing::TestParamInfo<SelfPlayCase>& tested) {
                             return std::to_string(tested.param.seats) + "Seats" +
                                    (tested.param.layAfterDraw != 0 ? "LayAfterDraw" : "DrawEndsTurn");
                         });

// Seven cards at each of four seats, more than the settings offer, leave three
// to draw: the draw pile runs dry in many rounds, and those rounds end too.
TEST(ZimSelfPlayCrowded, RoundsWithNothingLeftToDrawEnd)
{
    long roundsWithoutDrawPile = 0;
    for (int rules = 0; rules < 32; ++rules) {
        PlaySetup setup{rules, 4, 7};
        long seed = 5000 + rules;
        CTableChecker checker;
        std::string fault = PlayChecked(setup, seed, 300, checker);
        EXPECT_EQ(fault, "") << Describe(setup) << ", seed " << seed;
        roundsWithoutDrawPile += checker.roundsWithoutDrawPile;
    }
    EXPECT_GT(roundsWithoutDrawPile, 200);
}

// Strong seats too lay only what the rules allow, and their rounds end.
TEST(ZimSelfPlayStrong, EveryCardStaysInOnePlaceAndEveryRoundEnds)
{
    for (int rules : {0, 1, 3, 6, 9, 14, 17, 31}) {
        for (int seats : {2, 4}) {
            PlaySetup setup{rules, seats, 3 + (rules % 4)};
            long seed = 3000 + 100 * seats + rules;
            CTableChecker checker;
            std::string fault = PlayChecked(setup, seed, 12, checker, {0, 1});
            EXPECT_EQ(fault, "") << Describe(setup) << ", seed " << seed;
        }
    }
}

// The game record of 400 rounds from a seed, and the result.
std::pair<CSelfPlayResult, std::string> PlayRounds(long seed)
{
    std::ostringstream record;
    CZimSelfPlayOptions options;
    options.request.rounds = 400;
    options.request.seed = seed;
    options.request.record = &record;
    CSelfPlayResult result = RunZimSelfPlay(options);
    return {result, record.str()};
}

TEST(ZimSelfPlayReplay, SameSeedReplaysTheSameGamesAndOtherSeedsDiffer)
{
    auto [first, firstRecord] = PlayRounds(7);
    auto [again, againRecord] = PlayRounds(7);
    auto [other, otherRecord] = PlayRounds(8);
    std::vector<int> firstScores(first.scores, first.scores + 4);
    EXPECT_EQ(firstScores, std::vector<int>(again.scores, again.scores + 4));
    EXPECT_EQ(first.games, again.games);
    EXPECT_GT(first.games, 0);
    EXPECT_EQ(firstRecord, againRecord);
    EXPECT_NE(firstRecord, otherRecord);
}

} // namespace
