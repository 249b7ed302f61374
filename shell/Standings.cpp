/*
 * Orders the seats by points: RankSeats passes the bare scores to PlaceSeats and then copies each
 * seat's name and score to the place it was given.
 */
#include "shell/Standings.h"

std::array<int, SEAT_COUNT> PlaceSeats(const std::array<long, SEAT_COUNT>& points)
{
    std::array<int, SEAT_COUNT> places;
    places.fill(-1);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        int lower = 0;
        for (long other : points)
            lower += other < points[seat] ? 1 : 0;
        int place = SEAT_COUNT - 1 - lower;
        // Points {10, 20, 10, 5}: seat 0 takes place 2, seat 1 place 0, seat 2 finds 2 taken and
        // moves to 1, seat 3 takes 3.
        while (place > 0 && places[place] >= 0)
            --place;
        places[place] = seat;
    }
    return places;
}

CStandings RankSeats(const CSeatScores& seats)
{
    std::array<long, SEAT_COUNT> points;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        points[seat] = seats[seat].Score;
    CStandings standings;
    standings.seats = PlaceSeats(points);
    for (int place = 0; place < SEAT_COUNT; ++place)
        standings.places[place] = seats[standings.seats[place]];
    return standings;
}
