#include "shell/CardTableView.h"

#include "cards/Card.h"
#include "cards/CardPile.h"

void CCardTableView::MoveCard(CCard& card, int x, int y)
{
    card.MoveTo(*this, x, y);
}

void CCardTableView::GlideCard(CCard& card, int x, int y, int speed)
{
    if (m_hurry)
        card.MoveTo(*this, x, y);
    else
        card.Glide(*this, x, y, speed);
}

void CCardTableView::RepaintPile(const CCardPile& pile)
{
    pile.Invalidate(*this);
}

void CCardTableView::RepaintPanels()
{
    Invalidate(PanelArea(), false);
    UpdateWindow();
}

void CCardTableView::RepaintAll()
{
    InvalidateAll(true);
    UpdateWindow();
}
