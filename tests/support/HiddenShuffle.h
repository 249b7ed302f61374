#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "shell/GameDoc.h"

// For the tests that the strong player never peeks: the cards the seat to
// move cannot see (the other hands and the draw pile) dealt anew among
// themselves, each hand and the pile the same size as before; the old deal
// comes back when it goes.
class CHiddenShuffle {
public:
    CHiddenShuffle(CGameDoc& doc, unsigned seed) : m_doc(doc)
    {
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            m_hands[seat].clear();
            if (seat == doc.CurrentSeat)
                continue;
            doc.Seat(seat).hand.ForEach([&](int card) { m_hands[seat].push_back(card); });
        }
        m_pile.assign(doc.DrawPile.Cards().begin(), doc.DrawPile.Cards().end());
        std::vector<int> hidden = m_pile;
        for (const auto& hand : m_hands)
            hidden.insert(hidden.end(), hand.begin(), hand.end());
        std::shuffle(hidden.begin(), hidden.end(), std::mt19937(seed));
        Place(hidden);
    }
    ~CHiddenShuffle()
    {
        std::vector<int> original;
        for (const auto& hand : m_hands)
            original.insert(original.end(), hand.begin(), hand.end());
        original.insert(original.end(), m_pile.begin(), m_pile.end());
        Place(original);
    }

private:
    // Seat by seat as many cards as each held, then the draw pile.
    void Place(const std::vector<int>& cards)
    {
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            if (seat == m_doc.CurrentSeat)
                continue;
            std::vector<int> held;
            m_doc.Seat(seat).hand.ForEach([&](int card) { held.push_back(card); });
            for (int card : held)
                m_doc.TakeFromSeat(card);
        }
        while (m_doc.DrawPile.CardCount() > 0)
            m_doc.DrawPile.RemoveTop();
        std::size_t next = 0;
        for (int seat = 0; seat < SEAT_COUNT; ++seat) {
            for (std::size_t count = 0; count < m_hands[seat].size(); ++count)
                m_doc.GiveToSeat(cards[next++], seat);
        }
        while (next < cards.size())
            m_doc.DrawPile.Push(cards[next++]);
    }

    CGameDoc& m_doc;
    std::array<std::vector<int>, SEAT_COUNT> m_hands;
    std::vector<int> m_pile;
};

