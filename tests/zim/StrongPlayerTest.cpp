#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "RuleBits.h"
#include "ZimFixture.h"
#include "cards/CardStyle.h"
#include "shell/StrongRandom.h"
#include "tests/support/HiddenShuffle.h"
#include "zim/ComputerChoice.h"
#include "zim/MoveMemory.h"
#include "zim/StrongPlayer.h"
#include "zim/ZimChooser.h"
#include "zim/ZimDoc.h"
#include "zim/ZimEngine.h"
#include "zim/ZimSelfPlay.h"

using namespace zim;

namespace {

// Plays `rounds` rounds of self-play with `chooser` answering every
// computer decision.
void PlayWith(CZimChooser& chooser, int rules, long seed, long rounds, const std::vector<int>& seats = {})
{
    CZimSelfPlayOptions options;
    options.request.rounds = rounds;
    options.request.seed = seed;
    options.request.seats = seats;
    options.configure = [&](CZimEngine& engine) {
        SetRules(engine.Document(), rules);
        engine.chooser = &chooser;
    };
    RunZimSelfPlay(options);
}

// The round as the strong player sees it must be the round the normal player
// sees: its mirror of the normal player chooses as the normal player does.
class CMirrorCheck final : public CZimChooser {
public:
    int ChooseCard(const CZimDoc& doc) override
    {
        int normal = zim::ChooseCard(doc);
        CZimSeatView view = SeatView(doc);
        EXPECT_EQ(view.round.NormalChoice(), normal) << "seat " << doc.CurrentSeat;
        ++cards;
        return normal;
    }
    int ChooseWish(const CZimDoc& doc) override
    {
        int normal = zim::MostHeldSuit(doc);
        EXPECT_EQ(SeatView(doc).round.NormalWish(), normal);
        ++wishes;
        return normal;
    }
    int cards = 0;
    int wishes = 0;
};

TEST(ZimStrongPlayer, ItsRoundAndNormalPlayerAgreeWithTheEngines)
{
    CMirrorCheck check;
    for (int rules = 0; rules < 32; ++rules)
        PlayWith(check, rules, 300 + rules, 40, rules % 3 == 0 ? std::vector<int>{0, 2} : std::vector<int>{});
    EXPECT_GT(check.cards, 10000);
    EXPECT_GT(check.wishes, 500);
}

// Asks the strong player twice at every decision of seats 0 and 2, the
// second time with the hidden cards exchanged, from the same stream: it must
// answer the same. Seats 1 and 3 play as the normal player, so that what
// their moves tell is remembered; the second memory only ever sees the
// exchanged cards.
class CPeekCheck final : public CZimChooser {
public:
    explicit CPeekCheck(CZimDoc*& doc) : m_doc(doc) {}

    int ChooseCard(const CZimDoc& doc) override
    {
        if (doc.CurrentSeat % 2 != 0) {
            int normal = zim::ChooseCard(doc);
            Remember(doc, normal, true);
            return normal;
        }
        std::uint64_t seed = ++m_decisions;
        m_memory.Catch(doc);
        int first = StrongCard(SeatView(doc, &m_memory), *Stream(seed), m_search);
        int second = 0;
        {
            CHiddenShuffle shuffled(*m_doc, static_cast<unsigned>(seed));
            m_shuffledMemory.Catch(doc);
            second = StrongCard(SeatView(doc, &m_shuffledMemory), *Stream(seed), m_search);
            m_shuffledMemory.Decided(doc, first, false);
        }
        m_memory.Decided(doc, first, false);
        EXPECT_EQ(first, second) << "decision " << seed;
        (doc.Current().HasDrawn != 0 ? afterDraw : cards) += 1;
        return first;
    }
    int ChooseWish(const CZimDoc& doc) override
    {
        if (doc.CurrentSeat % 2 != 0)
            return zim::MostHeldSuit(doc);
        std::uint64_t seed = ++m_decisions;
        int first = StrongWish(SeatView(doc, &m_memory), *Stream(seed), m_search);
        int second = 0;
        {
            CHiddenShuffle shuffled(*m_doc, static_cast<unsigned>(seed));
            second = StrongWish(SeatView(doc, &m_shuffledMemory), *Stream(seed), m_search);
        }
        EXPECT_EQ(first, second) << "wish " << seed;
        ++wishes;
        return first;
    }
    void RoundBegins() override
    {
        m_memory.RoundBegins();
        m_shuffledMemory.RoundBegins();
    }

    int cards = 0;
    int afterDraw = 0;
    int wishes = 0;
    long clues = 0;

private:
    std::unique_ptr<CStrongRandom> Stream(std::uint64_t seed) { return std::make_unique<CStrongRandom>(seed); }

    // Both memories hear the normal seat's move, one on the exchanged cards.
    void Remember(const CZimDoc& doc, int choice, bool normal)
    {
        m_memory.Catch(doc);
        m_memory.Decided(doc, choice, normal);
        CHiddenShuffle shuffled(*m_doc, static_cast<unsigned>(m_decisions + 7));
        m_shuffledMemory.Catch(doc);
        m_shuffledMemory.Decided(doc, choice, normal);
        for (int seat = 0; seat < SEAT_COUNT; ++seat)
            clues += m_memory.Clue(seat).Groups();
    }

    CZimDoc*& m_doc;
    std::uint64_t m_decisions = 0;
    CZimSearch m_search{8, {}, nullptr};
    CZimMoveMemory m_memory;
    CZimMoveMemory m_shuffledMemory;
};

TEST(ZimStrongPlayer, DecidesAlikeWhateverTheHiddenCardsAre)
{
    for (int rules : {0, 1, 3, 7, 15, 31}) {
        CZimDoc* doc = nullptr;
        CPeekCheck check(doc);
        CZimSelfPlayOptions options;
        // Twice the rounds of an all-strong table: half the seats are asked.
        options.request.rounds = 60;
        options.request.seed = 40 + rules;
        options.configure = [&](CZimEngine& engine) {
            SetRules(engine.Document(), rules);
            doc = &engine.Document();
            engine.chooser = &check;
        };
        RunZimSelfPlay(options);
        EXPECT_GT(check.cards, 100) << "rules " << rules;
        EXPECT_GT(check.wishes, 3) << "rules " << rules;
        EXPECT_GT(check.clues, 50) << "rules " << rules;
        if ((rules & 1) != 0) {
            EXPECT_GT(check.afterDraw, 10) << "rules " << rules;
        }
    }
}

// Positions where the right move is plain: mostly the one that goes out.
struct PlainCase {
    const char* what;
    int rules;
    std::vector<std::string> hand; // seat 0's
    const char* top;
    int pendingDraws;
    bool hasDrawn;
    bool wish;          // the jack on top was just laid: which suit to wish
    int expected;       // a card by name through `card`, or a suit
    const char* card;
};

class ZimStrongPlain : public ZimTable {};

TEST_F(ZimStrongPlain, TakesThePlainMove)
{
    const PlainCase cases[] = {
        {"last card matches", 0, {"H9"}, "HK", 0, false, false, 0, "H9"},
        {"last seven on a seven", 0, {"K7"}, "H7", 2, false, false, 0, "K7"},
        {"last eight on an eight", 2, {"K8"}, "H8", 0, false, false, 0, "K8"},
        {"drawn card laid at once", 1, {"P9", "HZ"}, "HK", 0, true, false, 0, "HZ"},
        {"wish the suit of the last card", 0, {"P9"}, "HB", 0, false, true, 4, nullptr},
        {"wish the suit of the last card, again", 0, {"KA"}, "XB", 0, false, true, 1, nullptr},
    };
    for (const PlainCase& c : cases) {
        SetRules(*doc, c.rules);
        Arrange({c.hand, {"X7", "X8", "X9", "XZ", "XD"}, {"P7", "P8", "PZ", "PD", "PK"}, {"H8", "HD", "HA", "KZ", "KD"}},
                c.top);
        doc->PendingDraws = c.pendingDraws;
        doc->SevenActive = c.pendingDraws > 0 ? 1 : 0;
        doc->Seat(0).HasDrawn = c.hasDrawn ? 1 : 0;
        doc->DrawnThisClick = c.hasDrawn ? 1 : 0;
        CStrongRandom random(5);
        CZimSeatView seen = SeatView(*doc);
        if (c.wish)
            EXPECT_EQ(StrongWish(seen, random), c.expected) << c.what;
        else
            EXPECT_EQ(CardName(StrongCard(seen, random)), c.card) << c.what;
    }
}

} // namespace
