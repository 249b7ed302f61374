#pragma once

class CCard;
class CCardPile;

// What a game's round engine asks of the table on screen. The desktop table
// repaints and paces the glides; headless play only keeps the positions.
class CTableScreen {
public:
    virtual ~CTableScreen() = default;

    // Puts the card at x, y at once.
    virtual void MoveCard(CCard& card, int x, int y) = 0;
    // Lets the card glide to x, y, `speed` steps between two frames.
    virtual void GlideCard(CCard& card, int x, int y, int speed) = 0;
    // Repaints a pile now, as after a card landed on it or left it.
    virtual void RepaintPile(const CCardPile& pile) = 0;
    // Repaints the seat panels now (names, scores, whose turn it is).
    virtual void RepaintPanels() = 0;
    // Repaints the whole table now, seat panels included.
    virtual void RepaintAll() = 0;
    // The cards of a new round are dealt; glides go at their pace again.
    virtual void DealDone() {}
    // False when nobody looks, as in self-play: hands need not be laid out
    // nor status texts built. Nothing the game decides may depend on it.
    virtual bool Watched() const { return true; }
};
