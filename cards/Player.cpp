#include "cards/Player.h"

#include <stdexcept>

void CPlayer::RemoveFromHand(int card)
{
    int position = hand.IndexOf(card);
    if (position < 0)
        throw std::out_of_range("card " + std::to_string(card) + " is not in the hand of " + Name);
    hand.RemoveAt(position);
}
