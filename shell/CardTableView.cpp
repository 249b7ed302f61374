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
    // A card turned up or laid just now may still count as moving; the
    // panels are shown all the same.
    m_forcePanels = true;
    Invalidate(PanelArea(), false);
    UpdateWindow();
    m_forcePanels = false;
}

void CCardTableView::RepaintAll()
{
    m_forcePanels = true;
    InvalidateAll(true);
    UpdateWindow();
    m_forcePanels = false;
}
