/*
 * Holds a pile's cards and shows them as a single image. Painting, hit testing and repainting go
 * by one card-sized rectangle at x, y, however many cards lie there, even none.
 */
#include "cards/CardPile.h"

#include "cards/CardStyle.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Random.h"
#include "platform/View.h"

#include <algorithm>

CCardPile::CCardPile(const CClock& clock, int imageId) : m_clock(clock), m_image(imageId)
{
    m_cards.reserve(CARD_COUNT);
}

int CCardPile::DrawRandom()
{
    int count = CardCount();
    if (count <= 0)
        return -1;
    // Draws at the same calendar time start from the same seed, so with equal counts they take the
    // same position.
    CRandom random(static_cast<std::uint32_t>(m_clock.CalendarTime()));
    int position = count < 2 ? 0 : random.Next() % count;
    int card = m_cards[position];
    m_cards.erase(m_cards.begin() + position);
    return card;
}

int CCardPile::Remove(int card)
{
    auto found = std::find(m_cards.begin(), m_cards.end(), card);
    if (found == m_cards.end())
        return -1;
    m_cards.erase(found);
    return card;
}

void CCardPile::RemoveAll()
{
    m_cards.clear();
}

void CCardPile::Draw(CDrawContext& dc) const
{
    dc.DrawImage(m_image, x, y, CARD_WIDTH);
}

int CCardPile::HitTest(int px, int py) const
{
    // Both edges count: with x = 100, px from 100 to 171 hits.
    return x <= px && px <= x + CARD_WIDTH && y <= py && py <= y + CARD_HEIGHT ? 1 : 0;
}

void CCardPile::Invalidate(CView& window) const
{
    window.Invalidate({x, y, x + CARD_WIDTH, y + CARD_HEIGHT}, true);
    window.UpdateWindow();
}
