#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cards/CardStyle.h"

class CCardPile;
class CGameDoc;

// Where every card of a game lies, place by place, to prove that none is
// lost or in two places and that hands stay sorted.
class CCardCensus {
public:
    // A seat's hand: ascending, and each card says it is in that hand.
    void Hand(const CGameDoc& doc, int seat);
    // A pile on the table; its cards belong to no seat.
    void Pile(const CGameDoc& doc, const std::string& name, std::span<const int> cards);

    // The card the game moves just now (0: none): it may be in no place.
    void Moving(int card) { m_moving = card; }
    // A fault the game's own rules see.
    void Fault(const std::string& fault)
    {
        if (m_fault.empty())
            m_fault = fault;
    }

    // The first fault seen, or that a card lies nowhere; "" when all is well.
    std::string Fault() const;
    // Every card's place, "card:place" apart by blanks, to compare two moments.
    std::string Places() const;

private:
    void Count(int card, const std::string& place);

    std::array<std::string, CARD_COUNT> m_place;
    std::string m_fault;
    int m_moving = 0;
};

// The piles of a game's table besides the hands, each with a name to tell.
using CNamedPiles = std::vector<std::pair<std::string, const CCardPile*>>;

// Every hand and the given piles counted; `moving` is the card the game
// moves just now (0: none).
CCardCensus TakeCensus(const CGameDoc& doc, const CNamedPiles& piles, int moving);
