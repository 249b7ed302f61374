#include "cards/Player.h"

#include <stdexcept>

namespace {

// Never inlined: building the message would otherwise make every card
// taken from a hand pay for its room.
[[noreturn, gnu::noinline]] void NotInHand(int card, const std::string& name)
{
    throw std::out_of_range("card " + std::to_string(card) + " is not in the hand of " + name);
}

} // namespace

void CPlayer::RemoveFromHand(int card)
{
    if (!hand.Remove(card))
        NotInHand(card, Name);
}
