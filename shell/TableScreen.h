#pragma once

#include "cards/Card.h"

class CCardPile;

// What a game's round engine asks of the table on screen. The desktop table
// repaints and paces the glides; headless play only keeps the positions.
class CTableScreen {
public:
    virtual ~CTableScreen() = default;

    // Puts the card at x, y at once.
    void MoveCard(CCard& card, int x, int y)
    {
        if (m_watched)
            ShowMove(card, x, y);
        else
            Place(card, x, y);
    }
    // Lets the card glide to x, y, `speed` steps between two frames.
    void GlideCard(CCard& card, int x, int y, int speed)
    {
        if (m_watched)
            ShowGlide(card, x, y, speed);
        else
            Place(card, x, y);
    }
    // Repaints a pile now, as after a card landed on it or left it.
    void RepaintPile(const CCardPile& pile)
    {
        if (m_watched)
            PaintPile(pile);
    }
    // Repaints the seat panels now (names, scores, whose turn it is).
    void RepaintPanels()
    {
        if (m_watched)
            PaintPanels();
    }
    // Repaints the whole table now, seat panels included.
    void RepaintAll()
    {
        if (m_watched)
            PaintAll();
    }
    // The cards of a new round are dealt; glides go at their pace again.
    virtual void DealDone() {}
    // False when nobody looks, as in self-play: hands need not be laid out,
    // nor status texts built, nor anything repainted. Nothing the game
    // decides may depend on it.
    bool Watched() const { return m_watched; }

protected:
    // A table is watched or not for its whole life. The repaints are asked
    // for hundreds of times a round; a plain flag lets self-play skip them
    // at the cost of one test.
    explicit CTableScreen(bool watched = true) : m_watched(watched) {}

    // What the moves and repaints above do on a watched table.
    virtual void ShowMove(CCard& card, int x, int y) { Place(card, x, y); }
    virtual void ShowGlide(CCard& card, int x, int y, int /*speed*/) { Place(card, x, y); }
    virtual void PaintPile(const CCardPile&) {}
    virtual void PaintPanels() {}
    virtual void PaintAll() {}

private:
    // Where nobody looks, a card only takes its place.
    static void Place(CCard& card, int x, int y)
    {
        card.x = x;
        card.y = y;
    }

    bool m_watched;
};
