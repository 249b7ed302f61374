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

    // What the repaints above do on a watched table.
    virtual void PaintPile(const CCardPile&) {}
    virtual void PaintPanels() {}
    virtual void PaintAll() {}

private:
    bool m_watched;
};
