// The table shown larger than its normal size: the mouse finds the same
// cards and piles through the scale as it does on the table's own pixels.
#include "ZimFixture.h"

#include <cmath>

#include "platform/TableScale.h"

namespace {

constexpr int NORMAL_WIDTH = 784;
constexpr int NORMAL_HEIGHT = 520;

struct ScaleCase {
    const char* why;
    int windowWidth;
    int windowHeight;
    double scale;
    int offsetX;
    int offsetY;
    CRect logical;
};

// GoogleTest finds this function through the namespace of ScaleCase, so it has to stay beside the
// type. A failed case then prints its reason instead of its bytes.
void PrintTo(const ScaleCase& row, std::ostream* out)
{
    *out << row.why;
}

class ZimScaledTable : public ZimTable, public ::testing::WithParamInterface<ScaleCase> {
protected:
    ZimScaledTable() : scale(NORMAL_WIDTH, NORMAL_HEIGHT, GetParam().windowWidth, GetParam().windowHeight, true)
    {
        // The layout works in table coordinates, so the host must report the logical client area
        // before Start places the cards and piles.
        host.client = scale.LogicalClient();
        Start();
        Arrange({{"K7", "H9", "PD", "XB", "XA"}, {"X9"}}, "H8");
    }

    // The window pixels that lie wholly inside a table rectangle.
    CRect WholePixels(const CRect& logical) const
    {
        // Left and top are rounded up, right and bottom down, which drops pixels shared with a
        // neighbour. At 1000/784 the table's 100 to 118 becomes 127.6 to 150.5, so the pixels 128
        // to 149 count.
        double s = scale.Scale();
        return {static_cast<int>(std::ceil(logical.left * s)) + scale.OffsetX(),
                static_cast<int>(std::ceil(logical.top * s)) + scale.OffsetY(),
                static_cast<int>(std::floor(logical.right * s)) + scale.OffsetX(),
                static_cast<int>(std::floor(logical.bottom * s)) + scale.OffsetY()};
    }
    int CardAt(int windowX, int windowY) const
    {
        return view->HitTestHand(scale.ToLogicalX(windowX), scale.ToLogicalY(windowY));
    }

    CTableScale scale;
};

TEST_P(ZimScaledTable, ScalesUniformlyAndCentresTheTable)
{
    const ScaleCase& row = GetParam();
    EXPECT_DOUBLE_EQ(scale.Scale(), row.scale);
    EXPECT_EQ(scale.OffsetX(), row.offsetX);
    EXPECT_EQ(scale.OffsetY(), row.offsetY);
    EXPECT_EQ(scale.LogicalClient(), row.logical);
}

TEST_P(ZimScaledTable, EveryWindowPixelOverACardFindsThatCard)
{
    for (int card : Hand(0)) {
        const CCard& c = doc->Card(card);
        // Cards in the hand overlap, so the width is asked of the card. With CARD_WIDTH for all,
        // pixels over the next card would be expected to find this one.
        CRect shown = WholePixels({c.x, c.y, c.x + c.Width(1), c.y + CARD_HEIGHT});
        for (int x = shown.left; x < shown.right; ++x) {
            ASSERT_EQ(CardAt(x, shown.top), card) << "top edge, x " << x;
            ASSERT_EQ(CardAt(x, shown.bottom - 1), card) << "bottom edge, x " << x;
        }
        for (int y = shown.top; y < shown.bottom; ++y)
            ASSERT_EQ(CardAt(shown.left, y), card) << "left edge, y " << y;
    }
    // Beyond the last card's right edge lies bare table.
    const CCard& last = doc->Card(Hand(0).back());
    // The rectangle is one table pixel wide and starts a pixel past the card, which keeps the
    // tested point off the edge at every scale.
    CRect beyond = scale.ToWindow({last.x + CARD_WIDTH + 1, last.y, last.x + CARD_WIDTH + 2, last.y + 1});
    EXPECT_EQ(CardAt(beyond.right, beyond.top + 1), 0);
}

TEST_P(ZimScaledTable, ThePilesAndTheMarginsAreWhereTheyAreShown)
{
    const CCardPile& pile = doc->DrawPile;
    CRect shown = WholePixels({pile.x, pile.y, pile.x + CARD_WIDTH, pile.y + CARD_HEIGHT});
    for (int x : {shown.left, (shown.left + shown.right) / 2, shown.right - 1}) {
        EXPECT_NE(pile.HitTest(scale.ToLogicalX(x), scale.ToLogicalY(shown.top)), 0);
    }
    // A click in the margin round the table lands outside it.
    if (scale.OffsetX() > 0) {
        // Just outside, the result has to be rounded down, not towards zero. With scale 2 and
        // offset 176, window x 175 gives -0.5; cut to 0 it would count as the table's first
        // column.
        EXPECT_LT(scale.ToLogicalX(scale.OffsetX() - 1), 0);
    }
    if (scale.OffsetY() > 0) {
        EXPECT_LT(scale.ToLogicalY(scale.OffsetY() - 1), 0);
    }
}

TEST_P(ZimScaledTable, EachTablePixelIsHitByTheWindowPixelThatStartsInIt)
{
    double s = scale.Scale();
    // Rounding x * s up gives the first window pixel that starts inside table pixel x. Where the
    // product is whole, as 98 * 1000/784 = 125, the way back must not end just below 98.
    for (int x = 0; x < scale.LogicalClient().right; ++x)
        ASSERT_EQ(scale.ToLogicalX(std::ceil(x * s) + scale.OffsetX()), x);
    for (int y = 0; y < scale.LogicalClient().bottom; ++y)
        ASSERT_EQ(scale.ToLogicalY(std::ceil(y * s) + scale.OffsetY()), y);
}

// The smaller of the two ratios sets the scale and the rest is split evenly: 1920 - 2 * 784 = 352
// gives 176 on each side. At 1000 by 700 the table is 663 high, which leaves 18 above. The scale
// does not go below 1; a window 600 wide gets a logical width of 600 instead. The tests are
// numbered because a test name may not contain the spaces of the reasons.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ZimScaledTable,
    ::testing::Values(
        ScaleCase{"the normal size shows the table as it is", 784, 520, 1.0, 0, 0, {0, 0, 784, 520}},
        ScaleCase{"twice the size in both directions", 1568, 1040, 2.0, 0, 0, {0, 0, 784, 520}},
        ScaleCase{"a taller window: bands above and below", 1568, 1200, 2.0, 0, 80, {0, 0, 784, 520}},
        ScaleCase{"a wider window: bands left and right", 1920, 1040, 2.0, 176, 0, {0, 0, 784, 520}},
        ScaleCase{"an odd scale", 1000, 700, 1000.0 / 784, 0, 18, {0, 0, 784, 520}},
        ScaleCase{"narrower than normal: 1:1, centred in height", 600, 700, 1.0, 0, 90, {0, 0, 600, 520}}),
    [](const ::testing::TestParamInfo<ScaleCase>& tested) { return "Size" + std::to_string(tested.index); });

TEST(TableScale, OffShowsTheWindowOneToOne)
{
    CTableScale scale(NORMAL_WIDTH, NORMAL_HEIGHT, 1600, 1200, false);
    EXPECT_TRUE(scale.Identity());
    // Without scaling the table takes the whole window, not the normal 784 by 520.
    EXPECT_EQ(scale.LogicalClient(), (CRect{0, 0, 1600, 1200}));
    // A normal size of 0 gives no ratio to scale by, so the table is shown unscaled although
    // scaling is on.
    CTableScale unknown(0, 0, 1600, 1200, true);
    EXPECT_TRUE(unknown.Identity()) << "before the normal size is known";
}

} // namespace
