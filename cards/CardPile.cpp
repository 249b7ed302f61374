#include "cards/CardPile.h"

#include "cards/CardStyle.h"
#include "platform/Clock.h"
#include "platform/DrawContext.h"
#include "platform/Random.h"
#include "platform/View.h"

CCardPile::CCardPile(const CClock& clock, int imageId) : m_clock(clock), m_image(imageId) {}

void CCardPile::Push(int card)
{
    m_cards.Append(card);
    ++cardCount;
}

int CCardPile::DrawRandom()
{
    if (cardCount <= 0)
        return -1;
    CRandom random(static_cast<std::uint32_t>(m_clock.CalendarTime()));
    int position = cardCount < 2 ? 1 : 1 + random.Next() % cardCount;
    int card = m_cards.TakeAt(position - 1);
    --cardCount;
    return card;
}

int CCardPile::Top() const
{
    return cardCount <= 0 ? -1 : m_cards.GetAt(cardCount - 1);
}

int CCardPile::Remove(int card)
{
    int position = m_cards.IndexOf(card);
    if (position < 0)
        return -1;
    m_cards.RemoveAt(position);
    --cardCount;
    return card;
}

void CCardPile::RemoveAll()
{
    m_cards.RemoveAll();
    cardCount = 0;
}

void CCardPile::Draw(CDrawContext& dc) const
{
    dc.DrawImage(m_image, x, y, CARD_WIDTH);
}

int CCardPile::HitTest(int px, int py) const
{
    return x <= px && px <= x + CARD_WIDTH && y <= py && py <= y + CARD_HEIGHT ? 1 : 0;
}

void CCardPile::Invalidate(CView& window) const
{
    window.Invalidate({x, y, x + CARD_WIDTH, y + CARD_HEIGHT}, true);
    window.UpdateWindow();
}
