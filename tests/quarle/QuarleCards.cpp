/*
 * Builds hands and tricks for the tests from card names or numbers. TrickOf with a leader works
 * out the seats and hands over to the overload that takes them.
 */
#include "QuarleCards.h"

#include <stdexcept>

#include "quarle/QuarleCard.h"

HandOf::HandOf(std::string_view names)
{
    Deal(cards, names);
}

HandOf::HandOf(const std::vector<int>& numbers)
{
    for (int card : numbers)
        cards.InsertSorted(card);
}

CTrick TrickOf(std::string_view names, int leader)
{
    std::vector<int> seats;
    // The modulo brings the seat after the last one back to 0.
    for (std::size_t i = 0; i < CardsNamed(names).size(); ++i)
        seats.push_back((leader + static_cast<int>(i)) % QUARLE_SEAT_COUNT);
    return TrickOf(names, seats);
}

CTrick TrickOf(std::string_view names, const std::vector<int>& seats)
{
    std::vector<int> cards = CardsNamed(names);
    // Checked first, as the loop below would otherwise read past the shorter list.
    if (cards.size() != seats.size())
        throw std::invalid_argument("one seat per card");
    CTrick trick;
    for (std::size_t i = 0; i < cards.size(); ++i)
        trick.Add(seats[i], cards[i]);
    return trick;
}
