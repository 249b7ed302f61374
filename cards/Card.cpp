#include "cards/Card.h"

#include <algorithm>
#include <cstdlib>

#include "cards/CardImages.h"
#include "platform/DrawContext.h"
#include "platform/View.h"

int CCard::s_counter = 0;

CCard::CCard(const CCardStyle& style, int backSetting)
    : m_style(style), m_number(s_counter), m_backImage(BackImage(style, backSetting))
{
    ++s_counter;
    if (m_number > 0) {
        suit = SuitOfCard(style, m_number);
        rank = RankOfCard(m_number);
    }
}

CCard::~CCard()
{
    --s_counter;
}

void CCard::CreateSurface()
{
    m_surfaceReady = true;
    m_shownImage = m_faceImage;
}

void CCard::ShowBack(int flag)
{
    m_shownImage = flag != 0 ? m_backImage : m_faceImage;
}

void CCard::SetBack(int backSetting)
{
    m_backImage = BackImage(m_style, backSetting);
}

int CCard::Width(int flag) const
{
    return flag == 0 || covered != 0 ? COVERED_WIDTH : CARD_WIDTH;
}

void CCard::Draw(CDrawContext& dc) const
{
    dc.DrawImage(m_shownImage, x, y, Width(1));
}

bool CCard::HitTest(int px, int py) const
{
    return x <= px && px <= x + Width(1) && y <= py && py <= y + CARD_HEIGHT;
}

void CCard::SetPosition(int newX, int newY)
{
    x = homeX = newX;
    y = homeY = newY;
}

void CCard::MoveTo(CView& window, int newX, int newY)
{
    window.Invalidate({x, y, x + CARD_WIDTH, y + CARD_HEIGHT}, false);
    x = newX;
    y = newY;
    window.Invalidate({x, y, x + CARD_WIDTH, y + CARD_HEIGHT}, false);
    window.UpdateWindow();
}

namespace {
// A glide used to advance `steps + 1` pixels every 4 ms frame; its length in
// time stays that, whatever the display's rate.
constexpr long kNominalFrameMs = 4;

// The point `along` pixels from (fromX, fromY) on the way to (toX, toY):
// diagonally first, then straight on, as the card has always travelled.
int Along(int from, int to, int along)
{
    return from < to ? std::min(to, from + along) : std::max(to, from - along);
}
} // namespace

void CCard::Glide(CView& window, int targetX, int targetY, int steps)
{
    const int fromX = x;
    const int fromY = y;
    const long distance = std::max(std::abs(targetX - fromX), std::abs(targetY - fromY));
    const long duration = distance / (std::max(steps, 0) + 1) * kNominalFrameMs;
    const long frame = window.GlideFrameMs();
    const long start = window.GlideClockMs();
    bool seen = false;
    // Each frame shows where the card is when it reaches the screen.
    for (long elapsed = frame; duration > 0; elapsed = window.GlideClockMs() - start + frame) {
        long along = distance * std::min(elapsed, duration) / duration;
        if (along >= distance) {
            if (seen)
                break;
            // Shorter than a frame: seen once half way, so every card of a
            // deal is seen on its way.
            along = distance / 2;
        }
        MoveTo(window, Along(fromX, targetX, static_cast<int>(along)), Along(fromY, targetY, static_cast<int>(along)));
        window.PaceGlideFrame();
        seen = true;
        if (window.GlidesHurried())
            break;
    }
    MoveTo(window, targetX, targetY);
}

void CCard::ReturnHome(CView& window, int glide, int steps)
{
    if (glide == 1)
        Glide(window, homeX, homeY, steps);
    else
        MoveTo(window, homeX, homeY);
}
