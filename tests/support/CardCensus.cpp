/*
 * Enters each card under the one place it lies in and keeps the first contradiction found.
 * TakeCensus sets the moving card and then counts hands and piles. Only after that can Fault tell
 * which cards turned up nowhere.
 */
#include "tests/support/CardCensus.h"

#include <algorithm>

#include "cards/CardList.h"
#include "cards/CardPile.h"
#include "shell/GameDoc.h"

void CCardCensus::Count(int card, const std::string& place)
{
    // Counting stops at the first fault, so Places is incomplete from then on.
    if (!m_fault.empty())
        return;
    // The number is used as an index below, so it must be in range first.
    if (card <= 0 || card >= CARD_COUNT) {
        m_fault = "no such card " + std::to_string(card) + " in " + place;
        return;
    }
    if (!m_place[card].empty()) {
        m_fault = "card " + std::to_string(card) + " in " + m_place[card] + " and in " + place;
        return;
    }
    m_place[card] = place;
}

void CCardCensus::Hand(const CGameDoc& doc, int seat)
{
    const std::string place = "hand " + std::to_string(seat);
    int previous = 0;
    doc.Seat(seat).hand.ForEach([&](int number) {
        const CCard& card = doc.Card(number);
        // An equal number is a fault too: a hand of 5, 9, 9 is reported at the second 9.
        if (m_fault.empty() && number <= previous)
            m_fault = place + " is not sorted at card " + std::to_string(number);
        if (m_fault.empty() && (card.owner != seat || card.inHand != 1))
            m_fault = "card " + std::to_string(number) + " in " + place + " says owner " + std::to_string(card.owner) +
                      ", inHand " + std::to_string(card.inHand);
        Count(number, place);
        previous = number;
    });
}

void CCardCensus::Pile(const CGameDoc& doc, const std::string& name, std::span<const int> cards)
{
    for (int number : cards) {
        const CCard& card = doc.Card(number);
        if (m_fault.empty() && (card.owner != -1 || card.inHand != 0))
            m_fault = "card " + std::to_string(number) + " on " + name + " says owner " + std::to_string(card.owner);
        Count(number, name);
    }
}

std::string CCardCensus::Fault() const
{
    if (!m_fault.empty())
        return m_fault;
    for (int card = 1; card < CARD_COUNT; ++card) {
        // The moving card may have no place, but it may also have one. With 0 as the moving card
        // nobody is excused, since cards start at 1.
        if (m_place[card].empty() && card != m_moving)
            return "card " + std::to_string(card) + " is lost";
    }
    return "";
}

std::string CCardCensus::Places() const
{
    std::string places;
    for (int card = 1; card < CARD_COUNT; ++card) {
        std::string place = !m_place[card].empty() ? m_place[card] : card == m_moving ? "moving" : "nowhere";
        // Blanks separate the entries, so those inside a name are replaced: "7:draw_pile 8:hand_0
        // ".
        std::replace(place.begin(), place.end(), ' ', '_');
        places += std::to_string(card) + ":" + place + " ";
    }
    return places;
}

CCardCensus TakeCensus(const CGameDoc& doc, const CNamedPiles& piles, int moving)
{
    CCardCensus census;
    census.Moving(moving);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        census.Hand(doc, seat);
    for (const auto& [name, pile] : piles)
        census.Pile(doc, name, pile->Cards());
    return census;
}
