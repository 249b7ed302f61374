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
}

int CCardPile::DrawRandom()
{
    int count = CardCount();
    if (count <= 0)
        return -1;
    CRandom random(static_cast<std::uint32_t>(m_clock.CalendarTime()));
    int position = count < 2 ? 1 : 1 + random.Next() % count;
    return m_cards.TakeAt(position - 1);
}

int CCardPile::Top() const
{
    return CardCount() <= 0 ? -1 : m_cards.GetAt(CardCount() - 1);
}

int CCardPile::Remove(int card)
{
    int position = m_cards.IndexOf(card);
    if (position < 0)
        return -1;
    m_cards.RemoveAt(position);
    return card;
}

void CCardPile::RemoveAll()
{
    m_cards.RemoveAll();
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
