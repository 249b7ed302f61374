#include "shell/Standings.h"

std::array<int, STANDING_SEATS> PlaceSeats(const std::array<long, STANDING_SEATS>& points)
{
    std::array<int, STANDING_SEATS> places;
    places.fill(-1);
    for (int seat = 0; seat < STANDING_SEATS; ++seat) {
        int lower = 0;
        for (long other : points)
            lower += other < points[seat] ? 1 : 0;
        int place = STANDING_SEATS - 1 - lower;
        while (place > 0 && places[place] >= 0)
            --place;
        places[place] = seat;
    }
    return places;
}

CStandings RankSeats(const CSeatScores& seats)
{
    std::array<long, STANDING_SEATS> points;
    for (int seat = 0; seat < STANDING_SEATS; ++seat)
        points[seat] = seats[seat].Score;
    CStandings standings;
    standings.seats = PlaceSeats(points);
    for (int place = 0; place < STANDING_SEATS; ++place)
        standings.places[place] = seats[standings.seats[place]];
    return standings;
}
