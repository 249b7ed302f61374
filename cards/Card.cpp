#include "cards/Card.h"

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
int StepTowards(int from, int to)
{
    return from < to ? from + 1 : from > to ? from - 1 : from;
}
} // namespace

void CCard::Glide(CView& window, int targetX, int targetY, int steps)
{
    int glideX = x;
    int glideY = y;
    int counter = 0;
    while (glideX != targetX || glideY != targetY) {
        glideX = StepTowards(glideX, targetX);
        glideY = StepTowards(glideY, targetY);
        if (counter < steps) {
            ++counter;
        } else {
            MoveTo(window, glideX, glideY);
            window.PaceGlideFrame();
            counter = 0;
            if (window.GlidesHurried())
                break;
        }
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
