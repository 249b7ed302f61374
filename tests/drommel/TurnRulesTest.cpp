/*
 * Checks the turn rules as plain functions, with no document or engine. Each row is made into a
 * turn holding just a top card and the options, and the function under test answers with a
 * verdict, a yes or no, or a status text. No state passes from one row to the next, and the checks
 * are EXPECTs, so a wrong row is reported and the rows after it still run. The last test compares
 * the table of sound files with a list of its own.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/CardNames.h"
#include "drommel/DrommelSound.h"
#include "drommel/TurnRules.h"
#include "drommel/DrommelResources.h"

using namespace drommel;

namespace {

// The expected messages stand here as plain numbers, so a rule that answers with another message
// fails its row even if the lay is still refused.
constexpr int NO_MATCH = 1092;
constexpr int LOCKED = 1093;

// One row per rule: the top card, the options, the card offered and the
// verdict's message (0 = legal).
struct LayCase {
    const char* why;
    std::string top;
    std::string card;
    // A row that names no option plays with wild red nines and without lock or penalty, and one
    // that names no message expects a legal lay. The rows use designated initializers, which must
    // follow the order of these members.
    bool wild = true;
    bool locks = false;
    bool penalty = false;
    int message = 0;
};

// Names the failing row in a test report, for example "neither: PK on HZ". An empty top is spelled
// out, as the line would otherwise end in a blank.
std::ostream& operator<<(std::ostream& out, const LayCase& c)
{
    return out << c.why << ": " << c.card << " on " << (c.top.empty() ? "nothing" : c.top);
}

// An empty name stands for an empty discard pile. Members of the turn not named here keep their
// defaults.
CDrommelTurn Turn(const std::string& top, CDrommelRules rules)
{
    return CDrommelTurn{.top = CardNamed(top), .rules = rules};
}

TEST(DrommelTurnRules, CanLayFollowsTheRulesInForce)
{
    // The rows also fix which rule comes first. With the lock on, P9 answers LOCKED both to PK,
    // which matches its suit, and to HK, which matches nothing, while a red nine is let through
    // whether it is wild or tame.
    const LayCase cases[] = {
        {.why = "same suit", .top = "HZ", .card = "HK"},
        {.why = "same rank", .top = "HZ", .card = "PZ"},
        {.why = "neither", .top = "HZ", .card = "PK", .message = NO_MATCH},
        {.why = "sevens, eights and jacks are ordinary cards", .top = "H7", .card = "PB", .message = NO_MATCH},
        {.why = "empty discard pile takes anything", .top = "", .card = "PK", .wild = false, .locks = true},

        {.why = "anything on a red nine", .top = "H9", .card = "PK"},
        {.why = "anything on a red nine, all options off", .top = "K9", .card = "X7", .wild = false},
        {.why = "anything on a red nine, lock on", .top = "H9", .card = "P9", .locks = true},

        {.why = "wild red nine on any card", .top = "PK", .card = "H9"},
        {.why = "wild red nine of Karo too", .top = "X7", .card = "K9"},
        {.why = "tame red nine needs a match", .top = "PK", .card = "H9", .wild = false, .message = NO_MATCH},
        {.why = "tame red nine by suit", .top = "HK", .card = "H9", .wild = false},
        {.why = "tame red nine by rank", .top = "X9", .card = "K9", .wild = false},
        {.why = "black nine is never wild", .top = "HK", .card = "X9", .message = NO_MATCH},

        {.why = "locked pile refuses a spade", .top = "P9", .card = "PK", .locks = true, .message = LOCKED},
        {.why = "locked pile refuses the club nine", .top = "P9", .card = "X9", .locks = true, .message = LOCKED},
        {.why = "locked pile names the lock, not the mismatch", .top = "P9", .card = "HK", .locks = true, .message = LOCKED},
        {.why = "red nine releases the lock", .top = "P9", .card = "H9", .locks = true},
        {.why = "red nine releases the lock even when tame", .top = "P9", .card = "K9", .wild = false, .locks = true},
        {.why = "unlocked spade nine takes spades", .top = "P9", .card = "PK"},
        {.why = "unlocked spade nine takes nines", .top = "P9", .card = "X9"},
        {.why = "unlocked spade nine refuses a mismatch", .top = "P9", .card = "HK", .message = NO_MATCH},
        {.why = "lock only on the spade nine", .top = "PK", .card = "PA", .locks = true},

        {.why = "club nine with penalty refuses nothing extra", .top = "X9", .card = "XK", .penalty = true},
        {.why = "club nine with penalty: ordinary mismatch", .top = "X9", .card = "HK", .penalty = true, .message = NO_MATCH},
    };
    for (const LayCase& c : cases) {
        CDrommelRules rules{.RuleSpadeNineLocks = c.locks, .RuleClubNinePenalty = c.penalty, .RuleRedSuitNineWild = c.wild};
        CDrommelVerdict verdict = CanLay(Turn(c.top, rules), CardNamed(c.card));
        // The whole verdict follows from the message. PK on HZ expects an illegal lay, 1092,
        // SOUND_WRONG and the card back to the hand; HK on HZ expects a legal lay, 0, -1 for no
        // sound and no return.
        bool refused = c.message != 0;
        EXPECT_EQ(verdict.legal, !refused) << c;
        EXPECT_EQ(verdict.message, c.message) << c;
        EXPECT_EQ(verdict.sound, refused ? SOUND_WRONG : -1) << c;
        EXPECT_EQ(verdict.backToHand, refused) << c;
    }
}

// Whether a lay is met with a deduction and how many points it costs are two separate questions.
// The answer can be yes with 0 points, as when the last card of a hand is laid on the club nine.
TEST(DrommelTurnRules, ClubNineCostsNinePointsPerCardLeft)
{
    struct Case {
        const char* why;
        std::string top;
        std::string card;
        bool penalty;
        int cardsLeft;
        bool deducts;
    };
    const Case cases[] = {
        {"ten of clubs from a hand of four", "X9", "XZ", true, 3, true},
        {"spade nine pays like any card", "X9", "P9", true, 3, true},
        {"last card: told that nothing is deducted", "X9", "XA", true, 0, true},
        {"red nine of hearts costs nothing", "X9", "H9", true, 3, false},
        {"red nine of Karo costs nothing", "X9", "K9", true, 3, false},
        {"option off", "X9", "XZ", false, 3, false},
        {"only the club nine costs", "XK", "XZ", true, 3, false},
        {"nothing on top", "", "XZ", true, 3, false},
    };
    for (const Case& c : cases) {
        CDrommelTurn turn = Turn(c.top, CDrommelRules{.RuleClubNinePenalty = c.penalty});
        EXPECT_EQ(ClubNineDeducts(turn, CardNamed(c.card)), c.deducts) << c.why;
    }
    // The count is of the cards left after the lay: a hand of four leaves three, so 3 * 9 = 27. An
    // emptied hand gives 0.
    EXPECT_EQ(ClubNineDeduction(3), 27);
    EXPECT_EQ(ClubNineDeduction(2), 18);
    EXPECT_EQ(ClubNineDeduction(0), 0);
}

TEST(DrommelTurnRules, NineStatusWarnsOfTheNineOnTop)
{
    struct Case {
        const char* why;
        std::string top;
        bool locks;
        bool penalty;
        int text;
    };
    // Unchanged and blank are different answers: an empty pile leaves the pane as it is, while a
    // top card without a warning clears it. Each black nine looks at its own option alone, so X9
    // with just the lock on and P9 with just the penalty on are both blank.
    const Case cases[] = {
        {"empty pile leaves the pane alone", "", true, true, NINE_STATUS_UNCHANGED},
        {"club nine with penalty", "X9", false, true, 1097},
        {"spade nine with lock", "P9", true, false, 1099},
        {"club nine without penalty", "X9", true, false, NINE_STATUS_BLANK},
        {"spade nine without lock", "P9", false, true, NINE_STATUS_BLANK},
        {"red nine", "H9", true, true, NINE_STATUS_BLANK},
        {"any other card clears the warning", "PK", true, true, NINE_STATUS_BLANK},
    };
    for (const Case& c : cases) {
        CDrommelTurn turn = Turn(c.top, CDrommelRules{.RuleSpadeNineLocks = c.locks, .RuleClubNinePenalty = c.penalty});
        EXPECT_EQ(NineStatusText(turn), c.text) << c.why;
    }
}

TEST(DrommelTurnRules, SoundSlotsNameTheProgramsWaveFiles)
{
    const std::pair<int, std::string> slots[] = {
        {SOUND_CLUB_NINE, "he1.wav"}, {SOUND_CARD, "karte.wav"},    {SOUND_DEAL, "karten.wav"},
        {SOUND_SPADE_NINE, "he2.wav"}, {SOUND_WRONG, "falsch.wav"}, {SOUND_BACK, "zurueck.wav"},
        {SOUND_DEDUCTION, "o.wav"},    {SOUND_RESULTS, "rang.wav"}, {SOUND_RANKING, "topten.wav"},
        {SOUND_LOSER, "Jiberish.wav"},
    };
    // A slot the table lacks makes at() throw, which fails the test. Slots not listed above are
    // not checked.
    for (const auto& [slot, file] : slots)
        EXPECT_EQ(DROMMEL_SOUNDS.at(slot), file);
}

} // namespace
