/*
 * Turns a self-play request into settings before the first deal, and finished games into totals
 * and a printed report. PrepareForSelfPlay works on the document before its cards are created, and
 * StrongSeatMask supplies the engine's strong seats. Add then runs at each game's end and once
 * more after the last turn; PrintSelfPlay reads the result those totals were copied into.
 */
#include "shell/SelfPlay.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

#include "shell/SelfPlayTable.h"

unsigned StrongSeatMask(const CSelfPlayRequest& request)
{
    // Seats 0 and 2 give 1 | 4 = 5; a repeated seat sets the same bit again.
    unsigned seats = 0;
    for (int seat : request.strong)
        seats |= 1U << seat;
    return seats;
}

void CSelfPlayTally::Add(const CGameDoc& doc, bool gameOver)
{
    int best = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        points[seat] += doc.Seat(seat).Score;
        if (doc.Seat(seat).Plays != 0)
            best = std::max(best, doc.Seat(seat).Score);
    }
    // With gameOver false this loop is skipped, so the closing call adds points but no wins.
    for (int seat = 0; seat < SEAT_COUNT && gameOver; ++seat) {
        if (doc.Seat(seat).Plays != 0 && doc.Seat(seat).Score == best)
            ++wins[seat];
    }
}

void PrintSelfPlay(const CSelfPlayResult& result, std::ostream& out)
{
    out << "rounds: " << result.rounds << ", games finished: " << result.games << "\n";
    for (int seat = 0; seat < 4; ++seat)
        out << "seat " << seat << " (" << result.names[seat] << "): " << result.scores[seat] << "\n";
    for (int seat = 0; seat < 4; ++seat) {
        // 100.0 makes the division floating-point: 3 wins in 8 games give 37.5. Without a finished
        // game the share is 0, not a division by zero.
        double share = result.games > 0 ? 100.0 * result.wins[seat] / result.games : 0;
        double perRound = result.rounds > 0 ? static_cast<double>(result.points[seat]) / result.rounds : 0;
        out << "games won by seat " << seat << ": " << result.wins[seat] << " of " << result.games << " ("
            << std::fixed << std::setprecision(1) << share << " %), points per round "
            << std::setprecision(2) << perRound << std::defaultfloat << "\n";
    }
    double perSecond = result.seconds > 0 ? result.rounds / result.seconds : 0;
    out << "rounds per second: " << static_cast<long>(perSecond) << "\n";
}

void PrepareForSelfPlay(CGameDoc& doc, const CSelfPlayRequest& request)
{
    CCommonSettings& settings = doc.Common();
    settings.AnimateCards = 0;
    settings.SoundOn = 0;
    settings.MusicOn = 0;
    // The rules go in by name, as the settings file's lines would bring them.
    if (!request.rules.empty()) {
        // Starts from the document's current values, so that applying them back changes just the
        // rules named.
        CConfigValues values = doc.ConfigValues();
        for (const auto& [name, value] : request.rules)
            values.SetNumber(doc.ConfigLayout(), name, value);
        doc.ApplyConfig(values);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = doc.Seat(seat);
        player.Computer = 1;
        // Without a seat list, Plays and InRound stay as the document has them.
        if (!request.seats.empty()) {
            bool plays = std::find(request.seats.begin(), request.seats.end(), seat) != request.seats.end();
            player.Plays = player.InRound = plays ? 1 : 0;
        }
    }
}
