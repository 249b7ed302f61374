/*
 * Checks that the strong player's choices don't depend on cards its seat can't see, and that it
 * takes an obvious winning card. During self-play a chooser hooked into the engine answers each
 * decision twice, from equal random streams with the hidden cards exchanged in between, and also
 * holds the normal player against the engine's own choice. It reaches the document through a
 * pointer that the configure step fills in before play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuarleFixture.h"
#include "quarle/ComputerChoice.h"
#include "quarle/QuarleChooser.h"
#include "quarle/QuarleDoc.h"
#include "quarle/QuarleEngine.h"
#include "quarle/QuarleSelfPlay.h"
#include "quarle/StrongPlayer.h"
#include "quarle/TurnSituation.h"
#include "shell/StrongRandom.h"
#include "tests/support/CardNames.h"
#include "tests/support/HiddenShuffle.h"

using namespace quarle;

namespace {

// Asks the strong player twice at every decision, the second time with the
// hidden cards exchanged, from the same stream: it must answer the same.
// Its round's normal player must choose as the engine's.
class CPeekCheck final : public CQuarleChooser {
public:
    // Bound by reference because the caller's pointer is still null here; once configure sets it,
    // Twice sees the document.
    explicit CPeekCheck(CQuarleDoc*& doc) : m_doc(doc) {}

    int ChooseCard(const CQuarleDoc& doc, const CTrick& trick) override
    {
        CTurnSituation situation{doc.Current().hand, trick, doc.HittingRank, doc.TrumpSuit,
                                 doc.settings.RuleTrumpOnTrump != 0};
        // The quarle:: prefix is needed: inside this class the bare name finds the member, not the
        // free function.
        EXPECT_EQ(SeatView(doc, trick).round.NormalCard(), quarle::ChooseCard(situation));
        ++cards;
        return Twice(doc, trick, StrongCard);
    }
    int ChooseHittingRank(const CQuarleDoc& doc) override
    {
        EXPECT_EQ(SeatView(doc, CTrick()).round.NormalHittingRank(), ComputerNameHittingRank(doc.Current().hand));
        ++ranks;
        return Twice(doc, CTrick(), StrongHittingRank);
    }
    int ChooseTrump(const CQuarleDoc& doc) override
    {
        EXPECT_EQ(SeatView(doc, CTrick()).round.NormalTrump(), ComputerNameTrump(doc.Current().hand));
        ++trumps;
        return Twice(doc, CTrick(), StrongTrump);
    }

    int cards = 0;
    int ranks = 0;
    int trumps = 0;

private:
    using CDecide = int (*)(const CQuarleSeatView&, CStrongRandom&, const CQuarleSearch&);

    int Twice(const CQuarleDoc& doc, const CTrick& trick, CDecide decide)
    {
        // Counts from 1 and seeds both streams and the shuffle, so the message of a failure names
        // the seed as well as the decision.
        unsigned seed = ++m_decisions;
        CStrongRandom firstRandom(seed);
        int choice = decide(SeatView(doc, trick), firstRandom, m_search);
        CHiddenShuffle shuffled(*m_doc, seed);
        // A fresh stream from the same seed; going on with firstRandom would carry over whatever
        // the first answer drew, and that alone could change the choice.
        CStrongRandom secondRandom(seed);
        // The view is built anew after the shuffle, so a hidden card that leaked into it could
        // show up as a different choice.
        EXPECT_EQ(decide(SeatView(doc, trick), secondRandom, m_search), choice) << "decision " << seed;
        return choice;
    }

    CQuarleDoc*& m_doc;
    unsigned m_decisions = 0;
    CQuarleSearch m_search{8, {}, nullptr};
};

TEST(QuarleStrongPlayer, DecidesAlikeWhateverTheHiddenCardsAre)
{
    // The two low bits switch the two rules: 2 gives RuleTrumpOnTrump 0 and RuleTrickPoints 1,
    // while 3 turns both on and also plays with three seats.
    for (int rules = 0; rules < 4; ++rules) {
        CQuarleDoc* doc = nullptr;
        CPeekCheck check(doc);
        CQuarleSelfPlayOptions options;
        options.request.rounds = 30;
        options.request.seed = 80 + rules;
        options.request.seats = rules == 3 ? std::vector<int>{0, 2, 3} : std::vector<int>{};
        options.configure = [&](CQuarleEngine& engine) {
            doc = &engine.Document();
            doc->settings.RuleTrumpOnTrump = rules & 1;
            doc->settings.RuleTrickPoints = (rules >> 1) & 1;
            engine.chooser = &check;
        };
        RunQuarleSelfPlay(options);
        // These floors keep the test from passing without the chooser having been asked.
        EXPECT_GT(check.cards, 300) << "rules " << rules;
        EXPECT_GT(check.ranks, 20) << "rules " << rules;
        EXPECT_GT(check.trumps, 20) << "rules " << rules;
    }
}

// Positions where the right card is plain: the card that cannot lose its
// trick while the others can.
struct PlainCase {
    const char* what;
    std::vector<std::string> hands;
    char hitting;
    char trump;
    const char* expected;
};

class QuarleStrongPlain : public QuarleTable {};

TEST_F(QuarleStrongPlain, TakesThePlainCard)
{
    // HZ stands last in one hand and first in the other, so picking by position fails one row.
    const PlainCase cases[] = {
        // The hitting card of the trump suit wins every trick.
        {"the trump hitting card takes the trick", {"X7 HZ", "K8 K9", "P8 P9", "H8 H9"}, 'Z', 'H', "HZ"},
        {"the trump hitting card, with a plain card left", {"HZ XA", "K8 K9", "P8 P9", "H8 H9"}, 'Z', 'H', "HZ"},
    };
    for (const PlainCase& c : cases) {
        Arrange(c.hands, c.hitting, c.trump);
        CStrongRandom random(5);
        EXPECT_EQ(CardName(StrongCard(SeatView(*doc, CTrick()), random)), c.expected) << c.what;
    }
}

} // namespace
