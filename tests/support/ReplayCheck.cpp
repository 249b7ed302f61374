/*
 * Reduces records and tables to lists of strings, so that a played and a replayed game can be
 * compared as text. CurrentGameEvents cuts a record down to its last game, TableSnapshot writes a
 * table out in a fixed order, and FirstDifference walks two such lists side by side. Lines are
 * matched by position alone, so both snapshots need the same piles and values in the same order.
 */
#include "tests/support/ReplayCheck.h"

#include <algorithm>
#include <sstream>

#include "cards/CardPile.h"
#include "shell/GameDoc.h"

namespace {

// Each card brings its own leading space: {3, 17} gives " 3 17" and an empty list gives an empty
// string.
std::string Joined(std::vector<int> cards)
{
    std::string text;
    for (int card : cards)
        text += " " + std::to_string(card);
    return text;
}

} // namespace

std::vector<std::string> CurrentGameEvents(const std::string& record)
{
    std::vector<std::string> events;
    std::istringstream in(record);
    for (std::string line; std::getline(in, line);) {
        // Each header or end line drops what was collected before it. A record ending in
        // "gameover" therefore yields no events at all.
        if (line.starts_with("game ") || line.starts_with("rules") || line == "gameover")
            events.clear();
        else
            events.push_back(line);
    }
    return events;
}

std::vector<std::string> TableSnapshot(const CGameDoc& doc, const std::vector<const CCardPile*>& piles,
                                       const std::vector<std::pair<const char*, int>>& values)
{
    std::vector<std::string> lines;
    for (int number = 1; number < CARD_COUNT; ++number)
        lines.push_back("card " + std::to_string(number) + " owner " + std::to_string(doc.Card(number).owner));
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const CPlayer& player = doc.Seat(seat);
        std::vector<int> hand;
        player.hand.ForEach([&](int number) { hand.push_back(number); });
        lines.push_back("seat " + std::to_string(seat) + " hand" + Joined(hand) + ", score " +
                        std::to_string(player.Score) + ", in round " + std::to_string(player.InRound) +
                        ", has drawn " + std::to_string(player.HasDrawn) + ", tricks " +
                        std::to_string(player.Tricks));
    }
    lines.push_back("seat to move " + std::to_string(doc.CurrentSeat));
    std::vector<int> drawPile(doc.DrawPile.Cards().begin(), doc.DrawPile.Cards().end());
    // Only this copy is sorted. The piles below keep their order, so the same cards lying in
    // another order there count as a difference.
    std::sort(drawPile.begin(), drawPile.end());
    lines.push_back("draw pile" + Joined(drawPile) + ", has cards " + std::to_string(doc.DrawPile.hasCards));
    for (std::size_t index = 0; index < piles.size(); ++index) {
        std::vector<int> cards(piles[index]->Cards().begin(), piles[index]->Cards().end());
        lines.push_back("pile " + std::to_string(index) + Joined(cards));
    }
    for (const auto& [name, value] : values)
        lines.push_back(std::string(name) + " " + std::to_string(value));
    return lines;
}

std::string FirstDifference(const std::vector<std::string>& played, const std::vector<std::string>& replayed)
{
    // Running to the longer length reports a missing tail too, as a line against "(nothing)".
    for (std::size_t index = 0; index < std::max(played.size(), replayed.size()); ++index) {
        std::string one = index < played.size() ? played[index] : "(nothing)";
        std::string other = index < replayed.size() ? replayed[index] : "(nothing)";
        if (one != other)
            return "played \"" + one + "\", replayed \"" + other + "\"";
    }
    return {};
}
