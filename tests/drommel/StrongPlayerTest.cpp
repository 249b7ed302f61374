#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrommelFixture.h"
#include "drommel/ComputerChoice.h"
#include "drommel/DrommelChooser.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelSelfPlay.h"
#include "drommel/HandClues.h"
#include "drommel/StrongPlayer.h"
#include "drommel/StrongSeats.h"
#include "shell/StrongRandom.h"
#include "tests/support/CardNames.h"
#include "tests/support/HiddenShuffle.h"

using namespace drommel;

namespace {

void SetRules(CDrommelDoc& doc, int rules)
{
    doc.settings.RuleSpadeNineLocks = rules & 1;
    doc.settings.RuleClubNinePenalty = (rules >> 1) & 1;
    doc.settings.RuleRedSuitNineWild = (rules >> 2) & 1;
    doc.settings.RuleEndRoundWhenOut = (rules >> 3) & 1;
}

// Asks the strong player twice at every decision of the strong seats (0
// and 2), the second time with the hidden cards exchanged, from the same
// stream: it must answer the same. Seats 1 and 3 play the normal player,
// and what their decisions show is kept as the strong seats keep it; taking
// it in must read nothing hidden either. Its round's normal player must
// choose as the engine's.
class CPeekCheck final : public CDrommelChooser {
public:
    explicit CPeekCheck(CDrommelDoc*& doc) : m_doc(doc) {}

    int ChooseCard(const CDrommelDoc& doc) override
    {
        int normal = drommel::ChooseCard(doc.Current().hand, doc.Turn());
        bool strong = doc.CurrentSeat % 2 == 0;
        int choice = strong ? StrongChoice(doc) : normal;
        unsigned seed = ++observed;
        CDrommelClues seen = m_clues;
        m_clues.Decided(doc, choice, !strong);
        CHiddenShuffle shuffled(*m_doc, seed);
        seen.Decided(doc, choice, !strong);
        EXPECT_TRUE(seen == m_clues) << "decision " << seed;
        return choice;
    }
    void RoundBegins() override { m_clues.Clear(); }

    unsigned decisions = 0;
    unsigned observed = 0;
    // Decisions taken while something was known of another seat's hand.
    unsigned withClues = 0;

private:
    int StrongChoice(const CDrommelDoc& doc)
    {
        CDrommelSeatView first = SeatView(doc, m_clues);
        EXPECT_EQ(first.round.NormalChoice(), drommel::ChooseCard(doc.Current().hand, doc.Turn()));
        for (const CHandClues& clues : first.clues)
            withClues += clues.absentButDrawn != 0 ? 1 : 0;
        unsigned seed = ++decisions;
        CStrongRandom firstRandom(seed);
        int choice = StrongCard(first, firstRandom, m_search);
        CHiddenShuffle shuffled(*m_doc, seed);
        CStrongRandom secondRandom(seed);
        EXPECT_EQ(StrongCard(SeatView(doc, m_clues), secondRandom, m_search), choice) << "decision " << seed;
        return choice;
    }

    CDrommelDoc*& m_doc;
    CDrommelSearch m_search{8, {}, nullptr};
    CDrommelClues m_clues;
};

TEST(DrommelStrongPlayer, DecidesAlikeWhateverTheHiddenCardsAre)
{
    for (int rules : {0, 3, 5, 6, 9, 15}) {
        CDrommelDoc* doc = nullptr;
        CPeekCheck check(doc);
        CDrommelSelfPlayOptions options;
        options.request.rounds = 30;
        options.request.seed = 60 + rules;
        options.configure = [&](CDrommelEngine& engine) {
            SetRules(engine.Document(), rules);
            doc = &engine.Document();
            engine.chooser = &check;
        };
        RunDrommelSelfPlay(options);
        EXPECT_GT(check.decisions, 150u) << "rules " << rules;
        EXPECT_GT(check.withClues, check.decisions / 2) << "rules " << rules;
    }
}

// The strong seats' chooser at work, with a look at the true hands at every
// decision: what it holds as shown by the others' decisions must be so.
class CCluesCheck final : public CDrommelChooser {
public:
    CCluesCheck(unsigned strongSeats, long seed) : m_strong(strongSeats, seed) {}

    int ChooseCard(const CDrommelDoc& doc) override
    {
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            CCardMask hand = 0;
            doc.Seat(seat).hand.ForEach([&](int card) { hand |= CardBit(card); });
            const CHandClues& clues = m_strong.Clues().Seats()[seat];
            EXPECT_EQ(hand & clues.absent, 0u) << "seat " << seat;
            EXPECT_LE(CardsIn(hand & clues.absentButDrawn), clues.drawnSince) << "seat " << seat;
            EXPECT_LE(CardsIn(hand & clues.absentButLast), clues.drawnSince > 0 ? 1 : 0) << "seat " << seat;
            known += clues.absentButDrawn != 0 ? 1 : 0;
        }
        return m_strong.ChooseCard(doc);
    }
    void RoundBegins() override { m_strong.RoundBegins(); }

    unsigned known = 0;

private:
    CDrommelStrongSeats m_strong;
};

TEST(DrommelStrongPlayer, WhatTheOthersDecisionsShowIsTrue)
{
    struct Case {
        int rules;
        std::vector<int> seats;
    };
    const Case cases[] = {{4, {}}, {0, {}}, {3, {}}, {6, {0, 2}}, {13, {}}, {7, {0, 1, 3}}};
    for (const Case& c : cases) {
        CCluesCheck check(1U, 80 + c.rules);
        CDrommelSelfPlayOptions options;
        options.request.rounds = 40;
        options.request.seed = 80 + c.rules;
        options.request.seats = c.seats;
        options.configure = [&](CDrommelEngine& engine) {
            SetRules(engine.Document(), c.rules);
            engine.chooser = &check;
        };
        RunDrommelSelfPlay(options);
        EXPECT_GT(check.known, 100u) << "rules " << c.rules;
    }
}

// Positions where the right move is plain.
struct PlainCase {
    const char* what;
    int rules;
    const char* hand; // seat 0's
    const char* top;
    const char* expected; // a card, or "" to draw
};

class DrommelStrongPlain : public DrommelTable {};

TEST_F(DrommelStrongPlain, TakesThePlainMove)
{
    const PlainCase cases[] = {
        {"the last card goes out", 0, "HK", "H7", "HK"},
        {"the red nine goes out on anything", 4, "K9", "XA", "K9"},
        {"the last card pays nothing on the club nine", 2, "XA", "X9", "XA"},
        {"a red nine dodges the club nine", 6, "H9 XK XD XZ XB", "X9", "H9"},
    };
    for (const PlainCase& c : cases) {
        SetRules(*doc, c.rules);
        Arrange({c.hand, "P7 P8 PZ PD PK", "K7 K8 KZ KD KK", "H8 HD HA KB PB"}, c.top);
        CStrongRandom random(5);
        int choice = StrongCard(SeatView(*doc), random);
        EXPECT_EQ(CardName(choice), c.expected[0] != '\0' ? std::string(c.expected) : CardName(0)) << c.what;
    }
}

} // namespace
