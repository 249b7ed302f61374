#pragma once

#include <span>
#include <vector>

class CClock;
class CDrawContext;
class CView;

// A pile of cards on the table, bottom first; the last card is the top.
// Kept in one block, so a draw from anywhere in it is a single step.
class CCardPile {
public:
    CCardPile(const CClock& clock, int imageId);
    CCardPile(const CCardPile&) = delete;
    CCardPile& operator=(const CCardPile&) = delete;

    void Push(int card) { m_cards.push_back(card); }
    // A card from a random position, or -1 when empty. The generator is seeded
    // with the calendar time before every draw, as the games always did.
    int DrawRandom();
    int Top() const { return m_cards.empty() ? -1 : m_cards.back(); }
    // Takes the top card off; nothing when empty.
    void RemoveTop()
    {
        if (!m_cards.empty())
            m_cards.pop_back();
    }
    int Remove(int card);
    void RemoveAll();

    void CreateSurface() {}
    void Draw(CDrawContext& dc) const;
    int HitTest(int px, int py) const;
    void Invalidate(CView& window) const;
    void SetImage(int imageId) { m_image = imageId; }
    int ImageId() const { return m_image; }

    std::span<const int> Cards() const { return m_cards; }
    int CardCount() const { return static_cast<int>(m_cards.size()); }

    int x = 0;
    int y = 0;
    // Cleared while nothing can be drawn from the pile, not even after a refill.
    int hasCards = 0;

private:
    const CClock& m_clock;
    std::vector<int> m_cards;
    int m_image;
};
