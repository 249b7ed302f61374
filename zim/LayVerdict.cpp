/*
 * Decides whether a card may be laid, running through the rules in a fixed order and collecting
 * refusal texts in a CVerdictBuilder. After the early exits, each further check runs only while
 * the verdict is still legal, so the first rule broken decides the message. Only the seven check
 * under RuleLayAfterDraw can add two texts.
 */
#include "zim/LayVerdict.h"

#include "cards/CardStyle.h"
#include "zim/ZimTexts.h"

using namespace zim;

namespace {

// Suit codes: 1 Karo, 2 Herz, 3 Kreuz, 4 Pik.
int WishMessage(int suit)
{
    switch (suit) {
    case 2:
        return TEXT_WISHED_HERZ;
    case 1:
        return TEXT_WISHED_KARO;
    case 3:
        return TEXT_WISHED_KREUZ;
    default:
        return TEXT_WISHED_PIK;
    }
}

// The verdict has room for two texts, so no path through JudgeLay may call Refuse more than twice.
class CVerdictBuilder {
public:
    void Refuse(int text)
    {
        m_verdict.legal = false;
        m_verdict.refusals[m_count++] = text;
    }
    CLayVerdict& Verdict() { return m_verdict; }

private:
    CLayVerdict m_verdict;
    int m_count = 0;
};

} // namespace

CLayVerdict JudgeLay(const CZimTurn& turn, const CZimSettings& rules, int suit, int rank)
{
    CVerdictBuilder builder;
    CLayVerdict& verdict = builder.Verdict();
    if ((rules.RuleAnythingOnFirstJack != 0 && turn.firstJackFree) || turn.topRank == 0)
        return verdict;
    bool layAfterDraw = rules.RuleLayAfterDraw != 0;
    if (turn.drawnThisClick && !layAfterDraw) {
        builder.Refuse(TEXT_DRAWN_THIS_CLICK);
        verdict.backToHand = true;
        return verdict;
    }
    bool jackAllowed = rules.RuleJackAlways != 0 && rank == RANK_JACK;
    // With a wish open this test is skipped, and the last check compares the suit with the wished
    // one instead.
    if (rank != turn.topRank && suit != turn.topSuit && turn.wishedSuit == 0 && !jackAllowed)
        builder.Refuse(TEXT_NOT_MATCHING);
    bool onSeven = turn.topRank == RANK_SEVEN;
    // A card other than a seven, laid by a seat that has drawn, gets both texts; a seven then gets
    // only the first, yet sevenOnSeven is set.
    if (layAfterDraw && verdict.legal && onSeven && turn.pendingDraws > 0) {
        if (turn.hasDrawn)
            builder.Refuse(TEXT_DREW_ON_SEVEN);
        if (rank == RANK_SEVEN)
            verdict.sevenOnSeven = true;
        else
            builder.Refuse(TEXT_SEVEN_ON_SEVEN_ONLY);
    }
    if (!layAfterDraw && verdict.legal && onSeven && turn.sevenActive) {
        if (rank == RANK_SEVEN && !turn.hasDrawn) {
            verdict.sevenOnSeven = true;
        } else {
            builder.Refuse(TEXT_DRAW_FOR_SEVEN);
            verdict.backToHand = true;
        }
    }
    if (verdict.legal && turn.topRank == RANK_EIGHT && rules.RuleEightOnEight != 0 && !turn.eightServed &&
        rank != RANK_EIGHT)
        builder.Refuse(TEXT_EIGHT_ON_EIGHT_ONLY);
    if (verdict.legal && turn.wishedSuit != 0 && suit != turn.wishedSuit && rank != RANK_JACK)
        builder.Refuse(WishMessage(turn.wishedSuit));
    return verdict;
}
