/*
 * Computes where a marked hand card is drawn, which area its mark can touch, and paints its focus
 * outline, each cut off at a left limit.
 */
#include "shell/HandMark.h"

#include <algorithm>

#include "cards/CardStyle.h"
#include "platform/DrawContext.h"

namespace {

constexpr CColor DARK{0, 0, 0};
constexpr CColor LIGHT{255, 255, 255};

CRect Inflated(const CRect& rect, int by)
{
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

CRect RightOf(CRect rect, int left)
{
    rect.left = std::max(rect.left, left);
    return rect;
}

} // namespace

CRect CHandMark::Drawn() const
{
    int top = lifted ? y - LIFT_HEIGHT : y;
    return {x, top, x + width, top + CARD_HEIGHT};
}

CRect CHandMark::Area(int left) const
{
    // Spans the raised and the resting position, so one repaint clears either. With y = 100 the
    // top is 100 - 6 - 4 = 90.
    CRect area = Inflated({x, y - LIFT_HEIGHT, x + width, y + CARD_HEIGHT}, OUTLINE_WIDTH);
    return RightOf(area, left);
}

void CHandMark::PaintOutline(CDrawContext& dc, int left) const
{
    constexpr int half = OUTLINE_WIDTH / 2;
    // The dark frame starts 4 outside the card and the light one 2 outside, each 2 thick.
    dc.FrameRect(RightOf(Inflated(Drawn(), OUTLINE_WIDTH), left), DARK, half);
    dc.FrameRect(RightOf(Inflated(Drawn(), half), left), LIGHT, half);
}
