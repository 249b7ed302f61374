#include "cards/Player.h"

#include <stdexcept>

void CPlayer::RemoveFromHand(int card)
{
    if (!hand.Remove(card))
        throw std::out_of_range("card " + std::to_string(card) + " is not in the hand of " + Name);
}
