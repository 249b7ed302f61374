/*
 * Checks the card pile: pushing, looking at the top, removing by value or from the top, random
 * draws, hit testing and repainting. Each pile gets a headless platform, whose clock value decides
 * the random draws, and the repaint test records what the view host was asked to do. An empty pile
 * answers -1 instead of throwing.
 */
#include <gtest/gtest.h>

#include <set>

#include "cards/CardPile.h"
#include "platform/View.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/HeadlessViewHost.h"

namespace {
class CTestView : public CView {
public:
    using CView::CView;
    void OnPaint(CDrawContext&) override {}
};
} // namespace

TEST(CardPile, TopIsTheLastPushedCard)
{
    CHeadlessPlatform platform;
    CCardPile pile(platform, 130);
    EXPECT_EQ(pile.Top(), -1);
    pile.Push(7);
    pile.Push(3);
    EXPECT_EQ(pile.Top(), 3);
    EXPECT_EQ(pile.CardCount(), 2);
}

TEST(CardPile, RemoveTakesOnlyWhatIsThere)
{
    CHeadlessPlatform platform;
    CCardPile pile(platform, 130);
    pile.Push(7);
    pile.Push(3);
    EXPECT_EQ(pile.Remove(9), -1);
    EXPECT_EQ(pile.Remove(7), 7);
    EXPECT_EQ(pile.CardCount(), 1);
    EXPECT_EQ(pile.Top(), 3);
    pile.Push(5);
    pile.RemoveTop();
    EXPECT_EQ(pile.Top(), 3);
    pile.RemoveTop();
    // The pile holds 3 and 5 before the first RemoveTop, so this third call meets an empty pile
    // and must leave the count at 0.
    pile.RemoveTop();
    EXPECT_EQ(pile.CardCount(), 0);
}

TEST(CardPile, DrawRandomEmptiesThePileOneCardAtATime)
{
    CHeadlessPlatform platform;
    CCardPile pile(platform, 130);
    EXPECT_EQ(pile.DrawRandom(), -1);
    EXPECT_EQ(pile.CardCount(), 0);
    pile.Push(12);
    EXPECT_EQ(pile.DrawRandom(), 12);

    for (int card = 1; card <= 32; ++card)
        pile.Push(card);
    std::set<int> drawn;
    for (int draw = 0; draw < 32; ++draw)
        drawn.insert(pile.DrawRandom());
    // The set drops duplicates, so 32 entries after 32 draws mean that no card came twice.
    EXPECT_EQ(drawn.size(), 32u);
    EXPECT_EQ(pile.CardCount(), 0);
    EXPECT_EQ(pile.DrawRandom(), -1);
}

TEST(CardPile, TheSameSecondGivesTheSameDrawAndAnotherSecondMostlyNot)
{
    // A new platform and pile for each call keep earlier draws from influencing the result; the
    // given second is the one thing that differs.
    auto firstDraw = [](std::time_t seconds) {
        CHeadlessPlatform platform(seconds);
        CCardPile pile(platform, 130);
        for (int card = 1; card <= 32; ++card)
            pile.Push(card);
        return pile.DrawRandom();
    };
    EXPECT_EQ(firstDraw(5000), firstDraw(5000));
    std::set<int> seen;
    for (std::time_t second = 0; second < 40; ++second)
        seen.insert(firstDraw(second));
    // Forty seconds share 32 possible cards, so repeats are unavoidable and the bound asks just
    // for a reasonable spread.
    EXPECT_GT(seen.size(), 15u);
}

TEST(CardPile, HitTestIncludesTheEdges)
{
    CHeadlessPlatform platform;
    CCardPile pile(platform, 130);
    pile.x = 200;
    pile.y = 100;
    // The far corner is 200 + 71 and 100 + 96, and it still counts as a hit; one pixel further
    // right does not.
    EXPECT_EQ(pile.HitTest(271, 196), 1);
    EXPECT_EQ(pile.HitTest(200, 100), 1);
    EXPECT_EQ(pile.HitTest(272, 100), 0);
    EXPECT_EQ(pile.HitTest(199, 150), 0);
}

TEST(CardPile, InvalidateErasesItsRectangleAndRepaints)
{
    CHeadlessPlatform platform;
    CHeadlessViewHost host;
    CTestView view(host);
    CCardPile pile(platform, 130);
    pile.x = 5;
    pile.y = 6;
    pile.Invalidate(view);
    ASSERT_EQ(host.invalidations.size(), 1u);
    EXPECT_EQ(host.invalidations[0].rect, (CRect{5, 6, 76, 102}));
    EXPECT_TRUE(host.invalidations[0].erase);
    EXPECT_EQ(host.updates, 1);
}
