/*
 * Stores the trick's cards in play order and guards both ends of the array.
 */
#include "quarle/Trick.h"

#include <stdexcept>
#include <string>

void CTrick::Add(int seat, int card)
{
    // Checked before writing, so a refused card leaves the trick unchanged.
    if (m_count == QUARLE_SEAT_COUNT)
        throw std::out_of_range("CTrick::Add: the trick is full");
    m_plays[m_count] = {seat, card};
    ++m_count;
}

const CTrick::Play& CTrick::At(int index) const
{
    if (index < 0 || index >= m_count)
        throw std::out_of_range("CTrick::At: no card at " + std::to_string(index));
    return m_plays[index];
}
