/*
 * Translates card numbers 1 to 32 to and from two-letter names, and fills or prints a whole hand
 * in that notation.
 */
#include "CardNames.h"

#include <sstream>
#include <stdexcept>

#include "cards/CardList.h"

namespace {

const std::string SUITS = "KHPX";
const std::string RANKS = "789ZBDKA";

} // namespace

int CardNamed(const std::string& name)
{
    if (name.empty())
        return 0;
    auto block = SUITS.find(name.at(0));
    auto position = RANKS.find(name.at(1));
    if (name.size() != 2 || block == std::string::npos || position == std::string::npos)
        throw std::invalid_argument("unknown card " + name);
    // Eight cards to a suit, counted from 1 because 0 means no card: H9 is block 1, position 2, so
    // 1 * 8 + 2 + 1 = 11.
    return static_cast<int>(block * 8 + position + 1);
}

std::string NameOfCard(int card)
{
    // A number outside the deck comes back as digits, so 0 gives "0" and not the "" that CardNamed
    // reads as 0.
    if (card < 1 || card > 32)
        return std::to_string(card);
    return {SUITS.at((card - 1) / 8), RANKS.at((card - 1) % 8)};
}

void Deal(CCardList& hand, const std::string& names)
{
    std::istringstream words(names);
    std::string name;
    while (words >> name)
        hand.InsertSorted(CardNamed(name));
}

std::string NamesOf(const CCardList& hand)
{
    std::string names;
    hand.ForEach([&](int card) { names += (names.empty() ? "" : " ") + NameOfCard(card); });
    return names;
}
