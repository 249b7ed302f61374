#include "shell/SelfPlay.h"

#include <algorithm>
#include <ostream>

#include "shell/SelfPlayTable.h"

void PrintSelfPlay(const CSelfPlayResult& result, std::ostream& out)
{
    out << "rounds: " << result.rounds << ", games finished: " << result.games << "\n";
    for (int seat = 0; seat < 4; ++seat)
        out << "seat " << seat << " (" << result.names[seat] << "): " << result.scores[seat] << "\n";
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
        CConfigValues values = doc.ConfigValues();
        for (const auto& [name, value] : request.rules)
            values.SetNumber(doc.ConfigLayout(), name, value);
        doc.ApplyConfig(values);
    }
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        CPlayer& player = doc.Seat(seat);
        player.Computer = 1;
        if (!request.seats.empty()) {
            bool plays = std::find(request.seats.begin(), request.seats.end(), seat) != request.seats.end();
            player.Plays = player.InRound = plays ? 1 : 0;
        }
    }
}
