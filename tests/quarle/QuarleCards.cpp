#include "QuarleCards.h"

#include <sstream>
#include <stdexcept>

#include "quarle/QuarleCard.h"

namespace {

const std::string SUITS = "KHPX";
const std::string RANKS = "789ZBDKA";

} // namespace

int SuitNamed(char suit)
{
    auto index = SUITS.find(suit);
    if (index == std::string::npos)
        throw std::invalid_argument(std::string("unknown suit ") + suit);
    return static_cast<int>(index) + SUIT_KARO;
}

int RankNamed(char rank)
{
    auto index = RANKS.find(rank);
    if (index == std::string::npos)
        throw std::invalid_argument(std::string("unknown rank ") + rank);
    return static_cast<int>(index) + 6;
}

int CardNamed(std::string_view name)
{
    if (name.size() != 2)
        throw std::invalid_argument("unknown card " + std::string(name));
    return QuarleCardNumber(SuitNamed(name[0]), RankNamed(name[1]));
}

std::string CardName(int card)
{
    if (card == NO_CARD)
        return "-";
    return {SUITS.at(QuarleSuit(card) - 1), RANKS.at(QuarleRank(card) - 6)};
}

std::vector<int> CardsNamed(std::string_view names)
{
    std::vector<int> cards;
    std::istringstream in{std::string(names)};
    std::string name;
    while (in >> name)
        cards.push_back(CardNamed(name));
    return cards;
}

std::string CardNames(const std::vector<int>& cards)
{
    std::string names;
    for (int card : cards)
        names += (names.empty() ? "" : " ") + CardName(card);
    return names;
}

HandOf::HandOf(std::string_view names) : HandOf(CardsNamed(names)) {}

HandOf::HandOf(const std::vector<int>& numbers)
{
    for (int card : numbers)
        cards.InsertSorted(card);
}

CTrick TrickOf(std::string_view names, int leader)
{
    std::vector<int> seats;
    for (std::size_t i = 0; i < CardsNamed(names).size(); ++i)
        seats.push_back((leader + static_cast<int>(i)) % QUARLE_SEAT_COUNT);
    return TrickOf(names, seats);
}

CTrick TrickOf(std::string_view names, const std::vector<int>& seats)
{
    std::vector<int> cards = CardsNamed(names);
    if (cards.size() != seats.size())
        throw std::invalid_argument("one seat per card");
    CTrick trick;
    for (std::size_t i = 0; i < cards.size(); ++i)
        trick.Add(seats[i], cards[i]);
    return trick;
}
