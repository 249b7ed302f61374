#pragma once

#include <array>
#include <string>

#include "cards/Player.h"


// A seat's name with its points (the game's score or the ranking total).
struct CSeatScore {
    std::string Name;
    long Score = 0;
    bool operator==(const CSeatScore&) const = default;
};
using CSeatScores = std::array<CSeatScore, SEAT_COUNT>;

// The seat on each place, best first. Seat i starts at place 3 minus the
// number of seats with fewer points and moves up to the nearest free place,
// so among equal points the higher seat number comes first.
std::array<int, SEAT_COUNT> PlaceSeats(const std::array<long, SEAT_COUNT>& points);

// The four seats in the order of their places; all four are listed, also
// seats that do not play.
struct CStandings {
    std::array<int, SEAT_COUNT> seats{};
    std::array<CSeatScore, SEAT_COUNT> places;
};
CStandings RankSeats(const CSeatScores& seats);

// The names and scores of a game document's four seats.
template <class Document>
CSeatScores SeatScoresOf(const Document& doc)
{
    CSeatScores scores;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        scores[seat] = {doc.Seat(seat).Name, doc.Seat(seat).Score};
    return scores;
}
