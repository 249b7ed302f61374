#pragma once

#include "platform/Rect.h"
#include "platform/View.h"
#include "shell/TableScreen.h"

// A game's table in a window: the screen its engine moves cards on. The game
// paints it and says where its seat panels lie.
class CCardTableView : public CView, public CTableScreen {
public:
    using CView::CView;

    void MoveCard(CCard& card, int x, int y) override;
    void GlideCard(CCard& card, int x, int y, int speed) override;
    void RepaintPile(const CCardPile& pile) override;
    void RepaintPanels() override;
    void RepaintAll() override;
    void DealDone() override { m_hurry = false; }
    bool GlidesHurried() const override { return m_hurry; }

protected:
    // Where the seat panels are painted.
    virtual CRect PanelArea() const = 0;

    // The person clicked or pressed a key while cards are dealt: the glides
    // of this deal jump to their ends.
    void Hurry() { m_hurry = true; }

private:
    bool m_hurry = false;
};
