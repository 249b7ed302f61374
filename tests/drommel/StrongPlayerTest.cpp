#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrommelFixture.h"
#include "drommel/ComputerChoice.h"
#include "drommel/DrommelChooser.h"
#include "drommel/DrommelDoc.h"
#include "drommel/DrommelEngine.h"
#include "drommel/DrommelSelfPlay.h"
#include "drommel/StrongPlayer.h"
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

// Asks the strong player twice at every decision, the second time with the
// hidden cards exchanged, from the same stream: it must answer the same.
// Its round's normal player must choose as the engine's.
class CPeekCheck final : public CDrommelChooser {
public:
    explicit CPeekCheck(CDrommelDoc*& doc) : m_doc(doc) {}

    int ChooseCard(const CDrommelDoc& doc) override
    {
        CDrommelSeatView first = SeatView(doc);
        EXPECT_EQ(first.round.NormalChoice(), drommel::ChooseCard(doc.Current().hand, doc.Turn()));
        unsigned seed = ++decisions;
        CStrongRandom firstRandom(seed);
        int choice = StrongCard(first, firstRandom, m_search);
        {
            CHiddenShuffle shuffled(*m_doc, seed);
            CStrongRandom secondRandom(seed);
            EXPECT_EQ(StrongCard(SeatView(doc), secondRandom, m_search), choice) << "decision " << seed;
        }
        return choice;
    }

    unsigned decisions = 0;

private:
    CDrommelDoc*& m_doc;
    CDrommelSearch m_search{8, {}, nullptr};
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
        EXPECT_GT(check.decisions, 300u) << "rules " << rules;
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
