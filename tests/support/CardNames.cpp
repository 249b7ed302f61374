/*
 * Translates between card numbers and two-letter names, so tests can write and print hands as
 * text. The list functions go through CardNamed and CardName, which undo each other for the
 * numbers 1 to 32.
 */
#include "tests/support/CardNames.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "cards/CardList.h"
#include "cards/CardStyle.h"

namespace {

// A letter's position is its number, so changing the order in either string renumbers the cards.
constexpr std::string_view SUITS = "KHPX";
constexpr std::string_view RANKS = "789ZBDKA";

} // namespace

int SuitNamed(char suit)
{
    auto block = SUITS.find(suit);
    if (block == std::string_view::npos)
        throw std::invalid_argument(std::string("unknown suit ") + suit);
    return static_cast<int>(block) + 1;
}

int RankNamed(char rank)
{
    auto position = RANKS.find(rank);
    if (position == std::string_view::npos)
        throw std::invalid_argument(std::string("unknown rank ") + rank);
    return static_cast<int>(position) + RANK_SEVEN;
}

int CardNamed(std::string_view name)
{
    if (name.empty())
        return 0;
    if (name.size() != 2)
        throw std::invalid_argument("unknown card " + std::string(name));
    // For "PZ" the suit is 3 and the rank lies 3 above the seven, giving 2 * 8 + 3 + 1 = 20.
    // CardName turns 20 back with 19 / 8 = 2 and 19 % 8 = 3.
    return (SuitNamed(name[0]) - 1) * 8 + RankNamed(name[1]) - RANK_SEVEN + 1;
}

std::string CardName(int card)
{
    if (card < 1 || card > 32)
        return "-";
    return {SUITS[(card - 1) / 8], RANKS[(card - 1) % 8]};
}

std::vector<int> CardsNamed(std::string_view names)
{
    std::vector<int> cards;
    std::istringstream words{std::string(names)};
    // Runs of blanks are skipped, so an empty text gives an empty list and not a card 0.
    for (std::string name; words >> name;)
        cards.push_back(CardNamed(name));
    return cards;
}

std::vector<int> HandNamed(std::string_view names)
{
    std::vector<int> cards = CardsNamed(names);
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::string CardNames(const std::vector<int>& cards)
{
    std::string names;
    for (int card : cards)
        names += (names.empty() ? "" : " ") + CardName(card);
    return names;
}

void Deal(CCardList& hand, std::string_view names)
{
    for (int card : CardsNamed(names))
        hand.InsertSorted(card);
}

std::string NamesOf(const CCardList& hand)
{
    std::vector<int> cards;
    hand.ForEach([&](int card) { cards.push_back(card); });
    return CardNames(cards);
}
