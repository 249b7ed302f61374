#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "cards/Card.h"
#include "cards/CardImages.h"
#include "quarle/QuarleDeck.h"
#include "zim/ZimDeck.h"
#include "platform/View.h"
#include "tests/support/RecordingDrawContext.h"
#include "platform/headless/HeadlessViewHost.h"

namespace {

class CTestView : public CView {
public:
    using CView::CView;
    void OnPaint(CDrawContext&) override {}
};

// Creates cards 0..count-1 as a program would.
std::vector<std::unique_ptr<CCard>> MakeCards(const CCardStyle& style, int count, int back = 1)
{
    std::vector<std::unique_ptr<CCard>> cards;
    for (int index = 0; index < count; ++index)
        cards.push_back(std::make_unique<CCard>(style, back));
    return cards;
}

} // namespace

TEST(Card, NumbersComeFromCreationOrderAndAreGivenBack)
{
    {
        auto cards = MakeCards(ZIM_CARDS, 33);
        EXPECT_EQ(cards[32]->Number(), 32);
        EXPECT_EQ(CCard::CreatedCount(), 33);
    }
    EXPECT_EQ(CCard::CreatedCount(), 0);
    auto again = MakeCards(ZIM_CARDS, 2);
    EXPECT_EQ(again[1]->Number(), 1);
}

TEST(Card, SuitsAndRanksFollowTheBlocks)
{
    struct Case {
        CCardStyle style;
        int number;
        int suit;
        int rank;
    };
    const Case cases[] = {
        {ZIM_CARDS, 9, 2, 6},        // Herz seven
        {ZIM_CARDS, 24, 4, 13},      // Pik ace
        {ZIM_CARDS, 25, 3, 6},       // Kreuz seven
        {ZIM_CARDS, 5, 1, 10},       // Karo jack
        {QUARLE_CARDS, 24, 3, 13}, // the later programs number suits by block
        {QUARLE_CARDS, 25, 4, 6},
    };
    for (const Case& c : cases) {
        auto cards = MakeCards(c.style, 33);
        EXPECT_EQ(cards[c.number]->suit, c.suit) << c.number;
        EXPECT_EQ(cards[c.number]->rank, c.rank) << c.number;
    }
}

TEST(Card, FaceAndBackImagesByLanguageAndSetting)
{
    EXPECT_EQ(FaceImage(ZIM_CARDS, 13, true), 149);
    EXPECT_EQ(FaceImage(ZIM_CARDS, 13, false), 217);
    EXPECT_EQ(FaceImage(ZIM_CARDS, 30, false), 224);
    EXPECT_EQ(FaceImage(ZIM_CARDS, 32, false), 168);
    EXPECT_EQ(FaceImage(ZIM_CARDS, 0, true), 184);
    EXPECT_EQ(FaceImage(QUARLE_CARDS, 13, false), 249);
    EXPECT_EQ(FaceImage(QUARLE_CARDS, 1, true), 210);
    EXPECT_EQ(BavarianFaceImage(QUARLE_CARDS, 13), 262);
    for (int back : {0, 1, 5})
        EXPECT_EQ(BackImage(ZIM_CARDS, back), 130) << back;
    EXPECT_EQ(BackImage(ZIM_CARDS, 4), 198);
    EXPECT_EQ(BackImage(QUARLE_CARDS, 2), 138);
    EXPECT_EQ(BackImage(QUARLE_CARDS, 7), 197);
}

TEST(Card, ShowsOneImageAndANewBackOnlyWhenShownAgain)
{
    auto cards = MakeCards(ZIM_CARDS, 2, 1);
    CCard& card = *cards[1];
    card.SetFaceImage(137);
    card.CreateSurface();
    EXPECT_EQ(card.ShownImage(), 137);
    card.ShowBack(1);
    EXPECT_EQ(card.ShownImage(), 130);
    card.SetBack(3);
    EXPECT_EQ(card.ShownImage(), 130);
    card.ShowBack(1);
    EXPECT_EQ(card.ShownImage(), 197);

    CRecordingDrawContext dc;
    card.x = 40;
    card.covered = 1;
    card.Draw(dc);
    ASSERT_EQ(dc.images.size(), 1u);
    EXPECT_EQ(dc.images[0].width, 18);
}

TEST(Card, WidthAndHitTestIncludeTheEdges)
{
    auto cards = MakeCards(ZIM_CARDS, 2);
    CCard& card = *cards[1];
    card.SetPosition(100, 10);
    EXPECT_EQ(card.Width(1), 71);
    EXPECT_EQ(card.Width(0), 18);
    EXPECT_TRUE(card.HitTest(171, 106));
    EXPECT_FALSE(card.HitTest(172, 10));
    card.covered = 1;
    EXPECT_EQ(card.Width(1), 18);
    EXPECT_TRUE(card.HitTest(118, 50));
    EXPECT_FALSE(card.HitTest(119, 50));
}

TEST(Card, MoveToInvalidatesOldAndNewPlacesAndRepaintsAtOnce)
{
    CHeadlessViewHost host;
    CTestView view(host);
    auto cards = MakeCards(ZIM_CARDS, 2);
    CCard& card = *cards[1];
    card.SetPosition(10, 20);
    card.MoveTo(view, 50, 60);
    ASSERT_EQ(host.invalidations.size(), 2u);
    EXPECT_EQ(host.invalidations[0].rect, (CRect{10, 20, 81, 116}));
    EXPECT_EQ(host.invalidations[1].rect, (CRect{50, 60, 121, 156}));
    EXPECT_FALSE(host.invalidations[0].erase);
    EXPECT_EQ(host.updates, 1);
    EXPECT_EQ(card.homeX, 10); // a move is not a new home
}

// A glide lasts as long as it did at one frame per `steps + 1` pixels and
// 4 ms a frame; the display's frames (16 ms here) show where it is by then,
// diagonally first and then straight on.
TEST(Card, GlideTakesItsTimeAndShowsWhereTheCardIsByThen)
{
    struct Case {
        int fromX, fromY, toX, toY, steps;
        std::vector<std::pair<int, int>> repaints;
    };
    const Case cases[] = {
        // 200 pixels, 4 frames then: 16 ms, shorter than a frame, seen half way.
        {100, 10, 300, 10, 40, {{200, 10}, {300, 10}}},
        {0, 0, 10, 100, 40, {{10, 50}, {10, 100}}},
        // 160 pixels in steps of 5: 32 frames then, 128 ms, 7 frames on the way now.
        {0, 0, 160, 40, 4, {{20, 20}, {40, 40}, {60, 40}, {80, 40}, {100, 40}, {120, 40}, {140, 40}, {160, 40}}},
        // Too short to be a frame, then or now.
        {0, 0, 3, 3, 40, {{3, 3}}},
        {55, 66, 55, 66, 10, {{55, 66}}},
    };
    for (const Case& c : cases) {
        CHeadlessViewHost host;
        CTestView view(host);
        auto cards = MakeCards(ZIM_CARDS, 2);
        CCard& card = *cards[1];
        card.SetPosition(c.fromX, c.fromY);
        std::vector<std::pair<int, int>> seen;
        host.onUpdate = [&] { seen.emplace_back(card.x, card.y); };
        card.Glide(view, c.toX, c.toY, c.steps);
        EXPECT_EQ(seen, c.repaints) << c.fromX << "," << c.fromY << " -> " << c.toX << "," << c.toY;
    }
}

TEST(Card, ReturnHomeGlidesOrJumps)
{
    CHeadlessViewHost host;
    CTestView view(host);
    auto cards = MakeCards(ZIM_CARDS, 2);
    CCard& card = *cards[1];
    card.SetPosition(100, 10);
    card.MoveTo(view, 400, 10);
    host.updates = 0;
    card.ReturnHome(view, 0, 40);
    EXPECT_EQ(host.updates, 1);
    card.MoveTo(view, 400, 10);
    host.updates = 0;
    card.ReturnHome(view, 1, 40);
    EXPECT_EQ(host.updates, 2); // 300 pixels in 28 ms: one frame on the way, then the final move
    EXPECT_EQ(card.x, 100);
}
